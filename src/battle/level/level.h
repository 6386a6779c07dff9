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
// What a state does on entry is `OnStateEntered`: the fight resets its clock,
// and the two outcomes pose both boards, wait, and report to the flow. The
// level's loading, its HUD, the tutorial and the fairy hook in there and
// through the virtual drag operations.
//
// Split over files by job: level.cpp (states and ticks), level_fight.cpp (the
// fight and its outcome), level_drag.cpp (picking up and dropping heroes),
// level_items.cpp (what items ask for) and level_data.cpp (rows, chains, bosses).
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "battle/base/level_generic.h"
#include "battle/board/faction_side.h"
#include "battle/data/master_rows.h"
#include "battle/items/easing.h"
#include "battle/level/fight_clock.h"
#include "battle/level/game_flow.h"
#include "battle/level/level_item.h"
#include "battle/pool/game_pool.h"
#include "battle/pool/pool_names.h"
#include "data/tables/level_data.h"
#include "engine/core/task.h"
#include "engine/render/camera.h"

class GameMaster;
class UserProfile;

namespace Quorbel {

class FactionBoard;
class MergeHero;
class RangedHero;
class HeroHPBar;
class HeroGoldBar;
class HeroBars;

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

  // ---- set on the scene object -------------------------------------------------
  engine::Ref<GamePool> gamePool;
  engine::Ref<FactionBoard> factionBoard;     // the enemy's
  engine::Ref<FactionBoard> factionBoardOur;  // the player's
  engine::Ref<engine::Camera> mainCamera;     // casts the pointer ray for dragging
  engine::Ref<engine::Camera> mCamera;        // maps world points to HUD positions
  int boardWidth = 10;                        // world units along x
  int boardHigh = 9;                          // world units along z
  int rowSeatNum = 5;                         // seats along x
  int colSeatNum = 3;                         // seats along z
  int boardMidSperate = 2;                    // the gap between the boards, world units
  float atkAdjustMeleeAndRanged = 1.0f;       // above 1 favours melee heroes both ways

  // ---- the flow ------------------------------------------------------------------
  bool IsLoaded() const override { return isLoaded; }
  void SetData(const Tervalo::GameFramework::LevelDataData& row) override;
  const std::optional<Tervalo::GameFramework::LevelDataData>& LevelData() const { return levelData; }
  /// Before the fight: one tick of the frame's step. The fight's items move on
  /// the fight clock instead (`FixedUpateLevel`).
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

  // ---- the boards --------------------------------------------------------------------
  /// Places and sizes both boards and makes each the other's target.
  void SetUpBoards();
  FactionBoard* EnemyBoard() const;
  FactionBoard* OurBoard() const;
  bool IsFullBoard() const;
  bool IsBoardEmpty() const;
  int EmptyBoardCount() const;

  // ---- the fight -----------------------------------------------------------------------
  void StartFight();
  /// Decides the fight from both boards' totals instead of playing it.
  void SkipBattle();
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
  /// The tutorial's drag gate: true where the hero on that seat may not be picked up.
  virtual bool IsLockDrag(int row, int col) const { return false; }
  bool IsDraggingHero() const { return SelectedHero() != nullptr; }
  MergeHero* SelectedHero() const;
  /// The pointer's point on the board plane, or the origin when its ray misses it.
  glm::vec3 GetPointOnPlane();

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
  /// Makes a pool ahead of its first spawn.
  void PreloadPool(std::string_view poolName);
  void DeactivePoolItem(std::string poolName, engine::GameObject& object);
  /// Under the object's own name.
  void DeactivePoolItem(engine::GameObject& object);

  // ---- bars and the screen ---------------------------------------------------------------------
  /// Where heroes get their bars: the HUD, which `owner` (its component) stands for;
  /// the bars are dropped with it.
  void SetHeroBars(HeroBars* bars, engine::Component* owner);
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

 protected:
  /// The entry action of a state just entered.
  virtual void OnStateEntered(State entered);
  virtual engine::Task<> TriggerWin();
  virtual engine::Task<> TriggerLose();
  /// One tick of every item, then every item's animation.
  void TickLevel(float dt);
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

 private:
  HeroBars* Bars() const { return barsOwner ? bars : nullptr; }
  void StepContacts();

  HeroBars* bars = nullptr;
  engine::Ref<engine::Component> barsOwner;  // the bars are used only while it lives
};

template <class T>
engine::Task<engine::Ref<T>> Level::GetFreeItem(std::string name) {
  GamePool* pool = gamePool.Get();
  if (!pool) co_return engine::Ref<T>{};
  co_return co_await pool->Get<T>(std::move(name));
}

}  // namespace Quorbel
