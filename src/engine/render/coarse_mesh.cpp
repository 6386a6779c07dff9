#include "engine/render/coarse_mesh.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include <glm/glm.hpp>

namespace engine {

namespace {

// What must match for two vertices to weld: the bone they ride on, how they
// are coloured and lit, the way they face (to the nearest axis, so that creases
// and flat ground keep their light) and the cell they fall in.
struct CellKey {
  int32_t x, y, z;
  uint8_t bone, slot, flags, facing;
  uint8_t colour[4];

  bool operator==(const CellKey& other) const { return std::memcmp(this, &other, sizeof(CellKey)) == 0; }
};
static_assert(sizeof(CellKey) == 20);

struct CellKeyHash {
  size_t operator()(const CellKey& k) const {
    uint64_t h = 1469598103934665603ull;  // FNV-1a over the key's bytes
    const auto* bytes = reinterpret_cast<const uint8_t*>(&k);
    for (size_t i = 0; i < sizeof(CellKey); ++i) h = (h ^ bytes[i]) * 1099511628211ull;
    return static_cast<size_t>(h);
  }
};

struct Cell {
  glm::vec3 sum{0.0f};
  uint32_t count = 0;
  uint32_t chosen = 0;  // the vertex that stands for the cell
  float chosenDistance = 0;
};

// The nearest of the six axis directions to a vertex's normal.
uint8_t FacingOf(const ModelVertex& v) {
  int axis = 0;
  for (int i = 1; i < 3; ++i)
    if (std::abs(v.normal[i]) > std::abs(v.normal[axis])) axis = i;
  return static_cast<uint8_t>(axis * 2 + (v.normal[axis] < 0 ? 1 : 0));
}

}  // namespace

float MedianEdge(const Model& model) {
  std::vector<float> lengths;
  lengths.reserve(model.indices.size());
  for (size_t t = 0; t + 2 < model.indices.size(); t += 3) {
    for (int e = 0; e < 3; ++e) {
      const ModelVertex& a = model.vertices[model.indices[t + static_cast<size_t>(e)]];
      const ModelVertex& b = model.vertices[model.indices[t + static_cast<size_t>((e + 1) % 3)]];
      if (a.bone == b.bone) lengths.push_back(glm::distance(a.position, b.position));
    }
  }
  if (lengths.empty()) return 0;
  const auto middle = lengths.begin() + static_cast<std::ptrdiff_t>(lengths.size() / 2);
  std::nth_element(lengths.begin(), middle, lengths.end());
  return *middle;
}

std::vector<uint32_t> CoarseIndices(const Model& model, float cell) {
  if (cell <= 0) cell = kCoarseCellEdges * MedianEdge(model);
  if (!(cell > 0) || model.vertices.empty()) return model.indices;

  const auto keyOf = [cell](const ModelVertex& v) {
    CellKey k{};
    k.x = static_cast<int32_t>(std::floor(v.position.x / cell));
    k.y = static_cast<int32_t>(std::floor(v.position.y / cell));
    k.z = static_cast<int32_t>(std::floor(v.position.z / cell));
    k.bone = v.bone;
    k.slot = v.slot;
    k.flags = v.flags;
    k.facing = FacingOf(v);
    std::memcpy(k.colour, v.colour, sizeof(k.colour));
    return k;
  };
  std::unordered_map<CellKey, Cell, CellKeyHash> cells;
  cells.reserve(model.vertices.size());
  std::vector<Cell*> cellOf(model.vertices.size());
  for (size_t i = 0; i < model.vertices.size(); ++i) {
    Cell& c = cells[keyOf(model.vertices[i])];
    c.sum += model.vertices[i].position;
    ++c.count;
    cellOf[i] = &c;
  }
  // each cell keeps the vertex nearest its mean: the welded surface stays on the original one
  for (size_t i = 0; i < model.vertices.size(); ++i) {
    Cell& c = *cellOf[i];
    const float d = glm::distance(model.vertices[i].position, c.sum / static_cast<float>(c.count));
    if (c.count == 1 || c.chosenDistance == 0 || d < c.chosenDistance) {
      c.chosen = static_cast<uint32_t>(i);
      c.chosenDistance = std::max(d, 1e-12f);
    }
  }

  std::vector<uint32_t> out;
  out.reserve(model.indices.size() / 2);
  for (size_t t = 0; t + 2 < model.indices.size(); t += 3) {
    const uint32_t a = cellOf[model.indices[t]]->chosen;
    const uint32_t b = cellOf[model.indices[t + 1]]->chosen;
    const uint32_t c = cellOf[model.indices[t + 2]]->chosen;
    if (a == b || b == c || a == c) continue;
    out.insert(out.end(), {a, b, c});
  }
  return out;
}

}  // namespace engine
