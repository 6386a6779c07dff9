// A reference that is safe to keep across frames and `co_await`s: it reads as
// empty once its target has been destroyed.
#pragma once

#include <type_traits>

#include "engine/core/object.h"

namespace engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : handle(target ? static_cast<const Object*>(target)->Handle() : ObjectHandle{}) {}
  Ref(T& target) : Ref(&target) {}
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  /// The target, or null once it is destroyed.
  T* Get() const { return static_cast<T*>(ObjectTable::Lookup(handle)); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return handle == other.handle; }
  bool operator==(const T* other) const { return Get() == other; }
  ObjectHandle Handle() const { return handle; }
  void Reset() { handle = {}; }

 private:
  ObjectHandle handle;
};

}  // namespace engine
