/*
 * Draws lists of model instances, either into the shadow map or with full colour and outline ids.
 * Draw sets the uniforms of the whole pass, sorts the items so that equal meshes lie together, and
 * cuts them into batches that fit the vertex shader's row array. For each batch it packs bones,
 * tints, flash and id into `rows`, uploads them and issues one draw call with the buffers from
 * MeshCache. The packing in Draw and the indexing in the vertex shader describe one layout and
 * must change together.
 */
#include "engine/render/gl/mesh_pass.h"

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

namespace engine::gl {

namespace {

constexpr uint32_t kIdMask = 0xFFFF;              // the id buffer holds 16 bits
constexpr int kExtraRows = Model::kMaxSlots + 2;  // an instance's rows after its bones: tints, flash, id and shadows
// Rows of the vertex shader's block: five heroes of twelve bones a call, and
// room for one model of the most bones; with the few other uniforms within the
// 256 vectors every GLES 3 device has.
constexpr int kRows = 240;
// Without this, a model with the most bones could need more rows than the shader's array has, even
// when drawn alone.
static_assert(kRows >= Model::kMaxBones * 3 + kExtraRows);

// With twelve bones and four tints an instance takes 36 + 6 = 42 rows. For the second instance
// `base` is 42, so bone 3 reads rows 51 to 53, the tints lie in 78 to 81, the flash in 82 and the
// id and shadow switch in 83. Slot 0 means untinted, and slot 2 takes row 79. The id travels as a
// float, so half is added before the cast to round it to the nearest whole number.
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aNormal;
layout(location = 2) in vec4 aColour;
layout(location = 3) in uvec4 aBoneSlotFlags;
// One block of rows for each instance of the call: each bone's 3x4 matrix (three
// rows), then the four tints, the flash, and the outline id and shadow switch.
uniform vec4 uRows[ROWS];
uniform int uStride;    // rows of one instance
uniform int uBoneRows;  // the bones' share of them
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColour;
flat out uint vFlags;
flat out vec4 vFlash;
flat out uint vId;
flat out float vShadowsOn;
void main() {
  int base = gl_InstanceID * uStride;
  int b = base + int(aBoneSlotFlags.x) * 3;
  vec4 p = vec4(aPosition, 1.0);
  vWorld = vec3(dot(uRows[b], p), dot(uRows[b + 1], p), dot(uRows[b + 2], p));
  vec3 n = aNormal.xyz;
  vNormal = vec3(dot(uRows[b].xyz, n), dot(uRows[b + 1].xyz, n), dot(uRows[b + 2].xyz, n));
  vColour = aColour;
  int extra = base + uBoneRows;
  uint slot = aBoneSlotFlags.y;
  if (slot > 0u) vColour.rgb *= uRows[extra + int(slot) - 1].rgb;
  vFlags = aBoneSlotFlags.z;
  vFlash = uRows[extra + 4];
  vec4 misc = uRows[extra + 5];
  vId = uint(misc.x + 0.5);
  vShadowsOn = misc.y;
  gl_Position = uViewProjection * vec4(vWorld, 1.0);
}
)";

// Only depth matters to the shadow map, so the colour is a constant.
constexpr const char* kShadowFragment = R"(
out vec4 outColour;
void main() { outColour = vec4(1.0); }
)";

constexpr const char* kColourFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColour;
flat in uint vFlags;
flat in vec4 vFlash;
flat in uint vId;
flat in float vShadowsOn;
uniform vec3 uCamera;
uniform vec3 uToLight;
uniform vec3 uLitColour;
uniform vec3 uShadowColour;
uniform float uRim;
uniform highp sampler2DShadow uShadowMap;
uniform mat4 uShadowMatrix;
uniform float uShadowTexel;
uniform float uNormalOffset;
uniform float uEffects;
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
  if (vShadowsOn < 0.5) return 1.0;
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
  outId = uvec4(vId, 0u, 0u, 0u);
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 v = normalize(uCamera - vWorld);
  vec3 base = vColour.rgb;
  if ((vFlags & 2u) != 0u) {
    outColour = vec4(mix(base, vFlash.rgb, vFlash.a), 1.0);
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
  c = mix(c, vFlash.rgb, vFlash.a);
  outColour = vec4(c, 1.0);
}
)";

}  // namespace

