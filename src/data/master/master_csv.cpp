/*
 * Turns CSV text into typed rows and rows back into CSV. Both readers hand a column list and a
 * lambda to one template, which checks the header and the cell count of a line before the lambda
 * picks its cells by position. The first fault throws, so a caller gets the whole table or
 * nothing.
 */
#include "data/master/master_csv.h"

#include <charconv>
#include <map>

#include "data/text_split.h"

namespace Quorbel::Data {

namespace {

// The order is a contract: the lambda in ReadCharacterCsv and the output of WriteCharacterCsv use
// the same positions, so a new or moved column must change in all three.
constexpr std::string_view kCharacterColumns =
    "ID,Name,Group,ATK,HP,SPD,Stars,Power,CardType,Gold,SkillRate,SkillTrigger,Ads";
constexpr std::string_view kGroupColumns = "ID,Name,Count,CharacterIDs";
constexpr size_t kFirstDataLine = 3;  // 1-based: a line of notes, a line of column names

/// One data line and where it stands, for messages.
struct Line {
  std::string_view file;
  size_t number;
  std::vector<std::string_view> cells;
  // Borrowed from ReadTable, as are the texts behind the views, so a Line must not outlive that
  // call.
  const std::vector<std::string_view>* columns;

  [[noreturn]] void Fail(const std::string& problem) const {
    throw TableError(std::string(file) + ":" + std::to_string(number) + ": " + problem);
  }
  std::string_view Cell(size_t i) const { return cells[i]; }
  std::string Text(size_t i) const { return std::string(cells[i]); }
  int32_t Int(size_t i) const {
    int32_t v = 0;
    const std::string_view c = cells[i];
    auto [end, error] = std::from_chars(c.data(), c.data() + c.size(), v);
    // from_chars stops at the first character it cannot use, so without the end test "12x" would
    // read as 12. A value beyond 32 bits, such as 2147483648, sets the error instead.
    if (c.empty() || error != std::errc() || end != c.data() + c.size())
      Fail(std::string((*columns)[i]) + " \"" + std::string(c) + "\" is not a whole number");
    return v;
  }
  float Float(size_t i) const {
    float v = 0;
    const std::string_view c = cells[i];
    auto [end, error] = std::from_chars(c.data(), c.data() + c.size(), v);
    if (c.empty() || error != std::errc() || end != c.data() + c.size())
      Fail(std::string((*columns)[i]) + " \"" + std::string(c) + "\" is not a number");
    return v;
  }
};

template <class Row, class Fill>
std::vector<Row> ReadTable(std::string_view text, std::string_view fileName, std::string_view columnsText, Fill fill) {
  std::vector<std::string_view> lines = SplitText(text, '\n', true);
  const std::vector<std::string_view> columns = SplitText(columnsText, ',', true);
  // The size test comes first because lines[1] is read right after it. The names must match in
  // number, order and case.
  if (lines.size() < kFirstDataLine - 1 || SplitText(lines[1], ',', true) != columns)
    throw TableError(std::string(fileName) + ":2: the columns must be " + std::string(columnsText));
  std::vector<Row> rows;
  std::map<std::string, size_t, std::less<>> seen;  // ID -> line
  for (size_t i = kFirstDataLine - 1; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    Line line{fileName, i + 1, SplitText(lines[i], ',', true), &columns};
    // Cell, Text, Int and Float index without a check, so the lambda may run only once the count
    // is known to match.
    if (line.cells.size() != columns.size())
      line.Fail("has " + std::to_string(line.cells.size()) + " cells, the table has " + std::to_string(columns.size()));
    Row row = fill(line);
    if (row.ID.empty()) line.Fail("ID is empty");
    if (auto [it, fresh] = seen.emplace(row.ID, line.number); !fresh)
      line.Fail("ID '" + row.ID + "' repeats line " + std::to_string(it->second));
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string Number(float v) {
  char buffer[32];
  // Without a format, to_chars writes the shortest text that reads back as the same float, such as
  // 0.1 for 0.1f. That fits well within 32 characters.
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, v);
  return std::string(buffer, end);
}

}  // namespace

std::vector<CharacterData> ReadCharacterCsv(std::string_view text, std::string_view fileName) {
  return ReadTable<CharacterData>(text, fileName, kCharacterColumns, [](const Line& l) {
    return CharacterData{.ID = l.Text(0),
                         .Name = l.Text(1),
                         .Group = l.Text(2),
                         .ATK = l.Int(3),
                         .HP = l.Int(4),
                         .SPD = l.Float(5),
                         .Stars = l.Int(6),
                         .Power = l.Float(7),
                         .CardType = l.Int(8),
                         .Gold = l.Int(9),
                         .SkillRate = l.Float(10),
                         .SkillTrigger = l.Text(11),
                         .Ads = l.Int(12)};
  });
}

std::vector<GroupData> ReadGroupCsv(std::string_view text, std::string_view fileName) {
  return ReadTable<GroupData>(text, fileName, kGroupColumns, [](const Line& l) {
    GroupData row{.ID = l.Text(0), .Name = l.Text(1), .Count = l.Int(2), .CharacterIDs = {}};
    // Tested first so that an empty cell gives an empty list, whatever the split makes of empty
    // text.
    if (!l.Cell(3).empty())
      for (std::string_view id : SplitText(l.Cell(3), '|', true)) row.CharacterIDs.emplace_back(id);
    return row;
  });
}

std::string WriteCharacterCsv(const std::vector<CharacterData>& rows) {
  // The reader skips the first line and expects the column names on the second, so the note has to
  // stay exactly one line.
  std::string out = "Heroes\n" + std::string(kCharacterColumns) + "\n";
  for (const CharacterData& r : rows)
    out += r.ID + "," + r.Name + "," + r.Group + "," + std::to_string(r.ATK) + "," + std::to_string(r.HP) + "," +
           Number(r.SPD) + "," + std::to_string(r.Stars) + "," + Number(r.Power) + "," + std::to_string(r.CardType) +
           "," + std::to_string(r.Gold) + "," + Number(r.SkillRate) + "," + r.SkillTrigger + "," +
           std::to_string(r.Ads) + "\n";
  return out;
}

std::string WriteGroupCsv(const std::vector<GroupData>& rows) {
  std::string out = "Merge chains\n" + std::string(kGroupColumns) + "\n";
  for (const GroupData& r : rows) {
    out += r.ID + "," + r.Name + "," + std::to_string(r.Count) + ",";
    for (size_t i = 0; i < r.CharacterIDs.size(); ++i) out += (i ? "|" : "") + r.CharacterIDs[i];
    out += "\n";
  }
  return out;
}

}  // namespace Quorbel::Data
