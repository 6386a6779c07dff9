#include "framework/tween.h"

namespace Tervalo::GameFramework {

void Tween::Init(float duration, Easing easing, Action completed) {
  timer = duration;
  interpolateFunc = std::move(easing);
  completedAction = std::move(completed);
  ticker = 0;
  isRunning = true;
}

float Tween::GetDelta() const { return timer > 0 ? ticker / timer : 1.0f; }

void Tween::Update(float dt) {
  if (!isRunning) return;
  ticker += dt;
  if (ticker >= timer) {
    ticker = timer;
    isRunning = false;
  }
  if (interpolateFunc) UpdateAction(interpolateFunc(GetDelta()));
  // The hook may have stopped or restarted the tween; only a tween that is
  // still over completes.
  if (!isRunning) {
    Action completed = std::move(completedAction);
    completedAction = nullptr;
    interpolateFunc = nullptr;
    if (completed) completed();
  }
}

void Vector3Tween::UpdateAction(float delta) {
  if (updateAction) updateAction(start + (destination - start) * delta);
}

}  // namespace Tervalo::GameFramework
