// The UI's own test screen: a HUD like the game's, and a settings popup over
// it, on phones from 9:21 to 3:4. Every text must fit its box, every control
// must lie whole on the screen and be reachable, and nothing may overlap.
// With QUORBEL_UI_SHOTS set to a folder, the screens are also painted there as
// PNG files, to be looked at.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/draw_list_picture.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_fixture.h"
#include "engine/views/popup.h"
#include "engine/views/view_manager.h"

namespace engine::ui {
namespace {

// Positions are offsets from each piece's own anchor, so the groups keep to their corners while
// the canvas changes shape. Along the bottom of a canvas 1080 units wide the three big buttons
// span 30 to 340, 375 to 705 and 740 to 1050, which leaves gaps of 35; making one of them wider by
// more than that makes Look report an overlap.
void BuildHud(GameObject& root) {
  AddButton(root, {.name = "settings",
                   .at = {40, -40},
                   .skin = skin::kBlue,
                   .icon = skin::kGear,
                   .size = {150, 150},
                   .anchor = {0, 1}});
  AddButton(root, {.name = "collection",
                   .at = {40, -210},
                   .skin = skin::kPurple,
                   .icon = skin::kCards,
                   .size = {150, 150},
                   .anchor = {0, 1}});
  AddLabel(root, {.at = {0, -60}, .style = text::kTitle, .text = "LEVEL 10", .size = {460, 120}, .anchor = {0.5f, 1}});

  GameObject& gold = AddRect(root, "gold", {-40, -60}, {300, 96}, {1, 1}).Owner();
  // The pill is added before the coin and the amount because later siblings are drawn on top. It
  // must not keep its picture's aspect, or it would not fill the 300 x 96 box it is stretched
  // over.
  auto& pill = AddImage(gold, {.sprite = skin::kSliderTrack, .name = "pill", .preserveAspect = false});
  pill.Get<RectTransform>()->Stretch();
  pill.borderScale = 2.0f;
  AddImage(gold, {.sprite = skin::kCoin, .at = {-6, 0}, .size = {116, 116}, .anchor = {0, 0.5f}});
  auto& amount = AddLabel(gold, {.style = text::kBody, .text = "12,450", .size = {170, 80}, .anchor = {1, 0.5f}});
  amount.Get<RectTransform>()->anchoredPosition = {-24, 0};
  // Right alignment holds the last digit in place, so a longer amount grows to the left, towards
  // the coin.
  amount.style.align = {1, 0.5f};

  AddButton(root, {.name = "speed",
                   .at = {-40, -200},
                   .skin = skin::kOrange,
                   .icon = skin::kSpeed,
                   .size = {150, 150},
                   .anchor = {1, 1}});
  AddButton(root, {.name = "skip",
                   .at = {-40, -370},
                   .skin = skin::kGrey,
                   .icon = skin::kSkip,
                   .size = {150, 150},
                   .anchor = {1, 1}});

  GameObject& skins = AddRect(root, "skins", {0, 60}, {1000, 330}).Owner();
  auto& grid = skins.Add<GridLayout>();
  // Three columns take 3 * 300 + 2 * 30 = 960 of the 1000 units, and two rows take 2 * 140 + 40 =
  // 320 of the 330.
  grid.cellSize = {300, 140};
  grid.spacing = {30, 40};
  grid.columns = 3;
  const std::pair<const char*, skin::ButtonSkin> kinds[] = {{"GREEN", skin::kGreen},   {"BLUE", skin::kBlue},
                                                            {"ORANGE", skin::kOrange}, {"RED", skin::kRed},
                                                            {"PURPLE", skin::kPurple}, {"GREY", skin::kGrey}};
  for (auto& [label, look] : kinds)
    AddButton(skins, {.name = std::string("skin:") + label, .skin = look, .text = label, .style = text::kBody});
  // Index 3 is the RED button, counting from 0 in the order of the table above. Reordering that
  // table changes which one is disabled.
  skins.Children()[3]->Get<Button>()->interactable = false;  // greyed, and not offered to the driver

  AddButton(root, {.name = "buy:G0",
                   .at = {30, 40},
                   .skin = skin::kBlue,
                   .text = "1450<sprite=0>",
                   .icon = skin::kCards,
                   .size = {310, 200},
                   .anchor = {0, 0}});
  AddButton(root, {.name = "fight",
                   .at = {0, 50},
                   .skin = skin::kOrange,
                   .text = "FIGHT",
                   .size = {330, 170},
                   .style = text::kTitle,
                   .anchor = {0.5f, 0}});
  AddButton(root, {.name = "buy:G1",
                   .at = {-30, 40},
                   .skin = skin::kGreen,
                   .text = "1720<sprite=0>",
                   .icon = skin::kChest,
                   .size = {310, 200},
                   .anchor = {1, 0}});
}

// Builds the popup's content under the root it is given. It is registered by name in the fixture's
// constructor, so its signature has to stay one that RegisterPopup accepts.
void BuildSettings(GameObject& root) {
  auto& panel = AddPanel(root, {.size = {920, 1080}, .title = "SETTINGS"});
  AddCloseButton(panel);
  AddLabel(panel,
           {.at = {0, 370}, .text = "Collect <color=#FFD23F>500</color><sprite=0> every day!", .size = {780, 100}});
  // Both are centres measured from the middle of the panel. A 360-wide caption at -210 spans -390
  // to -30, and a 420-wide control at 170 + 40 spans 0 to 420, so they stay 30 apart and inside
  // the panel's half width of 460.
  const float labelX = -210, controlX = 170;
  AddLabel(panel, {.at = {labelX, 250}, .text = "MUSIC", .size = {360, 100}}).style.align = {0, 0.5f};
  AddToggle(panel, {.name = "music", .at = {controlX, 250}, .on = true});
  AddLabel(panel, {.at = {labelX, 105}, .text = "SOUND", .size = {360, 100}}).style.align = {0, 0.5f};
  AddSlider(panel, {.name = "sfx", .at = {controlX + 40, 105}, .width = 420, .value = 0.7f});
  AddLabel(panel, {.at = {labelX, -40}, .text = "QUALITY", .size = {360, 100}}).style.align = {0, 0.5f};
  AddDropdown(panel, {.name = "quality",
                      .at = {controlX + 40, -40},
                      .options = {"LOW", "MEDIUM", "HIGH"},
                      .value = 2,
                      .size = {420, 132}});
  // Seven rows of 140 with six gaps of 16 come to 1076 units against a view of 380, so the list
  // has to scroll.
  ScrollView& list = AddScrollList(panel, {.at = {0, -320}, .size = {800, 380}, .spacing = 16});
  for (int day = 1; day <= 7; ++day) {
    GameObject& row = AddRect(ScrollContent(list), "day", {}, {0, 140}).Owner();
    AddImage(row, {.sprite = skin::kField, .name = "back", .preserveAspect = false}).Get<RectTransform>()->Stretch();
    auto& label =
        AddLabel(row, {.at = {40, 0},
                       .style = text::kInkBody,
                       .text = "DAY " + std::to_string(day) + "   +" + std::to_string(day * 100) + "<sprite=0>",
                       .size = {430, 100},
                       .anchor = {0, 0.5f}});
    label.style.align = {0, 0.5f};
    // Days 1 and 2 are grey, read DONE and cannot be pressed; days 3 to 7 are green and can. The
    // three tests on day must use the same limit, or a button's look and its behaviour would
    // disagree.
    AddButton(row, {.name = "day:" + std::to_string(day),
                    .at = {-20, 4},
                    .skin = day < 3 ? skin::kGrey : skin::kGreen,
                    .text = day < 3 ? "DONE" : "GET",
                    .size = {200, 110},
                    .style = text::kBody,
                    .anchor = {1, 0.5f}})
        .interactable = day >= 3;
  }
}

struct Screen {
  glm::ivec2 size;
  const char* name;
};
// The name goes into failure messages and picture file names, so it should be unique. The first
// entry is also the one the opened dropdown is checked on.
constexpr Screen kScreens[] = {{{540, 960}, "540x960"}, {{768, 1024}, "768x1024"}, {{540, 1260}, "540x1260"}};

// Holds a world with the HUD in place and the popup registered but not yet shown. Tests bring the
// UI into a state and then call Look once for each screen size.
class TestScreen : public testing::UiTest {
 protected:
  TestScreen() : views(ViewManager::Create(world)) {
    BuildHud(views.LayerRoot(ViewManager::Layer::Views));
    views.RegisterPopup("Settings", BuildSettings);
  }

