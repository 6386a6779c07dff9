/*
 * Runs the sound helper against a mixer without an output device, preferences in memory and a
 * motor that records its calls. Stored values reach SoundSettings in the helper's first frame and
 * go on to the mixer as decibels, so a test must store them before it calls Start(). Toggles
 * travel the other way and change both the preferences and the mixer. Queued effects and fades
 * need further frames, after which the tests look at the active voices and the sound handles.
 */
#include "framework/sound/sound_helper.h"

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/scene/world.h"
#include "framework/haptics/haptic_manager.h"
#include "framework/support/fakes.h"
#include "framework/support/frames.h"
#include "framework/support/log_capture.h"

using framework_test::FakeVibrator;
using framework_test::MemoryPreferences;
using Tervalo::GameFramework::HapticManager;
using Tervalo::GameFramework::HapticType;
using Tervalo::GameFramework::SoundHelper;
using Tervalo::GameFramework::SoundNames;
using Tervalo::GameFramework::SoundSettings;

namespace {

// Only these two sounds exist. The test for a missing sound depends on there being no "win" here.
constexpr const char* kRecipes = R"({"group": "Sfx", "sounds": {
  "button_click": {"layers": [{"wave": "sine", "freq": 900, "length": 2}]},
  "get_coins": {"layers": [{"wave": "triangle", "freq": 1200, "length": 2}]}}})";

class SoundTest : public ::testing::Test {
 protected:
  SoundTest() {
    audio.LoadDatabase("Sfx", kRecipes, "test sounds");
    world.Provide<engine::Audio>(&audio);
    world.Provide<platform::Preferences>(&preferences);
    world.Provide<platform::Vibrator>(&motor);
  }

  /// The helper after its first frame, when it applies the stored settings.
  SoundHelper& Start() {
    world.CreateObject("HapticManager").Add<HapticManager>();
    auto& helper = world.CreateObject("SoundHelper").Add<SoundHelper>();
    framework_test::StepFrames(world, 1);
    return helper;
  }
  // Music level in decibels: 0 is the authored level and -80 the bottom of the slider's range.
  float MusicDb() const { return *audio.GetFloat(engine::Audio::kMusicVolume); }

  engine::World world;
  engine::Audio audio{{.useDevice = false}};
  MemoryPreferences preferences;
  FakeVibrator motor;
};

// Nothing is stored beforehand, so these are the defaults for missing keys.
TEST_F(SoundTest, FirstStartPlaysAtTheAuthoredLevelsWithVibrationAndNotificationsOff) {
  SoundSettings& settings = Start().GetSoundSettings();
  EXPECT_TRUE(settings.IsMusicOn());
  EXPECT_TRUE(settings.IsSfxOn());
  EXPECT_FLOAT_EQ(settings.CurrentMusicSlider(), 1.0f);
  EXPECT_FLOAT_EQ(MusicDb(), 0.0f);
  EXPECT_FALSE(settings.IsVibrateOn());
  EXPECT_FALSE(settings.IsNotificationOn());
}

TEST_F(SoundTest, AStoredSliderSetsTheMixerAndCountsAsOffNearTheMinimum) {
  struct Case {
    float slider;
    bool on;
    float decibels;
  };
  // The level is -80 + 80 * slider, so 0.05 gives -76 and 0.5 gives -40. The on/off answer is
  // separate: 0.05 counts as off but still sends its own faint level to the mixer, and 0.1 already
  // counts as on.
  const Case cases[] = {
      {0.0f, false, -80.0f}, {0.05f, false, -76.0f}, {0.1f, true, -72.0f}, {0.5f, true, -40.0f}, {1.0f, true, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slider);
    preferences.SetFloat(SoundSettings::STR_MUSIC_VOLUME, c.slider);
    // Built directly instead of through Start(), so that each case reads the slider stored just
    // above in a fresh Init.
    SoundSettings settings;
    settings.Init(&audio, &preferences);
    EXPECT_EQ(settings.IsMusicOn(), c.on);
    EXPECT_NEAR(MusicDb(), c.decibels, 1e-4);
  }
}

