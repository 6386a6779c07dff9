#include "engine/render/gl/outline_pass.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/gl/fullscreen.h"

namespace engine::gl {

namespace {

constexpr int kMaxRadius = 3;  // pixels the search reaches: a square of 7 x 7 a pixel, within a phone's means

constexpr const char* kFragment = R"(
uniform highp usampler2D uIds;
uniform highp sampler2D uDepth;
uniform vec2 uNearFar;
uniform int uOrthographic;
uniform float uWidth;
uniform float uCrease;
uniform float uBehind;
uniform vec3 uColour;
uniform int uReach;  // how many of the offsets lie within the line's width
out vec4 outColour;

uint IdAt(ivec2 p) { return texelFetch(uIds, p, 0).r; }
float LinearAt(ivec2 p) {
  float w = texelFetch(uDepth, p, 0).r;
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

// the one-sided difference of smaller size along an axis: a slope that does
// not jump across an edge
float Slope(ivec2 p, ivec2 step, ivec2 size, uint id, float d) {
  ivec2 a = clamp(p + step, ivec2(0), size - 1);
  ivec2 b = clamp(p - step, ivec2(0), size - 1);
  float da = IdAt(a) == id ? LinearAt(a) - d : 1e9;
  float db = IdAt(b) == id ? d - LinearAt(b) : 1e9;
  float s = abs(da) < abs(db) ? da : db;
  return abs(s) < 1e8 ? s : 0.0;
}

void main() {
  ivec2 size = textureSize(uIds, 0);
  ivec2 p = ivec2(gl_FragCoord.xy);
  uint id = IdAt(p);
  float d = LinearAt(p);
  // a surface that recedes (the ground towards the horizon) is no step: depth
  // is judged against where this pixel's own slope says it would be
  vec2 slope = id != 0u ? vec2(Slope(p, ivec2(1, 0), size, id, d), Slope(p, ivec2(0, 1), size, id, d)) : vec2(0.0);
  float best = 1e9;
  float bestDepth = 0.0;
  // this pixel at its own object's edge: the line fills whatever lies behind it here
  if (id != 0u) {
    ivec2 side[4] = ivec2[4](ivec2(1, 0), ivec2(-1, 0), ivec2(0, 1), ivec2(0, -1));
    for (int i = 0; i < 4; ++i) {
      ivec2 q = clamp(p + side[i], ivec2(0), size - 1);
      uint qi = IdAt(q);
      float qd = LinearAt(q);
      float expected = d + dot(slope, vec2(side[i]));
      if ((qi != id && qd > d) || (qi == id && qd > expected + uCrease)) {
        best = 0.0;
        bestDepth = d;
      }
    }
  }
  if (best > 0.0) {
    // the offsets come nearest first: the first nearer object found is the nearest
    for (int i = 0; i < uReach; ++i) {
      float dist = kDistances[i];
      if (dist >= best) break;
      ivec2 q = clamp(p + kOffsets[i], ivec2(0), size - 1);
      uint qi = IdAt(q);
      if (qi == 0u) continue;
      float qd = LinearAt(q);
      float expected = d + dot(slope, vec2(kOffsets[i]));
      if ((qi != id && qd < d) || (qi == id && qd < expected - uCrease)) {
        best = dist;
        bestDepth = qd;
      }
    }
  }
  if (best > 1e8) discard;
  float coverage = clamp(uWidth + 0.5 - best, 0.0, 1.0);
  gl_FragDepth = WindowDepth(bestDepth + uBehind);
  outColour = vec4(uColour * coverage, coverage);
}
)";

struct Offset {
  int x, y;
  float distance;
};

/// Every offset of the search square but the middle, nearest first (then row
/// by row, as a scan would meet them).
std::vector<Offset> Offsets() {
  std::vector<Offset> out;
  for (int y = -kMaxRadius; y <= kMaxRadius; ++y)
    for (int x = -kMaxRadius; x <= kMaxRadius; ++x)
      if (x != 0 || y != 0) out.push_back({x, y, std::hypot(static_cast<float>(x), static_cast<float>(y))});
  std::sort(out.begin(), out.end(), [](const Offset& a, const Offset& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.y != b.y ? a.y < b.y : a.x < b.x;
  });
  return out;
}

}  // namespace

bool OutlinePass::Init(std::string* error) {
  const std::vector<Offset> offsets = Offsets();
  std::string table = "const int kOffsetCount = " + std::to_string(offsets.size()) + ";\n";
  table += "const ivec2 kOffsets[kOffsetCount] = ivec2[kOffsetCount](";
  std::string distances = "const float kDistances[kOffsetCount] = float[kOffsetCount](";
  for (size_t i = 0; i < offsets.size(); ++i) {
    const char* comma = i + 1 < offsets.size() ? ", " : "";
    table += "ivec2(" + std::to_string(offsets[i].x) + ", " + std::to_string(offsets[i].y) + ")" + comma;
    distances += std::to_string(offsets[i].distance) + comma;
  }
  table += ");\n" + distances + ");\n";
  for (const Offset& offset : offsets) distanceOf.push_back(offset.distance);
  if (!program.Build("outline", kFullscreenVertex, kFragment, error, table)) return false;
  glGenVertexArrays(1, &emptyArray);
  return true;
}

OutlinePass::~OutlinePass() {
  if (emptyArray) glDeleteVertexArrays(1, &emptyArray);
}

void OutlinePass::Draw(GLuint ids, GLuint depth, glm::vec2 nearFar, bool orthographic, const OutlineStyle& style) {
  program.Use();
  glActiveTexture(GL_TEXTURE2);
  glBindTexture(GL_TEXTURE_2D, ids);
  glActiveTexture(GL_TEXTURE3);
  glBindTexture(GL_TEXTURE_2D, depth);
  glActiveTexture(GL_TEXTURE0);
  glUniform1i(program.Uniform("uIds"), 2);
  glUniform1i(program.Uniform("uDepth"), 3);
  glUniform2f(program.Uniform("uNearFar"), nearFar.x, nearFar.y);
  glUniform1i(program.Uniform("uOrthographic"), orthographic ? 1 : 0);
  glUniform1f(program.Uniform("uWidth"), std::min(style.width, static_cast<float>(kMaxRadius)));
  glUniform1f(program.Uniform("uCrease"), style.crease);
  glUniform1f(program.Uniform("uBehind"), style.behind);
  glUniform3f(program.Uniform("uColour"), style.colour.r, style.colour.g, style.colour.b);
  const float width = std::min(style.width, static_cast<float>(kMaxRadius));
  const auto reach = std::upper_bound(distanceOf.begin(), distanceOf.end(), width + 0.5f) - distanceOf.begin();
  glUniform1i(program.Uniform("uReach"), static_cast<GLint>(reach));
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_CULL_FACE);
  DrawFullscreen(emptyArray);
  glDepthMask(GL_TRUE);
}

}  // namespace engine::gl