  /// Checks the screen as it stands, and paints it when asked to.
  void Look(const Screen& s, const std::string& what) {
    // Adds the state and the screen to every failure reported below, which the loops over sizes
    // would otherwise leave unclear.
    SCOPED_TRACE(std::string(what) + " at " + s.name);
    // The size is set before the step so that the frame runs with it. The draw list and the
    // controls are then asked for at the same size, as their rectangles are compared with it.
    world.input.SetScreenSize(s.size);
    Step();
    DrawList2D list;
    ui.BuildDrawList(list, s.size);
    // The checks here are EXPECT and not ASSERT, so one run lists every misfit, and the code
    // further down still sets the count and paints the picture.
    for (Text* text : world.FindObjectsOfType<Text>())
      EXPECT_TRUE(text->Layout().fits) << "'" << text->Plain() << "' does not fit its box";
    const auto controls = ui.Controls(s.size);
    for (size_t i = 0; i < controls.size(); ++i) {
      // x and y are the near corner, z the width and w the height, in screen pixels.
      const glm::vec4 r = controls[i].rect;
      EXPECT_GE(r.x, 0) << controls[i].name;
      EXPECT_GE(r.y, 0) << controls[i].name;
      EXPECT_LE(r.x + r.z, s.size.x) << controls[i].name;
      EXPECT_LE(r.y + r.w, s.size.y) << controls[i].name;
      // Something as large as the screen overlaps every other control by its nature, so pairs with
      // one are left out of the overlap check. Its bounds are still checked above.
      const auto wholeScreen = [&](glm::vec4 q) { return q.z >= s.size.x && q.w >= s.size.y; };  // a tap catcher
      for (size_t j = i + 1; j < controls.size(); ++j) {
        const glm::vec4 o = controls[j].rect;
        if (wholeScreen(r) || wholeScreen(o)) continue;
        // Two rectangles are apart when one ends before the other starts on at least one axis.
        // Touching edges count as apart: one that ends at 170 and one that starts at 170 pass.
        const bool apart = r.x + r.z <= o.x || o.x + o.z <= r.x || r.y + r.w <= o.y || o.y + o.w <= r.y;
        EXPECT_TRUE(apart) << controls[i].name << " overlaps " << controls[j].name;
      }
    }
    reachable = controls.size();
    // getenv returns null when the variable is not set, and then nothing is painted. When it is
    // set, a picture that cannot be written fails the test; the names come out like
    // hud-540x960.png.
    if (const char* folder = std::getenv("QUORBEL_UI_SHOTS")) {
      engine::Image picture = testing::Backdrop(s.size);
      testing::Paint(list, images, picture);
      EXPECT_TRUE(testing::SavePng(picture, std::string(folder) + "/" + what + "-" + s.name + ".png"));
    }
  }

