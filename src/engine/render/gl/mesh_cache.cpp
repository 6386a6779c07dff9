/*
 * Uploads a model's vertices once, with two index buffers over them, the full mesh and the coarse
 * one, each behind its own vertex array. Get does this on the first request and afterwards returns
 * the same entry; Sweep drops entries whose model has died. Entries are keyed by the model's
 * address but hold it weakly, so the cache keeps no model alive. Freeing and uploading need the GL
 * context current.
 */
#include "engine/render/gl/mesh_cache.h"

#include <cstddef>

#include "engine/render/coarse_mesh.h"

namespace engine::gl {

MeshCache::~MeshCache() {
  for (auto& [key, mesh] : meshes) Free(mesh);
}

void MeshCache::Free(GpuMesh& mesh) {
  if (mesh.vertexArray) glDeleteVertexArrays(1, &mesh.vertexArray);
  if (mesh.vertexBuffer) glDeleteBuffers(1, &mesh.vertexBuffer);
  if (mesh.indexBuffer) glDeleteBuffers(1, &mesh.indexBuffer);
  if (mesh.coarseArray) glDeleteVertexArrays(1, &mesh.coarseArray);
  if (mesh.coarseIndexBuffer) glDeleteBuffers(1, &mesh.coarseIndexBuffer);
  mesh = {};
}

const GpuMesh& MeshCache::Get(const std::shared_ptr<const Model>& model) {
  // References into an unordered_map survive rehashing, so the result stays good until Sweep
  // erases the entry.
  GpuMesh& mesh = meshes[model.get()];
  // the same address may now hold a newer model than the one uploaded
  if (mesh.vertexArray && mesh.model.lock() == model) return mesh;
  // On a new entry all names are 0 and nothing is deleted; on a reused address this releases the
  // dead model's buffers.
  Free(mesh);
  mesh.model = model;
  glGenBuffers(1, &mesh.vertexBuffer);
  glGenBuffers(1, &mesh.indexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(model->vertices.size() * sizeof(ModelVertex)),
               model->vertices.data(), GL_STATIC_DRAW);
  mesh.vertexArray = MakeArray(mesh.vertexBuffer, mesh.indexBuffer);
  // Fills the index buffer that MakeArray left bound; this has to come before the next MakeArray
  // call binds another.
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(model->indices.size() * sizeof(uint32_t)),
               model->indices.data(), GL_STATIC_DRAW);
  mesh.indexCount = static_cast<GLsizei>(model->indices.size());

  const std::vector<uint32_t> coarse = CoarseIndices(*model);
  glGenBuffers(1, &mesh.coarseIndexBuffer);
  mesh.coarseArray = MakeArray(mesh.vertexBuffer, mesh.coarseIndexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(coarse.size() * sizeof(uint32_t)), coarse.data(),
               GL_STATIC_DRAW);
  mesh.coarseCount = static_cast<GLsizei>(coarse.size());
  // A vertex array records its index buffer binding, so one left bound could be changed by later
  // code.
  glBindVertexArray(0);
  return mesh;
}

// A vertex array over `vertexBuffer`'s model vertices and `indexBuffer`, left
// bound with the index buffer, so that the caller can fill it.
GLuint MeshCache::MakeArray(GLuint vertexBuffer, GLuint indexBuffer) {
  GLuint array = 0;
  glGenVertexArrays(1, &array);
  glBindVertexArray(array);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  constexpr GLsizei kStride = sizeof(ModelVertex);
  const auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kStride, at(offsetof(ModelVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_BYTE, GL_TRUE, kStride, at(offsetof(ModelVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride, at(offsetof(ModelVertex, colour)));
  glEnableVertexAttribArray(3);
  // The integer form keeps the bytes whole for indexing. The shader reads x, y and z as bone, slot
  // and flags, so these must follow each other in ModelVertex.
  glVertexAttribIPointer(3, 4, GL_UNSIGNED_BYTE, kStride, at(offsetof(ModelVertex, bone)));
  return array;
}

void MeshCache::Sweep() {
  for (auto it = meshes.begin(); it != meshes.end();) {
    // The key may dangle by now; it is never dereferenced, only the weak pointer is asked.
    if (it->second.model.expired()) {
      Free(it->second);
      it = meshes.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::gl
