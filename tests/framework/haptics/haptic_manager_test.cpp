/*
 * Follows haptic requests to a FakeVibrator that records shots, effects and cancels. HapticManager
 * takes the motor from the world's services and turns a type into a shot, while AndroidVibration
 * fits a request to the API level, the amplitude control and the presence of a motor. The tests
 * vary one of these at a time and compare what the motor was told.
 */
#include "framework/haptics/haptic_manager.h"

#include <optional>

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "framework/support/fakes.h"

using framework_test::FakeVibrator;
using Shot = FakeVibrator::Shot;
using Tervalo::GameFramework::AndroidVibration;
using Tervalo::GameFramework::HapticManager;
using Tervalo::GameFramework::HapticType;

namespace {

TEST(HapticManager, EachTypeIsAnEightMillisecondShotOfItsOwnStrength) {
  // An empty amplitude means the type must leave the motor silent, as Button, Success and Error
  // do.
  const std::pair<HapticType, std::optional<int>> cases[] = {
      {HapticType::Soft, 10},
      {HapticType::Light, 30},
      {HapticType::Medium, 50},
      {HapticType::Heavy, 75},
      {HapticType::Button, std::nullopt},
      {HapticType::Success, std::nullopt},
      {HapticType::Error, std::nullopt},
  };
  for (auto [type, amplitude] : cases) {
    SCOPED_TRACE(static_cast<int>(type));
    engine::World world;
    FakeVibrator motor;
    // Provided under the platform's interface type, which is the key the manager looks the motor
    // up by.
    world.Provide<platform::Vibrator>(&motor);
    auto& haptics = world.CreateObject("HapticManager").Add<HapticManager>();
    haptics.TriggerHaptic(type);
    if (amplitude) {
      EXPECT_EQ(motor.shots, (std::vector<Shot>{{8, *amplitude}}));
    } else {
      EXPECT_TRUE(motor.shots.empty());
    }
  }
}

TEST(AndroidVibration, OldSystemsAndMotorsWithoutStrengthControlIgnoreTheAmplitude) {
  struct Case {
    const char* name;
    int apiLevel;
    bool amplitudeControl;
    int asked;
    int played;  // the platform's default strength for a plain vibration
  };
  // With strength control, -1 and anything above the top both play at 255. Without it the asked 30
  // also becomes 255. Android takes an amplitude only from API level 26, so at 25 asking for 30 or
  // 75 makes no difference.
  const Case cases[] = {
      {"modern", 29, true, 30, 30},
      {"-1 asks for full", 29, true, -1, 255},
      {"past the top", 29, true, 999, 255},
      {"no strength control", 29, false, 30, 255},
      {"API level 25: plain vibration", 25, true, 30, platform::Vibrator::kDefaultAmplitude},
      {"API level 25, full", 25, true, 75, platform::Vibrator::kDefaultAmplitude},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeVibrator motor;
    motor.hasAmplitudeControl = c.amplitudeControl;
    AndroidVibration bridge(&motor);
    bridge.deviceApiLevel = c.apiLevel;
    bridge.Vibrate(8, c.asked, false);
    EXPECT_EQ(motor.shots, (std::vector<Shot>{{8, c.played}}));
  }
}

TEST(AndroidVibration, WithoutAMotorRequestsAreDropped) {
  FakeVibrator motor;
  motor.hasVibrator = false;
  AndroidVibration bridge(&motor);
  bridge.Vibrate(8, 30, true);
  bridge.VibratePredefined(AndroidVibration::PredefinedEffect::EFFECT_CLICK, true);
  EXPECT_TRUE(motor.shots.empty());
  EXPECT_TRUE(motor.effects.empty());
  // On a working motor a last argument of true brings a cancel first; without a motor even that is
  // left out.
  EXPECT_EQ(motor.cancels, 0);

  // Built without a motor pointer, the bridge must take a request without reaching for one.
  AndroidVibration unbound;
  unbound.Vibrate(8, 30, false);
  EXPECT_FALSE(unbound.IsInitialized());
  EXPECT_FALSE(unbound.HasVibrator());
}

TEST(AndroidVibration, PredefinedEffectsNeedApiLevel29) {
  FakeVibrator motor;
  AndroidVibration modern(&motor);
  modern.VibratePredefined(AndroidVibration::PredefinedEffect::EFFECT_HEAVY_CLICK, true);
  EXPECT_EQ(motor.effects, std::vector{platform::VibrationEffect::HeavyClick});
  EXPECT_EQ(motor.cancels, 1);

  FakeVibrator older;
  AndroidVibration old(&older);
  // 28 is the highest level without predefined effects, so this checks the edge itself.
  old.deviceApiLevel = 28;
  old.VibratePredefined(AndroidVibration::PredefinedEffect::EFFECT_TICK);
  EXPECT_TRUE(older.effects.empty());
}

}  // namespace
