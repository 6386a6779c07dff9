/*
 * Drives an Animator through whole world steps and checks its state, the events it raises and the
 * bone pose. The clips and controllers are JSON texts loaded into a ClipLibrary, which the world
 * provides; an AnimatorSystem built on that world does the animating when the world steps. Tests
 * set triggers, parameters or a state first, then call Step, and only then look at the result. The
 * fixture's hero is shared by most tests, and its handler collects raised event names in events.
 */
#include "engine/animation/animator.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/animator_system.h"
#include "engine/animation/clip_library.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

// A small hero: idle, run and a looping attack with a blow and an end.
constexpr const char* kHeroClips = R"({
  "clips": {
    "idle":   { "length": 2.0, "loop": true,
                "bones": { "body": { "rotate": { "x": [[0, 0], [1, 10], [2, 0]] } } } },
    "run":    { "length": 0.5, "loop": true },
    "attack": { "length": 0.5, "loop": true,
                "events": [ { "time": 0.25, "name": "Hit" }, { "time": 0.5, "name": "End" } ] },
    "combo":  { "length": 1.0,
                "events": [ { "time": 0.2, "name": "First" }, { "time": 0.4, "name": "Second" } ] }
  },
  "controllers": {
    "hero": {
      "parameters": { "triggers": ["idle", "run", "attack"] },
      "default": "idle",
      "states": { "idle": { "clip": "idle" }, "run": { "clip": "run" },
                  "attack": { "clip": "attack" }, "combo": { "clip": "combo" } },
      "transitions": [
        { "from": "any", "to": "idle", "trigger": "idle", "fade": 0.1 },
        { "from": "any", "to": "run", "trigger": "run", "fade": 0.1 },
        { "from": "any", "to": "attack", "trigger": "attack" }
      ]
    }
  }
})";

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(library.Load({{"hero.json", kHeroClips}}, &error)) << error;
    // Comes before UseController, which is given only a name and needs the library to find the
    // controller.
    world.Provide(&library);
    GameObject& hero = world.CreateObject("hero");
    skeleton = &hero.Add<Skeleton>();
    // The root has no parent (-1) and the body hangs from bone 0, half a unit up and unturned. The
    // quaternion is written w first.
    skeleton->bones = {{"root", -1, {}}, {"body", 0, {{0, 0.5f, 0}, {1, 0, 0, 0}, {1, 1, 1}}}};
    skeleton->ResetToRest();
    animator = &hero.Add<Animator>();
    ASSERT_TRUE(animator->UseController("hero"));
    animator->onAnimationEvent.Subscribe(hero, [this](const std::string& name) { events.push_back(name); });
  }

  void RunFor(float seconds, float fps) {
    // Rounded, because the product may land just under a whole number and truncation would then
    // lose a frame: 2 s at 20 fps must be 40 steps.
    const int frames = static_cast<int>(std::lround(seconds * fps));
    for (int i = 0; i < frames; ++i) world.Step(1.0f / fps);
  }

  World world;
  // Built on world, so it has to be declared after it.
  AnimatorSystem system{world};
  ClipLibrary library;
  // Skeleton and animator belong to the hero object in world; these pointers only borrow them.
  Skeleton* skeleton = nullptr;
  Animator* animator = nullptr;
  std::vector<std::string> events;
};

// The cases with run and attack in both orders show that the order of the SetTrigger calls
// decides, not the order of the transitions in the controller.
TEST_F(AnimatorTest, OfTheTriggersSetBeforeAStepTheLastWins) {
  struct Case {
    std::vector<std::vector<std::string>> frames;  // triggers set before each step
    std::string state;
  };
  const Case cases[] = {
      {{{"run"}}, "run"},
      {{{"run", "attack"}}, "attack"},
      {{{"attack", "run"}}, "run"},
      {{{"run", "idle"}}, "idle"},
      {{{"run"}, {"attack"}}, "attack"},
      {{{"idle"}, {}, {"run"}}, "run"},  // asking for the state that plays uses the trigger up
  };
  for (const Case& c : cases) {
    // The cases share one animator, so each is put back into idle first.
    animator->Play("idle");
    for (const auto& frame : c.frames) {
      for (const std::string& trigger : frame) animator->SetTrigger(trigger);
      world.Step(1 / 60.0f);
    }
    EXPECT_EQ(animator->CurrentState(), c.state) << "case ending in " << c.state;
    // Triggers that lost must be cleared too; one left set would change the state on a later step.
    EXPECT_FALSE(animator->IsTriggerSet("idle") || animator->IsTriggerSet("run") || animator->IsTriggerSet("attack"));
  }
}

