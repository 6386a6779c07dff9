#include "engine/render/primitives.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace engine::shapes {

namespace {

constexpr float kSamePoint = 1e-6f;

/// Every triangle is wound so that (b - a) x (c - a) points out of the shape.
void Triangle(Mesh& m, uint32_t a, uint32_t b, uint32_t c) {
  m.indices.push_back(a);
  m.indices.push_back(b);
  m.indices.push_back(c);
}

void ArcProfile(std::vector<ProfilePoint>& profile, glm::vec2 centre, float radius, float fromAngle, float toAngle,
                int steps) {
  for (int i = 0; i <= steps; ++i) {
    const float a = fromAngle + (toAngle - fromAngle) * static_cast<float>(i) / static_cast<float>(steps);
    const glm::vec2 n{std::cos(a), std::sin(a)};
    profile.push_back({std::max(0.0f, centre.x + n.x * radius), centre.y + n.y * radius, n});
  }
}

}  // namespace

int SegmentsFor(float radius, float detail, int lo, int hi) {
  // a hero's head (radius 0.3) gets 21, an eye 6; the few big round forms make
  // the silhouette, so they get the triangles
  constexpr float kBase = 3.0f;
  constexpr float kSegmentsPerUnit = 60.0f;
  const int n = static_cast<int>(std::round((kBase + radius * kSegmentsPerUnit) * detail));
  return std::clamp(n, lo, std::max(lo, hi));
}

void Lathe(Mesh& out, const std::vector<ProfilePoint>& profile, int segments, float sweepDegrees) {
  if (profile.size() < 2 || segments < 3) return;
  const bool closed = sweepDegrees >= 360.0f - 1e-3f;
  const float sweep = glm::radians(std::min(sweepDegrees, 360.0f));
  const float start = closed ? 0.0f : -0.5f * sweep;  // an open arc is centred on +x
  const int columns = closed ? segments : segments + 1;
  const auto base = static_cast<uint32_t>(out.positions.size());
  for (const ProfilePoint& p : profile) {
    for (int s = 0; s < columns; ++s) {
      const float a = start + sweep * static_cast<float>(s) / static_cast<float>(segments);
      const float c = std::cos(a), sn = std::sin(a);
      out.positions.emplace_back(p.r * c, p.y, p.r * sn);
      out.normals.push_back(glm::normalize(glm::vec3(p.normal.x * c, p.normal.y, p.normal.x * sn)));
    }
  }
  const auto cols = static_cast<uint32_t>(columns);
  for (size_t i = 0; i + 1 < profile.size(); ++i) {
    const ProfilePoint& lo = profile[i];
    const ProfilePoint& hi = profile[i + 1];
    const bool sameSpot = std::abs(lo.r - hi.r) < kSamePoint && std::abs(lo.y - hi.y) < kSamePoint;
    if (sameSpot) continue;  // a crease: no surface between the two normals
    const bool loPole = lo.r < kSamePoint, hiPole = hi.r < kSamePoint;
    if (loPole && hiPole) continue;
    const uint32_t row0 = base + static_cast<uint32_t>(i) * cols;
    const uint32_t row1 = row0 + cols;
    for (int s = 0; s < segments; ++s) {
      const auto s0 = static_cast<uint32_t>(s);
      const uint32_t s1 = closed ? static_cast<uint32_t>((s + 1) % segments) : s0 + 1;
      // going up the profile and round from +x towards +z faces outward
      if (!loPole) Triangle(out, row0 + s0, row1 + s0, row0 + s1);
      if (!hiPole) Triangle(out, row0 + s1, row1 + s0, row1 + s1);
    }
  }
}

void Sphere(Mesh& out, float radius, int segments, int rings) {
  std::vector<ProfilePoint> profile;
  rings = std::max(3, rings > 0 ? rings : segments / 2);
  ArcProfile(profile, {0, 0}, radius, -glm::half_pi<float>(), glm::half_pi<float>(), rings);
  Lathe(out, profile, segments);
}

