/*
 * Cuts CSV text into trimmed cells and reads integers from them. ReadCsvRows checks the cell count
 * of each row it returns, so table readers can index up to minColumns - 1 without checking again.
 */
#include "data/tables/csv_rows.h"

#include <charconv>

#include "data/text_split.h"
#include "engine/core/log.h"

namespace Tervalo::GameFramework {

namespace {

using Quorbel::Data::SplitText;
using Quorbel::Data::TrimText;

constexpr size_t kHeaderLines = 2;

}  // namespace

std::optional<std::vector<CsvRow>> ReadCsvRows(std::string_view text, size_t minColumns) {
  // If the CR stayed, a blank line ending in CR LF would not be empty below and would count as a
  // row.
  std::string unified;
  unified.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] != '\r' || i + 1 >= text.size() || text[i + 1] != '\n') unified.push_back(text[i]);  // CR LF -> LF

  const std::vector<std::string_view> lines = SplitText(unified, '\n');
  // Text that passes can still give an empty vector, when the lines after the headers are all
  // empty.
  if (lines.size() < kHeaderLines + 1) return std::nullopt;
  std::vector<CsvRow> rows;
  for (size_t i = kHeaderLines; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    const std::vector<std::string_view> cells = SplitText(lines[i], ',');
    if (cells.size() < minColumns) {
      engine::LogError("Shit!Parse error! line " + std::to_string(i + 1) + " has " + std::to_string(cells.size()) +
                       " cells, the table reads " + std::to_string(minColumns) + ": \"" + std::string(lines[i]) + "\"");
      return std::nullopt;
    }
    CsvRow row;
    row.reserve(cells.size());
    for (std::string_view cell : cells) row.emplace_back(TrimText(cell));
    rows.push_back(std::move(row));
  }
  return rows;
}

int32_t CsvInt(std::string_view cell) {
  cell = TrimText(cell);
  // from_chars reads "-" but not "+", so one plus is dropped: "+7" gives 7, while "+-7" keeps its
  // plus and gives 0.
  if (cell.size() > 1 && cell[0] == '+' && cell[1] != '-') cell.remove_prefix(1);
  int32_t value = 0;
  const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
  // Trailing characters and overflow also give 0, as for "12a" or "2147483648".
  if (error != std::errc() || end != cell.data() + cell.size()) return 0;
  return value;
}

}  // namespace Tervalo::GameFramework
