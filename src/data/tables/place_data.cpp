/*
 * Parses two one-column CSV tables and looks their rows up by index. An id without a row of its
 * own gets row 0, so callers see null only when the table has no rows.
 */
#include "data/tables/place_data.h"

#include "data/tables/csv_rows.h"

namespace Tervalo::GameFramework {

namespace {

template <class Row, class Table>
const Row* RowOrFirst(const Table& table, int id) {
  if (const Row* row = table.At(id)) return row;
  return table.At(0);  // also for a negative id, which would index before the table
}

}  // namespace

std::optional<std::vector<EnviDataData>> EnviDataCollection::LoadDataFromText(std::string_view tx) const {
  auto cells = ReadCsvRows(tx, 1);
  // Text that fails to parse gives nullopt, which stays distinct from a table that parsed to no
  // rows.
  if (!cells) return std::nullopt;
  std::vector<EnviDataData> rows;
  // Cells are moved out, so `c` can't be const; `cells` isn't read again.
  for (CsvRow& c : *cells) rows.push_back({.Id = std::move(c[0])});
  return rows;
}

const EnviDataData* EnviDataCollection::GetEnviDataById(int id) const { return RowOrFirst<EnviDataData>(*this, id); }

std::optional<std::vector<MapDataData>> MapDataCollection::LoadDataFromText(std::string_view tx) const {
  auto cells = ReadCsvRows(tx, 1);
  if (!cells) return std::nullopt;
  std::vector<MapDataData> rows;
  for (CsvRow& c : *cells) rows.push_back({.IdChest = std::move(c[0])});
  return rows;
}

const MapDataData* MapDataCollection::GetMapDataById(int id) const { return RowOrFirst<MapDataData>(*this, id); }

}  // namespace Tervalo::GameFramework
