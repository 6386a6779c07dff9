/*
 * Holds typed values in a map that is filled from the file once, in the constructor, and written
 * back whole by `Save`. Getters and setters touch only the map; a change marks it dirty, and one
 * that is not saved is lost with the object. The type stored under a key decides which getters can
 * read it.
 */
#include "platform/desktop/file_preferences.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace platform {

using json = nlohmann::json;

namespace {
constexpr int kMaxSetAsideNames = 100;  // preferences.damaged-1.json ... before giving up on a free name
}

FilePreferences::FilePreferences(FileSystem& files, std::string fileName)
    : files(files), fileName(std::move(fileName)) {
  Load();
}

void FilePreferences::Load() {
  if (!files.Exists(fileName)) return;
  auto text = files.Read(fileName);
  std::string fault;
  if (!text) {
    fault = text.Error();
  } else {
    json root = json::parse(*text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
      fault = "not a JSON object";
    } else {
      // One bad value condemns the whole file: the loop stops at the first fault, and the entries
      // already taken are cleared below.
      for (auto it = root.begin(); it != root.end() && fault.empty(); ++it) {
        const json& v = it.value();
        // 1 becomes an int and 1.0 a float. An integer such as 3000000000, above the int maximum
        // of 2147483647, is not turned into a float but ends as a fault.
        if (v.is_number_integer() && v.get<int64_t>() >= std::numeric_limits<int>::min() &&
            v.get<int64_t>() <= std::numeric_limits<int>::max())
          values[it.key()] = static_cast<int>(v.get<int64_t>());
        else if (v.is_number_float())
          values[it.key()] = static_cast<float>(v.get<double>());
        else if (v.is_string())
          values[it.key()] = v.get<std::string>();
        else
          fault = fmt::format("'{}' is neither a number nor a string", it.key());
      }
    }
  }
  if (fault.empty()) return;

  values.clear();
  const std::string stem = fileName.ends_with(".json") ? fileName.substr(0, fileName.size() - 5) : fileName;
  // For preferences.json, n = 1 tries preferences.damaged.json and n = 2 tries
  // preferences.damaged-2.json. A taken name is passed over, which keeps the file set aside by an
  // earlier run; a failed rename moves on to the next name too.
  for (int n = 1; n <= kMaxSetAsideNames && setAside.empty(); ++n) {
    std::string candidate = n == 1 ? stem + ".damaged.json" : fmt::format("{}.damaged-{}.json", stem, n);
    if (!files.Exists(candidate) && files.Rename(fileName, candidate)) setAside = std::move(candidate);
  }
  if (setAside.empty()) (void)files.Delete(fileName);  // no name was free: start clean all the same
  engine::LogWarning(fmt::format("Preferences: {}/{} is damaged ({}); {} and starting with none", files.Root(),
                                 fileName, fault, setAside.empty() ? "deleted it" : "set it aside as " + setAside));
}

// A float is not narrowed: a key that holds 2.5 gives the fallback, just as a string does.
int FilePreferences::GetInt(std::string_view key, int fallback) const {
  auto it = values.find(key);
  if (it == values.end()) return fallback;
  const int* v = std::get_if<int>(&it->second);
  return v ? *v : fallback;
}

float FilePreferences::GetFloat(std::string_view key, float fallback) const {
  auto it = values.find(key);
  if (it == values.end()) return fallback;
  if (const float* v = std::get_if<float>(&it->second)) return *v;
  // An int widens, so a value written in the file as 1 still reads as 1.0.
  if (const int* v = std::get_if<int>(&it->second)) return static_cast<float>(*v);
  return fallback;
}

std::string FilePreferences::GetString(std::string_view key, std::string_view fallback) const {
  auto it = values.find(key);
  if (it == values.end()) return std::string(fallback);
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : std::string(fallback);
}

void FilePreferences::SetInt(std::string_view key, int value) {
  values[std::string(key)] = value;
  dirty = true;
}

void FilePreferences::SetFloat(std::string_view key, float value) {
  // An infinity becomes 0 as well. Doing it here rather than in `Save` makes `GetFloat` give the
  // same value before a save as after a reload.
  values[std::string(key)] = std::isfinite(value) ? value : 0.0f;  // JSON has no NaN
  dirty = true;
}

void FilePreferences::SetString(std::string_view key, std::string_view value) {
  values[std::string(key)] = std::string(value);
  dirty = true;
}

bool FilePreferences::HasKey(std::string_view key) const { return values.find(key) != values.end(); }

void FilePreferences::DeleteKey(std::string_view key) {
  // Deleting an absent key does not mark the map dirty, so `Save` can still skip the disk.
  if (auto it = values.find(key); it != values.end()) {
    values.erase(it);
    dirty = true;
  }
}

void FilePreferences::DeleteAll() {
  values.clear();
  dirty = true;
}

Status FilePreferences::Save() {
  if (!dirty) return Status::Ok();
  json root = json::object();
  for (const auto& [key, value] : values) {
    if (const int* i = std::get_if<int>(&value))
      root[key] = *i;
    else if (const float* f = std::get_if<float>(&value))
      root[key] = static_cast<double>(*f);  // read back as the same float
    else
      root[key] = std::get<std::string>(value);
  }
  // invalid UTF-8 in a string is replaced rather than failing the whole save
  Status saved = files.ReplaceWhole(fileName, root.dump(2, ' ', false, json::error_handler_t::replace) + "\n");
  // Stays dirty after a failed write, so that the next `Save` tries again.
  if (saved) dirty = false;
  return saved;
}

}  // namespace platform