// Steps range from a small part of the 0.5 s clip to more than all of it: 10 fps at speed 10 plays
// 1.0 s of clip per step, two full loops with four events.
TEST_F(AnimatorTest, EventsFireOncePerCrossingWhateverTheStep) {
  struct Case {
    float fps;
    float speed;
  };
  // 16 fps at speed 2 lands exactly on the event times, where a crossing could count twice
  const Case cases[] = {{20, 1}, {60, 1}, {120, 1}, {20, 2.5f}, {60, 2.5f}, {120, 2.5f}, {10, 10}, {16, 2}};
  constexpr float kSeconds = 2.0f;
  for (const Case& c : cases) {
    animator->Play("attack", c.speed);
    events.clear();
    RunFor(kSeconds, c.fps);
    // the blows at 0.25 + 0.5 k and the ends at 0.5 k within the clip time played, alternating
    const double played = kSeconds * c.speed;
    // Two seconds at speed 1 give floor(1.75 / 0.5) + 1 = 4 hits and 2 / 0.5 = 4 ends, eight
    // events. The last end falls exactly where the run stops and still counts.
    const int hits = static_cast<int>(std::floor((played - 0.25) / 0.5)) + 1;
    const int ends = static_cast<int>(std::floor(played / 0.5));
    ASSERT_EQ(events.size(), static_cast<size_t>(hits + ends)) << c.fps << " fps at speed " << c.speed;
    // Hit at 0.25 comes before End at 0.5 in each loop, so even positions are hits, also when one
    // step raises several events.
    for (size_t i = 0; i < events.size(); ++i) EXPECT_EQ(events[i], i % 2 == 0 ? "Hit" : "End") << i;
  }
}

TEST_F(AnimatorTest, AHandlerThatChangesStateStopsTheOldClipsEvents) {
  struct Case {
    const char* name;
    std::function<void(Animator&)> onFirst;
    std::vector<std::string> raised;
    std::string state;
  };
  const Case cases[] = {
      {"nothing", [](Animator&) {}, {"First", "Second"}, "combo"},
      {"a trigger", [](Animator& a) { a.SetTrigger("run"); }, {"First"}, "run"},
      {"play", [](Animator& a) { a.Play("idle"); }, {"First"}, "idle"},
  };
  for (const Case& c : cases) {
    events.clear();
    // A second handler beside the one from SetUp: that one records the name, this one acts on it.
    // "First" is therefore recorded even when the state changes in response.
    auto subscription = animator->onAnimationEvent.Subscribe([&](const std::string& name) {
      if (name == "First") c.onFirst(*animator);
    });
    animator->Play("combo");
    world.Step(0.1f);
    // Raised only now, so that the next 0.1 s step covers 0.4 s of clip and crosses 0.2 and 0.4
    // together.
    animator->speed = 4;
    world.Step(0.1f);  // from 0.1 to 0.5: both event times in one step
    // With a state change during "First", "Second" must not follow although its time lies in the
    // same step. A trigger set by the handler also takes effect within that step, as the state is
    // already "run" after it.
    EXPECT_EQ(events, c.raised) << c.name;
    EXPECT_EQ(animator->CurrentState(), c.state) << c.name;
  }
}

TEST_F(AnimatorTest, PoseIsTheClipOnTopOfTheRestPoseAndFadesBetweenStates) {
  animator->Play("idle");
  world.Step(0.1f);
  // Ten steps of 0.1 s reach the middle key of the idle clip, [1, 10].
  for (int i = 0; i < 9; ++i) world.Step(0.1f);  // one second in: the body leans 10 degrees
  const BonePose& body = skeleton->Pose()[1];
  // The clip only turns the body, so its height has to come from the rest pose.
  EXPECT_NEAR(body.position.y, 0.5f, 1e-5f);
  EXPECT_NEAR(glm::degrees(glm::angle(body.rotation)), 10.0f, 0.05f);
  // The angle above has no sign, so the direction is checked by where the up vector goes.
  EXPECT_GT((body.rotation * glm::vec3(0, 1, 0)).z, 0.0f) << "a positive x turn leans forward";

  // "run" does not move the body: a 0.1 s fade goes from 10 degrees to none
  animator->SetTrigger("run");
  // Half of the 0.1 s fade. The bounds are wide enough that the exact shape of the fade does not
  // matter.
  world.Step(0.05f);
  const float halfway = glm::degrees(glm::angle(skeleton->Pose()[1].rotation));
  EXPECT_GT(halfway, 2.0f);
  EXPECT_LT(halfway, 8.0f);
  // 0.15 s in all, past the end of the fade, so only the run pose is left.
  world.Step(0.1f);
  EXPECT_NEAR(glm::degrees(glm::angle(skeleton->Pose()[1].rotation)), 0.0f, 0.05f);
  EXPECT_FALSE(animator->IsInTransition());
}

}  // namespace

