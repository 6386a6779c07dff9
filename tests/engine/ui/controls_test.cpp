/*
 * Drives toggles, dropdowns and text fields the way a player would, with taps at pixel positions
 * and queued text, and checks the events they send. Tests find a control by name in the list that
 * ui.Controls gives for the screen, so a control that can't be reached can't be tapped by name
 * either. The last two tests check what the UI reports and the draw list it builds.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_fixture.h"

namespace engine::ui {
namespace {

class Controls : public testing::UiTest {
 protected:
  /// The centre of a control, in pixels, by its name.
  glm::vec2 At(const std::string& name) {
    // The rect holds x, y, width and height. A missing name fails the test but doesn't stop it,
    // and the position returned is then the corner at 0, 0.
    for (const auto& c : ui.Controls(screen))
      if (c.name == name) return {c.rect.x + c.rect.z / 2, c.rect.y + c.rect.w / 2};
    ADD_FAILURE() << "no control named " << name;
    return {};
  }
};

TEST_F(Controls, AToggleFlipsOnEachClickAndTellsOnlyWhenItChanges) {
  Toggle& music = AddToggle(PixelCanvas(), {.name = "music", .on = true});
  std::vector<bool> heard;
  music.onValueChanged.Subscribe(music, [&](bool on) { heard.push_back(on); });
  Tap(At("music"));
  Tap(At("music"));
  // The second tap already turned it on, so this changes nothing and must not be heard.
  music.SetIsOn(true);
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
  // Taken while the toggle still works, because a control that isn't interactable drops out of the
  // list and At would fail.
  const glm::vec2 where = At("music");
  music.interactable = false;
  EXPECT_TRUE(ui.Controls(screen).empty());
  Tap(where);
  EXPECT_TRUE(music.IsOn());
}

TEST_F(Controls, ADropdownOpensAboveItsNeighboursAndAChoiceClosesIt) {
  GameObject& root = AddCanvas(world, {});
  Dropdown& quality = AddDropdown(root, {.name = "quality", .options = {"LOW", "MEDIUM", "HIGH"}, .value = 2});
  int clicks = 0;
  AddButton(root, {.name = "below", .at = {0, -200}, .text = "X"}).OnClick([&] { ++clicks; });
  // Starts at a value that is no option's index, so a choice of option 0 can be told from no
  // choice.
  int chosen = -1;
  quality.onValueChanged.Subscribe(quality, [&](int v) { chosen = v; });
  Tap(At("quality"));
  ASSERT_TRUE(quality.IsOpen());
  // While the list is open, each option is a control of its own, named after the dropdown and its
  // index.
  Tap(At("quality:0"));  // it lies over the button below
  EXPECT_EQ(chosen, 0);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(quality.IsOpen());
  EXPECT_EQ(quality.caption->text, "LOW");

  Tap(At("quality"));
  Tap({10, 10});  // outside the list: it closes, and nothing else hears the tap
  EXPECT_FALSE(quality.IsOpen());
  EXPECT_EQ(chosen, 0);
}

TEST_F(Controls, ATextFieldTakesTypedTextWhileFocusedAndEndsEditing) {
  GameObject& root = PixelCanvas();
  TextField& field = AddTextField(root, {.name = "input", .placeholder = "TYPE HERE"});
  AddButton(root, {.name = "submit", .at = {0, -300}, .text = "OK"});
  std::vector<std::string> ended;
  field.onEndEdit.Subscribe(field, [&](const std::string& t) { ended.push_back(t); });
  Step();
  EXPECT_EQ(field.label->text, "TYPE HERE");
  world.input.QueueText("ignored");  // not focused yet
  // This step uses up the queued text before the field gets focus, so it can't turn up there
  // later.
  Step();
  Tap(At("input"));
  ASSERT_EQ(ui.Focused(), &field);
  // The backspace removes the "!" typed just before it, leaving "cheats" followed by " on".
  world.input.QueueText("cheats!\b on");
  Step();
  EXPECT_EQ(field.text, "cheats on");
  Tap(At("submit"));  // a press elsewhere ends editing
  EXPECT_EQ(ended, std::vector<std::string>{"cheats on"});
  EXPECT_EQ(ui.Focused(), nullptr);

  Tap(At("input"));
  // Typing goes on after the text already there, and " now" is kept because it comes before the
  // line break.
  world.input.QueueText(" now\nlost");  // a line break ends editing; the rest is not taken
  Step();
  EXPECT_EQ(ended.back(), "cheats on now");
  EXPECT_EQ(field.text, "cheats on now");
}

TEST_F(Controls, TheDriverSeesVisibleTextsAndOnlyReachableControls) {
  GameObject& root = PixelCanvas();
  AddLabel(root, {.at = {0, 300}, .text = "LEVEL <color=#FFD23F>3</color>"});
  AddLabel(root, {.at = {0, 200}, .text = "   "});
  Text& hidden = AddLabel(root, {.at = {0, 100}, .text = "HIDDEN"});
  hidden.colour.a = 0;
  AddLabel(root, {.at = {2000, 0}, .text = "OFF SCREEN"});
  Button& off = AddButton(root, {.name = "off", .at = {0, -100}, .text = "OFF"});
  off.Owner().SetActive(false);
  AddButton(root, {.name = "on", .at = {0, -300}, .text = "ON"});
  // Markup is stripped from the text, and a button's caption counts as a label. Blank, fully
  // transparent, off-screen and inactive texts are left out.
  EXPECT_EQ(ui.Labels(screen), (std::vector<std::string>{"LEVEL 3", "ON"}));
  const auto controls = ui.Controls(screen);
  ASSERT_EQ(controls.size(), 1u);
  EXPECT_EQ(controls[0].name, "on");
}

TEST_F(Controls, TheTutorialsDarkeningSplitsTheDrawList) {
  GameObject& root = PixelCanvas();
  AddButton(root, {.name = "behind", .text = "A"});
  Image& dark = AddOverlay(root);
  dark.Owner().SetSiblingIndex(1);  // after the first button
  AddButton(root, {.name = "lifted", .text = "B"});
  DrawList2D list;
  ui.BuildDrawList(list, screen);
  EXPECT_EQ(list.layerBreak, -1);
  ui.MarkDarkening(&dark);
  // Emptied before the second build, so that layerBreak and the quad indices refer to this build
  // alone.
  list.Clear();
  ui.BuildDrawList(list, screen);
  // layerBreak is the index of the first quad above the darkening, and it stays -1 while nothing
  // is marked.
  ASSERT_GT(list.layerBreak, 0);
  EXPECT_EQ(list.quads[static_cast<size_t>(list.layerBreak) - 1].image, 0u);  // the darkening is the last below
  EXPECT_LT(list.layerBreak, static_cast<int>(list.quads.size()));            // the lifted button draws above
}

}  // namespace
}  // namespace engine::ui
