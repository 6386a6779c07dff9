// What one frame draws, gathered from the world before any GL call: the view,
// the light, and every visible mesh with its bone matrices and colours. The
// passes read this and nothing else of the world.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/light.h"
#include "engine/render/model.h"

namespace engine {

class World;
class MeshRenderer;
struct ParticleList;

struct ViewState {
  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  glm::vec3 position{0.0f};
  float nearPlane = 0.3f;
  float farPlane = 200.0f;
  bool orthographic = false;
  glm::vec4 clearColour{0, 0, 0, 1};
  glm::mat4 ViewProjection() const { return projection * view; }
};

struct DrawItem {
  std::shared_ptr<const Model> model;
  size_t firstBone = 0;  // into `RenderScene::bones`
  size_t boneCount = 0;
  glm::vec4 tints[Model::kMaxSlots]{};
  glm::vec4 flash{0.0f};   // rgb and amount
  uint32_t outlineId = 0;  // 0: draws no outline
  bool castShadows = true;
  bool receiveShadows = true;
  bool highlight = false;  // on the HighLight layer: drawn above the UI's lower part
  bool mirrored = false;   // placed with a negative scale: its triangles turn the other way
  glm::vec3 centre{0.0f};  // a sphere round it in the world
  float radius = 0;
  size_t firstBlob = 0;  // into `RenderScene::blobs`: where blob shadows go when shadows are off
  size_t blobCount = 0;
};

struct RenderScene {
  ViewState view;
  LightState light;
  std::vector<DrawItem> items;
  std::vector<glm::mat4> bones;  // world matrices of every item's bones
  std::vector<glm::vec4> blobs;  // world x, y, z of a blob's middle and its radius
  const ParticleList* particles = nullptr;
  std::vector<glm::mat4> scratch;

  void Clear() {
    items.clear();
    bones.clear();
    blobs.clear();
    particles = nullptr;
  }
  /// Adds one renderer as it stands; false when it shows nothing.
  bool Add(const MeshRenderer& renderer, const glm::mat4& world, bool highlight);
  /// Adds `model` posed by `poses` (one per bone; fewer: the rest at rest) and
  /// placed by `world`, in its default colours; the caller adjusts the rest.
  DrawItem& Push(std::shared_ptr<const Model> model, const std::vector<BonePose>& poses, const glm::mat4& world);
};

/// Fills `scene` from the world's main camera, its light and its mesh
/// renderers; false when there is no camera (nothing 3D to draw).
bool GatherScene(World& world, glm::ivec2 viewport, RenderScene& scene);

/// A view-projection's test: could a sphere be seen?
bool SphereVisible(const glm::mat4& vp, const glm::vec3& centre, float radius);

}  // namespace engine
