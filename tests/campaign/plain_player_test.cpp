// The campaign's opening, as the plain player meets it: the first nine levels fall
// at the first try to a player who buys what it can, and a player who buys nothing
// after the lessons is stopped by level 6. The whole campaign is measured by
// quorbel-campaign over several seeds; these keep its opening from drifting.
#include "tools/campaign/plain_player.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"
#include "tools/drive/driver.h"

namespace {

std::vector<quorbel::LevelRecord> PlayFrom(bool buys, int lastLevel, int maxTries, uint64_t seed) {
  TempFolder folder;
  quorbel::Driver driver({.dataDir = folder.Path().string(), .seed = seed});
  std::string error;
  EXPECT_TRUE(driver.Start(&error)) << error;
  quorbel::PlainPlayer player(driver, {.buys = buys, .maxTries = maxTries});
  auto records = player.Play(lastLevel);
  driver.Execute("quit");
  return records;
}

TEST(PlainPlayer, WinsTheFirstNineLevelsAtTheFirstTry) {
  const auto records = PlayFrom(true, 9, 3, 7);
  ASSERT_EQ(records.size(), 9u);
  for (const auto& r : records) {
    EXPECT_TRUE(r.won && r.tries == 1) << "level " << r.level << " took " << r.tries << " tries";
    EXPECT_GE(r.heroesBought, 1) << "level " << r.level << ": the pay buys at least one hero";
  }
  EXPECT_GT(quorbel::RankOf(records.back().bestHero), 1) << "merging has climbed the chain";
}

TEST(PlainPlayer, BuyingNothingAfterTheLessonsIsStoppedByLevelSix) {
  const auto records = PlayFrom(false, 6, 6, 7);
  ASSERT_FALSE(records.empty());
  EXPECT_FALSE(records.back().won);
  EXPECT_LE(records.back().level, 6) << "stopped at level " << records.back().level;
}

TEST(PlainPlayer, ReadsTheBoardAsTheDriverWritesIt) {
  const auto heroes = quorbel::ParseBoard("R0|1_M10|15_bad_M2|x");
  ASSERT_EQ(heroes.size(), 2u);
  EXPECT_EQ(heroes[1].id, "M10");
  EXPECT_EQ(heroes[1].seat, 15);
  EXPECT_EQ(quorbel::RankOf("R11"), 11);
  EXPECT_EQ(quorbel::RankOf("BM0"), -1);
}

}  // namespace
