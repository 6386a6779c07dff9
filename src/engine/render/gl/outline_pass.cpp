/*
 * Finds pixels that lie near a closer object and blends the line's colour over them in one
 * fullscreen draw. Init lists the steps of the search square from shortest to longest, and Draw
 * turns the line's width into the number of those steps that can matter. ProgramFor keeps one
 * shader for each such number, with the search unrolled into its source by Search. That sorted
 * order is what the rest relies on: a prefix of the list is a disc around the pixel, and the
 * shader may ignore everything after its first hit. Init has to run first, since the list and the
 * vertex array come from it.
 */
#include "engine/render/gl/outline_pass.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/render/gl/fullscreen.h"

namespace engine::gl {

namespace {

// Draw cuts the width to this as well. A line of width 4 would need the step (4, 0), which the
// square does not hold, so it would come out clipped along the axes.
constexpr int kMaxRadius = 3;  // pixels the search reaches: a square of 7 x 7 a pixel, within a phone's means

// The shader's head: what it reads, and its helpers. The search for a nearer
// object follows, written out offset by offset for the line's reach.
constexpr const char* kFragmentHead = R"(
uniform highp usampler2D uIds;
uniform highp sampler2D uDepth;
uniform vec2 uNearFar;
uniform int uOrthographic;
uniform float uWidth;
uniform float uCrease;
uniform float uBehind;
uniform vec3 uColour;
out vec4 outColour;

ivec2 size;
uint IdAt(ivec2 p) { return texelFetch(uIds, clamp(p, ivec2(0), size - 1), 0).r; }
float LinearAt(ivec2 p) {
  float w = texelFetch(uDepth, clamp(p, ivec2(0), size - 1), 0).r;
  float n = uNearFar.x, f = uNearFar.y;
  if (uOrthographic != 0) return n + w * (f - n);
  float z = w * 2.0 - 1.0;
  return 2.0 * n * f / (f + n - z * (f - n));
}
float WindowDepth(float linear) {
  float n = uNearFar.x, f = uNearFar.y;
  if (uOrthographic != 0) return clamp((linear - n) / (f - n), 0.0, 1.0);
  float z = (f + n - 2.0 * n * f / linear) / (f - n);
  return clamp(z * 0.5 + 0.5, 0.0, 1.0);
}

// the one-sided difference of smaller size along an axis, from the two
// neighbours' ids and depths: a slope that does not jump across an edge
float Slope(uint ia, float la, uint ib, float lb, uint id, float d) {
  float da = ia == id ? la - d : 1e9;
  float db = ib == id ? d - lb : 1e9;
  float s = abs(da) < abs(db) ? da : db;
  return abs(s) < 1e8 ? s : 0.0;
}

// this pixel's id, depth and depth slope, and the nearest step to a nearer object found so far
uint id;
float d;
vec2 slope;
float best = 1e9;
float bestDepth = 0.0;

// an object `distance` away at `offset`, with id `qi` and depth `qd`: a line
// here when it is another object in front of this pixel, or a part of the same
// that stands well in front of where this surface would be there
void Consider(uint qi, float qd, ivec2 offset, float distance) {
  float expected = d + dot(slope, vec2(offset));
  if ((qi != id && qd < d) || (qi == id && qd < expected - uCrease)) {
    best = distance;
    bestDepth = qd;
  }
}
void Look(ivec2 p, ivec2 offset, float distance) {
  uint qi = IdAt(p + offset);
  if (qi != 0u) Consider(qi, LinearAt(p + offset), offset, distance);
}

void main() {
  size = textureSize(uIds, 0);
  ivec2 p = ivec2(gl_FragCoord.xy);
  id = IdAt(p);
  d = LinearAt(p);
  // the four neighbours, read once: for the slope, this pixel's own edge and the search's nearest ring
  const ivec2 side[4] = ivec2[4](ivec2(1, 0), ivec2(-1, 0), ivec2(0, 1), ivec2(0, -1));
  uint sideId[4];
  float sideDepth[4];
  for (int i = 0; i < 4; ++i) {
    sideId[i] = IdAt(p + side[i]);
    sideDepth[i] = LinearAt(p + side[i]);
  }
  // a surface that recedes (the ground towards the horizon) is no step: depth
  // is judged against where this pixel's own slope says it would be
  slope = id != 0u ? vec2(Slope(sideId[0], sideDepth[0], sideId[1], sideDepth[1], id, d),
                          Slope(sideId[2], sideDepth[2], sideId[3], sideDepth[3], id, d))
                   : vec2(0.0);
  // this pixel at its own object's edge: the line fills whatever lies behind it here
  if (id != 0u) {
    for (int i = 0; i < 4; ++i) {
      float expected = d + dot(slope, vec2(side[i]));
      if ((sideId[i] != id && sideDepth[i] > d) || (sideId[i] == id && sideDepth[i] > expected + uCrease)) {
        best = 0.0;
        bestDepth = d;
      }
    }
  }
  // the offsets come nearest first: the first nearer object found is the nearest
)";

constexpr const char* kFragmentTail = R"(
  if (best > 1e8) discard;
  float coverage = clamp(uWidth + 0.5 - best, 0.0, 1.0);
  gl_FragDepth = WindowDepth(bestDepth + uBehind);
  outColour = vec4(uColour * coverage, coverage);
}
)";

using Offset = OutlinePass::Offset;

