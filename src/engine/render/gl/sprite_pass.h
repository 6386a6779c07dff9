// Camera-facing and ground-lying quads in the world, built on the CPU each
// frame and drawn in batches: particles, and the soft blob shadows that stand
// in for the shadow map when shadows are off.
#pragma once

#include <string>
#include <vector>

#include "engine/render/gl/shader_program.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/particle_list.h"
#include "engine/render/render_scene.h"
#include "engine/render/render_stats.h"

namespace engine::gl {

class SpritePass {
 public:
  bool Init(std::string* error);
  ~SpritePass();

  /// Blobs under the shadow casters of `items` on the plane y = `ground`,
  /// darkening what is there by the light's shadow colour.
  void DrawBlobs(const std::vector<const DrawItem*>& items, const RenderScene& scene, float ground, RenderStats& stats);

  /// The particles of `list` on `highlight`'s side of the HighLight layer,
  /// back to front, batched by image.
  void DrawParticles(const ParticleList& list, bool highlight, const ViewState& view, const ImageStore* images,
                     TextureCache& textures, RenderStats& stats);

 private:
  struct Vertex {
    float x, y, z, u, v;
    uint8_t colour[4];  // premultiplied; alpha 0 adds
  };
  void Upload();
  void Bind(const glm::mat4& viewProjection, GLuint texture, float blob);

  ShaderProgram program;
  GLuint vertexArray = 0;
  GLuint vertexBuffer = 0;
  GLuint dotTexture = 0;
  std::vector<Vertex> vertices;
  std::vector<uint32_t> order;
};

}  // namespace engine::gl
