/*
 * Joins the game flow to the battle level and the views, which know each other only through small
 * interfaces. Calls from the flow go through the level link to the level, and calls from the level
 * go through the bridge to the game. When a view reports that it has loaded, the bridge puts an
 * adapter beside it and hands that to the game, which then fills the view through it. The links
 * hold references that may be empty and test them before forwarding, so a call with nobody at the
 * other end does nothing or returns a neutral answer.
 */
#include "content/scenes/flow_links.h"

#include "battle/base/level.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/views/view_manager.h"
#include "ui/views/main_game_view.h"
#include "ui/views/result_view.h"

namespace content {

namespace {

/// Beside the main game view's content: the view as the flow fills it.
class GameViewLink final : public engine::Component, public flow::GameView {
 public:
  // Set by LinkBeside before the game is given the link, and tested again in each call below.
  engine::Ref<Quorbel::MainGameView> view;

  // May be null, so a caller has to check before it parents anything to the result.
  engine::GameObject* HUDParent() override { return view ? view->HUDParent() : nullptr; }
  void ClearHUD() override {
    if (view) view->ClearHUD();
  }
  void LoadProgressBar(int currentLevel) override {
    if (view) view->LoadProgressBar(currentLevel);
  }
  void SetLevelText(const std::string& text) override {
    if (view) view->SetLevelText(text);
  }
  void SetActiveLevelBar(bool show) override {
    if (view) view->SetActiveLevelBar(show);
  }
  void SetActiveBonus(bool show) override {
    if (view) view->SetActiveBonus(show);
  }
  void SetActiveBtnCollection(bool show) override {
    if (view) view->SetActiveBtnCollection(show);
  }
  void SetActiveBottomRight(bool show) override {
    if (view) view->SetActiveBottomRight(show);
  }
  void CheckTemporarilyActiveBonus(bool show) override {
    if (view) view->CheckTemporarilyActiveBonus(show);
  }
  void SetActiveSettingBtn() override {
    if (view) view->SetActiveSettingBtn();
  }
  void ShowPopupBossWarning(const std::string& bossName) override {
    if (view) view->ShowPopupBossWarning(bossName);
  }
  // With no view the answer is a value-initialised rectangle, not an error.
  AudioAdUnit::Rect AdUnitRect() const override { return view ? view->AdUnitRect() : AudioAdUnit::Rect{}; }
  void OnHideView() override {
    if (view) view->OnHideView();
  }
};

/// Beside the result view's content: the view as the flow fills it.
class ResultLink final : public engine::Component, public flow::GameResult {
 public:
  engine::Ref<Quorbel::ResultView> view;

