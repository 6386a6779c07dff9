// Preferences kept as one JSON object in a file of the data folder
// (`preferences.json`). A file that cannot be read as preferences is set aside
// under another name, with a warning, and the game starts with none.
#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/file_system.h"
#include "platform/preferences.h"

namespace platform {

class FilePreferences final : public Preferences {
 public:
  static constexpr const char* kFileName = "preferences.json";

  /// Loads the file at once. `files` must outlive the preferences.
  explicit FilePreferences(FileSystem& files, std::string fileName = kFileName);

  int GetInt(std::string_view key, int fallback = 0) const override;
  float GetFloat(std::string_view key, float fallback = 0) const override;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  Status Save() override;

  /// Where a damaged file was set aside at load; empty when none was.
  const std::string& SetAside() const { return setAside; }

 private:
  using Value = std::variant<int, float, std::string>;
  void Load();

  FileSystem& files;
  std::string fileName;
  std::map<std::string, Value, std::less<>> values;
  std::string setAside;
  bool dirty = false;
};

}  // namespace platform
