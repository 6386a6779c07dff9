// Playing and stopping a particle system and its children; the simulation
// itself is in particle_simulation.cpp.
#include "engine/particles/particle_system.h"

#include "engine/particles/particle_runner.h"
#include "engine/scene/world.h"

namespace engine {

void ParticleSystem::OnEnable() {
  if (auto* runner = GetWorld().Service<ParticleRunner>()) runner->Add(*this);
  if (settings.playOnEnable) {
    particles.clear();
    BeginCycle();
  }
}

void ParticleSystem::OnDisable() {
  particles.clear();
  playing = false;
}

void ParticleSystem::OnDestroy() {
  if (auto* runner = GetWorld().Service<ParticleRunner>()) runner->Remove(*this);
}

template <class Visit>
void ParticleSystem::ForTree(bool withChildren, Visit&& visit) {
  if (!withChildren) {
    visit(*this);
    return;
  }
  // As GetAllInChildren would list them, without gathering them: effects play
  // and stop every frame of a fight.
  const auto walk = [&](const auto& self, const GameObject& object) -> void {
    object.ForEachComponent<ParticleSystem>(visit);
    for (size_t i = 0; i < object.Children().size(); ++i) {
      const GameObject& child = *object.Children()[i];
      if (child.IsAlive() && child.ActiveSelf()) self(self, child);
    }
  };
  walk(walk, Owner());
}

void ParticleSystem::BeginCycle() {
  playing = true;
  fresh = true;
  time = 0;
  rateCarry = 0;
  ParticleRunner* runner = GetWorld().Service<ParticleRunner>();
  random.Seed(runner ? runner->NextSeed() : Handle().index);
}

void ParticleSystem::Play(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& s) {
    if (!s.playing) s.BeginCycle();
  });
}

void ParticleSystem::Stop(ParticleStop how, bool withChildren) {
  ForTree(withChildren, [how](ParticleSystem& s) {
    s.playing = false;
    if (how == ParticleStop::Clear) s.particles.clear();
  });
}

void ParticleSystem::Restart(bool withChildren) {
  Stop(ParticleStop::Clear, withChildren);
  Play(withChildren);
}

void ParticleSystem::Emit(int count) { Spawn(count, 0, 0); }

// Both are asked every frame while effects play: they look through the tree
// without gathering it.
bool ParticleSystem::IsPlaying(bool withChildren) const {
  if (!withChildren) return playing;
  return Owner().AnyInChildren<ParticleSystem>([](const ParticleSystem& s) { return s.playing; });
}

bool ParticleSystem::IsFinished(bool withChildren) const {
  const auto busy = [](const ParticleSystem& s) { return s.playing || !s.particles.empty(); };
  if (!withChildren) return !busy(*this);
  return !Owner().AnyInChildren<ParticleSystem>(busy);
}

}  // namespace engine
