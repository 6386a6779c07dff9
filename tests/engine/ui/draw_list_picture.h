// Paints a 2D draw list into a picture on the CPU, so that the UI's tests can
// look at what it draws without a GPU: bilinear sampling, per-corner colours,
// greying and clip rectangles, blended back to front over a backdrop.
#pragma once

#include <string>

#include "engine/render/draw_list_2d.h"
#include "engine/render/image_store.h"

namespace engine::ui::testing {

/// A sunny grass backdrop of `size` pixels, darker at the bottom.
Image Backdrop(glm::ivec2 size);
void Paint(const DrawList2D& list, const ImageStore& images, Image& target);
/// False when the file cannot be written.
bool SavePng(const Image& image, const std::string& file);

}  // namespace engine::ui::testing
