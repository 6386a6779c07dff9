/*
 * Checks how a vector tween turns elapsed time into points and when it reports its end. Most tests
 * set the tween up through Start and then feed Update time steps by hand, so neither a world nor a
 * clock is involved. The tween's callbacks write into a Recorder, whose points and completions are
 * compared afterwards.
 */
#include "framework/tween.h"

#include <gtest/gtest.h>

using Tervalo::GameFramework::Tween;
using Tervalo::GameFramework::Vector3Tween;

namespace {

float Linear(float p) { return p; }
// Ends at 1.5 instead of 1, which shows whether the eased value is clamped.
float Overshoot(float p) { return p * 1.5f; }

struct Recorder {
  std::vector<glm::vec3> points;
  int completions = 0;
};

// The callbacks hold `rec` by reference, so the Recorder must live as long as the tween is
// updated.
void Start(Vector3Tween& tween, Recorder& rec, float duration, Tween::Easing easing) {
  tween.Init(duration, std::move(easing), [&rec] { ++rec.completions; });
  tween.SetStart({0, 0, 0});
  tween.SetDestination({10, 20, 0});
  tween.SetUpdateAction([&rec](const glm::vec3& p) { rec.points.push_back(p); });
}

TEST(Tween, LandsExactlyOnTheDestinationAndCompletesOnce) {
  Vector3Tween tween;
  Recorder rec;
  Start(tween, rec, 1.0f, Linear);
  // A quarter of the way gives x = 2.5. The next step would carry the time to 5.25 s, but progress
  // stops at 1 and the point is exactly the destination.
  tween.Update(0.25f);
  tween.Update(5.0f);   // longer than what remains
  tween.Update(0.25f);  // after the end: nothing
  ASSERT_EQ(rec.points.size(), 2u);
  EXPECT_FLOAT_EQ(rec.points[0].x, 2.5f);
  EXPECT_EQ(rec.points[1], glm::vec3(10, 20, 0));
  EXPECT_EQ(rec.completions, 1);
  EXPECT_FALSE(tween.IsRunning());
  EXPECT_FLOAT_EQ(tween.GetDelta(), 1.0f);
}

TEST(Tween, ZeroDurationCompletesAtTheFirstStepWithoutDividingByIt) {
  // Dividing by the duration would give 0/0 for the first step and infinity for the second; both
  // must land on the destination instead.
  for (float step : {0.0f, 0.016f}) {
    Vector3Tween tween;
    Recorder rec;
    Start(tween, rec, 0.0f, Linear);
    tween.Update(step);
    ASSERT_EQ(rec.points.size(), 1u);
    EXPECT_EQ(rec.points[0], glm::vec3(10, 20, 0));
    EXPECT_EQ(rec.completions, 1);
  }
}

TEST(Tween, WithoutEasingNoUpdateRunsButTheCompletionDoes) {
  Vector3Tween tween;
  Recorder rec;
  Start(tween, rec, 0.5f, nullptr);
  tween.Update(0.3f);
  // The total is now 0.6 s, past the duration of 0.5 s, so the completion is due even though no
  // point can be computed.
  tween.Update(0.3f);
  EXPECT_TRUE(rec.points.empty());
  EXPECT_EQ(rec.completions, 1);
}

TEST(Tween, StopSkipsTheCompletionAndOvershootIsNotClamped) {
  Vector3Tween stopped;
  Recorder rec;
  Start(stopped, rec, 1.0f, Linear);
  stopped.Update(0.5f);
  stopped.Stop();
  stopped.Update(1.0f);
  EXPECT_EQ(rec.completions, 0);
  EXPECT_EQ(rec.points.size(), 1u);

  Vector3Tween over;
  Recorder overRec;
  Start(over, overRec, 1.0f, Overshoot);
  over.Update(1.0f);
  // The eased end value 1.5 scales (10, 20, 0) to (15, 30, 0).
  EXPECT_EQ(overRec.points.back(), glm::vec3(15, 30, 0));
}

TEST(Tween, ACompletionMayStartTheTweenAgain) {
  Vector3Tween tween;
  int laps = 0;
  std::function<void()> again = [&] {
    // Init runs inside the completion callback, so the tween must have finished its own
    // bookkeeping before calling it; clearing the running state afterwards would cancel the second
    // lap.
    if (++laps < 2) tween.Init(1.0f, Linear, again);
  };
  tween.Init(1.0f, Linear, again);
  tween.Update(1.0f);
  EXPECT_TRUE(tween.IsRunning());
  tween.Update(1.0f);
  EXPECT_EQ(laps, 2);
  EXPECT_FALSE(tween.IsRunning());
}

}  // namespace
