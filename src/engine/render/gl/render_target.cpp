/*
 * Builds and owns the GL objects of an offscreen framebuffer. `Ensure` compares the wanted layout
 * with the one it last built and, on a difference, releases everything, stores the new layout and
 * attaches colour and depth as textures or renderbuffers. The other methods read that stored
 * layout to set the viewport, choose draw buffers or pick a blit filter. Call `Bind` before
 * drawing even after a successful `Ensure`, because an `Ensure` that finds nothing to change
 * leaves the current binding alone.
 */
#include "engine/render/gl/render_target.h"

#include "engine/core/log.h"

namespace engine::gl {

RenderTarget::~RenderTarget() { Release(); }

// Zeroing the names makes a second call harmless, and clearing `made` forces the next `Ensure` to
// build. `sharedDepth` is not deleted here, since that texture belongs to the target it was
// borrowed from.
void RenderTarget::Release() {
  if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
  if (colourTexture) glDeleteTextures(1, &colourTexture);
  if (colourBuffer) glDeleteRenderbuffers(1, &colourBuffer);
  if (depthTexture) glDeleteTextures(1, &depthTexture);
  if (depthBuffer) glDeleteRenderbuffers(1, &depthBuffer);
  if (secondTexture) glDeleteTextures(1, &secondTexture);
  if (secondBuffer) glDeleteRenderbuffers(1, &secondBuffer);
  framebuffer = colourTexture = colourBuffer = depthTexture = depthBuffer = secondTexture = secondBuffer = 0;
  made = false;
}

namespace {

// glTexImage2D checks the pixel format and type against the internal format even when no data is
// passed. An integer format such as GL_R16UI must go with GL_RED_INTEGER. Formats not listed are
// described as RGBA bytes.
GLenum FormatOf(GLenum internal) {
  switch (internal) {
    case GL_R8:
      return GL_RED;
    case GL_RG8:
      return GL_RG;
    case GL_R16UI:
      return GL_RED_INTEGER;
    default:
      return GL_RGBA;
  }
}

GLenum TypeOf(GLenum internal) { return internal == GL_R16UI ? GL_UNSIGNED_SHORT : GL_UNSIGNED_BYTE; }

bool IsInteger(GLenum internal) { return internal == GL_R16UI; }

// Neither filter value used here reads mipmaps, so a texture with level 0 alone is complete. Works
// on the texture bound to GL_TEXTURE_2D.
void SetSampling(GLenum filter) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

/// A multisampled texture of `samples` samples attached at `attachment`.
GLuint MakeMultisampleTexture(GLenum attachment, GLenum format, int samples, glm::ivec2 size) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, texture);
  // The storage is immutable, so a new size needs a new texture. GL_TRUE fixes the sample
  // locations; colour and depth are both made this way, as attachments of one framebuffer must
  // agree on it.
  glTexStorage2DMultisample(GL_TEXTURE_2D_MULTISAMPLE, samples, format, size.x, size.y, GL_TRUE);
  glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, 0);
  glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D_MULTISAMPLE, texture, 0);
  return texture;
}

}  // namespace

// Attaches to the framebuffer bound by `Ensure` and fills just one of `texture` and `buffer`. The
// other stays 0, which is how `Release` knows what to delete.
void RenderTarget::MakeColour(GLenum attachment, GLenum format, GLuint& texture, GLuint& buffer) const {
  if (layout.samples > 1 && layout.multisampleTextures) {
    texture = MakeMultisampleTexture(attachment, format, layout.samples, layout.size);
    return;
  }
  if (layout.samples > 1) {
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, layout.samples, format, layout.size.x, layout.size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return;
  }
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), layout.size.x, layout.size.y, 0, FormatOf(format),
               TypeOf(format), nullptr);
  // integer textures cannot be filtered
  SetSampling(layout.colourLinear && !IsInteger(format) ? GL_LINEAR : GL_NEAREST);
  glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
}