  ViewManager& views;
  // Number of controls found by the latest Look, overwritten on each call, so read it before the
  // next one.
  size_t reachable = 0;
};

TEST_F(TestScreen, TheHudIsWholeOnEveryScreen) {
  for (const Screen& s : kScreens) {
    Look(s, "hud");
    // Four icon buttons at the top corners, five of the six skins and three buttons along the
    // bottom make 12. Adding a control to the HUD means changing this number.
    EXPECT_EQ(reachable, 12u);  // all but the disabled skin button
  }
}

TEST_F(TestScreen, ThePopupCoversTheHudAndIsWholeOnEveryScreen) {
  views.ShowPopup("Settings");
  // Lets thirty frames pass, so the popup is judged after it has been up for a while and not in
  // the frame that shows it.
  Step(30);
  for (const Screen& s : kScreens) {
    Look(s, "settings");
    const auto controls = ui.Controls(s.size);
    // Only the HUD's sample buttons carry this prefix, so finding one would mean that presses
    // still get through the popup.
    for (const auto& c : controls) EXPECT_EQ(c.name.find("skin:"), std::string::npos) << c.name << " under the popup";
  }
  auto* dropdown = world.FindObjectOfType<Dropdown>();
  // Stops the test here when there is no dropdown, since the next line would go through a null
  // pointer.
  ASSERT_TRUE(dropdown);
  dropdown->Open();
  // The loop ended on the tall screen; Look sets the size back and steps a frame, so the opened
  // list is laid out before it is checked.
  Look(kScreens[0], "dropdown");
}

}  // namespace
}  // namespace engine::ui
