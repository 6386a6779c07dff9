// The services in the running game: they all start, remote configuration
// reaches them, and what they send outside lands in the event log in order.
#include <algorithm>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>

#include "content/services/services_scene.h"
#include "content/services/services_setup.h"
#include "content/support/game_run.h"
#include "core/quality/game_quality_options.h"
#include "data/online/online_config.h"
#include "data/online/online_db.h"
#include "data/tables/config_manager.h"
#include "engine/render/render_quality.h"
#include "engine/views/popup.h"
#include "engine/views/view_manager.h"
#include "framework/asset_manager.h"
#include "framework/haptics/haptic_manager.h"
#include "framework/sound/sound_helper.h"
#include "framework/ui/pop_up_manager.h"
#include "platform/links.h"
#include "services/ads/ad_wrapper.h"
#include "services/ads/odeeo_ads.h"
#include "services/analytics/analytics_helper.h"
#include "services/attribution/adjust_helper.h"
#include "services/attribution/facebook_manager.h"
#include "services/backend/firebase_manager.h"
#include "services/review/in_app_review.h"
#include "services/review/new_version_checker.h"

namespace content_test {
namespace {

namespace gf = Tervalo::GameFramework;

/// Whether `names` holds `wanted` in this order, with anything between.
bool InOrder(const std::vector<std::string>& names, const std::vector<std::string>& wanted) {
  // Each search goes on from the previous match, so one pass settles it. With names {b, a, b},
  // wanted {a, b} matches positions 1 and 2, while wanted {b, b, a} fails: after the second b
  // nothing is left to search.
  auto at = names.begin();
  for (const std::string& name : wanted) {
    at = std::find(at, names.end(), name);
    if (at == names.end()) return false;
    // Stepping past the match makes a name wanted twice need two entries; the check on
    // "ftue_level4_finish" further down relies on that.
    ++at;
  }
  return true;
}

TEST(Services, TheGameStartsWithEveryServiceBesideTheFirstScene) {
  Install install;
  GameRun run(install);
  ASSERT_TRUE(run.WaitForStart());

  // The lookups are gathered under their names and checked with EXPECT, so one run reports every
  // service that is missing and not just the first.
  const std::vector<std::pair<const char*, bool>> present{
      {"GameMaster", run.Find<GameMaster>() != nullptr},
      {"FirebaseManager", run.Find<gf::FirebaseManager>() != nullptr},
      {"AnalyticsHelper", run.Find<gf::AnalyticsHelper>() != nullptr},
      {"AdWrapper", run.Find<gf::AdWrapper>() != nullptr},
      {"OdeeoAds", run.Find<gf::OdeeoAds>() != nullptr},
      {"AdjustHelper", run.Find<Tervalo::AdjustHelper>() != nullptr},
      {"FacebookManager", run.Find<gf::FacebookManager>() != nullptr},
      {"InAppReview", run.Find<gf::InAppReview>() != nullptr},
      {"NewVersionChecker", run.Find<gf::NewVersionChecker>() != nullptr},
      {"PopUpManager", run.Find<gf::PopUpManager>() != nullptr},
      {"SoundHelper", run.Find<gf::SoundHelper>() != nullptr},
      {"HapticManager", gf::HapticManager::Instance(run.World()) != nullptr},
      {"AssetManager", gf::AssetManager::Instance(run.World()) != nullptr},
      {"GameQualityOptions", run.Find<gf::GameQualityOptions>() != nullptr},
      {"ConfigManager", run.Find<ConfigManager>() != nullptr},
      {"OnlineConfig", run.Find<gf::OnlineConfig>() != nullptr},
      {"OnlineDB", run.Find<gf::OnlineDB>() != nullptr},
  };
  for (const auto& [name, found] : present) EXPECT_TRUE(found) << name;

  // The services scene stays for the run beside the game.
  engine::World& world = run.World();
  // Persistence is asked of the parent of the object that holds GameMaster, since that parent is
  // what has to outlast a change of scene.
  EXPECT_TRUE(world.IsPersistent(*world.FindObjectOfType<GameMaster>(true)->Owner().Parent()));
  const Json state = run.Do("state");
  EXPECT_TRUE(GameIsUp(state));
  // The driver's report and the hub's profile must agree on the gold, whatever amount a new
  // profile starts with.
  EXPECT_EQ(state["gold"], run.Hub().GetUserProfile().InGameCurrency());

  // The hub took the packaged database and tables, and a first start picked High.
  EXPECT_TRUE(run.Hub().HasDatabase());
  EXPECT_TRUE(run.Hub().Version().has_value());
  EXPECT_GT(run.Find<ConfigManager>()->listCofData.size(), 2u);
  EXPECT_EQ(run.Find<gf::GameQualityOptions>()->CurrentQualityLevel(), gf::GameQualityOptions::GameQualityLevel::High);
  EXPECT_TRUE(run.Hub().IsActiveEffect());
  // The hub's effects stand ready, and play when it asks.
  for (HubEffect* effect : {run.Hub().confettiFX, run.Hub().bossFX, run.Hub().fxNewCard, run.Hub().fxOfflineCoin}) {
    // This is an ASSERT because the next line dereferences the pointer. Finding each effect idle
    // here also gives the confetti check below its meaning: it can only be playing because the
    // trigger started it.
    ASSERT_NE(effect, nullptr);
    EXPECT_FALSE(effect->IsPlaying());
  }
  run.Hub().TriggerConfetti();
  EXPECT_TRUE(run.Hub().confettiFX->IsPlaying());

  // Only the relative order is fixed. Other events may come between these, so a newly added event
  // does not break the test unless it changes this sequence.
  EXPECT_TRUE(InOrder(install.Names(), {"fn_load_dependencies_start", "first_open", "fn_load_dependencies_finish",
                                        "set_user_property"}));
  EXPECT_TRUE(InOrder(install.Names("attribution"), {"start", "event"}));
  EXPECT_TRUE(InOrder(install.Names("social"), {"init", "activate_app"}));
}

TEST(Services, TheServicesExistOncePerRun) {
  Install install;
  GameRun run(install);
  ASSERT_TRUE(run.WaitForStart());
  // A second copy, as loading the services scene again would make.
  const quorbel::AppPlatform& platform = run.driver->Game().Platform();
  engine::RenderQuality quality;
  // The copy is built into the world that already runs the services, from the same platform parts
  // and assets, so it meets a complete first set.
  content::BuildServicesScene(run.World(), {.clock = platform.clock,
                                            .files = platform.files,
                                            .preferences = platform.preferences,
                                            .vibrator = platform.vibrator,
                                            .links = platform.links,
                                            .notifications = platform.notifications,
                                            .assets = run.driver->Game().Assets(),
                                            .renderQuality = quality});
  // The counts are taken after half a second of frames and not straight after the build, so what
  // is checked is the settled state.
  run.Do("wait 0.5");
  // A root counts only if its owner also carries ServicesBoot, each adding 0 or 1. Counting the
  // GlobalServices objects alone would take in the flow's root as well.
  int services = 0;  // the flow's own root is kept the same way
  for (const auto* root : run.World().FindObjectsOfType<content::GlobalServices>(true))
    services += root->Owner().Get<content::ServicesBoot>() != nullptr;
  EXPECT_EQ(services, 1);
  EXPECT_EQ(run.World().FindObjectsOfType<GameMaster>(true).size(), 1u);
}

TEST(Services, RemoteConfigurationReachesTheGettersAndTheHubOrLeavesTheFallbacks) {
  // Each value differs from the fallback expected below, for example 2.25 against 2.5 for the
  // hub's speed, so a setting that was not applied cannot pass for one that was.
  const char* remote = R"({"GameSpeed": 2.25, "AdData": {"BannerLevel": 3}, "ReviewLevel": 9, "CheatPass": "owl",
                           "StorageLevel": 40, "Greeting": "hello", "Flag": true})";
  httplib::Server server;
  server.Get("/remote.json", [remote](const httplib::Request&, httplib::Response& response) {
    response.set_content(remote, "application/json");
  });
  // Binding comes before the thread starts because the address needs the port the system picked.
  // Listening blocks until the server is stopped, hence a thread of its own.
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread serving([&server] { server.listen_after_bind(); });
  const std::string address = "http://127.0.0.1:" + std::to_string(port) + "/remote.json";

