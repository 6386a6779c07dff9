/*
 * Ties a world's particle systems to its frame loop and its renderer. Construction finds or
 * provides the shared particle list, hooks `Gather` into it and registers `Step`; destruction
 * takes these back. `Step` advances the active systems and only marks the list stale, and `Gather`
 * fills it when it is next read, from the state that step left.
 */
#include "engine/particles/particle_runner.h"

#include "engine/core/log.h"
#include "engine/particles/particle_images.h"
#include "engine/particles/particle_system.h"
#include "engine/render/image_store.h"
#include "engine/scene/world.h"

namespace engine {

ParticleRunner::ParticleRunner(World& world) : world(world), seeds(world.random.Engine()()) {
  list = world.Service<ParticleList>();
  if (!list) {
    ownList = std::make_unique<ParticleList>();
    list = ownList.get();
    world.Provide<ParticleList>(list);
  }
  list->gather = [this](std::vector<Particle3D>& out) { Gather(out); };
  world.Provide<ParticleRunner>(this);
  systemId = world.AddSystem(Phase::Animate, [this](float) { Step(); });
}

ParticleRunner::~ParticleRunner() {
  world.RemoveSystem(systemId);
  list->gather = nullptr;
  // A service is withdrawn only if it is still this runner's own, so a replacement, or a list that
  // was there before, stays.
  if (world.Service<ParticleRunner>() == this) world.Provide<ParticleRunner>(nullptr);
  if (ownList && world.Service<ParticleList>() == ownList.get()) world.Provide<ParticleList>(nullptr);
}

ImageId ParticleRunner::ImageFor(const std::string& sprite) {
  if (sprite.empty()) return 0;
  if (auto it = images.find(sprite); it != images.end()) return it->second;
  ImageId id = 0;
  if (ImageStore* store = world.Service<ImageStore>()) {
    if (auto shape = MakeParticleImage(sprite)) {
      id = store->Add(std::move(*shape), "particles/" + sprite);
    } else {
      id = store->FindByName(sprite);
    }
  }
  if (id == 0) LogWarning("Particles: no sprite '" + sprite + "'; drawing dots");
  // A miss is kept too, as 0, so an unknown name is searched for and warned about once.
  images[sprite] = id;
  return id;
}

void ParticleRunner::Step() {
  const Time& time = world.time;
  systems.ForEachActive(
      [&](ParticleSystem& s) { s.Simulate(s.settings.unscaledTime ? time.unscaledDeltaTime : time.deltaTime); });
  list->MarkStale();
}

void ParticleRunner::Gather(std::vector<Particle3D>& out) {
  systems.ForEachActive([&](ParticleSystem& s) {
    if (s.IsAlive()) s.Collect(out);
  });
}

}  // namespace engine
