/*
 * Keeps an editable string and its caret in step with the UI system's one focused field. Typed
 * bytes are folded into a copy of the text, which goes through SetText for the change event; a
 * line break then leads through EndEdit to the UI system and back into FinishEditing, which raises
 * the end event. ShowText alone writes the label.
 */
#include "engine/ui/text_field.h"

#include <cmath>

#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

namespace {
constexpr float kBlinkPeriod = 1.0f;  // seconds
constexpr glm::vec4 kPlaceholderTint{1.0f, 1.0f, 1.0f, 0.55f};

/// Drops the last UTF-8 character.
void PopCharacter(std::string& s) {
  while (!s.empty()) {
    const auto c = static_cast<unsigned char>(s.back());
    s.pop_back();
    // UTF-8 continuation bytes have the form 10xxxxxx: for C3 A9, A9 is dropped and the loop goes
    // on, then C3 is dropped and ends it.
    if ((c & 0xC0) != 0x80) break;  // stop at the first byte of a character
  }
}
}  // namespace

void TextField::Focus() {
  auto* ui = GetWorld().Service<UiSystem>();
  if (!ui || focused) return;
  ui->Focus(this);
  focused = true;
  blink = 0;
  ShowText();
}

void TextField::EndEdit() {
  auto* ui = GetWorld().Service<UiSystem>();
  if (ui && ui->Focused() == this) {
    ui->EndEditing();
  } else if (focused) {
    FinishEditing();
  }
}

void TextField::FinishEditing() {
  if (!focused) return;
  // Cleared before the event, so a listener that calls EndEdit finds nothing left to end and
  // onEndEdit is raised once per focus.
  focused = false;
  ShowText();
  onEndEdit.Raise(text);
}

void TextField::SetText(std::string value, bool notify) {
  if (value.size() > maxLength) value.resize(maxLength);
  if (value == text) return;
  text = std::move(value);
  ShowText();
  if (notify) onValueChanged.Raise(text);
}

void TextField::Type(std::string_view typed) {
  std::string next = text;
  bool ends = false;
  for (char c : typed) {
    if (c == '\b') {
      PopCharacter(next);
    } else if (c == '\n' || c == '\r') {
      ends = true;
      break;
    } else if (static_cast<unsigned char>(c) >= 0x20 && next.size() < maxLength) {
      next += c;
    }
  }
  blink = 0;
  // One call for the whole batch: "ab\b" raises onValueChanged once, with just "a" added.
  SetText(std::move(next));
  if (ends) EndEdit();
}

void TextField::Update(float) {
  if (!focused) return;
  blink = std::fmod(blink + GetWorld().time.unscaledDeltaTime, kBlinkPeriod);
  ShowText();
}

void TextField::OnDisable() {
  Selectable::OnDisable();
  EndEdit();
}

void TextField::ShowText() {
  Text* shown = label.Get();
  if (!shown) return;
  const bool caret = focused && blink < kBlinkPeriod / 2;
  if (text.empty() && !focused) {
    shown->text = placeholder;
    shown->colour = kPlaceholderTint;
  } else {
    // A hidden caret keeps its room, so that the text does not shift as it blinks.
    shown->text = focused ? text + (caret ? "|" : "<color=#00000000>|</color>") : text;
    shown->colour = glm::vec4(1.0f);
  }
}

}  // namespace engine::ui
