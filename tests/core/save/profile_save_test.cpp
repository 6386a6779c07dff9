// The profile's load and save as the player lives them: first start, an old
// plain save, a damaged file, a full disk, a pause and a kill.
#include <gtest/gtest.h>

#include "core/fakes.h"
#include "core/hub_run.h"
#include "core/profile/profile_json.h"
#include "core/save/profile_store.h"
#include "core/save/save_cipher.h"

namespace {

const std::string kAppId = AppSettings{}.packageId;

// The plain form is a JSON object with the record under the app's id. The same record gives the
// same bytes, so a test can compare files with it.
std::string PlainSave(const ProfileData& p) {
  nlohmann::ordered_json file;
  file[kAppId] = ProfileToJsonValue(p);
  return file.dump();
}

// The files and preferences outlive each HubRun, so building a second HubRun on them stands for
// the next start of the game.
class ProfileSave : public testing::Test {
 protected:
  CapturedLog log;
  fakes::Files files;
  fakes::Preferences prefs;
};

}  // namespace

TEST_F(ProfileSave, FirstStartSavesANewProfileEncrypted) {
  HubRun run(files, prefs);
  const ProfileData& p = run.Profile().Profile();
  EXPECT_EQ(p.ingameCurrency, 100);
  EXPECT_EQ(p.unlockedHero, std::vector<std::string>{"M0"});
  EXPECT_EQ(p.alliesFormations, "M0|3");
  EXPECT_EQ(p.inventory.Capacity, 1);
  EXPECT_EQ(p.savedQualityLevel, -1);
  EXPECT_EQ(p.timeStampInSeconds_firstTimeOpen, static_cast<int>(run.clock.now));
  // The start-up has already saved the new profile, so nothing is left pending.
  EXPECT_FALSE(run.Profile().IsDirty());
  ASSERT_TRUE(files.disk.contains(ProfileStore::kFileName));
  EXPECT_TRUE(SaveCipher::LooksSealed(files.disk[ProfileStore::kFileName]));
  EXPECT_EQ(files.disk[ProfileStore::kFileName].find("M0|3"), std::string::npos) << "the record is not readable";
  EXPECT_EQ(prefs.GetInt(GameMaster::kEncodeSaveKey, 0), 1);
}

TEST_F(ProfileSave, EachWriteUsesAFreshNonce) {
  HubRun run(files, prefs);
  // A copy, since the saves below replace the file's content.
  std::string first = files.disk[ProfileStore::kFileName];
  // Going to 1 and back to 0 makes two real changes and ends on the record first written, so a
  // difference in the nonce cannot come from different content.
  run.Profile().SetCurrentLevel(1);
  run.hub->SaveUserProfile();
  run.Profile().SetCurrentLevel(0);
  run.hub->SaveUserProfile();
  // The same record written again must not repeat its nonce (bytes 4..16).
  EXPECT_NE(first.substr(4, 12), files.disk[ProfileStore::kFileName].substr(4, 12));
}

TEST_F(ProfileSave, APlainSaveIsReadAndReplacedByTheFirstWrite) {
  ProfileData old;
  old.currentLevel = 12;
  files.disk[ProfileStore::kFileName] = PlainSave(old);
  {
    HubRun run(files, prefs);
    EXPECT_EQ(run.hub->CurrentLevel(), 12);
    // The first-open time changed the record, so the start-up's save wrote it encrypted.
    EXPECT_TRUE(run.hub->IsEncodingSave());
    EXPECT_TRUE(SaveCipher::LooksSealed(files.disk[ProfileStore::kFileName]));
    EXPECT_EQ(prefs.GetInt(GameMaster::kEncodeSaveKey, 0), 1);
    EXPECT_EQ(files.disk[ProfileStore::kBackupName], PlainSave(old)) << "the plain file is kept as the backup";
  }
  HubRun again(files, prefs);
  EXPECT_EQ(again.hub->CurrentLevel(), 12);
}

TEST_F(ProfileSave, TheLoadGoesByTheFormOfTheFileNotByThePreference) {
  ProfileData old;
  old.currentLevel = 4;
  for (int preference : {0, 1}) {
    SCOPED_TRACE(preference);
    // Encrypted file but the preference was never flushed; or a plain file with a stale 1.
    fakes::Files folder;
    fakes::Preferences stale;
    if (preference == 0) {
      folder.disk[ProfileStore::kFileName] = PlainSave(old);
      {
        HubRun write(folder, stale);
      }
      // The file is encrypted by now; dropping the preferences leaves its own form as the one sign
      // of that.
      stale.values.clear();
    } else {
      folder.disk[ProfileStore::kFileName] = PlainSave(old);
      stale.values[GameMaster::kEncodeSaveKey] = 1;
    }
    HubRun run(folder, stale);
    EXPECT_EQ(run.hub->CurrentLevel(), 4);
  }
}