bool RenderTarget::Ensure(const TargetSpec& wanted) {
  // a shared depth texture may have been remade under the same layout
  const bool sameDepth = !wanted.depthFrom || wanted.depthFrom->DepthTexture() == sharedDepth;
  // The layouts compare `depthFrom` by pointer only, so `sameDepth` is what notices that the other
  // target has a new depth texture. Without it this framebuffer would keep the old one attached.
  if (made && layout == wanted && sameDepth) return true;
  Release();
  // Must be stored before anything is made, because `MakeColour` and `DrawInto` read `layout`
  // rather than `wanted`.
  layout = wanted;
  if (layout.size.x <= 0 || layout.size.y <= 0) return false;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  const bool multisampled = layout.samples > 1;
  if (layout.colourFormat) {
    MakeColour(GL_COLOR_ATTACHMENT0, layout.colourFormat, colourTexture, colourBuffer);
    if (layout.secondFormat) MakeColour(GL_COLOR_ATTACHMENT1, layout.secondFormat, secondTexture, secondBuffer);
    DrawInto(true);
  } else {
    // With no colour attachment, both drawing and reading of colour are switched off for this
    // framebuffer.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
  }
  sharedDepth = 0;
  if (layout.depthFrom) {
    // Remembered so that the next `Ensure` can tell whether the lender has remade its texture.
    sharedDepth = layout.depthFrom->DepthTexture();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, sharedDepth, 0);
  } else if (layout.depth && layout.depthTexture && multisampled && layout.multisampleTextures) {
    depthTexture = MakeMultisampleTexture(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, layout.samples, layout.size);
  } else if (layout.depth && layout.depthTexture && !multisampled) {
    glGenTextures(1, &depthTexture);
    glBindTexture(GL_TEXTURE_2D, depthTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, layout.size.x, layout.size.y, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    SetSampling(GL_NEAREST);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depthTexture, 0);
  } else if (layout.depth) {
    glGenRenderbuffers(1, &depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
    // A sample count of 0 gives ordinary single-sampled storage, so one call serves both cases.
    // Multisampled depth also lands here when a texture was asked for without
    // `multisampleTextures`.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, multisampled ? layout.samples : 0, GL_DEPTH_COMPONENT24,
                                     layout.size.x, layout.size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
  }
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glBindTexture(GL_TEXTURE_2D, 0);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    LogError("Render target " + std::to_string(layout.size.x) + "x" + std::to_string(layout.size.y) +
             " is incomplete: 0x" + std::to_string(status));
    // Drops the half-built objects; as `made` stays false, the next `Ensure` tries again even for
    // the same layout.
    Release();
    return false;
  }
  made = true;
  return true;
}

void RenderTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, layout.size.x, layout.size.y);
}

void RenderTarget::BlitTo(GLuint targetFramebuffer, glm::ivec2 targetSize, bool depthToo, int buffer) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, targetFramebuffer);
  const bool colour = buffer >= 0 && layout.colourFormat;
  // The read buffer is state of the framebuffer itself, so it is put back to the first attachment
  // after the blit for later readers.
  if (colour) glReadBuffer(buffer == 1 ? GL_COLOR_ATTACHMENT1 : GL_COLOR_ATTACHMENT0);
  const bool sameSize = targetSize == layout.size;
  const bool integer = IsInteger(buffer == 1 ? layout.secondFormat : layout.colourFormat);
  const GLbitfield mask = (colour ? GL_COLOR_BUFFER_BIT : 0) | (depthToo ? GL_DEPTH_BUFFER_BIT : 0);
  // GL accepts only nearest filtering when depth or integer colours are copied. Linear is left for
  // plain colour copied to a different size.
  glBlitFramebuffer(0, 0, layout.size.x, layout.size.y, 0, 0, targetSize.x, targetSize.y, mask,
                    sameSize || depthToo || integer ? GL_NEAREST : GL_LINEAR);
  if (colour) glReadBuffer(GL_COLOR_ATTACHMENT0);
  // Binds the destination for both reading and drawing, so the source is no longer bound on
  // return. The viewport is not changed.
  glBindFramebuffer(GL_FRAMEBUFFER, targetFramebuffer);
}

void RenderTarget::DrawInto(bool both) const {
  if (!layout.colourFormat) return;
  // GL ES wants entry i to be attachment i or GL_NONE. With a second buffer and `both` false the
  // list is therefore {attachment 0, none}, which leaves the second buffer's contents untouched.
  const GLenum buffers[2] = {GL_COLOR_ATTACHMENT0,
                             static_cast<GLenum>(both && layout.secondFormat ? GL_COLOR_ATTACHMENT1 : GL_NONE)};
  glDrawBuffers(layout.secondFormat ? 2 : 1, buffers);
}

}  // namespace engine::gl
