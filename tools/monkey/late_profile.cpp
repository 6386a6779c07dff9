/*
 * Builds a made-up profile in memory and saves it through the same ProfileStore and SaveCipher
 * types the game has, so a run can begin from it like from any other save. The app's settings are
 * read first because the cipher and the store both need the package id from them. Nothing is saved
 * unless the settings parse and the data folder opens.
 */
#include "tools/monkey/late_profile.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/app_settings.h"
#include "core/ports/platform_adapters.h"
#include "core/profile/profile_data.h"
#include "core/save/profile_store.h"
#include "core/save/save_cipher.h"
#include "engine/assets/assets.h"
#include "platform/desktop/desktop_file_system.h"

namespace monkey {

namespace {

constexpr int kLateLevelIndex = 21;       // level number 22, a few before the campaign's end
// Leaves 483,647 below the signed 32-bit maximum of 2,147,483,647.
constexpr int kLateGold = 2'147'000'000;  // rewards soon reach the 32-bit limit
constexpr int kStorageSlots = 4;
constexpr int kUnlockedRanks = 8;                  // M0..M7 and R0..R7
const char* const kStored[] = {"M2", "R3", "M5"};  // one slot is left free

// A full board: both chains, low ranks, pairs so that merges are there to make.
std::string FullFormation() {
  // Needs one id for each of the 15 seats, since the loop indexes it by seat - 1. The result
  // starts "M0|1_M0|2_R0|3" and ends "M6|15", with no separator at either end.
  const char* const ids[] = {"M0", "M0", "R0", "R0", "M1", "M1", "R1", "R1", "M2", "R2", "M3", "R3", "M4", "R4", "M6"};
  std::string formation;
  for (int seat = 1; seat <= 15; ++seat)
    formation += (seat > 1 ? "_" : "") + std::string(ids[seat - 1]) + "|" + std::to_string(seat);
  return formation;
}

}  // namespace

bool WriteLateProfile(const std::string& dataDir, std::string* error) {
  const std::filesystem::path file = engine::Assets::DefaultRoot() / AppSettings::kFileName;
  std::ifstream in(file);
  if (!in.is_open()) {
    *error = file.string() + ": cannot read the app's settings";
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  auto settings = ParseAppSettings(text.str(), error);
  if (!settings) return false;
  auto files = platform::DesktopFileSystem::Open(dataDir);
  if (!files) {
    *error = files.Error();
    return false;
  }
  PlatformSaveFiles saveFiles(**files);
  const SaveCipher cipher(settings->SavePassword().value_or(""), settings->packageId);
  ProfileStore store(saveFiles, cipher, settings->packageId);

  ProfileData profile;
  profile.currentLevel = kLateLevelIndex;
  profile.ingameCurrency = kLateGold;
  profile.isActiveChest = true;
  profile.unlockedHero.clear();
  for (int rank = 0; rank < kUnlockedRanks; ++rank) {
    profile.AddUnlockedCharacter("M" + std::to_string(rank));
    profile.AddUnlockedCharacter("R" + std::to_string(rank));
  }
  profile.alliesFormations = FullFormation();
  profile.inventory.Capacity = kStorageSlots;
  for (const char* id : kStored) profile.inventory.Add(id);
  *error = store.Save(profile);
  return error->empty();
}

}  // namespace monkey
