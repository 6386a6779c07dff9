#include "engine/render/gl/mesh_pass.h"

#include <glm/gtc/type_ptr.hpp>

namespace engine::gl {

namespace {

constexpr uint32_t kIdMask = 0xFFFF;  // the id buffer holds 16 bits

constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aNormal;
layout(location = 2) in vec4 aColour;
layout(location = 3) in uvec4 aBoneSlotFlags;
uniform vec4 uBones[MAX_BONES * 3];  // rows of each bone's 3x4 matrix
uniform mat4 uViewProjection;
uniform vec4 uTints[4];
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColour;
flat out uint vFlags;
void main() {
  int b = int(aBoneSlotFlags.x) * 3;
  vec4 p = vec4(aPosition, 1.0);
  vWorld = vec3(dot(uBones[b], p), dot(uBones[b + 1], p), dot(uBones[b + 2], p));
  vec3 n = aNormal.xyz;
  vNormal = vec3(dot(uBones[b].xyz, n), dot(uBones[b + 1].xyz, n), dot(uBones[b + 2].xyz, n));
  vColour = aColour;
  uint slot = aBoneSlotFlags.y;
  if (slot > 0u) vColour.rgb *= uTints[slot - 1u].rgb;
  vFlags = aBoneSlotFlags.z;
  gl_Position = uViewProjection * vec4(vWorld, 1.0);
}
)";

constexpr const char* kShadowFragment = R"(
out vec4 outColour;
void main() { outColour = vec4(1.0); }
)";

constexpr const char* kColourFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColour;
flat in uint vFlags;
uniform vec3 uCamera;
uniform vec3 uToLight;
uniform vec3 uLitColour;
uniform vec3 uShadowColour;
uniform float uRim;
uniform vec4 uFlash;
uniform float uShadowsOn;
uniform highp sampler2DShadow uShadowMap;
uniform mat4 uShadowMatrix;
uniform float uShadowTexel;
uniform float uNormalOffset;
uniform float uEffects;
uniform uint uId;
layout(location = 0) out vec4 outColour;
layout(location = 1) out uvec4 outId;  // who is where, for the outline, when the target has room for it

vec3 Hsv(vec3 c) {
  vec4 k = vec4(0.0, -1.0 / 3.0, 2.0 / 3.0, -1.0);
  vec4 p = mix(vec4(c.bg, k.wz), vec4(c.gb, k.xy), step(c.b, c.g));
  vec4 q = mix(vec4(p.xyw, c.r), vec4(c.r, p.yzx), step(p.x, c.r));
  float d = q.x - min(q.w, q.y);
  return vec3(abs(q.z + (q.w - q.y) / (6.0 * d + 1e-6)), d / (q.x + 1e-6), q.x);
}
vec3 Rgb(vec3 c) {
  vec3 p = abs(fract(c.xxx + vec3(1.0, 2.0 / 3.0, 1.0 / 3.0)) * 6.0 - 3.0);
  return c.z * mix(vec3(1.0), clamp(p - 1.0, 0.0, 1.0), c.y);
}

// The side in shade: greys take the cool shadow colour; bright colours turn a
// little round the colour wheel towards its hue (yellow to orange, green to
// teal) and darken, rather than going muddy.
vec3 Shade(vec3 base) {
  vec3 hsv = Hsv(base);
  vec3 cool = Hsv(uShadowColour);
  float towards = cool.x - hsv.x;
  towards -= floor(towards + 0.5);  // the short way round
  hsv.x = fract(hsv.x + clamp(towards, -0.045, 0.045));
  hsv.y = min(1.0, hsv.y * 1.04 + 0.02);
  hsv.z *= cool.z * 0.86;
  float vivid = smoothstep(0.4, 0.75, Hsv(base).y);
  return mix(base * uShadowColour, Rgb(hsv), vivid);
}

float ShadowAt(vec3 world, vec3 n, float facing) {
  if (uShadowsOn < 0.5) return 1.0;
  // move the lookup out along the normal, more where the light grazes
  vec3 offsetWorld = world + n * uNormalOffset * (1.0 + 2.0 * (1.0 - abs(facing)));
  vec4 s = uShadowMatrix * vec4(offsetWorld, 1.0);
  vec3 c = s.xyz / s.w;
  if (c.x <= 0.0 || c.x >= 1.0 || c.y <= 0.0 || c.y >= 1.0 || c.z >= 1.0) return 1.0;
  float t = uShadowTexel * 0.75;
  float lit = texture(uShadowMap, vec3(c.xy + vec2(-t, -t), c.z));
  lit += texture(uShadowMap, vec3(c.xy + vec2(t, -t), c.z));
  lit += texture(uShadowMap, vec3(c.xy + vec2(-t, t), c.z));
  lit += texture(uShadowMap, vec3(c.xy + vec2(t, t), c.z));
  return lit * 0.25;
}

