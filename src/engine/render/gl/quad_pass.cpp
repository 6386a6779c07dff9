/*
 * Draws a range of 2D quads with as few texture changes as their order and images allow. Draw
 * first has PlaceQuads find a texture for each quad, an atlas page or the image's own, then groups
 * the quads by that texture, writes four vertices a quad and issues one indexed call a batch. The
 * places, vertices and batches are members reused from call to call. Places and vertices are
 * indexed from the start of the range, while a batch's first counts from the start of the list,
 * hence the subtractions of begin. Init must succeed before Draw.
 */
#include "engine/render/gl/quad_pass.h"

#include <algorithm>
#include <cstddef>

#include "engine/render/quad_batcher.h"

namespace engine::gl {

namespace {

// Colours arrive with straight alpha and are premultiplied here, per corner, so the blend across
// the quad is of premultiplied values. The y axis is flipped: on a target 720 high, y = 0 maps to
// 1 (top) and y = 720 to -1.
constexpr const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
layout(location = 3) in float aGrey;
uniform vec2 uTarget;
out vec2 vUv;
out vec4 vColour;
out float vGrey;
void main() {
  vUv = aUv;
  vColour = vec4(aColour.rgb * aColour.a, aColour.a);
  vGrey = aGrey;
  gl_Position = vec4(aPosition.x / uTarget.x * 2.0 - 1.0, 1.0 - aPosition.y / uTarget.y * 2.0, 0.0, 1.0);
}
)";

// The grey is a weighted sum of the premultiplied channels, so it is premultiplied too and alpha
// needs no change. A vGrey of 0 keeps the colour and 1 replaces it wholly.
constexpr const char* kFragment = R"(
in vec2 vUv;
in vec4 vColour;
in float vGrey;
uniform sampler2D uImage;
out vec4 outColour;
void main() {
  vec4 c = texture(uImage, vUv) * vColour;
  float luma = dot(c.rgb, vec3(0.299, 0.587, 0.114));
  c.rgb = mix(c.rgb, vec3(luma), vGrey);
  outColour = c;
}
)";

// Never negative after the clamp, so adding a half rounds.
// NOLINTNEXTLINE(bugprone-incorrect-roundings)
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Whether a quad reads only within its image: one that reads beyond (clamped
// to the edge) must draw from the image's own texture, not from an atlas page.
bool WithinImage(const Quad2D& quad) {
  // Exactly 0 and 1 count as inside, so a quad that shows its whole image can use the atlas.
  for (const glm::vec2& uv : quad.uv)
    if (uv.x < 0 || uv.x > 1 || uv.y < 0 || uv.y > 1) return false;
  return true;
}

}  // namespace

bool QuadPass::Init(std::string* error) {
  // Returning before any name is generated leaves the three handles at 0, which the destructor
  // skips.
  if (!program.Build("quads", kVertex, kFragment, error)) return false;
  glGenVertexArrays(1, &vertexArray);
  glGenBuffers(1, &vertexBuffer);
  glGenBuffers(1, &indexBuffer);
  glBindVertexArray(vertexArray);
  // One index pattern serves every batch: quad 1 uses 4, 5, 6 and 4, 6, 7. The indices are 16 bits
  // wide, so kMaxQuadsPerBatch may not exceed 16384, or the corner numbers would wrap.
  std::vector<uint16_t> indices(kMaxQuadsPerBatch * 6);
  for (size_t q = 0; q < kMaxQuadsPerBatch; ++q) {
    const auto base = static_cast<uint16_t>(q * 4);
    const uint16_t corners[6] = {0, 1, 2, 0, 2, 3};
    for (int k = 0; k < 6; ++k) indices[q * 6 + k] = static_cast<uint16_t>(base + corners[k]);
  }
  // The vertex array records this binding, which is why it is bound at this point and why Draw
  // never binds the index buffer itself.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)), indices.data(),
               GL_STATIC_DRAW);
  glBindVertexArray(0);
  return true;
}

QuadPass::~QuadPass() {
  if (vertexArray) glDeleteVertexArrays(1, &vertexArray);
  if (vertexBuffer) glDeleteBuffers(1, &vertexBuffer);
  if (indexBuffer) glDeleteBuffers(1, &indexBuffer);
}

