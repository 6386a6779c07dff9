/*
 * Draws ground blobs and particles from one shared program, vertex array and stream buffer. Each
 * draw method refills `vertices` with six vertices a quad, sends them through `Upload`, and uses
 * `Bind` to choose the texture and the shader branch. Blobs go out in a single draw; particles are
 * sorted first and split wherever the image changes. Both test against existing depth without
 * writing it, turn depth writes back on at the end, and leave blending enabled. `Init` must have
 * succeeded before either is called.
 */
#include "engine/render/gl/sprite_pass.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/layers.h"

namespace engine::gl {

namespace {

constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColour;
void main() {
  vUv = aUv;
  vColour = aColour;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The blob branch writes a factor to multiply the ground by: white at the rim changes nothing, and
// the vertex colour in the middle darkens fully. Its output alpha does not matter, as the blend in
// `DrawBlobs` ignores it. The other branch multiplies two premultiplied colours, which gives a
// premultiplied result.
constexpr const char* kFragment = R"(
in vec2 vUv;
in vec4 vColour;
uniform sampler2D uImage;
uniform float uBlob;
out vec4 outColour;
void main() {
  if (uBlob > 0.5) {
    // a soft disc: full in the middle, fading out towards the rim
    float r = length(vUv * 2.0 - 1.0);
    float a = (1.0 - smoothstep(0.25, 1.0, r)) * vColour.a;
    outColour = vec4(mix(vec3(1.0), vColour.rgb, a), 1.0);
    return;
  }
  outColour = texture(uImage, vUv) * vColour;
}
)";

constexpr int kDotSize = 64;
constexpr float kBlobStrength = 0.85f;  // how close the blob's middle comes to a real shadow
constexpr float kBlobLift = 0.01f;      // above the ground, against flicker

// Never negative after the clamp, so adding a half rounds.
uint8_t Byte(float v) {
  // NOLINTNEXTLINE(bugprone-incorrect-roundings)
  return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

bool SpritePass::Init(std::string* error) {
  if (!program.Build("sprites", kVertex, kFragment, error)) return false;
  glGenVertexArrays(1, &vertexArray);
  glGenBuffers(1, &vertexBuffer);
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  const auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, u)));
  glEnableVertexAttribArray(2);
  // Normalised, so byte 255 reaches the shader as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, colour)));
  glBindVertexArray(0);

  // the soft round dot of particles without an image, premultiplied white
  std::vector<uint8_t> texels(kDotSize * kDotSize * 4);
  for (int y = 0; y < kDotSize; ++y) {
    for (int x = 0; x < kDotSize; ++x) {
      // Samples at texel centres, so the dot is symmetric: x = 0 gives about -0.984 and x = 63
      // about 0.984.
      const float dx = (static_cast<float>(x) + 0.5f) / kDotSize * 2.0f - 1.0f;
      const float dy = (static_cast<float>(y) + 0.5f) / kDotSize * 2.0f - 1.0f;
      const float r = std::sqrt(dx * dx + dy * dy);
      // Fully opaque up to radius 0.4, then a smooth fade to 0 at radius 1. At radius 0.7, t is
      // 0.5 and so is the alpha.
      const float t = std::clamp((1.0f - r) / 0.6f, 0.0f, 1.0f);
      const uint8_t a = Byte(t * t * (3.0f - 2.0f * t));
      uint8_t* px = &texels[static_cast<size_t>(y * kDotSize + x) * 4];
      px[0] = px[1] = px[2] = px[3] = a;
    }
  }
  glGenTextures(1, &dotTexture);
  glBindTexture(GL_TEXTURE_2D, dotTexture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kDotSize, kDotSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return true;
}

SpritePass::~SpritePass() {
  if (vertexArray) glDeleteVertexArrays(1, &vertexArray);
  if (vertexBuffer) glDeleteBuffers(1, &vertexBuffer);
  if (dotTexture) glDeleteTextures(1, &dotTexture);
}

// Replaces the buffer's whole storage on each call, so blobs and particles can share it without
// one draw's data spoiling an earlier one's.
void SpritePass::Upload() {
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
               GL_STREAM_DRAW);
}

// `blob` is a switch read by the fragment shader: 1 selects the computed disc, 0 the texture.
void SpritePass::Bind(const glm::mat4& viewProjection, GLuint texture, float blob) {
  program.Use();
  glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform1i(program.Uniform("uImage"), 0);
  glUniform1f(program.Uniform("uBlob"), blob);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
}

