/*
 * Turns pointer events into a hover flag, a press scale and Trigger hooks, which the slot and the
 * storage box override to handle clicks. A slot keeps no flag of its own for being empty: SetEmpty
 * switches emptyGroup, and IsEmpty reads it back to decide whether a click gets through.
 */
#include "ui/hud/storage_item.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/hud_kit.h"

namespace Quorbel {

namespace {
// The second and later touches do not count; the mouse and the first touch do.
bool Counts(const engine::ui::PointerEvent& e) { return e.pointer <= 0; }
}  // namespace

void UIPointer::OnPointerEnter() {
  TriggerPointerEnter();
  IsHover = true;
  if (auto call = pointerEnterEvent) call();
}

void UIPointer::OnPointerExit() {
  TriggerPointerExit();
  IsHover = false;
  if (auto call = pointerExitEvent) call();
}

void UIPointer::OnPointerDown(const engine::ui::PointerEvent& e) {
  if (!Counts(e)) return;
  Sink(true);
  TriggerPointerDown();
}

void UIPointer::OnPointerUp(const engine::ui::PointerEvent&, bool) { Sink(false); }

void UIPointer::OnPointerClick(const engine::ui::PointerEvent& e) {
  if (!Counts(e)) return;
  TriggerPointerClick();
}

// An object disabled while held or hovered may get no release or exit, so both are reset here and
// it does not come back shrunken.
void UIPointer::OnDisable() {
  IsHover = false;
  Sink(false);
}

void UIPointer::Sink(bool down) {
  if (down == sunk) return;
  sunk = down;
  const float scale = down ? kPressScale : 1.0f;
  transform().localScale = glm::vec3(scale, scale, 1.0f);
}

// A slot without an emptyGroup counts as occupied.
bool StorageItem::IsEmpty() const { return emptyGroup && emptyGroup->ActiveSelf(); }

void StorageItem::SetEmpty(bool empty) {
  SetShown(emptyGroup, empty);
  SetShown(occupiedGroup, !empty);
}

void StorageItem::SetAvatar(const engine::Sprite* sprite) {
  if (!avatar) return;
  if (sprite) avatar->SetSprite(*sprite);
  // Null hides the picture but leaves its last sprite in place.
  SetShown(&avatar->Owner(), sprite != nullptr);
}

void StorageItem::SetFallback(const engine::Sprite* groupIcon, int rank) {
  if (fallbackIcon) {
    if (groupIcon) fallbackIcon->SetSprite(*groupIcon);
    SetShown(&fallbackIcon->Owner(), groupIcon != nullptr);
  }
  if (fallbackRank) {
    fallbackRank->SetText(rank > 0 ? std::to_string(rank) : "");
    SetShown(&fallbackRank->Owner(), rank > 0);
  }
}

void StorageItem::SetNumber(int n) {
  if (slotNumber) slotNumber->SetText(std::to_string(n));
}

void StorageItem::TriggerPointerClick() {
  // Clicks on an empty slot end here, so the handler hears only of occupied ones.
  if (IsEmpty()) return;
  if (auto call = pointerClickEvent) call(*this);
}

void InventoryButton::SetOpen(bool value) {
  if (value == open) return;
  open = value;
  ShowLid();
}

// Awake calls this directly, because SetOpen(false) on a new box returns early and would leave the
// template's look standing.
void InventoryButton::ShowLid() {
  SetShown(lidOpen, open);
  SetShown(lidClosed, !open);
}

}  // namespace Quorbel
