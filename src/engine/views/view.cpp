/*
 * Moves a view through hidden, showing, visible and hiding. Show and Hide switch the state and
 * place the first frame; Update then advances `elapsed`, and Apply turns that into scale, position
 * and alpha until FinishShow or FinishHide puts the rest look back. They share `state` and
 * `elapsed`, and a handler of the events may call back in, so the code looks at the state again
 * after raising one.
 */
#include "engine/views/view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

using namespace engine::ui;

namespace {

constexpr float kOvershoot = 1.9f;     // how far the scale overshoots (the back easing's constant)
constexpr float kShowFrom = 0.55f;     // the scale a growing view starts from
constexpr float kHideTo = 0.8f;        // the scale a shrinking view ends at
constexpr float kFadeInShare = 0.45f;  // of a scale-in, the part in which it fades in

float EaseOutBack(float t) {
  const float u = t - 1;
  // Runs from 0 at t = 0 to 1 at t = 1 and passes 1 on the way: at t = 0.5 it gives 1 + 0.25 ×
  // 0.45 = 1.1125, which makes the scale about 1.05.
  return 1 + u * u * ((kOvershoot + 1) * u + kOvershoot);
}
float EaseInQuad(float t) { return t * t; }
float EaseOutCubic(float t) { return 1 - std::pow(1 - t, 3.0f); }

// Where the view stands when it is fully away. One table serves both directions, as Apply shrinks
// the offset to nothing for a show and grows it from nothing for a hide.
glm::vec2 SlideOffset(ViewMotion motion, glm::vec2 canvasSize) {
  switch (motion) {
    case ViewMotion::SlideUp:
      return {0, -canvasSize.y};
    case ViewMotion::SlideDown:
      return {0, canvasSize.y};
    case ViewMotion::SlideLeft:
      return {canvasSize.x, 0};
    case ViewMotion::SlideRight:
      return {-canvasSize.x, 0};
    default:
      return {0, 0};
  }
}

}  // namespace

GameObject& View::Body() const {
  GameObject* b = body.Get();
  return b ? *b : Owner();
}

void View::Awake() {
  if (!Owner().Get<CanvasGroup>()) Owner().Add<CanvasGroup>();
}

void View::Show(bool instant) {
  // An instant call still gets through while the animation runs, and ends it at once.
  if (state == State::Visible || (state == State::Showing && !instant)) return;
  // Taken once, before the first animation touches the body; read later, it could record a scale
  // or position from halfway.
  if (!restKnown) {
    restScale = Body().transform.localScale;
    if (auto* rect = Body().Get<RectTransform>()) restPosition = rect->anchoredPosition;
    restKnown = true;
  }
  // Coming back while hiding: start from the same look, not from nothing.
  elapsed = state == State::Hiding
                ? std::max(0.0f, (1 - elapsed / std::max(hideAnimation.duration, 1e-4f))) * showAnimation.duration
                : 0;
  state = State::Showing;
  visibleFor = 0;
  Owner().SetActive(true);
  if (auto* group = Owner().Get<CanvasGroup>()) group->blocksRaycasts = true;
  showStarted.Raise();
  if (!IsAlive() || state != State::Showing) return;  // a handler hid or destroyed it
  if (instant || showAnimation.motion == ViewMotion::None || showAnimation.duration <= 0) {
    FinishShow();
  } else {
    Apply(elapsed / showAnimation.duration);
  }
}

void View::Hide(bool instant) {
  if (state == State::Hidden || (state == State::Hiding && !instant)) return;
  const bool wasShowing = state == State::Showing;
  // A show caught 0.17 s into its 0.34 s is half done, so a hide of 0.2 s starts at 0.1 s. The
  // small floor keeps a zero duration from dividing by zero.
  elapsed = wasShowing ? (1 - elapsed / std::max(showAnimation.duration, 1e-4f)) * hideAnimation.duration : 0;
  state = State::Hiding;
  // A view on its way out takes no more presses.
  if (auto* group = Owner().Get<CanvasGroup>()) group->blocksRaycasts = false;
  hideStarted.Raise();
  // A handler may have shown it again or destroyed it; going on would hide a view that is meant to
  // stay.
  if (!IsAlive() || state != State::Hiding) return;
  if (instant || hideAnimation.motion == ViewMotion::None || hideAnimation.duration <= 0) {
    FinishHide();
  } else {
    Apply(elapsed / hideAnimation.duration);
  }
}

