/*
 * Plays popup stories in a real world with its ViewManager and UI system, stepping whole frames
 * and reading back queue names, visibility and draw lists. PopupStage registers one sample builder
 * under five names, so the cases differ in the order of shows, hides, taps and frames. Queued
 * popups take turns in the order asked, while an info popup shows beside the queue. A popup is
 * destroyed once hidden, so cases that look at one after its hide hold a Ref, which then turns
 * false.
 */
#include "engine/views/popup.h"

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fixture.h"
#include "engine/views/view.h"
#include "engine/views/view_manager.h"

namespace engine {
namespace {

using namespace engine::ui;

/// Counts frames for as long as it lives: a task of a popup's component.
struct Ticker : Component {
  int frames = 0;
  Task<> Count() {
    for (;;) {
      // Waiting before counting leaves out the frame in which the task was started: five steps
      // after Run give exactly 5.
      co_await NextFrame();
      ++frames;
    }
  }
};

// The title is the first label and the message the second, so tests reach them as labels[0] and
// labels[1]. The root must already carry its Popup when this runs, since the button needs it.
void BuildSample(GameObject& root) {
  auto& panel = AddPanel(root, {.size = {600, 500}, .title = "TITLE"});
  AddLabel(panel, {.at = {0, 50}, .text = "message"});
  // The button keeps a Ref, not a raw pointer, so a click that comes after the popup has gone does
  // nothing.
  Ref<Popup> popup(root.Get<Popup>());
  AddButton(panel, {.name = "ok", .at = {0, -150}, .text = "OK"}).OnClick([popup] {
    if (popup) popup->Hide();
  });
}

struct PopupStage : testing::UiStage {
  static constexpr int kAnimationFrames = 30;  // longer than any show or hide

  // UiStage is the base, so its world is complete by the time Create needs it.
  PopupStage() : views(ViewManager::Create(world)) {
    for (const char* name : {"A", "B", "C", "D", "Info"}) views.RegisterPopup(name, BuildSample);
  }
  void Settle() { Step(kAnimationFrames); }
  std::vector<std::string> Names() const { return views.PopupNames(); }

  // On a 540 x 960 screen the reference canvas is half size.
  static constexpr glm::vec2 kOk{270, 480 + 75};  // the sample's button
  // The 600 x 500 panel covers 300 x 250 pixels round the centre (270, 480), so y runs from 355 to
  // 605. 400 is inside, well above the button centred at 555.
  static constexpr glm::vec2 kPanel{270, 400};    // the sample's panel, away from its button
  static constexpr glm::vec2 kOutside{30, 30};    // the overlay only

