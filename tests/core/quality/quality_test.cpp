// Quality presets: the screen picks one on a first start, the profile keeps it,
// and a slow first fight drops the game to Low once.
#include <gtest/gtest.h>

#include "core/fakes.h"
#include "core/hub_run.h"
#include "core/quality/game_quality_options.h"
#include "engine/assets/assets.h"
#include "engine/render/image_store.h"

using Tervalo::GameFramework::FPSDisplay;
using Tervalo::GameFramework::GameQualityOptions;
using Level = GameQualityOptions::GameQualityLevel;

namespace {

// Rows stand in ascending targetDPI, and a row's place is its level: 0 Low, 1 Mid, 2 High. The
// third row alone sets isVsyncOff, which the vsync check below relies on.
const std::string kThreeRows = R"({"qualityConfigs": [
  {"targetDPI": 240, "minFPSDrop": 50, "maxFBS": 30},
  {"targetDPI": 320, "minFPSDrop": 50, "maxFBS": 60},
  {"targetDPI": 480, "minFPSDrop": 50, "maxFBS": 60, "isVsyncOff": true}]})";

struct Quality {
  // The density is set on the display before Connect, so detection sees no other value. The two
  // components are then tied both ways: the meter is given the options, and the options get the
  // meter that StartTestingFPS and ShowFPS act on.
  explicit Quality(const std::string& table, float dpi) {
    display.dpi = dpi;
    options = &world.CreateObject("Quality").Add<GameQualityOptions>();
    options->Connect(&display, &analytics, table);
    meter = &options->Owner().Add<FPSDisplay>();
    meter->SetOptions(options);
    options->SetFpsDisplay(meter);
  }
  engine::World world;
  fakes::Display display;
  fakes::Analytics analytics;
  GameQualityOptions* options = nullptr;
  FPSDisplay* meter = nullptr;
};

}  // namespace

TEST(Quality, TheScreenDensityPicksThePreset) {
  struct Case {
    float dpi;
    Level level;
  };
  // 400.7 lies between the rows for 320 and 480 and lands on High, 320 meets its row exactly, and
  // values outside the table take the end rows: 600 gives High, 100 gives Low.
  for (Case c : {Case{400.7f, Level::High}, Case{600, Level::High}, Case{320, Level::Mid}, Case{100, Level::Low}}) {
    Quality q(kThreeRows, c.dpi);
    q.options->DetectGameOptions(nullptr);
    EXPECT_EQ(q.options->CurrentQualityLevel(), c.level) << c.dpi;
  }
  Quality q(kThreeRows, 600);
  int changes = 0;
  // Subscribed before detection, so the one change counted is detection's own; SetQuality(2) names
  // the level already in force and must not add a second.
  auto sub = q.options->qualityChangedEvent.Subscribe([&](int) { changes++; });
  q.options->DetectGameOptions(nullptr);
  EXPECT_EQ(q.display.vsync, 0);
  EXPECT_FLOAT_EQ(q.display.factor, 0.48f);
  q.options->SetQuality(2);
  EXPECT_EQ(changes, 1) << "the same level again raises nothing";
  EXPECT_EQ(q.analytics.events.back(), "android_auto_quality_High");

  CapturedLog log;
  // With 320 ahead of 240 no row is used: detection leaves the level at None.
  Quality broken("{\"qualityConfigs\": [{\"targetDPI\": 320}, {\"targetDPI\": 240}]}", 300);
  broken.options->DetectGameOptions(nullptr);
  EXPECT_EQ(broken.options->CurrentQualityLevel(), Level::None) << "unsorted rows are refused";
}

