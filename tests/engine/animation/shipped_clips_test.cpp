/*
 * Loads the shipped clips and animator controllers from the default assets root and checks them as
 * data, so a faulty export fails here rather than in a battle. The fixture loads the whole clip
 * folder afresh for each test. The tests then look at bone names, at the triggers, states and
 * events a controller must offer, and at the two ends of looping clips.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/animation/clip_library.h"
#include "engine/assets/assets.h"

using namespace engine;

namespace {

// The check runs one way: a clip bone missing from this set fails, while a bone listed here that
// no clip moves goes unnoticed.
const std::set<std::string> kRig = {"root",   "body",  "head",  "arm_l", "arm_r", "hand_l",
                                    "hand_r", "leg_l", "leg_r", "tail",  "ear_l", "ear_r"};

class ShippedClips : public ::testing::Test {
 protected:
  // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a half-loaded
  // library.
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(library.LoadFolder(assets, "clips", &error)) << error;
  }
  // Declared before assets, which takes it in its constructor; members are built in the order of
  // declaration.
  ImageStore images;
  Assets assets{Assets::DefaultRoot(), images};
  ClipLibrary library;
};

TEST_F(ShippedClips, MoveOnlyTheBonesOfTheRig) {
  for (const std::string& name : library.ClipNames())
    for (const BoneChannels& bone : library.Clip(name)->bones)
      EXPECT_TRUE(kRig.contains(bone.bone)) << name << " moves an unknown bone '" << bone.bone << "'";
}

TEST_F(ShippedClips, EveryHeroControllerAnswersTheBattlesTriggersWithTheRightClips) {
  struct Case {
    const char* controller;
    const char* attackEvent;
    bool boss;
  };
  for (const Case& c : {Case{"hero_melee", "Hit", false}, Case{"hero_ranged", "Shoot", false},
                        Case{"boss_melee", "Hit", true}, Case{"boss_ranged", "Shoot", true}}) {
    auto controller = library.Controller(c.controller);
    ASSERT_TRUE(controller) << c.controller;
    for (const char* trigger : {"trigger_idle", "trigger_run", "trigger_attack", "trigger_die", "trigger_win",
                                "trigger_lose", "trigger_select_hero"})
      EXPECT_GE(controller->FindParameter(trigger), 0) << c.controller << " lacks " << trigger;
    // Gives null both for a state the controller lacks and for a state without a clip, so callers
    // assert on the result before reading it.
    auto clipOf = [&](const char* state) {
      const int i = controller->FindState(state);
      return i < 0 ? nullptr : controller->states[static_cast<size_t>(i)].clip.get();
    };
    auto hasEvent = [](const AnimationClip* clip, const char* name) {
      for (const AnimationEvent& e : clip->events)
        if (e.name == name) return true;
      return false;
    };
    const AnimationClip* attack = clipOf("attack");
    ASSERT_TRUE(attack);
    EXPECT_TRUE(attack->loop) << c.controller;
    EXPECT_TRUE(hasEvent(attack, c.attackEvent)) << c.controller;
    EXPECT_TRUE(hasEvent(attack, "AttackEnd")) << c.controller;
    ASSERT_TRUE(clipOf("die"));
    EXPECT_FALSE(clipOf("die")->loop);
    // The checks below cover what boss controllers have in addition: the SkillID parameter, the
    // rage state and three skill states.
    if (!c.boss) continue;
    EXPECT_GE(controller->FindParameter("SkillID"), 0);
    ASSERT_TRUE(clipOf("rage"));
    EXPECT_TRUE(hasEvent(clipOf("rage"), "RageEnd"));
    for (const char* skill : {"skill_0", "skill_1", "skill_2"}) {
      ASSERT_TRUE(clipOf(skill)) << c.controller << " " << skill;
      EXPECT_TRUE(hasEvent(clipOf(skill), "SkillHit") && hasEvent(clipOf(skill), "SkillEnd")) << skill;
    }
  }
}

TEST_F(ShippedClips, LoopsMeetThemselvesAtTheSeam) {
  // a looping clip must end in the pose it starts with, or it jumps each cycle
  for (const std::string& name : library.ClipNames()) {
    const AnimationClip& clip = *library.Clip(name);
    if (!clip.loop) continue;
    for (size_t i = 0; i < clip.bones.size(); ++i) {
      const BonePose start = clip.SampleChannels(i, 0);
      const BonePose end = clip.SampleChannels(i, clip.length);
      EXPECT_LT(glm::length(start.position - end.position), 1e-4f) << name << " " << clip.bones[i].bone;
      EXPECT_LT(glm::length(start.scale - end.scale), 1e-4f) << name << " " << clip.bones[i].bone;
      // The absolute value is needed because q and -q are the same rotation. A dot of 0.99999
      // allows about half a degree between the two poses.
      EXPECT_GT(std::abs(glm::dot(start.rotation, end.rotation)), 0.99999f) << name << " " << clip.bones[i].bone;
    }
  }
}

}  // namespace
