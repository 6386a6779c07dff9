/*
 * Converts the rows of both tables to and from one MessagePack array of maps keyed by field name.
 * Writing streams straight into a growing byte buffer, while reading first unpacks the whole array
 * into objects and then copies each value into a typed row. Fields are matched by name, so their
 * order in the file does not matter, and a missing field keeps the value a new row starts with.
 */
#include <bit>
#include <cmath>
#include <string>

#include "data/master/file_codec.h"
#include "data/master/msgpack_read.h"

namespace Quorbel::Data::detail {

namespace {

// ---- writing -------------------------------------------------------------------

struct ByteSink {
  std::vector<uint8_t> bytes;
  // The packer calls write with this signature on its stream, so the name and the parameters are
  // fixed by the library.
  void write(const char* data, size_t size) { bytes.insert(bytes.end(), data, data + size); }
};

class RowWriter {
 public:
  // The packer keeps a reference to the same sink, so bytes written directly by Float fall in
  // sequence with the packer's own. The sink must outlive the writer.
  explicit RowWriter(ByteSink& sink) : sink(sink), packer(sink) {}

  // Writes only the header. The caller must follow it with exactly n values, or after Map with n
  // pairs of key and value.
  void Array(size_t n) { packer.pack_array(static_cast<uint32_t>(n)); }
  void Map(size_t n) { packer.pack_map(static_cast<uint32_t>(n)); }
  void Key(std::string_view name) { String(name); }  // every field name is short: a fixstr
  void String(std::string_view s) {
    // The length counts bytes, not characters, which matters for text in UTF-8.
    packer.pack_str(static_cast<uint32_t>(s.size()));
    packer.pack_str_body(s.data(), static_cast<uint32_t>(s.size()));
  }
  void Int(int32_t v) { packer.pack_int32(v); }  // the shortest form
  // The packer writes a whole-valued float as an integer; the file wants float 32.
  void Float(float v) {
    const uint32_t bits = std::bit_cast<uint32_t>(v);
    // The marker 0xca announces a float 32, and its four bytes follow with the most significant
    // first. The value 1.0 has the bits 0x3f800000 and becomes ca 3f 80 00 00.
    const char out[5] = {static_cast<char>(0xca), static_cast<char>(bits >> 24), static_cast<char>(bits >> 16),
                         static_cast<char>(bits >> 8), static_cast<char>(bits)};
    sink.write(out, sizeof out);
  }

 private:
  ByteSink& sink;
  msgpack::packer<ByteSink> packer;
};

void Write(RowWriter& w, const CharacterData& row) {
  // Must equal the number of keys written below. With a wrong count a reader would take a later
  // key for the next row, or the next row for a key.
  w.Map(13);
  w.Key("ID"), w.String(row.ID);
  w.Key("Name"), w.String(row.Name);
  w.Key("Group"), w.String(row.Group);
  w.Key("ATK"), w.Int(row.ATK);
  w.Key("HP"), w.Int(row.HP);
  w.Key("SPD"), w.Float(row.SPD);
  w.Key("Stars"), w.Int(row.Stars);
  w.Key("Power"), w.Float(row.Power);
  w.Key("CardType"), w.Int(row.CardType);
  w.Key("Gold"), w.Int(row.Gold);
  w.Key("SkillRate"), w.Float(row.SkillRate);
  w.Key("SkillTrigger"), w.String(row.SkillTrigger);
  w.Key("Ads"), w.Int(row.Ads);
}

void Write(RowWriter& w, const GroupData& row) {
  // The list counts as a single value of the map, however many IDs it holds.
  w.Map(4);
  w.Key("ID"), w.String(row.ID);
  w.Key("Name"), w.String(row.Name);
  w.Key("Count"), w.Int(row.Count);
  w.Key("CharacterIDs"), w.Array(row.CharacterIDs.size());
  for (const std::string& id : row.CharacterIDs) w.String(id);
}

template <class Row>
std::vector<uint8_t> WriteAll(std::span<const Row> rows) {
  ByteSink sink;
  RowWriter writer(sink);
  writer.Array(rows.size());
  for (const Row& row : rows) Write(writer, row);
  // A member of a local object is not moved on its own, so the explicit move saves copying the
  // whole buffer.
  return std::move(sink.bytes);
}

// ---- reading -------------------------------------------------------------------

/// Where a value was read, for the error message.
struct Place {
  const char* table;
  size_t row;
  // Views the key inside the unpacked objects, so it is good only while the handle in ReadAll
  // lives.
  std::string_view field;

