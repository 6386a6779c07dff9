// One unit on a faction board. Before the fight the player picks up, drags and
// merges the heroes of their own board; once the fight starts every hero runs
// its own state machine: it finds the nearest living enemy, melee heroes run to
// it and strike, ranged heroes shoot at it, hits take hit points, enemies pay
// gold for the hit points they lose, and the survivors strike a pose at the end.
// Blows and skills are timed by the model's clip events (see `ModelScript`),
// never by timers; contacts come from the physics step.
//
// The hero's model plays on the level's clock: the hero keeps the model's
// animator switched off, so that the engine's animator system leaves it alone,
// and steps it itself in `AnimateLevel`. The clips play at the game speed: in
// the fight through the fight's clock, before and after it through the step
// that the level hands on.
//
// A hero's body collider sits on the hero's own object; the contacts of the
// colliders below it (a boss's skill ranges) reach the hero as its own, but
// touching them is touching nobody's body.
//
// A hero object belongs to the level's pool named by its id; its bars are lent
// by the HUD; its row is shared master data.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "battle/board/faction_side.h"
#include "battle/heroes/hero_state.h"
#include "battle/heroes/hit_reaction.h"
#include "battle/level/level_item.h"
#include "data/master/character_data.h"
#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/physics/pointer_handler.h"
#include "engine/physics/trigger_listener.h"

namespace Quorbel {

class FactionBoard;
class HeroHPBar;
class HeroGoldBar;
class SkillCountDown;

class MergeHero : public LevelItem, public engine::TriggerListener, public engine::PointerHandler {
 public:
  static constexpr const char* TRIGGER_IDLE = "trigger_idle";
  static constexpr const char* TRIGGER_RUN = "trigger_run";
  static constexpr const char* TRIGGER_ATTACK = "trigger_attack";
  static constexpr const char* TRIGGER_DIE = "trigger_die";
  static constexpr const char* TRIGGER_WIN = "trigger_win";
  static constexpr const char* TRIGGER_LOSE = "trigger_lose";
  static constexpr const char* TRIGGER_SELECT_HERO = "trigger_select_hero";
  static constexpr const char* TRIGGER_RAGE = "trigger_rage";
  static constexpr const char* TRIGGER_SKILL = "trigger_skill";
  static constexpr const char* SkillID_PARAM = "SkillID";
  static constexpr float ROTATION_RATE = 10.0f;  // share of the turn per second of level time
  static constexpr float DEFAULT_ANIM_SPEED = 1.0f;
  static constexpr float scaleEffectDuration = 0.25f;  // seconds of the merge scale-in
  static constexpr int kTutorialBlockedHits = 2;
  static constexpr float kHitPointRise = 1.0f;  // where arrows aim without a hit point: above the feet

  // ---- template wiring -------------------------------------------------------------
  engine::Ref<engine::GameObject> hitPoint;     // where arrows and effects aim; may be none
  engine::Ref<engine::GameObject> bodyHero;     // the model that turns and animates; none: the hero itself
  engine::Ref<engine::GameObject> healthPoint;  // where the bar and gold labels hang; none: the hit point

  MergeHero();
  ~MergeHero() override;
  void Awake() override;
  void OnDisable() override;

  // ---- set-up (the board, the bonus level) -----------------------------------------------
  /// Takes the row's values; a reused hero starts afresh, in `IDLE`, with no
  /// target, keeping its skill countdown unless the row brings another.
  void Init(std::shared_ptr<const Data::CharacterData> row);
  void SetRowCol(int newRow, int newCol) {
    row = newRow;
    col = newCol;
  }
  /// The body faces `direction` at once.
  void ForceRotate(glm::vec3 direction);
  /// Takes a bar from the HUD; `level` is the hero's place in its chain, from 1.
  void InitHPBar(int level);
  void AddBlockHitOurHeroForTutorial() { blockHitNums = kTutorialBlockedHits; }
  /// The scale-in after a merge: from zero back to its own scale.
  void StartMergeEffect();

  // ---- the fight -------------------------------------------------------------------------
  virtual void StartFight();
  void SetState(HeroState newState);
  /// A hit of `damage` taken. One that counts makes the model flash and reel.
  virtual void Attacked(int damage);
  void OnSpeedChange() override;
  void BeginLevel() override;
  void UpdateLevel(float dt) override;
  void AnimateLevel(float dt) override;
  void SetHighlight(bool isHighlight) override;
  /// Back to the level's pool, under the hero's id.
  void DeactiveHero();

  // ---- clip events (through `ModelScript`) -------------------------------------------------
  /// The moment a blow lands or a shot leaves.
  void TriggerAttack();
  /// The end of one attack clip; the clip loops on while the target lives.
  void TriggerAttackEnd();
  /// The skill's hit moment.
  virtual void TriggerSkillAttack() {}
  /// The end of the skill clip.
  virtual void TriggerSkillEnd();
  /// The end of the rage clip.
  void OnRageEnd();

  // ---- what kinds of hero do ------------------------------------------------------------------
  virtual void TriggerAttackAnim() {}
  virtual void FindTarget() {}
  virtual void TriggerEnter(MergeHero& other) {}
  virtual void TriggerStay(MergeHero& other) {}
  virtual void TriggerExit(MergeHero& other) {}
  virtual void StartActiveSkill() {}
  virtual void StartRagingPhase() {}
  /// Whether the boss's skill, used now, would touch its target. A skill that
  /// would miss is not used: the boss keeps to its plain attack meanwhile.
  virtual bool SkillReachesTarget() const { return true; }

