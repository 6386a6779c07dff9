/*
 * Animates two hint hands. The drag hand is a state machine: SetState prepares each phase, and
 * Update advances `ticker` and moves on when the phase's time is up, looping from the delay back
 * to the fade-in. Setup must come before StartRunning, since the phases use the positions and
 * colours it stores. The tap hand has no states and computes its pose from the time within one
 * period.
 */
#include "ui/hud/ui_hand_drag.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Quorbel {

namespace {
float EaseIn(float t) { return t * t; }
float EaseOut(float t) { return t * (2 - t); }
}  // namespace

void UIHandDrag::UpdateIconColor(glm::vec4 colour) {
  if (handIcon) handIcon->colour = colour;
}

void UIHandDrag::UpdateDisplayPosition(glm::vec2 at) {
  if (auto* rect = Get<engine::ui::RectTransform>()) rect->anchoredPosition = at;
}

void UIHandDrag::SetScale(float scale) {
  engine::GameObject* target = display ? display.Get() : handIcon ? &handIcon->Owner() : nullptr;
  if (target) target->transform.localScale = glm::vec3(scale, scale, 1.0f);
}

void UIHandDrag::Setup(glm::vec2 start, glm::vec2 dest) {
  startPosition = start;
  destPosition = dest;
  UpdateDisplayPosition(start);
  // Both colours keep the icon's own tint and differ only in alpha, so a fade changes nothing but
  // transparency.
  const glm::vec4 own = handIcon ? handIcon->colour : glm::vec4(1.0f);
  startColor = destColor = own;
  startColor.a = 0;
  destColor.a = 1;
  SetScale(biggestScale);
  ticker = 0;
}

void UIHandDrag::Fade(glm::vec4 fromColour, glm::vec4 toColour, float scaleFrom, float scaleTo, bool in, State then) {
  fromColor = fromColour;
  toColor = toColour;
  fromScale = scaleFrom;
  toScale = scaleTo;
  easeIn = in;
  ticker = 0;
  nextState = then;
  SetScale(fromScale);
  UpdateIconColor(fromColor);
}

void UIHandDrag::SetState(State next) {
  // Asking for the current state does nothing, so StartRunning during a fade-in does not restart
  // it.
  if (next == state) return;
  state = next;
  switch (state) {
    case State::NONE:
      UpdateIconColor(destColor);
      break;
    case State::FADE_IN:
      UpdateDisplayPosition(startPosition);
      Fade(startColor, destColor, biggestScale, normalScale, true, State::MOVING);
      break;
    case State::MOVING:
      ticker = 0;
      break;
    case State::FADE_OUT:
      Fade(destColor, startColor, normalScale, biggestScale, false, State::DELAY);
      break;
    case State::DELAY:
      ticker = 0;  // counted in Update: a task a cycle would grow the task list
      break;
  }
}

void UIHandDrag::Update(float dt) {
  switch (state) {
    case State::FADE_IN:
    case State::FADE_OUT: {
      ticker += dt;
      // This branch also catches a zero fadeTimer before the division below.
      if (ticker >= fadeTimer) {
        ticker = fadeTimer;
        // The end values are written exactly, since the last step may overshoot; the time left
        // over is not carried into the next state.
        UpdateIconColor(toColor);
        SetScale(toScale);
        SetState(nextState);
        return;
      }
      const float t = ticker / fadeTimer;
      // Halfway through, ease-in gives 0.25 and ease-out 0.75, so with the default scales the hand
      // stands at 1.375 in both fades.
      const float e = std::clamp(easeIn ? EaseIn(t) : EaseOut(t), 0.0f, 1.0f);
      UpdateIconColor(fromColor + (toColor - fromColor) * e);
      SetScale(fromScale + (toScale - fromScale) * e);
      break;
    }
    case State::MOVING: {
      ticker += dt;
      if (ticker >= movingTimer) {
        ticker = movingTimer;
        UpdateDisplayPosition(destPosition);
        SetState(State::FADE_OUT);
        return;
      }
      UpdateDisplayPosition(startPosition +
                            (destPosition - startPosition) * std::clamp(ticker / movingTimer, 0.0f, 1.0f));
      break;
    }
    case State::DELAY:
      ticker += dt;
      // Once the component is destroyed, no new cycle begins.
      if (ticker >= delayTimer && !isDestroy) SetState(State::FADE_IN);
      break;
    case State::NONE:
      break;
  }
}

void UIHandTap::Update(float dt) {
  engine::GameObject* part = display.Get();
  if (!part) return;
  // The remainder carries over, so 0.95 seconds becomes 0.05 and the rhythm does not drift.
  time = std::fmod(time + dt, kPeriod);
  // Down quickly, a short hold, back up slowly.
  const float t = time / kPeriod;
  // `down` runs from 0 at rest to 1 fully pressed. At t = 0.7 the hand is halfway through its
  // rise, so `down` is 1 - 0.25 = 0.75, the scale 0.91 and the offset (7.8, -19.5).
  const float down = t < 0.25f ? EaseOut(t / 0.25f) : t < 0.4f ? 1.0f : 1.0f - EaseIn((t - 0.4f) / 0.6f);
  if (auto* rect = part->Get<engine::ui::RectTransform>())
    rect->anchoredPosition = {kPress * 0.4f * down, -kPress * down};
  const float scale = 1.0f + (kPressScale - 1.0f) * down;
  part->transform.localScale = glm::vec3(scale, scale, 1.0f);
}

}  // namespace Quorbel
