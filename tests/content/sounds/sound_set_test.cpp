// Every sound the game can play, rendered from assets/sounds as the game
// renders them and measured: each is heard, clear of full scale, as short as
// what it answers, centred, ends without a click, and unlike every other.
// `quorbel-sounds` prints the same figures and draws them.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/audio/sound_analysis.h"
#include "engine/audio/sound_recipe.h"
#include "engine/audio/synth.h"
#include "framework/sound/sound_names.h"

using namespace engine;
using SoundNames = Tervalo::GameFramework::SoundNames;

namespace {

// What a sound answers sets how long it may last.
enum class Kind {
  Tap,      // a touch of the screen: over before the next one
  Blow,     // a strike or a shot in a fight: dozens a second
  Cue,      // merging, buying, chests and rewards
  Fanfare,  // a fight starts, is won or lost; a new card
  Boss,     // a boss's rage and skills
  Loop,     // music that plays on until stopped
};

struct KindRule {
  Kind kind;
  double longest;  // seconds
};
constexpr KindRule kRules[] = {{Kind::Tap, 0.3},     {Kind::Blow, 0.3}, {Kind::Cue, 1.0},
                               {Kind::Fanfare, 2.0}, {Kind::Boss, 1.5}, {Kind::Loop, 20.0}};

struct Expected {
  const char* database;
  const char* name;
  Kind kind;
};
// Every recipe of the files the game loads; a new sound gets a row here.
constexpr Expected kSounds[] = {
    {"Sfx", "button_click", Kind::Tap},       {"Sfx", "button_battle", Kind::Tap},
    {"Sfx", "Select_Hero", Kind::Tap},        {"Sfx", "UnSelect_Hero", Kind::Tap},
    {"Sfx", "hero_appear", Kind::Tap},        {"Sfx", "merge_fail", Kind::Tap},
    {"Sfx", "melee_attack", Kind::Blow},      {"Sfx", "sword_hit_1", Kind::Blow},
    {"Sfx", "bow_shot", Kind::Blow},          {"Sfx", "bow_hit", Kind::Blow},
    {"Sfx", "wizzard_shot", Kind::Blow},      {"Sfx", "wizzard_hit", Kind::Blow},
    {"Sfx", "get_coins", Kind::Cue},          {"Sfx", "merge_sound_1", Kind::Cue},
    {"Sfx", "buy_hero", Kind::Cue},           {"Sfx", "chest_appear", Kind::Cue},
    {"Sfx", "chest_start", Kind::Cue},        {"Sfx", "chest_open", Kind::Cue},
    {"Sfx", "collect_rewardgold", Kind::Cue}, {"Sfx", "collect_rewardhero", Kind::Cue},
    {"Sfx", "battle_start", Kind::Fanfare},   {"Sfx", "win", Kind::Fanfare},
    {"Sfx", "lose", Kind::Fanfare},           {"Sfx", "unlock_new_card", Kind::Fanfare},
    {"Sfx", "boss_rage", Kind::Boss},         {"Sfx", "boss_slam", Kind::Boss},
    {"Sfx", "boss_volley", Kind::Boss},       {"Sfx", "boss_summon", Kind::Boss},
    {"Sfx", "boss_flame", Kind::Boss},        {"Music", "background", Kind::Loop},
    {"Music", "wheel_spin_loop", Kind::Loop},
};

constexpr float kQuietestRms = -45.0f;   // dBFS: below this a sound is as good as missing
constexpr float kLoudestPeak = -1.0f;    // dBFS: headroom for the mixer's limiter to stay idle
constexpr float kMostDcOffset = 0.003f;  // ~-50 dBFS: more thumps as the sound starts and stops
constexpr float kLoudestEnd = 0.01f;     // -40 dBFS: a one-shot starts and ends on silence, not on a click
constexpr double kLatestOnset = 0.03;    // seconds before a sound is clearly heard: a tap answers at once
// An effect's RMS this far from the effects' median stands out as too loud or too quiet.
constexpr float kLoudnessSpread = 10.0f;  // dB

// Sounds this alike, in the shape of their level and their brightness over
// time, are heard as one: a copied recipe renamed, or changed in level only.
constexpr double kFingerprintFrame = 0.01;  // seconds
constexpr double kSameLength = 0.05;        // lengths within 5%
constexpr float kSameShape = 0.985f;        // correlation of the level envelopes
constexpr float kSameBrightness = 0.25f;    // octaves between their spectra's centres, on average

double KindLongest(Kind kind) {
  for (const KindRule& r : kRules)
    if (r.kind == kind) return r.longest;
  return 0;
}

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
  static std::shared_ptr<const SoundClip> Clip(const Expected& e) { return audio->Database(e.database)->Find(e.name); }
  static Audio* audio;
};
Audio* SoundSet::audio = nullptr;

