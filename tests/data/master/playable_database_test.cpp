/*
 * Checks which databases the game accepts, starting from a tiny valid set of heroes and groups and
 * spoiling it in one way per case. One path puts the rows straight into tables and asks for the
 * text of the fault. The other hands over file bytes and expects the build to fail with an error
 * that names the cause.
 */
#include "data/master/playable_database.h"

#include <gtest/gtest.h>

#include "data/master/database_builder.h"
#include "data/master/msgpack_bytes.h"

namespace Quorbel::Data {
namespace {

CharacterData Hero(std::string id, std::string group, int32_t hp = 100) {
  return {.ID = std::move(id),
          .Name = "",
          .Group = std::move(group),
          .ATK = 10,
          .HP = hp,
          .SPD = 1,
          .Stars = 1,
          .Power = 0,
          .CardType = 0,
          .Gold = 5,
          .SkillRate = 0,
          .SkillTrigger = "",
          .Ads = 1};
}

GroupData Chain(std::string id, int32_t count, std::vector<std::string> ids) {
  return {.ID = std::move(id), .Name = "", .Count = count, .CharacterIDs = std::move(ids)};
}

// A small set that passes: rows sorted by ID, heroes whose groups exist, and counts that match the
// id lists. A change to these rows must keep that, or the cases below fail for the wrong reason.
struct Data {
  std::vector<CharacterData> heroes = {Hero("M0", "G0"), Hero("M1", "G0"), Hero("R0", "G1")};
  std::vector<GroupData> groups = {Chain("G0", 2, {"M0", "M1"}), Chain("G1", 1, {"R0"})};
};

// Wraps the rows as they stand, with no file bytes in between, so their order and their faults
// reach the check unchanged.
MemoryDatabase Unsorted(Data d) {
  return MemoryDatabase(std::make_shared<Tables::CharacterDataTable>(std::move(d.heroes)),
                        std::make_shared<Tables::GroupDataTable>(std::move(d.groups)));
}

TEST(PlayableDatabase, RefusesWhatTheGameCouldNotRunOn) {
  EXPECT_EQ(FindPlayabilityFault(Unsorted(Data{})), std::nullopt);
  struct Case {
    const char* fault;
    void (*spoil)(Data&);
  };
  // The text is a fragment that the reported fault must contain, so a case cannot pass on some
  // other fault. Count 3, for instance, exceeds the two ids that G0 lists.
  const Case cases[] = {
      {"out of order", [](Data& d) { std::swap(d.heroes[0], d.heroes[1]); }},
      {"repeats", [](Data& d) { d.heroes[1].ID = "M0"; }},
      {"HP 0", [](Data& d) { d.heroes[2].HP = 0; }},
      {"Count 3", [](Data& d) { d.groups[0].Count = 3; }},
      {"Count 0", [](Data& d) { d.groups[1].Count = 0; }},
      {"hero 'M9'", [](Data& d) { d.groups[0].CharacterIDs[1] = "M9"; }},
      {"group 'G7'", [](Data& d) { d.heroes[0].Group = "G7"; }},
      {"no row 'G1'",
       [](Data& d) {
         // The hero has to go with its group: R0 left behind would name a missing group, which is
         // a different fault.
         d.groups.pop_back();
         d.heroes.pop_back();
       }},
  };
  for (const Case& c : cases) {
    // Fresh data for each case, so one spoiling does not leak into the next.
    Data d;
    c.spoil(d);
    const auto fault = FindPlayabilityFault(Unsorted(d));
    ASSERT_TRUE(fault) << c.fault;
    EXPECT_NE(fault->find(c.fault), std::string::npos) << *fault;
  }
}

TEST(PlayableDatabase, AFileWithANilRowOrUnsortedRowsDoesNotBuild) {
  const Data d;
  std::string error;
  EXPECT_TRUE(BuildPlayableDatabase(DatabaseBuilder().Append(d.heroes).Append(d.groups).Build(), error)) << error;

  testing::Bytes nilRow;
  nilRow.Array(1).Nil();
  // The file has no CharacterData table either, but the error must speak of the nil row.
  EXPECT_FALSE(BuildPlayableDatabase(testing::Bytes::File({{"GroupData", nilRow.out}}), error));
  EXPECT_NE(error.find("nil"), std::string::npos) << error;

  testing::Bytes unsorted;
  // Two rows that carry nothing but an ID: G1 before G0 is enough to be refused for the order.
  unsorted.Array(2).Map(1).Str("ID").Str("G1").Map(1).Str("ID").Str("G0");
  EXPECT_FALSE(BuildPlayableDatabase(testing::Bytes::File({{"GroupData", unsorted.out}}), error));
  EXPECT_NE(error.find("out of order"), std::string::npos) << error;
}

}  // namespace
}  // namespace Quorbel::Data
