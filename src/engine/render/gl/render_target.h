// An offscreen framebuffer: a colour buffer (and maybe a second one, drawn at
// the same time) and a depth buffer of one size, multisampled or not. Remade
// only when what is asked of it changes.
#pragma once

#include <glm/glm.hpp>

#include "engine/render/gl/gl.h"

namespace engine::gl {

class RenderTarget;

struct TargetSpec {
  glm::ivec2 size{0};
  int samples = 1;                          // above 1: buffers to resolve by `BlitTo`, or textures below
  bool multisampleTextures = false;         // multisampled colours and depth a shader reads and resolves
  GLenum colourFormat = GL_RGBA8;           // 0: no colour buffer
  GLenum secondFormat = 0;                  // a second colour buffer (attachment 1) when not 0
  bool depth = true;                        //
  bool depthTexture = false;                // sampled depth (multisampled only with `multisampleTextures`)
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
  /// The colour textures and the depth texture: multisampled ones when made with `multisampleTextures`.
  GLuint ColourTexture() const { return colourTexture; }
  GLuint DepthTexture() const { return depthTexture; }
  glm::ivec2 Size() const { return layout.size; }
  int Samples() const { return layout.samples; }

  GLuint SecondTexture() const { return secondTexture; }

  /// Copies (and resolves) colour buffer `buffer` (0 or 1; below 0: none) into
  /// the first colour buffer of `targetFramebuffer`, and the depth buffer too
  /// when asked. A multisampled integer or depth buffer gives one sample a pixel.
  void BlitTo(GLuint targetFramebuffer, glm::ivec2 targetSize, bool depthToo = false, int buffer = 0) const;
  /// Which colour buffers the next draws write: the first alone, or both.
  void DrawInto(bool both) const;

 private:
  void MakeColour(GLenum attachment, GLenum format, GLuint& texture, GLuint& buffer) const;

  TargetSpec layout;
  bool made = false;
  GLuint framebuffer = 0;
  GLuint colourTexture = 0;
  GLuint colourBuffer = 0;  // multisampled
  GLuint secondTexture = 0;
  GLuint secondBuffer = 0;  // multisampled
  GLuint depthTexture = 0;
  GLuint depthBuffer = 0;
  GLuint sharedDepth = 0;  // the texture of `layout.depthFrom` when attached
};

}  // namespace engine::gl
