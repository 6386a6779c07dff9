/*
 * Forwards storage calls to the platform and reshapes their outcomes: writes and renames hand back
 * the platform's error text, while a failed preference save is only logged.
 */
#include "core/ports/platform_adapters.h"

#include "engine/core/log.h"

SaveFiles::ReadResult PlatformSaveFiles::Read(const std::string& name) {
  // A file that is not there is no error: it is a first start.
  if (!files.Exists(name)) return {std::nullopt, true, {}};
  auto bytes = files.Read(name);
  // The false flag tells a file that could not be read from one that was never there.
  if (!bytes) return {std::nullopt, false, bytes.Error()};
  return {std::move(*bytes), false, {}};
}

std::string PlatformSaveFiles::ReplaceWhole(const std::string& name, std::string_view bytes) {
  return files.ReplaceWhole(name, bytes).Error();
}

std::string PlatformSaveFiles::Rename(const std::string& from, const std::string& to) {
  return files.Rename(from, to).Error();
}

void PlatformPreferenceStore::Save() {
  if (auto status = preferences.Save(); !status)
    engine::LogError("Preferences could not be written: " + status.Error());
}
