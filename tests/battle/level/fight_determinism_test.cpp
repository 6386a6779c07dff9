// Fights are the same fight whatever the frame rate and the game speed, repeat
// with their seed, and always end.
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "battle/battle_world.h"

using namespace battle_test;

namespace {

/// A random line-up of one side: up to `count` heroes of the first chain levels
/// on distinct seats, drawn from the world's generator.
std::string RandomFormation(engine::Random& random, int count, bool withBoss) {
  static const char* kHeroes[] = {"M0", "M1", "M2", "R0", "R1", "R2"};
  static const char* kBosses[] = {"BM0", "BR0", "BR1", "BR2"};
  std::vector<int> seats;
  for (int s = 1; s <= 15; ++s) seats.push_back(s);
  std::string text;
  for (int i = 0; i < count; ++i) {
    const int pick = random.Range(i, 15);
    std::swap(seats[static_cast<size_t>(i)], seats[static_cast<size_t>(pick)]);
    const std::string id = withBoss && i == 0 ? kBosses[random.Range(0, 4)] : kHeroes[random.Range(0, 6)];
    if (!text.empty()) text += "_";
    text += id + "|" + std::to_string(seats[static_cast<size_t>(i)]);
  }
  return text;
}

struct Matchup {
  std::string ours, enemy;
  int levelIndex;
};

Matchup RandomMatchup(uint64_t seed) {
  engine::Random random(seed);
  const bool boss = random.Range(0, 3) == 0;
  Matchup m;
  m.ours = RandomFormation(random, random.Range(1, 7), false);
  m.enemy = RandomFormation(random, random.Range(1, 7), boss);
  m.levelIndex = boss ? 4 : 5;  // level number 5 is a boss level
  return m;
}

/// Everything a fight decides: who won, when, what it paid, and who is left standing how hurt.
std::string PlayFight(const Matchup& m, uint64_t seed, float fps, bool fast, bool* ended) {
  BattleWorld w({.seed = seed, .levelIndex = m.levelIndex});
  if (fast != !w.Hub().IsMinSpeed()) w.Hub().ToggleSpeed();
  w.Place(m.ours, m.enemy);
  const int gold = w.Hub().GetUserProfile().InGameCurrency();
  *ended = w.Fight(static_cast<int>(fps * 400), 1.0f / fps);
  std::ostringstream record;
  record << (w.Flow().outcome.value_or(false) ? "win" : "lose") << " at " << w.Level().OutcomeTime().value_or(-1)
         << " cash " << w.Level().CashEarned() << " gold " << w.Hub().GetUserProfile().InGameCurrency() - gold;
  for (auto* board : {&w.Ours(), &w.Enemy()}) {
    record << " |";
    for (const auto& ref : board->Heroes())
      if (const auto* hero = ref.Get())
        record << " " << hero->ID() << "@" << hero->Row() << hero->Col() << ":" << hero->GetHpReal();
  }
  return record.str();
}

}  // namespace

TEST(FightDeterminism, RandomFightsEndAndPlayTheSameAtEveryFrameRateAndSpeed) {
  for (uint64_t seed = 1; seed <= 16; ++seed) {
    const Matchup m = RandomMatchup(seed);
    SCOPED_TRACE("seed " + std::to_string(seed) + ": " + m.ours + " against " + m.enemy);
    bool ended = false;
    const std::string reference = PlayFight(m, seed, 60, false, &ended);
    ASSERT_TRUE(ended) << reference;
    // The first pairing plays the reference again: the seed repeats the fight.
    for (float fps : {60.0f, 20.0f, 120.0f})
      for (bool fast : {false, true}) {
        EXPECT_EQ(PlayFight(m, seed, fps, fast, &ended), reference) << fps << " fps, fast " << fast;
        EXPECT_TRUE(ended);
      }
  }
}