void View::Update(float) {
  // The step passed in is ignored: in unscaled time a view still moves while the game's clock is
  // slowed or stopped.
  const float dt = GetWorld().time.unscaledDeltaTime;
  if (state == State::Visible) visibleFor += dt;
  if (state != State::Showing && state != State::Hiding) return;
  elapsed += dt;
  const float duration = state == State::Showing ? showAnimation.duration : hideAnimation.duration;
  // Finishing replaces the last Apply, so the view lands exactly on its rest values. It also
  // catches a duration of zero before the division below.
  if (elapsed >= duration) {
    if (state == State::Showing) {
      FinishShow();
    } else {
      FinishHide();
    }
    return;
  }
  Apply(elapsed / duration);
}

void View::Apply(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  const bool showing = state == State::Showing;
  const ViewMotion motion = showing ? showAnimation.motion : hideAnimation.motion;
  GameObject& moving = Body();
  float alpha = 1, scale = 1;
  glm::vec2 offset(0.0f);
  switch (motion) {
    case ViewMotion::None:
      break;
    case ViewMotion::Scale:
      if (showing) {
        scale = kShowFrom + (1 - kShowFrom) * EaseOutBack(t);
        // Fully opaque at t = 0.45, which is 0.153 s into a show of 0.34 s.
        alpha = std::min(1.0f, t / kFadeInShare);
      } else {
        scale = 1 - (1 - kHideTo) * EaseInQuad(t);
        alpha = 1 - EaseInQuad(t);
      }
      break;
    case ViewMotion::Fade:
      alpha = showing ? t : 1 - t;
      break;
    default: {
      auto* rect = Owner().Get<RectTransform>();
      Canvas* canvas = rect ? rect->RootCanvas() : nullptr;
      const glm::vec2 size = canvas ? canvas->Area().size : glm::vec2(1080, 1920);
      // The share of the full offset: from 1 to 0 when showing, from 0 to 1 when hiding.
      const float away = showing ? 1 - EaseOutCubic(t) : EaseInQuad(t);
      offset = SlideOffset(motion, size) * away;
      break;
    }
  }
  // Relative to the rest scale, so a body laid out at another size than 1 keeps it.
  moving.transform.localScale = restScale * glm::vec3(scale, scale, 1);
  if (auto* rect = moving.Get<RectTransform>()) rect->anchoredPosition = restPosition + offset;
  if (auto* group = Owner().Get<CanvasGroup>()) group->alpha = alpha;
}

void View::FinishShow() {
  // State and look are settled before the event, so its handlers meet a view at rest.
  state = State::Visible;
  elapsed = 0;
  visibleFor = 0;
  Body().transform.localScale = restScale;
  if (auto* rect = Body().Get<RectTransform>(); rect && restKnown) rect->anchoredPosition = restPosition;
  if (auto* group = Owner().Get<CanvasGroup>()) group->alpha = 1;
  showFinished.Raise();
}

void View::FinishHide() {
  state = State::Hidden;
  elapsed = 0;
  Body().transform.localScale = restScale;
  if (auto* rect = Body().Get<RectTransform>(); rect && restKnown) rect->anchoredPosition = restPosition;
  Owner().SetActive(false);
  hideFinished.Raise();
  // A handler may have shown the view again or destroyed it, and then it no longer counts as
  // hidden.
  if (IsAlive() && state == State::Hidden) OnHidden();
}

}  // namespace engine
