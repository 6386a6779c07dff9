/*
 * Holds the geometry behind contacts and picking: shape construction, bounds, overlap tests and
 * ray entry distances. Spheres and capsules are both treated as a segment swollen by a radius, so
 * their overlaps come down to one distance compared with a sum of radii. Box pairs use separating
 * axes instead, and a box against a swollen segment uses a numeric search. The ray tests measure
 * along `ray.direction`, which must have unit length for the results to be distances.
 */
#include "engine/physics/shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr float kParallel = 1e-8f;    // squared lengths below this count as parallel or degenerate
constexpr int kSegmentBoxSteps = 40;  // golden-section steps: far below a millimetre on a board
constexpr float kGolden = 0.618034f;

// The axes are orthonormal, so the transpose is the inverse rotation and brings the point into the
// box's frame. A point inside is not moved by the clamp, which makes its distance to the box 0.
glm::vec3 ClosestOnBox(glm::vec3 p, const WorldShape& box) {
  const glm::vec3 local = glm::transpose(box.axes) * (p - box.center);
  const glm::vec3 clamped = glm::clamp(local, -box.halfExtents, box.halfExtents);
  return box.center + box.axes * clamped;
}

float BoxDistance(glm::vec3 p, const WorldShape& box) { return glm::length(p - ClosestOnBox(p, box)); }

/// The least distance from segment a-b to a box. Distance to a convex set is
/// convex along a segment, so a golden-section search finds its minimum.
float SegmentBoxDistance(glm::vec3 a, glm::vec3 b, const WorldShape& box) {
  auto at = [&](float t) { return BoxDistance(a + (b - a) * t, box); };
  float lo = 0, hi = 1;
  float x1 = hi - kGolden * (hi - lo), x2 = lo + kGolden * (hi - lo);
  float f1 = at(x1), f2 = at(x2);
  for (int i = 0; i < kSegmentBoxSteps; ++i) {
    // Each round drops the part beyond the worse probe and reuses the better one, so it costs one
    // new distance. From 0..1 the probes are 0.382 and 0.618; if the first is nearer, the range
    // becomes 0..0.618 and the new probe is 0.236.
    if (f1 < f2) {
      hi = x2;
      x2 = x1;
      f2 = f1;
      x1 = hi - kGolden * (hi - lo);
      f1 = at(x1);
    } else {
      lo = x1;
      x1 = x2;
      f1 = f2;
      x2 = lo + kGolden * (hi - lo);
      f2 = at(x2);
    }
  }
  // The probes only close in on the ends of the segment, so the ends are measured too.
  return std::min({f1, f2, at(0), at(1)});
}

bool BoxesOverlap(const WorldShape& x, const WorldShape& y) {
  const glm::vec3 d = y.center - x.center;
  // Compares the distance between centres along the axis with the sum of both half-extents
  // projected on it. The axis need not be unit length, since both sides scale alike. Aligned boxes
  // of half size 0.5 with centres 1 apart give 1 > 1, so they touch.
  auto separated = [&](glm::vec3 axis) {
    if (glm::dot(axis, axis) < kParallel) return false;  // parallel edges: covered by the face axes
    float rx = 0, ry = 0;
    for (int i = 0; i < 3; ++i) {
      rx += std::abs(glm::dot(x.axes[i], axis)) * x.halfExtents[i];
      ry += std::abs(glm::dot(y.axes[i], axis)) * y.halfExtents[i];
    }
    return std::abs(glm::dot(d, axis)) > rx + ry;
  };
  // Two boxes are apart exactly when one of 15 axes separates them: the three face axes of each
  // and the nine cross products of their edges.
  for (int i = 0; i < 3; ++i)
    if (separated(x.axes[i]) || separated(y.axes[i])) return false;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (separated(glm::cross(x.axes[i], y.axes[j]))) return false;
  return true;
}