  struct Case {
    const char* name;
    std::string file;     // the remote configuration file's text
    std::string address;  // or where it is served
    bool applies;
  };
  // The damaged text breaks off after a readable GameSpeed pair. It must still count as no
  // configuration at all: the getters and the hub are expected to give their fallbacks, not 2.25.
  const Case cases[] = {
      {"a file", remote, {}, true},
      {"an address", {}, address, true},
      {"no source", {}, {}, false},
      {"a damaged file", R"({"GameSpeed": 2.25,)", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Install install;
    // The source is set before the run is created, because the run starts from this install. With
    // both fields empty neither line acts, which is the "no source" case.
    if (!c.file.empty()) install.SetRemoteConfig(c.file);
    if (!c.address.empty()) install.remoteConfig = c.address;
    GameRun run(install);
    ASSERT_TRUE(run.WaitForStart());
    const gf::FirebaseManager& backend = *run.Find<gf::FirebaseManager>();
    // The second argument is the fallback the getter returns when the key has no remote value, so
    // each call states its own answer for the cases that do not apply.
    EXPECT_FLOAT_EQ(backend.GetFloatValueRemoteConfig("GameSpeed", 1), c.applies ? 2.25f : 1);
    EXPECT_EQ(backend.GetStringValueRemoteConfig("Greeting", "-"), c.applies ? "hello" : "-");
    EXPECT_EQ(backend.GetBoolValueRemoteConfig("Flag", false), c.applies);

    GameMaster& hub = run.Hub();
    // The hub has fallbacks of its own: without remote values its top speed is 2.5, not the 1
    // passed to the getter above.
    EXPECT_FLOAT_EQ(hub.MAX_GAME_SPEED(), c.applies ? 2.25f : 2.5f);
    ASSERT_TRUE(hub.adData.has_value());
    EXPECT_EQ(hub.adData->BannerLevel, c.applies ? 3 : 2);
    EXPECT_EQ(hub.ShouldUnlockStorage(40), c.applies);
    EXPECT_TRUE(hub.IsCheatPass(c.applies ? "owl" : "zoo"));
    EXPECT_EQ(run.Find<gf::InAppReview>()->ReviewLevel(), c.applies ? 9 : gf::InAppReview::kDefaultReviewLevel);
    EXPECT_TRUE(GameIsUp(run.Do("state")));
  }
  // Stopping comes first, as it makes the listening call return; joining before that would wait
  // forever.
  server.stop();
  serving.join();
}

TEST(Services, WhatTheGameSendsOutsideLandsInTheEventLogInOrder) {
  Install install;
  GameRun run(install);
  ASSERT_TRUE(run.WaitForStart());
  GameMaster& hub = run.Hub();
  hub.StartLevel(1, false);
  // The argument is an index from 0: 4 gives "level4" in the analytics names but "lvl005" in the
  // attribution token. The repeated call must log the analytics finish again without a second
  // milestone.
  hub.FinishLevel(4, false);  // level number 5 reached: an attribution milestone, sent once
  hub.FinishLevel(4, false);
  // The vibration and then the link are the last things sent, and the checks at the end find them
  // by their place from the back. Anything sent after them would shift those places.
  gf::HapticManager::Instance(run.World())->TriggerHaptic(gf::HapticType::Heavy);
  run.World().Service<platform::Links>()->Open("https://quorbel.example/terms");
  run.Do("wait 0.1");

  const std::vector<Json> analytics = install.Events();
  for (const Json& event : analytics) {
    if (event["name"] == "set_user_property") continue;  // a property, not an event
    // Empty parameters must stop the test here, because stepping back from the end of an empty
    // object is undefined. The next line then requires the time stamp to be the last parameter.
    ASSERT_FALSE(event["params"].empty()) << event.dump();
    EXPECT_EQ(std::prev(event["params"].end()).key(), "created_at") << event.dump();
  }
  EXPECT_TRUE(InOrder(install.Names(), {"fn_gameplay_start", "fn_level1_start", "ftue_level1_start", "fn_level4_finish",
                                        "ftue_level4_finish", "ftue_level4_finish"}));
  const auto milestones = install.Events("attribution");
  // Events without a token yield an empty string here, so they are passed over and only the level
  // 5 milestone is counted.
  EXPECT_EQ(std::count_if(milestones.begin(), milestones.end(),
                          [](const Json& e) { return e["params"].value("token", "") == "lvl005"; }),
            1);

  const std::vector<Json> everything = install.Events("");
  // The size is unsigned, so with fewer than two events the index `size() - 2` would wrap round to
  // a huge number.
  ASSERT_GE(everything.size(), 2u);
  const Json& vibration = everything[everything.size() - 2];
  EXPECT_EQ(vibration["service"], "vibration");
  EXPECT_EQ(vibration["name"], "one_shot");
  EXPECT_EQ(vibration["params"]["ms"], gf::HapticManager::BASE_TIME_IN_MILISECS);
  EXPECT_EQ(everything.back()["service"], "links");
  EXPECT_EQ(everything.back()["params"]["url"], "https://quorbel.example/terms");
}

}  // namespace
}  // namespace content_test