void Capsule(Mesh& out, float length, float r0, float r1, int segments) {
  length = std::max(length, 0.0f);
  // the cone touches both spheres where its normal leans by `lean` towards the smaller end
  const float ratio = length > kSamePoint ? std::clamp((r0 - r1) / length, -0.999f, 0.999f) : 0.0f;
  const float lean = std::asin(ratio);
  const int rings = std::max(2, segments / 4);
  std::vector<ProfilePoint> profile;
  ArcProfile(profile, {0, 0}, r0, -glm::half_pi<float>(), lean, rings);
  ArcProfile(profile, {0, length}, r1, lean, glm::half_pi<float>(), rings);
  Lathe(out, profile, segments);
}

void Cylinder(Mesh& out, float length, float r0, float r1, int segments, bool caps) {
  const glm::vec2 side = glm::normalize(glm::vec2(length, r0 - r1));  // outward normal of the slanted side
  std::vector<ProfilePoint> profile;
  if (caps && r0 > kSamePoint) {
    profile.push_back({0, 0, {0, -1}});
    profile.push_back({r0, 0, {0, -1}});
  }
  profile.push_back({r0, 0, side});
  profile.push_back({r1, length, side});
  if (caps && r1 > kSamePoint) {
    profile.push_back({r1, length, {0, 1}});
    profile.push_back({0, length, {0, 1}});
  }
  Lathe(out, profile, segments);
}

void RoundedBox(Mesh& out, glm::vec3 size, float radius, int cornerSteps) {
  const glm::vec3 half = size * 0.5f;
  radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
  const glm::vec3 inner = half - glm::vec3(radius);
  cornerSteps = radius > kSamePoint ? std::max(1, cornerSteps) : 0;
  // sample coordinates along an axis of half-size h: the flat middle, and the
  // rounded zone spaced so that the normals turn in even steps
  const auto coords = [&](float innerHalf) {
    std::vector<float> c;
    for (int k = cornerSteps; k >= 1; --k)
      c.push_back(-innerHalf - radius * std::tan(glm::quarter_pi<float>() * k / cornerSteps));
    c.push_back(-innerHalf);
    if (innerHalf > kSamePoint) c.push_back(innerHalf);
    for (int k = 1; k <= cornerSteps; ++k)
      c.push_back(innerHalf + radius * std::tan(glm::quarter_pi<float>() * k / cornerSteps));
    return c;
  };
  const std::vector<float> axes[3] = {coords(inner.x), coords(inner.y), coords(inner.z)};
  // each face: the axis it faces along, its sign, and the two axes across it
  struct Face {
    int axis, u, v;
    float sign;
  };
  const Face faces[6] = {{0, 2, 1, 1}, {0, 1, 2, -1}, {1, 0, 2, 1}, {1, 2, 0, -1}, {2, 1, 0, 1}, {2, 0, 1, -1}};
  for (const Face& f : faces) {
    const auto base = static_cast<uint32_t>(out.positions.size());
    const std::vector<float>& us = axes[f.u];
    const std::vector<float>& vs = axes[f.v];
    for (float vCoord : vs) {
      for (float uCoord : us) {
        glm::vec3 p;
        p[f.axis] = f.sign * (inner[f.axis] + radius);
        p[f.u] = uCoord;
        p[f.v] = vCoord;
        const glm::vec3 core = glm::clamp(p, -inner, inner);
        glm::vec3 n = p - core;
        const float len = glm::length(n);
        n = len > kSamePoint ? n / len : glm::vec3(0);
        if (len <= kSamePoint) n[f.axis] = f.sign;
        out.positions.push_back(core + n * radius + (radius <= kSamePoint ? p - core : glm::vec3(0)));
        out.normals.push_back(n);
      }
    }
    const auto nu = static_cast<uint32_t>(us.size());
    for (uint32_t j = 0; j + 1 < vs.size(); ++j) {
      for (uint32_t i = 0; i + 1 < nu; ++i) {
        const uint32_t a = base + j * nu + i, b = a + 1, c = a + nu, d = c + 1;
        Triangle(out, a, c, b);
        Triangle(out, b, c, d);
      }
    }
  }
}

void Torus(Mesh& out, float radius, float tube, int segments, int tubeSegments, float sweepDegrees) {
  std::vector<ProfilePoint> profile;
  ArcProfile(profile, {radius, 0}, tube, -glm::pi<float>(), glm::pi<float>(), std::max(3, tubeSegments));
  // the arc starts at the inside bottom and runs out and over; round the ring
  Lathe(out, profile, segments, sweepDegrees);
}

}  // namespace engine::shapes
