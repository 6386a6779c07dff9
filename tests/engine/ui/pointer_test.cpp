#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_fixture.h"

namespace engine::ui {
namespace {

class Pointer : public testing::UiTest {
 protected:
  /// A button on a pixel canvas, counting its clicks.
  Button& CountedButton(GameObject& parent, std::string name, glm::vec2 at, int& clicks) {
    Button& b = AddButton(parent, {.name = std::move(name), .at = at, .text = "GO"});
    b.OnClick([&clicks] { ++clicks; });
    return b;
  }
  glm::vec2 Centre() const { return {270, 480}; }
};

TEST_F(Pointer, TheTopmostTargetTakesThePressAndTheWorldDoesNotSeeIt) {
  GameObject& root = PixelCanvas();
  int under = 0, over = 0;
  CountedButton(root, "under", {0, 0}, under);
  CountedButton(root, "over", {0, 0}, over);  // drawn later: on top
  Press(Centre());
  EXPECT_TRUE(world.input.PressConsumed());
  EXPECT_TRUE(ui.IsPointerOverUI());
  Release(Centre());
  EXPECT_EQ(over, 1);
  EXPECT_EQ(under, 0);

  Press({20, 20});  // nothing of the UI there: the 3D world gets the press
  EXPECT_FALSE(world.input.PressConsumed());
  EXPECT_FALSE(ui.IsPointerOverUI());
}

TEST_F(Pointer, APopupOnAHigherCanvasBlocksTheButtonUnderIt) {
  int clicks = 0;
  CountedButton(PixelCanvas(0), "play", {0, 0}, clicks);
  GameObject& popups = PixelCanvas(100);
  AddOverlay(popups);  // takes every press, does nothing with it
  Tap(Centre());
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(ui.Controls(screen).empty());  // the button cannot be reached

  popups.SetActive(false);
  Tap(Centre());
  EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, ADisabledCanvasGroupLetsPressesThrough) {
  int clicks = 0;
  CountedButton(PixelCanvas(0), "play", {0, 0}, clicks);
  GameObject& cover = PixelCanvas(100);
  AddOverlay(cover);
  cover.Add<CanvasGroup>().blocksRaycasts = false;
  Tap(Centre());
  EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, APressAnswersInItsOwnFrameAndAClickNeedsTheReleaseOnTheSameControl) {
  GameObject& root = PixelCanvas();
  int left = 0, right = 0;
  Button& a = CountedButton(root, "left", {-150, 0}, left);
  CountedButton(root, "right", {150, 0}, right);
  Press(Centre() + glm::vec2(-150, 0));
  EXPECT_TRUE(a.IsPressed());
  EXPECT_LT(a.transform().localScale.x, 1.0f);  // it has sunk already
  Move(Centre() + glm::vec2(150, 0));
  Release(Centre() + glm::vec2(150, 0));  // let go over the other button: no click anywhere
  EXPECT_EQ(left + right, 0);
  EXPECT_FALSE(a.IsPressed());
  Step(30);
  EXPECT_NEAR(a.transform().localScale.x, 1.0f, 1e-3f);  // and it has sprung back
}

TEST_F(Pointer, DragAndReleaseGoToWhatWasPressedWhileHoverStillFollows) {
  GameObject& root = PixelCanvas();
  Slider& slider = AddSlider(root, {.name = "volume", .at = {0, 0}, .width = 400, .value = 0});
  int clicks = 0;
  Button& other = CountedButton(root, "other", {0, -300}, clicks);
  Press(Centre());  // the middle of the slider
  EXPECT_NEAR(slider.Value(), 0.5f, 0.02f);
  Move(Centre() + glm::vec2(0, 300));  // over the other button (screen y runs down)
  EXPECT_TRUE(other.IsHovered());
  Move(Centre() + glm::vec2(150, 300));
  EXPECT_GT(slider.Value(), 0.5f);  // still dragging the slider
  Release(Centre() + glm::vec2(150, 300));
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(other.IsPressed());
}

TEST_F(Pointer, AScrollViewTakesTheDragFromAButtonInsideIt) {
  GameObject& root = PixelCanvas();
  ScrollView& list = AddScrollList(root, {.size = {400, 400}, .spacing = 10});
  int clicks = 0;
  for (int i = 0; i < 10; ++i) CountedButton(ScrollContent(list), "item", {}, clicks);
  Step();
  Press(Centre());
  for (int i = 1; i <= 5; ++i) Move(Centre() - glm::vec2(0, 30 * i));  // up: to see what is below
  EXPECT_TRUE(list.Dragging());
  EXPECT_GT(list.content->anchoredPosition.y, 100);
  Release(Centre() - glm::vec2(0, 150));
  EXPECT_EQ(clicks, 0);

  // Pulled past its start it springs back.
  list.SetScrollPosition({0, 0});
  Step();
  Press(Centre());
  for (int i = 1; i <= 5; ++i) Move(Centre() + glm::vec2(0, 40 * i));
  EXPECT_LT(list.content->anchoredPosition.y, -20);
  EXPECT_GT(list.content->anchoredPosition.y, -200);  // rubber: less than the finger moved
  Release(Centre() + glm::vec2(0, 200));
  Step(60);
  EXPECT_NEAR(list.content->anchoredPosition.y, 0, 0.5f);

  // A clean tap on an item is a click.
  Tap(Centre() + glm::vec2(0, -150));
  EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, ControlsHaveAtLeastTheMinimumTouchAreaAndAreListedByName) {
  GameObject& root = AddCanvas(world, {});  // the 1080-wide reference canvas
  AddButton(root, {.name = "tiny", .at = {0, 300}, .text = "X", .size = {80, 60}});
  AddToggle(root, {.name = "music", .at = {0, 0}});
  AddSlider(root, {.name = "sfx", .at = {0, -300}});
  const auto controls = ui.Controls(screen);
  ASSERT_EQ(controls.size(), 3u);
  const float scale = screen.x / 1080.0f;
  for (const auto& c : controls) {
    EXPECT_GE(c.rect.z, kMinTouch * scale - 0.5f) << c.name;
    EXPECT_GE(c.rect.w, kMinTouch * scale - 0.5f) << c.name;
  }
  EXPECT_EQ(controls[0].name, "tiny");
  EXPECT_NEAR(controls[0].rect.x + controls[0].rect.z / 2, 270, 0.5f);
  EXPECT_NEAR(controls[0].rect.y + controls[0].rect.w / 2, 480 - 300 * scale, 0.5f);
}

}  // namespace
}  // namespace engine::ui
