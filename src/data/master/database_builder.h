// Writers of database files, for the tools: nothing in the game writes one.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/master/memory_database.h"

namespace Quorbel::Data {

/// Writes a database file: each appended table becomes one block, in the order
/// appended. Rows are sorted by ID (ordinal) on the way; floats are written as
/// float 32 whatever their value, integers in their shortest form.
class DatabaseBuilder {
 public:
  /// Throws std::logic_error when a table is appended a second time.
  DatabaseBuilder& Append(std::span<const CharacterData> rows);
  DatabaseBuilder& Append(std::span<const GroupData> rows);
  /// The whole file: the map of blocks, then the blocks.
  std::vector<uint8_t> Build() const;

 private:
  void AppendBlock(std::string tableName, std::vector<uint8_t> plainArray);

  struct Entry {
    std::string name;
    int32_t offset = 0;
    int32_t length = 0;
  };
  std::vector<Entry> entries;
  std::vector<uint8_t> body;
};

/// A copy-on-write editor: every step builds a new table and a new database
/// that shares the untouched table. The database it started from never changes.
class ImmutableBuilder {
 public:
  explicit ImmutableBuilder(MemoryDatabase start) : current(std::move(start)) {}

  void ReplaceAll(std::vector<CharacterData> rows);
  void ReplaceAll(std::vector<GroupData> rows);
  void RemoveCharacterData(std::span<const std::string> keys);
  void RemoveGroupData(std::span<const std::string> keys);
  /// Adds rows with new IDs and replaces rows with existing ones.
  void Diff(std::span<const CharacterData> rows);
  void Diff(std::span<const GroupData> rows);

  MemoryDatabase Build() const { return current; }

 private:
  MemoryDatabase current;
};

/// Sorts rows by ID in ordinal order, as every producer of a table must.
void SortByID(std::vector<CharacterData>& rows);
void SortByID(std::vector<GroupData>& rows);

}  // namespace Quorbel::Data
