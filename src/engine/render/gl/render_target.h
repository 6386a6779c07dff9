// An offscreen framebuffer: a colour buffer and a depth buffer of one size,
// multisampled or not. Remade only when what is asked of it changes.
#pragma once

#include <glm/glm.hpp>

#include "engine/render/gl/gl.h"

namespace engine::gl {

class RenderTarget;

struct TargetSpec {
  glm::ivec2 size{0};
  int samples = 1;                          // above 1: renderbuffers to resolve by `BlitTo`
  GLenum colourFormat = GL_RGBA8;           // 0: no colour buffer
  bool depth = true;                        //
  bool depthTexture = false;                // sampled depth (single-sampled targets only)
  const RenderTarget* depthFrom = nullptr;  // shares that target's depth texture instead of its own
  bool colourLinear = true;                 // filtering when the colour texture is sampled

  bool operator==(const TargetSpec&) const = default;
};

class RenderTarget {
 public:
  RenderTarget() = default;
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  /// Makes the buffers for `wanted` unless they are already so; false when the
  /// framebuffer is incomplete.
  bool Ensure(const TargetSpec& wanted);
  void Release();

  void Bind() const;
  GLuint Framebuffer() const { return framebuffer; }
  GLuint ColourTexture() const { return colourTexture; }
  GLuint DepthTexture() const { return depthTexture; }
  glm::ivec2 Size() const { return layout.size; }
  int Samples() const { return layout.samples; }

  /// Copies (and resolves) the colour buffer into `target` (0: the bound screen framebuffer's id given).
  void BlitTo(GLuint targetFramebuffer, glm::ivec2 targetSize, bool depthToo = false) const;

 private:
  TargetSpec layout;
  bool made = false;
  GLuint framebuffer = 0;
  GLuint colourTexture = 0;
  GLuint colourBuffer = 0;  // multisampled
  GLuint depthTexture = 0;
  GLuint depthBuffer = 0;
  GLuint sharedDepth = 0;  // the texture of `layout.depthFrom` when attached
};

}  // namespace engine::gl
