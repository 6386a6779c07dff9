// The game's tuning tables: ordered rows found by position, packaged with the
// game and replaceable at start-up by CSV text (downloaded, or its cached copy).
// A table object is shared by everyone who reads it; applying new text swaps
// its rows in place, so every holder sees the new rows from then on.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace Tervalo::GameFramework {

enum class Status { Initial = 0, Loaded = 1 };

struct ConfigStatus {
  Status status = Status::Initial;  // nothing sets Loaded
};

/// Any table, for the managers that hold tables of several row types.
class ConfigTable {
 public:
  static constexpr std::string_view kSetDataFromText = "SetDataFromText";

  virtual ~ConfigTable() = default;
  virtual int Count() const = 0;
  /// Parses CSV text and makes the rows the table's own. Text that does not
  /// parse, or parses to no rows, leaves the rows as they were: false.
  virtual bool SetDataFromText(std::string_view tx) = 0;
  /// A new, empty table of the same type.
  virtual std::unique_ptr<ConfigTable> CreateEmpty() const = 0;

  /// Calls an operation by its name with text arguments: "SetDataFromText"
  /// with one text. Nullopt when the table has no such operation; else its result.
  virtual std::optional<bool> Invoke(std::string_view method, std::span<const std::string> args);

  ConfigStatus cofStatus;
};

/// A table of rows of type T.
template <class T>
class ConfigBase : public ConfigTable {
 public:
  using Row = T;

  /// The row at `index`, or null outside 0 .. Count - 1.
  const T* At(int index) const {
    return index >= 0 && index < Count() ? &records[static_cast<size_t>(index)] : nullptr;
  }
  /// Replaces the row at `index`; ignored outside 0 .. Count - 1.
  void SetAt(int index, T row) {
    if (index >= 0 && index < Count()) records[static_cast<size_t>(index)] = std::move(row);
  }
  int Count() const override { return static_cast<int>(records.size()); }
  auto begin() const { return records.begin(); }
  auto end() const { return records.end(); }

  /// The rows of CSV text (two header lines, then one row per line), or
  /// nullopt when it does not parse. Does not touch the table.
  virtual std::optional<std::vector<T>> LoadDataFromText(std::string_view tx) const = 0;

  bool SetDataFromText(std::string_view tx) override {
    auto rows = LoadDataFromText(tx);
    if (!rows) return false;
    // The game indexes every table by position and cannot run on one without rows.
    if (rows->empty()) {
      engine::LogWarning("ConfigBase-SetDataFromText: the text has no rows; the table keeps its " +
                         std::to_string(records.size()));
      return false;
    }
    records = std::move(*rows);
    return true;
  }

  std::vector<T> records;
};

}  // namespace Tervalo::GameFramework
