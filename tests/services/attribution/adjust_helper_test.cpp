// Attribution tokens go out once per install: the first open, login days and
// completed-ad milestones; and the social SDK hears each activation.
#include "services/attribution/adjust_helper.h"

#include <gtest/gtest.h>

#include "services/attribution/facebook_manager.h"
#include "services/support/services_run.h"

namespace {

using services_test::Install;
using services_test::ServicesRun;
using Tervalo::AdjustEventInfo;
using Tervalo::AdjustHelper;
using Tervalo::GameFramework::FacebookManager;

constexpr double kDay = 86400;

class Attribution : public testing::Test {
 protected:
  /// One start of the game on this install: a new run whose helper starts the SDK.
  AdjustHelper& Start() {
    run.reset();
    run = std::make_unique<ServicesRun>(install);
    AdjustHelper* helper = nullptr;
    run->Services([&](engine::GameObject& root) {
      helper = &root.Add<AdjustHelper>();
      helper->firstOpenToken_and = "open1";
      helper->androidLoginDays = {{0, "day0"}, {1, "day1"}, {3, "day3"}, {7, "day7"}};
      helper->androidAdCompleteCount = {{5, "ads5"}, {10, "ads10"}};
      helper->androidAdRWCompleteCount = {{1, "rw1"}, {10, "ads10"}};
    });
    helper->Init();
    return *helper;
  }
  std::vector<std::string> Tokens() const {
    std::vector<std::string> tokens;
    for (auto& e : install.Named("event", "attribution")) tokens.push_back(e["params"]["token"]);
    return tokens;
  }

  Install install;
  std::unique_ptr<ServicesRun> run;
};

TEST_F(Attribution, LoginDaysAreSentOnceEachAsTheyAreReached) {
  Start();  // the very first start remembers the day and sends no login day
  EXPECT_EQ(Tokens(), std::vector<std::string>{"open1"});
  Start();  // the same day again: day 0
  install.clock.Advance(3 * kDay);
  Start();  // three days later: days 1 and 3, not 7
  Start();
  EXPECT_EQ(Tokens(), (std::vector<std::string>{"open1", "day0", "day1", "day3"}));
}

TEST_F(Attribution, AdMilestonesGoAtTheirExactCountAndATokenNeverGoesTwice) {
  AdjustHelper& helper = Start();
  for (int ad = 1; ad <= 12; ++ad) helper.TrackAdCompleted();
  EXPECT_EQ(Tokens(), (std::vector<std::string>{"open1", "ads5", "ads10"}));
  for (int ad = 1; ad <= 10; ++ad) helper.TrackRWCompleted();  // its tenth is "ads10", sent already
  EXPECT_EQ(Tokens(), (std::vector<std::string>{"open1", "ads5", "ads10", "rw1"}));
  EXPECT_EQ(install.prefs.GetInt(AdjustHelper::AD_COMPLETE), 12);
}

TEST_F(Attribution, AnEmptyTableCountsNothing) {
  AdjustHelper& helper = Start();
  helper.androidAdCompleteCount.clear();
  helper.TrackAdCompleted();
  EXPECT_FALSE(install.prefs.HasKey(AdjustHelper::AD_COMPLETE));
}

TEST_F(Attribution, TheDeviceIdArrivesOnceTheSdkHasStarted) {
  run = std::make_unique<ServicesRun>(install);
  AdjustHelper* helper = nullptr;
  run->Services([&](engine::GameObject& root) { helper = &root.Add<AdjustHelper>(); });
  std::string id;
  helper->TryGetAdjustID([&](const std::string& got) { id = got; });
  run->Frames(3);
  EXPECT_EQ(id, "");
  helper->Init();
  run->Frames(2);
  EXPECT_EQ(id, "desktop-device");
}

TEST_F(Attribution, TheSocialSdkHearsEveryActivation) {
  run = std::make_unique<ServicesRun>(install);
  run->Services([](engine::GameObject& root) { root.Add<FacebookManager>(); });
  run->Frames(2);  // its start
  run->world->SetPaused(true);
  run->world->SetPaused(false);
  EXPECT_EQ(install.Names("social"), (std::vector<std::string>{"init", "activate_app", "activate_app"}));
}

}  // namespace
