/*
 * Switches a component between enabled, disabled and dead, and owns the tasks tied to those
 * states. Changes of the flag and of the owner's activity meet in one place, which fires a hook
 * only when the state really changes. Death cancels the tasks at once, while what is cancelled is
 * handed to the world to be freed later.
 */
#include "engine/scene/component.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return owner->transform; }
World& Component::GetWorld() const { return owner->GetWorld(); }

bool Component::IsActiveAndEnabled() const {
  return IsAlive() && enabled && owner && owner->IsAlive() && owner->ActiveInHierarchy();
}

void Component::SetEnabled(bool value) {
  if (enabled == value) return;
  enabled = value;
  // Before `Awake` no hook may fire; `World::RunAwake` reads the flag itself afterwards.
  if (awoken) SetEnabledState(IsActiveAndEnabled());
}

void Component::SetEnabledState(bool on) {
  if (on == enabledState || !IsAlive()) return;
  enabledState = on;
  if (on) {
    OnEnable();
  } else {
    StopRoutines();
    OnDisable();
  }
}

void Component::StopRoutines() {
  for (auto& routine : routines) {
    routine.Cancel();
    GetWorld().Bury(std::move(routine));  // it may be the routine that is running now
  }
  routines.clear();
}

void Component::PruneTasks(std::vector<Task<>>& list) {
  std::erase_if(list, [](const Task<>& t) { return t.Done(); });
}

void Component::Run(Task<> task) {
  if (task.Done()) return;  // finished already; an error is logged as it goes
  // A dead component is not killed again, so nothing would cancel a task stored now.
  if (!IsAlive()) {
    task.Cancel();
    GetWorld().Bury(std::move(task));
    return;
  }
  PruneTasks(tasks);
  tasks.push_back(std::move(task));
}

void Component::StartRoutine(Task<> routine) {
  if (routine.Done()) return;
  if (!IsActiveAndEnabled()) {
    routine.Cancel();
    GetWorld().Bury(std::move(routine));
    return;
  }
  PruneTasks(routines);
  routines.push_back(std::move(routine));
}

void Component::Kill() {
  if (!IsAlive()) return;
  if (enabledState) {
    // Cleared before the hook, so that `SetEnabled(false)` inside `OnDisable` does not fire it
    // again.
    enabledState = false;
    StopRoutines();
    OnDisable();
  }
  // Pairs with `Awake`: a component killed before its build ends gets neither.
  if (awoken) OnDestroy();
  for (auto& task : tasks) {
    task.Cancel();
    GetWorld().Bury(std::move(task));
  }
  tasks.clear();
  // Catches routines that `OnDisable` or `OnDestroy` started, as the component was still alive
  // then.
  StopRoutines();
  Object::Kill();
  owner->ForgetLookups();
}

void Component::DestroySelf() {
  if (!IsAlive()) return;
  Kill();
  auto& list = owner->components;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == this) {
      std::unique_ptr<Component> self = std::move(*it);
      list.erase(it);
      GetWorld().Bury(std::move(self));
      return;
    }
  }
}

}  // namespace engine
