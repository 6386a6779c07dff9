// The game's level: one per level scene. It owns the scene's two boards and its
// pool, runs the level through `Level::State`, ticks its items (before the
// fight on the frame's step, during and after it on the fight clock), decides
// the outcome, and serves what its items ask of it: pooled objects and
// effects, arrows and falling objects, hero bars, screen positions, sounds,
// damage factors, merge chains and the boss checks.
//
// Time: before the fight the items tick on the frame's step. From the start of
// the fight on they move on the fight clock instead (see fight_clock.h), which
// takes the game speed into account, so the level multiplies no step by it.
//
// What a state does on entry is `OnStateEntered`: loading fills both boards
// and places the heroes won from chests, waiting for the start makes the
// tutorial, the fight resets its clock and saves a pending formation, and the
// two outcomes pose both boards, wait, and report to the flow.
//
// Placing heroes: every new hero of the player's side takes its seat at once,
// while its template may still load. Until it stands, its seat is reserved: no
// other hero is placed or dropped there, the board counts as full when every
// seat is taken or reserved, and a formation saved meanwhile already holds it.
// Heroes are placed only before the fight; a fight asked for while heroes are
// still coming starts once they stand.
//
// Saving: every change of the board saves the formation 0.5 s after the last
// one (`TriggerSaveTicker`); the fight's start, leaving the level and a pause
// save a pending formation at once. Nothing is saved once the fight has begun,
// since the board then lacks its dead.
//
// The HUD is reached through `LevelView` (see level_view.h), the tutorial
// through its runner (see tutorial_system.h).
//
// Split over files by job: level.cpp (states and ticks), level_load.cpp
// (loading, the start and the idle hint), level_place.cpp (placing heroes and
// saving), level_fight.cpp (the fight and its outcome), level_drag.cpp
// (picking up and dropping heroes), level_tutorial.cpp (what the tutorial
// drives), level_items.cpp (what items ask for) and level_data.cpp (rows,
// chains, bosses, unlocks and analytics).
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "battle/base/level_generic.h"
#include "battle/board/faction_side.h"
#include "battle/board/seat_grid.h"
#include "battle/bonus/fairy.h"
#include "battle/data/master_rows.h"
#include "battle/items/easing.h"
#include "battle/level/fight_clock.h"
#include "battle/level/game_flow.h"
#include "battle/level/level_item.h"
#include "battle/level/level_view.h"
#include "battle/pool/game_pool.h"
#include "battle/pool/pool_names.h"
#include "battle/tutorial/tutorial_system.h"
#include "data/tables/level_data.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/event.h"
#include "engine/core/task.h"
#include "engine/render/camera.h"
#include "framework/prefab.h"

class GameMaster;
class PositionMapper;
class UserProfile;

namespace Quorbel {

class EnvironmentLoader;
class FactionBoard;
class MergeHero;
class RangedHero;
class HeroHPBar;
class HeroGoldBar;
class HeroBars;
namespace Rewards {
class DailyReward;
}

class Level : public Base::LevelGeneric<Level, LevelItem> {
 public:
  // `Merge` is never entered; it keeps the numbers of the states after it.
  enum class State : int32_t { None = 0, LoadData, WaitStart, DragItem, Merge, Fighting, Win, Lose };

