/*
 * Builds ready-made pieces of a screen: each function adds child objects under a parent, gives
 * them rectangles and components, and returns the part a caller is likely to go on with. Nearly
 * all pieces start from `AddRect`, which fixes anchor, position and size; the larger ones then
 * compose the smaller, so a change to `AddLabel` or `AddImage` reaches panels, buttons, sliders
 * and dropdowns. Composite controls create their parts first, hand these to the control and only
 * then set its starting value. Nothing is laid out here, so sizes that depend on a parent are
 * estimates from what it was given when built.
 */
#include "engine/ui/widgets.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/clickable.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"

namespace engine::ui {

namespace {

constexpr glm::vec2 kButtonSize{380.0f, 160.0f};
constexpr float kIconButton = 160.0f;
constexpr float kIconShare = 0.62f;        // of the face's height
constexpr float kButtonTextInset = 30.0f;  // left and right of a button's text
constexpr float kPanelTitleHeight = 176.0f;
constexpr float kRibbonOverhang = 70.0f;  // how far the ribbon's tails stand out of the panel
constexpr float kRibbonTails = 96.0f;     // the ribbon's ends, where no text goes
constexpr float kLabelMargin = 60.0f;
constexpr glm::vec2 kToggleSize{210.0f, 112.0f};
constexpr float kToggleKnob = 96.0f;
constexpr float kSliderTrack = 44.0f;
constexpr float kSliderKnob = 100.0f;
constexpr float kFieldInset = 34.0f;
constexpr float kDropdownGap = 10.0f;
constexpr float kDropdownItem = 132.0f;
constexpr float kCloseSize = 132.0f;
constexpr float kCloseOffset = 34.0f;  // the close button's centre, in from the panel's corner
constexpr float kViewportInset = 14.0f;
constexpr glm::vec4 kChosenItem{1.0f, 1.0f, 1.0f, 0.22f};

// Gives null for an empty address, or when the world has no `Assets` service. Callers treat null
// as "no picture" and still build the object, so a screen keeps its structure without its art.
const Sprite* FindSprite(GameObject& o, std::string_view address) {
  if (address.empty()) return nullptr;
  auto* assets = o.GetWorld().Service<Assets>();
  return assets ? assets->SpriteNow(address) : nullptr;
}

// The image is added even when no sprite is found, so the returned reference can be used at once.
// Pass `raycast` false for decoration, such as a ribbon, so that it does not catch presses meant
// for something else.
Image& AddSkin(GameObject& o, std::string_view address, bool raycast) {
  auto& image = o.Add<Image>();
  if (const Sprite* s = FindSprite(o, address)) image.SetSprite(*s);
  image.raycastTarget = raycast;
  return image;
}

// Estimates the parent's size while a screen is being built. A zero `Size()` is taken to mean that
// no layout has run yet, and `sizeDelta` stands in: that is the full size for rectangles from
// `AddRect`, whose anchors meet in one point, but not for a stretched one. A parent without a
// rectangle counts as the whole 1080 x 1920 reference.
glm::vec2 ParentSize(GameObject& parent) {
  auto* rect = parent.Get<RectTransform>();
  if (!rect) return {1080.0f, 1920.0f};
  if (rect->Size() != glm::vec2(0.0f)) return rect->Size();
  return rect->sizeDelta;
}

}  // namespace

// The anchor is one point of the parent and also becomes the pivot. With anchor {0, 1} and `at`
// {20, -20}, the child's top left corner lies 20 in from the parent's left edge and 20 below its
// top.
RectTransform& AddRect(GameObject& parent, std::string name, glm::vec2 at, glm::vec2 size, glm::vec2 anchor) {
  GameObject& o = parent.CreateChild(std::move(name));
  auto& rect = o.Add<RectTransform>();
  rect.AnchorAt(anchor);
  rect.anchoredPosition = at;
  rect.sizeDelta = size;
  return rect;
}

// The scaler is left as constructed, so the reference resolution is whatever `CanvasScaler` starts
// with; only the sort order comes from the spec.
GameObject& AddCanvas(World& world, const CanvasSpec& spec) {
  GameObject& o = world.CreateObject(spec.name);
  o.Add<RectTransform>();
  o.Add<Canvas>().sortOrder = spec.sortOrder;
  o.Add<CanvasScaler>();
  return o;
}

GameObject& AddPanel(GameObject& parent, const PanelSpec& spec) {
  GameObject& panel = AddRect(parent, spec.name, spec.at, spec.size).Owner();
  AddSkin(panel, spec.sprite, true);
  if (!spec.title.empty()) {
    // The ribbon stands out 70 on each side: a panel 860 wide gets a ribbon of 1000.
    const float width = spec.size.x + 2 * kRibbonOverhang;
    GameObject& ribbon =
        AddRect(panel, "title", {0, -kPanelTitleHeight * 0.22f}, {width, kPanelTitleHeight}, {0.5f, 1.0f}).Owner();
    // `AddRect` left the pivot at the ribbon's top edge; centring it makes the offset apply to the
    // ribbon's middle. That middle is 176 * 0.22, about 39, below the panel's top, so some 49 of
    // the ribbon's height rises above the panel.
    ribbon.Get<RectTransform>()->pivot = {0.5f, 0.5f};
    AddSkin(ribbon, skin::kRibbon, false);
    auto& label = AddLabel(ribbon, {.style = text::kTitle, .text = spec.title, .name = "title"});
    // Replaces the size `AddLabel` worked out: the text fills the ribbon less its tails, with a
    // larger inset below than above so that it sits a little high.
    label.Get<RectTransform>()->Stretch({kRibbonTails, 18, kRibbonTails, 40});
  }
  return panel;
}

// Width and height fall back separately when zero or negative. Under a panel 860 wide the default
// width is 860 - 2 * 60 = 740; under a parent only 100 wide the sum would be -20, so the lower
// bound of 60 applies. Callers that want the label to follow its parent call `Stretch` on it
// afterwards.
Text& AddLabel(GameObject& parent, const LabelSpec& spec) {
  glm::vec2 size = spec.size;
  if (size.x <= 0) size.x = std::max(kLabelMargin, ParentSize(parent).x - 2 * kLabelMargin);
  if (size.y <= 0) size.y = spec.style.size * 2.3f;
  GameObject& o = AddRect(parent, spec.name, spec.at, size, spec.anchor).Owner();
  auto& label = o.Add<Text>();
  label.style = spec.style;
  label.text = spec.text;
  return label;
}

Button& AddButton(GameObject& parent, const ButtonSpec& spec) {
  const bool iconOnly = spec.text.empty() && !spec.icon.empty();
  glm::vec2 size = spec.size;
  // One missing side replaces both: a size of {500, 0} gives the default size, not a button 500
  // wide.
  if (size.x <= 0 || size.y <= 0) size = iconOnly ? glm::vec2(kIconButton) : kButtonSize;
  GameObject& o = AddRect(parent, spec.name, spec.at, size, spec.anchor).Owner();
  auto& face = AddSkin(o, spec.skin.sprite, true);
  // Widens only the touch area; the drawn face keeps its size.
  face.minHitSize = glm::vec2(kMinTouch);
  auto& button = o.Add<Button>();

  // The face is the picture less its lip and outline: text and icon centre there.
  const glm::vec4 lip = spec.skin.lipInset;
  // `lip.y` is the inset at the top and `lip.w` the one at the bottom. The close button, 132 high
  // with a bottom lip of 14, has a face of 118, so its icon is about 73 across and sits 7 above
  // the button's centre.
  const float faceHeight = size.y - lip.y - lip.w;
  float textLeft = kButtonTextInset;
  if (!spec.icon.empty()) {
    const float side = faceHeight * kIconShare;
    // Beside text, the icon starts 30 in from the left edge. On a 380 x 160 button without a lip
    // it is 99.2 wide, its centre is at -190 + 30 + 49.6 = -110.4, and the text starts at 30 +
    // 99.2 + 15 = 144.2, leaving a gap of 15.
    const float x = iconOnly ? 0.0f : -size.x * 0.5f + kButtonTextInset + side * 0.5f;
    auto& icon =
        AddImage(o, {.sprite = spec.icon, .at = {x, (lip.w - lip.y) * 0.5f}, .size = {side, side}, .name = "icon"});
    icon.raycastTarget = false;
    textLeft += side + kButtonTextInset * 0.5f;
  }
  if (!spec.text.empty()) {
    auto& label = AddLabel(o, {.style = spec.style, .text = spec.text, .name = "text"});
    label.Get<RectTransform>()->Stretch({textLeft, lip.y + 10, kButtonTextInset, lip.w + 10});
  }
  return button;
}

Button& AddCloseButton(GameObject& panel) {
  auto& button = AddButton(panel, {.name = "close",
                                   .at = {-kCloseOffset, -kCloseOffset},
                                   .skin = {skin::kRoundRed, {0, 0, 0, 14}},
                                   .icon = skin::kClose,
                                   .size = glm::vec2(kCloseSize),
                                   .anchor = {1, 1}});
  // Moves the pivot from the corner to the centre, so that the offset of 34 places the button's
  // middle. Half of 132 is 66, so the button reaches 32 beyond the panel's top and right edges.
  button.Get<RectTransform>()->pivot = {0.5f, 0.5f};
  return button;
}

Image& AddImage(GameObject& parent, const ImageSpec& spec) {
  const Sprite* sprite = FindSprite(parent, spec.sprite);
  glm::vec2 size = spec.size;
  // With a sprite, a single missing side makes both come from the sprite. Without one the given
  // size stands, so an image with neither sprite nor size has a zero rectangle.
  if ((size.x <= 0 || size.y <= 0) && sprite) size = sprite->size;
  GameObject& o = AddRect(parent, spec.name, spec.at, size, spec.anchor).Owner();
  auto& image = o.Add<Image>();
  if (sprite) image.SetSprite(*sprite);
  image.colour = spec.colour;
  image.raycastTarget = spec.raycast;
  image.preserveAspect = spec.preserveAspect;
  return image;
}

Toggle& AddToggle(GameObject& parent, const ToggleSpec& spec) {
  GameObject& o = AddRect(parent, spec.name, spec.at, kToggleSize).Owner();
  auto& track = AddSkin(o, skin::kToggleTrack, true);
  track.minHitSize = glm::vec2(kMinTouch);
  auto& toggle = o.Add<Toggle>();
  // How far the knob's centre moves from the middle to each side: (210 - 96) / 2 - 8 = 49, which
  // leaves 8 between the knob and the end of the track.
  const float travel = (kToggleSize.x - kToggleKnob) * 0.5f - 8.0f;
  auto& knob = AddImage(o, {.sprite = skin::kToggleKnob, .size = glm::vec2(kToggleKnob), .name = "knob"});
  toggle.knob = knob.Get<RectTransform>();
  toggle.knobOff = {-travel, 3};
  toggle.knobOn = {travel, 3};
  toggle.track = &track;
  toggle.trackOff = skin::kToggleOff;
  toggle.trackOn = skin::kToggleOn;
  // Comes last, after the knob, its two positions and the track's two skins are assigned, since
  // the starting state is shown through them.
  toggle.SetIsOn(spec.on, false, true);
  return toggle;
}

Slider& AddSlider(GameObject& parent, const SliderSpec& spec) {
  // The object is as high as the minimum touch size, although the track is only 44 high; the
  // `HitArea` makes that whole strip respond, not just the drawn parts.
  GameObject& o = AddRect(parent, spec.name, spec.at, {spec.width, kMinTouch}).Owner();
  o.Add<HitArea>();
  auto& slider = o.Add<Slider>();
  slider.minValue = spec.min;
  slider.maxValue = spec.max;
  slider.wholeNumbers = spec.wholeNumbers;
  // Half the knob's width, so that the knob at either end of the range stays within the slider's
  // width.
  slider.handleInset = kSliderKnob * 0.5f;

  auto& track = AddImage(o, {.sprite = skin::kSliderTrack, .name = "track", .preserveAspect = false});
  track.Get<RectTransform>()->anchorMin = {0, 0.5f};
  track.Get<RectTransform>()->anchorMax = {1, 0.5f};
  track.Get<RectTransform>()->sizeDelta = {0, kSliderTrack};
  auto& fill = AddImage(o, {.sprite = skin::kSliderFill, .name = "fill", .preserveAspect = false});
  auto* fillRect = fill.Get<RectTransform>();
  // Both anchors and the pivot are on the left edge, so a width given to the fill grows it
  // rightwards from there. It starts at zero width.
  fillRect->anchorMin = {0, 0.5f};
  fillRect->anchorMax = {0, 0.5f};
  fillRect->pivot = {0, 0.5f};
  fillRect->sizeDelta = {0, kSliderTrack};
  auto& knob = AddImage(o, {.sprite = skin::kSliderKnob, .size = glm::vec2(kSliderKnob), .name = "handle"});
  slider.fill = fillRect;
  slider.handle = knob.Get<RectTransform>();
  // The range, `fill` and `handle` must be in place before the value is set.
  slider.SetValue(spec.value, false);
  return slider;
}

Dropdown& AddDropdown(GameObject& parent, const DropdownSpec& spec) {
  GameObject& o = AddRect(parent, spec.name, spec.at, spec.size).Owner();
  auto& face = AddSkin(o, skin::kField, true);
  face.minHitSize = glm::vec2(kMinTouch);
  auto& dropdown = o.Add<Dropdown>();
  dropdown.options = spec.options;
  auto& caption = AddLabel(o, {.style = text::kInkBody, .name = "caption"});
  caption.style.align = {0.0f, 0.5f};
  // The right inset equals the control's height, which keeps a square free for the arrow. At the
  // default height of 132 the arrow is about 55 across and centred 66 from the right edge.
  caption.Get<RectTransform>()->Stretch({kFieldInset, 10, spec.size.y, 10});
  dropdown.caption = &caption;
  const float arrow = spec.size.y * 0.42f;
  AddImage(o, {.sprite = skin::kArrowDown,
               .at = {-spec.size.y * 0.5f, 0},
               .size = glm::vec2(arrow),
               .name = "arrow",
               .anchor = {1, 0.5f}})
      .Get<RectTransform>()
      ->pivot = {0.5f, 0.5f};
  dropdown.SetValue(spec.value, false);

  // Fills `list` with the options of `owner` as they are at the time of the call, so options
  // changed after `AddDropdown` are included. The click handlers hold a `Ref` and check it,
  // because the dropdown may be gone when they run.
  dropdown.buildList = [](Dropdown& owner, GameObject& list) {
    Ref<Dropdown> ref(owner);
    // A press anywhere outside the options closes the list.
    auto& blocker = list.CreateChild("outside");
    // Created before the options panel and so beneath it: a press on an option or on the panel's
    // padding goes to the panel's side and does not close the list through this area.
    blocker.Add<RectTransform>().Stretch();
    blocker.Add<HitArea>();
    blocker.Add<Clickable>().onClick.Subscribe(blocker, [ref] {
      if (auto* d = ref.Get()) d->Close();
    });

    const auto* rect = owner.Get<RectTransform>();
    const Canvas* canvas = rect->RootCanvas();
    const Rect bounds = rect->CanvasBounds();
    const Rect area = canvas->Area();
    const float height = kDropdownItem * static_cast<float>(owner.options.size()) + 2 * kDropdownGap;
    // The list opens downwards if it fits above the canvas's lower edge, otherwise upwards. Three
    // options need 3 * 132 + 20 = 416, plus a gap of 10 to the control. `top` is the panel's upper
    // edge in both cases, which is why opening upwards adds the height.
    const bool below = bounds.min.y - kDropdownGap - height >= area.min.y;
    const float top = below ? bounds.min.y - kDropdownGap : bounds.Max().y + kDropdownGap + height;
    GameObject& panel =
        AddRect(list, "options", {bounds.min.x - area.min.x, top - area.min.y}, {bounds.size.x, height}, {0, 0})
            .Owner();
    // Position and anchor are measured from the lower left corner of `list`, hence the subtraction
    // of `area.min`; this relies on `list` covering the canvas. The pivot at the top left makes
    // the position that of the panel's upper left corner.
    panel.Get<RectTransform>()->pivot = {0, 1};
    AddSkin(panel, skin::kPanel, true);
    auto& column = panel.Add<ColumnLayout>();
    column.padding = glm::vec4(kDropdownGap);
    column.controlCrossSize = true;
    column.alignment = {0.5f, 1.0f};
    for (size_t i = 0; i < owner.options.size(); ++i) {
      // Named after the dropdown and the option's index, such as "quality:2", so that each option
      // can be found by name. The width of 0 is left for the column to fill.
      GameObject& item = AddRect(panel, owner.Owner().name + ":" + std::to_string(i), {}, {0, kDropdownItem}).Owner();
      auto& highlight = item.Add<Image>();
      // Options that are not chosen get a fully transparent image rather than none, since the item
      // still needs a graphic to carry its touch area.
      highlight.colour = static_cast<int>(i) == owner.Value() ? kChosenItem : glm::vec4(1, 1, 1, 0);
      highlight.minHitSize = glm::vec2(kMinTouch);
      const int index = static_cast<int>(i);
      item.Add<Button>().OnClick([ref, index] {
        if (auto* d = ref.Get()) d->Choose(index);
      });
      auto& label = AddLabel(item, {.style = text::kBody, .text = owner.options[i], .name = "text"});
      label.style.align = {0.0f, 0.5f};
      label.Get<RectTransform>()->Stretch({kFieldInset, 8, kFieldInset, 8});
    }
  };
  return dropdown;
}

TextField& AddTextField(GameObject& parent, const TextFieldSpec& spec) {
  GameObject& o = AddRect(parent, spec.name, spec.at, spec.size).Owner();
  auto& face = AddSkin(o, skin::kField, true);
  face.minHitSize = glm::vec2(kMinTouch);
  auto& field = o.Add<TextField>();
  field.placeholder = spec.placeholder;
  auto& label = AddLabel(o, {.style = text::kInkBody, .name = "text"});
  label.style.align = {0.0f, 0.5f};
  // Keeps the typed text on one line, as the field has room for no more.
  label.style.wrap = false;
  label.Get<RectTransform>()->Stretch({kFieldInset, 10, kFieldInset, 10});
  field.label = &label;
  return field;
}

ScrollView& AddScrollList(GameObject& parent, const ScrollListSpec& spec) {
  GameObject& o = AddRect(parent, spec.name, spec.at, spec.size).Owner();
  if (spec.sunken) AddSkin(o, skin::kInset, true);
  auto& scroll = o.Add<ScrollView>();

  GameObject& viewport = o.CreateChild("viewport");
  auto& viewRect = viewport.Add<RectTransform>().Stretch(glm::vec4(kViewportInset));
  viewport.Add<RectMask>();
  viewport.Add<HitArea>();  // drags on the gaps between items still scroll

  GameObject& content = viewport.CreateChild("content");
  auto& contentRect = content.Add<RectTransform>();
  // Anchored across the viewport's top edge with the pivot there too, so the content keeps the
  // viewport's width and extends downwards as `fitContent` adjusts its height to the items.
  contentRect.anchorMin = {0, 1};
  contentRect.anchorMax = {1, 1};
  contentRect.pivot = {0, 1};
  contentRect.sizeDelta = {0, 0};
  // Both sides of the cell must be positive for a grid; {200, 0} still gives a column.
  if (spec.cell.x > 0 && spec.cell.y > 0) {
    auto& grid = content.Add<GridLayout>();
    grid.cellSize = spec.cell;
    grid.spacing = glm::vec2(spec.spacing);
    grid.padding = spec.padding;
    grid.alignment = {0.5f, 1.0f};
    grid.fitContent = true;
  } else {
    auto& column = content.Add<ColumnLayout>();
    column.spacing = spec.spacing;
    column.padding = spec.padding;
    column.alignment = {0.5f, 1.0f};
    column.controlCrossSize = true;
    column.fitContent = true;
  }
  scroll.viewport = &viewRect;
  scroll.content = &contentRect;
  return scroll;
}

// Needs a list whose `content` is set, as `AddScrollList` leaves it.
GameObject& ScrollContent(ScrollView& list) { return list.content->Owner(); }

Image& AddOverlay(GameObject& parent, glm::vec4 colour, std::string name) {
  GameObject& o = parent.CreateChild(std::move(name));
  o.Add<RectTransform>().Stretch();
  // A new child comes last and would cover its siblings; moving it to the front of the order draws
  // it beneath them and lets them take their presses first.
  o.SetSiblingIndex(0);
  auto& image = o.Add<Image>();
  image.colour = colour;
  return image;
}

namespace {
// Works for any layout component with a `spacing` member. Padding, alignment and the rest keep the
// component's own defaults, and the caller may change them on the returned object.
template <class Layout>
GameObject& AddLine(GameObject& parent, const GroupSpec& spec) {
  GameObject& o = AddRect(parent, spec.name, spec.at, spec.size).Owner();
  o.Add<Layout>().spacing = spec.spacing;
  return o;
}
}  // namespace

GameObject& AddRow(GameObject& parent, const GroupSpec& spec) { return AddLine<RowLayout>(parent, spec); }
GameObject& AddColumn(GameObject& parent, const GroupSpec& spec) { return AddLine<ColumnLayout>(parent, spec); }

}  // namespace engine::ui
