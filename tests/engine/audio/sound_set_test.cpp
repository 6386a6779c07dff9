// The game's own sounds, rendered from assets/sounds and measured. With
// QUORBEL_SOUND_DUMP=DIR set, each is also written to DIR as a WAV file and its
// levels are printed, for listening and for comparing one change with the next.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"

using namespace engine;

namespace {

constexpr const char* kSfx[] = {
    "button_click",       "get_coins",          "Select_Hero",     "UnSelect_Hero", "merge_sound_1", "merge_fail",
    "hero_appear",        "buy_hero",           "battle_start",    "win",           "lose",          "melee_attack",
    "sword_hit_1",        "bow_shot",           "bow_hit",         "chest_appear",  "chest_start",   "chest_open",
    "collect_rewardgold", "collect_rewardhero", "unlock_new_card", "button_battle", "wizzard_shot",  "wizzard_hit"};
constexpr const char* kMusic[] = {"background", "wheel_spin_loop"};

constexpr double kLongestSfx = 2.0;     // seconds: effects are short
constexpr float kQuietestRms = -45.0f;  // dBFS: below this a sound is as good as missing
constexpr double kLatestOnset = 0.03;   // seconds before a sound is clearly heard: a tap answers at once
constexpr float kLoudestTail = 0.01f;   // a one-shot ends on silence, not on a click

struct SoundSet : testing::Test {
  static void SetUpTestSuite() {
    audio = new Audio({.useDevice = false});
    const auto root = Assets::DefaultRoot() / "sounds";
    std::string error;
    ASSERT_TRUE(audio->LoadDatabaseFile("Sfx", root / "sfx.json", &error)) << error;
    ASSERT_TRUE(audio->LoadDatabaseFile("Music", root / "music.json", &error)) << error;
  }
  static void TearDownTestSuite() {
    delete audio;
    audio = nullptr;
  }
  static Audio* audio;
};
Audio* SoundSet::audio = nullptr;

double Onset(const SoundClip& clip, float peak) {
  for (size_t i = 0; i < clip.samples.size(); ++i)
    if (std::fabs(clip.samples[i]) >= 0.1f * peak) return static_cast<double>(i) / clip.sampleRate;
  return clip.Seconds();
}

TEST_F(SoundSet, HasEverySoundTheGamePlays) {
  for (const char* name : kSfx) EXPECT_TRUE(audio->Database("Sfx")->Has(name)) << name;
  for (const char* name : kMusic) EXPECT_TRUE(audio->Database("Music")->Has(name)) << name;
  EXPECT_EQ(audio->Database("Sfx")->Group(), Audio::kSfxGroup);
  EXPECT_EQ(audio->Database("Music")->Group(), Audio::kMusicGroup);
}

TEST_F(SoundSet, EffectsAreShortPromptAndWithinFullScale) {
  for (const char* name : kSfx) {
    auto clip = audio->Database("Sfx")->Find(name);
    ASSERT_TRUE(clip) << name;
    const SoundLevels levels = MeasureLevels(*clip);
    EXPECT_LE(levels.peak, 1.0f) << name;
    EXPECT_GT(levels.rmsDecibels, kQuietestRms) << name;
    EXPECT_LE(levels.seconds, kLongestSfx) << name;
    EXPECT_FALSE(clip->loop) << name;
    EXPECT_LE(Onset(*clip, levels.peak), kLatestOnset) << name;
    EXPECT_LE(std::fabs(clip->samples.back()), kLoudestTail) << name;
  }
}

TEST_F(SoundSet, LoopsJoinWithoutASeam) {
  for (const char* name : kMusic) {
    auto clip = audio->Database("Music")->Find(name);
    ASSERT_TRUE(clip) << name;
    EXPECT_TRUE(clip->loop) << name;
    const SoundLevels levels = MeasureLevels(*clip);
    EXPECT_LE(levels.peak, 1.0f) << name;
    EXPECT_GT(levels.rmsDecibels, kQuietestRms) << name;
    // the step from the last sample back to the first is no bigger than steps inside the clip
    float largestStep = 0;
    for (size_t i = 1; i < clip->samples.size(); ++i)
      largestStep = std::max(largestStep, std::fabs(clip->samples[i] - clip->samples[i - 1]));
    EXPECT_LE(std::fabs(clip->samples.front() - clip->samples.back()), largestStep) << name;
  }
}

TEST_F(SoundSet, ABattleOverTheTuneStaysUnderTheCeiling) {
  Mixer& mixer = audio->GetMixer();
  audio->Play("Music", "background");
  const char* combat[] = {"melee_attack", "sword_hit_1", "bow_shot", "bow_hit", "wizzard_shot", "wizzard_hit"};
  std::vector<float> out(735);  // one frame at 60 Hz
  float peak = 0;
  for (int frame = 0; frame < 300; ++frame) {
    for (int hero = 0; hero < 30; ++hero)
      if ((frame + hero * 7) % 40 == 0) audio->Play("Sfx", combat[hero % 6], {.pitch = 0.9f + 0.01f * (hero % 20)});
    mixer.Mix(out.data(), out.size());
    for (float s : out) peak = std::max(peak, std::fabs(s));
  }
  audio->StopAll();
  EXPECT_LE(peak, Mixer::kLimiterCeiling + 1e-6f);
}

TEST_F(SoundSet, WritesWavFilesWhenAskedTo) {
  const char* dir = std::getenv("QUORBEL_SOUND_DUMP");
  if (!dir || !*dir) GTEST_SKIP() << "set QUORBEL_SOUND_DUMP=DIR to write the sounds as WAV files";
  std::filesystem::create_directories(dir);
  for (const char* database : {"Sfx", "Music"}) {
    for (const std::string& name : audio->Database(database)->Names()) {
      auto clip = audio->Database(database)->Find(name);
      const auto wav = EncodeWav(*clip);
      std::ofstream(std::filesystem::path(dir) / (name + ".wav"), std::ios::binary)
          .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
      const SoundLevels l = MeasureLevels(*clip);
      std::printf("%-20s %6.3f s  peak %6.1f dBFS  rms %6.1f dBFS\n", name.c_str(), l.seconds, l.peakDecibels,
                  l.rmsDecibels);
    }
  }
}

}  // namespace