  static constexpr std::string_view meleeBoss = "BM";
  static constexpr std::string_view rangerBoss = "BR";
  static constexpr std::string_view MeleeGroup = "G0";
  static constexpr std::string_view RangerGroup = "G1";
  static constexpr int BONUS_DAMGE_LEVEL = 4;  // losses in a row from which the player's heroes hit harder
  static constexpr double kWinPoseSeconds = 1.5;
  static constexpr double kLosePoseSeconds = 1.0;
  static constexpr float kSaveDelay = 0.5f;         // seconds from the last board change to its save
  static constexpr int kActiveCameraPriority = 10;  // the raised camera's; the one it replaces gets 0
  static constexpr float kIdleHintDelay = 2.0f;     // seconds without an action before a hint shows
  static constexpr int kLevelAfterTutorial = 2;     // the last level number with a tutorial
  static constexpr int kFirstHintLevel = 3;         // level number from which idle hints show
  static constexpr int kFirstSkipLevel = 3;         // level number from which the level is past its tutorial
  static constexpr Seat kTutorialSeatFirst{1, 0};   // where a bought hero stands in the first tutorial
  static constexpr Seat kTutorialSeatSecond{4, 2};  // and in the second
  static constexpr const char* kStorageFull = "Your Storage is full. Please purchase more slots.";
  static constexpr const char* kActionTapButtonBuy = "tap_button_buy";
  static constexpr const char* kActionDragEnd = "drag_end";

  // ---- set on the scene object -------------------------------------------------
  engine::Ref<GamePool> gamePool;
  engine::Ref<FactionBoard> factionBoard;         // the enemy's
  engine::Ref<FactionBoard> factionBoardOur;      // the player's
  engine::Ref<engine::Camera> mainCamera;         // casts the pointer ray for dragging
  engine::Ref<engine::Camera> mCamera;            // maps world points to HUD positions
  engine::Ref<engine::VirtualCamera> mergeVC;     // over the board while the player merges
  engine::Ref<engine::VirtualCamera> fightVC;     // nearer, for the fight
  engine::Ref<engine::CameraBrain> brainCam;      // blends between them
  int boardWidth = 10;                            // world units along x
  int boardHigh = 9;                              // world units along z
  int rowSeatNum = 5;                             // seats along x
  int colSeatNum = 3;                             // seats along z
  int boardMidSperate = 2;                        // the gap between the boards, world units
  float atkAdjustMeleeAndRanged = 1.0f;           // above 1 favours melee heroes both ways
  Tervalo::GameFramework::Prefab hudTemplate;     // built once per load under the flow's HUD holder
  engine::Ref<EnvironmentLoader> envLoader;       // the scenery and its colours; none: a bare level
  engine::Ref<engine::GameObject> tutorialHands;  // hidden while a hero is dragged
  engine::Ref<engine::GameObject> tutorialDrag;   // the first tutorial's drag hint
  engine::Ref<engine::GameObject> tutorialDragH;  // the second's
  engine::Ref<Fairy> fairy;                       // may be none: then no fairy flies

  // ---- the flow ------------------------------------------------------------------
  bool IsLoaded() const override { return isLoaded; }
  void SetData(const Tervalo::GameFramework::LevelDataData& row) override;
  const std::optional<Tervalo::GameFramework::LevelDataData>& LevelData() const { return levelData; }
  /// The generic begin, then loading (`LoadData`).
  void BeginLevel(bool isRestart) override;
  /// Saves a pending formation and lets the HUD go.
  void EndLevel() override;
  /// Before the fight: one tick of the frame's step, the save wait, the start
  /// once the flow is ready, the idle hint and the tutorial. The fight's items
  /// move on the fight clock instead (`FixedUpateLevel`).
  void UpdateLevel(float dt) override;
  /// While fighting, and after the outcome while the poses play: the fight
  /// steps due in this physics step, each followed by one contact step.
  void FixedUpateLevel(float dt) override;

  // ---- states ----------------------------------------------------------------------
  State GetState() const { return state; }
  /// Enters `newState` and runs its entry (`OnStateEntered`); the state it is
  /// already in only logs "newState same with state".
  void SetState(State newState);
  bool IsFighting() const { return state == State::Fighting; }
  /// Whether the items move on the fight clock: from the fight's start on.
  bool IsOnFightClock() const { return state == State::Fighting || state == State::Win || state == State::Lose; }
  void SetLoaded(bool loaded) { isLoaded = loaded; }

