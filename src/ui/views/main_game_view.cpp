/*
 * Passes the game's requests on to the pieces of the level's screen and turns button presses into
 * popups or calls to the game. Loading the data comes first: it stores the level, then reports the
 * view to the game, which can call back from then on. The game, the hub and the view manager are
 * looked up at each use, and a missing one makes the step do nothing. Popups go through one
 * helper, and the hooks then hand them the game or level they need.
 */
#include "ui/views/main_game_view.h"

#include "battle/bonus/bonus_view.h"
#include "core/hub/game_master.h"
#include "core/profile/user_profile.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/views/popup.h"
#include "engine/views/view_manager.h"
#include "services/analytics/analytics.h"
#include "ui/hud_kit.h"
#include "ui/views/progress_bar.h"

namespace Quorbel {

namespace {
// The settings button shows from this profile level index on (level number 3).
constexpr int kSettingsFromLevel = 1;
}  // namespace

GameHud* MainGameView::Flow() const { return FindPort<GameHud>(GetGame<engine::Component>()); }

// A level that offers no LevelHud is stored as an empty reference, so Level() and LevelComponent()
// agree. It is set before the game is told, since the game may ask for it in that call. The
// settings button comes last: index 1 hides it, index 2 shows it, and without a profile it stays
// as it was.
void MainGameView::OnDataLoaded(const Tervalo::GameFramework::UI::ViewData& data) {
  UIContent::OnDataLoaded(data);
  mergeLevel = FindPort<LevelHud>(data.level) ? data.level : engine::Ref<engine::Component>();
  if (GameHud* flow = Flow()) flow->OnMainGameViewLoaded(*this);
  if (UserProfile* profile = Profile(GetWorld())) SetShown(settingBtn, profile->CurrentLevel() > kSettingsFromLevel);
}

void MainGameView::SetLevelText(std::string text) {
  if (level) level->SetText(std::move(text));
}

void MainGameView::LoadProgressBar(int currentLevel) {
  ProgressBar* bar = progressBar.Get();
  if (!bar) return;
  bar->LoadProgressBar(currentLevel);
  SetShown(&bar->Owner(), true);
}

// Empties the holder but keeps it for the next HUD, and skips children that are already destroyed.
void MainGameView::ClearHUD() {
  if (!inGameHUD) return;
  for (const auto& child : inGameHUD->Children())
    if (child->IsAlive()) child->Destroy();
}

void MainGameView::SetActiveLevelBar(bool show) { SetShown(levelGroup, show); }

void MainGameView::SetActiveBonus(bool show) {
  isBonusActive = show;
  SetShown(bonusGroup, show);
}

// Hides the bonus group for a while without forgetting that it is on: false then true brings it
// back. If SetActiveBonus(false) came last, true does nothing.
void MainGameView::CheckTemporarilyActiveBonus(bool show) {
  if (isBonusActive) SetShown(bonusGroup, show);
}

void MainGameView::SetActiveBtnCollection(bool show) { SetShown(btnCollection, show); }

void MainGameView::SetActiveBottomRight(bool show) { SetShown(bottomRight, show); }

void MainGameView::SetActiveSettingBtn() { SetShown(settingBtn, true); }

// Null when there is no view manager or no popup was shown, so callers check before using it.
engine::GameObject* MainGameView::OpenPopup(const char* name) {
  auto* views = GetWorld().Service<engine::ViewManager>();
  engine::Popup* popup = views ? views->ShowPopup(name) : nullptr;
  return popup ? &popup->Owner() : nullptr;
}

bool MainGameView::IsQueued(const char* name) const {
  auto* views = GetWorld().Service<engine::ViewManager>();
  return views && views->IsQueued(name);
}

// The hook takes precedence; the popup's own label is filled only when no hook is set.
void MainGameView::ShowPopupBossWarning(const std::string& bossName) {
  engine::GameObject* popup = OpenPopup(kPopupBossWarning);
  if (!popup) return;
  if (popupHooks.bossWarning) {
    popupHooks.bossWarning(*popup, bossName);
  } else if (auto* label = popup->GetInChildren<BossNameLabel>(true)) {
    label->SetBossName(bossName);
  }
}

// Stays an empty rectangle while there is no anchor or it has no root canvas.
AudioAdUnit::Rect MainGameView::AdUnitRect() const {
  const engine::ui::RectTransform* anchor = audioAdAnchor.Get();
  if (!anchor || !anchor->RootCanvas()) return {};
  const engine::ui::Rect box = anchor->CanvasBounds();
  return {box.min.x, box.min.y, box.size.x, box.size.y};
}

void MainGameView::OnSettingButtonPressed() {
  if (IsQueued(kPopupSettings)) return;
  OpenPopup(kPopupSettings);
  if (LevelHud* lvl = Level()) lvl->ResetMergeItemSelected();
}

// The queue check comes before the logging, so repeated presses are not counted. The hub's level
// is 0-based and is logged from 1.
void MainGameView::OnCardCollectionButtonPressed() {
  if (IsQueued(kPopupCollections)) return;
  if (GameMaster* hub = Hub(GetWorld())) GeneralGame::Analytics::LogTapOnCollection(hub->CurrentLevel() + 1);
  engine::GameObject* popup = OpenPopup(kPopupCollections);
  if (popup && popupHooks.collections) popupHooks.collections(*popup, mergeLevel.Get());
  if (LevelHud* lvl = Level()) lvl->ResetMergeItemSelected();
}

void MainGameView::TriggerBonusLevel() {
  if (GameHud* flow = Flow()) flow->TriggerBonusLevel();
}

// Checks the cheat mode again, not relying on the button being hidden.
void MainGameView::OnCheatButtonPressed() {
  GameMaster* hub = Hub(GetWorld());
  if (!hub || !hub->IsCheatActive() || IsQueued(kPopupCheat)) return;
  engine::GameObject* popup = OpenPopup(kPopupCheat);
  if (popup && popupHooks.cheat) popupHooks.cheat(*popup, GetGame<engine::Component>(), mergeLevel.Get());
}

void MainGameView::Update(float) {
  // The console's button is there only for as long as the cheat mode is on.
  GameMaster* hub = Hub(GetWorld());
  // Set on every update, so showing or hiding this button elsewhere does not last; without a hub
  // it is hidden.
  SetShown(cheatBtn, hub && hub->IsCheatActive());
}

}  // namespace Quorbel
