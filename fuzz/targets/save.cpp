#include <map>
#include <string>

#include "core/app_settings.h"
#include "core/profile/profile_data.h"
#include "core/save/profile_store.h"
#include "core/save/save_cipher.h"
#include "fuzz/targets.h"

namespace Quorbel::Fuzz {

namespace {

/// A data folder in memory that never fails.
class MemoryFiles final : public SaveFiles {
 public:
  std::map<std::string, std::string> disk;

  ReadResult Read(const std::string& name) override {
    auto it = disk.find(name);
    if (it == disk.end()) return {std::nullopt, true, {}};
    return {it->second, false, {}};
  }
  std::string ReplaceWhole(const std::string& name, std::string_view bytes) override {
    disk[name] = std::string(bytes);
    return {};
  }
  std::string Rename(const std::string& from, const std::string& to) override {
    auto it = disk.find(from);
    if (it == disk.end()) return "no such file";
    disk[to] = std::move(it->second);
    disk.erase(it);
    return {};
  }
  bool Exists(const std::string& name) override { return disk.contains(name); }
};

// The game's key: the save's bytes are what a device's data folder holds.
const AppSettings& Settings() {
  static const AppSettings settings;
  return settings;
}

const SaveCipher& GameCipher() {
  static const SaveCipher cipher(Settings().SavePassword().value_or(""), Settings().packageId);
  return cipher;
}

// Loads the file as the game starts; a record that reads is saved and loaded
// again, as the next start would, and must come back the same.
void LoadSaveLoad(std::string bytes) {
  MemoryFiles files;
  files.disk[ProfileStore::kFileName] = std::move(bytes);
  ProfileStore store(files, GameCipher(), Settings().packageId);
  const ProfileStore::Loaded loaded = store.Load();
  if (loaded.source != ProfileStore::Source::Main) {
    if (loaded.error.empty()) throw Broken("a save that does not read gave no reason");
    if (files.disk.contains(ProfileStore::kFileName)) throw Broken("a save that does not read was not set aside");
    return;
  }
  if (std::string why = store.Save(loaded.profile); !why.empty()) throw Broken("a save that read cannot be written");
  ProfileStore next(files, GameCipher(), Settings().packageId);
  const ProfileStore::Loaded reloaded = next.Load();
  if (reloaded.source != ProfileStore::Source::Main || !(reloaded.profile == loaded.profile))
    throw Broken("a save does not read back as it was written");
}

}  // namespace

void Save(std::span<const uint8_t> data) {
  std::string bytes(data.begin(), data.end());
  // Only the game seals a record, so the fuzzer reaches the record inside an
  // encrypted file by having its bytes sealed.
  if (!SaveCipher::LooksSealed(bytes))
    if (auto sealed = GameCipher().Seal(bytes)) LoadSaveLoad(std::move(*sealed));
  LoadSaveLoad(std::move(bytes));
  (void)ProfileFromJson(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

}  // namespace Quorbel::Fuzz