  // ---- loading -----------------------------------------------------------------------
  /// Both boards: the enemy from the row, the player's from the profile (the
  /// first two levels set their own formation and gold).
  virtual engine::Task<> InitGameBoard();
  /// The enemy's board from the level's row (an empty board without one).
  engine::Task<> InitEnemyBoard();
  /// The heroes won from chests: on free seats, the rest into storage; one
  /// save then holds both and the emptied list. Once the fight has begun it
  /// does nothing: they wait in the profile for the next load.
  engine::Task<> AddTemporaryHeroesToBoard();
  /// Whichever way the daily popup opens, the heroes of the chest claimed in it
  /// are set out on the board when its chest popup closes.
  void PlaceChestHeroesWhenDailyCloses(Rewards::DailyReward& daily);
  /// What the flow asks once the level stands (virtual hook for kinds of level).
  virtual void FinishLoadData() {}
  /// The controls shown when the level becomes playable.
  virtual void ShowInitialUI();
  /// Reads the level's script, "tutorials/" + its name + ".txt", when there is one.
  void InitTutorial();

  // ---- the fairy (see fairy.h) ---------------------------------------------------------
  /// Starts the fairy's flight in the look this load earns.
  void InitFairy(bool isRestart);
  /// A tap on the fairy: the popup, which ends its flight when it closes.
  void ShowFairyPopup(Fairy& tapped);
  void OnHideFairy() {}
  /// This load is a reload whose losses in a row are a multiple of three.
  bool IsEpicDragon() const { return isEpicDragon; }
  static constexpr int EPIC_LEVEL = 3;
  static constexpr int kFirstFairyLevel = 5;  // the profile level from which the fairy flies

  // ---- the HUD --------------------------------------------------------------------------
  /// The HUD, which `owner` (its component) stands for; dropped with it.
  void SetView(LevelView* source, engine::Component* owner);
  /// The HUD's set-up: its skip button and its shop from the row.
  virtual void InitHUD(LevelView& hud, engine::Component* owner);
  LevelView* View() const { return viewOwner ? view : nullptr; }

  // ---- the boards --------------------------------------------------------------------
  /// Places and sizes both boards and makes each the other's target.
  void SetUpBoards();
  FactionBoard* EnemyBoard() const;
  FactionBoard* OurBoard() const;
  /// Every seat taken or reserved; also once the fight has begun, when no
  /// hero can come onto the board any more.
  bool IsFullBoard() const;
  bool IsBoardEmpty() const;
  int EmptyBoardCount() const;

  // ---- placing heroes and saving --------------------------------------------------------
  /// `amount` heroes of the group's first hero, one after the other; the price
  /// is paid. Started, not awaited, by the HUD.
  engine::Task<> PurchaseHero(std::string groupID, int amount);
  /// One hero on a free seat (the tutorial's seat while a script runs), with
  /// its effect, sound and unlock; none on a full board.
  engine::Task<engine::Ref<MergeHero>> AddHeroAndCheckUnlockStatus(std::string charID);
  /// One hero on a free seat, with its effect (storage strip, card collection);
  /// the hero, or none when no seat was free.
  engine::Task<engine::Ref<MergeHero>> AddHeroToGameboard(std::string charID, bool shouldSaveFormation);
  /// Heroes still coming onto the board: their seats are reserved.
  int PendingPlacements() const { return static_cast<int>(pending.size()); }
  bool IsSeatReserved(Seat seat) const;
  /// Heroes come onto the board and its formation is saved only before the fight.
  bool CanChangeBoard() const { return !IsOnFightClock(); }
  /// The formation the player's board will have once its coming heroes stand.
  std::string FormationToSave() const;
  /// Writes the formation and saves the profile at once; nothing once the fight has begun.
  void SaveHeroFormation();
  /// Saves 0.5 s from now, restarting a pending wait.
  void TriggerSaveTicker() { saveTicker = kSaveDelay; }
  bool IsSavePending() const { return saveTicker > 0; }