  void SetStatus(bool isWin) override {
    if (view) view->SetStatus(isWin);
  }
  void SetRetryBonusReward(int bonus) override {
    if (view) view->SetRetryBonusReward(bonus);
  }
  void ActiveFxX10() override {
    if (view) view->ActiveFxX10();
  }
  void InitWheelAndReward() override {
    if (view) view->InitWheelAndReward();
  }
  void OnHideView() override {
    if (view) view->OnHideView();
  }
};

/// The link of type L beside `content`, made on first use.
template <class L, class V>
L& LinkBeside(V& content) {
  // The adapter lives on the same object as the view's content. A view that reports in again finds
  // the link it already has, so no second one piles up, and the pointer is set anew each time.
  engine::GameObject& object = content.Owner();
  L* link = object.template Get<L>();
  if (!link) link = &object.template Add<L>();
  link->view = &content;
  return *link;
}

}  // namespace

// ---- the level ----------------------------------------------------------------------

engine::Component& LevelLink::LevelComponent() {
  // Returns a reference, so something must stand in when there is no level: the link itself, which
  // is a component too.
  Base::Level* l = level.Get();
  return l ? static_cast<engine::Component&>(*l) : *this;
}
void LevelLink::SetGame(Game& game) {
  // The level is not given the game itself but the FlowBridge on the game's own object, so the
  // bridge has to sit beside the Game component before this call.
  if (Base::Level* l = level.Get()) l->SetGame(game.Owner().Get<FlowBridge>());
}
void LevelLink::SetData(const Tervalo::GameFramework::LevelDataData& row) {
  if (Base::Level* l = level.Get()) l->SetData(row);
}
void LevelLink::SetLevelNumber(int number) {
  if (Base::Level* l = level.Get()) l->SetLevelNumber(number);
}
void LevelLink::BeginLevel(bool isRestart) {
  if (Base::Level* l = level.Get()) l->BeginLevel(isRestart);
}
bool LevelLink::IsLoaded() const {
  const Base::Level* l = level.Get();
  // No level counts as loaded, so that a caller waiting for the load is not held up by a level
  // that is not there.
  return !l || l->IsLoaded();
}
void LevelLink::EndLevel() {
  if (Base::Level* l = level.Get()) l->EndLevel();
}
void LevelLink::UpdateLevel(float dt) {
  if (Base::Level* l = level.Get()) l->UpdateLevel(dt);
}
void LevelLink::FixedUpateLevel(float dt) {
  if (Base::Level* l = level.Get()) l->FixedUpateLevel(dt);
}
void LevelLink::LateUpdateLevel() {
  if (Base::Level* l = level.Get()) l->LateUpdateLevel();
}
// Saves only while the HUD is in its drag state; in any other state, or when no HUD is found,
// nothing is written.
void LevelLink::SavePendingChanges() {
  // The level saves the board's formation at once on every change it makes
  // through the HUD; what a drag left waiting is written here.
  if (auto* hud = Quorbel::FindPort<Quorbel::LevelHud>(level.Get()))
    if (hud->GetState() == Quorbel::LevelHud::State::DragItem) hud->SaveHeroFormation();
}

// ---- the flow ----------------------------------------------------------------------------

void FlowBridge::EndLevel(bool isWin) {
  // The way back from the level: the level reports win or loss here, and the game decides what
  // follows.
  if (Game* g = game.Get()) g->EndLevel(isWin);
}
int FlowBridge::RetryCount() const {
  const Game* g = game.Get();
  // Without a game this reads as a first try, with no retries.
  return g ? g->RetryCount() : 0;
}
void FlowBridge::ShowPopupBossWarning(const std::string& bossName) {
  if (Game* g = game.Get()) g->ShowPopupBossWarning(bossName);
}
engine::GameObject* FlowBridge::GetHUDParent() {
  Game* g = game.Get();
  // Null without a game, and also when the game has no parent to give.
  return g ? g->GetHUDParent() : nullptr;
}
void FlowBridge::ClearHUD() {
  if (Game* g = game.Get()) g->ClearHUD();
}
bool FlowBridge::IsLoadingLevel() const {
  const Game* g = game.Get();
  // Without a game nothing is loading, so the answer is false.
  return g && g->IsLoadingLevel();
}
bool FlowBridge::IsPopupQueueEmpty() const {
  const auto* views = GetWorld().Service<engine::ViewManager>();
  // A world with no view manager has no popups to wait for, so its queue counts as empty.
  return !views || views->QueueEmpty();
}
void FlowBridge::ShowPopup(const std::string& name) {
  // A popup the game has no template for yet is left out, as a missing reward system is.
  auto* views = GetWorld().Service<engine::ViewManager>();
  // Asks for the template by name first, so an unknown name is dropped silently and the caller is
  // not told.
  if (views && views->HasPopup(name)) views->ShowPopup(name);
}
void FlowBridge::ActiveBtnCollection(bool show) {
  if (Game* g = game.Get()) g->ActiveBtnCollection(show);
}
void FlowBridge::ActiveBonusGroup(bool show) {
  if (Game* g = game.Get()) g->ActiveBonusGroup(show);
}
void FlowBridge::ActiveSettingBtn() {
  if (Game* g = game.Get()) g->ActiveSettingBtn();
}
void FlowBridge::CheckTemporarilyActiveBonus(bool show) {
  if (Game* g = game.Get()) g->CheckTemporarilyActiveBonus(show);
}
void FlowBridge::OnMainGameViewLoaded(Quorbel::MainGameView& view) {
  // The link is made only when there is a game to receive it. The game gets the adapter as a
  // flow::GameView and need not know the concrete view type.
  if (Game* g = game.Get()) g->OnMainGameViewLoaded(LinkBeside<GameViewLink>(view));
}
void FlowBridge::OnResultGameViewLoaded(Quorbel::ResultView& view) {
  // Works as for the main view, with the result adapter: the game sets the status and the rewards
  // through it.
  if (Game* g = game.Get()) g->OnResultGameViewLoaded(LinkBeside<ResultLink>(view));
}
void FlowBridge::NextLevel() {
  // This and the calls below only pass the request on; whether and when the level changes is up to
  // the game.
  if (Game* g = game.Get()) g->NextLevel();
}
void FlowBridge::RestartLevel() {
  if (Game* g = game.Get()) g->RestartLevel();
}
void FlowBridge::TriggerBonusLevel() {
  if (Game* g = game.Get()) g->TriggerBonusLevel();
}
void FlowBridge::ActiveBottomRightBtn(bool show) {
  if (Game* g = game.Get()) g->ActiveBottomRightBtn(show);
}

}  // namespace content
