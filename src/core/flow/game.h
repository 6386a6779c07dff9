// The flow of the whole run: one `Game` lives beside the services for the whole
// run. It loads the level scene ("MainGame") or the bonus-level scene
// ("BonusGame") under a darkening overlay, hands the scene's level its table
// row, shows the main game view and the result view, forwards the frame ticks
// to the level while one runs, and keeps the books at the end of a level: the
// level advance and its save after a win, the count of losses in a row and the
// retry bonus they earn.
//
// The usual cycle: NONE, `Startup` -> PRELOAD -> LOAD_LEVEL -> RUNNING,
// `EndLevel` -> END_LEVEL -> RESULT, then `NextLevel` (after a win) -> PRELOAD
// or `RestartLevel` (after a loss) -> LOAD_LEVEL. `TriggerBonusLevel` leads
// from RUNNING to LOAD_BONUS_LEVEL -> RUNNING; the bonus level ends with
// `RestartLevel`.
//
// Split over files by job: game.cpp (states, ticks, forwarders),
// game_loading.cpp (the level loads), game_outcome.cpp (the end of a level
// and the result).
#pragma once

#include <cstdint>
#include <string>

#include "core/flow/game_ports.h"
#include "core/params/retry_bonus.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

class GameMaster;

class Game : public engine::Component {
 public:
  enum class State : int32_t {
    NONE = -1,
    PRELOAD = 0,
    MAIN_MENU = 1,  // never entered
    LOAD_LEVEL = 2,
    LOAD_BONUS_LEVEL = 3,
    RUNNING = 4,
    END_LEVEL = 5,
    RESULT = 6,
    MAP = 7,  // never entered
  };
  static std::string StateName(State state);

  static constexpr const char* kLevelScene = "MainGame";
  static constexpr const char* kBonusScene = "BonusGame";
  static constexpr double kAfterSceneLoad = 0.1;    // seconds the new scene settles before it is used
  static constexpr double kFallbackOverlay = 0.15;  // seconds the fallback overlay takes to cover

  /// The hub; when empty, the world's is looked up on first use.
  engine::Ref<GameMaster> hub;

  // ---- the flow --------------------------------------------------------------
  /// Called once by the start-up: PRELOAD, which goes on to the first level.
  void Startup() { SetState(State::PRELOAD); }
  /// Enters `next` and runs its entry; the state it is already in does nothing.
  void SetState(State next);
  State GetState() const { return state; }
  bool IsRunning() const { return state == State::RUNNING; }
  bool IsLoadingLevel() const { return isLoading; }
  int RetryCount() const { return retryCount; }
  bool IsReachedMaxLevel() const { return isReachedMaxLevel; }
  bool IsWin() const { return isWin; }
  /// The level loaded last is a bonus level.
  bool IsBonusLevel() const { return isBonusLevel; }
  /// The index of the level-table row last loaded; -1 before the first load.
  int CurrentLevelIndex() const { return currentLevel; }

  /// The level's report: ignored unless a level runs.
  void EndLevel(bool isWin);
  /// After a won result: the next level. Only from RESULT.
  void NextLevel();
  /// Loads the profile's current level again, from any state but a level load.
  void RestartLevel() { SetState(State::LOAD_LEVEL); }
  void TriggerBonusLevel() { SetState(State::LOAD_BONUS_LEVEL); }

  void SetRewardBonus(int bonus) { retryBonus.multiplier = bonus; }
  void ResetRetryBonusCount() { retryCount = 0; }
  void InCreaseRetryCount() { ++retryCount; }
  /// "N|X" of a level row: every (N + 1)th loss in a row offers the multiplier X.
  void ParseRetryBonus(const std::string& text);
  const RetryBonus& GetRetryBonus() const { return retryBonus; }
  /// Whether the losses so far offer the retry bonus (a multiplier of 1 or more).
  bool IsRetryBonusDue() const;

  // ---- the level and the views ------------------------------------------------
  /// The loaded scene's level, or null.
  flow::GameLevel* Level() const;
  /// The views register their links once they have their data.
  void OnMainGameViewLoaded(engine::Component& link) { gameView = &link; }
  void OnResultGameViewLoaded(engine::Component& link) { resultView = &link; }
  flow::GameView* View() const;
  flow::GameResult* Result() const;

  // ---- forwarders to the main game view (nothing while none is registered) -------
  engine::GameObject* GetHUDParent() const;
  void ClearHUD();
  void InitGameProgress(int level);
  void SetLevelText(const std::string& text);
  void ActiveLevelBar(bool show);
  void ActiveBonusGroup(bool show);
  void ActiveBtnCollection(bool show);
  void ActiveBottomRightBtn(bool show);
  void CheckTemporarilyActiveBonus(bool show);
  void ActiveSettingBtn();
  void ShowPopupBossWarning(const std::string& bossName);

  // ---- frame forwarding ------------------------------------------------------------
  void Update(float dt) override;
  void FixedUpdate(float dt) override;
  void LateUpdate(float dt) override;

 private:
  GameMaster* Hub();
  engine::Task<> LoadLevel(std::string sceneName);
  engine::Task<> LoadBonusLevel(std::string sceneName);
  /// The part of both loads before the scene changes.
  engine::Task<> LeaveLevel();
  engine::Task<> LoadScene(std::string sceneName);
  engine::Task<> FinishLoad(bool checkDownscale);
  engine::Task<> TransitionIn();
  engine::Task<> TransitionOut();
  /// Shows the main game view with this game and the level, and waits until it registers.
  engine::Task<> ShowGameView();
  void HideGameView(bool instant);
  void HideResultView();
  void FindLevel();
  engine::Task<> ShowResult();
  void ShowDownscaleWarning();

  State state = State::NONE;
  engine::Ref<engine::Component> level;       // the link of the loaded scene's level
  engine::Ref<engine::Component> gameView;    // the main game view's link, once registered
  engine::Ref<engine::Component> resultView;  // the result view's link, once registered
  int retryCount = 0;                         // losses of the current level since the last win
  RetryBonus retryBonus;                      // of the last row that had one
  bool isWin = true;
  int currentLevel = -1;  // the level-table row last loaded
  bool isReachedMaxLevel = false;
  bool isLoading = false;
  bool isBonusLevel = false;
  bool isShowDownscaleWarning = false;  // the graphics down-scale popup has been shown in this run
};
