/*
 * Builds the sorted list of overlapping collider pairs at each step, merges it with the sorted
 * list of the step before, and tells listeners about the differences. Candidates are narrowed by a
 * sweep along x, then by layers, bounds, body and the exact shape test. Both lists are ordered by
 * the colliders' serials, which is what lets a single linear pass split them into begun, lasting
 * and ended contacts. Ray and shape queries test the active colliders afresh, while `ContactsOf`
 * reads the pairs kept from the last step.
 */
#include "engine/physics/contact_system.h"

#include <algorithm>
#include <numeric>

#include "engine/physics/handler_lookup.h"
#include "engine/physics/trigger_listener.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

enum ContactKind { kEnter, kStay, kExit };

// Two spans meet on an axis when each starts no later than the other ends. Equal edges count, in
// line with the shape tests, so this never drops a pair that merely touches.
bool BoundsTouch(const ShapeBounds& x, const ShapeBounds& y) {
  return x.min.x <= y.max.x && y.min.x <= x.max.x && x.min.y <= y.max.y && y.min.y <= x.max.y && x.min.z <= y.max.z &&
         y.min.z <= x.max.z;
}

/// One object above the other, or the same: parts of one body never touch.
bool SameBody(const GameObject& x, const GameObject& y) {
  for (const GameObject* o = &x; o; o = o->Parent())
    if (o == &y) return true;
  for (const GameObject* o = &y; o; o = o->Parent())
    if (o == &x) return true;
  return false;
}

}  // namespace

ContactSystem::ContactSystem(World& world) : world(world) {
  layerMasks.fill(kAllLayers);
  world.Provide<ContactSystem>(this);
  systemId = world.AddSystem(Phase::FixedStep, [this](float) { Step(); });
}

ContactSystem::~ContactSystem() {
  world.RemoveSystem(systemId);
  // Another system may have taken over the service since; its registration must stay.
  if (world.Service<ContactSystem>() == this) world.Provide<ContactSystem>(nullptr);
}

void ContactSystem::SetLayersTouch(int a, int b, bool touch) {
  if (a < 0 || b < 0 || a >= Collider::kLayerCount || b >= Collider::kLayerCount) return;
  const auto ua = static_cast<size_t>(a), ub = static_cast<size_t>(b);
  if (touch) {
    // Both masks are written so that the answer does not depend on argument order: layers 2 and 5
    // set bit 5 in mask 2 and bit 2 in mask 5.
    layerMasks[ua] |= 1u << ub;
    layerMasks[ub] |= 1u << ua;
  } else {
    layerMasks[ua] &= ~(1u << ub);
    layerMasks[ub] &= ~(1u << ua);
  }
}

bool ContactSystem::LayersTouch(int a, int b) const {
  if (a < 0 || b < 0 || a >= Collider::kLayerCount || b >= Collider::kLayerCount) return false;
  return (layerMasks[static_cast<size_t>(a)] >> static_cast<uint32_t>(b)) & 1u;
}

void ContactSystem::Add(Collider& collider) {
  // Serials start at 1, so 0 means none given yet. A collider that joins again keeps its number,
  // and with it its place in the event order.
  if (collider.serial == 0) collider.serial = nextSerial++;
  colliders.Add(collider);
}

void ContactSystem::Remove(const Collider& collider) { colliders.Remove(collider); }

std::optional<RaycastHit> ContactSystem::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask) const {
  return Raycast(ray, maxDistance, layerMask, [](const Collider&) { return true; });
}

std::vector<Collider*> ContactSystem::Overlapping(const WorldShape& shape, uint32_t layerMask) const {
  std::vector<Collider*> out;
  for (Collider* c : colliders.Active())
    if (((layerMask >> (static_cast<uint32_t>(c->layer) & 31u)) & 1u) && Overlap(c->Shape(), shape)) out.push_back(c);
  return out;
}

std::vector<Collider*> ContactSystem::ContactsOf(const Collider& collider) const {
  std::vector<Collider*> out;
  // The pairs are swapped in before listeners are told, so a handler that asks here gets the
  // contacts of the current step. Refs to colliders destroyed since then are skipped.
  for (const Pair& p : touching) {
    if (p.a == &collider) {
      if (Collider* other = p.b.Get()) out.push_back(other);
    } else if (p.b == &collider) {
      if (Collider* other = p.a.Get()) out.push_back(other);
    }
  }
  std::sort(out.begin(), out.end(), [](Collider* x, Collider* y) { return x->Serial() < y->Serial(); });
  return out;
}

