// The storage strip: a box on the HUD that takes a dragged hero, a strip of
// slots that opens from it (one per stored hero, up to the capacity), and a
// cell that adds a slot for a rewarded ad. A tap on a stored hero puts it back
// on a free seat. The stored heroes and the capacity are the profile's; the
// strip only shows them.
#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "core/hub/game_master.h"
#include "core/profile/user_profile.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "framework/sound/sound_names.h"
#include "framework/ui/warning.h"
#include "ui/hud/hud.h"
#include "ui/hud/hud_effect.h"
#include "ui/hud/storage_item.h"
#include "ui/hud_kit.h"

namespace Quorbel {

using Tervalo::GameFramework::SoundNames;

namespace {

// A marker rather than a position: Refresh compares for exactly this value and puts the last
// hero's place in its stead.
constexpr float kToLastHero = -1.0f;
constexpr float kToEnd = 1.0f;
constexpr int kNoMultiplier = -1;

std::string UnlockWhere(int slot) { return "unlock_storage_" + std::to_string(slot); }

/// For a hero without a picture: the group its id names ("M3" is a melee hero,
/// group G0) and its rank along the chain (from 1), or nothing.
std::pair<std::string, int> GroupAndRankOf(const std::string& heroId) {
  // The cast matters because isdigit is undefined for a negative char. "R0" passes and gives G1
  // with rank 1, while "M12" gives G0 with rank 13.
  if (heroId.size() < 2 || !std::isdigit(static_cast<unsigned char>(heroId[1]))) return {"", 0};
  const char kind = heroId[0];
  if (kind != 'M' && kind != 'R') return {"", 0};
  return {kind == 'M' ? "G0" : "G1", std::atoi(heroId.c_str() + 1) + 1};
}

}  // namespace

// ---- showing ---------------------------------------------------------------------

void HUD::CheckEnableStorage() {
  GameMaster* hub = GetHub();
  InventoryButton* box = inventoryBtn.Get();
  if (!hub || !box) return;
  const bool show = hub->ShouldUnlockStorage(hub->CurrentLevel() + 1);
  SetShown(&box->Owner(), show);
  if (!show) return;
  // The handlers hold a Ref, so a pointer event that comes after the HUD has gone does nothing.
  engine::Ref<HUD> self(this);
  box->pointerEnterEvent = [self] {
    if (HUD* hud = self.Get()) hud->OnEnterInventoryField();
  };
  box->pointerExitEvent = [self] {
    if (HUD* hud = self.Get()) hud->OnExitInventoryField();
  };
  RefreshInventory(kToLastHero);
}

bool HUD::IsShowingInventory() const { return IsShown(Inventory); }

bool HUD::IsHoverInventoryButton() const { return inventoryBtn && inventoryBtn->IsHover; }

// The click sounds on every call, even when the strip is already in the state asked for.
void HUD::SetActiveInventory(bool open) {
  SetShown(Inventory, open);
  PlaySfx(GetWorld(), SoundNames::SFX_BUTTON_CLICK);
  if (inventoryBtn && IsShown(&inventoryBtn->Owner())) inventoryBtn->SetOpen(open);
}

void HUD::ToggleInventory() {
  const bool open = !IsShowingInventory();
  SetActiveInventory(open);
  if (open) ForceHideAllHands();
  LevelHud* lvl = GetLevel();
  // While a hero is being dragged the button group is left as it is; otherwise it shows exactly
  // when the strip is closed.
  if (!lvl || !lvl->IsDraggingHero()) ShowButtonsGroup(!open);
}

// ---- a dragged hero over the box -------------------------------------------------------

void HUD::OnEnterInventoryField() {
  LevelHud* lvl = GetLevel();
  // Only a dragged hero opens the strip this way, and a strip that is already open does not
  // restart the glow.
  if (!lvl || !lvl->IsDraggingHero() || IsShowingInventory()) return;
  if (HudEffect* aura = auraEffect.Get()) {
    aura->Stop(true);
    aura->Play();
  }
  SetActiveInventory(true);
}

void HUD::OnExitInventoryField() {
  LevelHud* lvl = GetLevel();
  // An exit event that comes while the box still counts as hovered is ignored, so the strip stays
  // open under the dragged hero.
  if (IsHoverInventoryButton() || !lvl || !lvl->IsDraggingHero() || !IsShowingInventory()) return;
  SetActiveInventory(false);
  StopAuraFX(false);
}

void HUD::StopAuraFX(bool force) {
  // A glow that is already fading no longer counts as playing, so even a forced stop lets it
  // finish its fade.
  if (HudEffect* aura = auraEffect.Get(); aura && aura->IsPlaying()) aura->Stop(force);
}

void HUD::TriggerAddStorageFX() {
  HudEffect* add = addStorageEffect.Get();
  if (add && add->IsPlaying()) add->Stop(true);
  if (HudEffect* aura = auraEffect.Get()) aura->Stop(false);
  if (add) add->Play();
}

// ---- the slots ----------------------------------------------------------------------------

void HUD::RefreshInventory(float position) { Run(Refresh(position, ++refreshes)); }

// Fills the slots before its first wait, then scrolls two frame ends later. The refresh number
// marks the newest call: when two calls overlap, the older one stops at its next check and only
// the newer one scrolls.
engine::Task<> HUD::Refresh(float position, int refresh) {
  UserProfile* profile = GetProfile();
  if (!profile) co_return;
  const int capacity = profile->StorageCapacity();
  const int count = profile->StorageCount();
  if (inventoryCapacity) inventoryCapacity->SetText(std::to_string(count) + "/" + std::to_string(capacity));

  // Taking the larger value keeps every stored hero visible: 5 heroes with a capacity of 3 give 5
  // slots, and 3 heroes with a capacity of 5 give 5 slots, 2 of them empty.
  const size_t slots = static_cast<size_t>(std::max(capacity, count));
  for (size_t i = 0; i < slots; ++i) {
    if (i == storageItems.size()) {
      if (!storageItemTemplate || !storageContent) break;
      auto& made = Tervalo::GameFramework::Instantiate(GetWorld(), storageItemTemplate, storageContent.Get());
      // The entry is added whatever Get returns, so a slot's place in the list stays equal to its
      // index in the profile's storage. OnClickStorageItem relies on that.
      storageItems.emplace_back(made.Get<StorageItem>());
    }
    StorageItem* slot = storageItems[i].Get();
    if (!slot) continue;
    const int index = static_cast<int>(i);
    slot->Owner().name = StorageItem::ControlName(index);
    SetShown(&slot->Owner(), true);
    slot->SetEmpty(index >= count);
    engine::Ref<HUD> self(this);
    slot->pointerClickEvent = [self](StorageItem& clicked) {
      if (HUD* hud = self.Get()) hud->OnClickStorageItem(clicked);
    };
    const std::string heroId = profile->GetStorageItemAt(index);
    if (!heroId.empty()) {
      Run(SetSlotHero(slot, heroId, refresh));
    } else {
      slot->SetNumber(index + 1);
    }
  }
  // Surplus slots are hidden and kept, ready for a later refresh that needs them.
  for (size_t i = slots; i < storageItems.size(); ++i)
    if (StorageItem* slot = storageItems[i].Get()) SetShown(&slot->Owner(), false);

  co_await engine::EndOfFrame();
  if (refresh != refreshes) co_return;
  // With 4 heroes and a capacity of 6 the target is 3 / 6 = 0.5. An empty storage gives a negative
  // target, which ScrollRoutine raises to 0, and the max keeps a capacity of 0 from dividing by
  // zero.
  if (position == kToLastHero) position = static_cast<float>(count - 1) / static_cast<float>(std::max(capacity, 1));
  // Moves the purchase cell behind its siblings, but leaves it in place while more heroes are
  // stored than the capacity allows.
  if (capacity >= count && purchaseSlot) purchaseSlot->SetSiblingIndex(purchaseSlot->Parent()->Children().size() - 1);
  lastScrollTarget = position;
  co_await engine::EndOfFrame();
  if (refresh != refreshes) co_return;
  ScrollStorageTo(position);
}

// The id is taken by value because the loads may outlast the caller's string. The group's icon is
// loaded only when the hero has no picture of its own.
engine::Task<> HUD::SetSlotHero(engine::Ref<StorageItem> ref, std::string heroId, int refresh) {
  const engine::Sprite* picture = co_await LoadIcon(GetWorld(), heroId);
  const auto [group, rank] = GroupAndRankOf(heroId);
  const engine::Sprite* groupIcon = picture || group.empty() ? nullptr : co_await LoadIcon(GetWorld(), group);
  StorageItem* slot = ref.Get();
  // A slow load may end after a newer refresh has given the slot another hero, so an outdated
  // result is dropped.
  if (!slot || refresh != refreshes) co_return;
  slot->SetAvatar(picture);
  slot->SetFallback(groupIcon, rank);  // the rank shows on the portrait too
}

void HUD::ScrollStorageTo(float position) {
  // Counted up before the routine starts, so the new routine copies the new number and an earlier
  // scroll stops at its next frame.
  ++scrolls;
  StartRoutine(ScrollRoutine(position));
}

engine::Task<> HUD::ScrollRoutine(float target) {
  const int scroll = scrolls;
  engine::ui::ScrollView* view = inventoryScroll.Get();
  if (!view) co_return;
  const float start = view->ScrollPosition().x;
  target = std::max(target, 0.0f);
  for (float t = 0; t < kScrollTime;) {
    co_await engine::NextFrame();
    view = inventoryScroll.Get();
    if (!view || scroll != scrolls) co_return;
    t = std::min(t + GetWorld().time.deltaTime, kScrollTime);
    // Here t is in seconds, not a share of kScrollTime: the weight is 0.25 at 0.25 s and reaches 1
    // at 0.5 s, where the clamp holds it.
    const float weight = std::clamp((2 * t) * (2 * t), 0.0f, 1.0f);
    glm::vec2 at = view->ScrollPosition();
    at.x = start + (target - start) * weight;
    view->SetScrollPosition(at);
  }
}

void HUD::OnClickStorageItem(StorageItem& slot) {
  LevelHud* lvl = GetLevel();
  UserProfile* profile = GetProfile();
  if (!profile) return;
  if (lvl && lvl->IsFullBoard()) {
    if (Warning* line = Warning::Instance(GetWorld())) line->Trigger(kWarningBoardFull);
    return;
  }
  const auto it = std::find(storageItems.begin(), storageItems.end(), engine::Ref<StorageItem>(slot));
  if (it == storageItems.end()) return;
  const int index = static_cast<int>(it - storageItems.begin());
  const std::string heroId = profile->GetStorageItemAt(index);
  if (!heroId.empty()) {
    // The id was copied out first, so removing the stored entry cannot affect it. The formation is
    // saved last, once the hero is on the board and out of the storage.
    if (lvl) lvl->AddHeroToGameboard(heroId, false);
    profile->RemoveStorageAt(index);
    if (lvl) lvl->SaveHeroFormation();
    PlaySfx(GetWorld(), SoundNames::SFX_HERO_APPEAR);
  }
  // A tap on an empty slot comes straight here and only redraws the strip.
  RefreshInventory(kToLastHero);
}

void HUD::PurchaseStorage() {
  if (lockButtons) return;
  UserProfile* profile = GetProfile();
  GameMaster* hub = GetHub();
  if (!profile || !hub) return;
  // Holds off further presses until one of the two callbacks below releases it.
  lockButtons = true;
  if (LevelHud* lvl = GetLevel())
    lvl->LogEventRewardAdsWatch(UnlockWhere(profile->StorageCapacity() + 1), kNoMultiplier);
  engine::Ref<HUD> self(this);
  hub->ShowRewardedVideo(
      [self] {
        HUD* hud = self.Get();
        if (!hud) return;
        // Released before the profile is tested, so the early return cannot leave the buttons
        // locked.
        hud->lockButtons = false;
        UserProfile* p = hud->GetProfile();
        if (!p) return;
        p->IncreaseStorageCapacity();
        if (LevelHud* lvl = hud->GetLevel())
          lvl->LogEventRewardAdsSuccess(UnlockWhere(p->StorageCapacity()), kNoMultiplier);
        if (GameMaster* h = hud->GetHub()) h->SaveUserProfile();
        hud->RefreshInventory(kToEnd);
      },
      [self](const std::string& error) {
        // A failed ad leaves the capacity as it was, and the cell can be pressed again.
        if (HUD* hud = self.Get()) hud->lockButtons = false;
        engine::LogWarning(error);
      });
}

}  // namespace Quorbel
