// A particle system's simulation: emission by rate and bursts, birth by shape,
// motion over life, and what the renderer is handed.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/particles/particle_runner.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/vector_math.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;
constexpr double kShortestCycle = 1e-3;  // a cycle below this would emit its bursts without end

float Pick(ParticleRandom& random, const FloatRange& range) { return random.Range(range.min, range.max); }

/// A direction within `degrees` of +y, spread evenly over that cap.
glm::vec3 InCap(ParticleRandom& random, float degrees) {
  const float cosMax = std::cos(glm::radians(std::clamp(degrees, 0.0f, 180.0f)));
  // The area of a sphere between two heights depends only on their difference, so an even height
  // gives an even spread; an even angle would crowd the pole. For 60 degrees cosMax is 0.5 and the
  // height falls between 0.5 and 1.
  const float cosTheta = 1 - random.Value() * (1 - cosMax);
  const float sinTheta = std::sqrt(std::max(0.0f, 1 - cosTheta * cosTheta));
  const float phi = random.Range(0, kTau);
  return {sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi)};
}

// The longest of the three axes, as a particle has one size: a scale of (1, 3, 2) gives 3.
float UniformScale(const glm::mat4& m) {
  return std::max({glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
}

}  // namespace

// Velocity changes before position, so a step moves by the new velocity. `Spawn` uses this too, to
// bring a newborn up to date.
void ParticleSystem::Age(Particle& p, float dt) const {
  p.age += dt;
  p.velocity += settings.gravity * dt;
  if (settings.drag > 0) p.velocity *= std::exp(-settings.drag * dt);  // the same loss at any frame rate
  p.position += p.velocity * dt;
  p.rotation += p.spin * dt;
}

void ParticleSystem::Simulate(float dt) {
  // Looked up once, on the first step, when the settings have been filled; later changes to
  // `image` or `sprite` are not picked up. An image set directly wins over the name.
  if (!imageResolved) {
    imageResolved = true;
    image = settings.image;
    if (image == 0 && !settings.sprite.empty())
      if (auto* runner = GetWorld().Service<ParticleRunner>()) image = runner->ImageFor(settings.sprite);
  }
  // The old particles age before new ones are emitted, because `Spawn` ages its own; the other way
  // round newborns would be moved twice.
  for (Particle& p : particles) Age(p, dt);
  std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
  if (playing) {
    const double from = time;
    time += dt;
    EmitFor(from, time);
  }
  FinishIfDone();
}

void ParticleSystem::EmitFor(double from, double to) {
  const double delay = settings.startDelay;
  // Leaving here keeps `fresh` set, so a burst at 0 still fires on the step that ends the delay.
  if (to < delay) return;
  const bool inclusive = std::exchange(fresh, false);
  const double cycle = std::max(static_cast<double>(settings.duration), kShortestCycle);
  double a = std::max(from - delay, 0.0);
  double b = to - delay;
  // A single cycle emits nothing past its end: with a duration of 1, a step from 0.75 to 1.25
  // counts as 0.75 to 1.
  if (!settings.looping) {
    a = std::min(a, cycle);
    b = std::min(b, cycle);
  }

  // by rate: spread over the step, each particle as old as its birth was long ago
  rateCarry += static_cast<float>(settings.rate * (b - a));
  // Whole particles are born now and the fraction waits: at a rate of 6 and steps of 0.25, 1.5 are
  // owed, so one is born and 0.5 carried, and the next step makes two.
  if (const int n = static_cast<int>(rateCarry); n > 0) {
    rateCarry -= static_cast<float>(n);
    Spawn(n, static_cast<float>(b - a), 0);
  }

  // bursts: once per crossing of their times in every cycle the step spans
  const int64_t first = static_cast<int64_t>(std::floor(a / cycle));
  const int64_t last = settings.looping ? static_cast<int64_t>(std::floor(b / cycle)) : 0;
  // A long step may span several cycles. With a looping cycle of 1, a step from 0.9 to 2.1 visits
  // cycles 0 to 2, and a burst at 0.5 fires once, at 1.5.
  for (int64_t c = first; c <= last; ++c) {
    for (const Burst& burst : settings.bursts) {
      for (int k = 0; k < std::max(burst.cycles, 1); ++k) {
        const double inCycle = burst.time + static_cast<double>(k) * burst.interval;
        if (inCycle > cycle) break;
        const double at = static_cast<double>(c) * cycle + inCycle;
        // The step excludes its start and includes its end, so a burst exactly on the border of
        // two steps fires in the first one only. `inclusive` lets the very first step take its
        // start as well.
        if ((at > a || (inclusive && at >= a)) && at <= b) {
          // Both ends count: 2 to 4 gives three choices. A maximum below the minimum leaves one
          // choice, the minimum, and keeps the divisor above 0.
          const uint32_t choices = static_cast<uint32_t>(std::max(burst.maxCount - burst.minCount + 1, 1));
          const int count = burst.minCount + static_cast<int>(random.Bits() % choices);
          Spawn(count, static_cast<float>(b - at), static_cast<float>(b - at));
        }
      }
    }
  }
  // Cleared after emitting, so the last step still gives what was due up to the end of the cycle.
  if (!settings.looping && to - delay >= cycle) playing = false;
}

void ParticleSystem::Spawn(int count, float agedFrom, float agedTo) {
  if (count <= 0) return;
  const ParticleSettings& s = settings;
  // Room for the most there can be, taken once: pooled effects play again and again.
  if (const auto most = static_cast<size_t>(std::max(s.maxParticles, 0)); particles.capacity() < most)
    particles.reserve(most);
  const glm::mat4 world = transform().WorldMatrix();
  const float scale = UniformScale(world);
  // Births beyond `maxParticles` are dropped, not put off to a later step.
  for (int i = 0; i < count && particles.size() < static_cast<size_t>(std::max(s.maxParticles, 0)); ++i) {
    glm::vec3 position{0.0f};
    glm::vec3 direction{0, 1, 0};
    switch (s.shape) {
      case EmitShape::Point:
        direction = random.OnSphere();
        break;
      case EmitShape::Sphere:
      case EmitShape::Hemisphere:
        direction = random.OnSphere();
        if (s.shape == EmitShape::Hemisphere) direction.y = std::abs(direction.y);
        // Volume grows with the cube of the radius, so the cube root fills the ball evenly: 0.125
        // lands at half the radius, which encloses an eighth of the volume.
        position = direction * s.radius * std::cbrt(random.Value());
        break;
      case EmitShape::Cone: {
        // The same for a disc, where area grows with the square: 0.25 lands at half the radius.
        const float r = s.radius * std::sqrt(random.Value());
        const float a = random.Range(0, kTau);
        position = {r * std::cos(a), 0, r * std::sin(a)};
        direction = InCap(random, s.angle);
        break;
      }
      case EmitShape::Ring: {
        const float a = random.Range(0, kTau);
        const float lift = glm::radians(random.Range(0, s.angle));
        position = s.radius * glm::vec3(std::cos(a), 0, std::sin(a));
        direction = {std::cos(lift) * std::cos(a), std::sin(lift), std::cos(lift) * std::sin(a)};
        break;
      }
      case EmitShape::Box:
        position = (glm::vec3(random.Value(), random.Value(), random.Value()) - 0.5f) * s.boxSize;
        // The box also spreads its directions within `angle` of +y; only an angle of 0 sends them
        // straight up.
        direction = InCap(random, s.angle);
        break;
    }
    Particle p;
    p.lifetime = Pick(random, s.lifetime);
    const float speed = Pick(random, s.speed);
    p.size = Pick(random, s.size);
    p.rotation = glm::radians(Pick(random, s.rotation));
    p.spin = glm::radians(Pick(random, s.spin));
    p.colour = glm::mix(s.colourA, s.colourB, random.Value());
    if (s.space == SimulationSpace::World) {
      position = glm::vec3(world * glm::vec4(position, 1.0f));
      // Back to unit length after the matrix, so the object's scale alters place and size but not
      // speed.
      direction = SafeNormalize(glm::mat3(world) * direction);
      p.size *= scale;
    }
    p.position = position;
    p.velocity = direction * speed;
    // born part-way through the step: move it on by the time it has lived
    const float age = agedFrom + (agedTo - agedFrom) * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
    // Ages sit at the middle of equal shares of the step: two particles from 0.1 to 0 are 0.075
    // and 0.025 old. A burst passes equal ends, so its particles share one age.
    Age(p, age);
    // Only particles with a lifetime above 0 are stored, which `Collect` relies on when it divides
    // by it.
    if (p.lifetime > 0 && p.age < p.lifetime) particles.push_back(p);
  }
}

void ParticleSystem::Collect(std::vector<Particle3D>& out) const {
  const glm::mat4 world = transform().WorldMatrix();
  const bool local = settings.space == SimulationSpace::Local;
  // World particles took the object's scale at birth, so applying it here would count it twice;
  // local ones follow the transform as it is now.
  const float scale = local ? UniformScale(world) : 1.0f;
  for (const Particle& p : particles) {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    Particle3D q;
    q.position = local ? glm::vec3(world * glm::vec4(p.position, 1.0f)) : p.position;
    q.size = p.size * scale * (settings.sizeOverLife.Empty() ? 1.0f : settings.sizeOverLife.Evaluate(t));
    q.rotation = p.rotation;
    q.colour = p.colour * settings.colourOverLife.Evaluate(t);
    q.image = image;
    q.additive = settings.blend == ParticleBlend::Additive;
    q.layer = Owner().layer;
    if (q.size > 0 && q.colour.a > 0) out.push_back(q);
  }
}

void ParticleSystem::FinishIfDone() {
  // The cheap tests on this system come first, and the tree is searched only once it is done
  // itself. Children still playing or with live particles hold the action back.
  if (settings.whenDone == WhenDone::Nothing || playing || !particles.empty() || !IsFinished(true)) return;
  if (settings.whenDone == WhenDone::Deactivate) {
    Owner().SetActive(false);
  } else {
    Owner().Destroy();
  }
}

glm::vec4 ColourGradient::Evaluate(float t) const {
  if (keys.empty()) return glm::vec4(1.0f);
  if (t <= keys.front().t) return keys.front().colour;
  if (t >= keys.back().t) return keys.back().colour;
  for (size_t i = 1; i < keys.size(); ++i)
    if (t <= keys[i].t) {
      // The keys must be sorted for this search. Between keys at 0.2 and 0.6, a t of 0.3 gives a
      // weight of 0.25 towards the later one.
      const float span = keys[i].t - keys[i - 1].t;
      const float w = span > 0 ? (t - keys[i - 1].t) / span : 1.0f;
      return glm::mix(keys[i - 1].colour, keys[i].colour, w);
    }
  return keys.back().colour;
}

}  // namespace engine
