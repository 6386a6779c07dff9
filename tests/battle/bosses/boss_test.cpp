// Skill countdowns, the skill cycle, and what each boss's skill hits.
#include <utility>

#include <gtest/gtest.h>

#include "battle/battle_world.h"
#include "battle/bosses/bonus_boss.h"
#include "battle/bosses/flame_dragon.h"
#include "battle/bosses/multiple_skill_ranger.h"
#include "battle/bosses/skill_count_down.h"
#include "battle/bosses/summon_magician.h"
#include "battle/bosses/wide_range_boss.h"
#include "battle/pool/vfx_base.h"

using namespace battle_test;
using Quorbel::CountDownType;
using Quorbel::HeroState;
using Quorbel::MergeHero;
using Quorbel::SkillCountDown;

namespace {

constexpr int kBossLevelIndex = 4;  // level number 5: a boss level
using Entries = std::vector<std::pair<CountDownType, float>>;

// Flattens the queue into pairs that can be compared, from the head on; At gives null past the
// last entry, which ends the loop.
Entries Read(const SkillCountDown& countdown) {
  Entries entries;
  for (size_t i = 0; const auto* c = countdown.At(i); ++i) entries.emplace_back(c->GetCountDownType(), c->Target());
  return entries;
}

/// Gives a placed boss, before its fight, a copy of its row with this trigger
/// and these hit points, so that a test does not hang on the shipped tuning.
void Retrigger(MergeHero& boss, const char* trigger, int hp) {
  // Works on a copy, because the row belongs to the loaded tables and other heroes may read it.
  auto row = std::make_shared<Quorbel::Data::CharacterData>(*boss.GetCharacterData());
  row->SkillTrigger = trigger;
  row->HP = hp;
  // Init takes the new row in, so the countdown and the hit points start over; call this before
  // the boss has been hurt.
  boss.Init(std::move(row));
}

/// Rages the boss and plays its clips until the skill is over.
void PlaySkill(BattleWorld& w, MergeHero& boss) {
  // Forces the rage without waiting for a countdown. ASSERT_TRUE returns from the function it
  // stands in, so this helper has to return void, and a failure ends the helper but not the test
  // that called it.
  boss.SetState(HeroState::RAGE);
  // Each wait allows 300 frames, 5 seconds at the default step: first for the rage to turn into
  // the skill, then for the skill to end.
  ASSERT_TRUE(w.RunUntil([&] { return boss.State() == HeroState::TRIGGER_SKILL; }, 300));
  ASSERT_TRUE(w.RunUntil([&] { return !boss.IsInSkillMode(); }, 300));
}

/// A fight in which only the enemy moves: the player's heroes stand and take it.
void EnemyOnlyFight(BattleWorld& w) {
  // Sets the level's state directly instead of calling its StartFight, and then starts only the
  // enemy board.
  w.Level().SetState(Quorbel::Level::State::Fighting);
  w.Enemy().StartFight();
}

}  // namespace

TEST(SkillCountDown, ReadsItsTriggerText) {
  // Entries are split at "_" and type from value at "|". A known type with an unreadable or empty
  // value takes its default, 0.5 for HP and 10 for TIMER, but a bare HP with no "|" makes nothing.
  // As numbers, 1 stands for TIMER and 3 for HP.
  const struct {
    const char* text;
    Entries entries;
  } cases[] = {
      {"HP|0.5", {{CountDownType::HP, 0.5f}}},
      {"timer|5", {{CountDownType::TIMER, 5}}},  // any letter case
      {"TIMER|10_HP|0.3", {{CountDownType::TIMER, 10}, {CountDownType::HP, 0.3f}}},
      {"HP|abc_TIMER|", {{CountDownType::HP, 0.5f}, {CountDownType::TIMER, 10}}},  // defaults for what does not read
      {" HP | 1e-1 ", {{CountDownType::HP, 0.1f}}},
      {"3|0.25_1|+4", {{CountDownType::HP, 0.25f}, {CountDownType::TIMER, 4}}},  // members by number
      {"TURN|3_NONE|1_9|1_HP_FIRE|2", {}},                                       // nothing that makes a countdown
      {"HP|0.4|7", {{CountDownType::HP, 0.4f}}},
  };
  for (const auto& c : cases) {
    SkillCountDown countdown;
    countdown.InitSkill(c.text);
    EXPECT_EQ(Read(countdown), c.entries) << c.text;
    EXPECT_EQ(countdown.HasSkill(), !c.entries.empty());
  }
  SkillCountDown kept;
  // Both texts go to the same object, so the queue read below can only come from the first.
  kept.InitSkill("HP|0.5");
  kept.InitSkill("  ");
  EXPECT_EQ(Read(kept), (Entries{{CountDownType::HP, 0.5f}})) << "a blank text keeps the queue";
}

