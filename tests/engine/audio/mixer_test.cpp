/*
 * Drives the mixer and the Audio layer above it without needing a sound device, by pulling samples
 * with Mix or moving time on with Update. The mixer tests start synthetic tones and measure the
 * loudest sample or count voices. The Audio tests load small JSON recipes, play them by database
 * and sound name, and check what the returned handles report. Time moves only when a test mixes or
 * updates, so results don't depend on the speed of the machine, except in the one test that opens
 * a real device.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/audio/decibels.h"

using namespace engine;

namespace {

// Builds a sine whose peak is `level`, so a test can work out the expected output as level times
// gain. The clip is handed out as const; a test that needs other settings copies it first.
std::shared_ptr<const SoundClip> Tone(float seconds, float frequency = 440, float level = 0.5f, bool loop = false) {
  auto clip = std::make_shared<SoundClip>();
  clip->name = "tone";
  clip->loop = loop;
  clip->samples.resize(static_cast<size_t>(seconds * kAudioSampleRate));
  for (size_t i = 0; i < clip->samples.size(); ++i)
    clip->samples[i] = level * std::sin(6.2831853f * frequency * static_cast<float>(i) / kAudioSampleRate);
  return clip;
}

// Mixes `seconds` and returns the loudest sample.
float MixPeak(Mixer& mixer, double seconds) {
  std::vector<float> out(512);
  float peak = 0;
  // Works in whole blocks of 512, so it may mix up to 511 samples more than asked: at 44100 Hz,
  // 0.1 s is 4410 samples and nine blocks mix 4608.
  for (auto left = static_cast<long>(seconds * mixer.SampleRate()); left > 0; left -= 512) {
    mixer.Mix(out.data(), out.size());
    for (float s : out) peak = std::max(peak, std::fabs(s));
  }
  return peak;
}

// Gain is 10^(dB/20), so -20 gives 0.1. The floor is a hard step: -79.9 still follows the curve,
// while -80 and below, and NaN, give zero. The tolerance scales with the expected gain and shrinks
// to 1e-9 where that is zero.
TEST(Decibels, MapToGainWithSilenceAtTheFloor) {
  struct Case {
    float decibels, gain;
  } cases[] = {{0, 1},   {-6.0206f, 0.5f}, {-20, 0.1f}, {-40, 0.01f}, {6.0206f, 2}, {-79.9f, 1.0116e-4f},
               {-80, 0}, {-120, 0},        {NAN, 0}};
  for (const Case& c : cases) EXPECT_NEAR(DecibelsToGain(c.decibels), c.gain, c.gain * 1e-3f + 1e-9f) << c.decibels;
  EXPECT_FLOAT_EQ(GainToDecibels(1), 0);
  EXPECT_NEAR(GainToDecibels(0.5f), -6.0206f, 1e-3f);
  // The logarithm of zero has no finite value, so silence maps back to the floor constant.
  EXPECT_FLOAT_EQ(GainToDecibels(0), kSilentDecibels);
}

TEST(Mixer, GroupParametersSetLevelsInDecibels) {
  Audio audio({.useDevice = false});
  Mixer& mixer = audio.GetMixer();
  const int sfx = mixer.FindGroup(Audio::kSfxGroup);
  EXPECT_EQ(audio.GetFloat(Audio::kSfxVolume), 0.0f);  // authored level by default
  EXPECT_FLOAT_EQ(mixer.GroupGain(sfx), 1.0f);

  ASSERT_TRUE(audio.SetFloat(Audio::kSfxVolume, -20));
  EXPECT_EQ(audio.GetFloat(Audio::kSfxVolume), -20.0f);
  // Nothing has been mixed since SetFloat, so GroupGain must report the new level at once and not
  // wait for the ramp.
  EXPECT_NEAR(mixer.GroupGain(sfx), 0.1f, 1e-6f);
  mixer.Start(Tone(0.5f), sfx, {});
  // The tone peaks at 0.5 and the group gain is 0.1, hence 0.05.
  EXPECT_NEAR(MixPeak(mixer, 0.1), 0.05f, 1e-3f);

  audio.SetFloat(Audio::kSfxVolume, -80);
  // The result is dropped on purpose: this stretch still holds the fading sound, and only what
  // follows it must be exactly zero.
  MixPeak(mixer, Mixer::kRampSeconds);  // the level glides down rather than click
  EXPECT_EQ(MixPeak(mixer, 0.1), 0.0f);
  EXPECT_FLOAT_EQ(mixer.GroupGain(mixer.FindGroup(Audio::kMusicGroup)), 1.0f);  // the other group is untouched

  EXPECT_FALSE(audio.SetFloat("VoiceVolume", 0));
  EXPECT_FALSE(audio.GetFloat("Volume"));
}

TEST(Mixer, ThirtyFightersNeverClipTheBus) {
  Mixer mixer;
  const int group = mixer.AddGroup("Sfx");
  std::vector<std::shared_ptr<const SoundClip>> blows;
  for (int i = 0; i < 6; ++i) blows.push_back(Tone(0.3f, 180.0f + 70.0f * i, 1.0f));  // each at full scale
  std::vector<float> out(256);
  float peak = 0;
  for (int block = 0; block < 400; ++block) {  // ~2.3 s of battle, a blow nearly every block
    // As 13 and 23 share no factor, each block picks exactly one hero from 0 to 22, plus a second
    // when that hero is 0 to 6. Block 0 picks heroes 0 and 23.
    for (int hero = 0; hero < 30; ++hero)
      if ((block * 7 + hero * 13) % 23 == 0) mixer.Start(blows[static_cast<size_t>(hero) % blows.size()], group, {});
    mixer.Mix(out.data(), out.size());
    for (float s : out) peak = std::max(peak, std::fabs(s));
    EXPECT_LE(mixer.ActiveVoices(), Mixer::kMaxVoices);
  }
  EXPECT_LE(peak, Mixer::kLimiterCeiling + 1e-6f);
  // A lower bound as well, or a mixer that put out silence would pass the ceiling check.
  EXPECT_GT(peak, 0.5f);
}

TEST(Mixer, LimitsVoicesOfOneSoundAndJoinsARepeatAtOnce) {
  Mixer mixer;
  const int group = mixer.AddGroup("Sfx");
  // Tone returns a pointer to const, so the clip is copied to set its voice limit. All starts
  // below share this one clip, which is what the limit and the joining apply to.
  auto clip = std::make_shared<SoundClip>(*Tone(1.0f));
  clip->maxVoices = 2;
  std::shared_ptr<const SoundClip> shared = clip;

  const VoiceId first = mixer.Start(shared, group, {});
  EXPECT_EQ(mixer.Start(shared, group, {}).generation, first.generation);  // in the same moment: one voice
  EXPECT_EQ(mixer.ActiveVoices(), 1);

  // One sample longer than the retrigger window, so the next start gets a voice of its own instead
  // of joining the last.
  std::vector<float> out(static_cast<size_t>(Mixer::kRetriggerSeconds * kAudioSampleRate) + 1);
  mixer.Mix(out.data(), out.size());
  const VoiceId second = mixer.Start(shared, group, {});
  mixer.Mix(out.data(), out.size());
  const VoiceId third = mixer.Start(shared, group, {});  // over the limit of two: the oldest gives way
  EXPECT_FALSE(mixer.IsPlaying(first));
  EXPECT_TRUE(mixer.IsPlaying(second));
  EXPECT_TRUE(mixer.IsPlaying(third));
  EXPECT_EQ(mixer.ActiveVoices(), 2);
}

TEST(Mixer, KeepsLoopsWhenOneShotsCrowdIn) {
  Mixer mixer;
  const int music = mixer.AddGroup("Music"), sfx = mixer.AddGroup("Sfx");
  // The tune is the oldest voice, so a mixer that chose by age alone would drop it first. Its 0.5
  // s clip also has to wrap round to last through the crowd.
  const VoiceId tune = mixer.Start(Tone(0.5f, 220, 0.2f, true), music, {});
  std::vector<float> out(2048);
  for (int i = 0; i < 3 * Mixer::kMaxVoices; ++i) {
    mixer.Start(Tone(2.0f, 300.0f + i), sfx, {});
    mixer.Mix(out.data(), out.size());
  }
  EXPECT_TRUE(mixer.IsPlaying(tune));
  EXPECT_EQ(mixer.ActiveVoices(), Mixer::kMaxVoices);
}

TEST(SoundHandle, SteersItsSoundAndIsHarmlessAfterwards) {
  Audio audio({.useDevice = false});
  ASSERT_TRUE(audio.LoadDatabase("Sfx", R"({"group": "Sfx", "sounds": {"beep": {"layers": [
      {"wave": "sine", "freq": 600, "length": 0.2, "env": [0, 0, 1, 0]}]}}})",
                                 "beep.json"));
  SoundHandle beep = audio.Play("Sfx", "beep", {.volume = 0.5f, .pitch = 1.0f});
  EXPECT_TRUE(beep.IsPlaying());
  // Twice the pitch runs through the clip at twice the rate, so the 0.2 s beep lasts 0.1 s of real
  // time from here.
  beep.SetPitch(2);
  beep.SetVolume(0.25f);
  EXPECT_FLOAT_EQ(beep.Pitch(), 2);
  EXPECT_FLOAT_EQ(beep.Volume(), 0.25f);

  beep.Pause();
  audio.Update(1.0f);  // a paused sound does not move on
  EXPECT_TRUE(beep.IsPaused());
  EXPECT_FALSE(beep.IsPlaying());
  beep.Resume();
  EXPECT_TRUE(beep.IsPlaying());
  audio.Update(0.05f);  // at twice the rate, 0.1 s of the sound's 0.2 s
  EXPECT_TRUE(beep.IsPlaying());
  // Another 0.12 s of the sound makes 0.22 s in all, past its end.
  audio.Update(0.06f);
  EXPECT_FALSE(beep.IsPlaying());

  // the slot has a new voice now; the old handle must not reach it
  SoundHandle next = audio.Play("Sfx", "beep");
  beep.Stop();
  beep.SetVolume(1);
  EXPECT_TRUE(next.IsPlaying());
  next.Stop();
  EXPECT_FALSE(next.IsPlaying());

  // An unknown name yields an invalid handle rather than a failure, and calls on it do nothing.
  SoundHandle none = audio.Play("Sfx", "no_such_sound");
  EXPECT_FALSE(none.Valid());
  none.Stop();
  EXPECT_FALSE(none.IsPlaying());
}

TEST(Audio, RunsOnInSilenceWithoutADevice) {
  // Declared outside the block so that it is still there after the Audio it came from is
  // destroyed.
  SoundHandle kept;
  {
    Audio audio({.useDevice = false});
    EXPECT_FALSE(audio.HasDevice());
    ASSERT_TRUE(audio.LoadDatabase("Music", R"({"group": "Music", "sounds": {"tune": {"loop": true, "length": 0.5,
        "layers": [{"wave": "triangle", "notes": "C5 E5", "step": 0.25}]}}})",
                                   "music.json"));
    kept = audio.Play("Music", "tune");
    for (int frame = 0; frame < 120; ++frame) audio.Update(1 / 60.0f);  // two seconds: it loops on
    EXPECT_TRUE(kept.IsPlaying());
    audio.SetPaused(true);
    audio.Update(1);
    audio.SetPaused(false);
    EXPECT_TRUE(kept.IsPlaying());
  }
  // the audio has gone with its run; the handle outlives it safely
  EXPECT_FALSE(kept.IsPlaying());
  kept.Stop();
  kept.SetPitch(1.5f);
}

// Makes no claim about HasDevice or about what is heard, since both vary by machine. It holds only
// that playing, pausing and shutting down work either way.
TEST(Audio, WhateverDeviceThereIsPlaysAndClosesCleanly) {
  Audio audio;  // a device where the machine has one, silence where not
  ASSERT_TRUE(audio.LoadDatabase("Sfx", R"({"group": "Sfx", "sounds": {"tick": {"layers": [
      {"wave": "sine", "freq": 900, "length": 0.02}]}}})",
                                 "tick.json"));
  SoundHandle tick = audio.Play("Sfx", "tick");
  EXPECT_TRUE(tick.Valid());
  audio.SetPaused(true);
  audio.SetPaused(false);
  audio.Update(1 / 60.0f);
}

TEST(Audio, ARecipeFileThatFailsLeavesTheDatabaseAsItWas) {
  Audio audio({.useDevice = false});
  ASSERT_TRUE(audio.LoadDatabase("Sfx", R"({"group": "Sfx", "sounds": {"a": {"layers": [
      {"wave": "sine", "freq": 900, "length": 0.02}]}}})",
                                 "sfx.json"));
  std::string error;
  // The rejected text has an empty sound list under the same database name, so had it been taken
  // in, 'a' would be gone at the last check.
  EXPECT_FALSE(audio.LoadDatabase("Sfx", R"({"group": "Voices", "sounds": {}})", "sfx.json", &error));
  EXPECT_EQ(error, "sfx.json: group 'Voices' is not a mixer group (Music, Sfx)");
  EXPECT_FALSE(audio.LoadDatabaseFile("Sfx", "/nonexistent/sfx.json", &error));
  EXPECT_EQ(error, "/nonexistent/sfx.json: cannot be read");
  EXPECT_TRUE(audio.Database("Sfx")->Has("a"));
}

}  // namespace
