// Finds which trigger colliders touch. After each fixed step (`Phase::FixedStep`)
// it compares the touching pairs with those of the step before and tells the
// listeners (see trigger_listener.h): first every contact that began, then every
// one that lasted, then every one that ended, each group in a fixed order (by
// the colliders' joining order), so that one seed plays one game.
//
// A collider that is switched on while it already touches something reports an
// enter for it at the next step; one that is switched off or destroyed leaves
// its pairs silently, with no exit.
//
// One per world: make it before the colliders (those made earlier join when
// they are next switched on).
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/physics/handler_lookup.h"
#include "engine/physics/trigger_listener.h"
#include "engine/scene/component_registry.h"

namespace engine {

class World;

struct RaycastHit {
  Collider* collider = nullptr;  // valid during the frame of the query
  float distance = 0;
  glm::vec3 point{0.0f};
};

class ContactSystem {
 public:
  static constexpr uint32_t kAllLayers = 0xffffffffu;

  /// Provides itself to `world` as a service and joins its fixed steps.
  explicit ContactSystem(World& world);
  ~ContactSystem();
  ContactSystem(const ContactSystem&) = delete;
  ContactSystem& operator=(const ContactSystem&) = delete;

  /// Whether colliders on layers `a` and `b` touch at all (all do at first).
  void SetLayersTouch(int a, int b, bool touch);
  bool LayersTouch(int a, int b) const;

  /// The nearest collider on `layerMask` along `ray`, among the active ones.
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                    uint32_t layerMask = kAllLayers) const;
  /// The same among the colliders that `accept` lets through.
  template <class Accept>
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, uint32_t layerMask, Accept&& accept) const;
  /// Active colliders on `layerMask` that touch `shape` now, in joining order.
  std::vector<Collider*> Overlapping(const WorldShape& shape, uint32_t layerMask = kAllLayers) const;
  /// What `collider` touched at the last step, in joining order.
  std::vector<Collider*> ContactsOf(const Collider& collider) const;

  /// Colliders join as they are switched on.
  void Add(Collider& collider);
  void Remove(const Collider& collider);

  /// One comparison of touching pairs, with its events. Runs after each fixed step.
  void Step();

 private:
  struct Pair {
    Ref<Collider> a, b;  // a joined before b
    uint64_t first = 0, second = 0;
    bool operator<(const Pair& other) const {
      return first != other.first ? first < other.first : second < other.second;
    }
  };
  struct Entry {
    Collider* collider;
    WorldShape shape;
    ShapeBounds bounds;
  };
  void FindPairs(std::vector<Pair>& pairs);
  void Tell(const Pair& pair, int kind);

  World& world;
  int systemId = 0;
  ComponentRegistry<Collider> colliders;
  uint64_t nextSerial = 1;
  std::vector<Pair> touching;  // sorted
  // Room reused from step to step, so that a step allocates nothing once warm.
  std::vector<Pair> now, entered, stayed, exited;
  std::vector<Entry> entries;
  std::vector<size_t> sweep;
  std::vector<HandlerRef<TriggerListener>> spareHandlers;
  std::array<uint32_t, Collider::kLayerCount> layerMasks;  // per layer: the layers it touches
};

template <class Accept>
std::optional<RaycastHit> ContactSystem::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask,
                                                 Accept&& accept) const {
  std::optional<RaycastHit> best;
  for (Collider* c : colliders.Active()) {
    if (!((layerMask >> (static_cast<uint32_t>(c->layer) & 31u)) & 1u)) continue;
    const std::optional<float> t = engine::Raycast(c->Shape(), ray, best ? best->distance : maxDistance);
    if (!t || (best && *t >= best->distance) || !accept(*c)) continue;
    best = RaycastHit{c, *t, ray.origin + ray.direction * *t};
  }
  return best;
}

}  // namespace engine
