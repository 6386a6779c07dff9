// The bonus level's rules that stand on their own: the boss's strength, the
// bonus button's wait text, and the fairy's flight.
#include <gtest/gtest.h>

#include "battle/battle_world.h"
#include "battle/bonus/bonus_level.h"
#include "battle/bonus/bonus_time.h"
#include "battle/bonus/fairy.h"
#include "engine/scene/game_object.h"

namespace battle_test {
namespace {

TEST(BonusRules, TheBossFollowsTheBestAttackAndTheNextPricesAndIsNeverBelowOne) {
  struct Case {
    float atkCoefficient;
    int maxAttack;
    float hpCoefficient;
    int baseGold;
    int attack, hp;
  };
  const Case cases[] = {
      {0.5f, 41, 5, 301, 21, 1505},  // both rounded up
      {0.5f, 40, 5, 0, 20, 1},       // no hero bought yet: still a boss to hit
      {0, 40, 0, 300, 1, 1},         // coefficients of 0
      {0.5f, 0, 5, 300, 1, 1500},    // no attack seen yet
  };
  for (const Case& c : cases) {
    const Quorbel::BossStats stats =
        Quorbel::ComputeBossStats(c.atkCoefficient, c.maxAttack, c.hpCoefficient, c.baseGold);
    EXPECT_EQ(stats.attack, c.attack) << c.maxAttack << " " << c.baseGold;
    EXPECT_EQ(stats.hp, c.hp) << c.maxAttack << " " << c.baseGold;
  }
}

TEST(BonusRules, TheWaitReadsMinutesAndSecondsBelowAnHourAndHoursFromThenOn) {
  const std::pair<int, const char*> cases[] = {
      {0, "00:00"}, {59, "00:59"}, {3599, "59:59"}, {3600, "01:00:00"}, {36061, "10:01:01"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(Quorbel::WaitText(seconds), text) << seconds;
}

/// A fairy between markers at x -4 and 4, on its own: no level starts it.
struct FairyRig {
  explicit FairyRig(engine::World& world) {
    engine::GameObject& root = world.CreateObject("Fairy");
    fairy = &root.Add<Quorbel::Fairy>();
    fairy->leftSide = &root.CreateChild("left");
    fairy->leftSide->transform.localPosition = {-4, 3, 0};
    fairy->rightSide = &root.CreateChild("right");
    fairy->rightSide->transform.localPosition = {4, 3, 0};
    engine::GameObject& body = root.CreateChild("dragon");
    body.transform.localPosition = {0, 3, 0};
    fairy->body = &body;
    fairy->BeginLevel();
  }
  Quorbel::Fairy* fairy = nullptr;
};

TEST(BonusRules, TheFairyEntersFastCrossesTurnsOnceCrossesBackAndHidesTwoSecondsLater) {
  BattleWorld battle;
  FairyRig rig(battle.World());
  Quorbel::Fairy& fairy = *rig.fairy;
  fairy.Initilized();
  const bool fromLeft = fairy.IsFlyingRight();
  EXPECT_NEAR(std::abs(fairy.BodyPosition().x), 9, 1e-4);  // 5 beyond its marker
  const float step = 1 / 60.0f;
  fairy.UpdateLevel(step);
  const float entry = std::abs(fairy.BodyPosition().x - (fromLeft ? -9.0f : 9.0f));
  EXPECT_NEAR(entry, 5 * 0.5f * step, 1e-4);  // five times its speed from outside

  int frames = 0;
  while (fairy.RoundCount() < 2 && frames++ < 6000) fairy.UpdateLevel(step);
  ASSERT_EQ(fairy.RoundCount(), 2);
  EXPECT_EQ(fairy.IsFlyingRight(), !fromLeft);  // turned once, then flew on
  EXPECT_TRUE(fairy.IsShown());
  battle.Frames(60);
  EXPECT_TRUE(fairy.IsInitialized());
  battle.Frames(70);
  EXPECT_FALSE(fairy.IsInitialized());
  EXPECT_FALSE(fairy.IsShown());
  // Once it has hidden itself, nothing shows it again in this level.
  fairy.SetVisible(true);
  EXPECT_FALSE(fairy.IsShown());
}

TEST(BonusRules, APopupHidesAFlyingFairyWhereItIsAndItComesBackThere) {
  BattleWorld battle;
  FairyRig rig(battle.World());
  Quorbel::Fairy& fairy = *rig.fairy;
  fairy.Initilized();
  for (int i = 0; i < 120; ++i) fairy.UpdateLevel(1 / 60.0f);
  const glm::vec3 at = fairy.BodyPosition();
  fairy.SetVisible(false);
  for (int i = 0; i < 120; ++i) fairy.UpdateLevel(1 / 60.0f);  // a hidden fairy stands still
  EXPECT_FALSE(fairy.IsShown());
  fairy.SetVisible(true);
  EXPECT_TRUE(fairy.IsShown());
  EXPECT_EQ(fairy.BodyPosition(), at);
}

}  // namespace
}  // namespace battle_test
