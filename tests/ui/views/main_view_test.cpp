// The main game view: the level's progress towards its boss, the buttons that
// come and go with the level, and the ones that only act when they may.
#include <map>

#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/widgets.h"
#include "engine/views/popup.h"
#include "ui/support/hud_stage.h"
#include "ui/views/progress_bar.h"

namespace ui_test {
namespace {

using Quorbel::ProgressBarIcon;
using Quorbel::ProgressBarSlider;

class MainView : public HudStage {};

TEST_F(MainView, TheIconBarLightsTheRunSoFarAndCrownsItWithABossFromLevelSix) {
  struct Case {
    int levelIndex;
    int lit;
    bool boss;
  };
  Start(0, 0);
  auto* bar = dynamic_cast<ProgressBarIcon*>(mainView->progressBar.Get());
  ASSERT_NE(bar, nullptr);
  for (const Case& c : {Case{0, 1, false}, Case{2, 3, false}, Case{4, 5, false}, Case{5, 1, true}, Case{9, 5, true}}) {
    SCOPED_TRACE(c.levelIndex);
    mainView->LoadProgressBar(c.levelIndex);
    ASSERT_EQ(bar->iconList.size(), 5u);
    int lit = 0;
    for (auto& icon : bar->iconList) lit += icon->IsLit();
    EXPECT_EQ(lit, c.lit);
    EXPECT_EQ(bar->iconList.back()->IsBoss(), c.boss);
    for (size_t i = 0; i + 1 < bar->iconList.size(); ++i) EXPECT_FALSE(bar->iconList[i]->IsBoss());
  }
}

TEST_F(MainView, TheSliderStandsItsMarkerInTheCurrentLevelsSegment) {
  struct Case {
    int levelIndex;
    float value;
    bool marker;
    float markerX;
  };
  auto& o = world.CreateObject("slider");
  o.Add<engine::ui::RectTransform>().SetSize({500, 40});
  auto& slider = engine::ui::AddSlider(o, {.name = "bar"});
  auto& arrow = engine::ui::AddRect(o, "arrow", {0, 30}, {20, 20}, {0, 0.5f});
  auto& bar = o.Add<ProgressBarSlider>();
  bar.slider = &slider;
  bar.arrow = &arrow;
  for (const Case& c :
       {Case{0, 0.2f, true, 50}, Case{7, 0.6f, true, 250}, Case{4, 1, false, 0}, Case{9, 1, false, 0}}) {
    SCOPED_TRACE(c.levelIndex);
    bar.LoadProgressBar(c.levelIndex);
    EXPECT_FLOAT_EQ(slider.Value(), c.value);
    EXPECT_EQ(arrow.Owner().ActiveSelf(), c.marker);
    if (c.marker) {
      EXPECT_FLOAT_EQ(arrow.anchoredPosition.x, c.markerX);
      EXPECT_FLOAT_EQ(arrow.anchoredPosition.y, 30);
    }
  }
}

TEST_F(MainView, ButtonsComeWithTheLevelAndStay) {
  Start(1, 0);
  EXPECT_FALSE(Reachable("settings"));  // from level 3, or from the first fight on
  mainView->SetActiveSettingBtn();
  mainView->SetActiveSettingBtn();
  Step();
  EXPECT_TRUE(Reachable("settings"));

  mainView->CheckTemporarilyActiveBonus(true);  // not enabled for this level: stays away
  Step();
  EXPECT_FALSE(Reachable("bonus"));
  Profile().SetCurrentLevel(GameParams{}.BonusLevel);  // the bonus level is offered from here on
  mainView->SetActiveBonus(true);
  game->ActiveBottomRightBtn(true);
  Step();
  ASSERT_TRUE(Tap("bonus"));
  EXPECT_EQ(game->calls, std::vector<std::string>{"bonus level"});
  mainView->CheckTemporarilyActiveBonus(false);  // a drag hides it with the other controls
  Step();
  EXPECT_FALSE(Reachable("bonus"));
}

TEST_F(MainView, TheCheatButtonActsOnlyInCheatMode) {
  int opened = 0;
  views->RegisterPopup("Cheat", [&](engine::GameObject& root) {
    ++opened;
    engine::ui::AddPanel(root, {});
  });
  Start(9, 0);
  EXPECT_FALSE(Reachable("cheat"));
  mainView->OnCheatButtonPressed();
  EXPECT_EQ(opened, 0);

  hub->ActiveCheat();
  Step();
  ASSERT_TRUE(Tap("cheat"));
  EXPECT_EQ(opened, 1);
}

TEST_F(MainView, AButtonsPopupOpensOnceWhileItIsOpenOrWaiting) {
  struct Case {
    const char* popup;
    const char* button;
    void (Quorbel::MainGameView::*press)();
  };
  std::map<std::string, int> opened;
  for (const char* name : {"Settings", "Collections", "Cheat"})
    views->RegisterPopup(name, [&opened, name](engine::GameObject& root) {
      ++opened[name];
      engine::ui::AddPanel(root, {});
    });
  Start(9, 0);
  mainView->SetActiveBtnCollection(true);
  hub->ActiveCheat();
  Step();
  for (const Case& c : {Case{"Settings", "settings", &Quorbel::MainGameView::OnSettingButtonPressed},
                        Case{"Collections", "collection", &Quorbel::MainGameView::OnCardCollectionButtonPressed},
                        Case{"Cheat", "cheat", &Quorbel::MainGameView::OnCheatButtonPressed}}) {
    SCOPED_TRACE(c.popup);
    ASSERT_TRUE(Tap(c.button));
    Wait(1);
    ASSERT_EQ(views->PopupNames(), std::vector<std::string>{c.popup});
    // While it hides, the button under it is live again, and its next popup
    // waits for the hide to end: further presses must not queue more. (The
    // screen stays dark while one popup hands over to the next, and takes the
    // presses, so those come straight to the button's handler.)
    views->Front()->Hide();
    Step();
    ASSERT_TRUE(Tap(c.button));
    (mainView->*c.press)();
    (mainView->*c.press)();
    EXPECT_EQ(opened[c.popup], 2);
    EXPECT_EQ(views->PopupNames(), std::vector<std::string>{c.popup});
    Wait(1);
    views->Front()->Hide();
    Wait(1);
    EXPECT_TRUE(views->QueueEmpty());
  }
}

TEST_F(MainView, ItRegistersWithTheGameAndHoldsTheLevelsHud) {
  Start(9, 0);
  EXPECT_EQ(game->mainView.Get(), mainView);
  EXPECT_EQ(mainView->Level(), level);
  EXPECT_EQ(hud->Owner().Parent(), mainView->HUDParent());
  const AudioAdUnit::Rect anchor = mainView->AdUnitRect();  // the left column, in the top band
  EXPECT_GE(anchor.width, engine::ui::kMinTouch);
  EXPECT_GT(anchor.y, 1920 - 600);
  mainView->ClearHUD();
  Step();
  EXPECT_TRUE(mainView->HUDParent()->Children().empty());
}

}  // namespace
}  // namespace ui_test
