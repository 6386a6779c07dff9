/*
 * Gives each Object a slot index and generation, so a handle kept after its death no longer
 * matches once the slot is reused. The constructor takes the slot, and Kill gives it back.
 */
#include "engine/core/object.h"

namespace engine {

std::vector<ObjectTable::Slot>& ObjectTable::Slots() {
  static std::vector<Slot> slots(1);  // slot 0 stays empty
  return slots;
}

std::vector<uint32_t>& ObjectTable::FreeSlots() {
  static std::vector<uint32_t> free;
  return free;
}

ObjectHandle ObjectTable::Register(Object* object) {
  auto& slots = Slots();
  auto& free = FreeSlots();
  uint32_t index;
  if (free.empty()) {
    index = static_cast<uint32_t>(slots.size());
    slots.emplace_back();
  } else {
    index = free.back();
    free.pop_back();
  }
  slots[index].object = object;
  // emplace_back may have moved the slots to new memory, so the stored address and count are
  // renewed on each registration.
  slotData = slots.data();
  slotCount = slots.size();
  return {index, slots[index].generation};
}

void ObjectTable::Release(ObjectHandle handle) {
  auto& slots = Slots();
  if (handle.index == 0 || handle.index >= slots.size()) return;
  Slot& slot = slots[handle.index];
  if (slot.generation != handle.generation) return;
  slot.object = nullptr;
  // After the release of {5, 3}, slot 5 holds generation 4 and the old handle fails the check
  // above. A count that wraps restarts at 1, skipping 0.
  if (++slot.generation == 0) slot.generation = 1;
  FreeSlots().push_back(handle.index);
}

Object::Object() : handle(ObjectTable::Register(this)) {}

Object::~Object() { Kill(); }

void Object::Kill() {
  // The destructor calls Kill again on an object killed earlier; the flag keeps its slot from
  // being released twice.
  if (!alive) return;
  alive = false;
  ObjectTable::Release(handle);
}

}  // namespace engine
