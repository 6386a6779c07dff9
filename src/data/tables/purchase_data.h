// The hero price ladder: row n is the gold price of a group's next hero when
// the group's shop level (its purchase count) is n.
#pragma once

#include <cstdint>

#include "data/tables/config_base.h"

namespace Tervalo::GameFramework {

struct PurchaseData {
  int32_t Price = 0;
  bool operator==(const PurchaseData&) const = default;
};

/// Cells: Price.
class PurchaseCollection : public ConfigBase<PurchaseData> {
 public:
  std::optional<std::vector<PurchaseData>> LoadDataFromText(std::string_view tx) const override;
  std::unique_ptr<ConfigTable> CreateEmpty() const override { return std::make_unique<PurchaseCollection>(); }

  /// 0 below 0, the last row's price from Count on, else row `level`'s
  /// (0 for a table without rows).
  int32_t GetPrice(int level) const;
};

}  // namespace Tervalo::GameFramework
