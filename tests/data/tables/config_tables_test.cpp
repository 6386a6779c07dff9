/*
 * Feeds short comma-separated texts to the table types and checks the rows and lookups that
 * result. A text has two heading lines and then one row per line; cells with '|' lists stay plain
 * strings. LoadDataFromText hands back the parsed rows, or nothing if the text does not parse,
 * while SetDataFromText and Invoke put rows into the table, where the lookups by position find
 * them.
 */
#include <gtest/gtest.h>

#include "data/log_capture.h"
#include "data/tables/level_data.h"
#include "data/tables/place_data.h"
#include "data/tables/purchase_data.h"

namespace Tervalo::GameFramework {
namespace {

using Quorbel::Data::testing::LogCapture;

constexpr std::string_view kHeader = "notes\nLevel,Booster,Enemy,Retry,Reward\n";

std::string Level(std::string_view rows) { return std::string(kHeader) + std::string(rows); }

TEST(ConfigTables, LevelRowCellsAreTrimmedAndLineEndsReadTheSame) {
  LevelDataCollection table;
  // Covers spaces around a cell, an empty line between rows, which gives no row, and an empty
  // Booster cell in the second row.
  const auto lf = table.LoadDataFromText(Level("3, G0|G1 ,M0|3_R0|8,2|3,150\n\n4,,M1|8,3|5,7\r"));
  const auto crlf = table.LoadDataFromText(
      "notes\r\nLevel,Booster,Enemy,Retry,Reward\r\n3, G0|G1 ,M0|3_R0|8,2|3,150\r\n4,,M1|8,3|5,7");
  ASSERT_TRUE(lf && crlf);
  EXPECT_EQ(*lf, *crlf);
  ASSERT_EQ(lf->size(), 2u);
  EXPECT_EQ(
      (*lf)[0],
      (LevelDataData{
          .Level = 3, .BoosterData = "G0|G1", .EnemyFormations = "M0|3_R0|8", .RetryBonus = "2|3", .WinReward = 150}));
  EXPECT_EQ((*lf)[1].WinReward, 7) << "a lone \\r at the end goes with the trim";
}

// Boss rows have three columns: "7,BM0|8,1|2" gives Level 7 and BoosterData "7" from the same
// cell, and with no reward column WinReward stays 0.
TEST(ConfigTables, BossRowsTakeTheirFirstCellTwice) {
  BossDataCollection table;
  const auto rows = table.LoadDataFromText("n\nLevel,Enemy,Retry\n7,BM0|8,1|2\n");
  ASSERT_TRUE(rows && rows->size() == 1);
  EXPECT_EQ((*rows)[0].Level, 7);
  EXPECT_EQ((*rows)[0].BoosterData, "7");
  EXPECT_EQ((*rows)[0].EnemyFormations, "BM0|8");
  EXPECT_EQ((*rows)[0].RetryBonus, "1|2");
  EXPECT_EQ((*rows)[0].WinReward, 0);
}

TEST(ConfigTables, TextsThatDoNotParse) {
  LevelDataCollection level;
  PurchaseCollection price;
  EXPECT_FALSE(level.LoadDataFromText("notes\nLevel,Booster"));  // two lines, no final line break
  // The final line break opens a third, empty line, which is enough for the text to parse, with no
  // rows.
  EXPECT_EQ(level.LoadDataFromText(std::string(kHeader))->size(), 0u) << "two lines and a line break: no rows";
  {
    LogCapture log;
    // Unlike an empty line, a line of spaces is read as a row. It lacks the other four cells, and
    // that fails the whole text, including the good row before it.
    EXPECT_FALSE(level.LoadDataFromText(Level("1,,M0|8,3|5,50\n   \n"))) << "a line of spaces has one cell";
    EXPECT_TRUE(log.Has("Shit!Parse error! "));
  }
  // With a single column, a line of spaces is a complete row with price 0. "12a" and a number too
  // big for 32 bits also become 0 without failing the text, while signs are accepted.
  const auto prices = price.LoadDataFromText("n\nPrice\n   \n12a\n+40\n-3\n99999999999\n");
  ASSERT_TRUE(prices);
  std::vector<int32_t> got;
  for (const PurchaseData& p : *prices) got.push_back(p.Price);
  EXPECT_EQ(got, (std::vector<int32_t>{0, 0, 40, -3, 0}));
}

TEST(ConfigTables, ApplyingKeepsTheRowsUnlessTheTextHasRows) {
  PurchaseCollection price;
  ASSERT_TRUE(price.SetDataFromText("n\nPrice\n100\n150\n220\n"));
  LogCapture log;
  // This text does not parse and the next one parses to no rows; both are refused, and the three
  // rows stay.
  EXPECT_FALSE(price.SetDataFromText("one line"));
  EXPECT_FALSE(price.SetDataFromText("n\nPrice\n")) << "a table without rows would be indexed past its end";
  EXPECT_EQ(price.Count(), 3);
  EXPECT_TRUE(price.Invoke(ConfigTable::kSetDataFromText, std::vector<std::string>{"n\nPrice\n5\n"}).value());
  EXPECT_EQ(price.Count(), 1);
  // An unknown operation gives an empty optional, which differs from an operation that ran and
  // returned false.
  EXPECT_FALSE(price.Invoke("SetDataFromJson", std::vector<std::string>{"{}"}).has_value());
}

TEST(ConfigTables, LookupsByPosition) {
  PurchaseCollection price;
  price.SetDataFromText("n\nPrice\n100\n150\n220\n");
  // GetPrice takes positions outside the table: below 0 it gives 0, past the end the last price,
  // so 7 gives 220. At gives null for both.
  EXPECT_EQ(price.GetPrice(-1), 0);
  EXPECT_EQ(price.GetPrice(0), 100);
  EXPECT_EQ(price.GetPrice(2), 220);
  EXPECT_EQ(price.GetPrice(7), 220);
  EXPECT_EQ(price.At(3), nullptr);
  EXPECT_EQ(price.At(-1), nullptr);
  price.SetAt(1, {.Price = 7});
  // One past the last row: the write is dropped and the table does not grow.
  price.SetAt(3, {.Price = 8});
  EXPECT_EQ(price.At(1)->Price, 7);
  EXPECT_EQ(price.Count(), 3);
  EXPECT_EQ(PurchaseCollection().GetPrice(3), 0);

  EnviDataCollection envi;
  envi.SetDataFromText("n\nId\nMeadow\nCanyon\n");
  EXPECT_EQ(envi.GetEnviDataById(1)->Id, "Canyon");
  // With two rows, 2 is past the end and gives the first row, not the last as GetPrice would.
  EXPECT_EQ(envi.GetEnviDataById(2)->Id, "Meadow");
  EXPECT_EQ(EnviDataCollection().GetEnviDataById(0), nullptr);
}

}  // namespace
}  // namespace Tervalo::GameFramework
