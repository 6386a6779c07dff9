// Reads a framebuffer back into an `Image`: rows from the top, straight alpha.
#pragma once

#include "engine/render/gl/gl.h"
#include "engine/render/image_store.h"

namespace engine::gl {

/// What the framebuffer holds is premultiplied; the image is not.
Image ReadBack(GLuint framebuffer, glm::ivec2 size);

}  // namespace engine::gl