TEST(SkillCountDown, ProgressAndReadiness) {
  Quorbel::HPCountDown hp;
  hp.InitTarget(0.5f);
  // Progress is the share of the way from full hit points down to the target: at 0.75 with a
  // target of 0.5 it is 0.25 / 0.5 = 0.5. Below the target it stays at 1.
  for (auto [ratio, progress] : {std::pair{1.0f, 0.0f}, {0.75f, 0.5f}, {0.5f, 1.0f}, {0.2f, 1.0f}}) {
    hp.TriggerAction(ratio);
    EXPECT_FLOAT_EQ(hp.GetProgress(), progress) << ratio;
    EXPECT_EQ(hp.IsReady(), ratio <= 0.5f);
  }
  Quorbel::TimerCountDown timer;
  timer.InitTarget(10);
  // Unlike the HP countdown, which is told the current ratio, the timer adds up what it is fed and
  // stops at its target: 4, 8, then 10 instead of 12.
  for (auto [fed, ticker] : {std::pair{4.0f, 4.0f}, {4.0f, 8.0f}, {4.0f, 10.0f}}) {
    // Asked before each feed, so it covers 0, 4 and 8 seconds; readiness at 10 is checked after
    // the loop.
    EXPECT_FALSE(timer.IsReady());
    timer.TriggerAction(fed);
    EXPECT_FLOAT_EQ(timer.Ticker(), ticker);
  }
  EXPECT_TRUE(timer.IsReady());
  EXPECT_FLOAT_EQ(timer.GetProgress(), 1.0f);
}

TEST(SkillCountDown, TheQueueMovesOnAtTheEndOfASkillButNeverPastItsLast) {
  BattleWorld w;
  w.Place("M0|3", "");
  MergeHero& hero = *w.HeroOn(w.Ours(), 3);
  SkillCountDown countdown;
  countdown.InitSkill("TIMER|10_HP|0.3");
  // Activate ties the countdown to the hero's events, so the test can feed it by raising them by
  // hand.
  countdown.Activate(hero);
  ASSERT_TRUE(hero.TimerEvent);
  hero.TimerEvent(10);
  EXPECT_TRUE(countdown.IsReady());
  // Finish followed by Activate brings up the next countdown: TIMER gives way to HP.
  countdown.Finish();
  countdown.Activate(hero);
  EXPECT_EQ(countdown.Head()->GetCountDownType(), CountDownType::HP);
  EXPECT_FALSE(countdown.IsReady()) << "a new head starts afresh, at full hit points";
  hero.HPChangedEvent(0.3f);
  EXPECT_TRUE(countdown.IsReady());
  // Only one countdown is left, so this time Finish has nothing to move on to.
  countdown.Finish();
  EXPECT_EQ(countdown.Count(), 1u);
  EXPECT_TRUE(countdown.IsReady()) << "the last countdown stays, and stays ready";
}

TEST(SkillCycle, AnHPBossRagesAtItsFirstAttackBelowItsThresholdAndTakesNoHitsWhileRaging) {
  BattleWorld w({.levelIndex = kBossLevelIndex});
  w.Place("M11|13", "BM0|3");
  MergeHero& boss = *w.HeroOn(w.Enemy(), 3);
  Retrigger(boss, "HP|0.5", 6000);  // rages at half its 6000 hit points
  ASSERT_TRUE(boss.IsBoss());
  // The cast holds because each bar in this world is lent by FakeBars.
  EXPECT_TRUE(static_cast<FakeHPBar*>(boss.HPBar())->skillShown);
  EnemyOnlyFight(w);
  ASSERT_EQ(boss.State(), HeroState::RUN);
  // Leaves 3001 of 6000, just above half, so the attack asked for next stays an attack.
  boss.Attacked(2999);
  boss.SetState(HeroState::ATTACK);
  EXPECT_EQ(boss.State(), HeroState::ATTACK);
  // Leaves the attack, so that the next request enters it anew.
  boss.SetState(HeroState::RUN);
  // Now 3000 of 6000 is exactly half, which already counts as reached. The hit alone does not
  // start the rage; the next request for ATTACK turns into RAGE.
  boss.Attacked(1);
  boss.SetState(HeroState::ATTACK);
  EXPECT_EQ(boss.State(), HeroState::RAGE);
  // The hit has no effect during the rage, so the 3000 points remain.
  boss.Attacked(1000);
  EXPECT_EQ(boss.GetHpReal(), 3000);
}

