// Resolves a multisampled layer drawn into textures: its colours to their
// average, its outline ids and depth to their first sample. Where the context
// has multisampled textures this stands in for BlitTo's resolve, whose general
// copies the software rasteriser compiles afresh in every process.
#pragma once

#include <string>

#include "engine/render/gl/render_target.h"
#include "engine/render/gl/shader_program.h"

namespace engine::gl {

class ResolvePass {
 public:
  /// Needs multisampled textures (`MaxMultisampleTextureSamples`).
  bool Init(std::string* error);
  ~ResolvePass();

  /// `from`'s first colour texture, averaged, into the first colour buffer of
  /// the bound `to`; its depth is left as it is.
  void Colour(const RenderTarget& from, const RenderTarget& to);
  /// `from`'s depth and, when it has one, its second colour texture (the
  /// ids), one sample a pixel, into `to`'s depth and first colour buffer.
  void IdsAndDepth(const RenderTarget& from, const RenderTarget& to);

 private:
  ShaderProgram colour;
  ShaderProgram idsAndDepth;
  ShaderProgram depthOnly;
  GLuint emptyArray = 0;
};

}  // namespace engine::gl
