#include "engine/particles/particle_images.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include <glm/glm.hpp>

namespace engine {

namespace {

constexpr int kSize = 64;              // pixels each way
constexpr float kEdge = 1.5f / kSize;  // the soft edge, in the shape's units (the image spans -1..1)

float Smooth(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

/// Coverage of a shape given by its signed distance (negative inside).
float Fill(float distance) { return 1 - Smooth(-kEdge, kEdge, distance); }

/// Signed distance to a five-pointed star of outer radius `r`; `inner` is how
/// far in its valleys reach (0..1).
float Star(glm::vec2 p, float r, float inner) {
  const glm::vec2 k1(0.809016994f, -0.587785252f);  // cos and sin of the 36 degree fold
  const glm::vec2 k2(-k1.x, k1.y);
  p.x = std::abs(p.x);
  p -= 2.0f * std::max(glm::dot(k1, p), 0.0f) * k1;
  p -= 2.0f * std::max(glm::dot(k2, p), 0.0f) * k2;
  p.x = std::abs(p.x);
  p.y -= r;
  const glm::vec2 ba = inner * glm::vec2(-k1.y, k1.x) - glm::vec2(0, 1);
  const float h = std::clamp(glm::dot(p, ba) / glm::dot(ba, ba), 0.0f, r);
  const float side = p.y * ba.x - p.x * ba.y;
  return glm::length(p - ba * h) * (side < 0 ? -1.0f : 1.0f);
}

/// A halo around a shape, so that small sprites read as light.
float Halo(float distance, float reach) { return distance <= 0 ? 1 : std::exp(-distance / reach); }

float StarAlpha(glm::vec2 p) {
  constexpr float kRound = 0.08f;  // plump, toy-like points
  const float d = Star(p, 0.8f, 0.5f) - kRound;
  return std::max(Fill(d), 0.35f * Halo(d, 0.08f));
}

float SparkAlpha(glm::vec2 p) {
  // a four-pointed glint: an astroid, thin arms and a bright heart
  const float arms = std::sqrt(std::abs(p.x)) + std::sqrt(std::abs(p.y));
  const float core = glm::length(p);
  return std::clamp(Fill(arms - 0.9f) * (1 - core) * 1.6f + 0.6f * Halo(core - 0.12f, 0.1f) - 0.05f, 0.0f, 1.0f);
}

float RingAlpha(glm::vec2 p) {
  const float d = std::abs(glm::length(p) - 0.72f) - 0.1f;
  return std::max(Fill(d), 0.4f * Halo(d, 0.06f));
}

float GlowAlpha(glm::vec2 p) {
  const float r = std::min(glm::length(p), 1.0f);
  return (1 - r) * (1 - r);
}

float PuffAlpha(glm::vec2 p) {
  // a cloud of overlapping lumps, a little thinner at the rim
  static constexpr std::array<glm::vec3, 6> kLumps{{
      {0.0f, 0.05f, 0.5f},
      {-0.38f, -0.12f, 0.36f},
      {0.4f, -0.1f, 0.38f},
      {-0.18f, 0.35f, 0.32f},
      {0.22f, 0.32f, 0.34f},
      {0.02f, -0.32f, 0.36f},
  }};
  float d = 1e9f;
  for (const glm::vec3& lump : kLumps) d = std::min(d, glm::length(p - glm::vec2(lump)) - lump.z);
  const float body = 1 - Smooth(-0.25f, 0.04f, d);  // soft all the way in
  return std::clamp(body * (0.75f + 0.25f * Fill(d + 0.2f)), 0.0f, 1.0f);
}

float StreakAlpha(glm::vec2 p) {
  // a long thin lens across the image, brightest along its middle
  const float across = std::abs(p.y) / (0.16f * std::max(0.0f, 1 - p.x * p.x));
  return p.x * p.x >= 1 ? 0 : std::clamp(1 - across * across, 0.0f, 1.0f);
}

float ChipAlpha(glm::vec2 p) {
  // a rounded slip of paper, twice as long as it is wide
  const glm::vec2 half{0.42f, 0.8f};
  const float round = 0.12f;
  const glm::vec2 q = glm::abs(p) - half + round;
  const float d = glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - round;
  return Fill(d);
}

Image Draw(const std::function<float(glm::vec2)>& alpha) {
  Image image;
  image.width = image.height = kSize;
  image.rgba.resize(static_cast<size_t>(kSize) * kSize * 4);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // pixel centres over -1..1, y up
      const glm::vec2 p{(x + 0.5f) / kSize * 2 - 1, 1 - (y + 0.5f) / kSize * 2};
      const float a = std::clamp(alpha(p), 0.0f, 1.0f);
      uint8_t* px = &image.rgba[(static_cast<size_t>(y) * kSize + static_cast<size_t>(x)) * 4];
      px[0] = px[1] = px[2] = 255;
      px[3] = static_cast<uint8_t>(std::lround(a * 255));
    }
  image.version = 1;
  return image;
}

}  // namespace

std::optional<Image> MakeParticleImage(std::string_view shape) {
  if (shape == "star") return Draw(StarAlpha);
  if (shape == "spark") return Draw(SparkAlpha);
  if (shape == "ring") return Draw(RingAlpha);
  if (shape == "glow") return Draw(GlowAlpha);
  if (shape == "puff") return Draw(PuffAlpha);
  if (shape == "chip") return Draw(ChipAlpha);
  if (shape == "streak") return Draw(StreakAlpha);
  return std::nullopt;
}

}  // namespace engine
