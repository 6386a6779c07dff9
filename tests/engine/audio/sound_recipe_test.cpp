/*
 * Feeds JSON sound recipes through the parser and the synthesiser and checks the clips that come
 * out. Valid recipes go through ParseOne and RenderSound and are then measured for length, peak,
 * offset or exact sample equality. Broken ones go straight to ParseSoundRecipes, where the error
 * text is what counts. Note names are checked on their own against their frequencies.
 */
#include "engine/audio/sound_recipe.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/synth.h"

using namespace engine;

namespace {

// Wraps one sound's JSON object in a minimal file as the sound "s". A parse fault is recorded as a
// failure and an empty recipe comes back, so the caller carries on without reading a missing
// result.
SoundRecipe ParseOne(const std::string& sound) {
  std::string error;
  auto db = ParseSoundRecipes(R"({"group": "Sfx", "sounds": {"s": )" + sound + "}}", "test.json", &error);
  EXPECT_TRUE(db) << error;
  return db ? db->sounds.at(0) : SoundRecipe{};
}

// A layer ends at its start plus its held length plus its release, and the clip ends with its last
// layer: 0.2 + 0.1 + 0.1 = 0.4 s in the second case. Notes count one step for every token, rests
// and holds included, so "C5 - E5 _" is 4 x 0.1 s plus 0.02 s of release. An explicit length
// overrides the sum.
TEST(SoundRecipe, RendersTheLengthItsNotesAndReleaseAdd) {
  struct Case {
    const char* recipe;
    double seconds;
  } cases[] = {
      // held 0.1 s, then 0.05 s of release
      {R"({"layers": [{"wave": "sine", "freq": 440, "length": 0.1, "env": [0.01, 0.02, 0.5, 0.05]}]})", 0.15},
      // a later layer ends last
      {R"({"layers": [{"wave": "sine", "freq": 440, "length": 0.1, "env": [0, 0, 1, 0]},
                      {"wave": "noise", "start": 0.2, "length": 0.1, "env": [0, 0, 1, 0.1]}]})",
       0.4},
      // three steps of 0.1 s, the last note held on by "_", rests count
      {R"({"layers": [{"wave": "square", "notes": "C5 - E5 _", "step": 0.1, "env": [0, 0, 1, 0.02]}]})", 0.42},
      // an explicit length cuts the tail
      {R"({"length": 0.05, "layers": [{"wave": "saw", "freq": 200, "length": 1, "env": [0, 0, 1, 0.1]}]})", 0.05},
      // a loop is exactly its length, its tail folded onto the start
      {R"({"loop": true, "length": 0.25, "layers": [{"wave": "triangle", "notes": "A4 A4", "step": 0.125,
                      "env": [0, 0.05, 0.2, 0.2]}]})",
       0.25},
  };
  for (const Case& c : cases) {
    const SoundClip clip = RenderSound(ParseOne(c.recipe));
    // Clips hold whole samples, so the length may be off by up to one sample period.
    EXPECT_NEAR(clip.Seconds(), c.seconds, 1.0 / kAudioSampleRate + 1e-9) << c.recipe;
  }
}

TEST(SoundRecipe, PeaksAtItsVolumeAndNeverPastFullScale) {
  // four loud layers stacked in phase would reach 4x full scale before levelling
  const char* loud = R"({"volume": 0, "layers": [
      {"wave": "square", "freq": 100, "length": 0.2, "gain": 4, "env": [0, 0, 1, 0]},
      {"wave": "saw", "freq": 100, "length": 0.2, "gain": 4, "env": [0, 0, 1, 0]},
      {"wave": "noise", "length": 0.2, "gain": 4, "env": [0, 0, 1, 0]},
      {"wave": "square", "freq": 50, "length": 0.2, "gain": 4, "env": [0, 0, 1, 0]}]})";
  const SoundLevels full = MeasureLevels(RenderSound(ParseOne(loud)));
  EXPECT_LE(full.peak, 1.0f);
  // The lower bound shows that the mix is scaled to its volume, 0 dB being a peak of 1, and not
  // merely kept below it.
  EXPECT_GT(full.peak, 0.99f);

  const SoundLevels quiet = MeasureLevels(
      RenderSound(ParseOne(R"({"volume": -12, "layers": [{"wave": "sine", "freq": 300, "length": 0.1}]})")));
  // -12 dB is a peak of about 0.25 of full scale.
  EXPECT_NEAR(quiet.peakDecibels, -12.0f, 0.01f);
}

// Noise is the layer that could differ from run to run, so the recipe uses it, with both its
// frequency and its filter gliding. The samples must match exactly, with no tolerance.
TEST(SoundRecipe, RendersTheSameSamplesEveryTime) {
  const SoundRecipe recipe = ParseOne(
      R"({"layers": [{"wave": "noise", "freq": 900, "to": 200, "length": 0.1, "lowpass": 2000, "lowpassTo": 300}]})");
  EXPECT_EQ(RenderSound(recipe).samples, RenderSound(recipe).samples);
}