  // ---- the camera ----------------------------------------------------------------------
  /// Raises `camera` over the one followed now; the brain blends to it and the
  /// bars follow their heroes while it does.
  void SetActiveCamera(engine::VirtualCamera* camera);
  bool IsCameraBlending() const { return blendingTicker > 0; }

  // ---- the fight -----------------------------------------------------------------------
  /// Starts the fight; once coming heroes stand when some are. Nothing once
  /// the fight has begun or its outcome is decided. A side without heroes
  /// decides the fight at once.
  void StartFight();
  /// Decides the fight from both boards' totals instead of playing it; nothing
  /// once the outcome is decided.
  void SkipBattle();
  bool IsOutcomeDecided() const { return state == State::Win || state == State::Lose; }
  /// A hero died: the enemy board empty wins, else the player's empty loses.
  void CheckWinLose();
  /// Items hear that the game speed changed.
  void OnSpeedChange();
  /// Fight time played since the fight started, seconds; and when its outcome came.
  double FightTime() const { return fightClock.Seconds(); }
  std::optional<double> OutcomeTime() const { return outcomeTime; }
  int CashEarned() const { return cashEarned; }
  void AddCash(int amount) { cashEarned += amount; }
  /// 1, or the hub's bonus factor from the fourth loss in a row on.
  float GetBonusDamage() const;
  float GetAtkAdjustMeleeAndRanged() const { return atkAdjustMeleeAndRanged; }

  // ---- picking up and dropping (the player's board) ----------------------------------------
  virtual void SelectMergeItem(MergeHero& hero);
  /// Moves the selected hero under the pointer, on the board's plane.
  virtual void DragMergeItem();
  /// Drops the selected hero: the board decides what the drop does.
  virtual engine::Task<> UnSelectMergeItem();
  /// Puts a selected hero back on its seat and ends the drag.
  void ResetMergeItemSelected();
  /// The tutorial's drag gate: true where the hero on that seat may not be
  /// picked up. Only the first two levels have one.
  virtual bool IsLockDrag(int row, int col) const;
  bool IsDraggingHero() const { return SelectedHero() != nullptr; }
  MergeHero* SelectedHero() const;
  /// The pointer's point on the board plane, or the origin when its ray misses it.
  glm::vec3 GetPointOnPlane();

  // ---- the tutorial ----------------------------------------------------------------------------
  /// Hears the player's actions that a script waits for.
  engine::Event<std::string> actionEvent;
  void TriggerAction(const std::string& name) { actionEvent.Raise(name); }
  void TriggerTapButtonBuyAction() { TriggerAction(kActionTapButtonBuy); }
  void TriggerDragEnd() { TriggerAction(kActionDragEnd); }
  /// The runner; an empty one is made when none is held.
  TutorialSystem& GetTutorialSystem();
  /// A script still holds commands.
  bool IsTutorialRunning() const { return tutorialSystem && !tutorialSystem->IsFinish(); }
  void LockDrag(bool isLock, int row, int col);
  void ShowButtonBuyAndHideFightBtn(bool isShow, const std::string& boosterData);
  void ShowHand(const std::string& handName);
  void ClearHands();
  void ShowFightBtn();
  void HighLightBoardTutorial(bool isActive, int row, int col);
  void HighLightHeroTutorial(bool isActive, int row, int col);
  void ShowTutorialHand(bool show);
  bool IsLevelAfterTutorial() const { return levelNumber >= kFirstSkipLevel; }
  /// An idle hint is under way (at most one at a time).
  bool IsIdleHintRunning() const { return idleHintRunning; }

