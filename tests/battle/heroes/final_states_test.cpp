// Nothing that comes late, a clip event or a contact, takes a hero out of
// death or out of its end-of-fight pose.
#include <functional>

#include <gtest/gtest.h>

#include "battle/battle_world.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"

using namespace battle_test;
using Quorbel::HeroState;
using Quorbel::MergeHero;

TEST(FinalStates, LateEventsAndContactsLeaveTheDeadAndThePosingAlone) {
  // All events share one signature so that a single loop can fire them; only the contact uses the
  // enemy.
  const struct {
    const char* name;
    std::function<void(MergeHero& hero, MergeHero& enemy)> late;
  } events[] = {
      {"blow", [](MergeHero& h, MergeHero&) { h.TriggerAttack(); }},
      {"end of attack", [](MergeHero& h, MergeHero&) { h.TriggerAttackEnd(); }},
      {"skill hit", [](MergeHero& h, MergeHero&) { h.TriggerSkillAttack(); }},
      {"end of skill", [](MergeHero& h, MergeHero&) { h.TriggerSkillEnd(); }},
      {"end of rage", [](MergeHero& h, MergeHero&) { h.OnRageEnd(); }},
      {"contact",
       [](MergeHero& h, MergeHero& e) {
         // Enter, stay and exit come in the order in which physics reports a contact, so each of
         // the three handlers meets the final state.
         auto& own = *h.Get<engine::Collider>();
         auto& other = *e.Get<engine::Collider>();
         h.OnTriggerEnter(own, other);
         h.OnTriggerStay(own, other);
         h.OnTriggerExit(own, other);
       }},
  };
  for (HeroState final : {HeroState::DIE, HeroState::WIN, HeroState::LOSE})
    for (const auto& event : events) {
      SCOPED_TRACE(std::string(event.name) + " in " + std::string(Quorbel::ToString(final)));
      // Each pair of state and event gets a new battle, so a state changed by one event cannot
      // hide or cause a failure in the next.
      BattleWorld w({.levelIndex = 4});  // a boss level, so that the boss may rage
      w.Place("BM0|13", "M0|3");
      w.Level().StartFight();
      MergeHero& hero = *w.HeroOn(w.Ours(), 13);
      MergeHero& enemy = *w.HeroOn(w.Enemy(), 3);
      // Death is reached through real damage, far more than the hero's hit points, so all that
      // dying does has happened. The two poses are simply set.
      if (final == HeroState::DIE) {
        hero.Attacked(100000);
      } else {
        hero.SetState(final);
      }
      // Without this check, a hero that never reached the state would make the comparison after
      // the event meaningless.
      ASSERT_EQ(hero.State(), final);
      event.late(hero, enemy);
      EXPECT_EQ(hero.State(), final);
    }
}

TEST(FinalStates, SurvivorsKeepTheirPoseWhileTheFightClockRunsOn) {
  BattleWorld w;
  w.Place("M2|13_R2|3_M1|12", "M1|3_R1|8_M0|4");
  ASSERT_TRUE(w.Fight());
  std::vector<std::pair<MergeHero*, HeroState>> poses;
  // The poses are recorded after the fight has ended, when the boards hold only survivors, and are
  // compared again 600 frames, ten seconds, later.
  for (auto* board : {&w.Ours(), &w.Enemy()})
    for (const auto& ref : board->Heroes()) poses.emplace_back(ref.Get(), ref->State());
  ASSERT_FALSE(poses.empty());
  w.Frames(600);
  for (auto [hero, pose] : poses) {
    EXPECT_TRUE(pose == HeroState::WIN || pose == HeroState::LOSE);
    EXPECT_EQ(hero->State(), pose) << hero->ID();
  }
}

TEST(FinalStates, ModelsPlayAtTheGameSpeedBeforeTheFightAndInTheirPoses) {
  BattleWorld w;
  w.Place("M2|13_R2|3", "M0|3");
  // How far a hero's clip gets in half a second at each of the two speeds.
  const auto played = [&](MergeHero& hero) {
    // Normalized time counts in clip lengths, so the difference times the clip's length is in
    // seconds of clip. At double speed, 30 frames would give 0.5 * 2 = 1. The measure holds only
    // while the animator stays in one state.
    const engine::Animator& model = *hero.bodyHero->Get<engine::Animator>();
    const float before = model.NormalizedTime();
    w.Frames(30);
    return (model.NormalizedTime() - before) * model.CurrentStateLength();
  };
  MergeHero& waiting = *w.HeroOn(w.Ours(), 13);
  // Two rounds cover both speeds, and the second toggle restores the first speed, so the fight
  // below runs at the speed the battle began with.
  for (int toggle = 0; toggle < 2; ++toggle) {
    EXPECT_NEAR(played(waiting), 0.5f * w.Hub().GameSpeed(), 1e-3f) << "before the fight at x" << w.Hub().GameSpeed();
    w.Hub().ToggleSpeed();
  }
  ASSERT_TRUE(w.Fight());
  MergeHero* posing = nullptr;
  // Any surviving winner will do. The reference is tested before use, and the assertion below
  // stops the test if none was found.
  for (const auto& ref : w.Ours().Heroes())
    if (ref && ref->State() == HeroState::WIN) posing = ref.Get();
  ASSERT_NE(posing, nullptr);
  for (int toggle = 0; toggle < 2; ++toggle) {
    EXPECT_NEAR(played(*posing), 0.5f * w.Hub().GameSpeed(), 1e-3f) << "posing at x" << w.Hub().GameSpeed();
    w.Hub().ToggleSpeed();
  }
}
