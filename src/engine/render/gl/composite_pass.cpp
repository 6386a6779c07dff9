/*
 * Draws one texture over the whole bound target, replacing what is there or blending with it. Init
 * must succeed before Draw, which sets the depth, cull and blend state it needs itself.
 */
#include "engine/render/gl/composite_pass.h"

#include "engine/render/gl/fullscreen.h"

namespace engine::gl {

namespace {
constexpr const char* kFragment = R"(
in vec2 vUv;
uniform sampler2D uImage;
out vec4 outColour;
void main() { outColour = texture(uImage, vUv); }
)";
}  // namespace

bool CompositePass::Init(std::string* error) {
  if (!program.Build("composite", kFullscreenVertex, kFragment, error)) return false;
  glGenVertexArrays(1, &emptyArray);
  return true;
}

CompositePass::~CompositePass() {
  if (emptyArray) glDeleteVertexArrays(1, &emptyArray);
}

void CompositePass::Draw(GLuint texture, bool blend) {
  program.Use();
  glUniform1i(program.Uniform("uImage"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  if (blend) {
    glEnable(GL_BLEND);
    // The colour already carries its alpha, so it is added whole; multiplying again would darken
    // soft edges.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  } else {
    glDisable(GL_BLEND);
  }
  DrawFullscreen(emptyArray);
  // The depth mask also governs glClear, so a later depth clear needs it back on.
  glDepthMask(GL_TRUE);
}

}  // namespace engine::gl
