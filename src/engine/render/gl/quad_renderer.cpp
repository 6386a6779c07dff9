/*
 * Draws a range of 2D quads in batches, each image from its own texture. Draw copies the quads'
 * corners into one vertex buffer in batch order, uploads it once, and then walks the batches
 * again, moving through a shared index buffer. The vertex layout is recorded once in Init, so Draw
 * only replaces the buffer's contents. EnsureIndices grows the index pattern when a run is longer
 * than those before it.
 */
#include "engine/render/gl/quad_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/quad_batch.h"

namespace engine::gl {
namespace {

// Colours are already premultiplied by Draw and pass straight through. Positions are pixels from
// the top left, so y is flipped on the way to clip space.
constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
layout(location = 3) in float aGrey;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColour;
out float vGrey;
void main() {
  vUv = aUv;
  vColour = aColour;
  vGrey = aGrey;
  gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uImage;
in vec2 vUv;
in vec4 vColour;
in float vGrey;
out vec4 outColour;
void main() {
  vec4 c = texture(uImage, vUv) * vColour;
  float luma = dot(c.rgb, vec3(0.299, 0.587, 0.114));
  c.rgb = mix(c.rgb, vec3(luma), vGrey);
  outColour = c;
}
)";

// Room made in Init, so that runs of up to 1024 quads do not rebuild the index buffer.
constexpr size_t kFirstIndexQuads = 1024;

// Clamping comes first, as a value above 1 would wrap in the byte. 0.5 gives 127.5, which rounds
// to 128.
uint8_t Channel(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

bool QuadRenderer::Init(std::string* error) {
  if (!program.Build("quads", kVertex, kFragment, error)) return false;
  glBindVertexArray(vao.Get());
  // Each glVertexAttribPointer call captures the buffer bound at that moment, so this bind must
  // come before them.
  glBindBuffer(GL_ARRAY_BUFFER, vertices.Get());
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, colour)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, grey)));
  EnsureIndices(kFirstIndexQuads);
  glBindVertexArray(0);
  return true;
}

// The caller must have the vertex array bound: the element buffer bind below is stored in it, and
// would otherwise land in another one.
void QuadRenderer::EnsureIndices(size_t quads) {
  if (quads <= indexQuads) return;
  // At least doubles, so slowly growing runs seldom cause a rebuild: from 1024, a run of 1025
  // makes room for 2048 and a run of 5000 for exactly 5000.
  indexQuads = std::max(quads, indexQuads * 2);
  std::vector<uint32_t> data(indexQuads * 6);
  for (uint32_t q = 0; q < indexQuads; ++q) {
    // Indices are 32 bits wide, so a long run needs no splitting on their account. Quad 2 gets 8,
    // 9, 10 and 8, 10, 11.
    const uint32_t v = q * 4;
    const uint32_t six[6] = {v, v + 1, v + 2, v, v + 2, v + 3};
    std::copy(six, six + 6, data.begin() + q * 6);
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.Get());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(uint32_t)), data.data(),
               GL_STATIC_DRAW);
}

void QuadRenderer::Draw(const DrawList2D& list, int begin, int end, glm::ivec2 screen, TextureCache& textures,
                        RenderStats& stats) {
  const auto batches = BatchQuads(list, begin, end);
  // An empty screen is refused because the vertex shader divides by its size.
  if (batches.empty() || screen.x <= 0 || screen.y <= 0) return;

  // One upload for the whole run; each batch draws its own stretch of it.
  scratch.clear();
  // Walking batch by batch leaves each batch's quads side by side in scratch, which the running
  // offset below depends on.
  for (const QuadBatch& batch : batches)
    for (int i = batch.first; i < batch.first + batch.count; ++i) {
      const Quad2D& quad = list.quads[static_cast<size_t>(i)];
      for (int c = 0; c < 4; ++c) {
        const glm::vec4& colour = quad.colour[c];
        Vertex v;
        v.position = quad.corners[c];
        v.uv = quad.uv[c];
        // Premultiplied before rounding to bytes: full red at alpha 0.5 is stored as 128, 0, 0,
        // 128.
        v.colour[0] = Channel(colour.r * colour.a);
        v.colour[1] = Channel(colour.g * colour.a);
        v.colour[2] = Channel(colour.b * colour.a);
        v.colour[3] = Channel(colour.a);
        v.grey = quad.grey;
        scratch.push_back(v);
      }
    }

  glBindVertexArray(vao.Get());
  // Runs with the vertex array bound, as it requires, and before any draw, so the indices cover
  // the whole upload.
  EnsureIndices(scratch.size() / 4);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.Get());
  glBindBuffer(GL_ARRAY_BUFFER, vertices.Get());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch.size() * sizeof(Vertex)), scratch.data(),
               GL_STREAM_DRAW);

  program.Use();
  glUniform2f(program.Uniform("uScreen"), static_cast<float>(screen.x), static_cast<float>(screen.y));
  glUniform1i(program.Uniform("uImage"), 0);
  glActiveTexture(GL_TEXTURE0);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  // Counts quads within the upload, since batch.first counts from the start of the list. If
  // batches of 3 and 2 quads are drawn, the second starts at byte 3 x 6 x 4 = 72 of the indices.
  size_t firstQuad = 0;
  for (const QuadBatch& batch : batches) {
    if (batch.clip >= 0) {
      const glm::vec4& r = list.clips[static_cast<size_t>(batch.clip)];
      // Clips count pixels from the top; GL's scissor from the bottom.
      const int x0 = static_cast<int>(std::floor(r.x));
      const int y0 = static_cast<int>(std::floor(r.y));
      const int x1 = static_cast<int>(std::ceil(r.x + r.z));
      const int y1 = static_cast<int>(std::ceil(r.y + r.w));
      glEnable(GL_SCISSOR_TEST);
      // On a screen 720 high, a clip from y = 100 to 150 starts at row 570. The sizes are held at
      // 0 or more because GL rejects a negative one and would keep the previous batch's rectangle.
      glScissor(x0, screen.y - y1, std::max(0, x1 - x0), std::max(0, y1 - y0));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    glBindTexture(GL_TEXTURE_2D, textures.Get(batch.image));
    glDrawElements(GL_TRIANGLES, batch.count * 6, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(firstQuad * 6 * sizeof(uint32_t)));
    firstQuad += static_cast<size_t>(batch.count);
    stats.Add(1, batch.count * 2);
  }
  // Turned off so that the last clip does not cut whatever is drawn or cleared next.
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
}

}  // namespace engine::gl
