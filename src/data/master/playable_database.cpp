/*
 * Decides whether a database can be played and stops at the first fault. The order of the rows is
 * checked before the references between tables, because those are followed by binary search, which
 * works only on sorted rows. Reading a file and checking it are joined in one function that turns
 * either kind of failure into null and a reason.
 */
#include "data/master/playable_database.h"

#include <algorithm>

namespace Quorbel::Data {

namespace {

// Comparing neighbours is enough: when each ID is above the one before, the table is both sorted
// and free of repeats. "M2" followed by "M10" is refused, because "1" sorts below "2".
template <class Row>
std::optional<std::string> OrderFault(std::span<const Row> rows) {
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::string where = std::string(Row::kTableName) + " row " + std::to_string(i);
    if (rows[i].ID.empty()) return where + " has no ID";
    if (i == 0) continue;
    if (rows[i].ID == rows[i - 1].ID) return where + ": ID '" + rows[i].ID + "' repeats the row before";
    if (rows[i].ID < rows[i - 1].ID)
      return where + ": ID '" + rows[i].ID + "' is out of order after '" + rows[i - 1].ID + "'";
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> FindPlayabilityFault(const MemoryDatabase& db) {
  const auto& heroes = db.CharacterDataTable();
  const auto& groups = db.GroupDataTable();
  if (auto fault = OrderFault(heroes.All())) return fault;
  if (auto fault = OrderFault(groups.All())) return fault;

  for (const CharacterData& hero : heroes.All()) {
    const std::string where = std::string(CharacterData::kTableName) + " '" + hero.ID + "'";
    if (hero.HP <= 0) return where + ": HP " + std::to_string(hero.HP) + " is not above 0";
    if (!groups.TryFindByID(hero.Group)) return where + ": group '" + hero.Group + "' has no row";
  }
  for (const GroupData& group : groups.All()) {
    const std::string where = std::string(GroupData::kTableName) + " '" + group.ID + "'";
    // Must come before the loop, which indexes the list up to Count - 1.
    if (group.Count < 1 || static_cast<size_t>(group.Count) > group.CharacterIDs.size())
      return where + ": Count " + std::to_string(group.Count) + " is outside 1.." +
             std::to_string(group.CharacterIDs.size());
    // Only the entries in play need a hero row. Later entries may name heroes that the table
    // lacks.
    for (int32_t i = 0; i < group.Count; ++i) {
      const std::string& id = group.CharacterIDs[static_cast<size_t>(i)];
      if (!heroes.TryFindByID(id)) return where + ": hero '" + id + "' at entry " + std::to_string(i) + " has no row";
    }
  }
  for (const char* id : {kMeleeGroup, kRangedGroup})
    if (!groups.TryFindByID(id)) return std::string("GroupData has no row '") + id + "'";
  return std::nullopt;
}

std::shared_ptr<MemoryDatabase> BuildPlayableDatabase(std::span<const uint8_t> bytes, std::string& error) {
  // Only DatabaseError becomes a null result; other exceptions, such as a failed allocation, reach
  // the caller. On success the error text is left as it was.
  try {
    auto db = std::make_shared<MemoryDatabase>(bytes);
    if (auto fault = FindPlayabilityFault(*db)) {
      error = *fault;
      return nullptr;
    }
    return db;
  } catch (const DatabaseError& e) {
    error = e.what();
    return nullptr;
  }
}

}  // namespace Quorbel::Data
