// Targeting, blows, shots, hits, gold and death.
#include <gtest/gtest.h>

#include "battle/battle_world.h"
#include "battle/heroes/ranged_hero.h"
#include "battle/items/arrow.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"

using namespace battle_test;
using Quorbel::HeroState;
using Quorbel::MergeHero;

TEST(Targeting, TheNearestLivingEnemyEarlierInListOrderOnATie) {
  // In the second case seat 3 is nearest but dead, so the search has to skip it and settle on seat
  // 1, which is nearer than 13. The last two cases swap the order of the same two seats, so the
  // answer follows the list and not the seat number.
  const struct {
    const char* enemies;
    int killed;  // seat of an enemy killed first, 0 for none
    int expected;
  } cases[] = {
      {"M0|1_M0|3_M0|13", 0, 3},
      {"M0|1_M0|3_M0|13", 3, 1},
      {"M0|4_M0|2", 0, 4},  // seats 2 and 4 are as near: the first placed wins
      {"M0|2_M0|4", 0, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.enemies) + " killed " + std::to_string(c.killed));
    BattleWorld w;
    w.Place("M0|13", c.enemies);  // the attacker stands at x = 0, facing the enemy's row 2
    w.Level().StartFight();
    if (c.killed) w.HeroOn(w.Enemy(), c.killed)->Attacked(1000);
    MergeHero* attacker = w.HeroOn(w.Ours(), 13);
    EXPECT_EQ(w.Enemy().FindNearestHero(*attacker), w.HeroOn(w.Enemy(), c.expected));
    // The target was chosen when the fight started. No frame has run since a kill, so Target() is
    // compared only where nobody was killed.
    if (!c.killed) EXPECT_EQ(attacker->Target(), w.HeroOn(w.Enemy(), c.expected));
  }
}

TEST(Damage, MeleeBlowsScaleWithTheBonusAndTheMeleeRangedFactor) {
  // An M0 hits for 20. The bonus doubles that to 40, and the factor 1.5 against a ranged hero
  // makes it 60. The M2 hits for 88, and 88 * 1.3 = 114.4 becomes 114. In the last row the enemy's
  // M0 gets the factor, 20 * 1.5 = 30, but no doubling despite the four losses.
  const struct {
    const char* ours;
    const char* enemy;
    bool oursAttack;
    int retries;
    float adjust;
    int damage;
  } cases[] = {
      {"M0|13", "M1|3", true, 0, 1.0f, 20},  {"M0|13", "M1|3", true, 3, 1.0f, 20},
      {"M0|13", "M1|3", true, 4, 1.0f, 40},   // from the fourth loss in a row the player hits harder
      {"M0|13", "R1|3", true, 4, 1.5f, 60},   // and harder still against a ranged hero
      {"M2|13", "R5|3", true, 0, 1.3f, 114},  // the factor truncates
      {"R1|13", "M0|3", false, 4, 1.5f, 30},  // the enemy has no bonus
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.ours) + " / " + c.enemy);
    BattleWorld w;
    w.Flow().retries = c.retries;
    w.Level().atkAdjustMeleeAndRanged = c.adjust;
    w.Place(c.ours, c.enemy);
    w.Level().StartFight();
    MergeHero* attacker = c.oursAttack ? w.HeroOn(w.Ours(), 13) : w.HeroOn(w.Enemy(), 3);
    MergeHero* target = c.oursAttack ? w.HeroOn(w.Enemy(), 3) : w.HeroOn(w.Ours(), 13);
    const int before = target->GetHpReal();
    // A melee blow lands inside this call: no frame passes between the two readings of the hit
    // points, so no other attack can add to the difference.
    attacker->TriggerAttackAnim();
    EXPECT_EQ(before - target->GetHpReal(), c.damage);
  }
}