bool MeshPass::Init(std::string* error) {
  // The array size in the shader comes from the same constant that limits the batches, so the two
  // cannot drift apart.
  const std::string defines = "#define ROWS " + std::to_string(kRows) + "\n";
  // Draw picks the program by the number of its MeshShading value, so this order must match that
  // enum.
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
    // The light's direction points away from it, while the shader's dot products need the way
    // towards it.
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
    // With shadows off every instance's switch is 0 as well, and the shader returns before it
    // reads this unit.
    glBindTexture(GL_TEXTURE_2D, u.shadows ? u.shadowMap : 0);
    // Unit 0 becomes active again, so that texture binds further on do not replace the shadow map.
    glActiveTexture(GL_TEXTURE0);
  }
  const GLint rowsAt = program.Uniform("uRows");
  const GLint strideAt = program.Uniform("uStride");
  const GLint boneRowsAt = program.Uniform("uBoneRows");

  // identical meshes the same way round draw together, as many a call as the rows hold
  order.assign(items.begin(), items.end());
  // The address order of models means nothing in itself; it only brings equal ones together. The
  // last comparison settles ties, since std::sort does not keep the order of equal items.
  std::sort(order.begin(), order.end(), [](const DrawItem* a, const DrawItem* b) {
    if (a->model != b->model) return a->model < b->model;
    if (a->mirrored != b->mirrored) return a->mirrored < b->mirrored;
    return a < b;  // the scene's own order (its items lie in one vector)
  });
  // Follows the winding GL is set to, so that glFrontFace is called only on a change.
  bool mirrored = false;
  glFrontFace(GL_CW);
  for (size_t first = 0; first < order.size();) {
    const DrawItem& lead = *order[first];
    const int boneRows = static_cast<int>(lead.boneCount) * 3;
    const int stride = boneRows + kExtraRows;
    // Twelve bones give 240 / 42 = 5 instances a call, so twelve such items go out as 5, 5 and 2.
    const size_t most = static_cast<size_t>(std::max(1, kRows / stride));
    size_t end = first + 1;
    // The stride and the bone rows are single uniforms for the whole call, so the bone counts have
    // to agree as well as the model and the winding.
    while (end < order.size() && end - first < most && order[end]->model == lead.model &&
           order[end]->mirrored == lead.mirrored && order[end]->boneCount == lead.boneCount)
      ++end;
    const auto count = static_cast<GLsizei>(end - first);

    // The vector keeps its storage between batches. Old contents do no harm, as the loop below
    // writes every row.
    rows.resize(static_cast<size_t>(stride) * static_cast<size_t>(count));
    for (size_t i = first; i < end; ++i) {
      const DrawItem& item = *order[i];
      glm::vec4* block = &rows[(i - first) * static_cast<size_t>(stride)];
      for (size_t b = 0; b < item.boneCount; ++b) {
        // glm stores columns, so row r is gathered across the four of them, the translation
        // landing in w. The bottom row of an affine matrix is constant and is not sent.
        const glm::mat4& m = scene.bones[item.firstBone + b];
        for (int r = 0; r < 3; ++r)
          block[b * 3 + static_cast<size_t>(r)] = glm::vec4(m[0][r], m[1][r], m[2][r], m[3][r]);
      }
      glm::vec4* extra = block + boneRows;
      for (int t = 0; t < Model::kMaxSlots; ++t) extra[t] = item.tints[t];
      extra[4] = item.flash;
      const bool shadowed = u.shadows && item.receiveShadows;
      // A float holds any 16-bit whole number exactly. Only the low 16 bits of an id are kept, so
      // 65537 arrives as 1.
      extra[5] = glm::vec4(static_cast<float>(item.outlineId & kIdMask), shadowed ? 1.0f : 0.0f, 0, 0);
    }
    // Only the rows in use are sent: two instances of twelve bones upload 84 of the 240.
    glUniform4fv(rowsAt, static_cast<GLsizei>(rows.size()), glm::value_ptr(rows[0]));
    glUniform1i(strideAt, stride);
    glUniform1i(boneRowsAt, boneRows);
    // Mirroring reverses the winding of the triangles. Without the switch gl_FrontFacing would be
    // wrong and the shader would turn the normals inwards.
    if (lead.mirrored != mirrored) {
      mirrored = lead.mirrored;
      glFrontFace(mirrored ? GL_CCW : GL_CW);
    }
    // Get may upload the mesh and then leaves no vertex array bound, so it has to run before the
    // bind below.
    const GpuMesh& mesh = meshes.Get(lead.model);
    const GLsizei indices = u.coarse ? mesh.coarseCount : mesh.indexCount;
    glBindVertexArray(u.coarse ? mesh.coarseArray : mesh.vertexArray);
    // In a plain draw gl_InstanceID is 0, so the shader reads the first block just the same.
    if (count == 1) {
      glDrawElements(GL_TRIANGLES, indices, GL_UNSIGNED_INT, nullptr);
    } else {
      glDrawElementsInstanced(GL_TRIANGLES, indices, GL_UNSIGNED_INT, nullptr, count);
    }
    ++stats.drawCalls;
    // Each instance counts: 300 indices drawn five times add 500 triangles.
    stats.triangles += indices / 3 * count;
    first = end;
  }
  glFrontFace(GL_CW);
  glBindVertexArray(0);
}

}  // namespace engine::gl
