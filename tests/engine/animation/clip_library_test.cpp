/*
 * Checks the curves that animation is made of and the loading of clip and controller files. The
 * curve tests evaluate between and beyond the keys, with tangents smoothed or on a straight line.
 * The library tests pass pairs of file name and JSON text to Load: a faulty text must make it
 * return false and fill in the error, while good texts are read together, so that one file can
 * build on another.
 */
#include "engine/animation/clip_library.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/animation/curve.h"

using namespace engine;

namespace {

TEST(Curve, PassesThroughItsKeysAndHoldsItsEnds) {
  Curve smooth({{0, 0}, {1, 1}, {2, 0}});
  smooth.SmoothTangents();
  // Runs from (0, 0) to (2, 4), a slope of 2: 0.5 gives 1 and 1.5 gives 3. Past its end it holds
  // 4.
  const Curve line = Curve::Line(0, 0, 2, 4);
  struct Case {
    const Curve& curve;
    float t;
    float value;
  };
  const Case cases[] = {
      {smooth, -1, 0}, {smooth, 0, 0},  {smooth, 1, 1},
      {smooth, 2, 0},  {smooth, 3, 0},  {smooth, 0.5f, 0.5f},  // flat at both ends of the segment: a symmetric S
      {line, 0.5f, 1}, {line, 1.5f, 3}, {line, 9, 4},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.t), c.value, 1e-5f) << "at " << c.t;
}

// At the key at 1 the slope between its neighbours is 1 / 1.1, about 0.91, while the segment
// before it climbs only 0.01; so steep a tangent would pull the curve down first.
TEST(Curve, SmoothTangentsKeepARisingCurveRising) {
  // a slow creep then a jump: the slope between neighbours would dip the creep below 0
  Curve curve({{0, 0}, {1, 0.01f}, {1.1f, 1}, {2, 1}});
  curve.SmoothTangents();
  float last = curve.Evaluate(0);
  for (float t = 0.01f; t <= 2; t += 0.01f) {
    const float v = curve.Evaluate(t);
    EXPECT_GE(v, last - 1e-6f) << t;
    // No overshoot either: after the jump to 1 the last segment has to stay flat.
    EXPECT_LE(v, 1.0f + 1e-6f) << t;
    last = v;
  }
}

TEST(ClipLibrary, AFaultNamesTheFileAndWhatIsWrong) {
  struct Case {
    const char* text;
    const char* fault;
  };
  // Keys and transitions are counted from 1 in the messages, so "key 2" is the second key. Its
  // time equals the first one's, and equal times are refused, not just falling ones. The last text
  // breaks off in the middle, which shows that the JSON parser's exception ends up in the error
  // text and does not leave Load.
  const Case cases[] = {
      {R"({"clips": {"a": {"loop": true}}})", "clip 'a': a clip needs a \"length\""},
      {R"({"clips": {"a": {"length": 1, "bones": {"arm_l": {"rotate": {"x": [[0, 0], [0, 1]]}}}}}})",
       "bone 'arm_l': rotate.x: key 2: time does not move forward"},
      {R"({"clips": {"a": {"length": 1, "bones": {"arm_l": {"turn": {}}}}}})", "unknown channel 'turn'"},
      {R"({"clips": {"a": {"length": 1, "events": [{"time": 2, "name": "Hit"}]}}})", "'Hit' lies outside the clip"},
      {R"({"controllers": {"c": {"default": "idle", "states": {"idle": {"clip": "nope"}}}}})", "unknown clip 'nope'"},
      {R"({"clips": {"a": {"length": 1}}, "controllers": {"c": {"default": "a", "states": {"a": {"clip": "a"}},
          "transitions": [{"from": "any", "to": "a", "trigger": "go"}]}}})",
       "controller 'c': transition 1: no such parameter 'go'"},
      {R"({"controllers": {"c": {"extends": "c"}}})", "extends itself"},
      {R"({"clip": {}})", "unknown section 'clip'"},
      {R"({"clips": )", "broken.json: [json.exception"},
  };
  for (const Case& c : cases) {
    // A new library for each case, so that no clip or controller from an earlier text can satisfy
    // a name in a later one.
    ClipLibrary library;
    std::string error;
    EXPECT_FALSE(library.Load({{"broken.json", c.text}}, &error)) << c.text;
    EXPECT_NE(error.find("broken.json"), std::string::npos) << error;
    EXPECT_NE(error.find(c.fault), std::string::npos) << error;
  }
}

// "ranged" replaces only the attack state, with another clip and speed. Its idle state, the
// transition and the default state come from "melee", which is in a different file.
TEST(ClipLibrary, AControllerExtendsAnotherAcrossFiles) {
  ClipLibrary library;
  std::string error;
  ASSERT_TRUE(library.Load({{"clips.json", R"({"clips": {"swing": {"length": 1}, "shoot": {"length": 1},
                                                         "idle": {"length": 1}}})"},
                            {"melee.json", R"({"controllers": {"melee": {
                               "parameters": {"triggers": ["attack"]}, "default": "idle",
                               "states": {"idle": {"clip": "idle"}, "attack": {"clip": "swing"}},
                               "transitions": [{"from": "any", "to": "attack", "trigger": "attack"}]}}})"},
                            {"ranged.json", R"({"controllers": {"ranged": {"extends": "melee",
                               "states": {"attack": {"clip": "shoot", "speed": 1.5}}}}})"}},
                           &error))
      << error;
  auto ranged = library.Controller("ranged");
  ASSERT_TRUE(ranged);
  // FindState gives an index into states, and defaultState below is one too.
  const AnimatorState& attack = ranged->states[static_cast<size_t>(ranged->FindState("attack"))];
  EXPECT_EQ(attack.clip->name, "shoot");
  EXPECT_FLOAT_EQ(attack.speed, 1.5f);
  // The transition is taken over once, neither lost nor doubled by replacing the state it leads
  // to.
  EXPECT_EQ(ranged->transitions.size(), 1u);
  EXPECT_EQ(ranged->states[static_cast<size_t>(ranged->defaultState)].name, "idle");
}

}  // namespace
