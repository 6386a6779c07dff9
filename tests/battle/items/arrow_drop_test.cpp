// Arrows fly and land; falling objects fall and land; both hurt whom they should.
#include <gtest/gtest.h>

#include "battle/battle_world.h"
#include "battle/items/arrow.h"
#include "battle/items/drop_object.h"
#include "engine/physics/collider.h"

using namespace battle_test;
using Quorbel::Arrow;
using Quorbel::DropObject;
using Quorbel::FactionSide;
using Quorbel::MergeHero;

namespace {

/// An arrow of the level's pool, not yet launched.
Arrow& TakeArrow(BattleWorld& w) {
  // Getting an item is asynchronous, as its template may still have to load, so Await runs the
  // world until it arrives. The caller must still call Init, which gives the arrow its target,
  // start, damage and flight time.
  Arrow* arrow = w.Await(w.Level().GetFreeItem<Arrow>("Bullet_1")).Get();
  arrow->Owner().name = "Bullet_1";
  arrow->Owner().SetActive(true);
  w.Level().AddLevelItem(*arrow);
  return *arrow;
}

}  // namespace

TEST(Arrow, FlightTimeComesFromTheDistanceUpToOneSecond) {
  BattleWorld w;
  w.Place("M0|13", "");
  MergeHero& target = *w.HeroOn(w.Ours(), 13);
  // The time is distance / 18, at most 1: 9 gives 0.5, and 30 would give 1.67 but is cut to 1. A
  // negative flyTimer asks for this calculation; 0.75 is taken as it is, even for a distance of
  // 30.
  const struct {
    float distance, flyTimer, timer;
  } cases[] = {{9, -1, 0.5f}, {18, -1, 1.0f}, {30, -1, 1.0f}, {4.5f, -1, 0.25f}, {30, 0.75f, 0.75f}};
  for (const auto& c : cases) {
    Arrow& arrow = TakeArrow(w);
    arrow.Init(&target, target.Position() + glm::vec3(c.distance, 0, 0), 1, 2, c.flyTimer, nullptr);
    EXPECT_FLOAT_EQ(arrow.Timer(), c.timer) << c.distance;
  }
}