  // ---- engine hooks ----------------------------------------------------------------------------
  void OnTriggerEnter(engine::Collider& own, engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& own, engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& own, engine::Collider& other) override;
  void OnPointerDown(const engine::PointerEvent& e) override;
  void OnDrag(const engine::PointerEvent& e) override;
  void OnPointerUp(const engine::PointerEvent& e) override;

  // ---- queries ---------------------------------------------------------------------------------
  HeroState State() const { return heroState; }
  bool IsDead() const { return heroState == HeroState::DIE; }
  bool IsRunning() const { return heroState == HeroState::RUN; }
  bool IsAttack() const { return heroState == HeroState::ATTACK; }
  bool IsWin() const { return heroState == HeroState::WIN; }
  bool IsLose() const { return heroState == HeroState::LOSE; }
  bool IsInSkillMode() const { return heroState == HeroState::RAGE || heroState == HeroState::TRIGGER_SKILL; }
  bool IsBoss() const { return isBoss; }
  /// The row's skill rate times its attack, rounded; 0 without a row.
  int SkillDamage() const;
  /// Where arrows aim.
  glm::vec3 GetHitPoint() const;
  glm::vec3 Position() const;
  const std::string& ID() const { return id; }
  const std::string& GroupID() const { return groupID; }
  int Row() const { return row; }
  int Col() const { return col; }
  int LevelMerge() const { return levelMerge; }
  int GetAtk() const { return atk; }
  int GetHp() const { return hp; }
  int GetHpReal() const { return hpReal; }
  float GetSpd() const { return spd; }
  const Data::CharacterData* GetCharacterData() const { return characterData.get(); }
  FactionSide Side() const { return factionSide; }
  FactionBoard* Board() const;
  MergeHero* Target() const { return heroTarget.Get(); }
  SkillCountDown* CountDown() const { return skillCountDown.get(); }
  HeroHPBar* HPBar() const;
  size_t GoldBarCount() const { return listGoldBars.size(); }

  void SetLevelMerge(int value) { levelMerge = value; }
  void SetFactionSide(FactionSide side) { factionSide = side; }
  void SetGroup(std::string group) { groupID = std::move(group); }
  void SetFactionBoard(FactionBoard* board);
  void SetRotation(glm::quat rotation) { nextRotation = rotation; }

  // ---- display -----------------------------------------------------------------------------------
  /// The bar follows the hero on screen (a boss's bar stays where the HUD put it).
  void UpdateHPPos();
  void UpdateGoldBarPos();
  void ActiveUnitIcon(bool isActive);
  /// A gold label whose rise has ended goes back to the HUD.
  void DeactiveGoldBar(HeroGoldBar& bar);

  /// The hooks through which a skill countdown listens; each holds one callback.
  std::function<void(float)> HPChangedEvent;  // the hit-point ratio after every hit
  std::function<void(float)> AttackEndEvent;  // 1 at the end of every attack clip
  std::function<void(float)> TimerEvent;      // the step of every tick in RUN or ATTACK

  /// The model's animator: on the body, else the first below it; cached.
  engine::Animator* animator() const;

 protected:
  /// Turns the body toward `target` (none: nothing changes).
  void RotateBodyToTarget(const MergeHero* target);
  /// Whether `other` is alive, kept, and not this hero.
  static bool IsLiving(const MergeHero* other) { return other && !other->IsDead(); }
  bool IsEnemy(const MergeHero& other) const { return other.factionSide != factionSide; }
  void SetTrigger(const char* name);
  void ResetTrigger(const char* name);
  /// The animator's speed for the state now: the attack speed while attacking.
  float AnimationSpeed() const { return heroState == HeroState::ATTACK ? spd : DEFAULT_ANIM_SPEED; }
  /// Clears what a fight leaves on a hero, for its next life from the pool.
  virtual void ResetFightState() {}
  void PayGold(int removedHitPoints);
  void ReturnHPBar();
  /// A boss whose countdown is ready and whose skill would reach: its next attack is a rage.
  bool SkillDue() const;

  std::shared_ptr<const Data::CharacterData> characterData;
  std::string id = "M0";
  std::string groupID;
  int row = 0;
  int col = 0;
  int levelMerge = 1;
  int hp = 1;
  int hpReal = 1;
  int atk = 1;
  float spd = 1;
  FactionSide factionSide = FactionSide::OUR_SIDE;
  HeroState heroState = HeroState::IDLE;
  engine::Ref<MergeHero> heroTarget;
  engine::Ref<FactionBoard> factionBoard;
  engine::Ref<HeroHPBar> hpBar;
  std::vector<engine::Ref<HeroGoldBar>> listGoldBars;
  int blockHitNums = 0;
  bool isBoss = false;
  std::unique_ptr<SkillCountDown> skillCountDown;
  std::optional<glm::quat> nextRotation;  // none until the hero first turns toward something
  int lastLayer = -1;
  HitReaction hitReaction;  // the flash and knock of the last hit
  // Whether this object has told the pools it draws on how many copies to build
  // ahead: once for its life, since it registers again at every placement.
  bool poolsAsked = false;

 private:
  engine::Task<> PressAfterFrame();
  engine::Task<> ReturnAfterDeath();
  void Die();
  engine::GameObject& Body() const;
  engine::Transform& Anchor() const;

  mutable engine::Ref<engine::Animator> cachedAnimator;
  mutable bool animatorSearched = false;
};

}  // namespace Quorbel
