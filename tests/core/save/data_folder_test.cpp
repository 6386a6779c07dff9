// The save on a real data folder, through the platform's file system.
#include <filesystem>

#include <gtest/gtest.h>
#include <unistd.h>

#include "core/hub/game_master.h"
#include "core/hub_run.h"
#include "core/ports/platform_adapters.h"
#include "core/save/profile_store.h"
#include "platform/desktop/desktop_file_system.h"
#include "platform/desktop/file_preferences.h"

TEST(DataFolder, TheProfileComesBackFromDiskAndTheDamagedFileStaysBeside) {
  CapturedLog log;
  // The process id in the name keeps test processes running at the same time out of each other's
  // folder.
  const auto root = std::filesystem::temp_directory_path() / ("quorbel-core-data-folder-" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root);
  // One whole run of the game: the objects are built anew from the folder, so only what reached
  // the disk carries over to the next call.
  auto run = [&](auto&& body) {
    auto folder = platform::DesktopFileSystem::Open(root);
    ASSERT_TRUE(folder) << folder.Error();
    platform::FilePreferences preferences(**folder);
    PlatformSaveFiles files(**folder);
    PlatformPreferenceStore prefs(preferences);
    engine::World world;
    auto& hub = world.CreateObject("Services").Add<GameMaster>();
    GameMaster::Ports ports;
    ports.files = &files;
    ports.preferences = &prefs;
    hub.Connect(ports, AppSettings{});
    hub.Initialize();
    body(hub);
    // Quit is what writes the profile here, as the bodies only change it. The preferences are
    // saved after it, so they include what the quit sets.
    world.Quit();
    (void)preferences.Save();
  };
  run([](GameMaster& hub) { hub.GetUserProfile().SetInGameCurrency(4321); });
  run([](GameMaster& hub) {
    EXPECT_EQ(hub.GetUserProfile().InGameCurrency(), 4321);
    hub.GetUserProfile().SetInGameCurrency(5000);
  });
  // Cut to 10 bytes, the file holding 5000 cannot be read. The backup is the save before it, with
  // 4321.
  std::filesystem::resize_file(root / ProfileStore::kFileName, 10);
  run([](GameMaster& hub) { EXPECT_EQ(hub.GetUserProfile().InGameCurrency(), 4321) << "the previous save serves"; });
  EXPECT_TRUE(
      std::filesystem::exists(root / (std::string(ProfileStore::kDamagedPrefix) + "1" + ProfileStore::kSuffix)));
  std::filesystem::remove_all(root);
}
