// The base of everything that lives in a scene and can be reached through a `Ref`.
#pragma once

#include "engine/core/handle.h"

namespace engine {

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectHandle Handle() const { return handle; }
  /// False from the moment the object is destroyed, though its memory lives until
  /// the end of the frame.
  bool IsAlive() const { return alive; }

 protected:
  /// Marks the object dead: every `Ref` to it reads empty from now on.
  void Kill();

 private:
  ObjectHandle handle;
  bool alive = true;
};

}  // namespace engine
