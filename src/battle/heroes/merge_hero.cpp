// The hero's set-up, its state machine, its clip events and the hits it takes.
#include "battle/heroes/merge_hero.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "battle/board/faction_board.h"
#include "battle/bosses/skill_count_down.h"
#include "battle/heroes/hero_bars.h"
#include "battle/level/level.h"
#include "core/gold_math.h"
#include "core/hub/game_master.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"

namespace Quorbel {

namespace {

// Empty text counts as blank too. The characters are taken as unsigned char because isspace is
// undefined for negative values.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

/// Nearest integer, halves to the even neighbour.
int RoundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }

/// The hero whose body a collider is: one on the hero's own object. A collider
/// below it (a boss's skill range) is nobody's body.
MergeHero* HeroOf(const engine::Collider& collider) { return collider.Owner().Get<MergeHero>(); }

}  // namespace

MergeHero::MergeHero() = default;
MergeHero::~MergeHero() = default;

void MergeHero::Awake() {
  // The model plays on the level's clock (see the top of merge_hero.h).
  if (engine::Animator* model = animator()) {
    model->SetEnabled(false);
  } else {
    engine::LogWarning("Hero '" + Owner().name + "' has no animated model: its clips will never time a blow");
  }
}

engine::GameObject& MergeHero::Body() const { return bodyHero ? *bodyHero : Owner(); }

// The first of the two marker objects that exists is used, the health point before the hit point;
// the hero's own transform is the last resort.
engine::Transform& MergeHero::Anchor() const {
  if (healthPoint) return healthPoint->transform;
  if (hitPoint) return hitPoint->transform;
  return Owner().transform;
}

engine::Animator* MergeHero::animator() const {
  // An empty cached reference starts a new search, so a model that was replaced or added later is
  // still found. The body itself is tried before its children.
  if (!animatorSearched || !cachedAnimator) {
    animatorSearched = true;
    engine::GameObject& body = Body();
    engine::Animator* found = body.Get<engine::Animator>();
    if (!found) found = body.GetInChildren<engine::Animator>(true);
    cachedAnimator = found;
  }
  return cachedAnimator.Get();
}

FactionBoard* MergeHero::Board() const { return factionBoard.Get(); }
void MergeHero::SetFactionBoard(FactionBoard* board) { factionBoard = board; }

glm::vec3 MergeHero::Position() const { return Owner().transform.Position(); }

glm::vec3 MergeHero::GetHitPoint() const {
  if (hitPoint) return hitPoint->transform.Position();
  return Position() + glm::vec3(0.0f, kHitPointRise, 0.0f);
}

// A rate of 1.5 on an ATK of 15 gives 22.5, which rounds to the even 22.
int MergeHero::SkillDamage() const {
  if (!characterData) return 0;
  return RoundHalfEven(characterData->SkillRate * static_cast<float>(characterData->ATK));
}

// ---- set-up ------------------------------------------------------------------------------

void MergeHero::Init(std::shared_ptr<const Data::CharacterData> rowData) {
  characterData = std::move(rowData);
  if (characterData) {
    id = characterData->ID;
    groupID = characterData->Group;
    hp = hpReal = characterData->HP;
    atk = characterData->ATK;
    spd = characterData->SPD;
  }
  // Handlers belong to one life of the hero; left in place, they would fire during the next one.
  HPChangedEvent = nullptr;
  AttackEndEvent = nullptr;
  TimerEvent = nullptr;
  if (characterData && !IsBlank(characterData->SkillTrigger)) {
    if (!skillCountDown) skillCountDown = std::make_unique<SkillCountDown>();
    skillCountDown->InitSkill(characterData->SkillTrigger);
  }
  // A hero from the pool starts its new life afresh: a pose, a target or allies
  // left from its last fight would otherwise carry over into this one.
  heroState = HeroState::IDLE;
  heroTarget.Reset();
  blockHitNums = 0;
  // The second argument is true only for a hero with a separate body, since moving the body would
  // otherwise move the hero itself.
  hitReaction.Reset(Body(), bodyHero.Get() != nullptr);
  ResetFightState();
  if (engine::Animator* model = animator(); model && model->Controller()) {
    const engine::AnimatorController& controller = *model->Controller();
    // The default state is an index into the controller's list, so a negative or too large one is
    // passed over and no clip is started.
    if (controller.defaultState >= 0 && static_cast<size_t>(controller.defaultState) < controller.states.size())
      model->Play(controller.states[static_cast<size_t>(controller.defaultState)].name, AnimationSpeed());
  }
}

