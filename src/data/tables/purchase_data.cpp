/*
 * Turns a one-column CSV text into a price ladder and answers lookups by level.
 */
#include "data/tables/purchase_data.h"

#include "data/tables/csv_rows.h"

namespace Tervalo::GameFramework {

std::optional<std::vector<PurchaseData>> PurchaseCollection::LoadDataFromText(std::string_view tx) const {
  auto cells = ReadCsvRows(tx, 1);
  if (!cells) return std::nullopt;
  std::vector<PurchaseData> rows;
  for (const CsvRow& c : *cells) rows.push_back({.Price = CsvInt(c[0])});
  return rows;
}

int32_t PurchaseCollection::GetPrice(int level) const {
  // Ruling out an empty table first keeps back() defined. With rows 10, 20, 30, level 5 gives 30.
  if (level < 0 || records.empty()) return 0;
  if (level >= Count()) return records.back().Price;
  return records[static_cast<size_t>(level)].Price;
}

}  // namespace Tervalo::GameFramework
