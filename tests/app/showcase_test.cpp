// The first scene played through the driver, as a player's finger would: the
// button opens the gift, its sound plays, and the coins that fly to the
// counter pay the gift whole.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/app.h"
#include "engine/audio/audio.h"
#include "support/temp_folder.h"
#include "tools/drive/driver.h"

namespace {

using Json = nlohmann::json;

// Starts the game afresh for each test on its own temporary data folder and plays it through text
// commands.
class Showcase : public testing::Test {
 protected:
  Showcase() : driver({.dataDir = folder.Path().string()}) {}

  void SetUp() override {
    std::string error;
    // A fatal failure here keeps the test body from running on a game that did not start.
    ASSERT_TRUE(driver.Start(&error)) << error;
  }

  // Uses EXPECT because ASSERT cannot be used in a function that returns a value; a failed command
  // is recorded and the test goes on.
  Json Do(const std::string& command) {
    Json state = Json::parse(driver.Execute(command));
    EXPECT_FALSE(state.contains("error")) << command << ": " << state.value("error", "");
    return state;
  }

  static bool HasLabel(const Json& state, const std::string& text) {
    for (const auto& label : state["labels"])
      if (label == text) return true;
    return false;
  }

  // Declared before the driver, whose constructor needs its path, and so also destroyed after it.
  TempFolder folder;
  quorbel::Driver driver;
};

TEST_F(Showcase, TheGiftOpensSoundsAndPaysInFlyingCoins) {
  Do("wait 0.5");
  Do("tap open");
  // Read straight after the tap, before a wait lets the click die away.
  const int voices = driver.Game().Audio().GetMixer().ActiveVoices();
  EXPECT_GE(voices, 1) << "the button's click is heard";
  Json state = Do("wait 1");
  EXPECT_EQ(state["popups"], Json::array({"ShowcaseGift"}));

  Do("tap collect");
  state = Do("wait 0.3");
  EXPECT_TRUE(HasLabel(state, "0")) << "coins are still in the air";
  state = Do("wait 2");
  EXPECT_TRUE(HasLabel(state, "250")) << state["labels"].dump();
  EXPECT_EQ(state["popups"], Json::array());
}

TEST_F(Showcase, CoinsStillInTheAirPayWhenTheGameGoesAway) {
  Do("wait 0.5");
  Do("tap open");
  Do("wait 1");
  Do("tap collect");
  Do("wait 0.2");
  // There is no further wait, so the full 250 must be on the counter when this command returns.
  const Json state = Do("away 5");
  EXPECT_TRUE(HasLabel(state, "250")) << state["labels"].dump();
}

}  // namespace
