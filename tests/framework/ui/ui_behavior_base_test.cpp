/*
 * Follows a view's content from a template key to a child object that has received its data.
 * SetAdditionalData stores the data in the view and SetGUIByPrefabKey starts the load; some frames
 * later the content stands under the view and gets the stored data through OnDataLoaded. A show
 * discards the content and builds it again, and a hide removes it. Because loading takes frames,
 * the tests step the world between a request and their checks.
 */
#include "framework/ui/ui_behavior_base.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "framework/support/frames.h"
#include "framework/support/game_stub.h"
#include "framework/ui/ui_content.h"

using Tervalo::GameFramework::UIBehaviorBase;
using Tervalo::GameFramework::UI::UIContent;
using Tervalo::GameFramework::UI::ViewData;

namespace {

struct Level : engine::Component {};

// Keeps what was delivered and how often, so a test can tell missing data from data with an empty
// field.
struct ResultContent : UIContent {
  int deliveries = 0;
  engine::Ref<engine::Component> level;

 protected:
  void OnDataLoaded(const ViewData& data) override {
    // The base keeps the game that GetGame() returns, so an override has to pass the data on.
    UIContent::OnDataLoaded(data);
    level = data.level;
    ++deliveries;
  }
};

class ViewContentTest : public ::testing::Test {
 protected:
  ViewContentTest() : assets(".", images) {
    world.Provide(&assets);
    assets.RegisterTemplate("Result", [](engine::GameObject& root) { root.Add<ResultContent>(); });
    view = &world.CreateObject("Result").Add<UIBehaviorBase>();
    // Without this flag the view would not load any content.
    view->_allowLoadGUIPrefab = true;
    game = &world.CreateObject("Game").Add<Game>();
    level = &world.CreateObject("Level").Add<Level>();
  }

  ResultContent* Content() const { return view->GetControllerScriptInGui<ResultContent>(); }

  engine::World world;
  // Must stay declared before `assets`, whose constructor takes it; members are built in the order
  // of their declaration.
  engine::ImageStore images;
  engine::Assets assets;
  UIBehaviorBase* view = nullptr;
  Game* game = nullptr;
  Level* level = nullptr;
};

TEST_F(ViewContentTest, ContentArrivesInALaterFrameUnderTheViewWithTheData) {
  view->SetAdditionalData({game, level});
  view->SetGUIByPrefabKey("Result");
  // The load has only been requested, so nothing exists in the same frame.
  EXPECT_FALSE(view->IsGuiPrefabCreated());
  framework_test::StepFrames(world, 2);

  ASSERT_TRUE(view->IsGuiPrefabCreated());
  ResultContent* content = Content();
  ASSERT_NE(content, nullptr);
  EXPECT_EQ(content->Owner().Parent(), &view->Owner());
  EXPECT_EQ(content->deliveries, 1);
  EXPECT_EQ(content->GetGame(), game);
  EXPECT_EQ(content->level, level);

  // Each show builds the content afresh; the stored data goes to the new one.
  view->OnGUIShow();
  EXPECT_FALSE(content->IsAlive());
  framework_test::StepFrames(world, 2);
  ASSERT_NE(Content(), nullptr);
  EXPECT_EQ(Content()->GetGame(), game);

  view->OnGUIHide();
  // Hiding drops the content at once, with no frame in between.
  EXPECT_EQ(view->GetGUIPrefab(), nullptr);
}

TEST_F(ViewContentTest, AFirstElementThatIsNotAGameLeavesTheGameEmpty) {
  // The first element may be any component. A Level there is not a Game, so the game comes out
  // null, while the second element is still delivered.
  view->SetAdditionalData({level, level});
  view->SetGUIByPrefabKey("Result");
  framework_test::StepFrames(world, 2);
  ASSERT_NE(Content(), nullptr);
  EXPECT_EQ(Content()->GetGame(), nullptr);
  EXPECT_EQ(Content()->level, level);
}

TEST_F(ViewContentTest, WithoutDataTheContentHearsNothing) {
  view->SetGUIByPrefabKey("Result");
  framework_test::StepFrames(world, 2);
  ASSERT_NE(Content(), nullptr);
  // OnDataLoaded is not called at all, instead of being called with empty fields, so content
  // cannot count on it for its setup.
  EXPECT_EQ(Content()->deliveries, 0);
}

TEST_F(ViewContentTest, AViewThatLoadsNothingStillDropsItsOldContent) {
  view->SetGUIByPrefabKey("Result");
  framework_test::StepFrames(world, 2);
  // A Ref, so that the destruction of the old content can be seen after the view has let go of it.
  engine::Ref<engine::GameObject> old = view->GetGUIPrefab();
  ASSERT_TRUE(old);

  view->_allowLoadGUIPrefab = false;
  // The flag stops only the new load; clearing the old content does not depend on it.
  view->OnGUIShow();
  framework_test::StepFrames(world, 2);
  EXPECT_FALSE(old);
  EXPECT_FALSE(view->IsGuiPrefabCreated());
  EXPECT_EQ(view->GetGUIPrefab(), nullptr);
}

TEST_F(ViewContentTest, AShowWhileLoadingKeepsOnlyTheNewestContent) {
  view->SetGUIByPrefabKey("Result");
  // The second request comes before the first load has finished, so the first result must be
  // discarded when it arrives. All children are collected below, because a leftover would not show
  // up through the view's own getter.
  view->SetGUIByPrefabKey("Result");
  framework_test::StepFrames(world, 3);
  std::vector<ResultContent*> contents;
  view->Owner().GetAllInChildren(contents);
  EXPECT_EQ(contents.size(), 1u);
}

}  // namespace
