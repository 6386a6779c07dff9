/*
 * Checks when an info popup closes and when the action given by its caller runs. ShowPopup fills
 * the labels of a registered template and ties the action to the popup; pressing the button starts
 * the hide, and the action follows once the hide has ended. Opening another popup ends the current
 * one in the same way, so its action still runs. Without a template there is no popup, and so no
 * action.
 */
#include "framework/ui/pop_up_manager.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "engine/views/popup.h"
#include "framework/support/log_capture.h"
#include "framework/support/ui_world.h"

using engine::GameObject;
using Tervalo::GameFramework::PopUpManager;

namespace {

class InfoPopupTest : public framework_test::UiWorld {
 protected:
  InfoPopupTest() {
    views->RegisterPopup("InfoPopup", [](GameObject& root) {
      // The Popup component is already on the root when this builder runs; the builder only fills
      // its lists.
      auto& popup = *root.Get<engine::Popup>();
      GameObject& panel = engine::ui::AddPanel(root, {.size = {800, 600}});
      // Labels are used by position: the first takes the title and the second the message, so
      // their order must be kept.
      for (float y : {200.0f, 0.0f, -120.0f}) popup.labels.emplace_back(&engine::ui::AddLabel(panel, {.at = {0, y}}));
      popup.buttons.emplace_back(&engine::ui::AddButton(panel, {.name = "ok", .at = {0, -220}, .text = "OK"}));
    });
    manager = &world.CreateObject("services").Add<PopUpManager>();
  }

  /// Opens an info popup whose OK action counts into `runs`.
  engine::Popup* Open(const std::string& title, int& runs) {
    // The action holds `runs` by reference, so the caller's counter must outlive the popup.
    manager->ShowPopup(title, "Cannot save your progress.", [&runs] { ++runs; });
    return manager->Current();
  }
  // Clicks the button directly, without going through pointer input or the button's position on
  // screen.
  static void PressOk(engine::Popup& popup) { popup.buttons[0]->Click(); }

  PopUpManager* manager = nullptr;
};

TEST_F(InfoPopupTest, OnlyItsButtonClosesItAndTheActionWaitsForTheHideToFinish) {
  int runs = 0;
  engine::Popup* popup = Open("Disk is Full", runs);
  ASSERT_NE(popup, nullptr);
  Settle();
  ASSERT_TRUE(popup->IsVisible());
  EXPECT_EQ(popup->labels[0]->text, "Disk is Full");
  EXPECT_EQ(popup->labels[1]->text, "Cannot save your progress.");

  // Neither the back key nor a press outside the panel may close the popup. The frames that follow
  // would be enough for a hide to finish and its action to run.
  world.input.QueueBack();
  Step();
  world.input.QueuePress(0, {20, 20});  // on the darkening beside the panel
  Step();
  world.input.QueueRelease(0, {20, 20});
  Settle();
  ASSERT_TRUE(popup->IsVisible());
  EXPECT_EQ(runs, 0);

  PressOk(*popup);
  Step();
  // One frame after the press the hide is still under way, so the action must not have run yet.
  EXPECT_EQ(runs, 0);  // still hiding
  Settle();
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(manager->IsShowing());
}

TEST_F(InfoPopupTest, AReplacedPopupStillRunsItsOwnAction) {
  int first = 0, second = 0;
  engine::Popup* a = Open("Warning", first);
  Settle();
  engine::Popup* b = Open("Ad Error!", second);
  // The second popup is a separate object. The first is only compared here and not used again,
  // since it is on its way out.
  EXPECT_NE(a, b);
  Settle();
  EXPECT_EQ(first, 1);  // the replaced one answered its own caller as it went
  EXPECT_EQ(second, 0);
  ASSERT_TRUE(b->IsVisible());

  PressOk(*b);
  Settle();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

TEST(InfoPopup, WithoutItsTemplateNothingShowsAndTheActionNeverRuns) {
  framework_test::LogCapture log;
  engine::World world;
  // A view manager exists, but no "InfoPopup" template is registered with it.
  engine::ViewManager::Create(world);
  auto& manager = world.CreateObject("services").Add<PopUpManager>();
  int runs = 0;
  manager.ShowPopup("Warning", "text", [&runs] { ++runs; });
  framework_test::StepFrames(world, 30);
  EXPECT_FALSE(manager.IsShowing());
  // The action is dropped, not run as a substitute, so a caller must not depend on it to continue.
  EXPECT_EQ(runs, 0);
}

}  // namespace
