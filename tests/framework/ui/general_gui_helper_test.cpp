/*
 * Exercises the static helpers that show and hide views of the "General" category by name. A show
 * passes the optional game and level to the view's UIBehaviorBase, which builds the content from a
 * template and hands it that data in a later frame. The tests therefore settle the world before
 * they look at new content. A hide either destroys the content or leaves it for the next show to
 * replace, and problems with a view are reported in the log.
 */
#include "framework/ui/general_gui_helper.h"

#include <gtest/gtest.h>

#include "engine/views/view.h"
#include "framework/support/game_stub.h"
#include "framework/support/log_capture.h"
#include "framework/support/ui_world.h"
#include "framework/ui/ui_behavior_base.h"
#include "framework/ui/ui_content.h"
#include "framework/ui/ui_name_constants.h"

using engine::GameObject;
using Tervalo::GameFramework::UIBehaviorBase;
using Tervalo::GameFramework::UI::GeneralGuiHelper;
using Tervalo::GameFramework::UI::UIContent;
using Tervalo::GameFramework::UI::UINameConstants;
using Tervalo::GameFramework::UI::ViewData;

namespace {

struct Level : engine::Component {};
// A type of its own, so that the content can be found by type inside the view.
struct MainGameContent : UIContent {};

class ViewHelperTest : public framework_test::UiWorld {
 protected:
  ViewHelperTest() {
    // The template bears the same name as the view, which is how the show finds the content to
    // build.
    assets.RegisterTemplate("MainGame", [](GameObject& root) { root.Add<MainGameContent>(); });
    views->AddView("General", "MainGame",
                   [](GameObject& view) { view.Add<UIBehaviorBase>()._allowLoadGUIPrefab = true; });
    // Deliberately has no UIBehaviorBase, so it serves as the view that can be shown but cannot
    // load content.
    views->AddView("General", "DarkenOverlay", nullptr);
    game = &world.CreateObject("Game").Add<Game>();
    level = &world.CreateObject("Level").Add<Level>();
  }

  // Null when the view is unknown and also while it has no content. The behaviour itself is used
  // unchecked because the constructor adds one to this view.
  MainGameContent* Content() {
    engine::View* view = GeneralGuiHelper::GetGeneralView(UINameConstants::UI_View_MainGame);
    return view ? view->Get<UIBehaviorBase>()->GetControllerScriptInGui<MainGameContent>() : nullptr;
  }

  Game* game = nullptr;
  Level* level = nullptr;
};

TEST_F(ViewHelperTest, AShowWithoutDataHandsTheNewContentTheDataOfAnEarlierShow) {
  GeneralGuiHelper::ShowGeneralGUI(UINameConstants::UI_View_MainGame, false, {game, level});
  Settle();
  ASSERT_NE(Content(), nullptr);
  EXPECT_EQ(Content()->GetGame(), game);
  EXPECT_TRUE(GeneralGuiHelper::GetGeneralView(UINameConstants::UI_View_MainGame)->IsVisible());

  GeneralGuiHelper::HideGeneralGUI(UINameConstants::UI_View_MainGame, true, true);
  EXPECT_EQ(Content(), nullptr);
  // The view still stores the pair from the first show, so the rebuilt content receives it again.
  // A caller that wants other data has to pass it.
  GeneralGuiHelper::ShowGeneralGUI(UINameConstants::UI_View_MainGame);
  Settle();
  ASSERT_NE(Content(), nullptr);
  EXPECT_EQ(Content()->GetGame(), game);
}

TEST_F(ViewHelperTest, HidingWithoutDestroyKeepsTheContentUntilTheNextShow) {
  GeneralGuiHelper::ShowGeneralGUI(UINameConstants::UI_View_MainGame, true, {game, level});
  Settle();
  // A Ref, because the content is destroyed further down and a raw pointer could not show when.
  engine::Ref<MainGameContent> first = Content();
  GeneralGuiHelper::HideGeneralGUI(UINameConstants::UI_View_MainGame, true, false);
  EXPECT_TRUE(first);
  GeneralGuiHelper::ShowGeneralGUI(UINameConstants::UI_View_MainGame, true);
  // The old content goes during the show call itself, before any frame runs; its successor arrives
  // only after the frames below.
  EXPECT_FALSE(first);
  Settle();
  EXPECT_NE(Content(), nullptr);
}

TEST_F(ViewHelperTest, MissingViewsAndBehavioursAreReportedByName) {
  framework_test::LogCapture log;
  GeneralGuiHelper::ShowGeneralGUI("Logo");
  EXPECT_EQ(log.Count("View name: Logo in Category: General is not available"), 1);
  GeneralGuiHelper::HideGeneralGUI("Logo", true, true);
  // The count includes the line from the show above, so the hide added one more.
  EXPECT_EQ(log.Count("View name: Logo in Category: General is not available"), 2);

  GeneralGuiHelper::ShowGeneralGUI(UINameConstants::UI_View_DarkenOverlay, true);
  EXPECT_EQ(log.Count("Missing UIBehaviorBase Script at UIView: DarkenOverlay"), 1);
  // The missing behaviour is only reported; the view is shown all the same.
  EXPECT_TRUE(GeneralGuiHelper::GetGeneralView(UINameConstants::UI_View_DarkenOverlay)->IsVisible());
}

TEST_F(ViewHelperTest, TheDarkeningOverlayIsNeverShownTwice) {
  engine::View* overlay = GeneralGuiHelper::GetGeneralView(UINameConstants::UI_View_DarkenOverlay);
  // Counts the starts of shows, since a second show would leave the overlay just as visible and a
  // check of its state could not reveal it.
  int shows = 0;
  auto counting = overlay->showStarted.Subscribe([&shows] { ++shows; });
  GeneralGuiHelper::ShowDarkenOverlayGUI();
  Step();
  GeneralGuiHelper::ShowDarkenOverlayGUI();  // while showing
  Settle();
  GeneralGuiHelper::ShowDarkenOverlayGUI();  // while visible
  EXPECT_EQ(shows, 1);
  GeneralGuiHelper::HideDarkenOverlayGUI();
  Settle();
  EXPECT_TRUE(overlay->IsHidden());
}

}  // namespace
