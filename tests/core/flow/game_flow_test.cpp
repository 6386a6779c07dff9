// The game flow over a stand-in level scene: the loads, the books at the end
// of a level and the retry bonus.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/flow/boot.h"
#include "core/flow/game.h"
#include "core/hub_run.h"
#include "data/tables/config_manager.h"
#include "data/tables/level_data.h"
#include "services/ads/ad_wrapper.h"

namespace {

namespace gf = Tervalo::GameFramework;

// Drives a Game through loads, wins, losses and restarts in a simulated world, with a recording
// level in place of a real one. SetUp registers a scene factory that builds a FakeLevel writing
// into the fixture's LevelLog; a test then calls Game methods, steps frames, and compares the log,
// the flow's state and the profile. Asking for a load and finishing it are separate steps, so a
// test that needs the next level running must step frames after Startup, NextLevel or
// RestartLevel.
constexpr int kLoadFrames = 60;  // a second: far more than a load takes

/// What the stand-in levels were told, kept outside them since each goes with its scene.
struct LevelLog {
  std::vector<std::string> calls;
  // Counted apart from calls, as ticks are, so that saves and updates do not disturb the exact
  // call lists that the tests compare.
  int pendingSaves = 0;
  int ticks = 0;
};

class FakeLevel final : public engine::Component, public flow::GameLevel {
 public:
  // Set by the scene factory right after Add. The recording methods use it without a check, so a
  // level built without it must not reach the flow.
  LevelLog* log = nullptr;
  // True lets a load finish unaided; a test sets it to false to hold the load open.
  bool loaded = true;

  engine::Component& LevelComponent() override { return *this; }
  void SetGame(Game&) override { log->calls.push_back("SetGame"); }
  // Only the formation text is logged, so rows need different formations to be told apart.
  void SetData(const gf::LevelDataData& row) override { log->calls.push_back("SetData " + row.EnemyFormations); }
  void SetLevelNumber(int number) override { log->calls.push_back("SetLevelNumber " + std::to_string(number)); }
  void BeginLevel(bool isRestart) override { log->calls.push_back(isRestart ? "BeginLevel restart" : "BeginLevel"); }
  bool IsLoaded() const override { return loaded; }
  void EndLevel() override { log->calls.push_back("EndLevel"); }
  void UpdateLevel(float) override { ++log->ticks; }
  void FixedUpateLevel(float) override {}
  void LateUpdateLevel() override {}
  void SavePendingChanges() override { ++log->pendingSaves; }
};

gf::LevelDataData Row(std::string formation, std::string retryBonus = {}) {
  return {.EnemyFormations = std::move(formation), .RetryBonus = std::move(retryBonus)};
}

class GameFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::World& world = *run.world;
    auto& tables = world.CreateObject("ConfigManager").Add<ConfigManager>();
    levels = std::make_shared<gf::LevelDataCollection>();
    // Three rows make index 2 the last one. Row 0 alone carries a retry bonus.
    levels->records = {Row("M0|1", "1|3"), Row("M0|2"), Row("M1|3")};
    tables.listCofData.push_back({.config = levels});
    // The factory runs for each load, so every load gets a new FakeLevel while the log carries on
    // across them.
    world.RegisterScene(Game::kLevelScene,
                        [this](engine::World& w) { w.CreateObject("Level").Add<FakeLevel>().log = &log; });
    auto& object = world.CreateObject("Game");
    // The fixture keeps a raw pointer to the Game, so its object has to survive the scene loads it
    // starts itself.
    world.DontDestroyOnLoad(object);
    game = &object.Add<Game>();
  }

  void Frames(int n = kLoadFrames) { run.Frames(n); }
  void Play() {
    game->Startup();
    Frames();
  }
  /// The calls the last load made, from the first.
  std::vector<std::string> TakeCalls() { return std::exchange(log.calls, {}); }

  fakes::Files files;
  fakes::Preferences preferences;
  // Declared after files and preferences because it is given their addresses: they are built
  // before it and destroyed after it.
  HubRun run{files, preferences};
  std::shared_ptr<gf::LevelDataCollection> levels;
  LevelLog log;
  Game* game = nullptr;
};

TEST_F(GameFlow, StartupRunsTheProfilesLevel) {
  Play();
  EXPECT_EQ(game->GetState(), Game::State::RUNNING);
  EXPECT_FALSE(game->IsLoadingLevel());
  // The profile counts levels from 0 and the level is told a number from 1, so index 0 gives row
  // "M0|1" and number 1. The order matters too: game, data and number are all in place before
  // BeginLevel.
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"SetGame", "SetData M0|1", "SetLevelNumber 1", "BeginLevel"}));
  EXPECT_GT(log.ticks, 0);
}

TEST_F(GameFlow, WonLevelAdvancesSavesAndLoadsTheNext) {
  Play();
  TakeCalls();
  game->EndLevel(true);
  EXPECT_EQ(game->GetState(), Game::State::RESULT);
  // The win moves the index from 0 to 1 and saves it within EndLevel, before NextLevel is asked
  // for, so leaving at the result does not lose the win.
  EXPECT_EQ(run.Profile().CurrentLevel(), 1);
  EXPECT_FALSE(run.Profile().IsDirty());
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"EndLevel"});

  const int ticks = log.ticks;
  Frames(5);
  EXPECT_EQ(log.ticks, ticks) << "no ticks outside RUNNING";

  game->NextLevel();
  Frames();
  EXPECT_EQ(game->GetState(), Game::State::RUNNING);
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"SetGame", "SetData M0|2", "SetLevelNumber 2", "BeginLevel"}));
}

