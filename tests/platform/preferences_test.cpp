/*
 * Checks that preferences survive being saved and read by a new object, and that an unreadable
 * file is moved aside instead of stopping the game. The file is read when a FilePreferences is
 * built and written by Save, so each check of what was stored builds a fresh object.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "platform/desktop/desktop_file_system.h"
#include "platform/desktop/file_preferences.h"
#include "support/temp_folder.h"

using namespace platform;

namespace {

// The log sink captures this fixture, so TearDown must put the previous one back before the
// fixture is destroyed.
struct PreferencesFile : testing::Test {
  TempFolder temp;
  std::unique_ptr<DesktopFileSystem> files;
  std::vector<std::string> warnings;
  engine::LogSink previous;
  void SetUp() override {
    files = std::move(*DesktopFileSystem::Open(temp.Path()));
    previous = engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
    });
  }
  void TearDown() override { engine::SetLogSink(previous); }
};

TEST_F(PreferencesFile, KeepsEveryKindOfValueAcrossRuns) {
  {
    FilePreferences prefs(*files);
    prefs.SetInt("Level", 42);
    prefs.SetInt("Negative", -7);
    prefs.SetFloat("MusicVolume", -12.5f);
    // A third has no finite decimal form, so the exact comparison below fails if too few digits
    // are written.
    prefs.SetFloat("Third", 1.0f / 3.0f);
    prefs.SetFloat("Whole", 2.0f);  // a float that looks whole stays a float
    // Quotes and a line break need escaping in JSON, and the bytes beyond ASCII must come back
    // unchanged.
    prefs.SetString("Name", "Kite \"the\" Fox \xF0\x9F\xA6\x8A\n");
    prefs.SetString("Gone", "soon");
    prefs.DeleteKey("Gone");
    ASSERT_TRUE(prefs.Save());
  }
  FilePreferences again(*files);
  EXPECT_EQ(again.GetInt("Level"), 42);
  EXPECT_EQ(again.GetInt("Negative"), -7);
  EXPECT_EQ(again.GetFloat("MusicVolume"), -12.5f);
  EXPECT_EQ(again.GetFloat("Third"), 1.0f / 3.0f);
  EXPECT_EQ(again.GetFloat("Whole"), 2.0f);
  EXPECT_EQ(again.GetInt("Whole", -1), -1);   // not an int
  EXPECT_EQ(again.GetFloat("Level"), 42.0f);  // an int reads as a float
  EXPECT_EQ(again.GetString("Name"), "Kite \"the\" Fox \xF0\x9F\xA6\x8A\n");
  EXPECT_EQ(again.GetString("Level", "none"), "none");
  EXPECT_FALSE(again.HasKey("Gone"));
  EXPECT_EQ(again.GetInt("Missing", 5), 5);
  EXPECT_TRUE(warnings.empty());

  again.DeleteAll();
  ASSERT_TRUE(again.Save());
  EXPECT_FALSE(FilePreferences(*files).HasKey("Level"));
}

TEST_F(PreferencesFile, SetsADamagedFileAsideAndStartsClean) {
  // In turn: cut short, a list at the top, a nested value, no JSON at all, and an empty file.
  const char* damaged[] = {"{\"Level\": 4", "[1, 2]", "{\"Level\": {\"nested\": 1}}", "\x01\x02garbage", ""};
  int round = 0;
  for (const char* text : damaged) {
    {
      std::ofstream(temp.Path() / "preferences.json") << text;
    }
    FilePreferences prefs(*files);
    EXPECT_FALSE(prefs.HasKey("Level")) << text;
    EXPECT_FALSE(files->Exists("preferences.json")) << text;
    // Earlier copies are kept, so the names count on: round 0 gives "preferences.damaged.json",
    // round 1 "preferences.damaged-2.json".
    const std::string expected =
        round == 0 ? "preferences.damaged.json" : "preferences.damaged-" + std::to_string(round + 1) + ".json";
    EXPECT_EQ(prefs.SetAside(), expected) << text;
    EXPECT_EQ(*files->Read(expected), text);  // kept as it was, for a look later
    // Warnings pile up over the rounds, so this asks for exactly one more each time.
    ASSERT_EQ(warnings.size(), static_cast<size_t>(round + 1));
    EXPECT_NE(warnings.back().find("preferences.json is damaged"), std::string::npos) << warnings.back();

    prefs.SetInt("Level", 1);  // and the game goes on
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(FilePreferences(*files).GetInt("Level"), 1);
    ++round;
  }
}

}  // namespace
