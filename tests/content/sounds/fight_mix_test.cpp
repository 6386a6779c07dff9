// A whole fight of fifteen heroes a side on the real level, heard through the
// game's own mixer with no device: the very samples a speaker would be sent.
// Thirty heroes striking at once must not drive the mix into full scale, and
// the limiter must be a safety net rather than what holds the mix down.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/board/faction_board.h"
#include "content/support/game_run.h"
#include "core/flow/game.h"
#include "engine/audio/audio.h"
#include "engine/audio/decibels.h"
#include "framework/sound/sound_names.h"

namespace content_test {
namespace {

using Quorbel::FactionSide;
using Quorbel::Level;
using SoundNames = Tervalo::GameFramework::SoundNames;

constexpr int kFightFrames = 60 * 90;  // far longer than a fight of equals lasts
constexpr int kAfterFrames = 60 * 3;   // the win or lose tune that follows
constexpr float kFullScale = 1.0f;
// The limiter may catch a rare peak; one fight in which it works for more than
// this share of the samples is being held down by it, and pumps.
constexpr double kMostLimitedShare = 0.01;
constexpr float kQuietestFightRms = -40.0f;  // dBFS: below this the fight is a whisper
constexpr int kFewestSounds = 100;           // thirty heroes strike and are struck far more often than this

// Fifteen a side, melee in the front rows and rangers behind, of equal ranks so
// that the fight lasts and every hero strikes many times.
constexpr const char* kOurs = "M3|11_M3|12_M3|13_M3|14_M3|15_R3|6_R3|7_R3|8_R3|9_R3|10_M2|1_R2|2_M2|3_R2|4_M2|5";
constexpr const char* kTheirs = "M3|11_M3|12_M3|13_M3|14_M3|15_R3|6_R3|7_R3|8_R3|9_R3|10_M2|1_R2|2_M2|3_R2|4_M2|5";

/// The level `number` (from 1) of the real campaign with both boards replaced.
void OpenLevel(GameRun& run, int number, const std::string& ours, const std::string& theirs) {
  run.Hub().GetUserProfile().SetCurrentLevel(number - 1);
  run.Find<Game>()->RestartLevel();
  run.Do("wait 3");
  CloseDailyReward(run);
  run.Do("wait 0.5");
  Level* level = run.Find<Level>();
  ASSERT_NE(level, nullptr);
  ASSERT_EQ(level->GetState(), Level::State::DragItem);
  level->EnemyBoard()->RemoveAllItems();
  level->OurBoard()->RemoveAllItems();
  engine::Task<> fill = [](Level& l, std::string o, std::string e) -> engine::Task<> {
    co_await l.EnemyBoard()->InitGameBoard(e, FactionSide::ENEMY_SIDE);
    co_await l.OurBoard()->InitGameBoard(o, FactionSide::OUR_SIDE);
  }(*level, ours, theirs);
  for (int i = 0; i < 600 && !fill.Done(); ++i) run.driver->Step();
  run.Do("wait 0.5");
}

struct MixFigures {
  float peak = 0, rms = 0;
};

MixFigures Figures(const std::vector<float>& mix) {
  MixFigures f;
  double squares = 0;
  for (float s : mix) {
    f.peak = std::max(f.peak, std::fabs(s));
    squares += static_cast<double>(s) * s;
  }
  if (!mix.empty()) f.rms = static_cast<float>(std::sqrt(squares / static_cast<double>(mix.size())));
  return f;
}

TEST(FightMix, FifteenAgainstFifteenStaysClearOfFullScale) {
  // at the speed a fight starts at, and sped up: blows come faster, so more overlap
  for (const bool fast : {false, true}) {
    SCOPED_TRACE(fast ? "sped up" : "normal speed");
    Install install;
    GameRun run(install);
    ASSERT_TRUE(run.WaitForStart());
    OpenLevel(run, 3, kOurs, kTheirs);
    Level& level = *run.Find<Level>();
    ASSERT_EQ(level.OurBoard()->Heroes().size(), 15u);
    ASSERT_EQ(level.EnemyBoard()->Heroes().size(), 15u);
    if (fast) run.Hub().ToggleSpeed();

    engine::Audio& audio = run.driver->Game().Audio();
    // a new player's levels: both groups as authored
    EXPECT_EQ(audio.GetFloat(engine::Audio::kMusicVolume), 0.0f);
    EXPECT_EQ(audio.GetFloat(engine::Audio::kSfxVolume), 0.0f);
    // the tune under the fight: the loudest case the sound set allows
    audio.Play(SoundNames::kMusicDatabase, "background");
    std::vector<float> mix;
    audio.SetCapture([&mix](const float* samples, size_t frames) { mix.insert(mix.end(), samples, samples + frames); });
    audio.GetMixer().ResetMeter();

    level.StartFight();
    int frame = 0;
    while (frame++ < kFightFrames && level.IsFighting()) run.driver->Step();
    EXPECT_FALSE(level.IsFighting()) << "the fight ends";
    for (int i = 0; i < kAfterFrames; ++i) run.driver->Step();
    audio.SetCapture({});

    const engine::Mixer::BusMeter meter = audio.GetMixer().Meter();
    const MixFigures out = Figures(mix);
    const double limitedShare = static_cast<double>(meter.limitedFrames) / static_cast<double>(meter.frames);
    std::printf(
        "%s fight of %.1f s (%.1f s heard), %d sounds started (%d more joined one): voices' sum peaks at %.2f dBFS; "
        "the mix at "
        "%.2f dBFS, rms %.1f dBFS; limited %.3f%% of samples\n",
        fast ? "sped-up" : "normal", level.FightTime(), static_cast<double>(mix.size()) / audio.GetMixer().SampleRate(),
        meter.started, meter.joined, engine::GainToDecibels(meter.peakIn), engine::GainToDecibels(out.peak),
        engine::GainToDecibels(out.rms), 100 * limitedShare);
    ASSERT_EQ(mix.size(), meter.frames) << "the capture holds every sample mixed";
    EXPECT_GT(meter.started + meter.joined, kFewestSounds) << "the fight was heard";
    EXPECT_LT(out.peak, kFullScale);
    EXPECT_LT(meter.peakIn, kFullScale) << "the sum clips before the limiter";
    EXPECT_LE(limitedShare, kMostLimitedShare);
    EXPECT_GT(engine::GainToDecibels(out.rms), kQuietestFightRms);
  }
}

}  // namespace
}  // namespace content_test