/// Every offset of the search square but the middle, nearest first (then row
/// by row, as a scan would meet them).
std::vector<Offset> Offsets() {
  // Ends up with 7 x 7 - 1 = 48 entries. The middle is left out because the shader's head already
  // handles the pixel's own edge, at distance 0.
  std::vector<Offset> out;
  for (int y = -kMaxRadius; y <= kMaxRadius; ++y)
    for (int x = -kMaxRadius; x <= kMaxRadius; ++x)
      if (x != 0 || y != 0) out.push_back({x, y, std::hypot(static_cast<float>(x), static_cast<float>(y))});
  // Ties are settled by y and then x, so the order is total and a given reach stands for the same
  // steps on each run. The four steps of length 1 come first, then the diagonals at 1.414.
  std::sort(out.begin(), out.end(), [](const Offset& a, const Offset& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.y != b.y ? a.y < b.y : a.x < b.x;
  });
  return out;
}

/// The search over the first `reach` offsets, a line each; the nearest ring
/// of four takes what was read for the neighbours.
std::string Search(const std::vector<Offset>& offsets, size_t reach) {
  // Each line tests best against its own distance before looking. After a hit at 1 the lines at
  // 1.414 and beyond do no texture reads, nor do later lines of the same length, and a pixel on
  // its own object's edge (best = 0) skips the whole search. The f format matters: it writes 1 as
  // 1.000000, which GLSL ES takes as a float.
  std::string code;
  for (size_t k = 0; k < reach; ++k) {
    const auto [x, y, distance] = offsets[k];
    // Must match the side array in kFragmentHead: (0, -1) falls through to 3, its last entry.
    // Longer steps such as (2, 1) get a number too, but the branch that handles them does not use
    // it.
    const int side = x == 1 ? 0 : x == -1 ? 1 : y == 1 ? 2 : 3;  // in the neighbours' order, on the ring
    // This branch calls Consider directly, so it repeats the test for id 0 (nothing drawn there)
    // that Look makes for the others.
    if (std::abs(x) + std::abs(y) == 1)
      code += fmt::format(
          "  if (best > {2:f} && sideId[{3}] != 0u) Consider(sideId[{3}], sideDepth[{3}], ivec2({0}, {1}), {2:f});\n",
          x, y, distance, side);
    else
      code += fmt::format("  if (best > {2:f}) Look(p, ivec2({0}, {1}), {2:f});\n", x, y, distance);
  }
  return code;
}

}  // namespace

// No shader is built here. Each is built at the first Draw that needs its reach, so a build
// failure shows up there and not in this result.
bool OutlinePass::Init(std::string*) {
  offsets = Offsets();
  glGenVertexArrays(1, &emptyArray);
  return true;
}

// The map entry is made before the build, so a reach that fails is found again on the next call
// and neither rebuilt nor logged twice. Map nodes do not move, so the returned pointer stays good
// when other reaches are added.
ShaderProgram* OutlinePass::ProgramFor(size_t reach) {
  auto [it, made] = programs.try_emplace(reach);
  if (made) {
    std::string error;
    // The head leaves main open after reading the neighbours, the search lines continue its body,
    // and the tail closes it. The pieces compile only in this order.
    const std::string fragment = kFragmentHead + Search(offsets, reach) + kFragmentTail;
    if (!it->second.Build("outline", kFullscreenVertex, fragment, &error)) {
      LogError(error);
      failed.insert(reach);
    }
  }
  return failed.contains(reach) ? nullptr : &it->second;
}

// The GL context must still be current here. The name is 0 if Init never ran.
OutlinePass::~OutlinePass() {
  if (emptyArray) glDeleteVertexArrays(1, &emptyArray);
}

// Expects the target to be bound already, with a depth buffer for the line to be tested against.
// Blending is left on and face culling off when it returns.
void OutlinePass::Draw(GLuint ids, GLuint depth, glm::vec2 nearFar, bool orthographic, const OutlineStyle& style) {
  const float width = std::min(style.width, static_cast<float>(kMaxRadius));
  // Counts the steps no longer than width + 0.5, the distance at which coverage reaches 0, so
  // longer ones could add nothing. Width 2 gives a limit of 2.5 and 20 steps, the longest 2.236;
  // the greatest width, 3, gives 3.5 and 36 steps.
  const auto reach =
      static_cast<size_t>(std::upper_bound(offsets.begin(), offsets.end(), width + 0.5f,
                                           [](float limit, const Offset& offset) { return limit < offset.distance; }) -
                          offsets.begin());
  ShaderProgram* found = ProgramFor(reach);
  if (!found) return;
  ShaderProgram& program = *found;
  program.Use();
  glActiveTexture(GL_TEXTURE2);
  glBindTexture(GL_TEXTURE_2D, ids);
  glActiveTexture(GL_TEXTURE3);
  glBindTexture(GL_TEXTURE_2D, depth);
  // Back to unit 0, so that a later bind that does not choose a unit leaves the ids and depth
  // bindings alone.
  glActiveTexture(GL_TEXTURE0);
  glUniform1i(program.Uniform("uIds"), 2);
  glUniform1i(program.Uniform("uDepth"), 3);
  glUniform2f(program.Uniform("uNearFar"), nearFar.x, nearFar.y);
  glUniform1i(program.Uniform("uOrthographic"), orthographic ? 1 : 0);
  glUniform1f(program.Uniform("uWidth"), width);
  glUniform1f(program.Uniform("uCrease"), style.crease);
  glUniform1f(program.Uniform("uBehind"), style.behind);
  glUniform3f(program.Uniform("uColour"), style.colour.r, style.colour.g, style.colour.b);
  glEnable(GL_DEPTH_TEST);
  // The tested depth is the one the shader writes. Lying behind the object found, the line fails
  // against that object's own samples and passes over what is farther away.
  glDepthFunc(GL_LESS);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_CULL_FACE);
  DrawFullscreen(emptyArray);
  // Depth writes go back on because the mask also governs glClear: left off, the next clear of a
  // depth buffer would do nothing.
  glDepthMask(GL_TRUE);
}

}  // namespace engine::gl
