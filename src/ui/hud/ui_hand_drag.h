// The drag hint on the HUD: a hand that shows a drag gesture over and over. It
// shows up large and transparent at the start, shrinks in while fading in,
// glides to the end, grows and fades out there, pauses, and starts again.
// Positions are canvas units from the canvas centre; times are seconds of the
// frame clock (the game speed does not hurry it).
#pragma once

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui

namespace Quorbel {

class UIHandDrag final : public engine::Component {
 public:
  enum class State { NONE = 0, FADE_IN, MOVING, FADE_OUT, DELAY };

  // ---- set on the template ----------------------------------------------------
  engine::Ref<engine::ui::Image> handIcon;  // tinted by the fades
  engine::Ref<engine::GameObject> display;  // the part that is scaled; empty: the icon
  float biggestScale = 1.5f;
  float normalScale = 1.0f;
  float fadeTimer = 0.5f;
  float delayTimer = 1.0f;
  float movingTimer = 1.5f;

  /// Prepares a cycle between two canvas positions; the hand stands at the start.
  void Setup(glm::vec2 startPosition, glm::vec2 destPosition);
  void SetState(State next);
  void StartRunning() { SetState(State::FADE_IN); }
  State GetState() const { return state; }
  glm::vec2 StartPosition() const { return startPosition; }
  glm::vec2 DestPosition() const { return destPosition; }

  void Update(float dt) override;
  void OnDisable() override { SetState(State::NONE); }
  void OnDestroy() override { isDestroy = true; }

 private:
  void UpdateIconColor(glm::vec4 colour);
  void UpdateDisplayPosition(glm::vec2 at);
  void SetScale(float scale);
  void Fade(glm::vec4 fromColour, glm::vec4 toColour, float scaleFrom, float scaleTo, bool in, State then);

  State state = State::NONE;
  glm::vec2 startPosition{0.0f}, destPosition{0.0f};
  glm::vec4 startColor{1.0f}, destColor{1.0f};
  glm::vec4 fromColor{1.0f}, toColor{1.0f};
  float fromScale = 1, toScale = 1;
  float ticker = 0;
  bool easeIn = true;  // fades: quadratic ease-in, else ease-out; the glide is linear
  State nextState = State::NONE;
  bool isDestroy = false;
};

/// The tap hint: a hand that taps where it stands, over and over.
class UIHandTap final : public engine::Component {
 public:
  static constexpr float kPeriod = 0.9f;  // seconds of one tap
  static constexpr float kPress = 26.0f;  // canvas units the hand moves into the tap
  static constexpr float kPressScale = 0.88f;

  engine::Ref<engine::GameObject> display;  // the part that moves; its rest is its place

  void OnEnable() override { time = 0; }
  void Update(float dt) override;

 private:
  float time = 0;
};

}  // namespace Quorbel
