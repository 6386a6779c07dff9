// The environment table (the suffix of each environment's address, by map
// index) and the map table (a chest id per map, which nothing reads).
#pragma once

#include <string>

#include "data/tables/config_base.h"

namespace Tervalo::GameFramework {

struct EnviDataData {
  std::string Id;  // the address of an environment is "Environment_" + Id
  bool operator==(const EnviDataData&) const = default;
};

struct MapDataData {
  std::string IdChest;
  bool operator==(const MapDataData&) const = default;
};

/// Cells: Id.
class EnviDataCollection : public ConfigBase<EnviDataData> {
 public:
  std::optional<std::vector<EnviDataData>> LoadDataFromText(std::string_view tx) const override;
  std::unique_ptr<ConfigTable> CreateEmpty() const override { return std::make_unique<EnviDataCollection>(); }
  /// Row `id`, or row 0 from Count on (null for a table without rows).
  const EnviDataData* GetEnviDataById(int id) const;
};

/// Cells: IdChest.
class MapDataCollection : public ConfigBase<MapDataData> {
 public:
  std::optional<std::vector<MapDataData>> LoadDataFromText(std::string_view tx) const override;
  std::unique_ptr<ConfigTable> CreateEmpty() const override { return std::make_unique<MapDataCollection>(); }
  const MapDataData* GetMapDataById(int id) const;
};

}  // namespace Tervalo::GameFramework
