// Copies a drawn 3D layer onto the final target, scaled to it with linear
// filtering: opaque for the world, blended (premultiplied) for the HighLight
// layer that lies over the UI.
#pragma once

#include <string>

#include "engine/render/gl/shader_program.h"

namespace engine::gl {

class CompositePass {
 public:
  bool Init(std::string* error);
  ~CompositePass();
  void Draw(GLuint texture, bool blend);

 private:
  ShaderProgram program;
  GLuint emptyArray = 0;
};

}  // namespace engine::gl
