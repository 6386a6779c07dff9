// A button: it sinks the moment it is pressed and springs back when let go, and
// raises `onClick` on a click while interactable.
#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

class Button final : public Selectable {
 public:
  Event<> onClick;
  float pressScale = 0.9f;  // of its rest size while held

  /// Calls `method` of `target` on each click, for as long as `target` lives.
  template <class C>
  Button& OnClick(C& target, void (C::*method)()) {
    Ref<C> ref(target);
    onClick.Subscribe(target, [ref, method] {
      if (C* c = ref.Get()) (c->*method)();
    });
    return *this;
  }
  /// Calls `action` on each click, for as long as the button lives.
  Button& OnClick(std::function<void()> action) {
    onClick.Subscribe(*this, std::move(action));
    return *this;
  }
  /// Clicks it from code, as the player would (nothing when not interactable).
  void Click();

  void Awake() override;
  void Update(float dt) override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerClick(const PointerEvent& e) override { Click(); }

 private:
  void ApplyScale();
  glm::vec3 restScale{1.0f};
  float scale = 1.0f;     // of the rest scale
  float velocity = 0.0f;  // of `scale`, per second
};

}  // namespace engine::ui