TEST(SkillCycle, ATimerBossRagesAfterItsFightingTimeAndThenChainsItsSkills) {
  BattleWorld w({.levelIndex = kBossLevelIndex});
  w.Place("M11|13", "BR0|3");
  MergeHero& boss = *w.HeroOn(w.Enemy(), 3);
  // Keeps the boss's own hit points; only the trigger changes.
  Retrigger(boss, "TIMER|8", boss.GetHp());  // due after 8 s of running and attacking
  EnemyOnlyFight(w);
  ASSERT_TRUE(w.RunUntil([&] { return boss.State() == HeroState::RAGE; }, 2000));
  // The countdown can run out in the middle of an attack, and the rage waits until the next attack
  // is asked for, hence a range and not an exact time.
  EXPECT_GE(w.Level().FightTime(), 8.0);
  EXPECT_LT(w.Level().FightTime(), 9.1) << "at the end of the attack clip that follows";
  auto* bar = static_cast<FakeHPBar*>(boss.HPBar());
  EXPECT_FLOAT_EQ(bar->skill, 1.0f) << "the gauge is full";
  // Once its last countdown has fired, every attack it is asked for is a rage again.
  std::vector<HeroState> seen;
  for (int frame = 0; frame < 600; ++frame) {
    w.Frames(1);
    // Notes a state only when it differs from the last one, so each TRIGGER_SKILL in the list is a
    // separate skill and not a frame of one.
    if (seen.empty() || seen.back() != boss.State()) seen.push_back(boss.State());
  }
  EXPECT_EQ(std::count(seen.begin(), seen.end(), HeroState::ATTACK), 0);
  EXPECT_GE(std::count(seen.begin(), seen.end(), HeroState::TRIGGER_SKILL), 3);
}

TEST(SkillCycle, AFlameBossRagesOnlyAtATargetItsFlameReachesAndShootsTheOthers) {
  const struct {
    const char* ours;
    bool rages;
  } cases[] = {
      {"M11|13", true},  // right ahead of the dragon, inside the flame
      {"R0|1", false},   // a back-row archer, beyond it: shot down instead
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ours);
    BattleWorld w({.levelIndex = kBossLevelIndex});
    w.Place(c.ours, "BR2|3");
    MergeHero& boss = *w.HeroOn(w.Enemy(), 3);
    // A ratio of 1 is met at full hit points, so only the flame's reach decides between rage and
    // attack.
    Retrigger(boss, "HP|1", boss.GetHp());  // ready from the first attack, and from then on
    // Starts the whole level, not only the enemy's side, because the second case has to run to an
    // outcome.
    w.Level().StartFight();
    EXPECT_EQ(boss.State(), c.rages ? HeroState::RAGE : HeroState::ATTACK);
    // The raging case is settled by the boss's first state; only the archer's fight is played out.
    if (c.rages) continue;
    bool raged = false;
    ASSERT_TRUE(w.RunUntil(
        [&] {
          // Remembers a rage in any frame looked at, since the boss could be out of it again by
          // the end.
          raged = raged || boss.IsInSkillMode();
          return w.Flow().outcome.has_value();
        },
        1200))
        << "a boss that only rages at what it cannot burn never ends the fight";
    // False means the player lost: the archer was brought down by plain shots alone.
    EXPECT_FALSE(*w.Flow().outcome);
    EXPECT_FALSE(raged);
  }
}

