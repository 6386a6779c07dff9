/*
 * Answers whether an active pointer is over the UI; an index out of range, an idle pointer or a
 * world without a UI service gives false.
 */
#include "battle/pool/input_wrapper.h"

#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"

namespace Quorbel {

bool InputWrapper::IsPointerOverUI(engine::World& world, int pointerId) {
  if (pointerId < 0 || pointerId >= engine::Input::kMaxPointers) return false;
  const engine::Pointer& pointer = world.input.GetPointer(pointerId);
  if (!pointer.held && !pointer.pressed && !pointer.released) return false;
  const engine::ui::UiSystem* ui = world.Service<engine::ui::UiSystem>();
  return ui && ui->IsPointerOverUI(pointerId);
}

}  // namespace Quorbel