void MergeHero::ForceRotate(glm::vec3 direction) {
  direction.y = 0;
  // A direction that is zero once flattened cannot be normalised, so the hero keeps its facing.
  if (glm::length(direction) <= 0) return;
  const glm::quat facing = glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0, 1, 0));
  Body().transform.SetRotation(facing);
  // The goal is moved along with the body; otherwise UpdateLevel would turn the hero back towards
  // an older goal.
  nextRotation = facing;
}

void MergeHero::StartMergeEffect() {
  engine::Transform& t = Owner().transform;
  // Read before the scale is zeroed, because it is the size the tween grows back to.
  const glm::vec3 scale = t.localScale;
  t.localScale = glm::vec3(0.0f);
  engine::ScaleTo(t, scale, scaleEffectDuration).SetEase(engine::Ease::OutBack);
}

void MergeHero::BeginLevel() {}

// ---- the state machine --------------------------------------------------------------------

bool MergeHero::SkillDue() const {
  // All four must hold: a boss, with a countdown, that is ready, and a target within the skill's
  // reach.
  return isBoss && skillCountDown && skillCountDown->IsReady() && SkillReachesTarget();
}

void MergeHero::SetTrigger(const char* name) {
  if (engine::Animator* model = animator(); model && model->Controller()) model->SetTrigger(name);
}

void MergeHero::ResetTrigger(const char* name) {
  if (engine::Animator* model = animator(); model && model->Controller()) model->ResetTrigger(name);
}

void MergeHero::StartFight() {
  if (HeroHPBar* bar = hpBar.Get()) {
    if (!bar->Owner().ActiveSelf()) bar->Owner().SetActive(true);
    bar->SetActiveBar(true);
  }
  // The countdown starts before the search for a target, since SetState may go on to further
  // states before it returns.
  if (skillCountDown) skillCountDown->Activate(*this);
  SetState(HeroState::FIND_TARGET);
}

// Every state change passes through here. The new state is stored first and its entry work
// follows, which may call SetState again: FIND_TARGET runs FindTarget, which can move the hero on
// to RUN or IDLE at once. After such a call heroState may differ from newState.
void MergeHero::SetState(HeroState newState) {
  if (newState == heroState) {
    engine::LogWarning("--same state");
    return;
  }
  // A boss whose skill is due rages instead of attacking, whoever asked for the attack. The second
  // comparison keeps a hero already in RAGE from starting it over.
  if (newState == HeroState::ATTACK && SkillDue()) {
    newState = HeroState::RAGE;
    if (newState == heroState) {
      engine::LogWarning("--same state");
      return;
    }
  }
  if (heroState == HeroState::SELECT_HERO) ResetTrigger(TRIGGER_SELECT_HERO);
  // Stored before the switch, so that a state set from inside FindTarget or Die is not overwritten
  // on the way back.
  heroState = newState;
  const Level* owner = level.Get();
  const bool fighting = owner && owner->IsFighting();
  switch (newState) {
    case HeroState::IDLE:
      SetTrigger(TRIGGER_IDLE);
      break;
    case HeroState::SELECT_HERO:
      SetTrigger(TRIGGER_SELECT_HERO);
      break;
    case HeroState::FIND_TARGET:
      SetTrigger(TRIGGER_IDLE);
      FindTarget();
      break;
    case HeroState::RUN:
      // Outside a fight the state still changes, but no run or attack clip is asked for.
      if (fighting) SetTrigger(TRIGGER_RUN);
      break;
    case HeroState::ATTACK:
      if (fighting) {
        ResetTrigger(TRIGGER_RUN);
        SetTrigger(TRIGGER_ATTACK);
      }
      break;
    case HeroState::DIE:
      ReturnHPBar();
      Die();
      break;
    case HeroState::WIN:
    case HeroState::LOSE:
      // Triggers still pending from the fight are cleared so that they cannot pull the model out
      // of its end pose.
      ResetTrigger(TRIGGER_RUN);
      ResetTrigger(TRIGGER_ATTACK);
      SetTrigger(newState == HeroState::WIN ? TRIGGER_WIN : TRIGGER_LOSE);
      break;
    case HeroState::RAGE:
      StartRagingPhase();
      SetTrigger(TRIGGER_RAGE);
      break;
    case HeroState::TRIGGER_SKILL:
      StartActiveSkill();
      SetTrigger(TRIGGER_SKILL);
      break;
  }
  if (engine::Animator* model = animator()) model->speed = AnimationSpeed();
}