TEST(BossSkills, AVolleyAimsAtTheNearestAndGrowsFromSkillToSkill) {
  BattleWorld w({.levelIndex = kBossLevelIndex});
  w.Place("M5|11_M5|12_M5|13_M5|14", "BR0|3");  // 13 is nearest, 12 and 14 next, 11 last
  auto& boss = static_cast<Quorbel::MultipleSkillRanger&>(*w.HeroOn(w.Enemy(), 3));
  w.Level().SetState(Quorbel::Level::State::Fighting);
  PlaySkill(w, boss);
  // Three of the four heroes are chosen, so seat 11, the farthest, is left out.
  EXPECT_EQ(boss.Targets().size(), 3u);
  const int full = w.Rows().Character(std::string_view("M5"))->HP;
  const int hit = full - boss.SkillDamage();
  // The volley's arrows land together, before the boss's first plain shot.
  ASSERT_TRUE(w.RunUntil([&] { return w.HeroOn(w.Ours(), 12)->GetHpReal() < full; }, 120));
  for (auto [seat, hp] : {std::pair{11, full}, {12, hit}, {13, hit}, {14, hit}})
    EXPECT_EQ(w.HeroOn(w.Ours(), seat)->GetHpReal(), hp) << "seat " << seat;
  // The skills ask for three, five and three targets in turn, and the number is capped by the
  // heroes on the board.
  for (size_t expected : {4u, 3u}) {  // five asked of a board of four: all four; then three again
    boss.SetState(HeroState::RAGE);
    // Ends the rage by hand instead of playing the clip. The targets are read before
    // TriggerSkillEnd closes the skill, which has to happen before the next round.
    boss.OnRageEnd();
    EXPECT_EQ(boss.Targets().size(), expected);
    boss.TriggerSkillEnd();
  }
}

TEST(BossSkills, ASummonFallsOnTheTargetAndHurtsOnlyWhoStandsUnderIt) {
  BattleWorld w({.levelIndex = kBossLevelIndex});
  w.Place("M11|13_M11|11", "BR1|3_M11|8");
  auto& boss = static_cast<Quorbel::SummonMagician&>(*w.HeroOn(w.Enemy(), 3));
  w.Level().SetState(Quorbel::Level::State::Fighting);
  MergeHero& under = *w.HeroOn(w.Ours(), 13);
  MergeHero& aside = *w.HeroOn(w.Ours(), 11);
  // A hero of the boss's own side standing under the drop is spared.
  MergeHero& ally = *w.HeroOn(w.Enemy(), 8);
  // Half a unit from the target, so the ally is spared for its side and not for its distance.
  ally.Owner().transform.SetPosition(under.Position() + glm::vec3(0.5f, 0, 0));
  PlaySkill(w, boss);
  // The drop may land after the boss has finished its skill, so the damage gets a wait of its own.
  ASSERT_TRUE(w.RunUntil([&] { return under.GetHpReal() < under.GetHp(); }, 300));
  // The loss equals one skill's damage exactly, so a second hit from the same drop would fail
  // here.
  EXPECT_EQ(under.GetHp() - under.GetHpReal(), boss.SkillDamage());
  EXPECT_EQ(aside.GetHpReal(), aside.GetHp());
  EXPECT_EQ(ally.GetHpReal(), ally.GetHp());
  EXPECT_EQ(boss.SkillID(), 1) << "the next skill drops the next kind";
}

TEST(BossSkills, AFlameBurnsEveryEnemyInReachOncePerSkill) {
  BattleWorld w({.levelIndex = kBossLevelIndex});
  w.Place("M11|13_M11|11", "BR2|3");  // the flame ahead of the dragon takes in seat 13, not seat 11
  auto& boss = static_cast<Quorbel::FlameDragon&>(*w.HeroOn(w.Enemy(), 3));
  w.Level().SetState(Quorbel::Level::State::Fighting);
  MergeHero& near = *w.HeroOn(w.Ours(), 13);
  MergeHero& far = *w.HeroOn(w.Ours(), 11);
  // Does not use PlaySkill, because the test has to look at the flame while it burns.
  boss.SetState(HeroState::RAGE);
  ASSERT_TRUE(w.RunUntil([&] { return boss.IsSkillActive(); }, 300));
  w.Frames(20);  // the contact lasts many steps
  EXPECT_EQ(near.GetHp() - near.GetHpReal(), boss.SkillDamage());
  // The boss keeps count of whom this skill has burned: one enemy, however many steps the contact
  // lasts.
  EXPECT_EQ(boss.BurnedCount(), 1u);
  ASSERT_TRUE(w.RunUntil([&] { return !boss.IsInSkillMode(); }, 300));
  EXPECT_EQ(near.GetHp() - near.GetHpReal(), boss.SkillDamage());
  EXPECT_EQ(far.GetHpReal(), far.GetHp());
  // The count is emptied once the skill is over, so the next skill starts without anyone marked as
  // burned.
  EXPECT_EQ(boss.BurnedCount(), 0u);
  EXPECT_FALSE(boss.rangeCollider->ActiveSelf());
}

