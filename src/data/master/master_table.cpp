/*
 * Implements the lookups and checks of the sorted table for both row types. One lower-bound search
 * serves the exact, closest and range lookups, which return pointers into the table's own vector,
 * so the table must outlive them. Changing a row's ID in place would break the order that the
 * search relies on.
 */
#include "data/master/master_table.h"

#include <algorithm>
#include <utility>

namespace Quorbel::Data::Tables {

namespace {

// Ordinal order: std::string compares bytes as unsigned, which for UTF-8 is the
// order of code points.
template <class Row>
auto LowerBound(std::span<const Row> rows, std::string_view key) {
  // Gives the first row whose ID is not below the key, or the end. Among M1, M10, M2 the key "M15"
  // lands on M2.
  return std::lower_bound(rows.begin(), rows.end(), key,
                          [](const Row& row, std::string_view k) { return std::string_view(row.ID) < k; });
}

template <class Row>
std::vector<MetaTable::Property> Properties();

template <>
std::vector<MetaTable::Property> Properties<CharacterData>() {
  return {{"ID", "string"},       {"Name", "string"},         {"Group", "string"}, {"ATK", "int"},      {"HP", "int"},
          {"SPD", "float"},       {"Stars", "int"},           {"Power", "float"},  {"CardType", "int"}, {"Gold", "int"},
          {"SkillRate", "float"}, {"SkillTrigger", "string"}, {"Ads", "int"}};
}

template <>
std::vector<MetaTable::Property> Properties<GroupData>() {
  return {{"ID", "string"}, {"Name", "string"}, {"Count", "int"}, {"CharacterIDs", "string[]"}};
}

}  // namespace

template <class Row>
const Row* MasterTable<Row>::TryFindByID(std::string_view key) const {
  const std::span<const Row> view(rows);
  auto it = LowerBound<Row>(view, key);
  // The search may land on the next higher row, so the ID still has to be compared.
  if (it == view.end() || it->ID != key) return nullptr;
  return &*it;
}

template <class Row>
const Row& MasterTable<Row>::FindByID(std::string_view key) const {
  if (const Row* row = TryFindByID(key)) return *row;
  throw NotFoundError(std::string(Row::kTableName) + " has no row with ID '" + std::string(key) + "'");
}

template <class Row>
const Row* MasterTable<Row>::FindClosestByID(std::string_view key, bool selectLower) const {
  if (rows.empty()) return nullptr;
  const std::span<const Row> view(rows);
  auto it = LowerBound<Row>(view, key);
  if (it != view.end() && it->ID == key) return &*it;
  // Among M1, M10, M2 the key "M15" gives M10 here and M2 below. The key "A" gives M1 either way.
  if (selectLower) return it == view.begin() ? &view.front() : &*(it - 1);
  return it == view.end() ? &view.back() : &*it;
}

template <class Row>
std::vector<const Row*> MasterTable<Row>::FindRangeByID(std::string_view min, std::string_view max,
                                                        bool ascendant) const {
  std::vector<const Row*> out;
  const std::span<const Row> view(rows);
  // With min above max the first row reached already exceeds max, so the result is empty.
  for (auto it = LowerBound<Row>(view, min); it != view.end() && std::string_view(it->ID) <= max; ++it)
    out.push_back(&*it);
  if (!ascendant) std::reverse(out.begin(), out.end());
  return out;
}

template <class Row>
void MasterTable<Row>::ValidateUnique(ValidationResult& result) const {
  std::vector<std::string_view> ids;
  ids.reserve(rows.size());
  for (const Row& row : rows) ids.emplace_back(row.ID);
  // Sorts its own views instead of relying on the row order, so repeats that are not neighbours in
  // the table are found too.
  std::sort(ids.begin(), ids.end());
  for (size_t i = 1; i < ids.size(); ++i) {
    // With three equal IDs, index 1 reports and index 2 is skipped because it equals index 0.
    if (ids[i] != ids[i - 1] || (i >= 2 && ids[i] == ids[i - 2])) continue;  // report each repeated ID once
    result.faults.push_back(
        {Row::kTableName, "ID", std::string(ids[i]),
         std::string(Row::kTableName) + ": ID '" + std::string(ids[i]) + "' occurs more than once"});
  }
}

template <class Row>
MetaTable MasterTable<Row>::CreateMetaTable() {
  const std::string name = Row::kTableName;
  return {.rowType = name,
          .tableType = name + "Table",
          .tableName = name,
          .properties = Properties<Row>(),
          .indexes = {{.columns = {"ID"}, .unique = true, .comparer = "Ordinal"}}};
}

// The header declares these two instantiations extern. Another row type needs a line in both
// places and its own Properties.
template class MasterTable<CharacterData>;
template class MasterTable<GroupData>;

}  // namespace Quorbel::Data::Tables
