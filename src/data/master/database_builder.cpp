/*
 * Produces database files and edited copies of a loaded database. DatabaseBuilder encodes tables
 * into one growing body and notes where each block lies, and Build then writes that index in front
 * of the body. ImmutableBuilder works on tables in memory: its removals and diffs go through
 * Edited and end in ReplaceAll, which swaps in a new database. Both paths sort rows by ID first.
 */
#include "data/master/database_builder.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "data/master/file_codec.h"
#include "data/master/msgpack_read.h"

namespace Quorbel::Data {

namespace {

// Gives msgpack's packer the write call it needs. It holds a reference, so the vector must outlive
// it.
struct ByteSink {
  std::vector<uint8_t>& bytes;
  void write(const char* data, size_t size) { bytes.insert(bytes.end(), data, data + size); }
};

template <class Row>
void SortRows(std::vector<Row>& rows) {
  // Strings compare byte by byte, so "Z" comes before "a". The sort is not stable: rows with equal
  // IDs end up in no fixed order.
  std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.ID < b.ID; });
}

// Rows of `current` without `keys`, then `added` in place of equal IDs.
template <class Row>
std::vector<Row> Edited(std::span<const Row> current, std::span<const std::string> removed,
                        std::span<const Row> added) {
  std::set<std::string, std::less<>> drop(removed.begin(), removed.end());
  // Replaced rows are dropped like removed ones: with current A, B, C and added B, D, only A and C
  // are kept, and the result is A, new B, C, D.
  for (const Row& row : added) drop.insert(row.ID);
  std::vector<Row> out;
  for (const Row& row : current)
    if (!drop.contains(row.ID)) out.push_back(row);
  out.insert(out.end(), added.begin(), added.end());
  SortRows(out);
  return out;
}

}  // namespace

void SortByID(std::vector<CharacterData>& rows) { SortRows(rows); }
void SortByID(std::vector<GroupData>& rows) { SortRows(rows); }

DatabaseBuilder& DatabaseBuilder::Append(std::span<const CharacterData> rows) {
  // The span is read-only, so a copy is sorted and the caller's order stays as it was.
  std::vector<CharacterData> sorted(rows.begin(), rows.end());
  SortRows(sorted);
  AppendBlock(std::string(MemoryDatabase::kCharacterTableName), detail::WriteRows(sorted));
  return *this;
}

DatabaseBuilder& DatabaseBuilder::Append(std::span<const GroupData> rows) {
  std::vector<GroupData> sorted(rows.begin(), rows.end());
  SortRows(sorted);
  AppendBlock(std::string(MemoryDatabase::kGroupTableName), detail::WriteRows(sorted));
  return *this;
}

void DatabaseBuilder::AppendBlock(std::string tableName, std::vector<uint8_t> plainArray) {
  // The name is checked before anything is stored, so a throw leaves the builder as it was.
  for (const Entry& e : entries)
    if (e.name == tableName)
      throw std::logic_error("TableName is already appended in builder. TableName: " + tableName);
  const std::vector<uint8_t> block = detail::EncodeBlock(std::move(plainArray));
  // The offset is the body's size before the block goes in, so the entry must come first. Blocks
  // of 100 and 50 bytes get (0, 100) and (100, 50).
  entries.push_back({std::move(tableName), static_cast<int32_t>(body.size()), static_cast<int32_t>(block.size())});
  body.insert(body.end(), block.begin(), block.end());
}

std::vector<uint8_t> DatabaseBuilder::Build() const {
  std::vector<uint8_t> out;
  ByteSink sink{out};
  msgpack::packer<ByteSink> packer(sink);
  packer.pack_map(static_cast<uint32_t>(entries.size()));
  for (const Entry& e : entries) {
    packer.pack_str(static_cast<uint32_t>(e.name.size()));
    packer.pack_str_body(e.name.data(), static_cast<uint32_t>(e.name.size()));
    packer.pack_array(2);
    packer.pack_fix_int32(e.offset);  // always int 32, whatever the value
    packer.pack_fix_int32(e.length);
  }
  // Offsets count from the start of the body, not of the file, so the map can be written without
  // knowing its own size.
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

void ImmutableBuilder::ReplaceAll(std::vector<CharacterData> rows) {
  SortRows(rows);
  // Only the hero table is built anew; the group table is passed on as it is.
  current = MemoryDatabase(std::make_shared<Tables::CharacterDataTable>(std::move(rows)), current.groups);
}

void ImmutableBuilder::ReplaceAll(std::vector<GroupData> rows) {
  SortRows(rows);
  current = MemoryDatabase(current.characters, std::make_shared<Tables::GroupDataTable>(std::move(rows)));
}

void ImmutableBuilder::RemoveCharacterData(std::span<const std::string> keys) {
  // Edited copies the rows it keeps into a new vector before ReplaceAll replaces the database they
  // came from. Keys that match no row have no effect.
  ReplaceAll(Edited<CharacterData>(current.CharacterDataTable().All(), keys, {}));
}

void ImmutableBuilder::RemoveGroupData(std::span<const std::string> keys) {
  ReplaceAll(Edited<GroupData>(current.GroupDataTable().All(), keys, {}));
}

void ImmutableBuilder::Diff(std::span<const CharacterData> rows) {
  ReplaceAll(Edited<CharacterData>(current.CharacterDataTable().All(), {}, rows));
}

void ImmutableBuilder::Diff(std::span<const GroupData> rows) {
  ReplaceAll(Edited<GroupData>(current.GroupDataTable().All(), {}, rows));
}

}  // namespace Quorbel::Data
