#include "content/heroes/turn_to_camera.h"

#include <algorithm>
#include <cmath>

#include "battle/heroes/merge_hero.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace Quorbel {

namespace {

// A runner turns less, or it would seem to run sideways; a fighter stands and
// can show the player most of its face while it still swings at its foe.
constexpr float kRunReach = glm::radians(40.0f);
constexpr float kFightReach = glm::radians(90.0f);
constexpr float kCheerReach = glm::radians(150.0f);  // a winner nearly faces the player
constexpr float kEaseRate = 4.0f;                    // of the whole turn a second
// Past this, the camera is as good as right behind and the side to turn to is
// kept from before, so that the model does not flick from one cheek to the other.
constexpr float kBehind = glm::radians(172.0f);
constexpr glm::vec3 kUp{0, 1, 0};

}  // namespace

void TurnToCamera::Awake() {
  // The first thing of every frame, before any update of the fight.
  systemId = GetWorld().AddSystem(engine::Phase::Input, [this](float) { PutBack(); });
}

void TurnToCamera::OnEnable() {
  weight = 0;
  shownTurn = 0;
  side = 0;
}

void TurnToCamera::OnDestroy() {
  PutBack();
  GetWorld().RemoveSystem(systemId);
}

void TurnToCamera::PutBack() {
  if (!laid) return;
  glm::quat& now = Owner().transform.localRotation;
  if (now == shown) now = ruled;
  laid = false;
}

float TurnToCamera::Reach() const {
  const MergeHero* h = hero.Get();
  if (!h) return 0;
  switch (h->State()) {
    case HeroState::RUN:
      return kRunReach;
    case HeroState::FIND_TARGET:  // between two foes: keeps the turn rather than flicking back
    case HeroState::ATTACK:
    case HeroState::RAGE:
    case HeroState::TRIGGER_SKILL:
      return kFightReach;
    case HeroState::WIN:
      return kCheerReach;
    default:
      return 0;
  }
}

void TurnToCamera::LateUpdate(float dt) {
  const float reach = Reach();
  const float target = reach > 0 ? 1.0f : 0.0f;
  weight += std::clamp(target - weight, -kEaseRate * dt, kEaseRate * dt);
  if (reach > 0) lastReach = reach;
  if (weight <= 0) {
    shownTurn = 0;
    side = 0;
    return;
  }
  if (!camera) camera = engine::Camera::Main(GetWorld());
  const engine::Camera* view = camera.Get();
  if (!view) return;
  engine::Transform& t = Owner().transform;
  glm::vec3 forward = t.Rotation() * glm::vec3(0, 0, 1);
  glm::vec3 toCamera = view->Owner().transform.Position() - t.Position();
  forward.y = 0;
  toCamera.y = 0;
  if (glm::length(forward) <= 0 || glm::length(toCamera) <= 0) return;
  forward = glm::normalize(forward);
  toCamera = glm::normalize(toCamera);
  float away = std::atan2(glm::dot(glm::cross(forward, toCamera), kUp), glm::dot(forward, toCamera));
  if (side != 0 && std::abs(away) > kBehind)
    away = side * std::abs(away);
  else if (away != 0)
    side = away > 0 ? 1.0f : -1.0f;
  const float eased = weight * weight * (3 - 2 * weight);
  shownTurn = std::clamp(away, -lastReach, lastReach) * eased;
  ruled = t.localRotation;
  laid = true;
  shown = glm::angleAxis(shownTurn, kUp) * ruled;
  t.localRotation = shown;
}

}  // namespace Quorbel
