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
constexpr glm::vec2 kReferenceCanvas{1080.0f, 1920.0f};
constexpr float kTextPad = 10.0f;    // between a text and the edge of the face or field it sits on
constexpr float kLabelLines = 2.3f;  // a label's default height, in lines of its style
constexpr glm::vec4 kRibbonText{96.0f, 18.0f, 96.0f, 40.0f};  // where a ribbon's title goes, in from its edges
constexpr float kRibbonDrop = 0.22f;  // of its height, how far the ribbon hangs below the panel's top
constexpr float kKnobMargin = 8.0f;   // between the switch's knob and the end of its track
constexpr float kKnobLift = 3.0f;     // the knob sits a little above the track's middle, over its lip
constexpr float kArrowShare = 0.42f;  // of a dropdown's height, its arrow
constexpr float kIconButton = 160.0f;
constexpr float kIconShare = 0.72f;        // of the face's height, for an icon alone
constexpr float kIconBeside = 0.62f;       // for an icon beside a text
constexpr float kStackedHeight = 180.0f;   // from this height up, an icon stands above its text
constexpr float kStackedIcon = 0.5f;       // of the face's height, for the icon of a stacked button
constexpr float kButtonTextInset = 30.0f;  // left and right of a button's text
constexpr float kPanelTitleHeight = 176.0f;
constexpr float kRibbonOverhang = 70.0f;  // how far the ribbon's tails stand out of the panel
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
constexpr glm::vec4 kChosenItem{1.0f, 0.78f, 0.3f, 0.55f};  // the option chosen now
constexpr float kItemInset = 56.0f;                         // of an option's text, from the list's sides

const Sprite* FindSprite(GameObject& o, std::string_view address) {
  if (address.empty()) return nullptr;
  auto* assets = o.GetWorld().Service<Assets>();
  return assets ? assets->SpriteNow(address) : nullptr;
}

Image& AddSkin(GameObject& o, std::string_view address, bool raycast) {
  auto& image = o.Add<Image>();
  if (const Sprite* s = FindSprite(o, address)) image.SetSprite(*s);
  image.raycastTarget = raycast;
  return image;
}

glm::vec2 ParentSize(GameObject& parent) {
  auto* rect = parent.Get<RectTransform>();
  if (!rect) return kReferenceCanvas;
  if (rect->Size() != glm::vec2(0.0f)) return rect->Size();
  return rect->sizeDelta;
}

}  // namespace

RectTransform& AddRect(GameObject& parent, std::string name, glm::vec2 at, glm::vec2 size, glm::vec2 anchor) {
  GameObject& o = parent.CreateChild(std::move(name));
  auto& rect = o.Add<RectTransform>();
  rect.AnchorAt(anchor);
  rect.anchoredPosition = at;
  rect.sizeDelta = size;
  return rect;
}

GameObject& AddCanvas(World& world, const CanvasSpec& args) {
  GameObject& o = world.CreateObject(args.name);
  o.Add<RectTransform>();
  o.Add<Canvas>().sortOrder = args.sortOrder;
  o.Add<CanvasScaler>();
  return o;
}

GameObject& AddPanel(GameObject& parent, const PanelSpec& args) {
  GameObject& panel = AddRect(parent, args.name, args.at, args.size).Owner();
  AddSkin(panel, args.sprite, true);
  if (!args.title.empty()) {
    const float width = args.size.x + 2 * kRibbonOverhang;
    GameObject& ribbon =
        AddRect(panel, "title", {0, -kPanelTitleHeight * kRibbonDrop}, {width, kPanelTitleHeight}, {0.5f, 1.0f})
            .Owner();
    ribbon.Get<RectTransform>()->pivot = {0.5f, 0.5f};
    AddSkin(ribbon, skin::kRibbon, false);
    auto& label = AddLabel(ribbon, {.style = text::kTitle, .text = args.title, .name = "title"});
    label.Get<RectTransform>()->Stretch(kRibbonText);
  }
  return panel;
}

