#include "data/tables/csv_rows.h"

#include <charconv>

#include "engine/core/log.h"

namespace Tervalo::GameFramework {

namespace {

constexpr size_t kHeaderLines = 2;

std::string_view Trim(std::string_view s) {
  constexpr std::string_view kBlank = " \t\r\n\v\f";
  const size_t first = s.find_first_not_of(kBlank);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kBlank) - first + 1);
}

std::vector<std::string_view> Split(std::string_view s, char separator) {
  std::vector<std::string_view> out;
  for (size_t start = 0;;) {
    const size_t at = s.find(separator, start);
    out.push_back(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return out;
    start = at + 1;
  }
}

}  // namespace

std::optional<std::vector<CsvRow>> ReadCsvRows(std::string_view text, size_t minColumns) {
  std::string unified;
  unified.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) unified.push_back(text[i]);

  const std::vector<std::string_view> lines = Split(unified, '\n');
  if (lines.size() < kHeaderLines + 1) return std::nullopt;
  std::vector<CsvRow> rows;
  for (size_t i = kHeaderLines; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    const std::vector<std::string_view> cells = Split(lines[i], ',');
    if (cells.size() < minColumns) {
      engine::LogError("Shit!Parse error! line " + std::to_string(i + 1) + " has " + std::to_string(cells.size()) +
                       " cells, the table reads " + std::to_string(minColumns) + ": \"" + std::string(lines[i]) + "\"");
      return std::nullopt;
    }
    CsvRow row;
    row.reserve(cells.size());
    for (std::string_view cell : cells) row.emplace_back(Trim(cell));
    rows.push_back(std::move(row));
  }
  return rows;
}

int32_t CsvInt(std::string_view cell) {
  cell = Trim(cell);
  if (cell.size() > 1 && cell[0] == '+' && cell[1] != '-') cell.remove_prefix(1);
  int32_t value = 0;
  const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
  if (error != std::errc() || end != cell.data() + cell.size()) return 0;
  return value;
}

}  // namespace Tervalo::GameFramework
