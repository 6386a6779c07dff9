#include "engine/render/renderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/gl/composite_pass.h"
#include "engine/render/gl/gl.h"
#include "engine/render/gl/mesh_cache.h"
#include "engine/render/gl/mesh_pass.h"
#include "engine/render/gl/outline_pass.h"
#include "engine/render/gl/quad_pass.h"
#include "engine/render/gl/readback.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/gl/sprite_pass.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/layers.h"
#include "engine/render/particle_list.h"
#include "engine/render/render_scene.h"
#include "engine/render/shadow_fit.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
constexpr float kReferenceHeight = 960;      // the screen height `outlineWidth` is given for
constexpr float kNormalOffsetTexels = 1.5f;  // how far shadow lookups step out along the normal
constexpr float kMinScale = 0.25f;
}  // namespace

struct Renderer::Impl {
  explicit Impl(ImageStore& images) : images(images) {}

  ImageStore& images;
  gl::TextureCache textures;
  gl::MeshCache meshCache;
  gl::QuadPass quads;
  gl::MeshPass meshes;
  gl::OutlinePass outline;
  gl::SpritePass sprites;
  gl::CompositePass composite;
  gl::RenderTarget offscreen, shadowMap, ids, colour, resolved;
  RenderScene scene;
  RenderStats stats;
  std::vector<const DrawItem*> visible;
  std::vector<const DrawItem*> casters;
  GLint maxSamples = 1;

  bool Init(std::string* error) {
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    return quads.Init(error) && meshes.Init(error) && outline.Init(error) && sprites.Init(error) &&
           composite.Init(error);
  }

  void DrawFrame(const Renderer& owner, World* world, const DrawList2D& ui, GLuint target, glm::ivec2 size) {
    const auto started = std::chrono::steady_clock::now();
    stats = {};
    const bool has3D = world && GatherScene(*world, size, scene);

    gl::PassUniforms uniforms;
    if (has3D) uniforms = DrawShadows(owner);

    BindTarget(target, size);
    glClearColor(owner.background.r, owner.background.g, owner.background.b, owner.background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (has3D) {
      const GLuint world3D = DrawLayer(owner, uniforms, false, size);
      BindTarget(target, size);
      composite.Draw(world3D, false);
    }

    const size_t quadCount = ui.quads.size();
    const size_t split = ui.layerBreak < 0 ? quadCount : std::min(quadCount, static_cast<size_t>(ui.layerBreak));
    quads.Draw(ui, 0, split, &images, textures, size, stats);

    if (has3D && HasHighlight()) {
      const GLuint high3D = DrawLayer(owner, uniforms, true, size);
      BindTarget(target, size);
      composite.Draw(high3D, true);
    }
    quads.Draw(ui, split, quadCount, &images, textures, size, stats);

    textures.Sweep(&images);
    meshCache.Sweep();
    gl::CheckErrors("frame");
    stats.milliseconds = std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - started).count();
  }

  static void BindTarget(GLuint target, glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  }

  bool HasHighlight() const {
    for (const DrawItem& item : scene.items)
      if (item.highlight) return true;
    if (scene.particles)
      for (const Particle3D& p : scene.particles->particles)
        if (p.layer == Layers::kHighLight) return true;
    return false;
  }

  gl::PassUniforms DrawShadows(const Renderer& owner) {
    gl::PassUniforms u;
    u.viewProjection = scene.view.ViewProjection();
    u.cameraPosition = scene.view.position;
    u.light = scene.light;
    u.effects = owner.quality.effects;
    if (!owner.quality.shadows) return u;
    const int mapSize = std::clamp(owner.quality.shadowMapSize, 256, 4096);
    const ShadowView view = FitShadowView(scene, mapSize);
    if (!view.any) return u;
    if (!shadowMap.Ensure({.size = {mapSize, mapSize}, .colourFormat = 0, .depth = true, .depthTexture = true}))
      return u;
    glBindTexture(GL_TEXTURE_2D, shadowMap.DepthTexture());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glBindTexture(GL_TEXTURE_2D, 0);

    shadowMap.Bind();
    glClear(GL_DEPTH_BUFFER_BIT);
    casters.clear();
    for (const DrawItem& item : scene.items)
      if (item.castShadows) casters.push_back(&item);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    gl::PassUniforms shadowPass = u;
    shadowPass.viewProjection = view.viewProjection;
    meshes.Draw(gl::MeshShading::Shadow, scene, casters, shadowPass, meshCache, stats);
    glDisable(GL_POLYGON_OFFSET_FILL);

    u.shadows = true;
    u.shadowMap = shadowMap.DepthTexture();
    u.shadowMatrix = view.textureMatrix;
    u.shadowTexel = 1.0f / static_cast<float>(mapSize);
    u.shadowNormalOffset = view.texelWorld * kNormalOffsetTexels;
    return u;
  }

  /// Draws one side of the HighLight split at the scaled size; the texture it leaves.
  GLuint DrawLayer(const Renderer& owner, const gl::PassUniforms& uniforms, bool highlight, glm::ivec2 size) {
    const float scale = std::clamp(owner.quality.resolutionScale, kMinScale, 1.0f);
    const glm::ivec2 size3{std::max(1, static_cast<int>(std::lround(size.x * scale))),
                           std::max(1, static_cast<int>(std::lround(size.y * scale)))};
    const int samples = std::clamp(owner.quality.msaaSamples, 1, std::max(1, maxSamples));
    const glm::mat4 vp = scene.view.ViewProjection();
    visible.clear();
    for (const DrawItem& item : scene.items)
      if (item.highlight == highlight && SphereVisible(vp, item.centre, item.radius)) visible.push_back(&item);

    // who is where, for the outline
    ids.Ensure({.size = size3, .depth = true, .depthTexture = true, .colourLinear = false});
    ids.Bind();
    glClearColor(0, 0, 0, 0);
    glClearDepthf(1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SolidState();
    meshes.Draw(gl::MeshShading::Id, scene, visible, uniforms, meshCache, stats);

    colour.Ensure({.size = size3, .samples = samples, .depth = true});
    colour.Bind();
    const glm::vec4 clear = highlight ? glm::vec4(0) : scene.view.clearColour;
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SolidState();
    meshes.Draw(gl::MeshShading::Colour, scene, visible, uniforms, meshCache, stats);
    if (!uniforms.shadows) sprites.DrawBlobs(visible, scene.view, scene.light, owner.groundHeight, stats);
    gl::OutlineStyle style;
    style.colour = owner.outlineColour;
    style.width = std::max(1.0f, owner.outlineWidth * static_cast<float>(size3.y) / kReferenceHeight);
    outline.Draw(ids.ColourTexture(), ids.DepthTexture(), {scene.view.nearPlane, scene.view.farPlane}, style);
    ++stats.drawCalls;

    resolved.Ensure({.size = size3, .depthFrom = &ids});
    colour.BlitTo(resolved.Framebuffer(), size3);
    resolved.Bind();
    if (scene.particles) sprites.DrawParticles(*scene.particles, highlight, scene.view, &images, textures, stats);
    return resolved.ColourTexture();
  }

  static void SolidState() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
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
  if (!impl->offscreen.Ensure({.size = size, .depth = true})) return {};
  impl->DrawFrame(*this, world, ui, impl->offscreen.Framebuffer(), size);
  return gl::ReadBack(impl->offscreen.Framebuffer(), size);
}

const RenderStats& Renderer::Stats() const { return impl->stats; }

}  // namespace engine