TEST_F(ProfileSave, ADamagedSaveIsKeptAsideAndTheBackupLoads) {
  {
    HubRun run(files, prefs);
    // Two saves are needed: the first puts level 5 in the main file, and the second moves that
    // file to the backup and writes 6.
    run.Profile().SetCurrentLevel(5);
    run.hub->SaveUserProfile();
    run.Profile().SetCurrentLevel(6);
    run.hub->SaveUserProfile();  // the backup now holds level 5
  }
  std::string damaged = files.disk[ProfileStore::kFileName];
  // XOR with a value other than 0 is sure to change the byte, whatever the encrypted content is.
  damaged[damaged.size() / 2] ^= 0x5a;
  files.disk[ProfileStore::kFileName] = damaged;

  HubRun run(files, prefs);
  EXPECT_EQ(run.hub->CurrentLevel(), 5);
  EXPECT_TRUE(log.Has("[LoadUserProfile]"));
  EXPECT_EQ(files.disk[std::string(ProfileStore::kDamagedPrefix) + "1" + ProfileStore::kSuffix], damaged);
  // The backup's record is written back to the main file at once.
  HubRun next(files, prefs);
  EXPECT_EQ(next.hub->CurrentLevel(), 5);
}

TEST_F(ProfileSave, WithoutAnyReadableSaveANewProfileStartsAndTheDamagedFileStays) {
  files.disk[ProfileStore::kFileName] = "not a save at all";
  HubRun run(files, prefs);
  EXPECT_EQ(run.hub->CurrentLevel(), 0);
  EXPECT_EQ(files.disk[std::string(ProfileStore::kDamagedPrefix) + "1" + ProfileStore::kSuffix], "not a save at all");
}

TEST_F(ProfileSave, ADamagedSaveThatCannotBeSetAsideIsNeverWrittenOver) {
  files.disk[ProfileStore::kFileName] = "QSV\x01 damaged";
  // With renames failing, the file can neither be loaded nor set aside. The start-up must then
  // report a save error rather than write a new profile over it.
  files.failRenames = true;
  HubRun run(files, prefs);
  EXPECT_TRUE(run.hub->IsSavedError());
  EXPECT_EQ(files.disk[ProfileStore::kFileName], "QSV\x01 damaged");
  // Once the folder lets it, the next save moves it aside first.
  files.failRenames = false;
  run.hub->SaveUserProfile();
  EXPECT_TRUE(files.disk.contains(std::string(ProfileStore::kDamagedPrefix) + "1" + ProfileStore::kSuffix));
  EXPECT_TRUE(SaveCipher::LooksSealed(files.disk[ProfileStore::kFileName]));
}

TEST_F(ProfileSave, AFailedWriteStaysPendingUntilAWriteSucceeds) {
  HubRun run(files, prefs);
  run.Profile().SetInGameCurrency(500);
  // Counting starts again at 0, so the start-up's own file steps are left out and failAt = 0 hits
  // the first step of the next save.
  files.steps = 0;
  files.failAt = 0;
  run.hub->SaveUserProfile();
  EXPECT_TRUE(run.hub->IsSavedError());
  EXPECT_TRUE(run.Profile().IsDirty());
  EXPECT_TRUE(log.Has("Failed to save user profile: "));
  // This clears the error flag only. The profile is still dirty, which is why the next save has
  // something to write.
  run.hub->ResetSaveError();
  run.hub->SaveUserProfile();
  EXPECT_FALSE(run.hub->IsSavedError());
  EXPECT_FALSE(run.Profile().IsDirty());
}

TEST_F(ProfileSave, APauseSavesAChangedProfileAndFlushesPreferences) {
  {
    HubRun run(files, prefs);
    run.Profile().SetInGameCurrency(321);
    run.world->SetPaused(true);
    // The pause makes the one flush; the start-up made none.
    EXPECT_EQ(prefs.saves, 1);
  }  // killed while paused: no quit
  // The block above ended without a quit, so the 321 found here was written by the pause.
  HubRun next(files, prefs);
  EXPECT_EQ(next.Profile().InGameCurrency(), 321);
}

TEST_F(ProfileSave, AnotherPasswordCannotOpenTheSave) {
  {
    HubRun run(files, prefs);
  }
  SaveCipher other("another password", kAppId);
  std::string error;
  // The app id is the same and the password alone differs. Opening must fail with a reason, not
  // return a garbled record.
  EXPECT_FALSE(other.Open(files.disk[ProfileStore::kFileName], &error));
  EXPECT_FALSE(error.empty());
}
