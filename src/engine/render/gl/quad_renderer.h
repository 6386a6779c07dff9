// Draws runs of a `DrawList2D` in screen pixels, a draw call a batch (see
// quad_batch.h), with scissor clips, per-corner colours and greying.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/render/draw_list_2d.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/render_stats.h"

namespace engine::gl {

class QuadRenderer {
 public:
  bool Init(std::string* error);
  /// Draws quads [begin, end) over whatever the bound framebuffer of `screen`
  /// pixels holds.
  void Draw(const DrawList2D& list, int begin, int end, glm::ivec2 screen, TextureCache& textures, RenderStats& stats);

 private:
  struct Vertex {
    glm::vec2 position;
    glm::vec2 uv;
    uint8_t colour[4];  // premultiplied
    float grey;
  };
  void EnsureIndices(size_t quads);

  Program program;
  VertexArray vao;
  Buffer vertices;
  Buffer indices;
  size_t indexQuads = 0;
  std::vector<Vertex> scratch;
};

}  // namespace engine::gl
