// Tunables from remote configuration fall back as written, and a value the game
// could not run on counts as missing.
#include <cmath>

#include <gtest/gtest.h>

#include "core/app_settings.h"
#include "core/fakes.h"
#include "core/hub_run.h"
#include "core/params/game_params.h"
#include "core/params/retry_bonus.h"
#include "engine/assets/assets.h"
#include "engine/render/image_store.h"

// Feeds good and bad configuration text to the game's tunables and checks which values win.
// GameParams falls back by whole texts, from remote to packaged to defaults, while the separate
// remote values each fall back to a default of their own. The retry bonus text is parsed over
// values already held, and the packaged settings are refused outright when a field is unusable.
// Some tests call the parsers directly; others go through a hub, which needs a frame before the
// packaged texts are read.
TEST(GameParamsFallback, RemoteElsePackagedElseDefaults) {
  CapturedLog log;
  // BonusLevel is left out on purpose of the check: where this text wins, its 30 shows a default
  // filling an absent key.
  const std::string packaged = R"({"BonusTimer": 45, "FairyEpicCoffi": 20})";
  struct Case {
    const char* story;
    std::string remote, packaged;
    float bonusTimer;
    int bonusLevel, epic;
  };
  const std::vector<Case> cases = {
      {"nothing at all: defaults", "", "", 30, 30, 12},
      {"packaged only", "", packaged, 45, 30, 20},
      {"remote sets one key; the packaged text is not consulted", R"({"BonusLevel": 12})", packaged, 30, 12, 12},
      {"remote does not parse", "{oops", packaged, 45, 30, 20},
      {"remote of the wrong kind", R"({"BonusLevel": "twelve"})", packaged, 45, 30, 20},
      {"remote that divides by zero", R"({"BonusTimer": 0})", packaged, 45, 30, 20},
      {"remote window that ends before it starts", R"({"MinOfflineTime": 500, "MaxOfflineTime": 100})", packaged, 45,
       30, 20},
      {"remote hour outside the day", R"({"PushNotificationHour": 24})", packaged, 45, 30, 20},
      {"remote and packaged both bad", R"([1])", R"({"OfflineCoefficient": -1})", 30, 30, 12},
      {"a whole number written as a float", R"({"BonusLevel": 12.0})", "", 30, 12, 12},
  };
  for (auto& c : cases) {
    // Texts are not merged. A remote text with only BonusLevel 12 leaves BonusTimer at the default
    // 30, not the packaged 45. One bad value, such as BonusTimer 0, rejects the whole remote text,
    // and the packaged 45 and 20 apply.
    GameParams p = BuildGameParams(c.remote, c.packaged);
    EXPECT_EQ(p.BonusTimer, c.bonusTimer) << c.story;
    EXPECT_EQ(p.BonusLevel, c.bonusLevel) << c.story;
    EXPECT_EQ(p.FairyEpicCoffi, c.epic) << c.story;
  }
  GameParams d = BuildGameParams("", "");
  EXPECT_EQ(std::tie(d.MinOfflineTime, d.MaxOfflineTime, d.FairyGoldCoffi, d.FairySilverCoffi, d.PushNotificationHour),
            std::make_tuple(90, 1080, 8, 4, 12));
  EXPECT_EQ(std::tie(d.OfflineCoefficient, d.CoefficientBossHP, d.CoefficientBossATK, d.BonusCountDownTimer),
            std::make_tuple(1.5f, 5.0f, 0.5f, 60.0f));
  // BonusCountDownTimer is in minutes: 60 * 60 = 3600 seconds.
  EXPECT_EQ(d.BonusCountdownTimerInSeconds(), 3600.0);
  EXPECT_TRUE(log.Has("[GameParams]"));
}

TEST(GameParamsFallback, TheHubReadsThePackagedTextAndTheVersion) {
  CapturedLog log;
  engine::ImageStore images;
  engine::Assets assets(engine::Assets::DefaultRoot(), images);
  fakes::Files files;
  fakes::Preferences prefs;
  fakes::Remote remote;
  remote.values["GameParams"] = R"({"BonusLevel": 7})";
  GameMaster::Ports ports;
  ports.assets = &assets;
  ports.remote = &remote;
  HubRun run(files, prefs, ports);
  // Initialize only starts the reading. Before the first frame the packaged texts are not there
  // yet.
  EXPECT_FALSE(run.hub->PackagedTextsRead());
  run.Frames(1);
  ASSERT_TRUE(run.hub->PackagedTextsRead());
  ASSERT_TRUE(run.hub->Version());
  EXPECT_TRUE(log.Has("[Version]Get Version from file successfully: "));
  EXPECT_TRUE(log.Has("[GameParams]Get GameParams from file successfully: "));
  // The form used for comparing versions must carry no letter v.
  EXPECT_EQ(run.hub->VersionForCheck().find('v'), std::string::npos);
  run.hub->LoadingAdData();
  EXPECT_EQ(run.hub->GetGameParams().BonusLevel, 7);
}

