/*
 * Steps a coin from where it stands to its destination, along two straight legs or one curve.
 * TriggerFly turns an armed flyer into a running routine; the routine's own end and an early Land
 * both go through Arrive, which pays and then hands the object back. The flying flag blocks a
 * second start and makes Land do nothing when no flight runs.
 */
#include "framework/flyers/flyer_item.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "framework/common_utils.h"

namespace Tervalo::GameFramework {

namespace {

constexpr float kBurstShare = 2.0f / 3.0f;  // of the flight time, and of the progress

float EaseOutQuad(float p) { return p * (2.0f - p); }
float EaseInQuad(float p) { return p * p; }
float EaseInOutQuad(float p) { return p < 0.5f ? 2.0f * p * p : -2.0f * p * p + 4.0f * p - 1.0f; }

glm::vec3 SafeNormalized(const glm::vec3& v) {
  const float length = glm::length(v);
  // A zero vector stays zero; dividing it by its length would give NaN positions.
  return length > 0.0f ? v / length : glm::vec3(0.0f);
}

}  // namespace

glm::vec3 FlyerItem::GetCurrentPosition() const {
  if (auto* rect = Get<engine::ui::RectTransform>()) return {rect->anchoredPosition, 0.0f};
  return {transform().localPosition.x, transform().localPosition.y, 0.0f};
}

void FlyerItem::SetPosition(const glm::vec3& position) {
  if (auto* rect = Get<engine::ui::RectTransform>()) {
    rect->anchoredPosition = {position.x, position.y};
  } else {
    transform().localPosition = {position.x, position.y, transform().localPosition.z};
  }
}

void FlyerItem::TriggerFly() {
  // Tested before the arming is consumed, so an inactive flyer stays armed until it is enabled.
  if (!allowFly || flying || !IsActiveAndEnabled()) return;
  allowFly = false;
  flying = true;
  StartRoutine(StartFlying());
}

void FlyerItem::Land() {
  if (!flying) return;
  // Stopped first, otherwise the routine could resume and arrive a second time.
  StopRoutines();
  Arrive();
}

void FlyerItem::Arrive() {
  flying = false;
  // Emptied before the call, so a share pays once whatever the callback does; the return runs last
  // because it may deactivate this object.
  if (ArrivalAction arrived = std::exchange(reachDestinationEvent, nullptr)) arrived(value, type);
  if (returnPoolEvent) returnPoolEvent(*this, type);
}

engine::Task<> FlyerItem::StartFlying() {
  engine::World& world = GetWorld();
  // With a flyTime of 0.75 the burst takes 0.5 s and the fall 0.25 s; with 0 both loops are
  // skipped and the coin arrives at once.
  const float burstTime = flyTime * kBurstShare;
  const glm::vec3 direction = SafeNormalized(glm::vec3(1, 0, 0) * world.random.Range(-1.0f, 1.0f) +
                                             glm::vec3(0, 1, 0) * world.random.Range(-1.0f, 1.0f));
  glm::vec3 start = GetCurrentPosition();
  const glm::vec3 burstEnd = start + direction * range;
  // The eased fraction is not clamped: the last frame of a leg may pass 1 a little.
  for (float elapsed = 0; elapsed < burstTime;) {
    elapsed += world.time.deltaTime;
    const float e = EaseOutQuad(elapsed / burstTime);
    SetPosition(start + (burstEnd - start) * e);
    OnDeltaChange(e * kBurstShare);
    co_await engine::NextFrame();
  }

  // Read again because the last burst frame rarely ends exactly on burstEnd.
  start = GetCurrentPosition();
  const float fallTime = flyTime - burstTime;
  for (float elapsed = 0; elapsed < fallTime;) {
    elapsed += world.time.deltaTime;
    const float e = EaseInQuad(elapsed / fallTime);
    SetPosition(start + (destination - start) * e);
    OnDeltaChange(kBurstShare + e * (1.0f - kBurstShare));
    co_await engine::NextFrame();
  }
  Arrive();
}

engine::Task<> BezierFlyerItem::StartFlying() {
  engine::World& world = GetWorld();
  constexpr float kHandleShare = 0.25f;  // of the distance, for both inner control points
  const glm::vec3 p0 = GetCurrentPosition();
  const glm::vec3 p3 = destination;
  const glm::vec3 d = p3 - p0;
  const glm::vec3 u = SafeNormalized(d);
  const float m = glm::length(d) * kHandleShare;
  const glm::vec3 sideAxis = world.random.Value() >= 0.5f ? glm::vec3(0, 0, -1) : glm::vec3(0, 0, 1);
  // From (0, 0) to (400, 0) with range 150 and the axis (0, 0, -1), side is (0, 1, 0), the inner
  // points are (100, 150) and (300, 150), and the curve peaks at y = 112.5.
  const glm::vec3 side = glm::cross(u, sideAxis);
  const glm::vec3 p1 = p0 + u * m + side * range;
  const glm::vec3 p2 = p3 - u * m + side * range;
  for (float elapsed = 0; elapsed < flyTime;) {
    elapsed += world.time.deltaTime;
    const float e = EaseInOutQuad(elapsed / flyTime);
    OnDeltaChange(e);
    SetPosition(CommonUtils::GetBezierPoints(p0, p1, p2, p3, e));
    co_await engine::NextFrame();
  }
  Arrive();
}

}  // namespace Tervalo::GameFramework