// Going back to the stored 0.05 would leave the effects counted as off even after switching them
// on, so the toggle writes 1.0. Switching off writes 0, which is -80 dB.
TEST_F(SoundTest, TurningASliderOnGivesFullVolumeNotTheStoredSliver) {
  preferences.SetFloat(SoundSettings::STR_SFX_VOLUME, 0.05f);
  SoundSettings& settings = Start().GetSoundSettings();
  ASSERT_FALSE(settings.IsSfxOn());
  settings.ToggleSfx();
  EXPECT_TRUE(settings.IsSfxOn());
  // The fallback of -1 lies outside the slider's range, so a key that was never written cannot
  // pass for a stored value.
  EXPECT_FLOAT_EQ(preferences.GetFloat(SoundSettings::STR_SFX_VOLUME, -1), 1.0f);
  EXPECT_FLOAT_EQ(*audio.GetFloat(engine::Audio::kSfxVolume), 0.0f);
  settings.ToggleSfx();
  EXPECT_FALSE(settings.IsSfxOn());
  EXPECT_FLOAT_EQ(preferences.GetFloat(SoundSettings::STR_SFX_VOLUME, -1), 0.0f);
  EXPECT_FLOAT_EQ(*audio.GetFloat(engine::Audio::kSfxVolume), -80.0f);
}

TEST_F(SoundTest, HapticsPassOnlyWhileVibrationIsOn) {
  SoundHelper& helper = Start();
  helper.TriggerHaptic(HapticType::Light);
  EXPECT_TRUE(motor.shots.empty());

  helper.GetSoundSettings().ToggleVibrate();
  EXPECT_EQ(preferences.GetInt(SoundSettings::STR_VIBRATE, -1), 1);
  helper.TriggerHaptic(HapticType::Light);
  // The list holds one shot, of 8 ms at amplitude 30, so the trigger made while vibration was off
  // was dropped and not kept for later.
  EXPECT_EQ(motor.shots, (std::vector<FakeVibrator::Shot>{{8, 30}}));
}

TEST_F(SoundTest, EffectsQueuedInAFramePlayOnceEachAtItsEnd) {
  SoundHelper& helper = Start();
  // Three requests for the same sound within a frame become one voice. With the coins that makes
  // two voices, and none of them starts before the frame is stepped.
  for (int i = 0; i < 3; ++i) helper.PlaySingleSFX(SoundNames::SFX_BUTTON_CLICK);
  helper.PlaySingleSFX(SoundNames::SFX_GET_COINS);
  EXPECT_EQ(audio.GetMixer().ActiveVoices(), 0);
  framework_test::StepFrames(world, 1);
  EXPECT_EQ(audio.GetMixer().ActiveVoices(), 2);
}

TEST_F(SoundTest, PitchIsCappedAndAMissingSoundIsReportedAndGivesNoController) {
  framework_test::LogCapture log;
  SoundHelper& helper = Start();
  EXPECT_FLOAT_EQ(helper.PlaySfx(SoundNames::SFX_GET_COINS, 3.0f).Pitch(), 2.0f);
  // A missing sound still returns a handle, but an invalid one, so callers have to ask Valid()
  // before relying on it.
  engine::SoundHandle missing = helper.PlaySfx(SoundNames::SFX_WIN);
  EXPECT_FALSE(missing.Valid());
  EXPECT_EQ(log.Count("Sfx mismatches or does not contain the sound win"), 1);
}

TEST_F(SoundTest, FadesRiseFromSilenceAndStopTheSoundAtTheEnd) {
  SoundHelper& helper = Start();
  engine::SoundHandle rising = helper.PlaySfx(SoundNames::SFX_BUTTON_CLICK, 1, SoundNames::kSfxDatabase, 0.5f);
  EXPECT_LT(rising.Volume(), 0.1f);  // from silence, one frame's step up
  // The last two arguments are the fade-in and fade-out times: this sound starts at once and fades
  // over half a second, while the one above rises over the same time.
  engine::SoundHandle fading = helper.PlaySfx(SoundNames::SFX_GET_COINS, 1, SoundNames::kSfxDatabase, 0, 0.5f);
  // 15 frames are 0.25 s, half of each fade, so the rising volume is near 0.5. The 20 frames
  // further down bring the total to about 0.58 s, past the end of both.
  framework_test::StepFrames(world, 15);
  EXPECT_GT(rising.Volume(), 0.3f);
  EXPECT_LT(rising.Volume(), 0.7f);
  EXPECT_TRUE(fading.IsPlaying());
  framework_test::StepFrames(world, 20);
  EXPECT_FLOAT_EQ(rising.Volume(), 1.0f);
  EXPECT_FALSE(fading.IsPlaying());
}

}  // namespace
