#include "platform/window_events.h"

#include <gtest/gtest.h>

#include "engine/core/input.h"

using namespace platform;

namespace {

TEST(WindowEvents, TheMouseIsTheFirstFingerAndEscapeIsBack) {
  engine::Input input;
  WindowEventRouter router(&input);
  router.PointerMove({10, 20});
  router.PointerDown({12, 22});
  router.PointerDown({12, 22});  // a second button: no second press
  router.Back();
  router.Text("fox");
  router.Resized({540, 1170});

  input.BeginFrame();
  const engine::Pointer& touch = input.GetPointer(0);
  EXPECT_TRUE(touch.pressed);
  EXPECT_EQ(touch.position, glm::vec2(12, 22));
  EXPECT_TRUE(input.BackPressed());
  EXPECT_EQ(input.TypedText(), "fox");
  EXPECT_EQ(input.ScreenSize(), glm::ivec2(540, 1170));

  router.PointerMove({40, 60});
  router.PointerUp({40, 60});
  router.PointerUp({40, 60});  // no second release either
  input.BeginFrame();
  EXPECT_TRUE(touch.released);
  EXPECT_FALSE(touch.held);
  EXPECT_TRUE(router.TakeEvents().empty());
}

TEST(WindowEvents, MinimisingPausesAndRestoringResumesOnce) {
  engine::Input input;
  WindowEventRouter router(&input);
  router.PointerDown({5, 5});
  router.Minimised();
  router.Minimised();  // hidden as well as minimised: still one pause
  router.Back();       // nothing reaches a paused game
  router.Restored();
  router.Restored();
  EXPECT_EQ(router.TakeEvents(), (std::vector<AppEvent>{AppEvent::Pause, AppEvent::Resume}));

  input.BeginFrame();
  input.BeginFrame();  // the drag that was under way ended with the pause
  EXPECT_FALSE(input.GetPointer(0).held);
  EXPECT_FALSE(input.BackPressed());
}

TEST(WindowEvents, ClosingPausesThenQuits) {
  struct Case {
    bool minimisedFirst;
    std::vector<AppEvent> expected;
  } cases[] = {
      {false, {AppEvent::Pause, AppEvent::Quit}},
      {true, {AppEvent::Pause, AppEvent::Quit}},  // already paused: no second pause
  };
  for (const Case& c : cases) {
    WindowEventRouter router;
    if (c.minimisedFirst) router.Minimised();
    router.CloseRequested();
    router.CloseRequested();
    router.Restored();  // nothing comes back after a quit
    EXPECT_EQ(router.TakeEvents(), c.expected);
  }
}

}  // namespace
