// A view: a screen or a part of one that shows and hides with an animation
// (or at once). A hidden view's object is inactive. `body` is what moves (a
// popup's panel); the whole view fades through its canvas group. The events
// fire as showing and hiding start and finish; a hiding view takes no presses.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {

class GameObject;

enum class ViewMotion {
  None,        // appears and goes at once
  Scale,       // grows from small with an overshoot; shrinks away
  Fade,        // fades only
  SlideUp,     // comes in from below and leaves downwards
  SlideDown,   // comes in from above and leaves upwards
  SlideLeft,   // comes in from the right
  SlideRight,  // comes in from the left
};

struct ViewAnimation {
  ViewMotion motion = ViewMotion::Scale;
  float duration = 0.3f;  // seconds of real time
};

class View : public Component {
 public:
  enum class State { Hidden, Showing, Visible, Hiding };

  std::string category;
  std::string name;
  ViewAnimation showAnimation{ViewMotion::Scale, 0.34f};
  ViewAnimation hideAnimation{ViewMotion::Scale, 0.2f};
  Ref<GameObject> body;  // what moves; empty: the view's own object

  Event<> showStarted;
  Event<> showFinished;
  Event<> hideStarted;
  Event<> hideFinished;

  virtual void Show(bool instant = false);
  virtual void Hide(bool instant = false);

  State GetState() const { return state; }
  bool IsVisible() const { return state == State::Showing || state == State::Visible; }
  bool IsShowing() const { return state == State::Showing; }
  bool IsHiding() const { return state == State::Hiding; }
  bool IsHidden() const { return state == State::Hidden; }

  void Awake() override;
  void Update(float dt) override;

 protected:
  /// The view has finished hiding and its object is inactive.
  virtual void OnHidden() {}
  /// Seconds it has been fully visible.
  float VisibleTime() const { return visibleFor; }

 private:
  void Apply(float t);  // places the view `t` of the way through its current animation
  void FinishShow();
  void FinishHide();
  GameObject& Body() const;

  State state = State::Hidden;
  float elapsed = 0;     // seconds into the current animation
  float visibleFor = 0;  // seconds since showing finished
  glm::vec3 restScale{1.0f};
  glm::vec2 restPosition{0.0f};
  bool restKnown = false;
};

}  // namespace engine