// The sounds differ widely in length, from 0.05 s to over 0.3 s, so clips stored in order of
// completion would probably land in the wrong places. One of them is a loop, so the folded tail is
// compared too.
TEST(SoundRecipe, RenderingManyOnThreadsGivesTheSameClipsInOrder) {
  std::string error;
  auto db = ParseSoundRecipes(R"({"group": "Sfx", "sounds": {
      "a": {"layers": [{"wave": "noise", "freq": 900, "length": 0.2}, {"wave": "sine", "freq": 300, "start": 0.05, "length": 0.3}]},
      "b": {"loop": true, "length": 0.25, "layers": [{"wave": "square", "notes": "C4 E4 G4", "step": 0.1}, {"wave": "noise", "length": 0.1, "start": 0.2}]},
      "c": {"layers": [{"wave": "triangle", "freq": 440, "length": 0.05}]}}})",
                              "test.json", &error);
  ASSERT_TRUE(db) << error;
  const std::vector<SoundClip> clips = RenderSounds(db->sounds);
  ASSERT_EQ(clips.size(), db->sounds.size());
  for (size_t i = 0; i < clips.size(); ++i) {
    // Rendering each recipe singly gives the reference. Result i must belong to recipe i, as
    // callers have only the index to match them by.
    const SoundClip one = RenderSound(db->sounds[i]);
    EXPECT_EQ(clips[i].name, one.name);
    EXPECT_EQ(clips[i].loop, one.loop);
    EXPECT_EQ(clips[i].samples, one.samples) << one.name;
  }
}

// Each text carries one fault. Layers and steps are counted from one in the messages: in "C5 H5"
// the bad note is at step 2. A "_" prolongs the note before it, so after a rest it has nothing to
// hold.
TEST(SoundRecipe, ABrokenFileNamesItselfAndTheFault) {
  struct Case {
    const char* text;
    const char* fault;
  } cases[] = {
      {"{", "not JSON"},
      {R"({"sounds": {}})", "no 'group'"},
      {R"({"group": "Sfx", "sounds": {"hit": {"layers": [{"wave": "sawtooth", "freq": 1, "length": 1}]}}})",
       "sound 'hit', layer 1: unknown wave 'sawtooth'"},
      {R"({"group": "Sfx", "sounds": {"hit": {"layers": [{"wave": "sine", "freq": 440, "length": 0.1, "atack": 1}]}}})",
       "sound 'hit', layer 1: unknown field 'atack'"},
      {R"({"group": "Sfx", "sounds": {"hit": {"layers": [{"wave": "sine", "notes": "C5 H5", "step": 0.1}]}}})",
       "'H5' at step 2 is not a note"},
      {R"({"group": "Sfx", "sounds": {"hit": {"layers": [{"wave": "sine", "notes": "- _", "step": 0.1}]}}})",
       "'_' at step 2 holds nothing"},
      {R"({"group": "Sfx", "sounds": {"hit": {"volume": 3, "layers": [{"wave": "sine", "freq": 9, "length": 1}]}}})",
       "'volume' is 3, outside -60..0"},
      {R"({"group": "Sfx", "sounds": {"hum": {"loop": true, "layers": [{"wave": "sine", "freq": 99, "length": 1}]}}})",
       "sound 'hum': a loop needs a 'length'"},
      {R"({"group": "Sfx", "sounds": {"hit": {"layers": [{"wave": "sine", "freq": 440, "length": 0.1,
          "env": [0.1, 0.1, 2, 0.1]}]}}})",
       "sustain must be 0..1"},
      {R"({"group": "Sfx", "sounds": {"hit": {"layers": []}}})", "sound 'hit': no 'layers'"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseSoundRecipes(c.text, "sounds/broken.json", &error)) << c.text;
    // Searching backwards from position 0 can match only there, so this tests that the message
    // starts with the file's name.
    EXPECT_EQ(error.rfind("sounds/broken.json: ", 0), 0u) << error;
    // Only a part of the message is compared, which leaves the words around it free to change.
    EXPECT_NE(error.find(c.fault), std::string::npos) << error;
  }
}

// Equal temperament: each semitone is a factor of 2^(1/12). C4 lies nine below A4, so 440 x
// 2^(-9/12) = 261.63 Hz, and A-1 lies five octaves below, 440 / 32 = 13.75. C#4 and Db4 are the
// same pitch. A name needs a capital from A to G and an octave; "A10" is refused.
TEST(SoundRecipe, NoteNamesAreTunedToA440) {
  struct Case {
    const char* name;
    float hertz;  // 0: not a note
  } cases[] = {{"A4", 440.0f}, {"A5", 880.0f},  {"C4", 261.63f}, {"C#4", 277.18f}, {"Db4", 277.18f}, {"Bb3", 233.08f},
               {"G2", 98.0f},  {"A-1", 13.75f}, {"H4", 0},       {"A", 0},         {"A10", 0},       {"a4", 0}};
  for (const Case& c : cases) {
    auto f = NoteFrequency(c.name);
    if (c.hertz == 0) {
      EXPECT_FALSE(f) << c.name;
    } else {
      ASSERT_TRUE(f) << c.name;
      EXPECT_NEAR(*f, c.hertz, 0.01f) << c.name;
    }
  }
}

// A pulse swinging between +1 and -1 with duty 0.1 has a mean of 0.1 - 0.9 = -0.8, which would use
// up headroom and click at start and stop.
TEST(SoundRecipe, PulsesOfAnyDutyAreCentredOnZero) {
  // a narrow pulse's mean lies off zero unless the oscillator takes it away
  for (const char* duty : {"0.1", "0.3", "0.5", "0.8"}) {
    // 220 Hz for 0.5 s is 110 whole periods, so no partial period shifts the measured mean.
    const SoundClip clip = RenderSound(ParseOne(std::string(R"({"volume": 0, "layers": [{"wave": "square", "duty": )") +
                                                duty + R"(, "freq": 220, "length": 0.5, "env": [0, 0, 1, 0]}]})"));
    EXPECT_NEAR(MeasureLevels(clip).dcOffset, 0.0f, 0.005f) << duty;
  }
}

}  // namespace