std::optional<float> RaySphere(glm::vec3 center, float radius, const Ray& ray) {
  const glm::vec3 m = ray.origin - center;
  const float b = glm::dot(m, ray.direction);
  const float c = glm::dot(m, m) - radius * radius;
  if (c <= 0 || b > 0) return std::nullopt;  // inside, or pointing away
  // The quadratic for a unit direction, halved. From 5 in front of the centre of a sphere of
  // radius 1, b is -5, c is 24 and disc is 1, so the entry is at 4.
  const float disc = b * b - c;
  if (disc < 0) return std::nullopt;
  return -b - std::sqrt(disc);
}

std::optional<float> RayBox(const WorldShape& box, const Ray& ray) {
  const glm::vec3 o = glm::transpose(box.axes) * (ray.origin - box.center);
  const glm::vec3 d = glm::transpose(box.axes) * ray.direction;
  float enter = -std::numeric_limits<float>::infinity();
  float leave = std::numeric_limits<float>::infinity();
  // Clips the ray to the slab of each axis in turn; it hits only if all the intervals share a
  // stretch. Starting at -3 along +x with half size 1, the x slab gives 2 to 4, so the entry is 2.
  for (int i = 0; i < 3; ++i) {
    const float h = box.halfExtents[i];
    // A ray that runs along the slab never crosses its faces: it is either between them throughout
    // or misses, and dividing by d would be meaningless.
    if (std::abs(d[i]) < kParallel) {
      if (std::abs(o[i]) > h) return std::nullopt;
      continue;
    }
    float t1 = (-h - o[i]) / d[i];
    float t2 = (h - o[i]) / d[i];
    if (t1 > t2) std::swap(t1, t2);
    enter = std::max(enter, t1);
    leave = std::min(leave, t2);
    if (enter > leave) return std::nullopt;
  }
  if (enter < 0) return std::nullopt;  // inside, or behind
  return enter;
}

std::optional<float> RayCapsule(const WorldShape& capsule, const Ray& ray) {
  const glm::vec3 axis = capsule.b - capsule.a;
  const float length2 = glm::dot(axis, axis);
  // A start in the middle of a long capsule is outside both end spheres, so without this check
  // they could report a hit from within.
  if (glm::length(ray.origin - ClosestOnSegment(ray.origin, capsule.a, capsule.b)) <= capsule.radius)
    return std::nullopt;
  std::optional<float> best;
  auto keep = [&](std::optional<float> t) {
    if (t && (!best || *t < *best)) best = t;
  };
  keep(RaySphere(capsule.a, capsule.radius, ray));
  keep(RaySphere(capsule.b, capsule.radius, ray));
  if (length2 < kParallel) return best;
  const float length = std::sqrt(length2);
  const glm::vec3 unit = axis / length;
  const glm::vec3 m = ray.origin - capsule.a;
  // Dropping the parts along the axis leaves a ray against a circle in the plane across it. Its
  // hit counts only between the two ends; beyond them the spheres decide.
  const glm::vec3 mp = m - glm::dot(m, unit) * unit;
  const glm::vec3 np = ray.direction - glm::dot(ray.direction, unit) * unit;
  const float qa = glm::dot(np, np);
  if (qa < kParallel) return best;
  const float qb = 2 * glm::dot(mp, np);
  const float qc = glm::dot(mp, mp) - capsule.radius * capsule.radius;
  const float disc = qb * qb - 4 * qa * qc;
  if (disc >= 0) {
    const float t = (-qb - std::sqrt(disc)) / (2 * qa);
    const float along = glm::dot(m + t * ray.direction, unit);
    if (t >= 0 && along >= 0 && along <= length) keep(t);
  }
  return best;
}

}  // namespace

WorldShape WorldShape::Sphere(glm::vec3 center, float radius) {
  WorldShape s;
  s.kind = Kind::Sphere;
  // Both ends sit on the centre, so segment code can take a sphere as a segment of no length.
  s.center = s.a = s.b = center;
  s.radius = radius;
  return s;
}

