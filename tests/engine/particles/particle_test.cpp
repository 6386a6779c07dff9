/*
 * Plays effects written as JSON in a world stepped at 60 frames a second and checks the particles
 * that come out. The library turns the text into settings and builds particle systems on an
 * object, the world's steps advance them, and the runner gathers their particles into one list.
 * Most checks rest on times worked out from the sparks effect: its cycle lasts 1 s, and its puff
 * bursts at 0.2 s.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/particles/effect_library.h"
#include "engine/particles/particle_runner.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

// Sparks that burst and then trickle, with a child puff: every kind of emission.
constexpr const char* kSparks = R"({
  "duration": 1, "rate": 20, "bursts": [ { "time": 0, "count": [8, 12] } ],
  "shape": "cone", "radius": 0.2, "angle": 40, "lifetime": [0.5, 1.5], "speed": [1, 3],
  "size": [0.1, 0.2], "rotation": [0, 360], "spin": [-90, 90], "colour": ["#FFE066", "#FFFFFF"],
  "gravity": [0, -5, 0], "drag": 1, "sizeOverLife": [[0, 1], [1, 0]],
  "children": [ { "name": "puff", "offset": [0, 0.5, 0], "delay": 0.2, "duration": 0.5,
                  "bursts": [ { "time": 0, "count": 5 } ], "shape": "sphere", "radius": 0.3,
                  "lifetime": 0.6, "speed": 0.5, "space": "local" } ]
})";

// One seeded world with its own runner and library, so several runs can stand side by side. The
// world is declared first because the runner is built from it.
struct EffectRun {
  explicit EffectRun(uint64_t seed) : world(seed) {
    std::string error;
    EXPECT_TRUE(effects.Load({{"effects/sparks.json", kSparks}}, &error)) << error;
  }
  ParticleSystem& Spawn(glm::vec3 at = {}) {
    GameObject& o = world.CreateObject("sparks");
    o.transform.localPosition = at;
    return *effects.Build(o, "sparks");
  }
  const std::vector<Particle3D>& Particles() const { return runner.List().particles; }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(1 / 60.0f);
  }

  World world;
  ParticleRunner runner{world};
  EffectLibrary effects;
};

// Compares exactly and in order, with no tolerance: runs from one seed must agree to the last bit.
bool Same(const std::vector<Particle3D>& x, const std::vector<Particle3D>& y) {
  if (x.size() != y.size()) return false;
  for (size_t i = 0; i < x.size(); ++i)
    if (x[i].position != y[i].position || x[i].size != y[i].size || x[i].colour != y[i].colour ||
        x[i].rotation != y[i].rotation)
      return false;
  return true;
}

TEST(Particles, OneSeedGivesTheSameParticlesAndLeavesTheGamesDrawsAlone) {
  EffectRun a(7), b(7), c(8);
  for (EffectRun* run : {&a, &b, &c}) {
    run->Spawn();
    run->Frames(30);
  }
  ASSERT_FALSE(a.Particles().empty());
  EXPECT_TRUE(Same(a.Particles(), b.Particles()));
  EXPECT_FALSE(Same(a.Particles(), c.Particles()));

  // the game's own draws go on as if there were no effects
  World quiet(7);
  ParticleRunner quietRunner(quiet);
  for (int i = 0; i < 30; ++i) quiet.Step(1 / 60.0f);
  // Both worlds have the same seed, and just one played an effect. Equal next draws mean the
  // effect took none from the world's own random numbers.
  EXPECT_EQ(a.world.random.Value(), quiet.random.Value());
}

TEST(Particles, BurstsRateAndLifetimeCountOut) {
  EffectRun run(1);
  ParticleSystem& sparks = run.Spawn();
  // The effect's child becomes a child object of the same name, found under the root that was
  // created last.
  ParticleSystem& puff = *run.world.RootObjects().back()->Find("puff")->Get<ParticleSystem>();
  run.Frames(1);
  const size_t burst = sparks.ParticleCount();
  EXPECT_GE(burst, 8u);
  EXPECT_LE(burst, 13u);  // the burst and at most one of the trickle
  EXPECT_EQ(puff.ParticleCount(), 0u) << "the puff waits 0.2 s";
  // At 0.5 s the puff's five particles, born at 0.2 s with a life of 0.6 s, are all still there.
  run.Frames(29);
  EXPECT_EQ(puff.ParticleCount(), 5u);
  EXPECT_TRUE(sparks.IsPlaying(false));
  run.Frames(30);  // one second: the cycle has ended
  EXPECT_FALSE(sparks.IsPlaying(false));
  EXPECT_GT(sparks.ParticleCount(), burst) << "the trickle";
  // Three seconds in all. The last spark is born by 1 s and lives at most 1.5 s, so nothing is
  // left after 2.5 s.
  run.Frames(120);
  EXPECT_TRUE(sparks.IsFinished());
  EXPECT_TRUE(run.Particles().empty());
}

TEST(Particles, PlayAndStopReachTheWholeEffect) {
  EffectRun run(1);
  ParticleSystem& sparks = run.Spawn();
  ParticleSystem& puff = *run.world.RootObjects().back()->Find("puff")->Get<ParticleSystem>();
  run.Frames(20);
  sparks.Stop(ParticleStop::StopEmitting);
  // Without an argument the question covers the children too; passing false asks about this system
  // alone.
  EXPECT_FALSE(sparks.IsPlaying());
  EXPECT_FALSE(sparks.IsFinished()) << "what was emitted lives on";
  sparks.Stop(ParticleStop::Clear);
  EXPECT_TRUE(sparks.IsFinished());
  run.Frames(1);
  EXPECT_TRUE(run.Particles().empty());

  // Restarts the root alone, so the puff stays silent until the full Play below.
  sparks.Play(false);
  EXPECT_TRUE(sparks.IsPlaying());
  EXPECT_FALSE(puff.IsPlaying(false));
  sparks.Play();
  EXPECT_TRUE(puff.IsPlaying(false));
}

TEST(Particles, WorldParticlesStayBehindAndLocalOnesFollow) {
  EffectRun run(1);
  ParticleSystem& sparks = run.Spawn();
  run.Frames(20);  // the puff has burst
  GameObject& root = sparks.Owner();
  // Passing false leaves the puff out of it. New sparks would be born at the object's new place
  // and be counted as far.
  sparks.Stop(ParticleStop::StopEmitting, false);  // no new sparks where it goes
  root.transform.localPosition = {100, 0, 0};
  run.Frames(1);
  int near = 0, far = 0;
  // The object jumps 100 along x, while a spark with a speed of at most 3 and a life of at most
  // 1.5 s stays within a few units of the origin. The halfway mark of 50 therefore parts the two
  // groups.
  for (const Particle3D& p : run.Particles()) (p.position.x > 50 ? far : near)++;
  EXPECT_EQ(far, 5) << "the local puff moved with its object";
  EXPECT_GT(near, 5) << "the sparks stayed in the world";
}

TEST(Particles, ADoneEffectCanTidyItselfAway) {
  EffectRun run(1);
  ParticleSystem& sparks = run.Spawn();
  sparks.settings.whenDone = WhenDone::Destroy;
  Ref<GameObject> object(sparks.Owner());
  // After 1 s the emission has ended but sparks are still alive, so the object must remain; it may
  // go once the last one has died.
  run.Frames(60);
  EXPECT_TRUE(object);
  run.Frames(120);
  EXPECT_FALSE(object);
}

TEST(EffectLibrary, AFaultNamesTheFileAndTheKey) {
  struct Case {
    const char* text;
    const char* fault;
  };
  // Faults count children and keys from 1: in the last case the second key goes back from time 1
  // to 0, so it is key 2 that is named.
  const Case cases[] = {
      {R"({"lifetime": [2, 1]})", "lifetime: the range's max is below its min"},
      {R"({"colour": "#12345"})", "colour: a colour is #RRGGBB or #RRGGBBAA"},
      {R"({"shape": "cube"})", "\"cube\" is not one of point, sphere"},
      {R"({"children": [{"sped": 2}]})", "child 1: unknown key 'sped'"},
      {R"({"sizeOverLife": [[1, 0], [0, 1]]})", "sizeOverLife: key 2: time does not move forward"},
  };
  for (const Case& c : cases) {
    EffectLibrary library;
    std::string error;
    EXPECT_FALSE(library.Load({{"effects/broken.json", c.text}}, &error));
    EXPECT_NE(error.find("effects/broken.json"), std::string::npos) << error;
    EXPECT_NE(error.find(c.fault), std::string::npos) << error;
  }
}

}  // namespace
