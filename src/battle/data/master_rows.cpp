/*
 * Serves one shared database in two forms: handles onto the rows themselves, and small values
 * built from a few of their fields. Without a database each lookup gives null or an empty
 * optional.
 */
#include "battle/data/master_rows.h"

#include <algorithm>

namespace Quorbel {

std::shared_ptr<const Data::CharacterData> DatabaseRows::Character(std::string_view id) const {
  const Data::CharacterData* row = database ? database->CharacterDataTable().TryFindByID(id) : nullptr;
  // The aliasing constructor points at the row but shares ownership of the database, so the row is
  // never deleted by itself.
  return row ? std::shared_ptr<const Data::CharacterData>(database, row) : nullptr;
}

std::shared_ptr<Data::CharacterData> DatabaseRows::EditCharacter(std::string_view id) {
  Data::CharacterData* row = database ? database->CharacterDataTable().TryFindByID(id) : nullptr;
  // No copy is made: writes go to the very row the table returned.
  return row ? std::shared_ptr<Data::CharacterData>(database, row) : nullptr;
}

std::shared_ptr<const Data::GroupData> DatabaseRows::Group(std::string_view id) const {
  const Data::GroupData* row = database ? database->GroupDataTable().TryFindByID(id) : nullptr;
  return row ? std::shared_ptr<const Data::GroupData>(database, row) : nullptr;
}

// A std::string argument picks this overload, a std::string_view the handle one.
std::optional<HeroRow> DatabaseRows::Character(const std::string& id) const {
  if (!database) return std::nullopt;
  const Data::CharacterData& row = database->CharacterDataTable().FindByID(id);
  return HeroRow{row.ID, row.ATK};
}

std::optional<HeroGroupRow> DatabaseRows::Group(const std::string& id) const {
  if (!database) return std::nullopt;
  const Data::GroupData& row = database->GroupDataTable().FindByID(id);
  // The hub reads a chain's last hero as its last entry: hand it the heroes in play only.
  const auto inPlay =
      static_cast<size_t>(std::clamp<int32_t>(row.Count, 0, static_cast<int32_t>(row.CharacterIDs.size())));
  // Of five ids, a Count of 3 hands over the first three, 7 all five and -1 none; Count itself is
  // passed on unclamped.
  return HeroGroupRow{row.ID, row.Count,
                      std::vector<std::string>(row.CharacterIDs.begin(),
                                               row.CharacterIDs.begin() + static_cast<std::ptrdiff_t>(inPlay))};
}

}  // namespace Quorbel