void MergeHero::OnSpeedChange() {
  if (engine::Animator* model = animator()) model->speed = AnimationSpeed();
}

void MergeHero::Die() {
  SetTrigger(TRIGGER_DIE);
  // The hero leaves its board before the win check, which therefore sees the board without it.
  if (FactionBoard* board = factionBoard.Get()) board->RemoveHero(this);
  if (Level* owner = level.Get(); owner && owner->IsFighting()) owner->CheckWinLose();
  Run(ReturnAfterDeath());
}

engine::Task<> MergeHero::ReturnAfterDeath() {
  // Lets the frame finish before the clip length is read, so that the animator can take up the die
  // trigger first.
  co_await engine::EndOfFrame();
  if (const engine::Animator* model = animator()) {
    // The wait is rounded to whole milliseconds: a clip of 1.2344 seconds waits 1.234. A hero with
    // no animator goes back right after the frame ends.
    const double millis = std::nearbyint(static_cast<double>(model->CurrentStateLength()) * 1000.0);
    co_await engine::Delay(millis / 1000.0);
  }
  // Reused meanwhile (a new life began): the pool has it already.
  if (heroState == HeroState::DIE) DeactiveHero();
}

void MergeHero::DeactiveHero() {
  if (Level* owner = level.Get()) owner->DeactivePoolItem(id, Owner());
}

// ---- the tick ------------------------------------------------------------------------------

void MergeHero::RotateBodyToTarget(const MergeHero* target) {
  // Only the goal is recorded here; UpdateLevel does the turning, a part at each tick.
  if (!target) return;
  glm::vec3 direction = target->Position() - Body().transform.Position();
  direction.y = 0;
  if (glm::length(direction) <= 0) return;
  nextRotation = glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0, 1, 0));
}

void MergeHero::UpdateLevel(float dt) {
  if (heroState == HeroState::RUN || heroState == HeroState::ATTACK) {
    // The goal is refreshed only for a running target, as one that stands still needs no new
    // facing.
    if (const MergeHero* target = heroTarget.Get(); target && target->IsRunning()) RotateBodyToTarget(target);
    if (TimerEvent) TimerEvent(dt);
  }
  // An idle or dying hero keeps its facing even when a goal is set. Elsewhere each tick covers a
  // share of the remaining turn: a product of 0.2 covers a fifth. The clamp at 1 keeps a long tick
  // from turning past the goal.
  if (heroState != HeroState::IDLE && heroState != HeroState::DIE && nextRotation) {
    engine::Transform& body = Body().transform;
    const glm::quat now = body.Rotation();
    if (now != *nextRotation)
      body.SetRotation(glm::slerp(now, *nextRotation, std::clamp(dt * ROTATION_RATE, 0.0f, 1.0f)));
  }
}

void MergeHero::AnimateLevel(float dt) {
  // Awake disabled the animator, so this call is what moves the model on, by level time.
  if (engine::Animator* model = animator()) model->Step(dt);
  // A hero without a model of its own is not knocked: that would move the hero.
  hitReaction.Step(dt, Body(), bodyHero.Get() != nullptr);
}

// ---- clip events ------------------------------------------------------------------------------

void MergeHero::TriggerAttack() {
  if (IsFinalState(heroState)) return;
  // The target may have died or gone between the start of the swing and this event; the blow is
  // then dropped and a new target sought.
  if (!IsLiving(heroTarget.Get())) {
    SetState(HeroState::FIND_TARGET);
    return;
  }
  TriggerAttackAnim();
}

void MergeHero::TriggerAttackEnd() {
  if (IsFinalState(heroState)) return;
  // The handler runs before SkillDue is asked, so whatever it changes in the countdown already
  // counts for this swing.
  if (AttackEndEvent) AttackEndEvent(1);
  if (SkillDue()) {
    // RAGE is asked for directly because the hero is usually still in ATTACK, and asking for
    // ATTACK again could be stopped as the same state.
    SetState(HeroState::RAGE);
  } else if (!IsLiving(heroTarget.Get())) {
    SetState(HeroState::FIND_TARGET);
  }
}

void MergeHero::TriggerSkillEnd() {
  if (IsFinalState(heroState)) return;
  // The old handlers go before Activate is called, so that one set for the next countdown is not
  // wiped.
  HPChangedEvent = nullptr;
  AttackEndEvent = nullptr;
  TimerEvent = nullptr;
  if (skillCountDown) {
    skillCountDown->Finish();
    skillCountDown->Activate(*this);
  }
  // ATTACK can still become RAGE inside SetState if the skill is due again.
  SetState(IsLiving(heroTarget.Get()) ? HeroState::ATTACK : HeroState::FIND_TARGET);
}

