/*
 * Drives a tabbed list of hero cards. Start puts the tabs in their inactive look and opens the
 * first one, at once or when the popup has finished showing. SwitchTab changes the looks of the
 * old and new tab, records the new index and calls RefreshData, which fills the cards from the
 * tab's group. Cards stay in one growing vector and are refilled by position, so a tab with fewer
 * heroes leaves the rest hidden.
 */
#include "ui/cards/collections_view.h"

#include "battle/data/master_rows.h"
#include "core/profile/user_profile.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/views/popup.h"
#include "framework/sound/sound_names.h"
#include "ui/cards/card_item.h"
#include "ui/hud_kit.h"
#include "ui/views/main_game_view.h"

namespace Quorbel {

using Tervalo::GameFramework::SoundNames;

namespace {

constexpr glm::vec4 kWhite{1.0f};

}  // namespace

// ---- tabs ----------------------------------------------------------------------------------------

void TabItem::SetContent(const std::string& text) {
  if (engine::ui::Text* label = content.Get()) label->SetText(text);
}

void TabItem::SetTextColor(glm::vec4 colour) {
  if (engine::ui::Text* label = content.Get()) label->style.colour = colour;
}

void TabItem::SetMaterialValue(float value) {
  if (engine::ui::Image* image = icon.Get()) image->colour = glm::mix(iconActive, iconInactive, value);
}

void TabItem::SetActive(bool activated) {
  ActivatorItem::SetActive(activated);
  engine::ui::Image* face = background.Get();
  const size_t wanted = activated ? 0 : 1;
  // With fewer than two sprites in `status`, the face keeps its current one when the tab goes
  // inactive.
  if (face && wanted < status.size()) face->SetSprite(status[wanted]);
}

// ---- the view ------------------------------------------------------------------------------------

void CollectionsView::Start() {
  if (!level) {
    // Opened by the main view: its level receives the heroes.
    if (auto* view = GetWorld().FindObjectOfType<MainGameView>()) level = view->LevelComponent();
  }
  auto* rows = GetWorld().Service<MasterRows>();
  // SwitchTab resets only the tab it leaves, and at first there is none, so the inactive look has
  // to be set here.
  for (auto& tab : tabItems) {
    TabItem* item = tab.Get();
    if (!item) continue;
    if (rows)
      if (auto group = rows->Group(item->GroupID())) item->SetContent(group->Name);
    item->SetActive(false);
    item->SetTextColor(deativeColor);
    item->SetMaterialValue(1);
  }
  if (auto* popup = Owner().Get<engine::Popup>()) {
    // The callback holds a Ref and checks it, so it does nothing once the view is gone.
    const engine::Ref<CollectionsView> self(this);
    shown = popup->showFinished.Subscribe([self] {
      if (CollectionsView* view = self.Get()) view->OnEndPlayingAnimShow();
    });
  } else {
    SwitchTab(0);
  }
}

void CollectionsView::OnDestroy() { shown.Reset(); }

void CollectionsView::SwitchTab(int tabID) {
  // A switch asked for during a refresh is dropped, not queued, so the card list is not refilled
  // while the loop below walks it.
  if (tabID == activeTabID || isRefreshing) return;
  // The empty-reference test here is what lets `now` be used without a check further down.
  if (tabID < 0 || tabID >= static_cast<int>(tabItems.size()) || !tabItems[static_cast<size_t>(tabID)]) return;
  if (activeTabID >= 0)
    if (TabItem* old = tabItems[static_cast<size_t>(activeTabID)].Get()) {
      old->SetActive(false);
      old->SetTextColor(deativeColor);
      old->SetMaterialValue(1);
    }
  TabItem* now = tabItems[static_cast<size_t>(tabID)].Get();
  now->SetActive(true);
  now->SetTextColor(kWhite);
  now->SetMaterialValue(0);
  // Must be set before RefreshData, which reads the tab from it.
  activeTabID = tabID;
  RefreshData();
}

void CollectionsView::PlaySwitchTabSound() { PlaySfx(GetWorld(), SoundNames::SFX_BUTTON_CLICK); }

void CollectionsView::ResetScrollBar() {
  if (engine::ui::ScrollView* scroll = scrollRect.Get()) scroll->SetScrollPosition({0, 0});  // the top
}

std::shared_ptr<const Quorbel::Data::CharacterData> CollectionsView::Row(const std::string& id) {
  if (auto found = cachedData.find(id); found != cachedData.end()) return found->second;
  auto* rows = GetWorld().Service<MasterRows>();
  auto row = rows ? rows->Character(id) : nullptr;
  // Only a row that was found is kept; a missing one is looked up again next time.
  if (row) cachedData[id] = row;
  return row;
}

void CollectionsView::RefreshData() {
  if (activeTabID < 0) return;
  isRefreshing = true;
  ResetScrollBar();
  const TabItem* tab = tabItems[static_cast<size_t>(activeTabID)].Get();
  auto* rows = GetWorld().Service<MasterRows>();
  const auto group = rows && tab ? rows->Group(tab->GroupID()) : nullptr;
  for (auto& card : cards)
    if (CardItem* c = card.Get()) SetShown(&c->Owner(), false);  // a hidden card lets go of the gold
  const UserProfile* profile = Profile(GetWorld());
  size_t n = 0;
  // `index` is the place in the chain and `n` the number of cards used. With heroes A, B, C and no
  // row for B, A takes card 0 with index 0 and C takes card 1 with index 2, so the list has no
  // gap.
  for (size_t index = 0; group && index < group->CharacterIDs.size(); ++index) {
    const std::string& id = group->CharacterIDs[index];
    const auto row = Row(id);
    if (!row) continue;
    if (n == cards.size()) {
      CardItem* made = nullptr;
      if (cardsContent && cardTemplate)
        made = Tervalo::GameFramework::Instantiate(GetWorld(), cardTemplate, cardsContent.Get()).Get<CardItem>();
      // An empty reference is stored even when no card could be made: the line below reads
      // `cards[n]`, which must exist.
      cards.emplace_back(made);
    }
    CardItem* card = cards[n++].Get();
    if (!card) continue;
    // Without a profile the cards show as locked.
    card->SetLocked(!profile || !profile->IsUnlocked(id));
    card->SetLevel(level.Get());
    card->Initialize(row, static_cast<int>(index));
    SetShown(&card->Owner(), true);
    if (index == 0) card->FollowGold();
  }
  isRefreshing = false;
}

}  // namespace Quorbel
