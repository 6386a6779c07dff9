// Handles to engine objects: an index into one slot table and the generation that
// the slot had when the object took it. A handle whose slot has moved on reads as
// dead, so a stale handle can never reach a newer object.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Object;

struct ObjectHandle {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 is never issued: a default handle is empty

  bool operator==(const ObjectHandle&) const = default;
};

/// The slot table behind every `ObjectHandle`. It is bookkeeping, like the heap:
/// objects of consecutive runs share it, and generations keep them apart.
/// Main thread only.
class ObjectTable {
 public:
  static ObjectHandle Register(Object* object);
  static void Release(ObjectHandle handle);  // the object is dead from now on
  static Object* Lookup(ObjectHandle handle);

 private:
  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
  };
  static std::vector<Slot>& Slots();
  static std::vector<uint32_t>& FreeSlots();
};

}  // namespace engine
