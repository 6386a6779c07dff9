// One reward coin on the UI canvas: it bursts a little sideways, then falls in
// on its destination, and on arrival reports the share of the amount it
// carries and goes back to its pool. Positions are anchored positions on the
// canvas (x, y; z is 0).
//
// A flyer is armed by its manager and starts when its object becomes enabled
// (or at once when it is already active). If the app is paused or quits while
// it flies, it lands where it is: the arrival still runs, once, so no share is
// lost when the app goes to the background.
#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace Tervalo::GameFramework {

class FlyerItem : public engine::Component {
 public:
  using ArrivalAction = std::function<void(int value, int type)>;
  using ReturnAction = std::function<void(FlyerItem& flyer, int type)>;

  float flyTime = 0.75f;  // seconds of game time for the whole flight
  float range = 150.0f;   // canvas units of the sideways burst

  void SetValue(int amount) { value = amount; }
  void SetType(int flyerType) { type = flyerType; }
  void SetDestination(const glm::vec3& to) { destination = to; }
  /// Runs once, with (value, type), when this flight ends; then it is cleared.
  void SetReachDestinationEvent(ArrivalAction action) { reachDestinationEvent = std::move(action); }
  void SetReturnPoolEvent(ReturnAction action) { returnPoolEvent = std::move(action); }

  /// Arms a flight; it starts at the next `TriggerFly` or enable.
  void AllowFly() { allowFly = true; }
  /// Starts an armed flight when none runs and the object is active.
  void TriggerFly();
  /// Ends a running flight where it is: the arrival and the return run now.
  void Land();

  int Value() const { return value; }
  int Type() const { return type; }
  bool IsFlying() const { return flying; }

  /// The anchored position on the canvas as (x, y, 0).
  virtual glm::vec3 GetCurrentPosition() const;
  virtual void SetPosition(const glm::vec3& position);
  /// The flight's progress, 0 to 1; for templates that scale or fade with it.
  virtual void OnDeltaChange(float delta) {}

  void OnEnable() override { TriggerFly(); }
  /// Deactivation ends the flight routine; the flight is then over unpaid.
  void OnDisable() override { flying = false; }
  void OnApplicationPause(bool paused) override {
    if (paused) Land();
  }
  void OnApplicationQuit() override { Land(); }

 protected:
  /// The flight routine: a burst leg eased out over two thirds of `flyTime`,
  /// then a leg eased in onto the destination.
  virtual engine::Task<> StartFlying();
  /// The end of a flight: runs the arrival once, then the return.
  void Arrive();

  glm::vec3 destination{0.0f};

 private:
  int type = -1;
  int value = -1;
  ArrivalAction reachDestinationEvent;
  ReturnAction returnPoolEvent;
  bool allowFly = false;
  bool flying = false;
};

/// A flyer that takes one eased cubic Bezier curve to its destination, bowed
/// to a random side by `range`.
class BezierFlyerItem : public FlyerItem {
 protected:
  engine::Task<> StartFlying() override;
};

}  // namespace Tervalo::GameFramework
