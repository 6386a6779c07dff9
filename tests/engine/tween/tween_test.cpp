/*
 * Checks the easing curves by direct calls, then plays tweens and sequences by stepping a World by
 * hand. No test advances the tweener itself: stepping the world drives it. Callbacks write to a
 * shared log, so the tests can compare the order of events as well as the values reached, and a
 * tweener count of zero shows that finished tweens are let go.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "engine/tween/tweens.h"

using namespace engine;

namespace {

// The ends are compared exactly, since a tween must land on its target and not just near it. Times
// outside 0 to 1 clamp to the ends, and each name must lead back to its own ease.
TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
  for (int i = 0; i < kEaseCount; ++i) {
    const Ease ease = static_cast<Ease>(i);
    EXPECT_EQ(ApplyEase(ease, 0), 0.0f) << EaseName(ease);
    EXPECT_EQ(ApplyEase(ease, 1), 1.0f) << EaseName(ease);
    EXPECT_EQ(ApplyEase(ease, -0.5f), 0.0f) << EaseName(ease);
    EXPECT_EQ(ApplyEase(ease, 1.5f), 1.0f) << EaseName(ease);
    Ease named;
    ASSERT_TRUE(EaseFromName(EaseName(ease), named));
    EXPECT_EQ(named, ease);
  }
}

TEST(Ease, ShapesAlongTheWay) {
  struct Case {
    Ease ease;
    float t;
    float low, high;  // the eased share lies within
  };
  // Equal bounds pin a value down: InQuint at 0.5 is 0.5^5 = 0.03125. A wider range checks just
  // the character of the curve, such as passing 1 or dipping below 0.
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.25f, 0.25f},       {Ease::InQuad, 0.5f, 0.25f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f, 0.75f},       {Ease::InOutCubic, 0.5f, 0.5f, 0.5f},
      {Ease::InQuint, 0.5f, 0.03125f, 0.03125f}, {Ease::OutBack, 0.7f, 1.05f, 1.12f},  // overshoots by about a tenth
      {Ease::InBack, 0.3f, -0.1f, -0.05f},                                             // draws back first
      {Ease::OutElastic, 0.15f, 1.05f, 1.5f},    {Ease::OutBounce, 0.5f, 0.7f, 0.8f},
  };
  for (const Case& c : cases) {
    const float v = ApplyEase(c.ease, c.t);
    EXPECT_GE(v, c.low - 1e-5f) << EaseName(c.ease);
    EXPECT_LE(v, c.high + 1e-5f) << EaseName(c.ease);
  }
  // Unlike the back and elastic curves, a bounce must stay between 0 and 1 all the way.
  for (float t = 0; t <= 1; t += 0.01f) {
    EXPECT_GE(ApplyEase(Ease::OutBounce, t), -1e-5f);
    EXPECT_LE(ApplyEase(Ease::OutBounce, t), 1.0f + 1e-5f);
  }
}

class TweenTest : public ::testing::Test {
 protected:
  void Step(int frames = 1, float seconds = 0.1f) {
    for (int i = 0; i < frames; ++i) world.Step(seconds);
  }

  World world;
  // Built from world, so it must be declared after it; members are destroyed in reverse order, so
  // the tweener also goes first.
  Tweener tweener{world};
  GameObject& box = world.CreateObject("box");
  std::vector<std::string> log;
};

TEST_F(TweenTest, AZeroDurationTweenCompletesInItsFirstStep) {
  MoveTo(box.transform, {1, 2, 3}, 0).OnComplete([&] { log.push_back("done"); });
  Sequence& s = NewSequence(box);
  s.Append(ScaleTo(box.transform, 2.0f, 0)).AppendCallback([&] { log.push_back("called"); });
  Step();
  EXPECT_EQ(box.transform.localPosition, glm::vec3(1, 2, 3));
  EXPECT_EQ(box.transform.localScale, glm::vec3(2));
  // The plain tween was made before the sequence, and its callback comes first.
  EXPECT_EQ(log, (std::vector<std::string>{"done", "called"}));
  EXPECT_EQ(tweener.Count(), 0u);
}

TEST_F(TweenTest, ATweenEasesFromWhereItStartsAfterItsDelay) {
  MoveTo(box.transform, {10, 0, 0}, 1).SetEase(Ease::Linear).SetDelay(0.5f);
  Step(3);  // 0.3 s: still waiting; a move made meanwhile is where it starts from
  box.transform.localPosition = {2, 0, 0};
  // Ten steps make 1.0 s, less the 0.5 s delay, which is half of the tween. Starting from 2, that
  // gives 2 + (10 - 2) * 0.5 = 6.
  Step(7);  // 0.5 s into the tween
  EXPECT_NEAR(box.transform.localPosition.x, 6.0f, 1e-4f);
  Step(6);
  EXPECT_EQ(box.transform.localPosition.x, 10.0f);
  EXPECT_EQ(tweener.Count(), 0u);
}

TEST_F(TweenTest, LoopsRestartOrYoyo) {
  struct Case {
    LoopType type;
    float atOneAndHalf;  // after 1.5 loops
    float atEnd;         // after two loops
  };
  // Halfway through the second loop both kinds stand at 5: Restart is on its way up again, Yoyo on
  // its way back. Only the end tells them apart. The completion callback comes once for the whole
  // tween, not once per loop.
  for (const Case& c : {Case{LoopType::Restart, 5, 10}, Case{LoopType::Yoyo, 5, 0}}) {
    box.transform.localPosition = {};
    int completions = 0;
    MoveTo(box.transform, {10, 0, 0}, 1).SetEase(Ease::Linear).SetLoops(2, c.type).OnComplete([&] { ++completions; });
    Step(15);
    EXPECT_NEAR(box.transform.localPosition.x, c.atOneAndHalf, 1e-4f);
    Step(10);
    EXPECT_NEAR(box.transform.localPosition.x, c.atEnd, 1e-4f);
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheGameIsPaused) {
  world.time.timeScale = 0;
  MoveTo(box.transform, {1, 0, 0}, 0.5f).SetUnscaled();
  Tween& frozen = ScaleTo(box.transform, 3.0f, 0.5f);
  // 0.6 s of steps is enough to finish an unscaled 0.5 s tween, while the scaled one gets no time
  // at all.
  Step(6);
  EXPECT_EQ(box.transform.localPosition.x, 1.0f);
  EXPECT_EQ(box.transform.localScale, glm::vec3(1));
  EXPECT_TRUE(frozen.IsPlaying());
}

TEST_F(TweenTest, ASequencePlaysItsStepsInTimelineOrder) {
  // The returned callback keeps its own copy of name, because it runs long after mark has
  // returned.
  auto mark = [&](std::string name) { return [this, name] { log.push_back(name); }; };
  Sequence& s = NewSequence(box);
  s.OnStart(mark("start")).OnComplete(mark("complete"));
  // Join starts together with the step before it. Append starts at the end of everything so far,
  // so the scale waits for the 0.4 s move and not just for the 0.2 s call. Insert takes a time
  // from the start of the sequence and leaves its end where it was.
  s.Append(DelayedCall(box, 0.2f, mark("a@0.2")))                                 // 0.0 - 0.2
      .Join(MoveTo(box.transform, {1, 0, 0}, 0.4f).OnComplete(mark("move@0.4")))  // 0.0 - 0.4
      .Append(ScaleTo(box.transform, 2.0f, 0.2f).OnStart(mark("scale@0.4")))      // 0.4 - 0.6
      .Insert(0.1f, DelayedCall(box, 0, mark("insert@0.1")))
      .AppendCallback(mark("callback@0.6"))
      .AppendInterval(0.3f)
      .AppendCallback(mark("callback@0.9"));
  EXPECT_NEAR(s.Duration(), 0.9f, 1e-6f);
  Step(5);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "insert@0.1", "a@0.2", "move@0.4", "scale@0.4"}));
  log.clear();
  Step(5);
  EXPECT_EQ(log, (std::vector<std::string>{"callback@0.6", "callback@0.9", "complete"}));
  EXPECT_EQ(box.transform.localScale, glm::vec3(2));
  EXPECT_EQ(tweener.Count(), 0u);
}

TEST_F(TweenTest, ALoopingSequenceReplaysItsCallbacks) {
  int calls = 0;
  Sequence& s = NewSequence(box);
  s.AppendCallback([&] { ++calls; }).Append(MoveTo(box.transform, {1, 0, 0}, 0.3f)).SetLoops(3);
  // One loop lasts 0.3 s, so at 0.4 s the second has begun and called back again. Ten steps pass
  // the full 0.9 s.
  Step(4);
  EXPECT_EQ(calls, 2);
  Step(6);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(box.transform.localPosition.x, 1.0f);
}

TEST_F(TweenTest, KillStopsWhereItStandsUnlessAskedToComplete) {
  struct Case {
    bool complete;
    float x;
    std::vector<std::string> log;
  };
  // Killed at 0.5 s, the move stands at 5 and the scale has not begun. Asked to complete, the
  // sequence runs its remaining steps first, so the scale still reports its start before
  // "complete" and "kill".
  for (const Case& c : {Case{false, 5, {"kill"}}, Case{true, 10, {"scale", "complete", "kill"}}}) {
    log.clear();
    box.transform.localPosition = {};
    Sequence& s = NewSequence(box);
    s.Append(MoveTo(box.transform, {10, 0, 0}, 1).SetEase(Ease::Linear))
        .Append(ScaleTo(box.transform, 1.0f, 1).OnStart([&] { log.push_back("scale"); }))
        .OnComplete([&] { log.push_back("complete"); })
        .OnKill([&] { log.push_back("kill"); });
    // The Ref turns false as soon as the tween is killed, without waiting for another step.
    Ref<Tween> kept(s);
    Step(5);
    kept->Kill(c.complete);
    EXPECT_FALSE(kept);
    Step(5);
    EXPECT_NEAR(box.transform.localPosition.x, c.x, 1e-4f);
    EXPECT_EQ(log, c.log);
  }
}

TEST_F(TweenTest, ATweenEndsSilentlyWhenItsObjectDies) {
  GameObject& doomed = world.CreateObject("doomed");
  MoveTo(doomed.transform, {1, 0, 0}, 1).OnComplete([&] { log.push_back("complete"); }).OnKill([&] {
    log.push_back("kill");
  });
  float alpha = 1;
  // The owner is a child of the doomed object, so this also checks that a parent's death ends its
  // children's tweens. Neither the complete nor the kill callback may run.
  auto& owner = doomed.CreateChild("label");
  TweenFloat(
      owner, [&] { return alpha; }, [&](float a) { alpha = a; }, 0, 1)
      .OnUpdate([&] { log.push_back("update"); });
  Step(2);
  log.clear();
  doomed.Destroy();
  const float alphaAtDeath = alpha;
  Step(20);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(alpha, alphaAtDeath);
  EXPECT_EQ(tweener.Count(), 0u);
}

}  // namespace
