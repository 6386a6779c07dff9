// The level pool: one template load per name, nothing for a name without one,
// objects back in their pool, and effects that end by themselves.
#include <gtest/gtest.h>

#include "battle/battle_world.h"
#include "battle/pool/vfx_base.h"

using namespace battle_test;
using Quorbel::VFXBase;

TEST(GamePool, RequestsForOneNameInOneFrameShareOnePool) {
  BattleWorld w;
  int built = 0;
  w.Assets().RegisterTemplate("Prefabs/Probe", [&built](engine::GameObject& root) {
    ++built;
    root.Add<VFXBase>();
  });
  std::vector<engine::Ref<VFXBase>> got(2);
  auto take = [](Quorbel::GamePool& pool, engine::Ref<VFXBase>& out) -> engine::Task<> {
    out = co_await pool.Get<VFXBase>("Probe");
  };
  engine::Task<> first = take(w.Pool(), got[0]);
  engine::Task<> second = take(w.Pool(), got[1]);
  ASSERT_TRUE(w.RunUntil([&] { return first.Done() && second.Done(); }, 30));
  ASSERT_TRUE(got[0] && got[1]);
  EXPECT_NE(got[0], got[1]);
  EXPECT_EQ(built, 2) << "one premade copy and one more: a single pool";
  EXPECT_EQ(w.Await(w.Pool().GetActiveCount("Probe")), 2);
  EXPECT_EQ(w.Await(w.Pool().GetActiveAt<VFXBase>("Probe", 1)), got[1]);
}

TEST(GamePool, EachPreloadBuildsItsCopiesAheadUpToTheCap) {
  BattleWorld w;
  int built = 0;
  w.Assets().RegisterTemplate("Prefabs/Probe", [&built](engine::GameObject& root) {
    ++built;
    root.Add<VFXBase>();
  });
  w.Pool().Preload("Probe", 3);  // asked before the template is there: built when the pool is made
  ASSERT_TRUE(w.RunUntil([&] { return w.Pool().HasPool("Probe"); }, 30));
  EXPECT_EQ(built, 3);
  w.Pool().Preload("Probe", 2);  // a second user: built at once
  EXPECT_EQ(built, 5);
  w.Pool().Preload("Probe", 1000);
  EXPECT_EQ(built, Quorbel::GamePool::kMostAhead);
  // Taken, not built: the fight takes what was built ahead.
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(w.Await(w.Pool().Get<VFXBase>("Probe")));
  EXPECT_EQ(built, Quorbel::GamePool::kMostAhead);
}

TEST(GamePool, ANameWithoutATemplateGivesNothingEveryTime) {
  BattleWorld w;
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_FALSE(w.Await(w.Pool().Get<VFXBase>("Nothing"), 30));
    EXPECT_FALSE(w.Pool().IsLoading());
  }
  EXPECT_FALSE(w.Await(w.Pool().Get<VFXBase>("   "), 1));
}

TEST(GamePool, AnObjectReturnedUnderANewNameMakesThatPoolFirst) {
  BattleWorld w;
  engine::GameObject& stray = w.World().CreateObject("stray");
  stray.Add<VFXBase>();
  w.Pool().Deactive("VFXSlash", stray);
  ASSERT_TRUE(w.RunUntil([&] { return w.Pool().HasPool("VFXSlash"); }, 30));
  EXPECT_FALSE(stray.ActiveSelf());
  // The premade copy first, then the one returned.
  w.Await(w.Pool().Get<VFXBase>("VFXSlash"));
  EXPECT_EQ(w.Await(w.Pool().Get<VFXBase>("VFXSlash")).Get(), stray.Get<VFXBase>());
}

TEST(PooledEffects, AnEffectEndsByItselfOnceAndGoesBackToItsPool) {
  BattleWorld w;
  w.Await(w.Level().GetFreeVFX({1, 0, 1}, "VFXMerge"));
  ASSERT_EQ(w.Await(w.Pool().GetActiveCount("VFXMerge")), 1);
  w.Frames(60);
  EXPECT_EQ(w.Await(w.Pool().GetActiveCount("VFXMerge")), 0);

  engine::GameObject& object = w.World().CreateObject("effect");
  auto& particles = object.Add<engine::ParticleSystem>();
  particles.settings.duration = 0.1f;
  particles.settings.playOnEnable = false;
  auto& effect = object.Add<Quorbel::VFXParticleSystem>();
  effect.mainParticles = &particles;
  int ended = 0;
  effect.vfxEndEvent = [&](engine::GameObject&) { ++ended; };
  effect.PlayEffect();
  effect.PlayEffect();  // already playing: not started again
  w.Frames(60);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(effect.IsPlaying());
}

TEST(PooledEffects, NoneWhileEffectsAreSwitchedOff) {
  BattleWorld w({.effects = false});
  w.Await(w.Level().GetFreeVFX({1, 0, 1}, "VFXMerge"));
  EXPECT_FALSE(w.Pool().HasPool("VFXMerge"));
}

TEST(GamePool, AnObjectUsedAgainAsksForNoMoreCopiesAhead) {
  BattleWorld w;
  w.Place("M0|13_R0|1", "");
  w.Frames(5);
  const engine::GameObject& held = w.Pool().Owner();
  auto count = [&] { return held.Children().size(); };
  auto drop = [&] {
    engine::Task<> summon =
        w.Level().SummonObject(Quorbel::SummonObjectType::Meteor, glm::vec3(0), Quorbel::FactionSide::OUR_SIDE, 1);
    ASSERT_TRUE(w.RunUntil([&] { return summon.Done() && !w.Pool().IsLoading(); }, 30));
    ASSERT_TRUE(w.RunUntil([&] { return w.Await(w.Pool().GetActiveCount("Meteor")) == 0; }, 200));
  };
  drop();
  w.Frames(5);
  const size_t before = count();
  // Heroes registered again (as each placement does) and a drop falling again
  // are the same users: the pools they draw on hold what they held.
  for (int i = 0; i < 3; ++i)
    for (Quorbel::MergeHero* hero : {w.HeroOn(w.Ours(), 13), w.HeroOn(w.Ours(), 1)}) w.Level().AddLevelItem(*hero);
  drop();
  w.Frames(5);
  EXPECT_EQ(count(), before);
}
