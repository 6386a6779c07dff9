// The built-in particle sprites, drawn in code: white shapes with soft edges
// that particles tint by their colour.
//   "star"  a plump five-pointed star     "spark"  a thin four-pointed glint
//   "ring"  a soft circle outline          "glow"   a wide soft falloff
//   "puff"  a lumpy cloud of dust          "chip"   a slip of confetti
//   "streak" a long thin slash of light
#pragma once

#include <optional>
#include <string_view>

#include "engine/render/image_store.h"

namespace engine {

/// The image of a built-in shape, or nullopt for another name.
std::optional<Image> MakeParticleImage(std::string_view shape);

}  // namespace engine
