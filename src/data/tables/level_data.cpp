/*
 * Maps CSV cells by position to level and boss rows, passing on the nullopt of ReadCsvRows so that
 * SetDataFromText keeps the old rows.
 */
#include "data/tables/level_data.h"

#include "data/tables/csv_rows.h"

namespace Tervalo::GameFramework {

std::optional<std::vector<LevelDataData>> LevelDataCollection::LoadDataFromText(std::string_view tx) const {
  // The minimum of 5 is what makes c[4] valid below; a new column must raise both.
  auto cells = ReadCsvRows(tx, 5);
  if (!cells) return std::nullopt;
  std::vector<LevelDataData> rows;
  for (CsvRow& c : *cells)
    rows.push_back({.Level = CsvInt(c[0]),
                    .BoosterData = std::move(c[1]),
                    .EnemyFormations = std::move(c[2]),
                    .RetryBonus = std::move(c[3]),
                    .WinReward = CsvInt(c[4])});
  return rows;
}

std::optional<std::vector<BossDataData>> BossDataCollection::LoadDataFromText(std::string_view tx) const {
  auto cells = ReadCsvRows(tx, 3);
  if (!cells) return std::nullopt;
  std::vector<BossDataData> rows;
  for (CsvRow& c : *cells) {
    BossDataData row;
    row.Level = CsvInt(c[0]);
    // Copied from the same cell as Level, so "3" gives Level 3 and BoosterData "3"; WinReward
    // keeps its default 0.
    row.BoosterData = c[0];
    row.EnemyFormations = std::move(c[1]);
    row.RetryBonus = std::move(c[2]);
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace Tervalo::GameFramework