void MergeHero::OnRageEnd() {
  // Only a rage ends in a skill; a late event of an old clip does not start one.
  if (heroState == HeroState::RAGE) SetState(HeroState::TRIGGER_SKILL);
}

// ---- hits ------------------------------------------------------------------------------------------

void MergeHero::Attacked(int damage) {
  // A raging or dead hero takes nothing, and a hit in that time does not use up a block either.
  if (heroState == HeroState::RAGE || IsDead()) return;
  // Each block swallows one whole hit, whatever its damage: no flash, no health change and no
  // gold.
  if (blockHitNums > 0) {
    --blockHitNums;
    return;
  }
  hpReal -= damage;
  hitReaction.Start();
  int overshoot = 0;
  if (hpReal <= 0) {
    // The overshoot is negative or zero. With 30 hit points left, a hit of 50 leaves -20, so 50 +
    // -20 = 30 is passed to PayGold, the amount really removed.
    overshoot = hpReal;
    hpReal = 0;
    // A hero already in its end pose drops to zero health but keeps the pose.
    if (heroState != HeroState::WIN && heroState != HeroState::LOSE) SetState(HeroState::DIE);
  }
  const float ratio = hp != 0 ? static_cast<float>(hpReal) / static_cast<float>(hp) : 0.0f;
  if (HeroHPBar* bar = hpBar.Get()) bar->SetProgress(ratio);
  if (HPChangedEvent) HPChangedEvent(ratio);
  if (factionSide == FactionSide::ENEMY_SIDE && level) PayGold(damage + overshoot);
}

void MergeHero::PayGold(int removedHitPoints) {
  Level* owner = level.Get();
  // HP is the divisor below, so a row without hit points pays nothing.
  if (!owner || !characterData || characterData->HP <= 0) return;
  // The share of the row's gold for the hit points actually removed.
  const float share = static_cast<float>(removedHitPoints) / static_cast<float>(characterData->HP) *
                      static_cast<float>(characterData->Gold);
  // Removing 30 of 100 hit points from a row worth 20 gold pays 6; removing 1 gives 0.2, which
  // rounds to nothing.
  const int gold = RoundHalfEven(share);
  owner->AddCash(gold);
  if (gold <= 0) return;  // a graze pays nothing, and shows no "+0"
  if (HeroGoldBar* bar = owner->RequestGoldBar()) {
    const engine::Ref<HeroGoldBar> ref(bar);
    // A label handed out a second time is already in the list, so it is added only once.
    if (std::find(listGoldBars.begin(), listGoldBars.end(), ref) == listGoldBars.end()) listGoldBars.push_back(ref);
    bar->Init(*this);
    bar->ShowGold(gold);
  }
  // The same amount goes to the level's cash above and to the player's profile here; without a hub
  // only the first is credited.
  if (GameMaster* hub = GameMaster::Instance(GetWorld())) {
    UserProfile& profile = hub->GetUserProfile();
    profile.SetInGameCurrency(gold::Add(profile.InGameCurrency(), gold));  // stops at the limit
  }
  // Places the labels at once, so that a new one does not wait for the hero's next move.
  UpdateGoldBarPos();
}

// ---- contacts -------------------------------------------------------------------------------------

void MergeHero::OnTriggerEnter(engine::Collider&, engine::Collider& other) {
  const Level* owner = level.Get();
  if (!owner || !owner->IsFighting() || IsFinalState(heroState)) return;
  // Colliders that are nobody's body, and the hero's own, are filtered out here, so TriggerEnter
  // always gets another hero.
  if (MergeHero* hero = HeroOf(other); hero && hero != this) TriggerEnter(*hero);
}

void MergeHero::OnTriggerStay(engine::Collider&, engine::Collider& other) {
  const Level* owner = level.Get();
  if (!owner || !owner->IsFighting() || IsFinalState(heroState)) return;
  if (MergeHero* hero = HeroOf(other); hero && hero != this) TriggerStay(*hero);
}

void MergeHero::OnTriggerExit(engine::Collider&, engine::Collider& other) {
  const Level* owner = level.Get();
  // Exits pass the same filter, so one that comes after the fight or in a final state never
  // reaches TriggerExit.
  if (!owner || !owner->IsFighting() || IsFinalState(heroState)) return;
  if (MergeHero* hero = HeroOf(other); hero && hero != this) TriggerExit(*hero);
}

}  // namespace Quorbel
