// The GPU copies of models: vertex and index buffers, made on first draw and
// freed once no one holds the model any more. Each model also gets the indices
// of its coarse mesh (see coarse_mesh.h) over the same vertices.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/gl/gl.h"
#include "engine/render/model.h"

namespace engine::gl {

struct GpuMesh {
  std::weak_ptr<const Model> model;
  GLuint vertexArray = 0;
  GLuint vertexBuffer = 0;
  GLuint indexBuffer = 0;
  GLsizei indexCount = 0;
  GLuint coarseArray = 0;  // the same vertices with the coarse mesh's indices
  GLuint coarseIndexBuffer = 0;
  GLsizei coarseCount = 0;
};

class MeshCache {
 public:
  MeshCache() = default;
  ~MeshCache();
  MeshCache(const MeshCache&) = delete;
  MeshCache& operator=(const MeshCache&) = delete;

  /// The buffers of `model`, uploaded now if they are not yet.
  const GpuMesh& Get(const std::shared_ptr<const Model>& model);
  /// Frees the copies of models no one holds.
  void Sweep();

 private:
  static void Free(GpuMesh& mesh);
  static GLuint MakeArray(GLuint vertexBuffer, GLuint indexBuffer);
  std::unordered_map<const Model*, GpuMesh> meshes;
};

}  // namespace engine::gl
