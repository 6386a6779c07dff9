// The master database in memory: the hero table and the group table, built
// once per run from a database file (packaged "db.dat" or the verified
// download) and never changed afterwards, except for the bonus level's rewrite
// of its enemy heroes' stats. Editing makes new databases (see ImmutableBuilder).
//
// The file: a MessagePack map of table name -> [offset, length], then the
// tables' blocks back to back, offsets counting from the first byte after the
// map. A block is the table's rows as one MessagePack array sorted by ID,
// stored plain up to 63 bytes and as an LZ4 block in an extension of type 99
// from 64 bytes on; the reader also takes the LZ4 block-array form (type 98).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "data/master/master_table.h"

namespace Quorbel::Data {

/// A database file that does not read: the message says what and where.
class DatabaseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class DatabaseBuilder;
class ImmutableBuilder;

class MemoryDatabase {
 public:
  static constexpr std::string_view kCharacterTableName = "CharacterData";
  static constexpr std::string_view kGroupTableName = "GroupData";
  /// The largest file the reader takes, and the largest block it inflates.
  static constexpr size_t kMaxFileBytes = 16u << 20;
  static constexpr size_t kMaxBlockBytes = 64u << 20;

  /// Two empty tables.
  MemoryDatabase();
  /// A database over two existing tables, shared, not copied.
  MemoryDatabase(std::shared_ptr<Tables::CharacterDataTable> characters,
                 std::shared_ptr<Tables::GroupDataTable> groups);
  /// Reads a whole database file. Throws `DatabaseError` on malformed input and
  /// builds nothing. A table missing from the file's map is empty.
  explicit MemoryDatabase(std::span<const uint8_t> databaseBinary);

  const Tables::CharacterDataTable& CharacterDataTable() const { return *characters; }
  Tables::CharacterDataTable& CharacterDataTable() { return *characters; }
  const Tables::GroupDataTable& GroupDataTable() const { return *groups; }
  Tables::GroupDataTable& GroupDataTable() { return *groups; }

  // ---- tool side -------------------------------------------------------------
  /// A writer with the hero rows appended, then the group rows.
  DatabaseBuilder ToDatabaseBuilder() const;
  ImmutableBuilder ToImmutableBuilder() const;
  /// Repeated IDs of both tables.
  Tables::ValidationResult Validate() const;
  using TableRef = std::variant<std::monostate, const Tables::CharacterDataTable*, const Tables::GroupDataTable*>;
  /// The table named "CharacterData" or "GroupData", else monostate.
  static TableRef GetTable(const MemoryDatabase& db, std::string_view tableName);
  std::map<std::string, Tables::MetaTable> GetMetaDatabase() const;

 private:
  friend class ImmutableBuilder;
  std::shared_ptr<Tables::CharacterDataTable> characters;
  std::shared_ptr<Tables::GroupDataTable> groups;
};

}  // namespace Quorbel::Data
