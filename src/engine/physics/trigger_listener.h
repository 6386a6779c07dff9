// What a component implements to hear its colliders' contacts. The contacts of
// a collider go to the listeners on the nearest object, from the collider's own
// object upwards, that has any: a hero hears what the colliders of its body
// parts touch. Listeners must be active and enabled to hear.
#pragma once

namespace engine {

class Collider;

class TriggerListener {
 public:
  virtual ~TriggerListener() = default;
  /// `own` is the listener's collider; `other` the one it touches.
  virtual void OnTriggerEnter(Collider& own, Collider& other) {}
  /// After every fixed step in which the two still touch.
  virtual void OnTriggerStay(Collider& own, Collider& other) {}
  /// When they no longer touch; never because one was switched off or destroyed.
  virtual void OnTriggerExit(Collider& own, Collider& other) {}
};

}  // namespace engine