TEST(Quality, ASlowFirstFightDropsToLowAtTheNextLoadOnce) {
  Quality q(kThreeRows, 400);
  q.options->DetectGameOptions(nullptr);
  q.world.Step(0.016f);  // the meter starts
  q.options->StartTestingFPS(false);
  int errors = 0;
  // SetLogSink hands back the sink it replaces. The lambda refers to the local `errors`, so the
  // old sink has to return before this function ends.
  const engine::LogSink before = engine::SetLogSink(
      [&](engine::LogLevel level, std::string_view) { errors += level == engine::LogLevel::Error ? 1 : 0; });
  // 200 steps of 0.025 s make 5 s, twenty steps to an interval. The 40 FPS measured lies under the
  // minFPSDrop of 50, so a downscale becomes due, and the meter stops counting by itself.
  for (int i = 0; i < 5 * 40; ++i) q.world.Step(1 / 40.0f);  // ten half-second intervals at 40 FPS
  engine::SetLogSink(before);
  EXPECT_EQ(errors, 0) << "the measurement's report is no error";
  EXPECT_FALSE(q.meter->IsCounting());
  EXPECT_TRUE(q.options->ShouldDownScale());
  EXPECT_TRUE(q.options->ApplyDownScaleQuality(true));
  EXPECT_EQ(q.options->CurrentQualityLevel(), Level::Low);
  EXPECT_FALSE(q.options->ApplyDownScaleQuality(true)) << "announced once";
  q.options->StartTestingFPS(true);
  EXPECT_FALSE(q.meter->IsCounting()) << "no measurement at Low";
}

TEST(Quality, TheMeterListsItsLinesOnScreenOnlyWhileShown) {
  Quality q(kThreeRows, 400);
  q.options->DetectGameOptions(nullptr);
  q.world.Step(1 / 60.0f);  // the meter starts
  EXPECT_TRUE(q.meter->ScreenLines().empty());

  q.options->ShowFPS(true);
  // The lines follow ShowFPS at the next step, so a step has to come between the switch and the
  // check.
  q.world.Step(1 / 60.0f);
  const std::vector<std::string> shown = q.meter->ScreenLines();
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[0], "60.00 FPS (16.7 ms)");
  EXPECT_EQ(shown[1], "nativeDPI: 400");
  EXPECT_TRUE(shown[2].starts_with("nativeResolution: ")) << shown[2];
  EXPECT_EQ(shown[3], "AutoQuality: High 0.4");

  q.meter->SetCanCount(false);  // the frame rate shows only while counting
  q.world.Step(1 / 60.0f);
  // The empty entry keeps its place, so nativeDPI stays at index 1.
  EXPECT_EQ(q.meter->ScreenLines().at(0), "");
  EXPECT_EQ(q.meter->ScreenLines().at(1), "nativeDPI: 400");

  q.options->ShowFPS(false);
  q.world.Step(1 / 60.0f);
  EXPECT_TRUE(q.meter->ScreenLines().empty());
}

TEST(Quality, TheHubRestoresTheSavedLevelAndDetectsOneThatNamesNoPreset) {
  CapturedLog log;
  engine::ImageStore images;
  engine::Assets assets(engine::Assets::DefaultRoot(), images);
  auto table = assets.ReadText("quality.json");
  ASSERT_TRUE(table);
  for (int saved : {-1, 4, 17}) {
    SCOPED_TRACE(saved);
    fakes::Files files;
    fakes::Preferences prefs;
    fakes::Display display;  // 300 dpi: a phone's screen
    GameMaster::Ports ports;
    ports.display = &display;
    // HubRun makes the world the options live in, so the hub is first built without them and
    // connected again once they exist.
    HubRun run(files, prefs, ports);
    auto& options = run.world->CreateObject("Quality").Add<GameQualityOptions>();
    options.Connect(&display, nullptr, *table);
    ports.quality = &options;
    run.hub->Connect(ports, AppSettings{});
    run.Profile().SetSavedQualityLevel(saved);
    run.hub->allowAutoQuality = true;
    run.hub->CheckAutoQuality();
    // -1, the value in a new profile, and 17 both lead to detection, and the detected 2 replaces
    // them in the profile; 4 names a preset and is kept.
    const int expected = saved == 4 ? 4 : 2;  // a phone's density lands on High
    EXPECT_EQ(static_cast<int>(options.CurrentQualityLevel()), expected);
    EXPECT_EQ(run.Profile().SavedQualityLevel(), expected);
    EXPECT_TRUE(run.hub->IsActiveEffect());
    EXPECT_TRUE(display.shadows);
    options.SetQuality(0);
    run.hub->SetActiveEffect(false);
    EXPECT_FALSE(display.shadows);
    EXPECT_EQ(run.Profile().SavedQualityLevel(), 0);
  }
  EXPECT_TRUE(log.Has("Saved quality level 17 has no preset"));
}