WorldShape WorldShape::Capsule(glm::vec3 a, glm::vec3 b, float radius) {
  WorldShape s;
  s.kind = Kind::Capsule;
  s.a = a;
  s.b = b;
  s.center = (a + b) * 0.5f;
  s.radius = radius;
  return s;
}

WorldShape WorldShape::Box(glm::vec3 center, glm::mat3 axes, glm::vec3 halfExtents) {
  WorldShape s;
  s.kind = Kind::Box;
  s.center = center;
  s.axes = axes;
  s.halfExtents = halfExtents;
  return s;
}

glm::vec3 ClosestOnSegment(glm::vec3 p, glm::vec3 a, glm::vec3 b) {
  const glm::vec3 ab = b - a;
  const float length2 = glm::dot(ab, ab);
  if (length2 < kParallel) return a;
  const float t = std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f);
  return a + ab * t;
}

float SegmentDistance(glm::vec3 p0, glm::vec3 p1, glm::vec3 q0, glm::vec3 q1) {
  const glm::vec3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
  const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
  float s = 0, t = 0;
  if (a < kParallel && e < kParallel) return glm::length(r);
  if (a < kParallel) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    const float c = glm::dot(d1, r);
    if (e < kParallel) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      const float b = glm::dot(d1, d2);
      const float denom = a * e - b * b;
      // Parallel segments have no single closest pair, so s starts at 0 and the clamping of t
      // below corrects it.
      s = denom > kParallel ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      // Clamping t moves the target point, so s must be solved again for it. For (0,0)-(4,0) and
      // (1,1)-(2,2), s is 0 and t is -1; with t at 0, s becomes 0.25 and the distance 1 rather
      // than 1.41.
      if (t < 0) {
        t = 0;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1) {
        t = 1;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  return glm::length((p0 + d1 * s) - (q0 + d2 * t));
}

ShapeBounds BoundsOf(const WorldShape& shape) {
  switch (shape.kind) {
    case WorldShape::Kind::Sphere:
      return {shape.center - glm::vec3(shape.radius), shape.center + glm::vec3(shape.radius)};
    case WorldShape::Kind::Capsule:
      return {glm::min(shape.a, shape.b) - glm::vec3(shape.radius),
              glm::max(shape.a, shape.b) + glm::vec3(shape.radius)};
    case WorldShape::Kind::Box: {
      glm::vec3 reach{0.0f};
      // Each box axis adds its absolute share to the reach. A box of half size 1 turned 45 degrees
      // about z reaches 0.707 + 0.707 = 1.414 along x.
      for (int i = 0; i < 3; ++i) reach += glm::abs(shape.axes[i]) * shape.halfExtents[i];
      return {shape.center - reach, shape.center + reach};
    }
  }
  return {};
}

bool Overlap(const WorldShape& x, const WorldShape& y) {
  using Kind = WorldShape::Kind;
  if (x.kind == Kind::Box && y.kind == Kind::Box) return BoxesOverlap(x, y);
  // Puts the box second. Two boxes were dealt with above, so this recurses once at most.
  if (x.kind == Kind::Box) return Overlap(y, x);
  // x is a sphere or a capsule: a segment (a point for a sphere) swollen by its radius
  if (y.kind == Kind::Box) {
    const float d = x.kind == Kind::Sphere ? BoxDistance(x.center, y) : SegmentBoxDistance(x.a, x.b, y);
    return d <= x.radius;
  }
  return SegmentDistance(x.a, x.b, y.a, y.b) <= x.radius + y.radius;
}

std::optional<float> Raycast(const WorldShape& shape, const Ray& ray, float maxDistance) {
  std::optional<float> t;
  switch (shape.kind) {
    case WorldShape::Kind::Sphere:
      t = RaySphere(shape.center, shape.radius, ray);
      break;
    case WorldShape::Kind::Capsule:
      t = RayCapsule(shape, ray);
      break;
    case WorldShape::Kind::Box:
      t = RayBox(shape, ray);
      break;
  }
  if (t && *t > maxDistance) return std::nullopt;
  return t;
}

}  // namespace engine
