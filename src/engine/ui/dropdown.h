// A choice of one among several options. A click opens the list of options
// above everything else on its canvas (a press outside the list closes it);
// choosing one closes it, shows the option in `caption` and raises
// `onValueChanged`. The list's items are controls named `<name>:<index>`.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class RectTransform;
class Text;

class Dropdown final : public Selectable {
 public:
  std::vector<std::string> options;
  Ref<Text> caption;
  Event<int> onValueChanged;
  /// Builds the list's look: the panel under `list` and one control per option,
  /// each calling `Choose`. The widget kit sets it; without one, nothing opens.
  std::function<void(Dropdown&, GameObject& list)> buildList;
  int listSortOrder = 50;  // added to the canvas's sort order while open
  float listGap = 10.0f;   // canvas units between the dropdown and its list
  /// The panel of options that `buildList` made (pivot at its top left); it is
  /// kept beside the dropdown, below it or, where there is no room, above.
  Ref<RectTransform> listPanel;

  int Value() const { return value; }
  void SetValue(int index, bool notify = true);
  bool IsOpen() const { return static_cast<bool>(list); }
  void Open();
  void Close();
  /// Picks an option and closes the list (the list's items call this).
  void Choose(int index);

  void Awake() override { ShowCaption(); }
  void OnDisable() override;
  void OnDestroy() override { Close(); }
  void OnPointerClick(const PointerEvent&) override;
  void LateUpdate(float dt) override { PlaceList(); }

 private:
  void ShowCaption();
  void PlaceList();
  int value = 0;
  Ref<GameObject> list;
};

}  // namespace engine::ui
