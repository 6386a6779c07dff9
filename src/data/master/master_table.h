// The two tables of the master database: rows sorted by ID in ordinal order
// (byte by byte, shorter prefix first, so "M10" sorts before "M2") and found by
// binary search. A table takes its rows already sorted, as the file stores
// them, and never sorts them again: rows in any other order are found wrongly,
// which is why every producer sorts first and a downloaded file is checked.
#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/master/character_data.h"
#include "data/master/group_data.h"

namespace Quorbel::Data::Tables {

/// `FindByID` with a key that no row has.
class NotFoundError : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

/// Problems found by the database's checks, for the tools.
struct ValidationResult {
  struct Fault {
    std::string tableName;
    std::string columnName;
    std::string value;
    std::string message;
  };
  std::vector<Fault> faults;
  bool IsValidationFailed() const { return !faults.empty(); }
};

/// A description of one table, for the tools.
struct MetaTable {
  struct Property {
    std::string name;
    std::string type;  // "string", "int", "float" or "string[]"
  };
  struct Index {
    std::vector<std::string> columns;
    bool unique = false;
    std::string comparer;  // "Ordinal"
  };
  std::string rowType;
  std::string tableType;
  std::string tableName;
  std::vector<Property> properties;  // in the file's field order
  std::vector<Index> indexes;
};

template <class Row>
class MasterTable {
 public:
  MasterTable() = default;
  /// `sortedRows` must be sorted by ID already; it is kept as it is.
  explicit MasterTable(std::vector<Row> sortedRows) : rows(std::move(sortedRows)) {}

  static const std::string& PrimaryKeySelector(const Row& row) { return row.ID; }

  /// The row whose ID equals `key`; throws `NotFoundError` naming the row type and key.
  const Row& FindByID(std::string_view key) const;
  Row& FindByID(std::string_view key) { return const_cast<Row&>(std::as_const(*this).FindByID(key)); }
  /// The row, or null.
  const Row* TryFindByID(std::string_view key) const;
  Row* TryFindByID(std::string_view key) { return const_cast<Row*>(std::as_const(*this).TryFindByID(key)); }
  /// The row with that key, else its neighbour in sorted order: the next lower
  /// one when `selectLower`, else the next higher; clamped to the first or last
  /// row at the ends. Null only for an empty table.
  const Row* FindClosestByID(std::string_view key, bool selectLower = true) const;
  /// The rows with min <= ID <= max, ascending or descending.
  std::vector<const Row*> FindRangeByID(std::string_view min, std::string_view max, bool ascendant = true) const;

  /// Adds every ID that occurs more than once, under the column "ID".
  void ValidateUnique(ValidationResult& result) const;
  static MetaTable CreateMetaTable();

  std::span<const Row> All() const { return rows; }
  std::span<Row> All() { return rows; }
  size_t Count() const { return rows.size(); }

 private:
  std::vector<Row> rows;
};

class CharacterDataTable : public MasterTable<CharacterData> {
 public:
  using MasterTable::MasterTable;
};

class GroupDataTable : public MasterTable<GroupData> {
 public:
  using MasterTable::MasterTable;
};

extern template class MasterTable<CharacterData>;
extern template class MasterTable<GroupData>;

}  // namespace Quorbel::Data::Tables