double Onset(const SoundClip& clip, float peak) {
  for (size_t i = 0; i < clip.samples.size(); ++i)
    if (std::fabs(clip.samples[i]) >= 0.1f * peak) return static_cast<double>(i) / clip.sampleRate;
  return clip.Seconds();
}

TEST_F(SoundSet, EveryRecipeHasARowAndEveryNameTheGamePlaysARecipe) {
  std::map<std::string, int> rows;
  for (const Expected& e : kSounds) ++rows[std::string(e.database) + "/" + e.name];
  for (const char* database : {"Sfx", "Music"})
    for (const std::string& name : audio->Database(database)->Names())
      EXPECT_EQ(rows[std::string(database) + "/" + name], 1) << database << "/" << name << " needs one row";
  for (const Expected& e : kSounds) EXPECT_TRUE(Clip(e)) << e.database << "/" << e.name << " has no recipe";

  const std::string_view played[] = {SoundNames::SFX_BUTTON_CLICK,
                                     SoundNames::SFX_GET_COINS,
                                     SoundNames::SFX_SELECT_HERO,
                                     SoundNames::SFX_UN_SELECT_HERO,
                                     SoundNames::SFX_MERGE_SOUND_1,
                                     SoundNames::SFX_MERGE_FAIL,
                                     SoundNames::SFX_HERO_APPEAR,
                                     SoundNames::SFX_BUY_HERO,
                                     SoundNames::SFX_BATTLE_START,
                                     SoundNames::SFX_WIN,
                                     SoundNames::SFX_LOSE,
                                     SoundNames::SFX_MELEE_ATTACK,
                                     SoundNames::SFX_SWORD_HIT_1,
                                     SoundNames::SFX_BOW_SHOT,
                                     SoundNames::SFX_BOW_HIT,
                                     SoundNames::SFX_CHEST_APPEAR,
                                     SoundNames::SFX_CHEST_START,
                                     SoundNames::SFX_CHEST_OPEN,
                                     SoundNames::SFX_COLLECT_REWARDGOLD,
                                     SoundNames::SFX_COLLECT_REWARDHERO,
                                     SoundNames::SFX_UNLOCK_NEW_CARD,
                                     SoundNames::SFX_BUTTON_BATTLE,
                                     SoundNames::SFX_WIZZARD_SHOT,
                                     SoundNames::SFX_WIZZARD_HIT};
  for (std::string_view name : played) EXPECT_TRUE(audio->Database(SoundNames::kSfxDatabase)->Has(name)) << name;
  EXPECT_TRUE(audio->Database(SoundNames::kMusicDatabase)->Has(SoundNames::M_WHEEL_SPIN_LOOP));
  EXPECT_EQ(audio->Database("Sfx")->Group(), Audio::kSfxGroup);
  EXPECT_EQ(audio->Database("Music")->Group(), Audio::kMusicGroup);
}

TEST_F(SoundSet, EachIsHeardClearOfFullScaleShortAndClean) {
  std::vector<float> effectRms;
  for (const Expected& e : kSounds) {
    auto clip = Clip(e);
    ASSERT_TRUE(clip) << e.name;
    SCOPED_TRACE(e.name);
    const SoundLevels l = MeasureLevels(*clip);
    EXPECT_GT(l.rmsDecibels, kQuietestRms);
    EXPECT_LE(l.peakDecibels, kLoudestPeak);
    EXPECT_LE(l.seconds, KindLongest(e.kind));
    EXPECT_LE(std::fabs(l.dcOffset), kMostDcOffset);
    EXPECT_EQ(clip->loop, e.kind == Kind::Loop);
    if (clip->loop) continue;  // a loop's ends meet each other: its seam is checked below
    effectRms.push_back(l.rmsDecibels);
    EXPECT_LE(l.head, kLoudestEnd);
    EXPECT_LE(l.tail, kLoudestEnd);
    EXPECT_LE(Onset(*clip, l.peak), kLatestOnset);
  }
  std::sort(effectRms.begin(), effectRms.end());
  const float median = effectRms[effectRms.size() / 2];
  for (const Expected& e : kSounds) {
    auto clip = Clip(e);
    if (!clip || clip->loop) continue;
    EXPECT_NEAR(MeasureLevels(*clip).rmsDecibels, median, kLoudnessSpread) << e.name << " beside the others";
  }
}

