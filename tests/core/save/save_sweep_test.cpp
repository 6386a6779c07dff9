// A save cut off anywhere, or failing at any step, never costs the player the
// profile: the next start has the old record or the new one, whole.
#include <gtest/gtest.h>

#include "core/fakes.h"
#include "core/hub_run.h"
#include "core/profile/profile_json.h"
#include "core/save/profile_store.h"

namespace {

enum class Start { Encrypted, Plain, DamagedWithBackup };

const char* Name(Start s) {
  switch (s) {
    case Start::Encrypted:
      return "encrypted";
    case Start::Plain:
      return "plain";
    case Start::DamagedWithBackup:
      return "damaged main file";
  }
  return "";
}

ProfileData OldRecord() {
  ProfileData p;
  p.currentLevel = 7;
  p.ingameCurrency = 640;
  p.alliesFormations = "M2|1_R1|6";
  return p;
}

// A data folder whose profile is the old record, in the given state.
void Prepare(Start start, fakes::Files& files, fakes::Preferences& prefs) {
  const std::string appId = AppSettings{}.packageId;
  nlohmann::ordered_json plain;
  plain[appId] = ProfileToJsonValue(OldRecord());
  if (start == Start::Plain) {
    files.disk[ProfileStore::kFileName] = plain.dump();
    return;
  }
  // An encrypted save, written as a run writes it.
  {
    files.disk[ProfileStore::kFileName] = plain.dump();
    HubRun run(files, prefs);
    run.Profile().SetCurrentLevel(8);
    run.Profile().SetCurrentLevel(7);
    run.hub->SaveUserProfile();
  }
  if (start == Start::DamagedWithBackup) {
    files.disk[ProfileStore::kBackupName] = files.disk[ProfileStore::kFileName];
    files.disk[ProfileStore::kFileName] = "QSV\x01 scrambled by a bad sector";
  }
}

// The change the sweep saves: new values in several fields at once.
void Change(UserProfile& profile) {
  profile.SetCurrentLevel(9);
  profile.SetInGameCurrency(1234);
  profile.SetAlliesFormations("M3|2");
}

bool IsOld(const ProfileData& p) {
  return p.currentLevel == 7 && p.ingameCurrency == 640 && p.alliesFormations == "M2|1_R1|6";
}
bool IsNew(const ProfileData& p) {
  return p.currentLevel == 9 && p.ingameCurrency == 1234 && p.alliesFormations == "M3|2";
}

// How many file steps one save takes from this state.
int StepsOfASave(Start start) {
  fakes::Files files;
  fakes::Preferences prefs;
  Prepare(start, files, prefs);
  HubRun run(files, prefs);
  Change(run.Profile());
  files.steps = 0;
  run.hub->SaveUserProfile();
  EXPECT_FALSE(run.hub->IsSavedError());
  return files.steps;
}

}  // namespace

TEST(SaveSweep, EveryFailureOrKillLeavesTheOldOrTheNewProfileWhole) {
  CapturedLog log;
  for (Start start : {Start::Encrypted, Start::Plain, Start::DamagedWithBackup}) {
    const int steps = StepsOfASave(start);
    ASSERT_GT(steps, 0);
    for (bool kill : {false, true}) {
      for (int at = 0; at < steps; ++at) {
        SCOPED_TRACE(std::string(Name(start)) + (kill ? ", killed" : ", failing") + " at step " + std::to_string(at));
        fakes::Files files;
        fakes::Preferences prefs;
        Prepare(start, files, prefs);
        {
          HubRun run(files, prefs);
          ASSERT_TRUE(IsOld(run.Profile().Profile()));
          Change(run.Profile());
          files.steps = 0;
          (kill ? files.killAt : files.failAt) = at;
          bool killed = false;
          try {
            run.hub->SaveUserProfile();
          } catch (const fakes::Killed&) {
            killed = true;
          }
          files.failAt = files.killAt = -1;
          EXPECT_EQ(killed, kill);
          if (!kill) {
            // A failed write is told and stays pending; the quit writes it.
            EXPECT_TRUE(run.hub->IsSavedError());
            EXPECT_TRUE(run.Profile().IsDirty());
            run.world->Quit();
          }
        }  // a world that ends without a quit is a killed process: nothing more is written
        HubRun next(files, prefs);
        const ProfileData& loaded = next.Profile().Profile();
        EXPECT_TRUE(kill ? IsOld(loaded) || IsNew(loaded) : IsNew(loaded)) << ProfileToJson(loaded);
      }
    }
  }
}