void SpritePass::DrawBlobs(const std::vector<const DrawItem*>& items, const RenderScene& scene, float ground,
                           RenderStats& stats) {
  vertices.clear();
  const glm::mat4 vp = scene.view.ViewProjection();
  // Moves 85% of the way from white to the shadow colour: a channel of 0.4 becomes 0.15 + 0.85 *
  // 0.4 = 0.49.
  const glm::vec3 tone = glm::mix(glm::vec3(1.0f), scene.light.shadowColour, kBlobStrength);
  for (const DrawItem* item : items) {
    if (!item->castShadows) continue;
    for (size_t b = item->firstBlob; b < item->firstBlob + item->blobCount; ++b) {
      const glm::vec4& blob = scene.blobs[b];
      // The blob's own height is dropped, since the disc lies on the ground plane; `w` is its
      // radius.
      const glm::vec3 c{blob.x, ground + kBlobLift, blob.z};
      const float r = blob.w;
      // Culls by a sphere of the disc's radius, which encloses the disc though not the corners of
      // its quad; those corners are blank anyway.
      if (r <= 0 || !SphereVisible(vp, c, r)) continue;
      Vertex v{};
      v.colour[0] = Byte(tone.r);
      v.colour[1] = Byte(tone.g);
      v.colour[2] = Byte(tone.b);
      v.colour[3] = 255;
      const glm::vec2 corners[6] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
      for (const glm::vec2& k : corners) {
        v.x = c.x + k.x * r;
        v.y = c.y;
        v.z = c.z + k.y * r;
        v.u = k.x * 0.5f + 0.5f;
        v.v = k.y * 0.5f + 0.5f;
        vertices.push_back(v);
      }
    }
  }
  if (vertices.empty()) return;
  Upload();
  Bind(vp, dotTexture, 1);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Blobs at the same height must not hide one another. Overlaps multiply, so the order of drawing
  // makes no difference and nothing is sorted.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // The result is ground times source: a ground channel of 0.8 under a tone of 0.49 becomes about
  // 0.39.
  glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);  // darkens colour, keeps alpha
  glBindVertexArray(vertexArray);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  ++stats.drawCalls;
  stats.triangles += static_cast<int>(vertices.size() / 3);
}

void SpritePass::DrawParticles(const ParticleList& list, bool highlight, const ViewState& view,
                               const ImageStore* images, TextureCache& textures, RenderStats& stats) {
  // Holds indices into `list.particles`, so sorting moves small integers and leaves the caller's
  // list as it is.
  order.clear();
  const glm::vec3 forward = glm::vec3(glm::inverse(view.view)[2]);
  for (uint32_t i = 0; i < list.particles.size(); ++i) {
    const Particle3D& p = list.particles[i];
    // One call draws one side of the layer split, so both sides take two calls. Particles with no
    // size or no alpha are dropped, additive ones included.
    if ((p.layer == Layers::kHighLight) != highlight || p.size <= 0 || p.colour.a <= 0) continue;
    order.push_back(i);
  }
  if (order.empty()) return;
  // back to front; equal depths keep their order
  std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
    // Depth is measured along the camera's z axis, not as straight distance from the eye.
    const float da = glm::dot(list.particles[a].position - view.position, forward);
    const float db = glm::dot(list.particles[b].position - view.position, forward);
    // std::sort is not stable, so the index settles ties; otherwise particles at equal depth could
    // swap places between frames.
    return da != db ? da > db : a < b;
  });
  const glm::mat4 camera = glm::inverse(view.view);
  // Normalising removes any scale in the view matrix, so `size` stays in world units.
  const glm::vec3 right = glm::normalize(glm::vec3(camera[0]));
  const glm::vec3 up = glm::normalize(glm::vec3(camera[1]));

  vertices.clear();
  vertices.reserve(order.size() * 6);
  for (uint32_t i : order) {
    const Particle3D& p = list.particles[i];
    const float half = p.size * 0.5f;
    const float c = std::cos(p.rotation) * half, s = std::sin(p.rotation) * half;
    // The quad's half axes, turned within the camera plane. At rotation 0 they are right and up
    // times half the size; a quarter turn makes them up and minus right.
    const glm::vec3 ax = right * c + up * s;
    const glm::vec3 ay = -right * s + up * c;
    Vertex v{};
    v.colour[0] = Byte(p.colour.r * p.colour.a);
    v.colour[1] = Byte(p.colour.g * p.colour.a);
    v.colour[2] = Byte(p.colour.b * p.colour.a);
    // With the blend below, alpha 0 keeps all of the destination and so adds the colour. Additive
    // and ordinary particles can therefore share a draw without a change of blend state.
    v.colour[3] = p.additive ? 0 : Byte(p.colour.a);
    const glm::vec2 corners[6] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
    for (const glm::vec2& k : corners) {
      const glm::vec3 at = p.position + ax * k.x + ay * k.y;
      v.x = at.x;
      v.y = at.y;
      v.z = at.z;
      v.u = k.x * 0.5f + 0.5f;
      v.v = 0.5f - k.y * 0.5f;  // image rows run from the top
      vertices.push_back(v);
    }
  }
  Upload();
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(vertexArray);
  const glm::mat4 vp = view.ViewProjection();
  size_t first = 0;
  // Only neighbours in depth order are merged, because grouping all equal images would break that
  // order. Images A A B A take three draws; the B run starts at vertex 2 * 6 = 12 and has 6
  // vertices.
  while (first < order.size()) {
    const ImageId image = list.particles[order[first]].image;
    size_t end = first + 1;
    while (end < order.size() && list.particles[order[end]].image == image) ++end;
    // A particle whose image id is zero uses the soft dot made in `Init`.
    Bind(vp, image ? textures.Texture(images, image) : dotTexture, 0);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first * 6), static_cast<GLsizei>((end - first) * 6));
    ++stats.drawCalls;
    stats.triangles += static_cast<int>((end - first) * 2);
    first = end;
  }
  glBindVertexArray(0);
  // Depth writes are turned on again because the mask also governs glClear, which could not clear
  // depth otherwise.
  glDepthMask(GL_TRUE);
}

}  // namespace engine::gl
