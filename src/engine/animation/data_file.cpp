/*
 * Gathers the JSON files of a data folder and turns parsed values into numbers and curves. Reading
 * a folder notes each fault and carries on with the next file, while the parsing functions throw
 * at the first fault and leave catching to the caller.
 */
#include "engine/animation/data_file.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"

namespace engine {

std::vector<SourceFile> ReadDataFolder(const Assets& assets, std::string_view folder, std::string& faults) {
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(assets.Root() / folder, ec))
    if (entry.path().extension() == ".json") names.push_back((fs::path(folder) / entry.path().filename()).string());
  // A missing folder sets the error code and gives an empty iteration, so the result is one fault
  // line and no files.
  if (ec) faults += std::string(folder) + ": " + ec.message() + "\n";
  // A directory is listed in no fixed order; sorting makes load order, and so which duplicate gets
  // reported, the same everywhere.
  std::sort(names.begin(), names.end());
  std::vector<SourceFile> files;
  for (const std::string& name : names) {
    std::string error;
    if (auto text = assets.ReadText(name, &error)) {
      files.push_back({name, std::move(*text)});
    } else {
      faults += error + "\n";
    }
  }
  return files;
}

void FailAt(const std::string& where, const std::string& what) { throw DataFault(where + ": " + what); }

float NumberAt(const nlohmann::json& j, const std::string& where) {
  if (!j.is_number()) FailAt(where, "expected a number, found " + j.dump());
  return j.get<float>();
}

Curve ParseCurve(const nlohmann::json& j, const std::string& where) {
  bool linear = false;
  const nlohmann::json* keys = &j;
  if (j.is_object()) {
    linear = j.value("linear", false);
    if (!j.contains("keys")) FailAt(where, "a curve object needs \"keys\"");
    keys = &j["keys"];
  }
  if (!keys->is_array() || keys->empty()) FailAt(where, "expected a list of keys [time, value]");
  Curve curve;
  curve.interpolation = linear ? CurveInterpolation::Linear : CurveInterpolation::Hermite;
  std::vector<bool> sloped;
  for (size_t i = 0; i < keys->size(); ++i) {
    const nlohmann::json& k = (*keys)[i];
    const std::string at = where + ": key " + std::to_string(i + 1);
    if (!k.is_array() || k.size() < 2 || k.size() > 4) FailAt(at, "a key is [time, value] with up to two slopes");
    Keyframe key{NumberAt(k[0], at), NumberAt(k[1], at), 0, 0};
    if (k.size() >= 3) key.inTangent = key.outTangent = NumberAt(k[2], at);
    if (k.size() == 4) key.outTangent = NumberAt(k[3], at);
    // Times must rise strictly, as Curve::Evaluate searches the keys by time.
    if (!curve.keys.empty() && key.time <= curve.keys.back().time) FailAt(at, "time does not move forward");
    curve.keys.push_back(key);
    sloped.push_back(k.size() >= 3);
  }
  // SmoothTangents overwrites all slopes, so the given ones are put back afterwards. For [0, 0],
  // [1, 2, 5], [2, 4] it gives the middle key (4 - 0) / (2 - 0) = 2, and the copy restores 5.
  const std::vector<Keyframe> given = curve.keys;
  curve.SmoothTangents();
  for (size_t i = 0; i < given.size(); ++i)
    if (sloped[i]) curve.keys[i] = given[i];
  return curve;
}

}  // namespace engine
