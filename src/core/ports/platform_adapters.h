// The hub's ports served by the platform's interfaces: the data folder, the
// preferences and the wall clock. The app makes one of each per run.
#pragma once

#include "core/ports/device.h"
#include "core/ports/preference_store.h"
#include "core/save/save_files.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/preferences.h"

// Serves save-file access from the platform's file system. It holds a reference and owns nothing,
// so the file system must outlive it.
class PlatformSaveFiles final : public SaveFiles {
 public:
  explicit PlatformSaveFiles(platform::FileSystem& files) : files(files) {}
  ReadResult Read(const std::string& name) override;
  std::string ReplaceWhole(const std::string& name, std::string_view bytes) override;
  std::string Rename(const std::string& from, const std::string& to) override;
  bool Exists(const std::string& name) override { return files.Exists(name); }

 private:
  platform::FileSystem& files;
};

// Reads and sets go straight to the borrowed platform object, with no copy kept here. Save() is a
// separate step, and its failure goes to the log because the interface returns nothing.
class PlatformPreferenceStore final : public PreferenceStore {
 public:
  explicit PlatformPreferenceStore(platform::Preferences& preferences) : preferences(preferences) {}
  bool HasKey(const std::string& key) const override { return preferences.HasKey(key); }
  int GetInt(const std::string& key, int fallback) const override { return preferences.GetInt(key, fallback); }
  void SetInt(const std::string& key, int value) override { preferences.SetInt(key, value); }
  void Save() override;

 private:
  platform::Preferences& preferences;
};

// Asks the platform clock anew on each call and caches nothing. The clock is borrowed and must
// outlive this object.
class PlatformWallClock final : public WallClock {
 public:
  explicit PlatformWallClock(const platform::Clock& clock) : clock(clock) {}
  double UtcSeconds() const override { return clock.UtcSeconds(); }

 private:
  const platform::Clock& clock;
};
