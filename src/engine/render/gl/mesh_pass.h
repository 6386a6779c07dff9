// Draws the meshes of a frame in one of two ways: into the shadow map (depth
// only), or in colour with the toon light, writing at the same time each
// mesh's outline id into the target's second colour buffer (who is where, for
// the outline) when it has one. Items of one model drawn the same way round
// share a call (instanced) as far as the uniform rows hold their bones.
#pragma once

#include <string>
#include <vector>

#include "engine/render/gl/mesh_cache.h"
#include "engine/render/gl/shader_program.h"
#include "engine/render/render_scene.h"
#include "engine/render/render_stats.h"

namespace engine::gl {

enum class MeshShading { Shadow, Colour };

/// What every mesh of a pass shares.
struct PassUniforms {
  glm::mat4 viewProjection{1.0f};
  glm::vec3 cameraPosition{0.0f};
  LightState light;
  bool shadows = false;
  GLuint shadowMap = 0;
  glm::mat4 shadowMatrix{1.0f};  // world to shadow-map coordinates, 0..1
  float shadowTexel = 0;         // one texel, in shadow-map coordinates
  float shadowNormalOffset = 0;  // world units the lookup moves out along the normal
  bool effects = true;
  bool coarse = false;  // each model's coarse mesh in place of its own
};

class MeshPass {
 public:
  bool Init(std::string* error);

  void Draw(MeshShading shading, const RenderScene& scene, const std::vector<const DrawItem*>& items,
            const PassUniforms& uniforms, MeshCache& meshes, RenderStats& stats);

 private:
  ShaderProgram programs[2];
  std::vector<glm::vec4> rows;
  std::vector<const DrawItem*> order;
};

}  // namespace engine::gl
