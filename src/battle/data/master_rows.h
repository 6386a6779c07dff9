// Where the battle reads its master data: hero rows and merge chains by id.
// Rows are shared with the database that owns them; a handle keeps the row
// (and its database) alive, so a hero may hold its row for as long as it likes.
// One per run, provided to the world: `world.Provide<MasterRows>(&rows)`.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/ports/hero_database.h"
#include "data/master/character_data.h"
#include "data/master/group_data.h"
#include "data/master/memory_database.h"

namespace Quorbel {

class MasterRows {
 public:
  virtual ~MasterRows() = default;
  /// The hero row of that id, or null.
  virtual std::shared_ptr<const Data::CharacterData> Character(std::string_view id) const = 0;
  /// The same row for writing: the bonus level rewrites its enemies' stats.
  virtual std::shared_ptr<Data::CharacterData> EditCharacter(std::string_view id) = 0;
  /// The merge chain of that id, or null.
  virtual std::shared_ptr<const Data::GroupData> Group(std::string_view id) const = 0;
};

/// The rows of an in-memory database. It also serves the hub's narrower view of
/// the same data, so that the hub and the battle read one database.
class DatabaseRows final : public MasterRows, public HeroDatabase {
 public:
  explicit DatabaseRows(std::shared_ptr<Data::MemoryDatabase> database) : database(std::move(database)) {}

  std::shared_ptr<const Data::CharacterData> Character(std::string_view id) const override;
  std::shared_ptr<Data::CharacterData> EditCharacter(std::string_view id) override;
  std::shared_ptr<const Data::GroupData> Group(std::string_view id) const override;

  std::optional<HeroRow> Character(const std::string& id) const override;
  std::optional<HeroGroupRow> Group(const std::string& id) const override;

 private:
  std::shared_ptr<Data::MemoryDatabase> database;
};

}  // namespace Quorbel
