/*
 * Resolves multisampled textures by drawing a fullscreen shape whose fragment shader fetches the
 * samples of the pixel it covers. `Init` has to succeed before either resolve is called. Each
 * resolve binds its destination, sets the depth and blend state it needs, then puts back depth
 * writes or the depth comparison and unbinds its source textures. Blending, culling and, after
 * `Colour`, depth testing stay off.
 */
#include "engine/render/gl/resolve_pass.h"

#include "engine/render/gl/fullscreen.h"

namespace engine::gl {

namespace {

// `sampler2DMS` came with GLSL ES 3.10, so the default version of `Build` would not compile these
// shaders.
constexpr const char* kVersion = "310 es";

constexpr const char* kColour = R"(
uniform highp sampler2DMS uColour;
uniform int uSamples;
out vec4 outColour;
void main() {
  ivec2 p = ivec2(gl_FragCoord.xy);
  vec4 sum = vec4(0.0);
  for (int i = 0; i < uSamples; ++i) sum += texelFetch(uColour, p, i);
  outColour = sum / float(uSamples);
}
)";

// Takes sample 0 instead of a mean: averaging ids 2 and 6 would give 4, the id of something else.
constexpr const char* kIdsAndDepth = R"(
uniform highp usampler2DMS uIds;
uniform highp sampler2DMS uDepth;
layout(location = 0) out uvec4 outId;
void main() {
  ivec2 p = ivec2(gl_FragCoord.xy);
  outId = uvec4(texelFetch(uIds, p, 0).r, 0u, 0u, 0u);
  gl_FragDepth = texelFetch(uDepth, p, 0).r;
}
)";

constexpr const char* kDepthOnly = R"(
uniform highp sampler2DMS uDepth;
void main() { gl_FragDepth = texelFetch(uDepth, ivec2(gl_FragCoord.xy), 0).r; }
)";

void BindMultisample(GLenum unit, GLuint texture) {
  glActiveTexture(unit);
  glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, texture);
}

}  // namespace

bool ResolvePass::Init(std::string* error) {
  if (!colour.Build("resolve colour", kFullscreenVertex, kColour, error, {}, kVersion) ||
      !idsAndDepth.Build("resolve ids", kFullscreenVertex, kIdsAndDepth, error, {}, kVersion) ||
      !depthOnly.Build("resolve depth", kFullscreenVertex, kDepthOnly, error, {}, kVersion))
    return false;
  // Holds no attributes; it is there to be bound for the fullscreen draw.
  glGenVertexArrays(1, &emptyArray);
  return true;
}

ResolvePass::~ResolvePass() {
  if (emptyArray) glDeleteVertexArrays(1, &emptyArray);
}

void ResolvePass::Colour(const RenderTarget& from, const RenderTarget& to) {
  to.Bind();
  colour.Use();
  BindMultisample(GL_TEXTURE0, from.ColourTexture());
  glUniform1i(colour.Uniform("uColour"), 0);
  glUniform1i(colour.Uniform("uSamples"), from.Samples());
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  DrawFullscreen(emptyArray);
  glDepthMask(GL_TRUE);
  BindMultisample(GL_TEXTURE0, 0);
}

void ResolvePass::IdsAndDepth(const RenderTarget& from, const RenderTarget& to) {
  to.Bind();
  const bool ids = from.SecondTexture() != 0;
  // A source without a second texture has no ids to read, so only depth is written.
  ShaderProgram& program = ids ? idsAndDepth : depthOnly;
  program.Use();
  BindMultisample(GL_TEXTURE1, from.DepthTexture());
  glUniform1i(program.Uniform("uDepth"), 1);
  if (ids) {
    BindMultisample(GL_TEXTURE0, from.SecondTexture());
    glUniform1i(program.Uniform("uIds"), 0);
  }
  glEnable(GL_DEPTH_TEST);
  // Depth is written only while the depth test is enabled, so the test stays on but lets every
  // fragment through, whatever `to` held before.
  glDepthFunc(GL_ALWAYS);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  DrawFullscreen(emptyArray);
  glDepthFunc(GL_LEQUAL);
  BindMultisample(GL_TEXTURE1, 0);
  BindMultisample(GL_TEXTURE0, 0);
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace engine::gl