  // ---- items ------------------------------------------------------------------------------
  /// Registers an item for the ticks and begins it (again, for a reused one).
  void AddLevelItem(LevelItem& item) { AddItem(item); }
  /// An inactive object of the pool `name`, as its T; empty when none comes.
  template <class T>
  engine::Task<engine::Ref<T>> GetFreeItem(std::string name);
  /// A pooled effect played at `position`, back in its pool once it ends;
  /// nothing while effects are switched off.
  engine::Task<> GetFreeVFX(glm::vec3 position, std::string poolName);
  engine::Task<> SpawnMuzzleVFX(glm::vec3 position, glm::vec3 forward, std::string poolName);
  /// Launches an arrow from `position` at `targetHero` (see `Arrow::Init`).
  engine::Task<> SpawnArrow(RangerArrow arrowType, glm::vec3 position, engine::Ref<RangedHero> attackHero,
                            engine::Ref<MergeHero> targetHero, int atk, float up, float flyTimer, Easing easing);
  /// Drops a falling object at `endPos` that hurts the heroes not of `summonSide`.
  engine::Task<> SummonObject(SummonObjectType objType, glm::vec3 endPos, FactionSide summonSide, int atk);
  /// Loads the arrow's template ahead of its first shot.
  void PreloadArrow(RangerArrow arrowType);
  /// Makes a pool ahead of its first spawn, with `copies` more instances built ahead for one more user.
  void PreloadPool(std::string_view poolName, int copies = 1);
  void DeactivePoolItem(std::string poolName, engine::GameObject& object);
  /// Under the object's own name.
  void DeactivePoolItem(engine::GameObject& object);

  // ---- bars and the screen ---------------------------------------------------------------------
  /// Where heroes get their bars: the HUD, which `owner` (its component) stands for;
  /// the bars are dropped with it.
  void SetHeroBars(HeroBars* source, engine::Component* owner);
  HeroHPBar* RequestHPBar(bool isEnemy);
  HeroHPBar* RequestBossHPBar(const std::string& bossName);
  HeroGoldBar* RequestGoldBar();
  void ReturnHPPool(bool isEnemy, HeroHPBar& bar);
  void ReturnGoldBarPool(HeroGoldBar& bar);
  /// A world point on the HUD canvas, relative to its centre; none without a
  /// camera or a position mapper.
  std::optional<glm::vec2> GetUIPosition(glm::vec3 world) const;
  /// The render layer of a name (cached).
  int GetLayer(const std::string& name);

  // ---- sounds ------------------------------------------------------------------------------------
  void PlayRangerShotSfx(RangerArrow arrowType);
  void PlayRangerHitSfx(VFX effect);
  void PlayMeleeAttackSfx();
  void PlayMeleeHitSfx();

  // ---- master data, chains and bosses --------------------------------------------------------------
  std::shared_ptr<const Data::CharacterData> GetCharacterData(const std::string& heroId) const;
  /// The chain of that id, cached; none for an unknown id (not cached).
  std::shared_ptr<const Data::GroupData> GetGroupData(const std::string& groupID);
  std::string GetFirstCharacterInGroup(const std::string& groupID);
  std::string GetNextCharacterID(const std::string& groupID, const std::string& curID);
  bool IsLastCharacter(const std::string& groupID, const std::string& characterID);
  /// Whether this level's number is a multiple of the hub's boss interval.
  bool IsBossLevel() const;
  /// The first formation entry that names a boss on a boss level opens the
  /// boss warning, once per level.
  virtual void HasBossInBoard(const std::string& heroId);
  /// True once per boss level, for the first asker whose id names a boss.
  virtual bool IsBoss(const std::string& id);
  /// A hero placed or merged into existence: the profile unlocks it.
  virtual void CheckUnlockNewHero(const std::string& charID);
  /// A full board with nothing to merge opens the storage strip for good.
  void CheckUnlockChest();
  /// From level number 3 the offline gold, and once the player's level allows
  /// it the daily reward, are opened to the player.
  void CheckUnlockOfflineAndDaily();
  /// Opens the daily reward by itself, once a run, when a reward waits; the
  /// heroes of its chest reach the board when the chest popup closes.
  void CheckShouldShowDailyReward();
  /// Every half second while the player arranges the board: offers the offline gold when due.
  void CheckShowGoldOfflinePopup(float dt);
  /// The row's win reward; 0 without a row.
  int GetWinReward() const { return levelData ? levelData->WinReward : 0; }

