/*
 * `SetState` is the one place where the state changes: it stores the new state, then runs that
 * state's entry, which may step on to a further state at once or start a coroutine for a load or
 * the result. The level and the two views are kept as links, and their interface is looked up at
 * each call, so a forwarder does nothing, or returns null, while its view is not registered. Frame
 * ticks go to the level only in RUNNING.
 */
#include "core/flow/game.h"

#include "core/hub/game_master.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace {

/// The interface `I` of a link: the component itself, or one beside it on its object.
template <class I>
I* LinkOf(const engine::Ref<engine::Component>& link) {
  engine::Component* component = link.Get();
  if (!component) return nullptr;
  // `I` is not derived from `Component`, so only a run-time cast can tell whether the same object
  // implements both.
  if (auto* port = dynamic_cast<I*>(component)) return port;
  return component->Owner().Get<I>();
}

}  // namespace

std::string Game::StateName(State state) {
  switch (state) {
    case State::NONE:
      return "NONE";
    case State::PRELOAD:
      return "PRELOAD";
    case State::MAIN_MENU:
      return "MAIN_MENU";
    case State::LOAD_LEVEL:
      return "LOAD_LEVEL";
    case State::LOAD_BONUS_LEVEL:
      return "LOAD_BONUS_LEVEL";
    case State::RUNNING:
      return "RUNNING";
    case State::END_LEVEL:
      return "END_LEVEL";
    case State::RESULT:
      return "RESULT";
    case State::MAP:
      return "MAP";
  }
  // Reached only by a value outside the enumerators. With no default case, a compiler can warn
  // about a new state that has no name here.
  return "NONE";
}

void Game::SetState(State next) {
  // A restart asked for while the state is still LOAD_LEVEL ends here instead of starting a second
  // load beside the first.
  if (next == state) return;
  // Stored before the entry runs, because PRELOAD and END_LEVEL call `SetState` again from inside
  // the switch. From NONE, `Startup` stores PRELOAD, the inner call stores LOAD_LEVEL, and that
  // value stands when both return; storing after the switch would put PRELOAD back.
  state = next;
  switch (next) {
    case State::PRELOAD:
      SetState(State::LOAD_LEVEL);
      break;
    case State::LOAD_LEVEL:
      Run(LoadLevel(kLevelScene));
      break;
    case State::LOAD_BONUS_LEVEL:
      Run(LoadBonusLevel(kBonusScene));
      break;
    case State::END_LEVEL:
      SetState(State::RESULT);
      break;
    case State::RESULT:
      HideGameView(false);
      if (flow::GameLevel* l = Level()) l->EndLevel();
      // On a level's end this starts inside `EndLevel`, before the win or loss has been booked.
      Run(ShowResult());
      break;
    case State::NONE:
    case State::MAIN_MENU:
    case State::RUNNING:
    case State::MAP:
      break;
  }
}

void Game::NextLevel() {
  // A second call finds LOAD_LEVEL, not RESULT, and does nothing.
  if (state == State::RESULT) SetState(State::PRELOAD);
}

GameMaster* Game::Hub() {
  // The lookup can fail, so callers check for null; an empty link is looked up again at the next
  // call.
  if (!hub) hub = GetWorld().FindObjectOfType<GameMaster>(true);
  return hub.Get();
}

flow::GameLevel* Game::Level() const { return LinkOf<flow::GameLevel>(level); }
flow::GameView* Game::View() const { return LinkOf<flow::GameView>(gameView); }
flow::GameResult* Game::Result() const { return LinkOf<flow::GameResult>(resultView); }

// ---- forwarders -----------------------------------------------------------------------

engine::GameObject* Game::GetHUDParent() const {
  flow::GameView* view = View();
  return view ? view->HUDParent() : nullptr;
}
void Game::ClearHUD() {
  if (flow::GameView* view = View()) view->ClearHUD();
}
void Game::InitGameProgress(int levelIndex) {
  if (flow::GameView* view = View()) view->LoadProgressBar(levelIndex);
}
void Game::SetLevelText(const std::string& text) {
  if (flow::GameView* view = View()) view->SetLevelText(text);
}
void Game::ActiveLevelBar(bool show) {
  if (flow::GameView* view = View()) view->SetActiveLevelBar(show);
}
void Game::ActiveBonusGroup(bool show) {
  if (flow::GameView* view = View()) view->SetActiveBonus(show);
}
void Game::ActiveBtnCollection(bool show) {
  if (flow::GameView* view = View()) view->SetActiveBtnCollection(show);
}
void Game::ActiveBottomRightBtn(bool show) {
  if (flow::GameView* view = View()) view->SetActiveBottomRight(show);
}
void Game::CheckTemporarilyActiveBonus(bool show) {
  if (flow::GameView* view = View()) view->CheckTemporarilyActiveBonus(show);
}
void Game::ActiveSettingBtn() {
  if (flow::GameView* view = View()) view->SetActiveSettingBtn();
}
void Game::ShowPopupBossWarning(const std::string& bossName) {
  if (flow::GameView* view = View()) view->ShowPopupBossWarning(bossName);
}

// ---- ticks: only a running level gets them ------------------------------------------------

void Game::Update(float dt) {
  // RUNNING is set before the loading overlay comes down, so a level that needs several frames to
  // load already gets its ticks before `IsLoaded` is true.
  if (state != State::RUNNING) return;
  if (flow::GameLevel* l = Level()) l->UpdateLevel(dt);
}

void Game::FixedUpdate(float dt) {
  if (state != State::RUNNING) return;
  if (flow::GameLevel* l = Level()) l->FixedUpateLevel(dt);
}

void Game::LateUpdate(float) {
  if (state != State::RUNNING) return;
  if (flow::GameLevel* l = Level()) l->LateUpdateLevel();
}
