// The widget kit: small functions that build the usual pieces of a screen under
// a parent, so that a template reads as a list of what is on it.
//
//   auto& panel = AddPanel(root, {.size = {860, 1040}, .title = "A GIFT!"});
//   popup.amount = AddLabel(panel, {.at = {0, -120}, .style = text::kReward});
//   AddButton(panel, {.name = "watch", .at = {0, -330}, .skin = skin::kGreen, .text = "CLAIM"})
//       .OnClick(popup, &GiftPopup::OnWatch);
//
// Positions (`at`) are canvas units from the parent's centre, y up, unless an
// `anchor` names another point of the parent (e.g. {0, 1}: its top left, which
// then is also the piece's own pivot). Controls carry their `name`, by which the
// driver finds them, and a touch area at least `kMinTouch` each way.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/skin.h"
#include "engine/ui/text_style.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace engine::ui {

class Button;
class Dropdown;
class Image;
class RectTransform;
class ScrollView;
class Slider;
class Text;
class TextField;
class Toggle;

inline constexpr float kMinTouch = 132.0f;  // canvas units: 48 dp on a phone

struct CanvasSpec {
  std::string name = "Canvas";
  int sortOrder = 0;
};
/// A root canvas scaled to the 1080 x 1920 portrait reference (it grows the
/// other way on screens of another shape).
GameObject& AddCanvas(World& world, const CanvasSpec& args);

struct PanelSpec {
  glm::vec2 size{860.0f, 1040.0f};
  std::string title{};
  glm::vec2 at{0.0f};
  std::string name = "panel";
  std::string_view sprite = skin::kPanel;
};
/// A nine-sliced panel; with a title, a ribbon across its top carries it.
GameObject& AddPanel(GameObject& parent, const PanelSpec& args);

struct LabelSpec {
  glm::vec2 at{0.0f};
  TextStyle style = text::kBody;
  std::string text{};
  glm::vec2 size{0.0f};  // 0: as wide as the parent less a margin, and two lines of the style's size
  std::string name = "label";
  glm::vec2 anchor{0.5f};
};
Text& AddLabel(GameObject& parent, const LabelSpec& args);

struct ButtonSpec {
  std::string name{};
  glm::vec2 at{0.0f};
  skin::ButtonSkin skin = skin::kGreen;
  std::string text{};
  std::string_view icon{};  // a sprite address: beside the text, or alone in the middle
  glm::vec2 size{0.0f};     // 0: 380 x 160, or 160 x 160 for an icon alone
  TextStyle style = text::kButton;
  glm::vec2 anchor{0.5f};
};
Button& AddButton(GameObject& parent, const ButtonSpec& args);
/// A round red button with a cross, on the top right corner of a panel, named "close".
Button& AddCloseButton(GameObject& panel);

struct ImageSpec {
  std::string_view sprite{};
  glm::vec2 at{0.0f};
  glm::vec2 size{0.0f};  // 0: the sprite's own size
  glm::vec4 colour{1.0f};
  std::string name = "image";
  bool raycast = false;
  bool preserveAspect = true;
  glm::vec2 anchor{0.5f};
};
Image& AddImage(GameObject& parent, const ImageSpec& args);

struct ToggleSpec {
  std::string name{};
  glm::vec2 at{0.0f};
  bool on = false;
};
/// A sliding switch, green when on.
Toggle& AddToggle(GameObject& parent, const ToggleSpec& args);

struct SliderSpec {
  std::string name{};
  glm::vec2 at{0.0f};
  float width = 600.0f;
  float value = 0.5f;
  float min = 0.0f;
  float max = 1.0f;
  bool wholeNumbers = false;
};
Slider& AddSlider(GameObject& parent, const SliderSpec& args);

struct DropdownSpec {
  std::string name{};
  glm::vec2 at{0.0f};
  std::vector<std::string> options{};
  int value = 0;
  glm::vec2 size{520.0f, 132.0f};
};
Dropdown& AddDropdown(GameObject& parent, const DropdownSpec& args);

struct TextFieldSpec {
  std::string name{};
  glm::vec2 at{0.0f};
  std::string placeholder{};
  glm::vec2 size{680.0f, 132.0f};
};
TextField& AddTextField(GameObject& parent, const TextFieldSpec& args);

struct ScrollListSpec {
  std::string name = "list";
  glm::vec2 at{0.0f};
  glm::vec2 size{780.0f, 900.0f};
  float spacing = 20.0f;
  glm::vec4 padding{24.0f};  // left, top, right, bottom
  glm::vec2 cell{0.0f};      // non-zero: a grid of cells of this size, else a column
  bool sunken = true;        // drawn in a sunken box
};
/// A vertical scroll list; add its items under `ScrollContent(list)`.
ScrollView& AddScrollList(GameObject& parent, const ScrollListSpec& args);
GameObject& ScrollContent(ScrollView& list);

/// A full-screen darkening that takes every press, under the parent's other children.
Image& AddOverlay(GameObject& parent, glm::vec4 colour = skin::kOverlay, std::string name = "overlay");

struct GroupSpec {
  glm::vec2 at{0.0f};
  glm::vec2 size{800.0f, 200.0f};
  float spacing = 24.0f;
  std::string name = "group";
};
/// An empty object whose children line up left to right, or top to bottom.
GameObject& AddRow(GameObject& parent, const GroupSpec& args);
GameObject& AddColumn(GameObject& parent, const GroupSpec& args);

/// A child with a rectangle placed as the kit places things: `at` from the anchor.
RectTransform& AddRect(GameObject& parent, std::string name, glm::vec2 at, glm::vec2 size,
                       glm::vec2 anchor = {0.5f, 0.5f});

}  // namespace engine::ui
