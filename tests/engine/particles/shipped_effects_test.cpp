/*
 * Loads the effects folder through the asset system and plays each effect in a world of its own
 * for five simulated seconds. Every particle must have an image, each effect must show at least
 * one particle, and one that does not loop must have come to an end.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/particles/effect_library.h"
#include "engine/particles/particle_images.h"
#include "engine/particles/particle_runner.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

TEST(ShippedEffects, EachLoadsShowsParticlesAndAOneShotEnds) {
  ImageStore images;
  Assets assets(Assets::DefaultRoot(), images);
  EffectLibrary effects;
  std::string error;
  ASSERT_TRUE(effects.LoadFolder(assets, "effects", &error)) << error;
  // The loop below covers just what was loaded, so it would not notice that one of these effects
  // is absent.
  for (const char* name : {"merge_burst", "hit_flash", "dust_puff", "coin_sparkle", "level_up_glow"})
    EXPECT_TRUE(effects.Find(name)) << name;

  for (const std::string& name : effects.Names()) {
    World world;
    world.Provide(&images);
    ParticleRunner runner(world);
    GameObject& object = world.CreateObject(name);
    ParticleSystem* effect = effects.Build(object, name);
    ASSERT_TRUE(effect);
    effect->Play();
    size_t most = 0;
    for (int frame = 0; frame < 300; ++frame) {  // five seconds
      world.Step(1 / 60.0f);
      most = std::max(most, runner.List().particles.size());
      for (const Particle3D& p : runner.List().particles)
        ASSERT_TRUE(p.image != 0) << name << ": a sprite was not found";
    }
    EXPECT_GT(most, 0u) << name;
    const bool loops = effects.Find(name)->settings.looping;
    // Switching its own object off counts as an end, besides having finished.
    if (!loops) EXPECT_TRUE(effect->IsFinished() || !effect->Owner().ActiveSelf()) << name << " never ends";
  }
}

}  // namespace