void QuadPass::Draw(const DrawList2D& list, size_t begin, size_t end, const ImageStore* images, TextureCache& textures,
                    glm::ivec2 target, RenderStats& stats) {
  end = std::min(end, list.quads.size());
  if (begin >= end) return;
  // Has to come before batching, which asks for each quad's texture through places.
  PlaceQuads(list, begin, end, images, textures);
  BatchQuads(list, begin, end, [this, begin](size_t i) { return places[i - begin].texture; }, batches);
  if (batches.empty()) return;

  vertices.clear();
  // Vertices are written for the whole range in list order, so a quad's place in the buffer
  // follows from its index alone.
  vertices.reserve((end - begin) * 4);
  for (size_t i = begin; i < end; ++i) {
    const Quad2D& quad = list.quads[i];
    const ImageAtlas::Place& place = places[i - begin];
    for (int k = 0; k < 4; ++k) {
      Vertex v{};
      v.x = quad.corners[k].x;
      v.y = quad.corners[k].y;
      // white reads one spot whatever the quad's coordinates say
      const glm::vec2 uv = quad.image == 0 && place.page >= 0 ? place.offset : place.offset + quad.uv[k] * place.scale;
      v.u = uv.x;
      v.v = uv.y;
      // Four bytes a corner; the attribute is declared normalised below, so the shader sees 0 to 1
      // again.
      for (int c = 0; c < 4; ++c) v.colour[c] = ToByte(quad.colour[k][c]);
      v.grey = ToByte(quad.grey);
      vertices.push_back(v);
    }
  }

  program.Use();
  glUniform2f(program.Uniform("uTarget"), static_cast<float>(target.x), static_cast<float>(target.y));
  glUniform1i(program.Uniform("uImage"), 0);
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
               GL_STREAM_DRAW);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  glEnableVertexAttribArray(3);

  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);

  // The indices start from 0 for each batch, so the attribute pointers move instead. With begin =
  // 10 and a batch starting at quad 12, the offset is 2 quads x 4 corners x 24 bytes = 192.
  for (const QuadBatch& batch : batches) {
    // no base vertex in ES 3.0: point the attributes at the batch's first vertex
    const size_t offset = (batch.first - begin) * 4 * sizeof(Vertex);
    const auto at = [offset](size_t field) { return reinterpret_cast<const void*>(offset + field); };
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, u)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, colour)));
    glVertexAttribPointer(3, 1, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, grey)));
    if (batch.clip >= 0) {
      const glm::vec4& r = list.clips[static_cast<size_t>(batch.clip)];
      glEnable(GL_SCISSOR_TEST);
      // Rounds outwards so that partly covered pixels stay in: x = 10.4 with width 20.2 gives
      // columns 10 to 31, a width of 21. The width is taken from the rounded edges; rounding it by
      // itself could lose a column.
      const int x = static_cast<int>(std::floor(r.x));
      const int y = static_cast<int>(std::floor(r.y));
      const int w = static_cast<int>(std::ceil(r.x + r.z)) - x;
      const int h = static_cast<int>(std::ceil(r.y + r.w)) - y;
      glScissor(x, target.y - (y + h), w, h);  // GL counts rows from the bottom
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    // The first quad's texture speaks for the batch, as the texture is what BatchQuads was given
    // to compare.
    glBindTexture(GL_TEXTURE_2D, places[batch.first - begin].texture);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.count * 6), GL_UNSIGNED_SHORT, nullptr);
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(batch.count * 2);
  }
  // The scissor also limits clears and later draws, so it may not outlast the last batch.
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
}

void QuadPass::PlaceQuads(const DrawList2D& list, size_t begin, size_t end, const ImageStore* images,
                          TextureCache& textures) {
  // at most twice: if the atlas is emptied to make room, the places found before are stale
  for (int attempt = 0; attempt < 2; ++attempt) {
    // A different count after the loop means the atlas was emptied part-way, and the whole range
    // is looked up again.
    const int emptied = atlas.Emptied();
    places.assign(end - begin, {});
    int page = 0;
    for (size_t i = begin; i < end; ++i) {
      const Quad2D& quad = list.quads[i];
      ImageAtlas::Place place;
      // Image 0 skips the coordinate check because Draw reads a single spot for it when it has a
      // page.
      if (quad.image == 0 || WithinImage(quad)) place = atlas.Find(images, quad.image, page);
      // A negative page means no atlas place: the quad reads outside its image, or Find gave none.
      // The page in use is kept, so a later white quad can still join its neighbours' batch.
      if (place.page < 0) {
        place = {.texture = textures.Texture(images, quad.image)};
      } else {
        page = place.page;  // white goes on the page in use
      }
      places[i - begin] = place;
    }
    if (atlas.Emptied() == emptied) return;
  }
}

void QuadPass::Sweep(const ImageStore* images) { atlas.Sweep(images); }

}  // namespace engine::gl
