// Handles to engine objects: an index into one slot table and the generation that
// the slot had when the object took it. A handle whose slot has moved on reads as
// dead, so a stale handle can never reach a newer object.
#pragma once

#include <cstddef>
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
  /// Inline: every `Ref` read comes here, hundreds of thousands of times a frame.
  static Object* Lookup(ObjectHandle handle) {
    if (handle.index == 0 || handle.index >= slotCount) return nullptr;
    const Slot& slot = slotData[handle.index];
    return slot.generation == handle.generation ? slot.object : nullptr;
  }

 private:
  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
  };
  static std::vector<Slot>& Slots();
  static std::vector<uint32_t>& FreeSlots();
  // Where `Slots()` keeps its slots now, set as it grows; plain values, so that
  // they stand before any object is made.
  static inline const Slot* slotData = nullptr;
  static inline size_t slotCount = 0;
};

}  // namespace engine
