// What one particle system emits and how its particles live, as plain data:
// filled by effect files (see `EffectLibrary`) or by code. Seconds, degrees and
// world units throughout; colours are straight RGBA, 0..1.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/animation/curve.h"
#include "engine/render/image_store.h"

namespace engine {

/// A value picked at random between `min` and `max` for each particle.
struct FloatRange {
  float min = 0;
  float max = 0;
};

/// Colours over 0..1, mixed linearly between keys; empty is white.
struct ColourGradient {
  struct Key {
    float t = 0;
    glm::vec4 colour{1.0f};
  };
  std::vector<Key> keys;  // sorted by t

  glm::vec4 Evaluate(float t) const;
};

/// Where particles start and which way they go, in the system's local space.
enum class EmitShape {
  Point,       // from the centre, in every direction
  Sphere,      // from inside a ball of `radius`, outwards
  Hemisphere,  // the upper half of that ball, outwards and up
  Cone,        // from a disc of `radius` across local y, up within `angle` of +y
  Ring,        // from a circle of `radius` across local y, outwards along the ground
  Box,         // from inside a box of `boxSize`, up +y
};

enum class SimulationSpace {
  World,  // particles stay where they were born when the system moves
  Local,  // particles move with the system
};

enum class ParticleBlend { Alpha, Additive };

/// What a system does once it has stopped and its last particle has died.
enum class WhenDone { Nothing, Deactivate, Destroy };

/// `count` particles at once, `time` seconds into each cycle, repeated
/// `cycles` times `interval` apart.
struct Burst {
  float time = 0;
  int minCount = 1;
  int maxCount = 1;
  int cycles = 1;
  float interval = 0.1f;
};

struct ParticleSettings {
  // ---- timing -----------------------------------------------------------
  float duration = 1;  // one emission cycle
  bool looping = false;
  float startDelay = 0;
  bool playOnEnable = true;   // starts afresh whenever its object is switched on
  bool unscaledTime = false;  // plays on while the game is paused
  int maxParticles = 200;

  // ---- emission ---------------------------------------------------------
  float rate = 0;  // particles a second, over the cycle
  std::vector<Burst> bursts;

  // ---- birth ------------------------------------------------------------
  EmitShape shape = EmitShape::Cone;
  float radius = 0;
  float angle = 25;  // a cone's half angle
  glm::vec3 boxSize{1.0f};
  FloatRange lifetime{1, 1};
  FloatRange speed{1, 1};
  FloatRange size{0.2f, 0.2f};  // full width
  FloatRange rotation{0, 0};    // degrees
  FloatRange spin{0, 0};        // degrees a second
  glm::vec4 colourA{1.0f};      // a particle's colour lies between these two
  glm::vec4 colourB{1.0f};

  // ---- life -------------------------------------------------------------
  glm::vec3 gravity{0.0f};        // acceleration, in the simulation space
  float drag = 0;                 // share of speed lost per second, as a rate (2: to 13 % in a second)
  Curve sizeOverLife;             // times the start size, over 0..1 of life; empty is 1
  ColourGradient colourOverLife;  // times the start colour

  // ---- drawing ----------------------------------------------------------
  SimulationSpace space = SimulationSpace::World;
  ParticleBlend blend = ParticleBlend::Alpha;
  std::string sprite;  // a built-in shape (see particle_images.h) or an image name
  ImageId image = 0;   // set in place of `sprite`; 0 with no sprite draws a soft dot

  WhenDone whenDone = WhenDone::Nothing;
};

}  // namespace engine
