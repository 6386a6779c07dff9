// What the level's pool serves in the real game shows: every effect name plays
// particles, arrows and meteors have models, and every boss has its rage, its
// skill effects and its ranges.
#include <string>

#include <gtest/gtest.h>

#include "battle/bosses/flame_dragon.h"
#include "battle/bosses/multiple_skill_ranger.h"
#include "battle/bosses/summon_magician.h"
#include "battle/bosses/wide_range_boss.h"
#include "battle/items/arrow.h"
#include "battle/items/drop_object.h"
#include "battle/pool/vfx_base.h"
#include "content/support/game_run.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"

namespace content_test {
namespace {

using namespace Quorbel;

// Takes one object from the running level's own pool, stepping the game up to 120 frames while its
// template loads. Gives null when nothing has come by then, so callers assert before they use it.
// Needs a started game, in which a Level can be found.
template <class T>
T* Take(GameRun& run, const std::string& name) {
  GamePool* pool = run.Find<Level>()->gamePool.Get();
  engine::Ref<T> got;
  // The lambda object dies with this statement while the task runs on, so what the body needs
  // comes as parameters, kept in the coroutine's frame, and not as captures. The result is written
  // through a reference to got, which is declared before the task and so outlives it.
  engine::Task<> take = [](GamePool& p, std::string n, engine::Ref<T>& out) -> engine::Task<> {
    out = co_await p.Get<T>(std::move(n));
  }(*pool, name, got);
  for (int i = 0; i < 120 && !take.Done(); ++i) run.driver->Step();
  return got.Get();
}

// A missing system counts as not emitting, and so does one with neither a rate nor a burst, which
// would play without showing a particle.
bool Emits(const engine::ParticleSystem* system) {
  return system && (system->settings.rate > 0 || !system->settings.bursts.empty());
}

bool HasModel(const engine::GameObject& object) {
  std::vector<engine::MeshRenderer*> renderers;
  object.GetAllInChildren(renderers, true);
  for (const engine::MeshRenderer* r : renderers)
    if (r->model) return true;
  return false;
}

TEST(BattleParts, EveryPooledNameShowsAndEveryBossHasItsSkillParts) {
  Install install;
  GameRun run(install);
  ASSERT_TRUE(run.WaitForStart());
  // Walks the enum by its count, so an added effect name is tested without a change here.
  for (int i = 0; i < kVFXCount; ++i) {
    const std::string name(PoolName(static_cast<VFX>(i)));
    auto* effect = Take<VFXParticleSystem>(run, name);
    ASSERT_NE(effect, nullptr) << name;
    EXPECT_TRUE(Emits(effect->mainParticles.Get())) << name;
    EXPECT_FALSE(effect->mainParticles->settings.looping) << name << " would never go back to its pool";
  }
  for (int i = 0; i < kRangerArrowCount; ++i) {
    const std::string name(PoolName(static_cast<RangerArrow>(i)));
    auto* arrow = Take<Arrow>(run, name);
    ASSERT_NE(arrow, nullptr) << name;
    EXPECT_TRUE(HasModel(arrow->Owner())) << name;
  }
  for (int i = 0; i < kSummonObjectTypeCount; ++i) {
    const std::string name(PoolName(static_cast<SummonObjectType>(i)));
    auto* drop = Take<DropObject>(run, name);
    ASSERT_NE(drop, nullptr) << name;
    EXPECT_TRUE(HasModel(*drop->display)) << name;
  }

  auto* wide = Take<WideRangeBoss>(run, "BM0");
  ASSERT_NE(wide, nullptr);
  EXPECT_TRUE(Emits(wide->ragingFX.Get()) && Emits(wide->startSkillFX.Get()));
  EXPECT_EQ(wide->SkillRange.size(), 2u);
  // front() needs an element, so an empty list has to stop the test here.
  ASSERT_FALSE(wide->skillFX.empty());
  EXPECT_TRUE(Emits(wide->skillFX.front().Get()));

  auto* volley = Take<MultipleSkillRanger>(run, "BR0");
  ASSERT_NE(volley, nullptr);
  EXPECT_TRUE(Emits(volley->ragingFX.Get()) && Emits(volley->startSkillFX.Get()));
  EXPECT_EQ(volley->skillFX.size(), volley->targetNumbers.size());

  auto* summoner = Take<SummonMagician>(run, "BR1");
  ASSERT_NE(summoner, nullptr);
  EXPECT_TRUE(Emits(summoner->ragingFX.Get()));
  EXPECT_EQ(summoner->skillFX.size(), summoner->summonObjects.size());
  // Two empty lists would also be equal in size, so the summons are checked apart.
  EXPECT_FALSE(summoner->summonObjects.empty());

  auto* dragon = Take<FlameDragon>(run, "BR2");
  ASSERT_NE(dragon, nullptr);
  EXPECT_TRUE(Emits(dragon->ragingFX.Get()) && Emits(dragon->flameFX.Get()));
  ASSERT_NE(dragon->rangeCollider.Get(), nullptr);
  // The flame's reach turns with the body, so that it burns where the dragon looks.
  bool underBody = false;
  // Climbs from the collider through its parents to the root. A body that is not set matches
  // nothing on the way, so the check below fails for it too.
  for (const engine::GameObject* o = dragon->rangeCollider.Get(); o; o = o->Parent())
    underBody |= o == dragon->bodyHero.Get();
  EXPECT_TRUE(underBody);
}

}  // namespace
}  // namespace content_test
