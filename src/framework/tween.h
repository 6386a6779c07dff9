// A minimal interpolator stepped by its owner: `Tween` maps elapsed time through
// an easing function and hands the eased value to `UpdateAction`;
// `Vector3Tween` turns that value into a point between two vectors. Plain
// classes: the owner calls `Update` with its frame step (the chest popup's
// reward cards move so).
#pragma once

#include <functional>

#include <glm/glm.hpp>

namespace Tervalo::GameFramework {

class Tween {
 public:
  using Easing = std::function<float(float)>;  // elapsed fraction (0..1) to eased value
  using Action = std::function<void()>;

  virtual ~Tween() = default;

  /// Starts over: `duration` seconds long, eased by `easing` (none: no
  /// update hook is called), `completed` once at the end.
  void Init(float duration, Easing easing, Action completed);
  /// One step of `dt` seconds. The step that reaches the end delivers the eased
  /// value of exactly 1 and then runs the completion, once. A tween of duration
  /// 0 or less ends at its first step.
  void Update(float dt);
  /// Stops without running the completion.
  void Stop() { isRunning = false; }

  /// The elapsed fraction: ticker / timer, 1 for a tween without duration.
  float GetDelta() const;
  bool IsRunning() const { return isRunning; }

 protected:
  /// Receives the eased value of each step.
  virtual void UpdateAction(float delta) {}

 private:
  float ticker = 0;  // elapsed seconds
  float timer = 0;   // duration in seconds
  Easing interpolateFunc;
  Action completedAction;
  bool isRunning = false;
};

/// Moves a point from `start` to `destination`; the eased value is not
/// clamped, so an easing that overshoots carries the point past the ends.
class Vector3Tween : public Tween {
 public:
  void SetStart(const glm::vec3& value) { start = value; }
  void SetDestination(const glm::vec3& value) { destination = value; }
  void SetUpdateAction(std::function<void(const glm::vec3&)> action) { updateAction = std::move(action); }

 protected:
  void UpdateAction(float delta) override;

 private:
  glm::vec3 start{0.0f};
  glm::vec3 destination{0.0f};
  std::function<void(const glm::vec3&)> updateAction;
};

}  // namespace Tervalo::GameFramework
