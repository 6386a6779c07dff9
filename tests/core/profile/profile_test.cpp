// The player's record: what it keeps, what marks it changed, and gold that
// never wraps.
#include <limits>

#include <gtest/gtest.h>

#include "core/fakes.h"
#include "core/hub_run.h"
#include "core/profile/profile_data.h"
#include "core/profile/user_profile.h"

namespace {

// Every field away from its new-profile value.
ProfileData EveryFieldSet() {
  // The round-trip test leans on this: a field left at its default would compare equal even if the
  // save dropped it. A field added to ProfileData needs a value here too.
  ProfileData p;
  p.currentLevel = 41;
  p.bonusLevel = 3;
  // Close to the top of int and not a round number: passing through a float would turn it into
  // 2,000,000,128.
  p.ingameCurrency = 2'000'000'123;
  p.isActiveChest = true;
  p.savedQualityLevel = 4;
  p.timeStampInSeconds_firstTimeOpen = 1'790'000'000;
  p.shopLevelData = "G0|5,G1|3,";
  p.unlockedHero = {"M0", "M1", "R0", "R7"};
  p.alliesFormations = "M1|1_R7|15";
  p.totalGoldEarn = 99'000;
  p.totalGoldSpent = 12'345;
  // The quarter second shows that the fraction is kept; .25 is exact in binary, so comparing for
  // equality is sound.
  p.nextBonusTimer = 1'800'003'600.25;
  p.inventory = {3, {"M2", "R1"}};
  p.remoteDataURLs = {{"LevelConfig", "https://cdn.example/level.csv"}, {"BossConfig", "https://cdn.example/b.csv"}};
  p.dbHash = "0123456789abcdef0123456789abcdef";
  p.temporaryHeroes = {"M3", "R2"};
  p.heroAdsCounters = {{"G0", {0, 2, 1}}, {"G1", {5}}};
  p.isRequestNotification = true;
  return p;
}

}  // namespace

TEST(Profile, EveryFieldRoundTripsThroughTheEncryptedSave) {
  CapturedLog log;
  fakes::Files files;
  fakes::Preferences prefs;
  const ProfileData written = EveryFieldSet();
  {
    // The inner block ends this run before the next begins, so the second hub can know the record
    // only from the files and preferences.
    HubRun run(files, prefs);
    run.Profile().SetProfile(written);
    // SetProfile does not mark the record as changed, so the mark is set by hand before saving.
    run.Profile().MarkDirty();
    run.hub->SaveUserProfile();
    ASSERT_FALSE(run.hub->IsSavedError());
  }
  HubRun next(files, prefs);
  EXPECT_EQ(next.Profile().Profile(), written) << ProfileToJson(next.Profile().Profile());
  EXPECT_EQ(next.Profile().GetShopLevel("G0"), 5);
  EXPECT_EQ(next.Profile().GetShopLevel("G1"), 3);
}

TEST(Profile, ARecordWithAFieldOfTheWrongKindDoesNotRead) {
  // 4294967296 is 2^32, one past what 32 bits hold. It must be refused, since cutting it down to
  // an int would give 0 gold.
  for (const char* text : {R"({"currentLevel":"7"})", R"({"unlockedHero":[1]})", R"({"inventory":{"Capacity":1.5}})",
                           R"({"ingameCurrency":4294967296})", R"([1,2])"}) {
    std::string error;
    // One bad field refuses the whole record and leaves a reason in error; the other fields are
    // not kept. An absent key, by contrast, is no error.
    EXPECT_FALSE(ProfileFromJson(text, &error)) << text;
    EXPECT_FALSE(error.empty());
  }
  auto partial = ProfileFromJson(R"({"currentLevel":3})");
  ASSERT_TRUE(partial);
  EXPECT_EQ(partial->ingameCurrency, 100) << "an absent key keeps its default";
}

TEST(Profile, GoldChangesFeedTheTotalsAndTheEvent) {
  UserProfile profile;
  profile.SetProfile(ProfileData{});
  std::vector<int> heard;
  auto sub = profile.CurrencyChangedEvent.Subscribe([&](int gold) { heard.push_back(gold); });
  profile.SetInGameCurrency(70);
  profile.SetInGameCurrency(70);
  profile.SetInGameCurrency(150);
  // A new profile holds 100. Going to 70 spends 30, the repeated 70 is no change and raises no
  // event, and going to 150 earns 80.
  EXPECT_EQ(heard, (std::vector<int>{70, 150}));
  EXPECT_EQ(profile.TotalGoldSpent(), 30);
  EXPECT_EQ(profile.TotalGoldEarn(), 80);
  EXPECT_TRUE(profile.IsDirty());
}

