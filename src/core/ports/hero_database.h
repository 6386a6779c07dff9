// The master data that the hub reads: a hero's attack and a merge chain's
// heroes, by id. The data layer's in-memory database serves it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/task.h"

struct HeroRow {
  std::string id;
  int atk = 0;
};

struct HeroGroupRow {
  std::string id;
  int count = 0;                          // heroes in the chain
  std::vector<std::string> characterIds;  // in merge order
  /// The chain's last hero in play (entry `count` - 1; entries past it are
  /// outside the chain), or an empty text when there is no such entry.
  std::string GetLastCharacterID() const {
    if (count < 1 || static_cast<size_t>(count) > characterIds.size()) return {};
    return characterIds[static_cast<size_t>(count) - 1];
  }
};

class HeroDatabase {
 public:
  virtual ~HeroDatabase() = default;
  /// An unknown id, or a row that does not read, throws; the hub logs it.
  virtual std::optional<HeroRow> Character(const std::string& id) const = 0;
  virtual std::optional<HeroGroupRow> Group(const std::string& id) const = 0;
};

/// Where the database comes from: the verified online copy, or the packaged
/// file's bytes.
class HeroDatabaseSource {
 public:
  virtual ~HeroDatabaseSource() = default;
  /// The downloaded, verified database or its cache; null when there is none.
  virtual engine::Task<std::shared_ptr<const HeroDatabase>> LoadOnline() = 0;
  /// A database built from the packaged file's bytes; null when they do not build.
  virtual std::shared_ptr<const HeroDatabase> Build(const std::vector<uint8_t>& bytes) = 0;
};
