/*
 * Checks the desktop file system on a real temporary folder: whole-file replacement with a fault
 * forced at each step, everyday file handling, and the refusal of paths that leave the data
 * folder. Faults come back as values that test false and carry an error text, so the tests read
 * results instead of catching exceptions.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "platform/desktop/desktop_file_system.h"
#include "support/temp_folder.h"

using namespace platform;

namespace {

// Opens the data folder one level below the temporary one, so a file written to "../escape.txt"
// would land where a test can look for it. If the opening fails, the fatal assertion in SetUp
// keeps the test body from running with a null pointer.
struct DataFolder : testing::Test {
  TempFolder temp;
  std::unique_ptr<DesktopFileSystem> files;
  void SetUp() override {
    auto opened = DesktopFileSystem::Open(temp.Path() / "data");
    ASSERT_TRUE(opened) << opened.Error();
    files = std::move(*opened);
  }
};

TEST_F(DataFolder, ReplacingWholeLeavesTheOldOrTheNewFileWhateverStepFails) {
  // Different letters and lengths, so a cut or mixed file would equal neither save.
  const std::string oldSave(5000, 'o'), newSave(7000, 'n');
  struct Case {
    ReplaceStep failing;
    bool newInPlace;  // the rename had happened when the step failed
  } cases[] = {{ReplaceStep::Create, false},
               {ReplaceStep::Write, false},
               {ReplaceStep::Sync, false},
               {ReplaceStep::Rename, false},
               {ReplaceStep::SyncFolder, true}};
  // A failed status does not always mean that the old file is still there: SyncFolder comes after
  // the rename, so that case reports a fault with the new save already in place.
  for (const Case& c : cases) {
    // An empty hook lets the old save go down without a fault before each case.
    files->SetFaultHook({});
    ASSERT_TRUE(files->ReplaceWhole("profile.sav", oldSave));
    files->SetFaultHook([&](ReplaceStep step) { return step == c.failing; });
    const Status status = files->ReplaceWhole("profile.sav", newSave);
    EXPECT_FALSE(status) << static_cast<int>(c.failing);
    EXPECT_NE(status.Error().find(temp.Path().string()), std::string::npos) << status.Error();
    auto now = files->Read("profile.sav");
    ASSERT_TRUE(now) << now.Error();
    EXPECT_EQ(*now, c.newInPlace ? newSave : oldSave) << static_cast<int>(c.failing);
    EXPECT_EQ(*files->List(), std::vector<std::string>{"profile.sav"});  // no half-written copy is left
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "data" / "profile.sav.partial"));
  }
  files->SetFaultHook({});
  EXPECT_TRUE(files->ReplaceWhole("profile.sav", newSave));
  EXPECT_EQ(*files->Read("profile.sav"), newSave);
}

TEST_F(DataFolder, ManagesFilesAndReportsFaultsAsValues) {
  EXPECT_TRUE(files->MakeFolder("cache/images"));
  EXPECT_TRUE(files->ReplaceWhole("cache/images/a.png", "png"));
  EXPECT_TRUE(files->Append("events.jsonl", "{\"a\":1}\n"));
  EXPECT_TRUE(files->Append("events.jsonl", "{\"b\":2}\n"));
  EXPECT_EQ(*files->Read("events.jsonl"), "{\"a\":1}\n{\"b\":2}\n");
  EXPECT_TRUE(files->Rename("events.jsonl", "events.1.jsonl"));
  EXPECT_FALSE(files->Exists("events.jsonl"));
  // The listing covers one level and includes folders: "cache" appears, but not the image inside
  // it.
  EXPECT_EQ(*files->List(), (std::vector<std::string>{"cache", "events.1.jsonl"}));
  EXPECT_TRUE(files->Delete("events.1.jsonl"));
  EXPECT_TRUE(files->Delete("events.1.jsonl"));  // already gone: still fine

  auto missing = files->Read("nothing.sav");
  EXPECT_FALSE(missing);
  EXPECT_NE(missing.Error().find("nothing.sav: cannot open"), std::string::npos) << missing.Error();
  EXPECT_FALSE(files->Rename("nothing.sav", "else.sav"));
  EXPECT_FALSE(files->List("no/such/folder"));
  // These leave by the parent, by an absolute path, and by going down one folder and up two.
  // Exists must say no even where the file is really there.
  for (const char* outside : {"../escape.txt", "/etc/passwd", "cache/../../escape.txt"}) {
    EXPECT_FALSE(files->ReplaceWhole(outside, "x")) << outside;
    EXPECT_FALSE(files->Read(outside)) << outside;
    EXPECT_FALSE(files->Exists(outside)) << outside;
  }
  EXPECT_FALSE(std::filesystem::exists(temp.Path() / "escape.txt"));
}

TEST(DataFolderOpen, RefusesAFileForAFolder) {
  TempFolder temp;
  {
    std::ofstream(temp.Path() / "plain") << "x";
  }
  auto opened = DesktopFileSystem::Open(temp.Path() / "plain");
  EXPECT_FALSE(opened);
  EXPECT_NE(opened.Error().find("plain"), std::string::npos);
}

}  // namespace
