#include "engine/render/renderer.h"

#include <chrono>
#include <cstring>

#include "engine/render/camera.h"
#include "engine/render/gl/renderer_impl.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr glm::vec4 kNoCameraColour{0.16f, 0.12f, 0.22f, 1.0f};

bool IsEs3(std::string* error) {
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  if (!version) {
    *error = "no current GL context";
    return false;
  }
  int major = 0;
  if (std::strncmp(version, "OpenGL ES ", 10) == 0) major = version[10] - '0';
  if (major < 3) {
    *error = std::string("OpenGL ES 3.0 is needed, the context is ") + version;
    return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<Renderer> Renderer::Create(ImageStore& images, std::string* error) {
  std::string why;
  if (!IsEs3(&why)) {
    if (error) *error = why;
    return nullptr;
  }
  std::unique_ptr<Renderer> renderer(new Renderer());
  renderer->impl = std::make_unique<Impl>(images);
  if (!renderer->impl->quads.Init(&why)) {
    if (error) *error = why;
    return nullptr;
  }
  return renderer;
}

Renderer::~Renderer() = default;

void Renderer::SetQuality(const RenderQuality& quality) { impl->quality = quality; }
const RenderQuality& Renderer::Quality() const { return impl->quality; }
const RenderStats& Renderer::LastStats() const { return impl->last; }

RenderStats Renderer::Draw(World* world, const DrawList2D* ui, glm::ivec2 screen) {
  const auto start = std::chrono::steady_clock::now();
  RenderStats stats;
  GLint target = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);

  Camera* camera = world ? Camera::Main(*world) : nullptr;
  const glm::vec4 clear = camera ? camera->clearColour : kNoCameraColour;
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
  glViewport(0, 0, screen.x, screen.y);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(clear.r, clear.g, clear.b, clear.a);
  glClearDepthf(1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

  const int quadCount = ui ? static_cast<int>(ui->quads.size()) : 0;
  const int split = ui && ui->layerBreak >= 0 ? std::min(ui->layerBreak, quadCount) : quadCount;
  if (ui) impl->quads.Draw(*ui, 0, split, screen, impl->textures, stats);
  if (ui) impl->quads.Draw(*ui, split, quadCount, screen, impl->textures, stats);

  impl->textures.Prune();
  stats.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  impl->last = stats;
  return stats;
}

}  // namespace engine
