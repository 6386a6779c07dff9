#include "engine/render/renderer.h"

#include <chrono>

#include "engine/render/gl/gl.h"
#include "engine/render/gl/quad_pass.h"
#include "engine/render/gl/readback.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/scene/world.h"

namespace engine {

struct Renderer::Impl {
  explicit Impl(ImageStore& images) : images(images) {}

  ImageStore& images;
  gl::TextureCache textures;
  gl::QuadPass quads;
  gl::RenderTarget offscreen;
  RenderStats stats;

  bool Init(std::string* error) { return quads.Init(error); }

  void DrawFrame(Renderer& owner, World* world, const DrawList2D& ui, GLuint target, glm::ivec2 size) {
    const auto started = std::chrono::steady_clock::now();
    stats = {};
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(owner.background.r, owner.background.g, owner.background.b, owner.background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const size_t quadCount = ui.quads.size();
    const size_t split = ui.layerBreak < 0 ? quadCount : std::min(quadCount, static_cast<size_t>(ui.layerBreak));
    quads.Draw(ui, 0, split, &images, textures, size, stats);
    quads.Draw(ui, split, quadCount, &images, textures, size, stats);

    textures.Sweep(&images);
    gl::CheckErrors("frame");
    stats.milliseconds = std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - started).count();
  }
};

std::unique_ptr<Renderer> Renderer::Create(ImageStore& images, std::string* error) {
  if (!gl::HasCurrentContext()) {
    if (error) *error = "no GL context is current";
    return nullptr;
  }
  auto impl = std::make_unique<Impl>(images);
  if (!impl->Init(error)) return nullptr;
  return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

Renderer::Renderer(std::unique_ptr<Impl> impl) : impl(std::move(impl)) {}
Renderer::~Renderer() = default;

void Renderer::Draw(World* world, const DrawList2D& ui, glm::ivec2 screen) {
  if (screen.x <= 0 || screen.y <= 0) return;
  impl->DrawFrame(*this, world, ui, 0, screen);
}

Image Renderer::DrawToImage(World* world, const DrawList2D& ui, glm::ivec2 size) {
  if (size.x <= 0 || size.y <= 0) return {};
  if (!impl->offscreen.Ensure({.size = size, .samples = 1, .colourFormat = GL_RGBA8, .depth = true})) return {};
  impl->DrawFrame(*this, world, ui, impl->offscreen.Framebuffer(), size);
  return gl::ReadBack(impl->offscreen.Framebuffer(), size);
}

const RenderStats& Renderer::Stats() const { return impl->stats; }

}  // namespace engine