TEST(BossSkills, AWideBlowStrikesEveryEnemyInsideItsRange) {
  BattleWorld w({.levelIndex = kBossLevelIndex});
  w.Place("M11|13_M11|11", "BM0|3");
  auto& boss = static_cast<Quorbel::WideRangeBoss&>(*w.HeroOn(w.Enemy(), 3));
  w.Level().SetState(Quorbel::Level::State::Fighting);
  MergeHero& near = *w.HeroOn(w.Ours(), 13);
  MergeHero& far = *w.HeroOn(w.Ours(), 11);
  near.Owner().transform.SetPosition({2.5f, 0, 0});  // beside the boss: inside its first range of 3
  PlaySkill(w, boss);
  EXPECT_EQ(near.GetHp() - near.GetHpReal(), boss.SkillDamage());
  EXPECT_EQ(far.GetHpReal(), far.GetHp());
  // Both the heroes counted in range and the range object must be cleared away when the blow is
  // done.
  EXPECT_EQ(boss.InRangeCount(), 0u);
  EXPECT_EQ(boss.SkillID(), 1);
  // SkillID has already moved on to 1, so the range just used is the one at index 0.
  EXPECT_FALSE(boss.SkillRange[0]->ActiveSelf());
}

TEST(BossSkills, TheBonusBossFlashesOnEveryHitEvenWhileRaging) {
  BattleWorld w;
  // Built by hand and never put on a board, so it gets just the parts this test needs: a hit point
  // and an effect template.
  engine::GameObject& object = w.World().CreateObject("BonusBoss");
  auto& boss = object.Add<Quorbel::BonusBoss>();
  boss.hitPoint = &object.CreateChild("hit");
  boss.hitTemplate = {"Hit", [](engine::GameObject& root) { root.Add<Quorbel::VFXBase>(); }};
  // Counts the effects under the hit point that are still playing, not those merely created.
  auto flashing = [&] {
    std::vector<Quorbel::VFXBase*> effects;
    boss.hitPoint->GetAllInChildren(effects);
    return std::count_if(effects.begin(), effects.end(), [](auto* e) { return e->IsPlaying(); });
  };
  boss.Attacked(1);
  boss.SetState(HeroState::RAGE);
  boss.Attacked(1);
  // No frame passes between the hits, so the first effect is still playing and the second hit has
  // to show another one beside it.
  EXPECT_EQ(flashing(), 2);
}

TEST(BossLevel, OneWarningAndOneBossBarPerBossLevel) {
  // The warning names the first boss in the formation text: BM0 in the first case, BR0 in the
  // second, where the plain M0 before it does not count. The second boss gets neither a warning
  // nor a boss bar. In the last case the same BM0 stands on a level that is no boss level and gets
  // neither.
  const struct {
    int levelIndex;
    const char* enemies;
    std::vector<std::string> warnings;
    int bossBars;
  } cases[] = {
      {kBossLevelIndex, "BM0|3_BR0|8", {"Stone Gorilla"}, 1},
      {kBossLevelIndex, "M0|2_BR0|8_BM0|3", {"Thunder Crow"}, 1},
      {kBossLevelIndex + 1, "BM0|3", {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.enemies);
    BattleWorld w({.levelIndex = c.levelIndex});
    // The warnings and bars are checked right after placing, with no fight started.
    w.Place("", c.enemies);
    EXPECT_EQ(w.Flow().bossWarnings, c.warnings);
    EXPECT_EQ(std::count_if(w.Bars().made.begin(), w.Bars().made.end(), [](auto& bar) { return bar->boss; }),
              c.bossBars);
  }
}