  ViewManager& views;
};

class Popups : public ::testing::Test, public PopupStage {};

TEST_F(Popups, ShowReturnsTheInstanceAtOnceAndItShowsAtTheEndOfTheFrame) {
  Popup* a = views.ShowPopup("A");
  Popup* b = views.ShowPopup("B");
  ASSERT_TRUE(a && b);
  int started = 0;
  std::string labelWhenShown;
  a->showStarted.Subscribe(*a, [&] {
    ++started;
    // Copied inside the handler: reading the label after the step could not tell whether it was
    // filled before or after the show began.
    labelWhenShown = a->labels[1]->text;
  });
  // The caller fills the popup in the same frame, after asking for it.
  a->SetLabels({"HELLO", "filled in"});
  EXPECT_EQ(started, 0);
  EXPECT_TRUE(a->IsHidden());
  Step();
  EXPECT_EQ(started, 1);
  EXPECT_EQ(labelWhenShown, "filled in");
  EXPECT_TRUE(a->IsVisible());
  EXPECT_TRUE(b->IsHidden());  // it waits its turn
  EXPECT_FALSE(b->Owner().ActiveSelf());
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B"}));
}

// B's object is inactive while it waits, yet a task of its components must still advance once a
// frame.
TEST_F(Popups, AWaitingPopupsTasksRun) {
  views.ShowPopup("A");
  Popup* b = views.ShowPopup("B");
  auto& ticker = b->Owner().Add<Ticker>();
  ticker.Run(ticker.Count());
  Step(5);
  EXPECT_TRUE(b->IsHidden());
  EXPECT_EQ(ticker.frames, 5);
}

TEST(PopupQueue, KeepsItsRules) {
  struct Case {
    const char* rule;
    std::function<void(PopupStage&)> story;
  };
  const Case cases[] = {
      {"the queue counts the visible popup",
       [](PopupStage& t) {
         Popup* a = t.views.ShowPopup("A");
         t.Settle();
         EXPECT_TRUE(a->IsVisible());
         EXPECT_EQ(t.views.QueueCount(), 1u);
         EXPECT_TRUE(t.views.IsQueued("A"));
         EXPECT_TRUE(a->IsQueued());
       }},
      {"the next shows once the front has finished hiding",
       [](PopupStage& t) {
         Popup* a = t.views.ShowPopup("A");
         Ref<Popup> b = t.views.ShowPopup("B");
         t.Settle();
         a->Hide();
         // Two frames are too few for the hide to end. This looks into the gap where A is off the
         // queue but B may not show yet.
         t.Step(2);
         EXPECT_TRUE(b->IsHidden());
         EXPECT_EQ(t.Names(), std::vector<std::string>{"B"});  // A has left the queue
         t.Settle();
         EXPECT_TRUE(b->IsVisible());
       }},
      {"hiding one that has left the queue does not remove the next",
       [](PopupStage& t) {
         Ref<Popup> a = t.views.ShowPopup("A");
         Ref<Popup> b = t.views.ShowPopup("B");
         t.Settle();
         // A is told to hide three times, the last time at once and in mid-hide. Only the first
         // may take an entry off the queue; a later one that removed the front would drop B.
         a->Hide();
         a->Hide();  // a second tap on its close button, while it hides
         t.Step();
         a->Hide(true);
         EXPECT_EQ(t.Names(), std::vector<std::string>{"B"});
         t.Settle();
         EXPECT_FALSE(a);  // gone, and built afresh on the next show
         EXPECT_TRUE(b->IsVisible());
         EXPECT_EQ(t.views.QueueCount(), 1u);
       }},
      {"hiding a waiting popup takes out only that one",
       [](PopupStage& t) {
         Ref<Popup> a = t.views.ShowPopup("A");
         Ref<Popup> b = t.views.ShowPopup("B");
         t.views.ShowPopup("C");
         t.Settle();
         int hidden = 0;
         b->hideFinished.Subscribe(*b, [&] { ++hidden; });
         b->Hide();
         // B never showed, so there is no animation to wait for: the notice comes inside Hide,
         // with no step between.
         EXPECT_EQ(hidden, 1);
         EXPECT_EQ(t.Names(), (std::vector<std::string>{"A", "C"}));
         EXPECT_TRUE(a->IsVisible());
       }},
      {"popups are built fresh for each show",
       [](PopupStage& t) {
         Ref<Popup> first = t.views.ShowPopup("A");
         // Changed so that the original title on the second popup proves the builder ran again.
         first->SetLabels({"CHANGED"});
         t.Settle();
         first->Hide(true);
         t.Step();
         Popup* second = t.views.ShowPopup("A");
         EXPECT_FALSE(first);  // the first is gone: the second is a new one
         EXPECT_EQ(second->labels[0]->text, "TITLE");
       }},
      {"the info popup bypasses the queue and draws on top",
       [](PopupStage& t) {
         t.views.ShowPopup("A");
         Popup* info = t.views.ShowInfoPopup("Info");
         t.Settle();
         EXPECT_TRUE(info->IsVisible());
         // Info is listed among the names but not counted: two popups are up and the queue still
         // holds 1.
         EXPECT_EQ(t.views.QueueCount(), 1u);
         EXPECT_EQ(t.Names(), (std::vector<std::string>{"A", "Info"}));
         EXPECT_EQ(t.ui.PressTargetAt(t.kOk)->Owner().GetWorld().Service<ViewManager>(), &t.views);
         // Both popups have the sample button at this same pixel, so the root of the press target
         // tells which one lies on top.
         EXPECT_TRUE(t.ui.PressTargetAt(t.kOk)->Owner().Root().name.find("InfoPopup") != std::string::npos);
       }},
      {"a popup that dismisses itself goes after its time",
       [](PopupStage& t) {
         Ref<Popup> a = t.views.ShowPopup("A");
         a->dismissAfter = 0.5f;
         t.Settle();
         EXPECT_TRUE(a->IsVisible());
         // Sixty frames are a full second: room for the 0.5 s delay and then for a hide of under
         // 30 frames.
         t.Step(60);
         EXPECT_FALSE(a);
         EXPECT_TRUE(t.views.QueueEmpty());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    // Each story gets its own world and manager, so popups it leaves queued cannot change the
    // counts of the next.
    PopupStage fresh;
    c.story(fresh);
  }
}

TEST(PopupOptions, SayWhatHidesAPopup) {
  using S = PopupStage;
  struct Case {
    const char* what;
    void (*set)(Popup&);
    glm::vec2 tap;
    bool hides;
  };
  const Case cases[] = {
      {"the overlay, when asked", [](Popup& p) { p.hideOnClickOverlay = true; }, S::kOutside, true},
      {"the overlay, when not asked", [](Popup&) {}, S::kOutside, false},
      {"the container, when asked", [](Popup& p) { p.hideOnClickContainer = true; }, S::kPanel, true},
      {"the container, when not asked", [](Popup& p) { p.hideOnClickOverlay = true; }, S::kPanel, false},
      {"anywhere, even on its button", [](Popup& p) { p.hideOnClickAnywhere = true; }, S::kPanel, true},
      {"its own button", [](Popup&) {}, S::kOk, true},
  };
  for (const Case& c : cases) {
    PopupStage t;
    Ref<Popup> p = t.views.ShowPopup("A");
    // Set after the request but before the first step, while the popup is still hidden; the tap
    // then meets a popup that has finished showing.
    c.set(*p);
    t.Settle();
    t.Tap(c.tap);
    t.Settle();
    // A hidden popup is destroyed, so an empty Ref stands for "it hid"; one that stayed keeps its
    // Ref true.
    EXPECT_EQ(!p, c.hides) << c.what;
  }
}

TEST_F(Popups, TheBackButtonHidesTheTopPopupThatAllowsItAndIsTakenEitherWay) {
  Ref<Popup> a = views.ShowPopup("A");
  Ref<Popup> info = views.ShowInfoPopup("Info");
  info->hideOnBack = false;
  Settle();
  world.input.QueueBack();
  Step();
  EXPECT_TRUE(views.TookBack());
  EXPECT_TRUE(info->IsVisible());  // the info popup on top ignores back, and shields the one under it
  EXPECT_TRUE(a->IsVisible());
  // With Info gone at once, A is the top popup, and its untouched hideOnBack lets the next back
  // through.
  info->Hide(true);
  world.input.QueueBack();
  Step();
  EXPECT_TRUE(a->IsHiding());
  Step();
  // No back was queued for this step, so the flag drops: it speaks of the latest frame only.
  EXPECT_FALSE(views.TookBack());
}

TEST_F(Popups, EveryHideEndsWithANoticeBeforeThePopupGoes) {
  std::vector<std::string> heard;
  // The handler reads the name from the popup itself, so the notice has to come before the object
  // is destroyed. Notices follow the order of hiding, not of asking, hence B before A.
  views.popupHidden.Subscribe(views, [&](Popup& p) { heard.push_back(p.name); });
  Popup* a = views.ShowPopup("A");
  Popup* b = views.ShowPopup("B");
  Settle();
  b->Hide();  // never shown
  a->Hide();
  Settle();
  EXPECT_EQ(heard, (std::vector<std::string>{"B", "A"}));
}

TEST_F(Popups, TheDarkeningStaysWhileOnePopupHandsOverToTheNext) {
  // How dark the screen is away from the panels: the overlays drawn over that corner.
  auto darkness = [&] {
    DrawList2D list;
    ui.BuildDrawList(list, screen);
    // Light through stacked overlays multiplies: two of alpha 0.5 let 0.25 through, a darkness of
    // 0.75. Adding the alphas would give 1.
    float through = 1;
    // Only quads whose box holds the corner point count, with corners[0] as top left and
    // corners[2] as bottom right.
    for (const Quad2D& q : list.quads)
      if (q.corners[0].x <= kOutside.x && q.corners[0].y <= kOutside.y && q.corners[2].x >= kOutside.x &&
          q.corners[2].y >= kOutside.y)
        through *= 1 - q.colour[0].a;
    return 1 - through;
  };
  const float one = skin::kOverlay.a;
  Ref<Popup> a = views.ShowPopup("A");
  Ref<Popup> b = views.ShowPopup("B");
  Settle();
  EXPECT_NEAR(darkness(), one, 1e-4);
  a->Hide();
  // Long enough for A's hide and B's show. Two full overlays at once would read 1 - (1 - one)
  // squared and none would read 0, so both a flash and a gap fail here.
  for (int frame = 0; frame < 2 * kAnimationFrames; ++frame) {
    Step();
    EXPECT_NEAR(darkness(), one, 1e-3) << "frame " << frame;
    EXPECT_NE(ui.Raycast(kOutside), nullptr) << "a press goes through to the game at frame " << frame;
  }
  EXPECT_TRUE(b->IsVisible());

  // Asked for while the one before is on its way out, the next holds the
  // darkness where it has come to, and deepens it only as it shows itself.
  b->Hide();
  Step(7);
  const float reached = darkness();
  // Makes sure the hide has visibly lightened the screen; otherwise the bounds below would prove
  // little.
  ASSERT_LT(reached, one - 0.05f);
  Ref<Popup> d = views.ShowPopup("D");
  for (int frame = 0; frame < 2 * kAnimationFrames; ++frame) {
    Step();
    // Until D's object is switched on its alpha says nothing about the screen, so it counts as 0.
    const float shown = d->Owner().ActiveInHierarchy() ? d->Owner().Get<CanvasGroup>()->alpha : 0.0f;
    EXPECT_GE(darkness(), reached - 1e-3) << "frame " << frame;
    // The ceiling is the larger of the held darkness and D's own overlay. If one were 0.8 and
    // reached 0.5, an alpha of 0.25 would leave it at 0.5 (0.8 * 0.25 is only 0.2), and 0.75 would
    // raise it to 0.6.
    EXPECT_LE(darkness(), std::max(reached, one * shown) + 1e-3) << "a jump at frame " << frame;
  }
  EXPECT_TRUE(d->IsVisible());
  EXPECT_NEAR(darkness(), one, 1e-4);
  d->Hide(true);
  Step();

  // With nothing left behind it, the last one takes the darkening with it.
  Ref<Popup> e = views.ShowPopup("A");
  Ref<Popup> c = views.ShowPopup("C");
  Settle();
  e->Hide();
  Step();
  // The darkening was being kept for C while E hides; with C withdrawn there is no successor, and
  // it must fade with E.
  c->Hide();  // gone while it waited
  Settle();
  EXPECT_NEAR(darkness(), 0, 1e-4);
  EXPECT_EQ(ui.Raycast(kOutside), nullptr);
}

TEST_F(Popups, FlyingCoinsDrawAbovePopupsAndOutliveThem) {
  Ref<Popup> a = views.ShowPopup("A");
  Settle();
  // The coin hangs under the manager's Coins layer, not under the popup, so destroying A leaves it
  // alive.
  ui::Image& coin = AddImage(views.LayerRoot(ViewManager::Layer::Coins), {.sprite = skin::kCoin});
  DrawList2D list;
  ui.BuildDrawList(list, screen);
  ASSERT_FALSE(list.quads.empty());
  // Quads are listed in drawing order, so the last one lies on top.
  EXPECT_EQ(list.quads.back().image, coin.sprite.image);
  a->Hide(true);
  Step();
  EXPECT_FALSE(a);
  EXPECT_TRUE(coin.IsAlive());
}

TEST_F(Popups, ViewsShowAndHideWithTheirEvents) {
  View& view = views.AddView("General", "MainGame", [](GameObject& root) { AddPanel(root, {}); });
  EXPECT_EQ(views.GetView("General", "MainGame"), &view);
  EXPECT_FALSE(views.ShowView("General", "Nothing"));
  std::vector<std::string> events;
  view.showStarted.Subscribe(view, [&] { events.push_back("show"); });
  view.showFinished.Subscribe(view, [&] { events.push_back("shown"); });
  view.hideFinished.Subscribe(view, [&] { events.push_back("hidden"); });
  views.ShowView("General", "MainGame", true);
  // Shown at once, the view sends both events inside the call, before any frame.
  EXPECT_EQ(events, (std::vector<std::string>{"show", "shown"}));
  views.HideView("General", "MainGame");
  EXPECT_TRUE(view.IsHiding());
  Settle();
  EXPECT_TRUE(view.IsHidden());
  // A hidden view is only switched off and the same instance shows again, so a plain reference
  // stays good, unlike with popups.
  EXPECT_FALSE(view.Owner().ActiveSelf());
  views.ShowView("General", "MainGame");
  // The four are show, shown, hidden and show.
  EXPECT_EQ(events.size(), 4u);  // "show" again; "shown" only when the animation ends
  Settle();
  EXPECT_EQ(events.back(), "shown");
}

}  // namespace
}  // namespace engine
