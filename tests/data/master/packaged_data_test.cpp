// The data the game ships with: the tables read and the game can run on them.
#include <cstdlib>
#include <set>

#include <gtest/gtest.h>

#include "data/master/master_csv.h"
#include "data/master/playable_database.h"
#include "data/tables/level_data.h"
#include "data/tables/packaged_tables.h"
#include "data/tables/purchase_data.h"
#include "engine/assets/assets.h"
#include "engine/render/image_store.h"

namespace Quorbel::Data {
namespace {

using namespace Tervalo::GameFramework;

TEST(PackagedData, TablesAndDatabaseServeTheGame) {
  engine::ImageStore images;
  const engine::Assets assets(engine::Assets::DefaultRoot(), images);
  std::string error;
  const auto db = LoadPackagedDatabase(assets, error);
  // Stops the test here on failure, because everything below dereferences db.
  ASSERT_TRUE(db) << error;
  for (int n = 0; n < 12; ++n) {
    // FindByID raises an error for a missing key, so this checks that the rows M0 to M11 exist as
    // well as their group.
    EXPECT_EQ(db->CharacterDataTable().FindByID("M" + std::to_string(n)).Group, kMeleeGroup);
    EXPECT_EQ(db->CharacterDataTable().FindByID("R" + std::to_string(n)).Group, kRangedGroup);
  }
  // Each merge is worth more than the two heroes it takes.
  for (const char* group : {kMeleeGroup, kRangedGroup}) {
    const GroupData& chain = db->GroupDataTable().FindByID(group);
    // Starts at 1 so that every step has a lower neighbour, and ends at Count, so ids listed
    // beyond Count are not compared.
    for (int32_t i = 1; i < chain.Count; ++i) {
      const auto& lower = db->CharacterDataTable().FindByID(chain.CharacterIDs[i - 1]);
      const auto& upper = db->CharacterDataTable().FindByID(chain.CharacterIDs[i]);
      // With a lower ATK of 20 the upper one must exceed 39, so an exact doubling to 40 passes. HP
      // and Gold need only grow.
      EXPECT_GT(upper.ATK, 2 * lower.ATK - 1) << upper.ID;
      EXPECT_GT(upper.HP, lower.HP) << upper.ID;
      EXPECT_GT(upper.Gold, lower.Gold) << upper.ID;
    }
  }

  const auto configs = LoadPackagedConfigs(assets);
  ASSERT_EQ(configs.size(), 4u);
  auto levels = std::dynamic_pointer_cast<LevelDataCollection>(configs[0].config);
  auto prices = std::dynamic_pointer_cast<PurchaseCollection>(configs[1].config);
  auto bosses = std::dynamic_pointer_cast<BossDataCollection>(configs[2].config);
  // A cast to the wrong collection type gives null, so this also proves that levels, prices and
  // bosses come in this order.
  ASSERT_TRUE(levels && prices && bosses);
  ASSERT_EQ(levels->Count(), 120);
  EXPECT_LE(prices->GetPrice(0), 100);
  EXPECT_GT(bosses->Count(), 0);
  EXPECT_GT(configs[3].config->Count(), 0);
  for (const LevelDataData& row : *levels) {
    EXPECT_EQ(row.BoosterData, row.Level <= 2 ? "" : "G0|G1") << row.Level;
    // Compares two conditions for equality, so it fails both ways: a boss on level 5 is as wrong
    // as level 15 without one.
    EXPECT_EQ(
        row.EnemyFormations.find("BM") != std::string::npos || row.EnemyFormations.find("BR") != std::string::npos,
        row.Level >= 10 && row.Level % 5 == 0)
        << "bosses stand on every fifth level from level 10: " << row.Level;
  }
  // Every hero of every formation has a row.
  auto checkFormation = [&](const LevelDataData& row) {
    const std::string& text = row.EnemyFormations;
    EXPECT_FALSE(text.empty()) << row.Level;
    std::set<int> seats;
    // The text holds hero|seat pairs joined by '_'. For "M0|3_R1|7" the first pass reads M0 and 3,
    // and the second starts just after the '_' and reads R1 and 7.
    for (size_t at = 0; at < text.size();) {
      const size_t bar = text.find('|', at);
      EXPECT_TRUE(db->CharacterDataTable().TryFindByID(text.substr(at, bar - at))) << text;
      // For the last pair this is npos. The length worked out from it still reaches past the end,
      // so substr stops where the text does.
      const size_t next = text.find('_', bar);
      // Each on a seat of its own, on the board.
      const int seat = std::atoi(text.substr(bar + 1, next - bar - 1).c_str());
      // atoi gives 0 for text that is not a number, which the lower bound rejects. The insert
      // reports false for a seat already taken in this formation.
      EXPECT_TRUE(seat >= 1 && seat <= 15 && seats.insert(seat).second) << "seat " << seat << " of " << text;
      at = next == std::string::npos ? text.size() : next + 1;
    }
  };
  for (const LevelDataData& row : *levels) checkFormation(row);
  for (const BossDataData& row : *bosses) checkFormation(row);
}

TEST(HeroTables, NameTheRowAtFault) {
  const std::string header = "notes\nID,Name,Group,ATK,HP,SPD,Stars,Power,CardType,Gold,SkillRate,SkillTrigger,Ads\n";
  const std::string good = "M0,Mouse,G0,20,120,1,1,3.2,0,10,0,,2\n";
  struct Case {
    std::string text;
    const char* message;
  };
  for (const Case& c :
       {Case{header + good + "M1,Bad,G0,2x,120,1,1,3,0,10,0,,2\n", "heroes.csv:4: ATK \"2x\""},
        Case{header + good + "M0,Again,G0,20,120,1,1,3,0,10,0,,2\n", "heroes.csv:4: ID 'M0' repeats line 3"},
        Case{header + "M0,Short,G0\n", "heroes.csv:3: has 3 cells"},
        Case{"notes\nID,Name\n" + good, "heroes.csv:2: the columns must be"}}) {
    try {
      ReadCharacterCsv(c.text, "heroes.csv");
      ADD_FAILURE() << "read: " << c.message;
    } catch (const TableError& e) {
      // Only the start is compared, so a message may go on with more detail.
      EXPECT_TRUE(std::string(e.what()).starts_with(c.message)) << e.what();
    }
  }
  // The row ends in a carriage return and a line feed, and the carriage return must not stick to
  // the last id, M1.
  const auto rows = ReadGroupCsv("notes\nID,Name,Count,CharacterIDs\nG0,Melee,2,M0|M1\r\n", "groups.csv");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].CharacterIDs, (std::vector<std::string>{"M0", "M1"}));
  // Written rows must read back equal, which ties the writer to the layout the reader accepts.
  EXPECT_EQ(ReadGroupCsv(WriteGroupCsv(rows), "again"), rows);
}

}  // namespace
}  // namespace Quorbel::Data
