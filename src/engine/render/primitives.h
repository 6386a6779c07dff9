// The shapes models are made of, as indexed triangle meshes with smooth normals
// in the shape's own space. Each shape takes its tessellation from the caller,
// who sizes it to how large the shape will look.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace engine::shapes {

struct Mesh {
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<uint32_t> indices;  // triangles; (b - a) x (c - a) points outward
};

/// A point of a lathe profile: distance from the y axis, height, and the
/// outward normal in the (r, y) plane. Two points at one place with different
/// normals make a crease.
struct ProfilePoint {
  float r = 0;
  float y = 0;
  glm::vec2 normal{1, 0};
};

/// Revolves `profile` (bottom to top) around +y. `sweepDegrees` below 360 leaves
/// an open arc centred on +x.
void Lathe(Mesh& out, const std::vector<ProfilePoint>& profile, int segments, float sweepDegrees = 360);

/// A sphere of `radius` around the origin, `segments` round the y axis and
/// `rings` from pole to pole (0: half the segments).
void Sphere(Mesh& out, float radius, int segments, int rings = 0);
/// Two spheres (radius `r0` at the origin, `r1` at height `length` on +y) and
/// the cone that touches both: a capsule, tapered when the radii differ.
void Capsule(Mesh& out, float length, float r0, float r1, int segments);
/// A capped cylinder from the origin up +y; a cone when `r1` is 0.
void Cylinder(Mesh& out, float length, float r0, float r1, int segments, bool caps = true);
/// A box of `size` around the origin whose edges are rounded by `radius`,
/// with `cornerSteps` steps across each half of a rounded edge.
void RoundedBox(Mesh& out, glm::vec3 size, float radius, int cornerSteps);
/// A ring in the xz plane around +y: `radius` to the tube's centre, `tube` its
/// radius, over `sweepDegrees` centred on +x.
void Torus(Mesh& out, float radius, float tube, int segments, int tubeSegments, float sweepDegrees = 360);

/// Segments around a round shape of `radius` model units, within [lo, hi].
int SegmentsFor(float radius, float detail = 1, int lo = 6, int hi = 28);

}  // namespace engine::shapes
