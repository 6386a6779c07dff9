/*
 * Reads a database file into two tables and gives the tools access to them. The leading map yields
 * a range for each table, the range selects a block of the body, and the block is made plain and
 * decoded into rows. The tables are held by shared pointers, so copies of a database share their
 * rows, and a row changed through one copy changes in the others.
 */
#include "data/master/memory_database.h"

#include <map>

#include "data/master/database_builder.h"
#include "data/master/file_codec.h"
#include "data/master/msgpack_read.h"

namespace Quorbel::Data {

namespace {

// Signed and 64 bits wide, so a negative number from the file reaches the range check in ReadTable
// as it is.
struct BlockRange {
  int64_t offset = 0;
  int64_t length = 0;
};

// MessagePack objects hold non-negative integers in u64 and negative ones in i64, so the type
// decides which member is read. The 32-bit limit also means that offset plus length cannot
// overflow in ReadTable.
int64_t ReadHeaderInt(const msgpack::object& o, const std::string& table) {
  if (o.type == msgpack::type::POSITIVE_INTEGER && o.via.u64 <= static_cast<uint64_t>(INT32_MAX))
    return static_cast<int64_t>(o.via.u64);
  if (o.type == msgpack::type::NEGATIVE_INTEGER && o.via.i64 >= INT32_MIN) return o.via.i64;
  throw DatabaseError("the file's map gives " + table + " a position that is not a 32-bit integer");
}

std::map<std::string, BlockRange, std::less<>> ReadHeader(std::span<const uint8_t> bytes, size_t& bodyStart) {
  // Moves bodyStart just past the map. The handle owns the unpacked objects, so names are copied
  // into strings before it goes.
  auto handle = detail::UnpackBounded(bytes, bodyStart, "the file's map of tables");
  const msgpack::object& map = handle.get();
  if (map.type != msgpack::type::MAP) throw DatabaseError("the file does not begin with a map of tables");
  std::map<std::string, BlockRange, std::less<>> out;
  for (uint32_t i = 0; i < map.via.map.size; ++i) {
    const msgpack::object& key = map.via.map.ptr[i].key;
    const msgpack::object& value = map.via.map.ptr[i].val;
    if (key.type != msgpack::type::STR) throw DatabaseError("the file's map has a table name that is not a string");
    std::string name(key.via.str.ptr, key.via.str.size);
    if (value.type != msgpack::type::ARRAY || value.via.array.size != 2)
      throw DatabaseError("the file's map gives " + name + " no [offset, length] pair");
    // A name that occurs twice in the map keeps its last position.
    out[name] = {ReadHeaderInt(value.via.array.ptr[0], name), ReadHeaderInt(value.via.array.ptr[1], name)};
  }
  return out;
}

template <class Table, class Read>
std::shared_ptr<Table> ReadTable(const std::map<std::string, BlockRange, std::less<>>& header,
                                 std::span<const uint8_t> body, std::string_view name, Read read) {
  auto it = header.find(name);
  if (it == header.end()) return std::make_shared<Table>();  // a missing table is empty
  const BlockRange r = it->second;
  // Negative values are refused before the casts to size_t below could turn them into huge ones.
  // In a body of 100 bytes, offset 90 with length 10 passes and length 11 throws.
  if (r.offset < 0 || r.length < 0 || r.offset + r.length > static_cast<int64_t>(body.size()))
    throw DatabaseError(std::string(name) + " lies outside the file (offset " + std::to_string(r.offset) + ", length " +
                        std::to_string(r.length) + ", body " + std::to_string(body.size()) + " bytes)");
  // The plain bytes may lie in this buffer, so it has to live until the rows are read.
  std::vector<uint8_t> scratch;
  auto plain = detail::PlainBlock(body.subspan(static_cast<size_t>(r.offset), static_cast<size_t>(r.length)), scratch);
  return std::make_shared<Table>(read(plain));
}

}  // namespace

MemoryDatabase::MemoryDatabase()
    : characters(std::make_shared<Tables::CharacterDataTable>()), groups(std::make_shared<Tables::GroupDataTable>()) {}

MemoryDatabase::MemoryDatabase(std::shared_ptr<Tables::CharacterDataTable> characters,
                               std::shared_ptr<Tables::GroupDataTable> groups)
    : characters(std::move(characters)), groups(std::move(groups)) {}

MemoryDatabase::MemoryDatabase(std::span<const uint8_t> databaseBinary) {
  // Tested before unpacking, so an oversized input costs no parsing.
  if (databaseBinary.size() > kMaxFileBytes)
    throw DatabaseError("the file is " + std::to_string(databaseBinary.size()) + " bytes, more than a database can be");
  size_t bodyStart = 0;
  const auto header = ReadHeader(databaseBinary, bodyStart);
  const auto body = databaseBinary.subspan(bodyStart);
  // Names in the map other than the two asked for here are ignored.
  characters = ReadTable<Tables::CharacterDataTable>(header, body, kCharacterTableName, detail::ReadCharacterRows);
  groups = ReadTable<Tables::GroupDataTable>(header, body, kGroupTableName, detail::ReadGroupRows);
}

DatabaseBuilder MemoryDatabase::ToDatabaseBuilder() const {
  DatabaseBuilder builder;
  builder.Append(characters->All());
  builder.Append(groups->All());
  return builder;
}

ImmutableBuilder MemoryDatabase::ToImmutableBuilder() const { return ImmutableBuilder(*this); }

// Looks for repeated IDs only. Row order and references between the tables are not examined.
Tables::ValidationResult MemoryDatabase::Validate() const {
  Tables::ValidationResult result;
  characters->ValidateUnique(result);
  groups->ValidateUnique(result);
  return result;
}

// The pointer in the result is borrowed from the database and does not keep the table alive.
MemoryDatabase::TableRef MemoryDatabase::GetTable(const MemoryDatabase& db, std::string_view tableName) {
  if (tableName == kCharacterTableName) return &db.CharacterDataTable();
  if (tableName == kGroupTableName) return &db.GroupDataTable();
  return std::monostate{};
}

std::map<std::string, Tables::MetaTable> MemoryDatabase::GetMetaDatabase() const {
  return {{std::string(kCharacterTableName), Tables::CharacterDataTable::CreateMetaTable()},
          {std::string(kGroupTableName), Tables::GroupDataTable::CreateMetaTable()}};
}

}  // namespace Quorbel::Data
