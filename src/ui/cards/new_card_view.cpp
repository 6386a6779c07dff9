/*
 * Presents a newly unlocked hero and keeps the badge that announces it. The popup settles on a
 * hero, then a coroutine fills the card face piece by piece as its sprites load and turns on the
 * hub's effect last; the start of the hide animation turns it off. The badge half stores one flag
 * on a component beside the view manager, so a button made for a later level reads the same state.
 * An unlock sets the flag, a press clears it, and both then redraw the icon from it.
 */
#include "ui/cards/new_card_view.h"

#include "battle/data/master_rows.h"
#include "core/hub/game_master.h"
#include "engine/assets/assets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/views/popup.h"
#include "engine/views/view_manager.h"
#include "framework/sound/sound_names.h"
#include "ui/cards/card_item.h"
#include "ui/hud_kit.h"

namespace Quorbel {

using Tervalo::GameFramework::SoundNames;

namespace {

/// The run's new-card mark, kept beside the view manager, which lives for the run.
class NewCardMark final : public engine::Component {
 public:
  bool hasNewCard = false;
};

// Finds the mark or adds it on first use, so even a plain query can create it. Null comes back
// only when there is no view manager.
NewCardMark* Mark(engine::World& world) {
  auto* views = world.Service<engine::ViewManager>();
  if (!views) return nullptr;
  NewCardMark* mark = views->Owner().Get<NewCardMark>();
  return mark ? mark : &views->Owner().Add<NewCardMark>();
}

}  // namespace

// ---- the popup -----------------------------------------------------------------------------------

void NewCardView::Awake() {
  // A popup may wait in the queue behind others while more heroes unlock: it
  // keeps the hero of the unlock that made it.
  if (const UserProfile* profile = Profile(GetWorld()); profile && lastUnlockID.empty())
    lastUnlockID = profile->GetLastUnlocked();
}

void NewCardView::Start() {
  if (auto* popup = Owner().Get<engine::Popup>()) {
    const engine::Ref<NewCardView> self(this);
    // Subscribed before the loading starts, so a hide that begins during it is still heard.
    hiding = popup->hideStarted.Subscribe([self] {
      if (NewCardView* view = self.Get()) view->OnStartPlayingAnimHide();
    });
  }
  Run(OnStartLoadingView());
}

void NewCardView::OnDestroy() { hiding.Reset(); }

// The popup or its card face can go while a sprite loads. After each wait both references are
// therefore tested before a member is touched, and the coroutine just ends if either is gone.
engine::Task<> NewCardView::OnStartLoadingView() {
  engine::World& world = GetWorld();
  PlaySfx(world, SoundNames::SFX_UNLOCK_NEW_CARD);
  const UserProfile* profile = Profile(world);
  // An ID set beforehand wins, then the profile's last unlock; with neither, the ID is empty.
  shownID = !lastUnlockID.empty() ? lastUnlockID : profile ? profile->GetLastUnlocked() : std::string();
  auto* rows = world.Service<MasterRows>();
  const auto row = rows ? rows->Character(shownID) : nullptr;
  CardItemBase* face = baseInfo.Get();
  if (!row || !face) co_return;

  const engine::Ref<NewCardView> self(this);
  const engine::Sprite* portrait = co_await LoadIcon(world, row->ID);
  if (!self || !baseInfo) co_return;
  // The pointer from before the wait may be stale, so it is taken again from the reference.
  face = baseInfo.Get();
  face->SetAvatar(portrait);
  face->SetName(row->Name);
  face->SetStars(row->Stars);
  face->SetCardType(row->CardType);
  if (const auto group = rows->Group(row->Group)) {
    const auto& ids = group->CharacterIDs;
    // Ranks count from 1: the third ID of the group gives rank 3. With no group found, the rank is
    // left as it was.
    for (size_t i = 0; i < ids.size(); ++i)
      if (ids[i] == row->ID) face->SetRank(static_cast<int>(i) + 1);
  }
  engine::Assets* assets = world.Service<engine::Assets>();
  if (!assets) co_return;
  const engine::Sprite* bg = co_await assets->LoadSprite(CardBgAddress(row->CardType));
  if (!self || !baseInfo) co_return;
  baseInfo->SetBg(bg);
  const engine::Sprite* title = co_await assets->LoadSprite(CardTitleBgAddress(row->CardType));
  if (!self || !baseInfo) co_return;
  baseInfo->SetTitleBg(title);
  const engine::Sprite* glow = co_await assets->LoadSprite(CardGlowAddress(row->CardType));
  if (!self || !baseInfo) co_return;
  baseInfo->SetGlow(glow);
  // Reached only after the three background sprites have been waited for; an earlier return leaves
  // the effect untouched.
  if (GameMaster* hub = Hub(world)) hub->ActiveFXNewCard(true);
}

void NewCardView::OnStartPlayingAnimHide() {
  // Dropping the subscription lets the hide handler run once for this popup.
  hiding.Reset();
  if (GameMaster* hub = Hub(GetWorld())) hub->ActiveFXNewCard(false);
}

// ---- the badge -----------------------------------------------------------------------------------

bool BtnCollectionCard::HasNewCard(engine::World& world) {
  const NewCardMark* mark = Mark(world);
  return mark && mark->hasNewCard;
}

void BtnCollectionCard::Start() {
  const engine::Ref<BtnCollectionCard> self(this);
  unlocked.Reset();
  if (UserProfile* profile = Profile(GetWorld()))
    unlocked = profile->UnlockedCharacterEvent.Subscribe([self] {
      if (BtnCollectionCard* button = self.Get()) button->OnUnlockedNewCharacter();
    });
  if (auto* button = Owner().Get<engine::ui::Button>())
    pressed = button->onClick.Subscribe([self] {
      if (BtnCollectionCard* b = self.Get()) b->OnOpenCollectionView();
    });
  // Picks up a mark set before this button existed, such as one from an earlier level.
  OnOffNotification();
}

void BtnCollectionCard::OnDestroy() {
  unlocked.Reset();
  pressed.Reset();
}

void BtnCollectionCard::OnUnlockedNewCharacter() {
  // The flag changes first, because OnOffNotification reads it back to decide what to show.
  if (NewCardMark* mark = Mark(GetWorld())) mark->hasNewCard = true;
  OnOffNotification();
}

void BtnCollectionCard::OnOpenCollectionView() {
  if (NewCardMark* mark = Mark(GetWorld())) mark->hasNewCard = false;
  OnOffNotification();
}

void BtnCollectionCard::OnOffNotification() {
  if (notificationIcon) SetShown(notificationIcon, HasNewCard(GetWorld()));
}

}  // namespace Quorbel