Text& AddLabel(GameObject& parent, const LabelSpec& args) {
  glm::vec2 size = args.size;
  if (size.x <= 0) size.x = std::max(kLabelMargin, ParentSize(parent).x - 2 * kLabelMargin);
  if (size.y <= 0) size.y = args.style.size * kLabelLines;
  GameObject& o = AddRect(parent, args.name, args.at, size, args.anchor).Owner();
  auto& label = o.Add<Text>();
  label.style = args.style;
  label.text = args.text;
  return label;
}

Button& AddButton(GameObject& parent, const ButtonSpec& args) {
  const bool iconOnly = args.text.empty() && !args.icon.empty();
  glm::vec2 size = args.size;
  if (size.x <= 0 || size.y <= 0) size = iconOnly ? glm::vec2(kIconButton) : kButtonSize;
  GameObject& o = AddRect(parent, args.name, args.at, size, args.anchor).Owner();
  auto& face = AddSkin(o, args.skin.sprite, true);
  face.minHitSize = glm::vec2(kMinTouch);
  auto& button = o.Add<Button>();

  // The face is the picture less its lip and outline: text and icon centre there.
  const glm::vec4 lip = args.skin.lipInset;
  const float faceHeight = size.y - lip.y - lip.w;
  const float faceMiddle = (lip.w - lip.y) * 0.5f;  // the face's centre, above the button's
  const bool stacked = !iconOnly && !args.icon.empty() && !args.text.empty() && size.y >= kStackedHeight;
  glm::vec4 textInset{kButtonTextInset, lip.y + kTextPad, kButtonTextInset, lip.w + kTextPad};
  if (!args.icon.empty()) {
    float side = faceHeight * (iconOnly ? kIconShare : kIconBeside);
    glm::vec2 at(0.0f, faceMiddle);
    if (stacked) {
      // A tall button shows its icon large, over the text (a price under a hero).
      side = faceHeight * kStackedIcon;
      at.y = size.y * 0.5f - lip.y - 8 - side * 0.5f;
      textInset.y = lip.y + 12 + side;
      textInset.w = lip.w + 4;
    } else if (!iconOnly) {
      at.x = -size.x * 0.5f + kButtonTextInset + side * 0.5f;
      textInset.x += side + kButtonTextInset * 0.5f;
    }
    auto& icon = AddImage(o, {.sprite = args.icon, .at = at, .size = {side, side}, .name = "icon"});
    icon.raycastTarget = false;
  }
  if (!args.text.empty()) {
    auto& label = AddLabel(o, {.style = args.style, .text = args.text, .name = "text"});
    label.Get<RectTransform>()->Stretch(textInset);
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
  button.Get<RectTransform>()->pivot = {0.5f, 0.5f};
  return button;
}

Image& AddImage(GameObject& parent, const ImageSpec& args) {
  const Sprite* sprite = FindSprite(parent, args.sprite);
  glm::vec2 size = args.size;
  if ((size.x <= 0 || size.y <= 0) && sprite) size = sprite->size;
  GameObject& o = AddRect(parent, args.name, args.at, size, args.anchor).Owner();
  auto& image = o.Add<Image>();
  if (sprite) image.SetSprite(*sprite);
  image.colour = args.colour;
  image.raycastTarget = args.raycast;
  image.preserveAspect = args.preserveAspect;
  return image;
}

Toggle& AddToggle(GameObject& parent, const ToggleSpec& args) {
  GameObject& o = AddRect(parent, args.name, args.at, kToggleSize).Owner();
  auto& track = AddSkin(o, skin::kToggleTrack, true);
  track.minHitSize = glm::vec2(kMinTouch);
  auto& toggle = o.Add<Toggle>();
  const float travel = (kToggleSize.x - kToggleKnob) * 0.5f - kKnobMargin;
  auto& knob = AddImage(o, {.sprite = skin::kToggleKnob, .size = glm::vec2(kToggleKnob), .name = "knob"});
  toggle.knob = knob.Get<RectTransform>();
  toggle.knobOff = {-travel, kKnobLift};
  toggle.knobOn = {travel, kKnobLift};
  toggle.track = &track;
  toggle.trackOff = skin::kToggleOff;
  toggle.trackOn = skin::kToggleOn;
  toggle.SetIsOn(args.on, false, true);
  return toggle;
}

Slider& AddSlider(GameObject& parent, const SliderSpec& args) {
  GameObject& o = AddRect(parent, args.name, args.at, {args.width, kMinTouch}).Owner();
  o.Add<HitArea>();
  auto& slider = o.Add<Slider>();
  slider.minValue = args.min;
  slider.maxValue = args.max;
  slider.wholeNumbers = args.wholeNumbers;
  slider.handleInset = kSliderKnob * 0.5f;

  auto& track = AddImage(o, {.sprite = skin::kSliderTrack, .name = "track", .preserveAspect = false});
  track.Get<RectTransform>()->anchorMin = {0, 0.5f};
  track.Get<RectTransform>()->anchorMax = {1, 0.5f};
  track.Get<RectTransform>()->sizeDelta = {0, kSliderTrack};
  auto& fill = AddImage(o, {.sprite = skin::kSliderFill, .name = "fill", .preserveAspect = false});
  auto* fillRect = fill.Get<RectTransform>();
  fillRect->anchorMin = {0, 0.5f};
  fillRect->anchorMax = {0, 0.5f};
  fillRect->pivot = {0, 0.5f};
  fillRect->sizeDelta = {0, kSliderTrack};
  auto& knob = AddImage(o, {.sprite = skin::kSliderKnob, .size = glm::vec2(kSliderKnob), .name = "handle"});
  slider.fill = fillRect;
  slider.handle = knob.Get<RectTransform>();
  slider.SetValue(args.value, false);
  return slider;
}

Dropdown& AddDropdown(GameObject& parent, const DropdownSpec& args) {
  GameObject& o = AddRect(parent, args.name, args.at, args.size).Owner();
  auto& face = AddSkin(o, skin::kField, true);
  face.minHitSize = glm::vec2(kMinTouch);
  auto& dropdown = o.Add<Dropdown>();
  dropdown.options = args.options;
  auto& caption = AddLabel(o, {.style = text::kInkBody, .name = "caption"});
  caption.style.align = {0.0f, 0.5f};
  caption.Get<RectTransform>()->Stretch({kFieldInset, kTextPad, args.size.y, kTextPad});  // the arrow takes the right
  dropdown.caption = &caption;
  const float arrow = args.size.y * kArrowShare;
  AddImage(o, {.sprite = skin::kArrowDown,
               .at = {-args.size.y * 0.5f, 0},
               .size = glm::vec2(arrow),
               .name = "arrow",
               .anchor = {1, 0.5f}})
      .Get<RectTransform>()
      ->pivot = {0.5f, 0.5f};
  dropdown.SetValue(args.value, false);

  dropdown.buildList = [](Dropdown& owner, GameObject& list) {
    Ref<Dropdown> ref(owner);
    // A press anywhere outside the options closes the list.
    auto& blocker = list.CreateChild("outside");
    blocker.Add<RectTransform>().Stretch();
    blocker.Add<HitArea>();
    blocker.Add<Clickable>().onClick.Subscribe(blocker, [ref] {
      if (auto* d = ref.Get()) d->Close();
    });

    const float height = kDropdownItem * static_cast<float>(owner.options.size()) + 2 * kDropdownGap;
    GameObject& panel = AddRect(list, "options", {}, {0, height}, {0, 0}).Owner();
    owner.listPanel = panel.Get<RectTransform>();  // the dropdown keeps it beside itself
    AddSkin(panel, skin::kPanel, true);
    auto& column = panel.Add<ColumnLayout>();
    column.padding = glm::vec4(kDropdownGap);
    column.controlCrossSize = true;
    column.alignment = {0.5f, 1.0f};
    for (size_t i = 0; i < owner.options.size(); ++i) {
      GameObject& item = AddRect(panel, owner.Owner().name + ":" + std::to_string(i), {}, {0, kDropdownItem}).Owner();
      auto& highlight = item.Add<Image>();
      highlight.colour = static_cast<int>(i) == owner.Value() ? kChosenItem : glm::vec4(1, 1, 1, 0);
      highlight.minHitSize = glm::vec2(kMinTouch);
      const int index = static_cast<int>(i);
      item.Add<Button>().OnClick([ref, index] {
        if (auto* d = ref.Get()) d->Choose(index);
      });
      auto& label = AddLabel(item, {.style = text::kBody, .text = owner.options[i], .name = "text"});
      label.style.align = {0.0f, 0.5f};
      label.Get<RectTransform>()->Stretch({kItemInset, 8, kItemInset, 8});
    }
  };
  return dropdown;
}

TextField& AddTextField(GameObject& parent, const TextFieldSpec& args) {
  GameObject& o = AddRect(parent, args.name, args.at, args.size).Owner();
  auto& face = AddSkin(o, skin::kField, true);
  face.minHitSize = glm::vec2(kMinTouch);
  auto& field = o.Add<TextField>();
  field.placeholder = args.placeholder;
  auto& label = AddLabel(o, {.style = text::kInkBody, .name = "text"});
  label.style.align = {0.0f, 0.5f};
  label.style.wrap = false;
  label.Get<RectTransform>()->Stretch({kFieldInset, kTextPad, kFieldInset, kTextPad});
  field.label = &label;
  return field;
}

ScrollView& AddScrollList(GameObject& parent, const ScrollListSpec& args) {
  GameObject& o = AddRect(parent, args.name, args.at, args.size).Owner();
  if (args.sunken) AddSkin(o, skin::kInset, true);
  auto& scroll = o.Add<ScrollView>();

  GameObject& viewport = o.CreateChild("viewport");
  auto& viewRect = viewport.Add<RectTransform>().Stretch(glm::vec4(kViewportInset));
  viewport.Add<RectMask>();
  viewport.Add<HitArea>();  // drags on the gaps between items still scroll

  GameObject& content = viewport.CreateChild("content");
  auto& contentRect = content.Add<RectTransform>();
  contentRect.anchorMin = {0, 1};
  contentRect.anchorMax = {1, 1};
  contentRect.pivot = {0, 1};
  contentRect.sizeDelta = {0, 0};
  if (args.cell.x > 0 && args.cell.y > 0) {
    auto& grid = content.Add<GridLayout>();
    grid.cellSize = args.cell;
    grid.spacing = glm::vec2(args.spacing);
    grid.padding = args.padding;
    grid.alignment = {0.5f, 1.0f};
    grid.fitContent = true;
  } else {
    auto& column = content.Add<ColumnLayout>();
    column.spacing = args.spacing;
    column.padding = args.padding;
    column.alignment = {0.5f, 1.0f};
    column.controlCrossSize = true;
    column.fitContent = true;
  }
  scroll.viewport = &viewRect;
  scroll.content = &contentRect;
  return scroll;
}

GameObject& ScrollContent(ScrollView& list) { return list.content->Owner(); }

Image& AddOverlay(GameObject& parent, glm::vec4 colour, std::string name) {
  GameObject& o = parent.CreateChild(std::move(name));
  o.Add<RectTransform>().Stretch();
  o.SetSiblingIndex(0);
  auto& image = o.Add<Image>();
  image.colour = colour;
  return image;
}

namespace {
template <class Layout>
GameObject& AddLine(GameObject& parent, const GroupSpec& args) {
  GameObject& o = AddRect(parent, args.name, args.at, args.size).Owner();
  o.Add<Layout>().spacing = args.spacing;
  return o;
}
}  // namespace

GameObject& AddRow(GameObject& parent, const GroupSpec& args) { return AddLine<RowLayout>(parent, args); }
GameObject& AddColumn(GameObject& parent, const GroupSpec& args) { return AddLine<ColumnLayout>(parent, args); }

}  // namespace engine::ui