TEST(Profile, GoldAndItsTotalsStopAtTheLimitAndNeverWrap) {
  constexpr int kMax = std::numeric_limits<int>::max();
  UserProfile profile;
  ProfileData near;
  near.ingameCurrency = kMax - 10;
  near.totalGoldEarn = kMax - 5;
  profile.SetProfile(near);
  // The balance is 10 below the limit, so it gains 10 and not 1,000. Those 10 still exceed the 5
  // left in the earned total, which stops at the limit as well.
  profile.SetInGameCurrency(gold::Add(profile.InGameCurrency(), 1'000));
  EXPECT_EQ(profile.InGameCurrency(), kMax);
  EXPECT_EQ(profile.TotalGoldEarn(), kMax);
  // A drop over the whole range is counted without overflow too.
  profile.SetInGameCurrency(std::numeric_limits<int>::min());
  EXPECT_EQ(profile.TotalGoldSpent(), kMax);
  // The total is already full, so adding this amount unchecked would overflow 64 bits too.
  profile.IncreaseGoldEarn(std::numeric_limits<int64_t>::max());
  EXPECT_EQ(profile.TotalGoldEarn(), kMax);

  struct Case {
    double value;
    int gold;
  };
  // Fractions are cut toward zero, so -12.9 gives -12 and not -13. Values beyond int stop at its
  // ends, infinity included, and a value that is not a number gives 0.
  for (Case c :
       {Case{12.9, 12}, Case{-12.9, -12}, Case{1e12, kMax}, Case{-1e12, std::numeric_limits<int>::min()},
        Case{std::numeric_limits<double>::quiet_NaN(), 0}, Case{std::numeric_limits<double>::infinity(), kMax}})
    EXPECT_EQ(gold::FromReal(c.value), c.gold) << c.value;
}

TEST(Profile, ShopLevelsReadTheFirstEntryOfAGroupAndSkipBrokenPieces) {
  struct Case {
    const char* text;
    int g0, g1;
  };
  // Each piece is a group and a level split by a bar. For a repeated group the first piece counts,
  // so "G0|5,G0|9," gives 5. A missing or unreadable level gives 0 without spoiling the pieces
  // after it, and a third part, as in "G1|1|7", is ignored.
  for (Case c : {Case{"G0|5,G1|3,", 5, 3}, Case{"G0|5,G0|9,", 5, 0}, Case{"G0,G1|2,", 0, 2}, Case{"G0|x,G1|4", 0, 4},
                 Case{",,G1|1|7,", 0, 1}, Case{"", 0, 0}}) {
    UserProfile profile;
    ProfileData p;
    p.shopLevelData = c.text;
    profile.SetProfile(p);
    EXPECT_EQ(profile.GetShopLevel("G0"), c.g0) << c.text;
    EXPECT_EQ(profile.GetShopLevel("G1"), c.g1) << c.text;
    EXPECT_FALSE(profile.IsDirty());
  }
  UserProfile profile;
  ProfileData p;
  p.shopLevelData = "G1|2,";
  profile.SetProfile(p);
  profile.PurchaseGroup("G0", 1);
  profile.PurchaseGroup("G1", 2);
  // A purchase adds to the level held: G1 goes from 2 to 4 in its place, while G0, not listed
  // before, is appended with 1.
  EXPECT_EQ(profile.Profile().shopLevelData, "G1|4,G0|1,");

  struct Prices {
    // From level 4 on a price is already the largest int, so adding any other positive price to it
    // would overflow a plain sum.
    int GetPrice(int level) const { return level >= 4 ? std::numeric_limits<int>::max() : 10 * level; }
  } prices;
  EXPECT_EQ(profile.GetBaseGold(&prices), std::numeric_limits<int>::max()) << "the sum stops at the limit";
  // Without a price table the sum is 0. The type is spelled out because nullptr gives the template
  // nothing to deduce it from.
  EXPECT_EQ(profile.GetBaseGold<Prices>(nullptr), 0);
}

TEST(Profile, OnlyRealChangesMarkTheProfile) {
  using Op = std::function<void(UserProfile&)>;
  struct Case {
    const char* what;
    Op op;
    bool marks;
  };
  // The cases rest on what a new profile holds: level 0, hero M0 unlocked, and storage with room
  // for one hero. In the unforced storage case CleanDirty removes the mark left by the first hero,
  // so that only the refused second one is judged.
  const std::vector<Case> cases = {
      {"same level", [](UserProfile& u) { u.SetCurrentLevel(0); }, false},
      {"new level", [](UserProfile& u) { u.SetCurrentLevel(1); }, true},
      {"formation, even the same", [](UserProfile& u) { u.SetAlliesFormations("M0|3"); }, true},
      {"known hero", [](UserProfile& u) { u.AddUnlockedCharacter("M0"); }, false},
      {"new hero", [](UserProfile& u) { u.AddUnlockedCharacter("M1"); }, true},
      {"gold earned total", [](UserProfile& u) { u.IncreaseGoldEarn(5); }, false},
      {"gold spent total", [](UserProfile& u) { u.IncreaseGoldSpent(5); }, false},
      {"reset waiting heroes", [](UserProfile& u) { u.ResetTemporaryHeroes(); }, false},
      {"set waiting heroes", [](UserProfile& u) { u.SetTemporaryHeroes({}); }, true},
      {"notification asked", [](UserProfile& u) { u.SetIsRequestNotification(true); }, false},
      {"empty hash", [](UserProfile& u) { u.SetDBHash(""); }, false},
      {"new hash", [](UserProfile& u) { u.SetDBHash("ab"); }, true},
      {"download address", [](UserProfile& u) { u.UpdateRemoteDataURL("LevelConfig", ""); }, true},
      {"storage full, not forced",
       [](UserProfile& u) { u.AddToStorage("M1", false), u.CleanDirty(), u.AddToStorage("M2", false); }, false},
      {"storage full, forced", [](UserProfile& u) { u.AddToStorage("M1", false), u.AddToStorage("M2", true); }, true},
      {"remove missing slot", [](UserProfile& u) { u.RemoveStorageAt(0); }, false},
      {"capacity", [](UserProfile& u) { u.IncreaseStorageCapacity(); }, true},
      {"ads counter of a missing card", [](UserProfile& u) { u.IncreaseAdsCounter("G0", 0); }, false},
      {"ads counter read past the end", [](UserProfile& u) { u.GetHeroAdsCounter("G0", 3); }, true},
  };
  for (auto& c : cases) {
    UserProfile profile;
    profile.SetProfile(ProfileData{});
    // Some calls change data without leaving a mark, such as the gold totals and the notification
    // flag, so IsDirty does not tell of them. Reading an ads counter past the end does leave one,
    // because the read makes the list longer.
    c.op(profile);
    EXPECT_EQ(profile.IsDirty(), c.marks) << c.what;
  }
}

TEST(Profile, CardCountersGrowToTheIndexAskedFor) {
  UserProfile profile;
  profile.SetProfile(ProfileData{});
  // Has no effect, since the card has no counter yet: IncreaseAdsCounter does not create one. The
  // read that follows therefore gives 0.
  profile.IncreaseAdsCounter("G0", 0);
  EXPECT_EQ(profile.GetHeroAdsCounter("G0", 0), 0);
  EXPECT_EQ(profile.GetHeroAdsCounter("G0", 3), 0);
  // Reading index 3 filled the list with zeros up to that index, which makes four entries. Only
  // now can the increases below take hold.
  EXPECT_EQ(profile.Profile().heroAdsCounters.at("G0").size(), 4u);
  profile.IncreaseAdsCounter("G0", 3);
  profile.IncreaseAdsCounter("G0", 3);
  EXPECT_EQ(profile.GetHeroAdsCounter("G0", 3), 2);
  profile.ResetAdsCounter("G0", 3);
  EXPECT_EQ(profile.GetHeroAdsCounter("G0", 3), 0);
  // A slot that does not exist reads as an empty id and not as an error.
  EXPECT_EQ(profile.GetStorageItemAt(5), "");
}
