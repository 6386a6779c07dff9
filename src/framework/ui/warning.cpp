/*
 * One coroutine drives the group's alpha and the object's scale through pop, hold and fade.
 * Trigger stops the running one before it starts another, so two never write the same alpha. Steps
 * use unscaled time, so the line does not depend on the game's time scale.
 */
#include "framework/ui/warning.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void Warning::Awake() {
  NonPersistentSingleton<Warning>::Awake();
  if (!IsAlive()) return;  // a duplicate that went
  Group().alpha = 0.0f;
}

engine::ui::CanvasGroup& Warning::Group() {
  auto* group = Get<engine::ui::CanvasGroup>();
  if (!group) {
    group = &Owner().Add<engine::ui::CanvasGroup>();
    group->blocksRaycasts = false;  // the line never takes a tap
  }
  return *group;
}

void Warning::Trigger(std::string text) {
  if (content) content->SetText(std::move(text));
  StopRoutines();
  StartRoutine(Show());
}

engine::Task<> Warning::Show() {
  engine::World& world = GetWorld();
  showing = true;
  for (float t = 0; t < kPopTime;) {
    t += world.time.unscaledDeltaTime;
    const float p = std::min(t / kPopTime, 1.0f);
    Group().alpha = p;
    // Eases out, fast at first and slow at the end: p = 0.5 gives 0.8 + 0.2 * 0.75 = 0.95.
    const float scale = kPopScale + (1.0f - kPopScale) * p * (2.0f - p);
    transform().localScale = {scale, scale, 1.0f};
    co_await engine::NextFrame();
  }
  transform().localScale = glm::vec3(1.0f);
  co_await engine::DelayRealtime(kHoldTime);
  for (float t = 0; t < kFadeTime;) {
    t += world.time.unscaledDeltaTime;
    Group().alpha = 1.0f - std::min(t / kFadeTime, 1.0f);
    co_await engine::NextFrame();
  }
  Group().alpha = 0.0f;
  showing = false;
}
