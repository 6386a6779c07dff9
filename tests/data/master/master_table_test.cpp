/*
 * Builds small character and group tables in memory and checks how lookups, ranges and validation
 * behave on them. Rows are handed over in the very order under test, so a wrong order shows up as
 * missed rows instead of being put right. The group tests use an id list that is longer than its
 * count, which separates the methods that stop at the count from those that walk the whole list.
 */
#include "data/master/master_table.h"

#include <gtest/gtest.h>

namespace Quorbel::Data::Tables {
namespace {

CharacterData Hero(std::string id) {
  CharacterData hero;
  hero.ID = std::move(id);
  return hero;
}

GroupData Group(std::string id, int32_t count, std::vector<std::string> ids) {
  GroupData group;
  group.ID = std::move(id);
  group.Count = count;
  group.CharacterIDs = std::move(ids);
  return group;
}

// Count is 5 but seven ids are listed, so M4 is last by Count and M6 is last in the list.
GroupData Chain() { return Group("G0", 5, {"M0", "M1", "M2", "M3", "M4", "M5", "M6"}); }

TEST(GroupData, ChainEndsAtCountWhileTheNextIdWalksTheWholeList) {
  const GroupData g = Chain();
  EXPECT_TRUE(g.IsLastID("M4"));
  EXPECT_FALSE(g.IsLastID("M6"));
  EXPECT_EQ(g.GetLastCharacterID(), "M4");
  EXPECT_EQ(g.GetFirstCharacterID(), "M0");
  struct Case {
    const char* id;
    const char* next;
    int level;
  };
  // M4 ends the chain by Count yet still has the successor M5. M6 has nothing after it and is its
  // own successor; it lies past Count, so its level is 0. The unlisted R0 leads to the start of
  // the chain, M0.
  for (const Case& c :
       {Case{"M0", "M1", 0}, Case{"M3", "M4", 3}, Case{"M4", "M5", 4}, Case{"M6", "M6", 0}, Case{"R0", "M0", 0}}) {
    EXPECT_EQ(g.GetNextCharacterID(c.id), c.next) << c.id;
    EXPECT_EQ(g.GetLevel(c.id), c.level) << c.id;
  }
  // With no ids to walk, the id passed in comes back.
  EXPECT_EQ(GroupData{}.GetNextCharacterID("M0"), "M0");
}

TEST(GroupData, AddCharacterKeepsIdsUnique) {
  GroupData g = Group("G0", 1, {"M0"});
  g.AddCharacter("M1");
  g.AddCharacter("M0");
  EXPECT_EQ(g.CharacterIDs, (std::vector<std::string>{"M0", "M1"}));
}

TEST(MasterTable, FindsOrdinalSortedRowsCaseSensitively) {
  // Ordinal order compares character by character, so M10 stands before M2 because '1' is less
  // than '2'.
  const CharacterDataTable ordinal({Hero("M0"), Hero("M1"), Hero("M10"), Hero("M2")});
  for (const char* id : {"M0", "M1", "M10", "M2"}) EXPECT_EQ(ordinal.FindByID(id).ID, id);
  EXPECT_EQ(ordinal.TryFindByID("m0"), nullptr);

  // Sorted by number, the binary search misses a row: this is why producers sort by ID.
  const CharacterDataTable numeric({Hero("M0"), Hero("M1"), Hero("M2"), Hero("M10")});
  // Counts the hits instead of naming the missed row, since which row is missed depends on where
  // the search probes.
  int found = 0;
  for (const char* id : {"M0", "M1", "M2", "M10"}) found += numeric.TryFindByID(id) != nullptr;
  EXPECT_LT(found, 4);
}

TEST(MasterTable, MissingKeyRaisesAnErrorNamingTypeAndKey) {
  const CharacterDataTable table({Hero("M0")});
  try {
    table.FindByID("M9");
    FAIL() << "no error";
  } catch (const NotFoundError& e) {
    EXPECT_NE(std::string(e.what()).find("CharacterData"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("M9"), std::string::npos);
  }
}

TEST(MasterTable, ClosestAndRangeFollowTheSortedOrder) {
  const CharacterDataTable table({Hero("A"), Hero("C"), Hero("E")});
  // C is an exact hit. D falls between C and E, and the flag picks the lower neighbour when true
  // and the upper one when false.
  EXPECT_EQ(table.FindClosestByID("C", true)->ID, "C");
  EXPECT_EQ(table.FindClosestByID("D", true)->ID, "C");
  EXPECT_EQ(table.FindClosestByID("D", false)->ID, "E");
  std::vector<std::string> down;
  // B has no row, so the range begins at C; the upper bound E is included. The last argument,
  // false, gives the rows in descending order.
  for (const CharacterData* row : table.FindRangeByID("B", "E", false)) down.push_back(row->ID);
  EXPECT_EQ(down, (std::vector<std::string>{"E", "C"}));
}

TEST(MasterTable, ValidateUniqueReportsEachRepeatedIdOnce) {
  // Three equal rows contain two adjacent repeats, yet they must give a single fault.
  const CharacterDataTable table({Hero("A"), Hero("B"), Hero("B"), Hero("B"), Hero("C")});
  ValidationResult result;
  table.ValidateUnique(result);
  ASSERT_EQ(result.faults.size(), 1u);
  EXPECT_EQ(result.faults[0].columnName, "ID");
  EXPECT_EQ(result.faults[0].value, "B");
  const MetaTable meta = CharacterDataTable::CreateMetaTable();
  EXPECT_EQ(meta.tableName, "CharacterData");
  EXPECT_EQ(meta.properties.size(), 13u);
  EXPECT_EQ(meta.properties[11].name, "SkillTrigger");
}

}  // namespace
}  // namespace Quorbel::Data::Tables