  // Because this cannot return, ReadInt and ReadFloat may end with a call to it and no return
  // value.
  [[noreturn]] void Fail(const char* problem) const {
    throw DatabaseError(std::string(table) + " row " + std::to_string(row) + ": " + std::string(field) + " " + problem);
  }
};

int32_t ReadInt(const msgpack::object& o, const Place& at) {
  // 2147483647 is taken and 2147483648 is refused. A float fails as well, even a whole one such as
  // 5.0.
  if (o.type == msgpack::type::POSITIVE_INTEGER && o.via.u64 <= static_cast<uint64_t>(INT32_MAX))
    return static_cast<int32_t>(o.via.u64);
  if (o.type == msgpack::type::NEGATIVE_INTEGER && o.via.i64 >= INT32_MIN) return static_cast<int32_t>(o.via.i64);
  at.Fail("is not a 32-bit integer");
}

float ReadFloat(const msgpack::object& o, const Place& at) {
  switch (o.type) {
    case msgpack::type::FLOAT32:
    case msgpack::type::FLOAT64:
      // The library widens both float sizes to a double in the same member, so one cast serves
      // both.
      return static_cast<float>(o.via.f64);
    case msgpack::type::POSITIVE_INTEGER:
      // Integers are accepted because a packer may store a whole value such as 2.0 as the integer
      // 2.
      return static_cast<float>(o.via.u64);
    case msgpack::type::NEGATIVE_INTEGER:
      return static_cast<float>(o.via.i64);
    default:
      at.Fail("is not a number");
  }
}

// Nil is a string that is none; rows hold it as the empty text.
std::string ReadString(const msgpack::object& o, const Place& at) {
  if (o.type == msgpack::type::NIL) return {};
  if (o.type != msgpack::type::STR) at.Fail("is not a string");
  // The bytes have no terminating zero and belong to the unpacked handle, so they are copied by
  // length.
  return std::string(o.via.str.ptr, o.via.str.size);
}

std::vector<std::string> ReadStringList(const msgpack::object& o, const Place& at) {
  if (o.type == msgpack::type::NIL) return {};
  if (o.type != msgpack::type::ARRAY) at.Fail("is not a list of strings");
  std::vector<std::string> out;
  // The size comes from the file, but UnpackBounded has already held it to the number of input
  // bytes. A nil entry becomes an empty string, and a bad one is reported under the list's field
  // name.
  out.reserve(o.via.array.size);
  for (uint32_t i = 0; i < o.via.array.size; ++i) out.push_back(ReadString(o.via.array.ptr[i], at));
  return out;
}

// A key that occurs twice overwrites the earlier value. A new field needs a branch here, a line in
// Write and a higher count in its Map call.
void ReadField(CharacterData& row, std::string_view key, const msgpack::object& v, const Place& at) {
  if (key == "ID")
    row.ID = ReadString(v, at);
  else if (key == "Name")
    row.Name = ReadString(v, at);
  else if (key == "Group")
    row.Group = ReadString(v, at);
  else if (key == "ATK")
    row.ATK = ReadInt(v, at);
  else if (key == "HP")
    row.HP = ReadInt(v, at);
  else if (key == "SPD")
    row.SPD = ReadFloat(v, at);
  else if (key == "Stars")
    row.Stars = ReadInt(v, at);
  else if (key == "Power")
    row.Power = ReadFloat(v, at);
  else if (key == "CardType")
    row.CardType = ReadInt(v, at);
  else if (key == "Gold")
    row.Gold = ReadInt(v, at);
  else if (key == "SkillRate")
    row.SkillRate = ReadFloat(v, at);
  else if (key == "SkillTrigger")
    row.SkillTrigger = ReadString(v, at);
  else if (key == "Ads")
    row.Ads = ReadInt(v, at);
  // any other key is a field of another version of the file: its value is skipped
}

// Unknown keys fall through here too and leave the row unchanged.
void ReadField(GroupData& row, std::string_view key, const msgpack::object& v, const Place& at) {
  if (key == "ID")
    row.ID = ReadString(v, at);
  else if (key == "Name")
    row.Name = ReadString(v, at);
  else if (key == "Count")
    row.Count = ReadInt(v, at);
  else if (key == "CharacterIDs")
    row.CharacterIDs = ReadStringList(v, at);
}

template <class Row>
std::vector<Row> ReadAll(std::span<const uint8_t> plain) {
  const char* table = Row::kTableName;
  size_t offset = 0;
  auto handle = UnpackBounded(plain, offset, table);
  const msgpack::object& array = handle.get();
  if (array.type != msgpack::type::ARRAY) throw DatabaseError(std::string(table) + " is not an array of rows");
  // Unpacking moved the offset to the end of the array. The rows must fill the block exactly, so a
  // block with a wrong length does not pass unnoticed.
  if (offset != plain.size()) throw DatabaseError(std::string(table) + " has bytes after its rows");

  // All rows are created with their defaults first, and the loop fills them in place at the same
  // index as in the file.
  std::vector<Row> rows(array.via.array.size);
  for (uint32_t i = 0; i < array.via.array.size; ++i) {
    const msgpack::object& map = array.via.array.ptr[i];
    Place at{table, i, {}};
    // The game cannot look up a row that is none, so such a file is refused.
    if (map.type == msgpack::type::NIL)
      throw DatabaseError(std::string(table) + " row " + std::to_string(i) + " is nil");
    if (map.type != msgpack::type::MAP)
      throw DatabaseError(std::string(table) + " row " + std::to_string(i) + " is not a map");
    for (uint32_t k = 0; k < map.via.map.size; ++k) {
      const msgpack::object& key = map.via.map.ptr[k].key;
      // The string member of the object has a meaning only for this type, so the test comes before
      // the view is made.
      if (key.type != msgpack::type::STR)
        throw DatabaseError(std::string(table) + " row " + std::to_string(i) + " has a key that is not a string");
      // Set before the value is read, so that an error names the field at fault.
      at.field = std::string_view(key.via.str.ptr, key.via.str.size);
      ReadField(rows[i], at.field, map.via.map.ptr[k].val, at);
    }
  }
  // The rows keep the file's order, which is neither sorted nor checked here.
  return rows;
}

}  // namespace

// Rows are written in the order given, so the caller must have sorted them by ID.
std::vector<uint8_t> WriteRows(std::span<const CharacterData> rows) { return WriteAll(rows); }
std::vector<uint8_t> WriteRows(std::span<const GroupData> rows) { return WriteAll(rows); }
// The readers need two names because overloads cannot differ by return type alone.
std::vector<CharacterData> ReadCharacterRows(std::span<const uint8_t> plain) { return ReadAll<CharacterData>(plain); }
std::vector<GroupData> ReadGroupRows(std::span<const uint8_t> plain) { return ReadAll<GroupData>(plain); }

}  // namespace Quorbel::Data::detail