TEST_F(AnimatorTest, BonesReadOnceAfterManyStepsMatchBonesReadEveryStep) {
  // A second hero whose bones nobody reads until the end, through a fade that
  // starts and one that is cut short by another.
  GameObject& other = world.CreateObject("other");
  Skeleton& unread = other.Add<Skeleton>();
  unread.bones = skeleton->bones;
  unread.ResetToRest();
  Animator& lazy = other.Add<Animator>();
  ASSERT_TRUE(lazy.UseController("hero"));
  // A 0.1 s fade takes more than three steps of 0.03 s. The triggers at 8, 9 and 12 come two, one
  // and three steps after the one before and so cut its fade short; the one at 18 is still fading
  // after the last step.
  const std::vector<std::pair<int, const char*>> triggers = {
      {6, "run"}, {8, "idle"}, {9, "run"}, {12, "idle"}, {18, "run"}};
  for (int step = 0; step < 20; ++step) {
    for (const auto& [at, trigger] : triggers)
      if (at == step) {
        animator->SetTrigger(trigger);
        lazy.SetTrigger(trigger);
      }
    world.Step(0.03f);
    (void)skeleton->Pose();
  }
  ASSERT_TRUE(animator->IsInTransition());
  // Were the body at rest here, the two skeletons would agree without proving anything.
  EXPECT_GT(glm::degrees(glm::angle(skeleton->Pose()[1].rotation)), 0.1f) << "mid-fade, away from rest";
  const BonePose& a = skeleton->Pose()[1];
  // The first read of this skeleton's pose after all twenty steps. It must equal the one read
  // every step, so skipped reads may not lose any part of the fades.
  const BonePose& b = unread.Pose()[1];
  EXPECT_NEAR(glm::distance(a.position, b.position), 0.0f, 1e-6f);
  EXPECT_NEAR(glm::degrees(glm::angle(a.rotation * glm::inverse(b.rotation))), 0.0f, 1e-3f);
}

TEST(AnimatorTransitions, ExitTimesAndConditionsFireWhenTheyComeTrueHoweverLongNothingChanged) {
  constexpr const char* kSkill = R"({
    "clips": { "short": { "length": 1.0 }, "loop": { "length": 1.0, "loop": true } },
    "controllers": { "boss": {
      "parameters": { "bools": { "angry": false }, "ints": { "phase": 0 } },
      "default": "idle",
      "states": { "idle": { "clip": "loop" }, "skill": { "clip": "short" }, "rage": { "clip": "loop" },
                  "calm": { "clip": "loop" } },
      "transitions": [
        { "from": "any", "to": "rage", "bool": { "angry": true } },
        { "from": "skill", "to": "idle", "exitTime": 0.25 },
        { "from": "rage", "to": "calm", "int": { "phase": 2 } }
      ] } }
  })";
  ClipLibrary library;
  std::string error;
  ASSERT_TRUE(library.Load({{"boss.json", kSkill}}, &error)) << error;
  World world;
  AnimatorSystem system{world};
  world.Provide(&library);
  Animator& animator = world.CreateObject("boss").Add<Animator>();
  ASSERT_TRUE(animator.UseController("boss"));

  struct Step {
    const char* what;
    std::function<void()> before;
    const char* state;
  };
  // The rows run in order on one animator, each building on the state and parameters left by those
  // before. After Play, the steps reach 0.1, 0.2 and 0.3 s, and the exit time of 0.25 is passed on
  // the third. phase is set to 2 while idle, where nothing uses it; once angry is set, a single
  // step goes from idle to rage and, as phase is already 2, on to calm.
  const std::vector<Step> steps = {
      {"nothing holds", [] {}, "idle"},
      {"played by hand", [&] { animator.Play("skill"); }, "skill"},
      {"before its exit time", [] {}, "skill"},
      {"at its exit time", [] {}, "idle"},
      {"an int that no transition from here asks about", [&] { animator.SetInteger("phase", 2); }, "idle"},
      {"a bool from any state, then the new state's own transition", [&] { animator.SetBool("angry", true); }, "calm"},
      {"nothing more holds", [&] { animator.SetBool("angry", false); }, "calm"},
  };
  for (const Step& s : steps) {
    s.before();
    world.Step(0.1f);
    EXPECT_EQ(animator.CurrentState(), s.state) << s.what;
  }
}