void main() {
  outId = uvec4(uId, 0u, 0u, 0u);
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 v = normalize(uCamera - vWorld);
  vec3 base = vColour.rgb;
  if ((vFlags & 2u) != 0u) {
    outColour = vec4(mix(base, uFlash.rgb, uFlash.a), 1.0);
    return;
  }
  float facing = dot(n, uToLight);
  float shadow = ShadowAt(vWorld, n, facing);
  // two tones with a narrow soft step between them
  float lit = smoothstep(-0.04, 0.10, facing) * shadow;
  // a little roundness within each tone, so that large forms do not go flat
  float wrap = clamp(facing, 0.0, 1.0);
  vec3 litTone = base * uLitColour * (0.90 + 0.14 * wrap);
  float sky = 0.5 + 0.5 * n.y;
  vec3 shadeTone = Shade(base) * (0.86 + 0.16 * sky);
  vec3 c = mix(shadeTone, litTone, lit);
  if (uEffects > 0.5) {
    float edge = 1.0 - max(dot(n, v), 0.0);
    float rim = smoothstep(0.55, 0.95, edge) * uRim * (0.35 + 0.65 * lit);
    c += rim * mix(uShadowColour, vec3(1.0), 0.6) * 0.5;
    if ((vFlags & 1u) != 0u) {
      vec3 h = normalize(uToLight + v);
      float glint = smoothstep(0.90, 0.94, pow(max(dot(n, h), 0.0), 8.0));
      c += glint * 0.55 * (0.3 + 0.7 * lit);
    }
  }
  c = mix(c, uFlash.rgb, uFlash.a);
  outColour = vec4(c, 1.0);
}
)";

}  // namespace

bool MeshPass::Init(std::string* error) {
  const std::string defines = "#define MAX_BONES " + std::to_string(Model::kMaxBones) + "\n";
  return programs[0].Build("mesh shadow", kVertex, kShadowFragment, error, defines) &&
         programs[1].Build("mesh colour", kVertex, kColourFragment, error, defines);
}

void MeshPass::Draw(MeshShading shading, const RenderScene& scene, const std::vector<const DrawItem*>& items,
                    const PassUniforms& u, MeshCache& meshes, RenderStats& stats) {
  if (items.empty()) return;
  ShaderProgram& program = programs[static_cast<int>(shading)];
  program.Use();
  glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(u.viewProjection));
  if (shading == MeshShading::Colour) {
    glUniform3fv(program.Uniform("uCamera"), 1, glm::value_ptr(u.cameraPosition));
    const glm::vec3 toLight = -u.light.direction;
    glUniform3fv(program.Uniform("uToLight"), 1, glm::value_ptr(toLight));
    glUniform3fv(program.Uniform("uLitColour"), 1, glm::value_ptr(u.light.litColour));
    glUniform3fv(program.Uniform("uShadowColour"), 1, glm::value_ptr(u.light.shadowColour));
    glUniform1f(program.Uniform("uRim"), u.light.rim);
    glUniform1f(program.Uniform("uEffects"), u.effects ? 1.0f : 0.0f);
    glUniformMatrix4fv(program.Uniform("uShadowMatrix"), 1, GL_FALSE, glm::value_ptr(u.shadowMatrix));
    glUniform1f(program.Uniform("uShadowTexel"), u.shadowTexel);
    glUniform1f(program.Uniform("uNormalOffset"), u.shadowNormalOffset);
    glUniform1i(program.Uniform("uShadowMap"), 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, u.shadows ? u.shadowMap : 0);
    glActiveTexture(GL_TEXTURE0);
  }
  const GLint bonesAt = program.Uniform("uBones");
  const GLint tintsAt = program.Uniform("uTints");
  const GLint idAt = program.Uniform("uId");
  const GLint flashAt = program.Uniform("uFlash");
  const GLint shadowsOnAt = program.Uniform("uShadowsOn");
  bool mirrored = false;
  glFrontFace(GL_CW);
  for (const DrawItem* item : items) {
    const GpuMesh& mesh = meshes.Get(item->model);
    rows.resize(item->boneCount * 3);
    for (size_t b = 0; b < item->boneCount; ++b) {
      const glm::mat4& m = scene.bones[item->firstBone + b];
      for (int r = 0; r < 3; ++r) rows[b * 3 + static_cast<size_t>(r)] = glm::vec4(m[0][r], m[1][r], m[2][r], m[3][r]);
    }
    glUniform4fv(bonesAt, static_cast<GLsizei>(rows.size()), glm::value_ptr(rows[0]));
    glUniform4fv(tintsAt, Model::kMaxSlots, glm::value_ptr(item->tints[0]));
    if (shading == MeshShading::Colour) {
      glUniform1ui(idAt, item->outlineId & kIdMask);
      glUniform4fv(flashAt, 1, glm::value_ptr(item->flash));
      glUniform1f(shadowsOnAt, u.shadows && item->receiveShadows ? 1.0f : 0.0f);
    }
    if (item->mirrored != mirrored) {
      mirrored = item->mirrored;
      glFrontFace(mirrored ? GL_CCW : GL_CW);
    }
    const GLsizei count = u.coarse ? mesh.coarseCount : mesh.indexCount;
    glBindVertexArray(u.coarse ? mesh.coarseArray : mesh.vertexArray);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
    ++stats.drawCalls;
    stats.triangles += count / 3;
  }
  glFrontFace(GL_CW);
  glBindVertexArray(0);
}

}  // namespace engine::gl