TEST_F(SoundSet, LoopsJoinWithoutASeam) {
  for (const Expected& e : kSounds) {
    if (e.kind != Kind::Loop) continue;
    auto clip = Clip(e);
    ASSERT_TRUE(clip) << e.name;
    // the step from the last sample back to the first is no bigger than steps inside the clip
    float largestStep = 0;
    for (size_t i = 1; i < clip->samples.size(); ++i)
      largestStep = std::max(largestStep, std::fabs(clip->samples[i] - clip->samples[i - 1]));
    EXPECT_LE(std::fabs(clip->samples.front() - clip->samples.back()), largestStep) << e.name;
  }
}

/// A sound's level and brightness over time, frame by frame: its RMS, and
/// where its spectrum's centre lies (high for hiss and bright tones, low for thuds).
struct Fingerprint {
  std::vector<float> level, centroid;
  double seconds = 0;
};

Fingerprint Print(const SoundClip& clip) {
  Fingerprint f;
  f.seconds = clip.Seconds();
  const auto frame = static_cast<size_t>(kFingerprintFrame * clip.sampleRate);
  for (size_t at = 0; at < clip.samples.size(); at += frame) {
    double squares = 0;
    const size_t end = std::min(at + frame, clip.samples.size());
    for (size_t i = at; i < end; ++i) squares += static_cast<double>(clip.samples[i]) * clip.samples[i];
    f.level.push_back(static_cast<float>(std::sqrt(squares / static_cast<double>(end - at))));
  }
  f.centroid = CentroidTrack(clip, kFingerprintFrame);
  return f;
}

/// Correlation of two level envelopes over their common frames, levels set aside.
float ShapeLikeness(const std::vector<float>& a, const std::vector<float>& b) {
  double ab = 0, aa = 0, bb = 0;
  for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) ab += a[i] * b[i], aa += a[i] * a[i], bb += b[i] * b[i];
  return aa > 0 && bb > 0 ? static_cast<float>(ab / std::sqrt(aa * bb)) : 0.0f;
}

/// How far apart two brightness tracks are: octaves between their centroids,
/// averaged over the frames weighted by how loud they are there.
float BrightnessGap(const Fingerprint& a, const Fingerprint& b) {
  double gap = 0, weight = 0;
  for (size_t i = 0; i < std::min(a.level.size(), b.level.size()); ++i) {
    if (a.centroid[i] <= 0 || b.centroid[i] <= 0) continue;
    const double w = a.level[i] + b.level[i];
    gap += std::fabs(std::log2(a.centroid[i] / b.centroid[i])) * w;
    weight += w;
  }
  return weight > 0 ? static_cast<float>(gap / weight) : 1.0f;
}

bool Alike(const Fingerprint& a, const Fingerprint& b) {
  const bool sameLength = std::fabs(a.seconds - b.seconds) <= kSameLength * std::max(a.seconds, b.seconds);
  return sameLength && ShapeLikeness(a.level, b.level) >= kSameShape && BrightnessGap(a, b) <= kSameBrightness;
}

TEST_F(SoundSet, NoTwoNamesSoundAlike) {
  std::vector<Fingerprint> prints;
  for (const Expected& e : kSounds) {
    auto clip = Clip(e);
    ASSERT_TRUE(clip) << e.name;
    prints.push_back(Print(*clip));
  }
  for (size_t i = 0; i < prints.size(); ++i) {
    for (size_t j = i + 1; j < prints.size(); ++j) {
      EXPECT_NE(Clip(kSounds[i])->samples, Clip(kSounds[j])->samples) << kSounds[i].name << " = " << kSounds[j].name;
      EXPECT_FALSE(Alike(prints[i], prints[j])) << kSounds[i].name << " sounds like " << kSounds[j].name;
    }
  }

  // What the likeness is for: a recipe copied under another name (its noise
  // then differs sample by sample) or at another level is caught.
  std::ifstream in(Assets::DefaultRoot() / "sounds" / "sfx.json");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto recipes = ParseSoundRecipes(text, "sfx.json", nullptr);
  ASSERT_TRUE(recipes);
  for (const char* noisy : {"melee_attack", "boss_flame", "chest_open"}) {
    auto original = std::find_if(recipes->sounds.begin(), recipes->sounds.end(),
                                 [&](const SoundRecipe& r) { return r.name == noisy; });
    ASSERT_NE(original, recipes->sounds.end()) << noisy;
    SoundRecipe copy = *original;
    copy.name += "_copy";
    copy.volume -= 6;
    EXPECT_TRUE(Alike(Print(RenderSound(*original)), Print(RenderSound(copy)))) << noisy;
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

}  // namespace