  // ---- analytics (with the profile's saved formation) ----------------------------------------------
  void LogLevelStart() override;
  void LogLevelFinish() override;
  void LogLevelFailed() override;
  void LogStartFight();
  void LogEventStuckUnlockStorage();
  void LogEventUnlockCharacter(const std::string& charID);
  void LogEventRewardAdsWatch(const std::string& where, int multiplier);
  void LogEventRewardAdsSuccess(const std::string& where, int multiplier);

  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 protected:
  /// The entry action of a state just entered.
  virtual void OnStateEntered(State entered);
  virtual engine::Task<> TriggerWin();
  virtual engine::Task<> TriggerLose();
  /// One tick of every item, then every item's animation, `animationSpeed` times as fast.
  void TickLevel(float dt, float animationSpeed);
  /// The hub's game speed; 1 without a hub.
  float GameSpeed() const;
  engine::Task<> LoadLevel();
  /// The hint shown after two idle seconds: a pair to merge, the storage box, or a button to tap.
  engine::Task<> UpdateIdleTutorial(float dt);
  void AddTemporaryHeroesToInventory(const std::vector<std::string>& heroes);
  /// Places one hero on the `wanted` seat, or on a random free seat when that one is
  /// taken or none is wanted; the seat is reserved until the hero stands.
  engine::Task<engine::Ref<MergeHero>> PlaceHero(std::string heroId, std::optional<Seat> wanted);
  engine::Task<> StartFightOncePlaced();
  void BeginFight();
  void WriteFormation();
  GameFlow* Game() const { return dynamic_cast<GameFlow*>(game.Get()); }
  GameMaster* Hub() const;

  State state = State::None;
  bool isLoaded = false;
  std::optional<Tervalo::GameFramework::LevelDataData> levelData;
  engine::Ref<MergeHero> mergeItemSelected;
  int cashEarned = 0;
  bool isShowPopup = false;  // the boss warning has been shown in this level
  bool isCheck = false;      // a hero has been told it is the boss in this level
  FightClock fightClock;
  std::optional<double> outcomeTime;  // fight time at which Win or Lose was entered
  std::map<std::string, std::shared_ptr<const Data::GroupData>> groupDicts;
  std::map<std::string, int> layerIDs;
  bool isRestart = false;
  bool isEpicDragon = false;
  float saveTicker = 0;  // seconds until a pending save; 0 for none
  float idleTicker = 0;  // seconds since the player's last action
  bool idleHintRunning = false;
  bool placingChestHeroes = false;
  float offlineGoldTicker =
      0;                    // seconds to the next offline-gold check  // the chest heroes' own save comes at their end
  bool fightAsked = false;  // a fight waits for coming heroes
  bool isLockDrag = false;
  int unlockDragRow = 0;
  int unlockDragCol = 0;
  std::unique_ptr<TutorialSystem> tutorialSystem;

  struct Placement {
    int id = 0;
    std::string heroId;
    Seat seat;
  };
  std::vector<Placement> pending;
  int placements = 0;

 private:
  HeroBars* Bars() const { return barsOwner ? bars : nullptr; }
  void StepContacts();

  engine::Ref<engine::VirtualCamera> activeVC;  // the camera last raised
  float blendingTicker = 0;                     // seconds left of the camera's blend

  HeroBars* bars = nullptr;
  engine::Ref<engine::Component> barsOwner;  // the bars are used only while it lives
  LevelView* view = nullptr;
  engine::Ref<engine::Component> viewOwner;                  // the HUD is used only while it lives
  mutable engine::Ref<const PositionMapper> positionMapper;  // found on the first ask for a HUD position
};

template <class T>
engine::Task<engine::Ref<T>> Level::GetFreeItem(std::string name) {
  GamePool* pool = gamePool.Get();
  if (!pool) co_return engine::Ref<T>{};
  co_return co_await pool->Get<T>(std::move(name));
}

}  // namespace Quorbel
