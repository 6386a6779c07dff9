// The CSV form of the tuning tables: two header lines that are not read, then
// one row per line, cells split at every "," with no quoting, each cell trimmed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tervalo::GameFramework {

using CsvRow = std::vector<std::string>;

/// The data rows of `text`. Nullopt when the text has fewer than three lines
/// (silently), or when a row has fewer than `minColumns` cells (logged as a
/// parse error naming the line). Empty lines are skipped; a line of spaces is a row.
std::optional<std::vector<CsvRow>> ReadCsvRows(std::string_view text, size_t minColumns);

/// An optionally signed decimal 32-bit integer; 0 for anything else.
int32_t CsvInt(std::string_view cell);

}  // namespace Tervalo::GameFramework
