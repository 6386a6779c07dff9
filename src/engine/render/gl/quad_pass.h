// Draws the 2D quads of a draw list in batches: screen pixels from the top
// left, per-corner colours, greying and clip rectangles. Small images are drawn
// from an atlas, so that quads of different images batch together.
#pragma once

#include <string>
#include <vector>

#include "engine/render/draw_list_2d.h"
#include "engine/render/gl/image_atlas.h"
#include "engine/render/gl/shader_program.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/quad_batcher.h"
#include "engine/render/render_stats.h"

namespace engine::gl {

class QuadPass {
 public:
  bool Init(std::string* error);
  ~QuadPass();

  /// Draws quads [begin, end) into the bound framebuffer of `target` pixels,
  /// blending premultiplied colour over what is there.
  void Draw(const DrawList2D& list, size_t begin, size_t end, const ImageStore* images, TextureCache& textures,
            glm::ivec2 target, RenderStats& stats);
  /// Forgets the atlas places of images that have left the store.
  void Sweep(const ImageStore* images);

 private:
  struct Vertex {
    float x, y, u, v;
    uint8_t colour[4];
    uint8_t grey, pad[3];
  };
  void PlaceQuads(const DrawList2D& list, size_t begin, size_t end, const ImageStore* images, TextureCache& textures);

  ShaderProgram program;
  ImageAtlas atlas;
  std::vector<ImageAtlas::Place> places;  // of the quads being drawn
  GLuint vertexArray = 0;
  GLuint vertexBuffer = 0;
  GLuint indexBuffer = 0;
  std::vector<Vertex> vertices;
  std::vector<QuadBatch> batches;  // this call's, kept for their room
};

}  // namespace engine::gl