TEST(Damage, AShotCarriesTheWholeAttackSplitOverTheArrowPoints) {
  // Each share is the attack divided by the number of arrow points, rounded down, and the last
  // arrow takes the rest: 110 / 3 gives 36, 36 and 38. The bonus doubles the shares after the
  // split, hence 72, 72 and 76; splitting 220 would give 73, 73 and 74.
  const struct {
    const char* ours;
    int retries;
    float adjust;
    std::vector<int> shares;
    int landed;  // on the melee target
  } cases[] = {
      {"R0|13", 0, 1.0f, {26}, 26},
      {"R0|13", 4, 1.0f, {52}, 52},
      {"R1|13", 0, 1.0f, {27, 28}, 55},
      {"R2|13", 0, 1.0f, {36, 36, 38}, 110},
      {"R2|13", 4, 1.0f, {72, 72, 76}, 220},
      {"R2|13", 0, 2.0f, {36, 36, 38}, 18 + 18 + 19},  // each arrow divided and truncated on a melee hero
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.ours) + " retries " + std::to_string(c.retries));
    BattleWorld w;
    w.Flow().retries = c.retries;
    w.Level().atkAdjustMeleeAndRanged = c.adjust;
    // The target needs more hit points than the largest volley, 220, because a hit takes no more
    // than what is left and the measured loss would fall short.
    w.Place(c.ours, "M5|3");
    w.Level().StartFight();
    // The cast is unchecked and holds only because every attacker in the table is an R hero.
    auto* shooter = static_cast<Quorbel::RangedHero*>(w.HeroOn(w.Ours(), 13));
    MergeHero* target = w.HeroOn(w.Enemy(), 3);
    const auto shares = shooter->ArrowShares();
    EXPECT_EQ(std::vector<int>(shares.View().begin(), shares.View().end()), c.shares);
    // One shot, and the target kept where it is, so that nothing else lands.
    w.Level().SetState(Quorbel::Level::State::Win);
    const int before = target->GetHpReal();
    shooter->TriggerAttackAnim();
    // Ninety frames are one and a half seconds, longer than the one second to which an arrow's
    // flight time is limited, so every arrow has landed by now.
    w.Frames(90);
    EXPECT_EQ(before - target->GetHpReal(), c.landed);
  }
}

TEST(Damage, EnemiesPayForTheHitPointsTheyLoseAndDieAtZero) {
  BattleWorld w;
  w.Place("M0|13", "M1|3");  // M1: 250 hit points worth 21 gold
  w.Level().StartFight();
  // The pointer stays usable after the death below, because a dead hero's object goes back to its
  // pool instead of being destroyed.
  MergeHero* enemy = w.HeroOn(w.Enemy(), 3);
  MergeHero* ours = w.HeroOn(w.Ours(), 13);
  // The profile may already hold gold, so the payment is checked as a difference from this amount.
  const int gold = w.Hub().GetUserProfile().InGameCurrency();
  enemy->Attacked(225);
  EXPECT_EQ(enemy->GetHpReal(), 25);
  EXPECT_EQ(w.Level().CashEarned(), 19);  // 225 / 250 of 21, rounded
  enemy->Attacked(100);                   // only 25 more hit points to take
  EXPECT_EQ(enemy->GetHpReal(), 0);
  EXPECT_TRUE(enemy->IsDead());
  EXPECT_EQ(w.Level().CashEarned(), 21);
  EXPECT_EQ(w.Hub().GetUserProfile().InGameCurrency() - gold, 21);
  // The second hit takes 25 of 250 hit points, and 25 / 250 of 21 is 2.1, shown as 2. The two
  // shown amounts thus add up to the enemy's full worth of 21.
  std::vector<int> shown;
  for (const auto& bar : w.Bars().gold) shown.insert(shown.end(), bar->shown.begin(), bar->shown.end());
  EXPECT_EQ(shown, (std::vector<int>{19, 2}));
  EXPECT_EQ(w.Enemy().CountHero(), 0) << "the dead leave their board";
  EXPECT_EQ(w.Level().GetState(), Quorbel::Level::State::Win) << "the last enemy's death wins";
  ours->Attacked(30);
  EXPECT_EQ(w.Level().CashEarned(), 21) << "the player's heroes pay nothing";
}

TEST(Damage, HitsThatDoNotCount) {
  BattleWorld w;
  w.Place("M0|13_M1|12", "M1|3");
  w.Level().StartFight();
  MergeHero* guarded = w.HeroOn(w.Ours(), 13);
  // The guard is used up hit by hit: of three hits of 5 only the last counts, which takes the M0
  // from 120 to 115.
  guarded->AddBlockHitOurHeroForTutorial();
  for (int hit = 0; hit < 3; ++hit) guarded->Attacked(5);
  EXPECT_EQ(guarded->GetHpReal(), 115) << "two hits ignored, the third counts";

  MergeHero* raging = w.HeroOn(w.Ours(), 12);
  // A raging hero loses nothing at all, whereas the posing one further down does lose its hit
  // points and only the death is left out.
  raging->SetState(HeroState::RAGE);
  raging->Attacked(100);
  EXPECT_EQ(raging->GetHpReal(), raging->GetHp());

  MergeHero* posing = w.HeroOn(w.Enemy(), 3);
  posing->SetState(HeroState::WIN);
  posing->Attacked(1000);
  EXPECT_EQ(posing->GetHpReal(), 0);
  EXPECT_EQ(posing->State(), HeroState::WIN) << "a posing hero no longer dies";
}

