// A plainer level of detail of a model, made by code from whatever the model
// holds: the vertices that lie close together on one bone, with one colour,
// tint slot and flags, facing the same way, are welded into one of them, and the triangles that
// collapse are dropped. The coarse mesh reuses the model's vertices, so only
// its indices are new. Drawn on the lowest quality and into the shadow map,
// where the detail does not show.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/model.h"

namespace engine {

/// How many of a model's typical edges make one cell of the welding grid.
constexpr float kCoarseCellEdges = 2.2f;

/// The triangles of `model`'s coarse mesh, as indices into its vertices.
/// `cell` is the size of the welding grid's cells in model units; 0 or less
/// takes `kCoarseCellEdges` times the model's median edge. A model with
/// nothing to weld keeps all its triangles.
std::vector<uint32_t> CoarseIndices(const Model& model, float cell = 0);

/// The median length of the model's triangle edges, model units (0 when it has none).
float MedianEdge(const Model& model);

}  // namespace engine
