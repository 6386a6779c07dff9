// Reading the game's JSON data files (clips, effects): the files of a folder,
// faults that say where they are, and curves.
//
// A curve is a list of keys, each [time, value], [time, value, slope] or
// [time, value, in-slope, out-slope]; keys without slopes get smooth ones
// (`Curve::SmoothTangents`). As { "linear": true, "keys": [...] } it runs
// straight from key to key.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/animation/curve.h"

namespace engine {

class Assets;

struct SourceFile {
  std::string name;  // as error messages name it, e.g. "clips/hero.json"
  std::string text;
};

/// The .json files of `folder` in the assets, in name order. A file that
/// cannot be read adds a line to `faults`.
std::vector<SourceFile> ReadDataFolder(const Assets& assets, std::string_view folder, std::string& faults);

/// A fault in a data file; the message says where in it.
struct DataFault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Throws `DataFault` with "where: what".
[[noreturn]] void FailAt(const std::string& where, const std::string& what);

/// Reads a number; throws `DataFault` naming `where` if `j` is not one.
float NumberAt(const nlohmann::json& j, const std::string& where);

/// Reads a curve; throws `DataFault` naming `where` and the key at fault.
Curve ParseCurve(const nlohmann::json& j, const std::string& where);

}  // namespace engine
