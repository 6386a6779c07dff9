// The transient warning line ("Not enough gold", "Your board is full"): each
// trigger shows the text with a small pop, holds it, and fades it out. A new
// trigger starts the show again with its own text. Scene-local.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/singleton.h"

class Warning : public NonPersistentSingleton<Warning> {
 public:
  static constexpr float kPopTime = 0.15f;   // seconds to grow in and appear
  static constexpr float kHoldTime = 1.4f;   // seconds fully shown
  static constexpr float kFadeTime = 0.45f;  // seconds to fade out
  static constexpr float kPopScale = 0.8f;   // the size it grows from

  engine::Ref<engine::ui::Text> content;  // the label; set on the scene object

  /// Shows `text` on the line.
  void Trigger(std::string text);
  bool IsShowing() const { return showing; }

  void Awake() override;

 private:
  engine::Task<> Show();
  engine::ui::CanvasGroup& Group();

  bool showing = false;
};
