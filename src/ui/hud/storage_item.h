// The pointer pieces of the storage strip. `UIPointer` hears the first touch
// (or the mouse) entering, leaving, pressing and clicking; later touches are
// ignored. `StorageItem` is one slot of the strip, showing a stored hero or its
// number when empty; `InventoryButton` is the storage box, which opens and
// closes its lid and knows when a dragged hero hovers it.
#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

namespace engine {
class GameObject;
struct Sprite;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace Quorbel {

class UIPointer : public engine::Component, public engine::ui::PointerHandler {
 public:
  static constexpr float kPressScale = 0.9f;  // of the rest size while held

  bool IsHover = false;
  std::function<void()> pointerEnterEvent;
  std::function<void()> pointerExitEvent;

  bool TakesPress() const override { return true; }
  bool TakesHover() const override { return true; }
  void OnPointerEnter() override;
  void OnPointerExit() override;
  void OnPointerDown(const engine::ui::PointerEvent& e) override;
  void OnPointerUp(const engine::ui::PointerEvent& e, bool click) override;
  void OnPointerClick(const engine::ui::PointerEvent& e) override;
  void OnDisable() override;

  virtual void TriggerPointerEnter() {}
  virtual void TriggerPointerExit() {}
  virtual void TriggerPointerDown() {}
  virtual void TriggerPointerClick() {}

 private:
  void Sink(bool down);
  bool sunk = false;
};

class StorageItem final : public UIPointer {
 public:
  /// The driver's name of slot `index` (from 0): "slot:1" for the first.
  static std::string ControlName(int index) { return "slot:" + std::to_string(index + 1); }

  engine::Ref<engine::GameObject> emptyGroup;
  engine::Ref<engine::ui::Text> slotNumber;
  engine::Ref<engine::GameObject> occupiedGroup;
  engine::Ref<engine::ui::Image> avatar;
  engine::Ref<engine::ui::Image> fallbackIcon;  // the group's icon while the hero has no picture
  engine::Ref<engine::ui::Text> fallbackRank;   // and its rank in the chain
  std::function<void(StorageItem&)> pointerClickEvent;

  bool IsEmpty() const;
  void SetEmpty(bool empty);
  void SetAvatar(const engine::Sprite* sprite);
  /// What the slot shows for a hero without a picture: its group and rank.
  void SetFallback(const engine::Sprite* groupIcon, int rank);
  void SetNumber(int n);
  void TriggerPointerClick() override;
};

class InventoryButton final : public UIPointer {
 public:
  static constexpr const char* kControlName = "storage";

  engine::Event<> onClick;
  engine::Ref<engine::GameObject> lidClosed;  // the box's two looks
  engine::Ref<engine::GameObject> lidOpen;

  /// The box's "open" look; changes only when it differs.
  void SetOpen(bool value);
  bool IsOpen() const { return open; }
  void TriggerPointerClick() override { onClick.Raise(); }
  void Awake() override { ShowLid(); }

 private:
  void ShowLid();
  bool open = false;
};

}  // namespace Quorbel
