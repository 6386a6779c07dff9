// The hero and group tables as a designer edits them: CSV with a line of notes,
// a line naming the columns in the database's field order, then one row per
// line. Cells are split at "," (no quoting) and trimmed; a group's CharacterIDs
// are joined by "|". The tool turns these into the database file.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/master/character_data.h"
#include "data/master/group_data.h"

namespace Quorbel::Data {

/// A table that does not read; the message names the file, the line and the cell.
class TableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Rows in file order; throws TableError for a wrong header, a missing cell, a
/// number that does not read, or an ID that repeats an earlier row's.
std::vector<CharacterData> ReadCharacterCsv(std::string_view text, std::string_view fileName);
std::vector<GroupData> ReadGroupCsv(std::string_view text, std::string_view fileName);

/// The same form, as `dump` prints it.
std::string WriteCharacterCsv(const std::vector<CharacterData>& rows);
std::string WriteGroupCsv(const std::vector<GroupData>& rows);

}  // namespace Quorbel::Data
