/*
 * Checks the binary master database in both directions: DatabaseBuilder turns rows into a file and
 * MemoryDatabase reads one back. The builder's output is held against bytes spelled out by hand,
 * and the reader also gets hand-made files in encodings, key orders and damaged forms that the
 * tests assemble with Bytes. A file the reader cannot accept must throw DatabaseError from the
 * constructor. Editing goes through an ImmutableBuilder, which yields a new database and leaves
 * its source as it was.
 */
#include <utility>

#include <gtest/gtest.h>

#include "data/master/database_builder.h"
#include "data/master/memory_database.h"
#include "data/master/msgpack_bytes.h"

namespace Quorbel::Data {
namespace {

using testing::Bytes;

std::vector<uint8_t> Hex(std::string_view text) {
  std::vector<uint8_t> out;
  // The index moves by one over a space and by two over a pair of digits, so the loop header has
  // no step. A lone digit at the end is dropped, because a pair needs i + 1 inside the text.
  for (size_t i = 0; i + 1 < text.size();) {
    if (text[i] == ' ') {
      ++i;
      continue;
    }
    out.push_back(static_cast<uint8_t>(std::stoi(std::string(text.substr(i, 2)), nullptr, 16)));
    i += 2;
  }
  return out;
}

// Gives the letters alone; the length marker in front of each string has to be written by the
// caller.
std::vector<uint8_t> Ascii(std::string_view s) { return {s.begin(), s.end()}; }

// The one-group file: 22 bytes of map, 42 bytes of rows stored plain.
std::vector<uint8_t> ExampleFile() {
  // The map entry holds the table's name and a pair of numbers, 0 and 42 (0x2a): where the rows
  // start, counted from the end of the map, and how many bytes they take.
  std::vector<uint8_t> file = Hex("81 a9");
  for (auto part : {Ascii("GroupData"), Hex("92 d2 00 00 00 00 d2 00 00 00 2a 91 84 a2"), Ascii("ID"), Hex("a2"),
                    Ascii("G0"), Hex("a4"), Ascii("Name"), Hex("a1"), Ascii("A"), Hex("a5"), Ascii("Count"),
                    Hex("02 ac"), Ascii("CharacterIDs"), Hex("92 a2"), Ascii("M0"), Hex("a2"), Ascii("M1")})
    file.insert(file.end(), part.begin(), part.end());
  return file;
}

// HP at -70000 and Gold at 65536 do not fit in 16 bits, so a round trip covers wide and negative
// integers, and SPD defaults to a whole-valued float.
CharacterData Hero(std::string id, float spd = 1.0f) {
  return {.ID = std::move(id),
          .Name = "Hero",
          .Group = "G0",
          .ATK = 300,
          .HP = -70000,
          .SPD = spd,
          .Stars = 1,
          .Power = 2.5f,
          .CardType = 0,
          .Gold = 65536,
          .SkillRate = 1.0f,
          .SkillTrigger = "HP|0.5",
          .Ads = 3};
}

// A hero row written field by field, with the value encodings the reader has to take.
Bytes& HeroMap(Bytes& b, std::string_view id) {
  // Map(4) declares four pairs and has to match the four keys that follow. SPD is a float field
  // written as a double and Name is a string field written as nil. The same `b` is returned, so
  // calls can be nested to write several rows.
  return b.Map(4).Str("ID").Str(id).Str("ATK").Int(7).Str("SPD").Double(1.5).Str("Name").Nil();
}

TEST(DatabaseFile, TheOneGroupExampleIsWrittenAndReadToTheByte) {
  const GroupData g0{.ID = "G0", .Name = "A", .Count = 2, .CharacterIDs = {"M0", "M1"}};
  const std::vector<uint8_t> written = DatabaseBuilder().Append(std::span(&g0, 1)).Build();
  ASSERT_EQ(written.size(), 64u);
  EXPECT_EQ(written, ExampleFile());

  // Reads the hand-written bytes rather than `written`, so the reader is checked on its own. The
  // table missing from the file comes out empty and is no error.
  const MemoryDatabase db(ExampleFile());
  EXPECT_EQ(db.CharacterDataTable().Count(), 0u);
  ASSERT_EQ(db.GroupDataTable().Count(), 1u);
  EXPECT_EQ(db.GroupDataTable().FindByID("G0"), g0);
}

TEST(DatabaseFile, WholeValuedFloatsAreWrittenAsFloat32AndRowsRoundTrip) {
  std::vector<CharacterData> heroes = {Hero("M2"), Hero("M10", 0.75f), Hero("M1")};
  const std::vector<GroupData> groups = {
      {.ID = "G0", .Name = "Melee", .Count = 3, .CharacterIDs = {"M1", "M2", "M10"}}};
  const std::vector<uint8_t> file = DatabaseBuilder().Append(heroes).Append(groups).Build();

  // The hero block is long enough to be compressed; its rows come back sorted.
  const MemoryDatabase db(file);
  // The builder was given the rows out of order, so the expected list is sorted the same way
  // before the comparison by index.
  SortByID(heroes);
  ASSERT_EQ(db.CharacterDataTable().Count(), 3u);
  for (size_t i = 0; i < heroes.size(); ++i) EXPECT_EQ(db.CharacterDataTable().All()[i], heroes[i]);
  EXPECT_EQ(db.GroupDataTable().FindByID("G0"), groups[0]);

  // One row alone is short enough to find in the file: 1.0 is ca 3f 80 00 00, not the integer 1.
  const CharacterData one = Hero("M0");
  // This block does go into the LZ4 envelope, as the next test shows. The bytes can still be found
  // because LZ4 copies data it has not met before unchanged, and SPD is the first field here to
  // hold 1.0.
  const std::vector<uint8_t> plain = DatabaseBuilder().Append(std::span(&one, 1)).Build();
  const std::vector<uint8_t> floatOne = Hex("a3 53 50 44 ca 3f 80 00 00");  // "SPD" 1.0f
  EXPECT_NE(std::search(plain.begin(), plain.end(), floatOne.begin(), floatOne.end()), plain.end());
}

TEST(DatabaseFile, ShortBlocksAreStoredPlainAndLongOnesInTheLz4Envelope) {
  const CharacterData one = Hero("M0");
  std::vector<uint8_t> file = DatabaseBuilder().Append(std::span(&one, 1)).Build();
  // map(1) + fixstr "CharacterData" + array(2) + two int 32 = 26 bytes, then the block
  EXPECT_EQ(file[26], 0xc7) << "an ext 8 envelope";
  // The envelope's extension type; the byte between holds its length. After the type comes an int
  // 32 with the size of the rows once unpacked.
  EXPECT_EQ(file[28], 99);
  EXPECT_EQ(file[29], 0xd2);

  const GroupData small{.ID = "G", .Name = "", .Count = 1, .CharacterIDs = {"M"}};
  file = DatabaseBuilder().Append(std::span(&small, 1)).Build();
  // The block starts at 22 instead of 26 because "GroupData" is four letters shorter than
  // "CharacterData".
  EXPECT_EQ(file[22], 0x91) << "a plain array";
}

TEST(DatabaseFile, AllThreeBlockEncodingsReadTheSame) {
  Bytes rows;
  // The inner call runs first, so M0 is written before M1.
  HeroMap(HeroMap(rows.Array(2), "M0"), "M1");
  const std::vector<uint8_t> plain = rows.out;
  ASSERT_LE(plain.size(), 63u);

  Bytes envelope;
  // Inside extension 99 the unpacked size comes first and the LZ4 bytes after it; the reader needs
  // that size to unpack them.
  std::vector<uint8_t> payload = Bytes().Int32(static_cast<int32_t>(plain.size())).out;
  const std::vector<uint8_t> packed = testing::Lz4(plain);
  payload.insert(payload.end(), packed.begin(), packed.end());
  envelope.Ext(99, payload);

  // The block-array form: two blocks, split inside the second row.
  const size_t cut = plain.size() / 2;
  const std::vector<uint8_t> first(plain.begin(), plain.begin() + static_cast<long>(cut)),
      second(plain.begin() + static_cast<long>(cut), plain.end());
  Bytes lengths;
  // Extension 98 lists the unpacked size of each block in order. The array therefore has three
  // entries: this list and the two blocks.
  lengths.Int(static_cast<int64_t>(first.size())).Int(static_cast<int64_t>(second.size()));
  Bytes blockArray;
  blockArray.Array(3).Ext(98, lengths.out).Bin(testing::Lz4(first)).Bin(testing::Lz4(second));

  // as_const gives the three pointers one type, which the braced list needs: `plain` is const and
  // the other two are not.
  for (const std::vector<uint8_t>* block : {&plain, &std::as_const(envelope.out), &std::as_const(blockArray.out)}) {
    const MemoryDatabase db(Bytes::File({{"CharacterData", *block}}));
    ASSERT_EQ(db.CharacterDataTable().Count(), 2u);
    const CharacterData& m1 = db.CharacterDataTable().FindByID("M1");
    EXPECT_EQ(m1.ATK, 7);
    EXPECT_FLOAT_EQ(m1.SPD, 1.5f);
    EXPECT_EQ(m1.Name, "");
    EXPECT_EQ(m1.Power, 0.0f) << "a field that never occurs keeps 0";
  }
}

TEST(DatabaseFile, ReaderIgnoresOrderAndUnknownKeysAndMatchesKeysExactly) {
  Bytes heroes;
  // The unknown key holds a nested value, an array with an empty map and a string. The reader has
  // to skip all of it, or it would take the pieces inside for the next keys.
  heroes.Array(1).Map(4).Str("ID").Str("M0").Str("Extra").Array(2).Map(0).Str("x").Str("HP").Int(5).Str("HP").Int(9);
  Bytes groups;
  groups.Array(1).Map(2).Str("id").Str("lower").Str("Id").Str("mixed");
  const MemoryDatabase db(Bytes::File({{"GroupData", groups.out}, {"CharacterData", heroes.out}}));
  EXPECT_EQ(db.CharacterDataTable().FindByID("M0").HP, 9) << "the later of two equal keys wins";
  ASSERT_EQ(db.GroupDataTable().Count(), 1u);
  EXPECT_EQ(db.GroupDataTable().All()[0].ID, "") << "\"id\" and \"Id\" do not fill ID";

  const MemoryDatabase heroesOnly(Bytes::File({{"CharacterData", heroes.out}}));
  EXPECT_EQ(heroesOnly.GroupDataTable().Count(), 0u);
  EXPECT_EQ(heroesOnly.CharacterDataTable().Count(), 1u);
}

TEST(DatabaseFile, MalformedFilesAreRefusedWithAReason) {
  Bytes oneRow;
  HeroMap(oneRow.Array(1), "M0");
  struct Case {
    const char* name;
    std::vector<uint8_t> file;
  };
  Bytes nilValue, threeInts, wrongType, notMap, nilRow, notArray, hugeArray, damaged, deep, emptyThenExt;
  nilValue.Map(1).Str("GroupData").Nil();
  threeInts.Map(1).Str("GroupData").Array(3).Int(0).Int(1).Int(2).Raw({0x90});
  wrongType.Array(1).Map(1).Str("ATK").Str("seven");
  notMap.Array(1).Int(3);
  nilRow.Array(2).Nil().Map(0);
  notArray.Map(0);
  hugeArray.Raw({0xdd, 0x7f, 0xff, 0xff, 0xff});  // declares 2^31 rows in 5 bytes
  // Declares 200 unpacked bytes but carries five bytes of data that cannot produce them.
  damaged.Ext(99, Bytes().Int32(200).Raw({0xff, 0xff, 0xff, 0xff, 0xff}).out);
  deep.Array(1).Map(1).Str("Deep");
  // The nesting sits under an unknown key, so the depth limit has to hold while a value is being
  // skipped as well.
  for (int i = 0; i < 100; ++i) deep.Array(1);
  deep.Nil();
  // The block-array form is also an array with extension 98 next. Here the array has no entries,
  // so the extension is stray data after the rows and not a list of block sizes.
  emptyThenExt.Array(0).Ext(98, {0x00});
  // In the case of bytes after the rows, the first 0x90 is already a complete empty array, which
  // leaves 11 bytes over.
  const std::vector<Case> cases = {
      {"empty file", {}},
      {"nil in place of a range", nilValue.out},
      {"a range of three", threeInts.out},
      {"bytes after the rows", Bytes::File({{"CharacterData", std::vector<uint8_t>(12, 0x90)}})},
      {"wrong field type", Bytes::File({{"CharacterData", wrongType.out}})},
      {"row not a map", Bytes::File({{"CharacterData", notMap.out}})},
      {"nil row", Bytes::File({{"GroupData", nilRow.out}})},
      {"block not an array", Bytes::File({{"CharacterData", notArray.out}})},
      {"huge declared length", Bytes::File({{"CharacterData", hugeArray.out}})},
      {"damaged LZ4", Bytes::File({{"CharacterData", damaged.out}})},
      {"nesting too deep", Bytes::File({{"CharacterData", deep.out}})},
      {"no rows, then an extension", Bytes::File({{"GroupData", emptyThenExt.out}})},
  };
  for (const Case& c : cases) EXPECT_THROW(MemoryDatabase{c.file}, DatabaseError) << c.name;

  // [10, 5] on a body of 12 bytes.
  Bytes header;
  // The range would end at 10 + 5 = 15, past the 12 bytes there are.
  header.Map(1).Str("CharacterData").Array(2).Int(10).Int(5).Raw(std::vector<uint8_t>(12, 0x90));
  EXPECT_THROW(MemoryDatabase{header.out}, DatabaseError);
}

TEST(DatabaseFile, BuilderRefusesATableTwiceAndEditingLeavesTheSourceAlone) {
  const CharacterData one = Hero("M0");
  DatabaseBuilder builder;
  builder.Append(std::span(&one, 1));
  // Misuse of the builder is a logic_error, unlike the DatabaseError for a bad file.
  EXPECT_THROW(builder.Append(std::span(&one, 1)), std::logic_error);

  const MemoryDatabase source(DatabaseBuilder().Append(std::vector{Hero("M1"), Hero("M0")}).Build());
  ImmutableBuilder edit = source.ToImmutableBuilder();
  // Diff goes by ID: M0 exists and is replaced, M2 is new and is added. With M1 removed after
  // that, M0 and M2 remain.
  edit.Diff(std::vector{Hero("M2"), Hero("M0", 3.0f)});
  const std::string gone[] = {"M1"};
  edit.RemoveCharacterData(gone);
  const MemoryDatabase edited = edit.Build();
  EXPECT_EQ(source.CharacterDataTable().Count(), 2u);
  EXPECT_EQ(source.CharacterDataTable().FindByID("M0").SPD, 1.0f);
  ASSERT_EQ(edited.CharacterDataTable().Count(), 2u);
  EXPECT_EQ(edited.CharacterDataTable().FindByID("M0").SPD, 3.0f);
  EXPECT_EQ(edited.CharacterDataTable().All()[1].ID, "M2");
  // Compares addresses, not content: a table without edits is not copied into the new database.
  EXPECT_EQ(&edited.GroupDataTable(), &source.GroupDataTable()) << "the untouched table is shared";

  // A database written back reads the same.
  const MemoryDatabase again(edited.ToDatabaseBuilder().Build());
  EXPECT_EQ(again.CharacterDataTable().FindByID("M2"), Hero("M2"));
  EXPECT_FALSE(again.Validate().IsValidationFailed());
}

}  // namespace
}  // namespace Quorbel::Data