TEST(Damage, ACountedHitFlashesAndKnocksTheModelButLeavesTheHeroWhereItStands) {
  BattleWorld w;
  w.Place("M5|13", "M5|3");
  MergeHero& hero = *w.HeroOn(w.Ours(), 13);
  // The knock moves this child model by its local position, so the hero's own position, which
  // targeting and seats depend on, is not disturbed.
  engine::GameObject& model = *hero.bodyHero;
  const auto& look = *model.Get<engine::MeshRenderer>();
  const glm::vec3 seat = hero.Position();
  hero.Attacked(1);
  w.Frames(3);
  EXPECT_GT(look.flash, 0.0f);
  // A negative dot product with the forward direction means that the model is displaced backwards.
  EXPECT_LT(glm::dot(model.transform.localPosition, model.transform.Forward()), 0.0f)
      << "back, away from where it faces";
  EXPECT_EQ(hero.Position(), seat);
  // By now the effect has to be over, with the model exactly at its origin; a leftover offset
  // would add up over many hits.
  w.Frames(30);
  EXPECT_EQ(look.flash, 0.0f);
  EXPECT_EQ(model.transform.localPosition, glm::vec3(0.0f));
  hero.AddBlockHitOurHeroForTutorial();
  hero.Attacked(1);
  w.Frames(1);
  EXPECT_EQ(look.flash, 0.0f) << "an ignored hit does not flash";
}

TEST(Death, TheDeadGoBackToTheirPoolAndTheirBarOnce) {
  BattleWorld w;
  w.Place("M5|13", "M0|3_M0|4");
  w.Level().StartFight();
  MergeHero* enemy = w.HeroOn(w.Enemy(), 3);
  // The battle world hands out fake bars that count their returns, which is what makes this cast
  // valid.
  auto* bar = static_cast<FakeHPBar*>(enemy->HPBar());
  ASSERT_TRUE(bar);
  enemy->Attacked(1000);
  EXPECT_EQ(bar->returned, 1);
  // The bar is given back at the moment of death, the hero only when its clip has ended. The count
  // must still be 1 afterwards, so the second step must not return the bar again.
  EXPECT_TRUE(w.RunUntil([&] { return !enemy->Owner().ActiveSelf(); }, 300)) << "back in the pool after its clip";
  EXPECT_EQ(bar->returned, 1);
  // Two M0 were placed and one died, so one is still active.
  EXPECT_EQ(w.Await(w.Pool().GetActiveCount("M0")), 1);
}

TEST(Bars, HiddenOnTheFirstLevelUntilTheFight) {
  // Level index 0 is the first level. On index 1 the bar is visible from the start, but it is not
  // in its fighting mode until StartFight.
  for (int levelIndex : {0, 1}) {
    BattleWorld w({.levelIndex = levelIndex});
    w.Place("M0|3", "M0|8");
    auto* bar = static_cast<FakeHPBar*>(w.HeroOn(w.Ours(), 3)->HPBar());
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->Owner().ActiveSelf(), levelIndex != 0);
    EXPECT_FALSE(bar->fighting);
    EXPECT_EQ(bar->level, 1);
    w.Level().StartFight();
    EXPECT_TRUE(bar->Owner().ActiveSelf());
    EXPECT_TRUE(bar->fighting);
  }
}

TEST(HeroRows, TheHubReadsTheBattlesRowsAndLogsAnIdThatNoRowHas) {
  BattleWorld w;
  ASSERT_TRUE(w.Hub().HasDatabase());
  EXPECT_TRUE(w.Hub().GetCharacterDataByID("M1"));
  EXPECT_TRUE(w.Hub().GetGroupDataByID("G0"));
  // Capturing starts after the lookups that succeed, so the lines belong to the two failed ones.
  CapturedLog log;
  EXPECT_FALSE(w.Hub().GetCharacterDataByID("M99"));
  EXPECT_FALSE(w.Hub().GetGroupDataByID("G9"));
  EXPECT_TRUE(log.Has("[Database]CharacterData has no row with ID 'M99'")) << testing::PrintToString(log.lines);
  EXPECT_TRUE(log.Has("[Database]GroupData has no row with ID 'G9'")) << testing::PrintToString(log.lines);
}
