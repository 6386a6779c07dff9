// A line of text that the player types. A click focuses it (the UI system keeps
// one focused field); while focused it takes the frame's typed text, where a
// backspace (`\b`) deletes the last character and a line break ends editing.
// Editing also ends on a press elsewhere, or when the UI is told to. The end of
// editing raises `onEndEdit` with the text.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

class Text;

class TextField final : public Selectable {
 public:
  std::string text;
  std::string placeholder;
  size_t maxLength = 64;  // bytes
  Ref<Text> label;        // shows the text, or the placeholder when empty
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  bool IsFocused() const { return focused; }
  void Focus();
  /// Ends editing through the UI system, as a press elsewhere would.
  void EndEdit();
  void SetText(std::string value, bool notify = true);
  /// Takes typed text as the player's keys give it.
  void Type(std::string_view typed);

  void Awake() override { ShowText(); }
  void Start() override { ShowText(); }  // the label may have been wired after Awake
  void Update(float dt) override;
  void OnDisable() override;
  void OnPointerClick(const PointerEvent&) override {
    if (IsInteractable()) Focus();
  }

 private:
  friend class UiSystem;
  void FinishEditing();  // the UI system has let go of the focus
  void ShowText();
  bool focused = false;
  float blink = 0;  // seconds since the caret last turned on
};

}  // namespace engine::ui
