/*
 * Flies the dragon between two markers and reports when it is gone. BeginLevel stores the speeds
 * and height that Initilized needs to start a flight, and UpdateLevel then moves it until
 * WaitToHide ends it through Hide. isInitialized marks a flight in progress: hiding by SetVisible
 * leaves it set, while Hide clears it.
 */
#include "battle/bonus/fairy.h"

#include <cmath>
#include <numbers>

#include "battle/level/level.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace Quorbel {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool show) {
  if (engine::GameObject* o = object.Get(); o && o->ActiveSelf() != show) o->SetActive(show);
}

// Models face +z; this turns one to face along `direction` on the ground plane.
glm::quat FaceAlong(glm::vec3 direction) {
  return glm::angleAxis(std::atan2(direction.x, direction.z), glm::vec3(0, 1, 0));
}

float MarkerX(const engine::Ref<engine::GameObject>& marker, float fallback) {
  const engine::GameObject* m = marker.Get();
  return m ? m->transform.Position().x : fallback;
}

}  // namespace

engine::GameObject& Fairy::Body() const {
  engine::GameObject* b = body.Get();
  return b ? *b : Owner();
}

bool Fairy::IsShown() const { return Body().ActiveInHierarchy(); }
glm::vec3 Fairy::BodyPosition() const { return Body().transform.Position(); }

void Fairy::BeginLevel() {
  if (Level* l = GetLevel()) {
    const engine::Ref<Level> owner(l);
    // Holds a reference, not a plain pointer, so the callback does nothing once the level is gone.
    OnHide = [owner] {
      if (Level* lv = owner.Get()) lv->OnHideFairy();
    };
  }
  // The speeds and the height are taken once: a flight overwrites `vx`.
  if (!begun) {
    maxSpeed = vx * kFastFactor;
    normalSpeed = vx;
    cachedY = Body().transform.Position().y;
    begun = true;
  }
}

void Fairy::Initilized() {
  engine::GameObject& b = Body();
  glm::vec3 at = b.transform.Position();
  isLeftSide = GetWorld().random.Value() < 0.5f;
  // With the left marker at -1 it starts at -6 and flies right; from the other side it is
  // mirrored.
  at.x = isLeftSide ? MarkerX(leftSide, -1) - kStartOutside : MarkerX(rightSide, 1) + kStartOutside;
  at.y = cachedY;
  b.transform.SetPosition(at);
  b.transform.SetRotation(FaceAlong(glm::vec3(isLeftSide ? 1 : -1, 0, 0)));
  timeSinceStart = timePeriod / 3;
  pivot = at;
  vx = maxSpeed;
  if (!b.ActiveSelf()) b.SetActive(true);
  roundCount = 0;
  isWaitToHide = false;
  isInitialized = true;
}

void Fairy::UpdateLevel(float dt) {
  engine::GameObject& b = Body();
  // A body hidden by SetVisible stops here, so its place and its bobbing time both stand still
  // until it shows again.
  if (!isInitialized || !b.ActiveInHierarchy()) return;
  timeSinceStart += dt;
  glm::vec3 at = b.transform.Position();
  at.x += (isLeftSide ? vx : -vx) * dt;
  // The extra `vy` lifts the wave so it never dips below the pivot: with 0.25 the height runs from
  // 0 to 0.5 above it.
  at.y = pivot.y + vy + vy * std::sin(2 * std::numbers::pi_v<float> / timePeriod * timeSinceStart);
  b.transform.SetPosition(at);

  const float left = MarkerX(leftSide, -1);
  const float right = MarkerX(rightSide, 1);
  if ((isLeftSide && at.x > right) || (!isLeftSide && at.x < left)) {
    // Compares the count before this crossing. With numOfRound at 1, the first marker reached
    // turns it back and the second starts the wait to hide.
    const int before = roundCount++;
    if (before < numOfRound) {
      isLeftSide = !isLeftSide;
    } else {
      Run(WaitToHide());
    }
  }
  if (isLeftSide) {
    // With the left marker at -1, it is fast up to -2 and normal from there on.
    vx = at.x < left - kSlowDownAhead ? maxSpeed : normalSpeed;
  } else {
    vx = at.x > right + kSlowDownAhead ? maxSpeed : normalSpeed;
  }

  // It turns to face the way it flies, easing round at each marker.
  const glm::quat wanted = FaceAlong(glm::vec3(isLeftSide ? 1 : -1, 0, 0));
  // The cap stops a long frame from turning past the target: a dt of 0.2 would otherwise give a
  // factor of 2.
  b.transform.SetRotation(glm::slerp(b.transform.Rotation(), wanted, std::min(1.0f, dt * kTurnRate)));
}

engine::Task<> Fairy::WaitToHide() {
  // Past its last marker UpdateLevel calls this on every frame, so only the first call may start
  // the delay.
  if (isWaitToHide) co_return;
  isWaitToHide = true;
  const engine::Ref<Fairy> self(this);
  co_await engine::Delay(kHideDelay);
  if (self) Hide();
}

void Fairy::Hide() {
  if (!isInitialized) return;
  engine::GameObject& b = Body();
  if (b.ActiveSelf()) b.SetActive(false);
  // Cleared before the callback, so OnHide already sees the flight as ended and a nested Hide
  // returns at once.
  isInitialized = false;
  if (OnHide) OnHide();
}

void Fairy::SetVisible(bool visible) {
  if (!isInitialized) return;
  engine::GameObject& b = Body();
  if (b.ActiveSelf() != visible) b.SetActive(visible);
}

void Fairy::ActiveSilverDragon() {
  Show(silverDragon, true);
  Show(goldenDragon, false);
  Show(epicDragon, false);
  _isGolden = false;
}

void Fairy::ActiveGoldenDragon() {
  Show(silverDragon, false);
  Show(goldenDragon, true);
  Show(epicDragon, false);
  _isGolden = true;
}

void Fairy::ActiveEpicDragon() {
  Show(silverDragon, false);
  Show(goldenDragon, false);
  Show(epicDragon, true);
  // Epic sets the golden flag too, so IsGoldenDragon does not tell the two apart.
  _isGolden = true;
}

void Fairy::Tap() {
  if (Level* l = GetLevel(); l && isInitialized && IsShown()) l->ShowFairyPopup(*this);
}

}  // namespace Quorbel