TEST_F(GameFlow, LostLevelCountsARetryAndReloadsAsARestart) {
  Play();
  game->EndLevel(false);
  EXPECT_EQ(game->RetryCount(), 1);
  EXPECT_EQ(run.Profile().CurrentLevel(), 0);
  game->NextLevel();  // only after a win's result: ignored here as anywhere but RESULT
  game->RestartLevel();
  Frames();
  // The log still holds the first load's calls and the EndLevel, so only the last entry speaks for
  // the reload.
  EXPECT_EQ(TakeCalls().back(), "BeginLevel restart");
  game->EndLevel(true);
  EXPECT_EQ(game->RetryCount(), 0);
}

TEST_F(GameFlow, TheRowsRetryBonusIsDueEveryNPlusOnethLoss) {
  Play();  // row 0 holds "1|3"
  EXPECT_EQ(game->GetRetryBonus().multiplier, 3);
  // The bonus falls due at multiples of N + 1 losses. With N = 1 that is every second loss: 1 no,
  // 2 yes, 3 no, 4 yes.
  const bool expected[] = {false, true, false, true};
  for (bool due : expected) {
    game->EndLevel(false);
    EXPECT_EQ(game->IsRetryBonusDue(), due) << "after " << game->RetryCount() << " losses";
    game->RestartLevel();
    Frames();
  }
}

TEST_F(GameFlow, RepeatedRequestsAreIgnored) {
  Play();
  game->EndLevel(true);
  game->EndLevel(true);  // a second report of the same level
  // Had the second report counted, the index would be 2.
  EXPECT_EQ(run.Profile().CurrentLevel(), 1);
  game->NextLevel();
  game->RestartLevel();  // a load is already under way
  Frames();
  // One SetGame comes from Startup and one from NextLevel. A third would mean that the restart had
  // started a load of its own.
  EXPECT_EQ(std::count(log.calls.begin(), log.calls.end(), "SetGame"), 2);
}

TEST_F(GameFlow, APendingSaveIsMadeBeforeTheLevelIsLeft) {
  Play();
  run.Profile().SetAlliesFormations("M0|4");
  game->RestartLevel();
  // No frame has been stepped since RestartLevel, so both the request to the level and the save
  // happen inside that call.
  EXPECT_EQ(log.pendingSaves, 1);
  EXPECT_FALSE(run.Profile().IsDirty()) << "saved before the scene goes";
}

TEST_F(GameFlow, BeyondTheTableTheLastRowRepeatsUnderItsNumber) {
  run.Profile().SetCurrentLevel(7);
  Play();
  EXPECT_TRUE(game->IsReachedMaxLevel());
  EXPECT_EQ(game->CurrentLevelIndex(), 2);
  // Index 7 is past the three rows, so it is held at index 2, and the number follows the row
  // played: 2 + 1 = 3, not 8.
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"SetGame", "SetData M1|3", "SetLevelNumber 3", "BeginLevel"}));
  game->EndLevel(false);
  game->RestartLevel();
  Frames();
  EXPECT_EQ(TakeCalls().back(), "BeginLevel") << "the stored row differs from the profile's level";
}

TEST_F(GameFlow, TheLoadWaitsForTheLevelToLoad) {
  // Registering the same scene name again replaces the factory from SetUp. It has to happen before
  // Play, which loads the scene.
  run.world->RegisterScene(Game::kLevelScene, [this](engine::World& w) {
    auto& level = w.CreateObject("Level").Add<FakeLevel>();
    level.log = &log;
    level.loaded = false;
  });
  Play();
  // RUNNING does not mean that the level is ready: the state is reached while IsLoadingLevel still
  // holds, so code that needs a loaded level must ask for both.
  EXPECT_EQ(game->GetState(), Game::State::RUNNING);
  EXPECT_TRUE(game->IsLoadingLevel());
  run.world->FindObjectOfType<FakeLevel>()->loaded = true;
  Frames();
  EXPECT_FALSE(game->IsLoadingLevel());
}

TEST_F(GameFlow, BootStartsTheFlowOnceTheServicesAreUp) {
  auto& object = run.world->CreateObject("Boot");
  run.world->DontDestroyOnLoad(object);
  auto& ads = object.Add<gf::AdWrapper>();
  // Starts out true so that the later check shows Boot clearing it, which it does while the
  // services are still down.
  ads.allowInterstitialDelay = true;
  auto& boot = object.Add<Boot>();
  bool servicesUp = false;
  boot.mainGame = game;
  boot.servicesReady = [&] { return servicesUp; };
  Frames(10);
  EXPECT_EQ(game->GetState(), Game::State::NONE);
  EXPECT_FALSE(ads.allowInterstitialDelay);
  servicesUp = true;
  Frames();
  EXPECT_TRUE(game->IsRunning());
  EXPECT_TRUE(boot.Done());
}

}  // namespace