void ContactSystem::FindPairs(std::vector<Pair>& pairs) {
  entries.clear();
  pairs.clear();
  colliders.ForEachActive([&](Collider& c) {
    const WorldShape shape = c.Shape();
    entries.push_back({&c, shape, BoundsOf(shape)});
  });
  // sweep along x: only shapes whose spans on x meet need a closer look
  std::vector<size_t>& order = sweep;
  order.resize(entries.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](size_t x, size_t y) {
    return entries[x].bounds.min.x != entries[y].bounds.min.x ? entries[x].bounds.min.x < entries[y].bounds.min.x
                                                              : x < y;
  });
  for (size_t i = 0; i < order.size(); ++i) {
    const Entry& x = entries[order[i]];
    for (size_t j = i + 1; j < order.size(); ++j) {
      const Entry& y = entries[order[j]];
      // Entries are sorted by their left edge, so once one starts beyond x's right edge all later
      // ones do too. With x spanning 0 to 2, an entry starting at 2 is still tested and one
      // starting at 3 ends the loop.
      if (y.bounds.min.x > x.bounds.max.x) break;
      if (!LayersTouch(x.collider->layer, y.collider->layer) || !BoundsTouch(x.bounds, y.bounds)) continue;
      if (SameBody(x.collider->Owner(), y.collider->Owner()) || !Overlap(x.shape, y.shape)) continue;
      Collider* a = x.collider;
      Collider* b = y.collider;
      // The lower serial goes first, whichever collider lies further left. Otherwise two colliders
      // passing each other would turn (3, 7) into (7, 3), and the merge would report an exit and
      // an enter.
      if (b->Serial() < a->Serial()) std::swap(a, b);
      pairs.push_back({Ref<Collider>(a), Ref<Collider>(b), a->Serial(), b->Serial()});
    }
  }
  std::sort(pairs.begin(), pairs.end());
}

void ContactSystem::Step() {
  FindPairs(now);
  entered.clear();
  stayed.clear();
  exited.clear();
  size_t i = 0, j = 0;
  auto stillOn = [](const Pair& p) { return p.a && p.b && p.a->IsActiveAndEnabled() && p.b->IsActiveAndEnabled(); };
  while (i < touching.size() || j < now.size()) {
    // The smaller key is missing from the other list. With (1,2), (1,4) before and (1,4), (2,3)
    // now, (1,2) exits, (1,4) stays and (2,3) enters. The size checks come first to keep both
    // indexes in range.
    if (j == now.size() || (i < touching.size() && touching[i] < now[j])) {
      // apart now; a collider that was switched off or destroyed leaves without a word
      if (stillOn(touching[i])) exited.push_back(touching[i]);
      ++i;
    } else if (i == touching.size() || now[j] < touching[i]) {
      entered.push_back(now[j++]);
    } else {
      stayed.push_back(now[j++]);
      ++i;
    }
  }
  touching.swap(now);
  // Listeners may add and remove colliders, never step contacts: the groups stand while they are told.
  for (const Pair& p : entered) Tell(p, kEnter);
  for (const Pair& p : stayed) Tell(p, kStay);
  for (const Pair& p : exited) Tell(p, kExit);
}

void ContactSystem::Tell(const Pair& pair, int kind) {
  for (int side = 0; side < 2; ++side) {
    Collider* own = (side == 0 ? pair.a : pair.b).Get();
    Collider* other = (side == 0 ? pair.b : pair.a).Get();
    // With either collider gone there is no contact left to report to either side, hence the
    // return; a side without listeners is merely skipped, as the other may have some.
    if (!own || !other) return;
    const GameObject* hears = NearestHandlerObject<TriggerListener>(own->Owner());
    if (!hears) continue;
    // The room is taken while the handlers are told, so a call that came back here would make its own.
    std::vector<HandlerRef<TriggerListener>> handlers = std::move(spareHandlers);
    HandlersOn<TriggerListener>(*hears, handlers);
    // Hands the vector back on each way out, including the return inside the loop, so its capacity
    // survives for the next call.
    struct GiveBack {
      std::vector<HandlerRef<TriggerListener>>& into;
      std::vector<HandlerRef<TriggerListener>>& handlers;
      ~GiveBack() { into = std::move(handlers); }
    } giveBack{spareHandlers, handlers};
    for (const HandlerRef<TriggerListener>& ref : handlers) {
      // a handler may destroy either collider, or the next listener
      own = (side == 0 ? pair.a : pair.b).Get();
      other = (side == 0 ? pair.b : pair.a).Get();
      Component* component = ref.component.Get();
      if (!own || !other) return;
      if (!component || !component->IsActiveAndEnabled()) continue;
      TriggerListener* listener = ref.handler;
      if (kind == kEnter) listener->OnTriggerEnter(*own, *other);
      if (kind == kStay) listener->OnTriggerStay(*own, *other);
      if (kind == kExit) listener->OnTriggerExit(*own, *other);
    }
  }
}

}  // namespace engine
