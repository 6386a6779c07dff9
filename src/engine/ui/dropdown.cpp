/*
 * Keeps the chosen index and its caption, and runs the life of a list object built anew at each
 * opening. Opening places that list under the canvas root, each late update puts its panel back
 * beside the control, and choosing, disabling or destroying closes it.
 */
#include "engine/ui/dropdown.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine::ui {

void Dropdown::SetValue(int index, bool notify) {
  // An index outside the options is ignored, leaving value and caption as they were.
  if (index < 0 || static_cast<size_t>(index) >= options.size()) return;
  const bool changed = index != value;
  value = index;
  // Refreshed even when the index is the same, since the option's text may have changed.
  ShowCaption();
  if (changed && notify) onValueChanged.Raise(value);
}

void Dropdown::ShowCaption() {
  if (auto* text = caption.Get(); text && static_cast<size_t>(value) < options.size())
    text->text = options[static_cast<size_t>(value)];
}

void Dropdown::OnPointerClick(const PointerEvent&) {
  if (!IsInteractable()) return;
  if (IsOpen()) {
    Close();
  } else {
    Open();
  }
}

void Dropdown::Open() {
  if (IsOpen() || !buildList) return;
  auto* rect = Get<RectTransform>();
  Canvas* canvas = rect ? rect->RootCanvas() : nullptr;
  if (!canvas) return;
  // The list lives on the root of the canvas, in a sorting canvas of its own, so
  // that it draws above its neighbours and nothing under it is clipped.
  World& world = GetWorld();
  GameObject& root = canvas->Owner();
  GameObject& made = world.Instantiate(
      Owner().name + ":list",
      [&](GameObject& o) {
        o.Add<RectTransform>().Stretch();
        auto& sorting = o.Add<Canvas>();
        sorting.overrideSorting = true;
        sorting.sortOrder = canvas->sortOrder + listSortOrder;
        buildList(*this, o);
      },
      &root);
  list = &made;
  PlaceList();
}

void Dropdown::PlaceList() {
  RectTransform* panel = listPanel.Get();
  auto* rect = Get<RectTransform>();
  Canvas* canvas = rect ? rect->RootCanvas() : nullptr;
  if (!IsOpen() || !panel || !canvas) return;
  // In the list's space, which is the canvas's, measured from the canvas's lower left.
  const Rect bounds = rect->CanvasBounds();
  const Rect area = canvas->Area();
  const float height = panel->sizeDelta.y;
  // With a bottom edge at 200, a gap of 10, a height of 300 and an area starting at 0, the list
  // would reach -110, so it goes above: a top edge at 260 puts the panel's top at 570.
  const bool below = bounds.min.y - listGap - height >= area.min.y;
  const float top = below ? bounds.min.y - listGap : bounds.Max().y + listGap + height;
  panel->anchorMin = panel->anchorMax = {0, 0};
  panel->pivot = {0, 1};
  panel->anchoredPosition = {bounds.min.x - area.min.x, top - area.min.y};
  panel->sizeDelta.x = bounds.size.x;
}

void Dropdown::Close() {
  if (auto* o = list.Get()) o->Destroy();
  list = nullptr;
}

void Dropdown::Choose(int index) {
  // Closing first lets a handler of the change find the list already shut.
  Close();
  SetValue(index);
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  Close();
}

}  // namespace engine::ui
