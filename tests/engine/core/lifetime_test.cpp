// Tasks, subscriptions and refs end safely with their owner, also when the
// owner destroys itself from inside them. Run under the sanitizers by ./check asan.
#include <gtest/gtest.h>

#include "engine/core/event.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr float kFrame = 1 / 60.0f;

// Counts its passes and, on the third, can destroy its whole object or just itself. The loop still
// reaches its co_await after that call, so the component and the coroutine must last until the
// task gives up control.
struct Worker : Component {
  int steps = 0;
  bool destroyOwnObject = false;
  bool destroySelfOnly = false;

  // The first pass runs at once inside Run, before any frame, so n frames give n + 1 steps.
  Task<> Loop() {
    for (;;) {
      ++steps;
      if (steps == 3 && destroyOwnObject) Owner().Destroy();
      if (steps == 3 && destroySelfOnly) DestroySelf();
      co_await NextFrame();
    }
  }
};

void Frames(World& world, int n) {
  for (int i = 0; i < n; ++i) world.Step(kFrame);
}

TEST(Lifetime, TaskEndsWhenItsObjectIsDestroyedFromOutside) {
  World world;
  auto& object = world.CreateObject("worker");
  auto& worker = object.Add<Worker>();
  Ref<Worker> ref(worker);
  worker.Run(worker.Loop());
  Frames(world, 2);
  object.Destroy();
  EXPECT_FALSE(ref);
  Frames(world, 5);
  // No wait may be left behind in the scheduler for a task whose owner is gone.
  EXPECT_EQ(world.GetScheduler().WaitingCount(), 0u);
}

TEST(Lifetime, TaskEndsWhenItsOwnerDestroysItselfInsideIt) {
  for (bool wholeObject : {true, false}) {
    World world;
    auto& object = world.CreateObject("worker");
    auto& worker = object.Add<Worker>();
    (wholeObject ? worker.destroyOwnObject : worker.destroySelfOnly) = true;
    Ref<Worker> ref(worker);
    worker.Run(worker.Loop());
    // The third pass falls in the second frame; the other eight would show a task that goes on
    // after its owner.
    Frames(world, 10);
    EXPECT_FALSE(ref) << "whole object: " << wholeObject;
    EXPECT_EQ(world.GetScheduler().WaitingCount(), 0u);
  }
}

TEST(Lifetime, TaskGoesOnWhileInactiveButRoutineStops) {
  World world;
  auto& object = world.CreateObject("worker");
  auto& a = object.Add<Worker>();
  auto& b = object.Add<Worker>();
  a.Run(a.Loop());
  b.StartRoutine(b.Loop());
  Frames(world, 2);
  object.SetActive(false);
  const int routineSteps = b.steps;
  Frames(world, 3);
  // One step at the start, two frames while active and three while inactive make 6.
  EXPECT_EQ(a.steps, 6);
  EXPECT_EQ(b.steps, routineSteps);
}

// The handler captures this, so it must not outlive the component. Passing the component to
// Subscribe ties the subscription to its life.
struct Listener : Component {
  Event<int>* source = nullptr;
  int heard = 0;
  bool destroyOnHear = false;
  void Listen(Event<int>& event) {
    source = &event;
    source->Subscribe(*this, [this](int v) {
      heard += v;
      if (destroyOnHear) Owner().Destroy();
    });
  }
};

TEST(Lifetime, SubscriptionEndsWithItsSubscriber) {
  // Declared before the world, so the event is still there when the world and its listeners end.
  Event<int> event;
  World world;
  auto& object = world.CreateObject("listener");
  auto& listener = object.Add<Listener>();
  Ref<Listener> ref(listener);
  listener.Listen(event);
  event.Raise(1);
  EXPECT_EQ(listener.heard, 1);
  object.Destroy();
  event.Raise(1);  // would touch freed memory if the handler survived
  // The raises on both sides of this step cover a listener that is dead but not yet freed, and one
  // whose frame has ended.
  Frames(world, 1);
  event.Raise(1);
  EXPECT_EQ(event.HandlerCount(), 0u);
}

TEST(Lifetime, SubscriberThatDestroysItselfWhileHearingIsNotCalledAgain) {
  Event<int> event;
  World world;
  std::vector<Listener*> listeners;
  for (int i = 0; i < 3; ++i) {
    auto& l = world.CreateObject("l").Add<Listener>();
    // The middle listener destroys itself during the first raise. The one after it must still hear
    // that raise, which makes its total 2. The middle pointer is not read again.
    l.destroyOnHear = i == 1;
    l.Listen(event);
    listeners.push_back(&l);
  }
  event.Raise(1);
  event.Raise(1);
  EXPECT_EQ(listeners[0]->heard, 2);
  EXPECT_EQ(listeners[2]->heard, 2);
  EXPECT_EQ(event.HandlerCount(), 2u);
  Frames(world, 1);
}

TEST(Lifetime, HandlersComingAndGoingDuringARaise) {
  Event<> event;
  std::vector<std::string> calls;
  Subscription late;
  // Declared ahead of the first handler, which captures it by reference and resets it while the
  // event is being raised.
  Subscription second;
  Subscription first = event.Subscribe([&] {
    calls.push_back("first");
    second.Reset();                                            // removed: not called in this raise
    late = event.Subscribe([&] { calls.push_back("late"); });  // added: first heard next time
  });
  second = event.Subscribe([&] { calls.push_back("second"); });
  event.Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  calls.clear();
  // Without this, the first handler would run again and replace the late subscription during the
  // second raise.
  first.Reset();
  event.Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
}

TEST(Lifetime, EventDestroyedByItsOwnHandler) {
  auto event = std::make_unique<Event<>>();
  int after = 0;
  // The subscriptions outlive the event, so both resetting one and letting it go out of scope must
  // work with the event already gone.
  auto a = event->Subscribe([&] { event.reset(); });
  auto b = event->Subscribe([&] { ++after; });
  event->Raise();
  EXPECT_EQ(after, 1);  // the raise in progress finishes on its own copy of the handlers
  a.Reset();            // the event is gone: resetting is a no-op
}

TEST(Lifetime, RefReadsEmptyAtOnceAndNeverReachesALaterObject) {
  World world;
  auto& first = world.CreateObject("first");
  Ref<GameObject> ref(first);
  first.Destroy();
  EXPECT_FALSE(ref);
  Frames(world, 1);  // freed; its slot may be reused
  auto& second = world.CreateObject("second");
  EXPECT_FALSE(ref);
  EXPECT_TRUE(Ref<GameObject>(second));
}

// The flags start at the values the test does not expect, so a task that never resumes cannot
// pass.
struct Awaiter : Component {
  Ref<GameObject> other;
  bool resumed = false;
  bool otherWasAlive = true;
  Task<> WaitThenLook() {
    co_await Delay(0.1);
    resumed = true;
    otherWasAlive = static_cast<bool>(other);
  }
};

TEST(Lifetime, RefHeldAcrossAnAwaitSeesItsTargetDie) {
  World world;
  auto& target = world.CreateObject("target");
  auto& waiter = world.CreateObject("waiter").Add<Awaiter>();
  waiter.other = Ref<GameObject>(target);
  waiter.Run(waiter.WaitThenLook());
  // The target dies after 1/60 s, well within the 0.1 s delay. The ten frames that follow bring
  // the time to 11/60, about 0.18 s, so the task has resumed by then.
  Frames(world, 1);
  target.Destroy();
  Frames(world, 10);
  EXPECT_TRUE(waiter.resumed);
  EXPECT_FALSE(waiter.otherWasAlive);
}

}  // namespace
}  // namespace engine
