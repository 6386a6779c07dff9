// An emitter of particles on an object, and the root of an effect: the
// particle systems on the objects below it are its children, which `Play`,
// `Stop` and the queries reach too unless asked not to. The world's
// `ParticleRunner` steps every active system each frame (`Phase::Animate`) and
// hands the live particles to the renderer when it draws.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/particles/particle_random.h"
#include "engine/particles/particle_settings.h"
#include "engine/render/particle_list.h"
#include "engine/scene/component.h"

namespace engine {

enum class ParticleStop {
  StopEmitting,  // what is alive lives out its life
  Clear,         // everything goes at once
};

class ParticleSystem final : public Component {
 public:
  ParticleSettings settings;

  /// Starts emitting from the start of a cycle; a system that is playing goes on.
  void Play(bool withChildren = true);
  void Stop(ParticleStop how = ParticleStop::StopEmitting, bool withChildren = true);
  /// Clears and plays again from the start.
  void Restart(bool withChildren = true);
  /// Emits `count` particles now, playing or not.
  void Emit(int count);

  /// Emitting (its cycle has not ended and it was not stopped).
  bool IsPlaying(bool withChildren = true) const;
  /// Not emitting, and not one particle left.
  bool IsFinished(bool withChildren = true) const;
  size_t ParticleCount() const { return particles.size(); }

  /// Moves the simulation on by `dt` seconds. Called by the `ParticleRunner`.
  void Simulate(float dt);
  /// Adds the live particles, placed in the world, to `out`.
  void Collect(std::vector<Particle3D>& out) const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct Particle {
    glm::vec3 position{0.0f};  // in the simulation space
    glm::vec3 velocity{0.0f};
    float age = 0;
    float lifetime = 1;
    float size = 0.2f;
    float rotation = 0;  // radians
    float spin = 0;      // radians a second
    glm::vec4 colour{1.0f};
  };

  /// Calls `visit` with this system, or with every one of its tree.
  template <class Visit>
  void ForTree(bool withChildren, Visit&& visit);
  void BeginCycle();
  void Spawn(int count, float agedFrom, float agedTo);
  void Age(Particle& p, float dt) const;
  void EmitFor(double from, double to);
  void FinishIfDone();

  std::vector<Particle> particles;
  ParticleRandom random;
  bool playing = false;
  bool fresh = false;   // the cycle's start has not been emitted yet: a burst at 0 still fires
  double time = 0;      // seconds since Play, the delay included
  float rateCarry = 0;  // a share of a particle owed to the next step
  ImageId image = 0;    // the sprite, once found
  bool imageResolved = false;
};

}  // namespace engine