TEST(Arrow, MovesAlongItsArcAndLandsOnceItsTimeIsUp) {
  const struct {
    float step;
    int movesBeforeLanding;
  } cases[] = {
      {0.2f, 2},   // moves at 0.2 and 0.4, lands at 0.6 without a last move
      {0.25f, 1},  // reaches 0.5 exactly: lands then
      {0.5f, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    BattleWorld w;
    w.Place("M5|13", "");
    MergeHero& target = *w.HeroOn(w.Ours(), 13);
    Arrow& arrow = TakeArrow(w);
    // Nine units away makes the flight last 0.5 seconds, the time that the steps in the table are
    // measured against.
    const glm::vec3 start = target.Position() + glm::vec3(9, 0, 0);
    arrow.Init(&target, start, 30, 2, -1, nullptr);
    for (int move = 0; move < c.movesBeforeLanding; ++move) {
      arrow.UpdateLevel(c.step);
      EXPECT_TRUE(arrow.InFlight());
      EXPECT_NE(arrow.Owner().transform.Position(), start);
    }
    // The clock advances first and is then compared with the flight time, and reaching it counts
    // as landing. With steps of 0.2 the third one brings 0.6, past 0.5, so it hurts the target
    // instead of moving the arrow.
    arrow.UpdateLevel(c.step);
    EXPECT_FALSE(arrow.InFlight());
    EXPECT_EQ(target.GetHp() - target.GetHpReal(), 30);
    EXPECT_FALSE(arrow.Owner().ActiveSelf()) << "back in its pool";
    // A second landing would hurt the target twice, and the arrow is already back in its pool.
    arrow.UpdateLevel(c.step);
    EXPECT_EQ(target.GetHp() - target.GetHpReal(), 30) << "a landed arrow ignores later steps";
  }
}

TEST(Arrow, HitsOnlyALivingTargetAndLessAMeleeOne) {
  BattleWorld w;
  w.Level().atkAdjustMeleeAndRanged = 2.0f;
  w.Place("M5|13_R5|3_M0|5", "");
  const struct {
    int seat;
    bool killedFirst;
    int lost;
  } cases[] = {{13, false, 4}, {3, false, 9}, {5, true, 0}};  // 9 on a melee hero with factor 2: 4
  for (const auto& c : cases) {
    MergeHero& target = *w.HeroOn(w.Ours(), c.seat);
    Arrow& arrow = TakeArrow(w);
    // The arrow is launched before the kill below, so in the last case the target dies while the
    // arrow is in flight.
    arrow.Init(&target, target.Position() + glm::vec3(0, 0, 9), 9, 2, -1, nullptr);
    const int before = target.GetHpReal();
    if (c.killedFirst) target.Attacked(1000);
    // The killing blow's own damage is kept apart, so that only what the arrow took is compared.
    const int killed = before - target.GetHpReal();
    // Ten steps of 0.1 cover the longest possible flight; the InFlight check ends the loop sooner.
    for (int step = 0; step < 10 && arrow.InFlight(); ++step) arrow.UpdateLevel(0.1f);
    EXPECT_FALSE(arrow.InFlight());
    EXPECT_EQ(before - target.GetHpReal() - killed, c.lost) << c.seat;
  }
}

TEST(Arrow, TheArcRisesThreeQuartersOfItsHeightAtItsMiddle) {
  BattleWorld w;
  w.Place("M0|13", "");
  MergeHero& target = *w.HeroOn(w.Ours(), 13);
  Arrow& arrow = TakeArrow(w);
  const glm::vec3 start = target.Position() + glm::vec3(6, 0.5f, 4);
  // The easing passed here is t * t, yet ArcPoint(0.5) is still the middle of the path: easing
  // does not change the curve itself. With a height of 2 the rise above the straight line is 0.75
  // * 2 = 1.5.
  arrow.Init(&target, start, 1, 2, -1, [](float t) { return t * t; });
  const glm::vec3 line = (start + target.GetHitPoint()) * 0.5f;
  EXPECT_NEAR(arrow.ArcPoint(0.5f).y - line.y, 1.5f, 1e-4f);
}

TEST(DropObject, FallsForItsTimeAndLandsWhenItsTickerReachesIt) {
  BattleWorld w;
  DropObject* drop = w.Await(w.Level().GetFreeItem<DropObject>("Meteor")).Get();
  drop->Owner().SetActive(true);
  w.Level().AddLevelItem(*drop);
  // Quarters are exact in binary floating point, so four steps add up to exactly one second. A
  // drop that lands only once the time is exceeded would fail here.
  for (int step = 0; step < 3; ++step) {
    drop->UpdateLevel(0.25f);
    EXPECT_FALSE(drop->HasLanded());
  }
  // The visible part falls as a child of the drop, so its height is read from its local position.
  EXPECT_GT(drop->display->transform.localPosition.y, 0.0f);
  drop->UpdateLevel(0.25f);  // 1 s exactly
  EXPECT_TRUE(drop->HasLanded());
  EXPECT_FALSE(drop->Owner().ActiveSelf());
}

TEST(DropObject, HurtsTheEnemiesStillUnderItWhenItLands) {
  BattleWorld w;
  w.Place("M5|13", "M5|2_M5|3_M5|4");  // the drop reaches seats 2, 3 and 4 of the enemy
  w.Level().SetState(Quorbel::Level::State::Fighting);
  MergeHero& leaves = *w.HeroOn(w.Enemy(), 4);
  MergeHero& own = *w.HeroOn(w.Ours(), 13);
  const glm::vec3 at = w.HeroOn(w.Enemy(), 3)->Position();
  // One of the summoner's own heroes stands in the drop's reach, so only the check of sides can
  // spare it.
  own.Owner().transform.SetPosition(at + glm::vec3(0, 0, 0.5f));  // the summoner's side, right under it
  w.Level().Run(w.Level().SummonObject(Quorbel::SummonObjectType::Meteor, at, FactionSide::OUR_SIDE, 50));
  // These frames let the drop appear and touch the enemies before one of them leaves. That hero
  // must then lose nothing, so a past contact is not enough: it has to be under the drop at the
  // landing.
  w.Frames(10);
  leaves.Owner().transform.SetPosition(at + glm::vec3(6, 0, 0));
  ASSERT_TRUE(w.RunUntil([&] { return w.HeroOn(w.Enemy(), 3)->GetHpReal() < 4900; }, 200));
  for (auto [hero, lost] :
       {std::pair{w.HeroOn(w.Enemy(), 2), 50}, {w.HeroOn(w.Enemy(), 3), 50}, {&leaves, 0}, {&own, 0}})
    EXPECT_EQ(hero->GetHp() - hero->GetHpReal(), lost) << hero->ID() << " at " << hero->Position().x;
}

TEST(DropObject, ADropReusedBeforeItsDamageLandsStillDealsIt) {
  BattleWorld w;
  w.Place("", "M5|3");
  w.Level().SetState(Quorbel::Level::State::Fighting);
  MergeHero& enemy = *w.HeroOn(w.Enemy(), 3);
  DropObject* drop = w.Await(w.Level().GetFreeItem<DropObject>("Meteor")).Get();
  drop->Owner().name = "Meteor";
  drop->Init(50, FactionSide::OUR_SIDE);
  drop->Owner().SetActive(true);
  w.Level().AddLevelItem(*drop);  // asks for its blast's template, which comes in a later frame
  // The contact is reported by hand, because no physics step runs between here and the landing.
  drop->OnTriggerEnter(*drop->Get<engine::Collider>(), *enemy.Get<engine::Collider>());
  // A single step as long as the whole fall lands the drop at once, before another frame can
  // finish loading the blast.
  drop->UpdateLevel(drop->dropTimer);  // lands while its blast is still loading
  ASSERT_TRUE(drop->HasLanded());
  ASSERT_TRUE(w.Pool().IsLoading());
  DropObject* again = w.Await(w.Level().GetFreeItem<DropObject>("Meteor")).Get();
  ASSERT_EQ(again, drop) << "the same object, straight back from its pool";
  // The reused drop now has other damage and the other side. The enemy must still lose 50, not 7,
  // so the pending hit has to keep its own values and targets and must not read them from the drop
  // when the blast arrives.
  again->Init(7, FactionSide::ENEMY_SIDE);
  again->Owner().SetActive(true);
  w.Level().AddLevelItem(*again);
  // Nothing has been dealt so far: the damage waits for the blast's template, which the frames
  // below let in.
  EXPECT_EQ(enemy.GetHpReal(), enemy.GetHp());
  ASSERT_TRUE(w.RunUntil([&] { return enemy.GetHpReal() < enemy.GetHp(); }, 30));
  EXPECT_EQ(enemy.GetHp() - enemy.GetHpReal(), 50);
}
