// Full-screen ads in the running game: each kind is shown as a house card that
// pauses the game, and ends through the driver's commands with exactly one of
// the request's callbacks; the fill and network switches decide what a
// rewarded request hears instead.
#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "content/support/game_run.h"
#include "engine/views/view.h"
#include "framework/ui/general_gui_helper.h"
#include "services/ads/ad_wrapper.h"

namespace content_test {
namespace {

namespace gf = Tervalo::GameFramework;

// Level gates and delays that let a fresh profile see every kind of ad.
constexpr const char* kOpenGates =
    R"({"AdData": {"BannerLevel": 0, "AllInterstitialLevel": 0, "StartDelayInterTimer": 0, "DelayInterTimer": 0}})";

struct Heard {
  int success = 0;
  int failure = 0;
  std::string error;
};

using Request = std::function<void(GameRun&, Heard&)>;

void Rewarded(GameRun& run, Heard& heard) {
  run.Hub().ShowRewardedVideo([&heard] { ++heard.success; },
                              [&heard](const std::string& key) {
                                ++heard.failure;
                                heard.error = key;
                              });
}
void Interstitial(GameRun& run, Heard& heard) {
  run.Hub().ShowInterstitial([&heard] { ++heard.success; });
}
void AppOpen(GameRun& run, Heard& heard) {
  gf::AdWrapper::Instance(run.World())->ShowAppOpenAd([&heard] { ++heard.success; }, [&heard] { ++heard.failure; }, "");
}

bool HasLabel(const Json& state, const std::string& text) {
  for (const Json& label : state["labels"])
    if (label == text) return true;
  return false;
}

bool LoadingViewUp() {
  const engine::View* view = gf::UI::GeneralGuiHelper::GetGeneralView("Loading");
  return view && view->IsVisible();
}

class Ads : public testing::Test {
 protected:
  Ads() { install.SetRemoteConfig(kOpenGates); }
  GameRun& Start() {
    run.reset();  // one run at a time: the services act on the current world
    run = std::make_unique<GameRun>(install);
    EXPECT_TRUE(run->WaitForStart());
    return *run;
  }

  Install install;
  std::unique_ptr<GameRun> run;
};

TEST_F(Ads, EachKindShowsAsACardThatPausesTheGameAndEndsWithOneCallback) {
  struct Case {
    const char* name;
    Request request;
    const char* card;
    double watch;      // seconds the card stays up before it is closed
    bool rewardedOut;  // closed early, a rewarded card goes through the error popup
  };
  const Case cases[] = {
      {"rewarded, watched to the end", Rewarded, "rewarded", 3.2, false},
      {"rewarded, closed early", Rewarded, "rewarded", 1.0, true},
      {"interstitial", Interstitial, "interstitial", 0.5, false},
      {"app open", AppOpen, "app_open", 0.5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameRun& game = Start();
    Heard heard;
    c.request(game, heard);
    Json state = game.Do("wait 0.1");
    ASSERT_EQ(state["ad"], c.card);
    EXPECT_TRUE(game.World().Paused());
    EXPECT_EQ(state["controls"].size(), 1u);  // the card covers the game
    const double pausedAt = state["time"];
    state = game.Do("wait " + std::to_string(c.watch));
    EXPECT_EQ(state["time"], pausedAt);
    EXPECT_EQ(heard.success + heard.failure, 0);

    state = game.Do("tap ad:close");
    state = game.Do("wait 0.5");
    EXPECT_TRUE(state["ad"].is_null());
    EXPECT_FALSE(game.World().Paused());
    EXPECT_FALSE(LoadingViewUp());
    if (c.rewardedOut) {
      EXPECT_TRUE(HasLabel(state, "Rewarded Ad is skipped!"));
      EXPECT_EQ(heard.failure, 0);  // not before the player has read it
      game.Do("tap ok");
    }
    // An app-open ad reports no completion: its request ends with its watchdog.
    state = game.Do("wait 3.5");
    EXPECT_EQ(heard.success, c.rewardedOut ? 0 : 1);
    EXPECT_EQ(heard.failure, c.rewardedOut ? 1 : 0);
    if (c.rewardedOut) EXPECT_EQ(heard.error, "UI_REWARD_AD_SKIP");
    // Nothing more is heard later, and the resume did not bring another ad.
    state = game.Do("wait 4");
    EXPECT_EQ(heard.success + heard.failure, 1);
    EXPECT_TRUE(state["ad"].is_null());
    EXPECT_TRUE(GameIsUp(state));
  }
}

TEST_F(Ads, WithoutAnAdOnScreenARewardedRequestFailsOnce) {
  struct Case {
    const char* name;
    const char* command;  // switches the run before the request
    double wait;          // until the request has ended
    const char* error;
    const char* popup;  // the message the player must close first; null: the failure comes at once
  };
  const Case cases[] = {
      {"no fill", "ads none", 0.5, "UI_REWARD_NOT_AVAILABLE", "Rewarded Ad is not available. Please try again later!"},
      {"no network", "network off", 0.5, "UI_NO_INTERNET", "Please check your internet connection and try again!"},
      {"a card that fails", "ads fail", 0.5, "UI_REWARD_NOT_AVAILABLE", nullptr},
      {"a card that never shows", "ads hang", 3.5, "UI_REWARD_AD_SKIP", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameRun& game = Start();
    ASSERT_FALSE(game.Do(c.command).contains("error"));
    Heard heard;
    Rewarded(game, heard);
    const Json state = game.Do("wait " + std::to_string(c.wait));
    EXPECT_TRUE(state["ad"].is_null());
    EXPECT_FALSE(LoadingViewUp());
    if (c.popup) {
      EXPECT_TRUE(HasLabel(state, c.popup));
      EXPECT_EQ(heard.failure, 0);
      game.Do("tap ok");
      game.Do("wait 0.5");
    }
    EXPECT_EQ(heard.failure, 1);
    EXPECT_EQ(heard.error, c.error);
    EXPECT_EQ(heard.success, 0);
  }
}

TEST_F(Ads, TheSwitchesRefuseWhatTheyDoNotKnow) {
  GameRun& game = Start();
  for (const char* command : {"ads sometimes", "ads", "network maybe", "network on off"})
    EXPECT_TRUE(game.Do(command).contains("error")) << command;
}

}  // namespace
}  // namespace content_test
