#include "engine/render/renderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/log.h"
#include "engine/render/gl/composite_pass.h"
#include "engine/render/gl/gl.h"
#include "engine/render/gl/mesh_cache.h"
#include "engine/render/gl/mesh_pass.h"
#include "engine/render/gl/outline_pass.h"
#include "engine/render/gl/quad_pass.h"
#include "engine/render/gl/readback.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/gl/resolve_pass.h"
#include "engine/render/gl/sprite_pass.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/layers.h"
#include "engine/render/particle_list.h"
#include "engine/render/portrait_cache.h"
#include "engine/render/render_scene.h"
#include "engine/render/shadow_fit.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
constexpr float kReferenceHeight = 960;      // the screen height `outlineWidth` is given for
constexpr float kNormalOffsetTexels = 1.5f;  // how far shadow lookups step out along the normal
constexpr float kMinScale = 0.25f;
constexpr int kPortraitsPerFrame = 4;    // of those on screen: the rest wait for later frames
constexpr int kUnseenPortraitEvery = 4;  // frames: portraits not on screen yet are drawn one at a time, so often
constexpr int kUnseenPortraitAfter =
    20;  // frames of the world shown before the first of them: the board fades in first
constexpr int kPortraitSamples = 4;
constexpr float kPortraitOutline = 1.0f / 110.0f;  // outline width against the portrait's height
constexpr float kPortraitDistance = 6.0f;
constexpr glm::vec3 kPortraitLight{
    0.5f, -0.62f,
    0.6f};  // the way it travels, in the viewer's axes  // camera distance in model radii: a narrow, flat-looking view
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
  gl::ResolvePass resolve;
  /// The buffers one 3D layer is drawn through.
  struct LayerTargets {
    gl::RenderTarget colour;    // colours and outline ids, multisampled
    gl::RenderTarget ids;       // the ids and depth resolved: for the outline, and depth for particles
    gl::RenderTarget resolved;  // what the layer leaves
  };
  gl::RenderTarget offscreen, shadowMap;
  LayerTargets frameTargets;
  LayerTargets portraitTargets;  // apart, so that portraits of another size remake nothing of the frame's
  RenderScene scene;
  RenderScene portraitScene;
  gl::RenderTarget portraitTarget;
  RenderStats stats;
  std::vector<const DrawItem*> visible;
  std::vector<const DrawItem*> casters;
  std::vector<ImageId> shownImages;  // by the frame's UI, sorted
  int framesSinceUnseenPortrait = 0;
  int worldFrames = 0;           // that have drawn the world, up to `kUnseenPortraitAfter`
  bool drawnUnderCover = false;  // since the world last showed
  GLint maxSamples = 1;
  int shaderResolveSamples = 0;  // the most samples a layer is resolved with `resolve` at, not by blitting

  bool Init(std::string* error) {
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    if (!quads.Init(error) || !meshes.Init(error) || !outline.Init(error) || !sprites.Init(error) ||
        !composite.Init(error))
      return false;
    if (const int most = gl::MaxMultisampleTextureSamples(); most > 1) {
      std::string fault;
      if (resolve.Init(&fault))
        shaderResolveSamples = most;
      else
        LogWarning("Layers are resolved by blitting: " + fault);
    }
    return true;
  }

  void DrawFrame(const Renderer& owner, World* world, const DrawList2D& ui, GLuint target, glm::ivec2 size) {
    const auto started = std::chrono::steady_clock::now();
    stats = {};
    if (PortraitCache* portraits = world ? world->Service<PortraitCache>() : nullptr)
      DrawQueuedPortraits(owner, *portraits, ui);
    const bool has3D = world && GatherScene(*world, size, scene);
    const size_t quadCount = ui.quads.size();
    const size_t split = ui.layerBreak < 0 ? quadCount : std::min(quadCount, static_cast<size_t>(ui.layerBreak));
    // under a quad that hides the whole screen (a loading overlay) nothing shows: neither the world nor the UI below
    const size_t cover = Cover(ui, split, size);
    const bool world3D = has3D && cover == kNoCover;
    const bool high3D = has3D && HasHighlight();
    LayerSpec layer;
    layer.size = ScaledSize(owner, size);
    layer.samples = std::clamp(owner.quality.msaaSamples, 1, std::max(1, maxSamples));
    layer.shaderResolve = ShaderResolves(layer.samples);
    layer.outlineWidth = std::max(1.0f, owner.outlineWidth * static_cast<float>(layer.size.y) / kReferenceHeight);
    layer.outline = owner.quality.outlines;
    // Hidden, the world gets ready to show: its meshes uploaded, its targets made,
    // and once while it stays hidden, drawn where nobody sees it. The software
    // rasteriser compiles a shader the first time it draws with it, so those
    // compiles fall under the cover, not into the first frame that shows the world.
    const bool hidden = has3D && !world3D;
    if (hidden) {
      WarmMeshes();
      EnsureTargets(layer, frameTargets);
    }
    const bool rehearse = hidden && !drawnUnderCover;
    if (world3D) drawnUnderCover = false;

    gl::PassUniforms uniforms;
    if (world3D || high3D || rehearse) uniforms = DrawShadows(owner);
    if (rehearse) {
      layer.clear = scene.view.clearColour;
      DrawLayer(owner, scene, uniforms, layer, frameTargets);
      drawnUnderCover = true;
    }

    BindTarget(target, size);
    glClearColor(owner.background.r, owner.background.g, owner.background.b, owner.background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (world3D) {
      layer.clear = scene.view.clearColour;
      const GLuint drawn = DrawLayer(owner, scene, uniforms, layer, frameTargets);
      worldFrames = std::min(worldFrames + 1, kUnseenPortraitAfter);
      BindTarget(target, size);
      composite.Draw(drawn, false);
    }
    quads.Draw(ui, cover == kNoCover ? 0 : cover, split, &images, textures, size, stats);

    if (high3D) {
      layer.highlight = true;
      layer.clear = glm::vec4(0.0f);
      const GLuint drawn = DrawLayer(owner, scene, uniforms, layer, frameTargets);
      BindTarget(target, size);
      composite.Draw(drawn, true);
    }
    quads.Draw(ui, split, quadCount, &images, textures, size, stats);

    textures.Sweep(&images);
    quads.Sweep(&images);
    meshCache.Sweep();
    gl::CheckErrors("frame");
    stats.milliseconds = std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - started).count();
  }

  bool ShaderResolves(int samples) const { return samples > 1 && samples <= shaderResolveSamples; }

  static void BindTarget(GLuint target, glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  }

  static constexpr size_t kNoCover = std::numeric_limits<size_t>::max();

  /// The last of the first `end` quads that hides all of a screen of `size`
  /// (upright, opaque, untextured and unclipped), or `kNoCover`.
  static size_t Cover(const DrawList2D& ui, size_t end, glm::ivec2 size) {
    for (size_t i = end; i-- > 0;) {
      const Quad2D& q = ui.quads[i];
      if (q.image != 0 || q.clip >= 0) continue;
      bool opaque = true;
      for (const glm::vec4& c : q.colour) opaque = opaque && c.a >= 1.0f;
      const bool upright = q.corners[0].y == q.corners[1].y && q.corners[2].y == q.corners[3].y &&
                           q.corners[0].x == q.corners[3].x && q.corners[1].x == q.corners[2].x;
      const glm::vec2 lo = glm::min(q.corners[0], q.corners[2]), hi = glm::max(q.corners[0], q.corners[2]);
      if (opaque && upright && lo.x <= 0 && lo.y <= 0 && hi.x >= static_cast<float>(size.x) &&
          hi.y >= static_cast<float>(size.y))
        return i;
    }
    return kNoCover;
  }

  /// Uploads the meshes of the scene now, while nobody sees it, so that its
  /// first seen frame does not pay for them.
  void WarmMeshes() {
    for (const DrawItem& item : scene.items) meshCache.Get(item.model);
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
    u.coarse = owner.quality.coarseMeshes;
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
    SolidState();
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    gl::PassUniforms shadowPass = u;
    shadowPass.viewProjection = view.viewProjection;
    shadowPass.coarse = true;  // a shadow's outline shows none of the detail
    meshes.Draw(gl::MeshShading::Shadow, scene, casters, shadowPass, meshCache, stats);
    glDisable(GL_POLYGON_OFFSET_FILL);

    u.shadows = true;
    u.shadowMap = shadowMap.DepthTexture();
    u.shadowMatrix = view.textureMatrix;
    u.shadowTexel = 1.0f / static_cast<float>(mapSize);
    u.shadowNormalOffset = view.texelWorld * kNormalOffsetTexels;
    return u;
  }

  /// The size of the 3D pass for a target of `size`.
  static glm::ivec2 ScaledSize(const Renderer& owner, glm::ivec2 size) {
    const float scale = std::clamp(owner.quality.resolutionScale, kMinScale, 1.0f);
    return {std::max(1, static_cast<int>(std::lround(static_cast<float>(size.x) * scale))),
            std::max(1, static_cast<int>(std::lround(static_cast<float>(size.y) * scale)))};
  }

  struct LayerSpec {
    bool highlight = false;  // which side of the HighLight split
    glm::ivec2 size{1};      // pixels of the 3D pass
    int samples = 1;
    bool shaderResolve = false;  // multisampled textures, resolved by `resolve`
    glm::vec4 clear{0.0f};
    float outlineWidth = 1;  // pixels
    bool outline = true;
  };

  /// Makes (or keeps) a layer's targets: the colours with their ids, drawn
  /// with the layer's samples; the ids and depth at one sample a pixel; the
  /// resolved colours, sharing that depth.
  static void EnsureTargets(const LayerSpec& layout, LayerTargets& targets) {
    const GLenum idFormat = layout.outline ? static_cast<GLenum>(GL_R16UI) : 0;
    targets.colour.Ensure({.size = layout.size,
                           .samples = layout.samples,
                           .multisampleTextures = layout.shaderResolve,
                           .secondFormat = idFormat,
                           .depth = true,
                           .depthTexture = layout.shaderResolve});
    targets.ids.Ensure(
        {.size = layout.size, .colourFormat = idFormat, .depth = true, .depthTexture = true, .colourLinear = false});
    targets.resolved.Ensure({.size = layout.size, .depthFrom = &targets.ids});
  }

  /// Draws one side of the HighLight split of `frame`; the texture it leaves.
  GLuint DrawLayer(const Renderer& owner, const RenderScene& frame, const gl::PassUniforms& uniforms,
                   const LayerSpec& layout, LayerTargets& targets) {
    gl::RenderTarget& ids = targets.ids;
    gl::RenderTarget& colour = targets.colour;
    gl::RenderTarget& resolved = targets.resolved;
    const glm::mat4 vp = frame.view.ViewProjection();
    visible.clear();
    for (const DrawItem& item : frame.items)
      if (item.highlight == layout.highlight && SphereVisible(vp, item.centre, item.radius)) visible.push_back(&item);

    // one pass draws the colours and, beside them, who is where for the outline
    const bool outlined = layout.outline;
    EnsureTargets(layout, targets);
    colour.Bind();
    colour.DrawInto(true);
    SolidState();  // the depth mask too: the UI drawn before may have left it off
    glDisable(GL_SCISSOR_TEST);
    glClearBufferfv(GL_COLOR, 0, glm::value_ptr(layout.clear));
    if (outlined) {
      const GLuint nobody[4] = {0, 0, 0, 0};
      glClearBufferuiv(GL_COLOR, 1, nobody);
    }
    glClearDepthf(1);
    glClear(GL_DEPTH_BUFFER_BIT);
    meshes.Draw(gl::MeshShading::Colour, frame, visible, uniforms, meshCache, stats);
    colour.DrawInto(false);

    // the ids and depth, one sample a pixel: the outline reads them, particles test against the depth
    if (layout.shaderResolve) {
      resolve.IdsAndDepth(colour, ids);
      ++stats.drawCalls;
    } else {
      colour.BlitTo(ids.Framebuffer(), layout.size, true, outlined ? 1 : -1);
    }
    colour.Bind();
    if (!uniforms.shadows) sprites.DrawBlobs(visible, frame, owner.groundHeight, stats);
    if (outlined) {
      gl::OutlineStyle style;
      style.colour = owner.outlineColour;
      style.width = layout.outlineWidth;
      outline.Draw(ids.ColourTexture(), ids.DepthTexture(), {frame.view.nearPlane, frame.view.farPlane},
                   frame.view.orthographic, style);
      ++stats.drawCalls;
    }

    if (layout.shaderResolve) {
      resolve.Colour(colour, resolved);
      ++stats.drawCalls;
    } else {
      colour.BlitTo(resolved.Framebuffer(), layout.size);
    }
    resolved.Bind();
    if (frame.particles)
      sprites.DrawParticles(*frame.particles, layout.highlight, frame.view, &images, textures, stats);
    return resolved.ColourTexture();
  }

  /// The portraits `ui` shows first, a few a frame; when none of those wait,
  /// and the world has been shown for some frames, one of the rest every few frames.
  void DrawQueuedPortraits(const Renderer& owner, PortraitCache& cache, const DrawList2D& ui) {
    shownImages.clear();
    for (const Quad2D& quad : ui.quads) shownImages.push_back(quad.image);
    std::sort(shownImages.begin(), shownImages.end());
    const auto shown = [this](ImageId id) { return std::binary_search(shownImages.begin(), shownImages.end(), id); };
    ImageId id = 0;
    Portrait portrait;
    int drawn = 0;
    for (; drawn < kPortraitsPerFrame && cache.TakeShown(shown, id, portrait); ++drawn) {
      Image image = DrawPortrait(owner, portrait);
      if (!image.rgba.empty()) images.Replace(id, std::move(image));
    }
    if (drawn == 0 && worldFrames == kUnseenPortraitAfter && framesSinceUnseenPortrait++ % kUnseenPortraitEvery == 0)
      DrawPortraits(owner, cache, 1);
  }

  /// Draws up to `most` queued portraits into their images.
  void DrawPortraits(const Renderer& owner, PortraitCache& cache, int most) {
    ImageId id = 0;
    Portrait portrait;
    for (int i = 0; i < most && cache.TakeNext(id, portrait); ++i) {
      Image image = DrawPortrait(owner, portrait);
      if (!image.rgba.empty()) images.Replace(id, std::move(image));
    }
  }

  Image DrawPortrait(const Renderer& owner, const Portrait& portrait) {
    const glm::ivec2 size = glm::max(portrait.size, glm::ivec2(1));
    portraitScene.Clear();
    DrawItem& item = portraitScene.Push(portrait.model, portrait.pose, glm::mat4(1.0f));
    for (const auto& [slot, colour] : portrait.tints)
      if (const int i = portrait.model->SlotIndex(slot); i >= 0) item.tints[i] = colour;
    item.outlineId = 1;
    item.castShadows = false;
    portraitScene.view = FramePortrait(portraitScene, portrait, size);
    portraitScene.light.direction = PortraitLight(portrait);

    gl::PassUniforms u;
    u.viewProjection = portraitScene.view.ViewProjection();
    u.cameraPosition = portraitScene.view.position;
    u.light = portraitScene.light;
    u.effects = true;
    LayerSpec layer;
    layer.size = size;
    layer.samples = std::clamp(kPortraitSamples, 1, std::max(1, maxSamples));
    layer.shaderResolve = ShaderResolves(layer.samples);
    layer.outlineWidth = std::max(1.0f, static_cast<float>(size.y) * kPortraitOutline);
    const GLuint texture = DrawLayer(owner, portraitScene, u, layer, portraitTargets);
    portraitTarget.Ensure({.size = size, .depth = false});
    BindTarget(portraitTarget.Framebuffer(), size);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    composite.Draw(texture, true);
    return gl::ReadBack(portraitTarget.Framebuffer(), size);
  }

  /// A narrow camera from `yaw` and `pitch` that fits the posed model.
  static ViewState FramePortrait(const RenderScene& frame, const Portrait& portrait, glm::ivec2 size) {
    const DrawItem& item = frame.items.front();
    const Model& model = *item.model;
    // the model turns; the camera looks along +z, tipped down by the pitch
    const glm::mat4 turn = glm::rotate(glm::mat4(1), glm::radians(portrait.yaw), glm::vec3(0, 1, 0));
    const glm::mat4 tip = glm::rotate(glm::mat4(1), glm::radians(portrait.pitch), glm::vec3(1, 0, 0));
    const glm::mat4 look = tip * turn;  // model space to the camera's axes, before distance
    glm::vec3 lo(1e30f), hi(-1e30f);
    for (const ModelVertex& v : model.vertices) {
      const glm::vec3 p = glm::vec3(look * frame.bones[item.firstBone + v.bone] * glm::vec4(v.position, 1.0f));
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    const glm::vec3 centre = (lo + hi) * 0.5f;
    const float radius = std::max(0.01f, glm::length(hi - lo) * 0.5f);
    const float distance = radius * kPortraitDistance;
    const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    // the narrowest view that holds every vertex, nearer ones counting more
    float tanHalf = 0;
    for (const ModelVertex& v : model.vertices) {
      const glm::vec3 p = glm::vec3(look * frame.bones[item.firstBone + v.bone] * glm::vec4(v.position, 1.0f)) - centre;
      const float depth = distance + p.z;
      tanHalf = std::max({tanHalf, std::abs(p.y) / depth, std::abs(p.x) / (depth * aspect)});
    }
    tanHalf *= 1.0f + 2.0f * portrait.margin;
    ViewState view;
    const glm::mat4 camera = glm::inverse(look) * glm::translate(glm::mat4(1), centre - glm::vec3(0, 0, distance));
    view.view = glm::inverse(camera);
    view.position = glm::vec3(camera[3]);
    view.nearPlane = std::max(0.01f, distance - radius * 2);
    view.farPlane = distance + radius * 2;
    view.projection = glm::perspectiveLH_NO(2.0f * std::atan(tanHalf), aspect, view.nearPlane, view.farPlane);
    view.clearColour = glm::vec4(0);
    return view;
  }

  /// A studio light for portraits: from above the viewer's left shoulder, whatever way the model turns.
  static glm::vec3 PortraitLight(const Portrait& portrait) {
    const glm::mat4 turn = glm::rotate(glm::mat4(1), glm::radians(portrait.yaw), glm::vec3(0, 1, 0));
    const glm::mat4 tip = glm::rotate(glm::mat4(1), glm::radians(portrait.pitch), glm::vec3(1, 0, 0));
    return glm::normalize(glm::vec3(glm::inverse(tip * turn) * glm::vec4(kPortraitLight, 0.0f)));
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

void Renderer::DrawPortraits(PortraitCache& cache) {
  impl->DrawPortraits(*this, cache, std::numeric_limits<int>::max());
}

Image Renderer::DrawPortrait(const Portrait& portrait) {
  if (!portrait.model || portrait.model->indices.empty()) return {};
  return impl->DrawPortrait(*this, portrait);
}

const RenderStats& Renderer::Stats() const { return impl->stats; }

}  // namespace engine