TEST(RemoteTunables, OutOfRangeValuesAreIgnored) {
  CapturedLog log;
  fakes::Files files;
  fakes::Preferences prefs;
  fakes::Remote remote;
  GameMaster::Ports ports;
  ports.remote = &remote;
  struct Case {
    std::map<std::string, std::string> values;
    float fast, adsDelay, bonusDmg;
    std::string pass;
    int storage;
  };
  const std::vector<Case> cases = {
      {{}, 2.5f, 1, 2, "zoo", 50},
      {{{"GameSpeed", "3"}, {"AdsDelayTimer", "4"}, {"BonusDmg", "0.5"}, {"CheatPass", "abc"}, {"StorageLevel", "9"}},
       3,
       4,
       0.5f,
       "abc",
       9},
      {{{"GameSpeed", "1.2"},
        {"AdsDelayTimer", "0"},
        {"BonusDmg", "nan"},
        {"CheatPass", "   "},
        {"StorageLevel", "-1"}},
       2.5f,
       1,
       2,
       "zoo",
       50},
  };
  for (auto& c : cases) {
    remote.values = c.values;
    HubRun run(files, prefs, ports);
    run.hub->LoadingAdData();
    run.hub->LoadRemoteTunables();
    GameMaster& hub = *run.hub;
    // In the last case every value is present but unusable: 1.2, 0, nan, blanks and -1 each give
    // way to the default. The case before it shows that a bonus damage below 1, here 0.5, is
    // accepted.
    EXPECT_EQ(hub.MAX_GAME_SPEED(), c.fast);
    EXPECT_EQ(hub.AdsDelayTimer(), c.adsDelay);
    EXPECT_EQ(hub.BonusDamage(), c.bonusDmg);
    EXPECT_TRUE(hub.IsCheatPass(c.pass));
    EXPECT_FALSE(hub.IsCheatPass("ZOO")) << "the pass phrase is case-sensitive";
    // The unlock level is inclusive: with 9, level 8 stays locked and level 9 opens.
    EXPECT_EQ(hub.ShouldUnlockStorage(c.storage - 1), false);
    EXPECT_EQ(hub.ShouldUnlockStorage(c.storage), true);
    // The speed has two settings. The first toggle goes from the lowest to the highest and the
    // second goes back.
    hub.ToggleSpeed();
    EXPECT_EQ(hub.GameSpeed(), c.fast);
    hub.ToggleSpeed();
    EXPECT_TRUE(hub.IsMinSpeed());
  }
}

TEST(RetryBonusText, ParsesOverThePreviousValuesAndNeverOffersBelowOne) {
  CapturedLog log;
  struct Case {
    const char* text;
    int n, x;  // after parsing over N = 3, X = 5
  };
  for (Case c : {Case{"", 3, 5}, Case{"  ", 3, 5}, Case{"7", 3, 5}, Case{"2|4", 2, 4}, Case{" -1 | +6 |9", -1, 6},
                 Case{"a|b", 0, 0}}) {
    // Starts from 3 and 5 to show what parsing leaves alone: a blank text or a single number
    // changes neither. With two pieces, spaces and signs are accepted and a third piece is
    // ignored, while letters read as 0.
    RetryBonus bonus{3, 5};
    bonus.Parse(c.text);
    EXPECT_EQ(bonus.countDown, c.n) << c.text;
    EXPECT_EQ(bonus.multiplier, c.x) << c.text;
  }
  EXPECT_TRUE(log.Has("wrong format, need check!!!"));

  struct Offer {
    int n, x, retries, offered;
  };
  // An offer is due when the losses divide evenly by N + 1: with N = 3, losses 4 and 8 pay and 3
  // does not. N = -1 would make the divisor 0 and gives no offer; N = -3 divides by -2, so loss 4
  // pays. A multiplier of 0 or -2 offers nothing even when due.
  for (Offer o : {Offer{3, 5, 4, 5}, Offer{3, 5, 3, 0}, Offer{3, 5, 8, 5}, Offer{0, 2, 1, 2}, Offer{-1, 5, 1, 0},
                  Offer{-3, 5, 4, 5}, Offer{0, 0, 1, 0}, Offer{0, -2, 1, 0}}) {
    RetryBonus bonus{o.n, o.x};
    EXPECT_EQ(bonus.OfferAfterLoss(o.retries), o.offered) << o.n << "|" << o.x << " after " << o.retries;
  }
}

TEST(Settings, PackagedSettingsReadAndABadPasswordIsRefused) {
  engine::ImageStore images;
  engine::Assets assets(engine::Assets::DefaultRoot(), images);
  auto text = assets.ReadText(AppSettings::kFileName);
  ASSERT_TRUE(text);
  auto settings = ParseAppSettings(*text);
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->SavePassword()->size(), 7u);
  EXPECT_EQ(settings->cheatPass.size(), 3u);
  std::string error;
  // One unusable field refuses the whole text, whether it is a password that does not decode or a
  // value of the wrong kind.
  EXPECT_FALSE(ParseAppSettings(R"({"savePassword": "%%%"})", &error));
  EXPECT_FALSE(ParseAppSettings(R"({"cheatPass": 3})", &error));
}
