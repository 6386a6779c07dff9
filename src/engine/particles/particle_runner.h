// Steps every active particle system of a world once a frame, in
// `Phase::Animate`, and gathers their live particles into the world's
// `ParticleList` when the renderer reads it (providing one if the world has none). One
// per world: make it after the `AnimatorSystem` and the `Tweener`, so that
// effects started by clip events and tweens show in the same frame.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/particles/particle_random.h"
#include "engine/render/particle_list.h"
#include "engine/scene/component_registry.h"

namespace engine {

class ParticleSystem;
class World;

class ParticleRunner {
 public:
  explicit ParticleRunner(World& world);
  ~ParticleRunner();
  ParticleRunner(const ParticleRunner&) = delete;
  ParticleRunner& operator=(const ParticleRunner&) = delete;

  /// A seed for a system that starts: drawn from a generator that the world's
  /// random generator seeded once, so effects never shift the game's own draws.
  uint64_t NextSeed() { return seeds.Bits(); }

  /// The image of a sprite name: a built-in shape (made into the world's
  /// `ImageStore` on first use) or an image stored under that name; 0 if none.
  ImageId ImageFor(const std::string& sprite);

  void Add(ParticleSystem& system) { systems.Add(system); }
  void Remove(const ParticleSystem& system) { systems.Remove(system); }
  /// The live particles, placed in the world, as they are now.
  const ParticleList& List() const {
    list->Current();
    return *list;
  }

 private:
  void Step();
  void Gather(std::vector<Particle3D>& out);

  World& world;
  int systemId = 0;
  ComponentRegistry<ParticleSystem> systems;
  std::unique_ptr<ParticleList> ownList;
  ParticleList* list = nullptr;
  ParticleRandom seeds;
  std::map<std::string, ImageId> images;
};

}  // namespace engine
