// quorbel-sheet: draws models into a PNG with no display, to judge how they look.
//
//   quorbel-sheet --out cast.png models/heroes/fox.json models/heroes/rabbit.json
//   quorbel-sheet --board --size 540x960 --out board.png models/heroes/fox.json
//   quorbel-sheet --board --environment Glacier --out snow.png models/heroes/fox.json
//   quorbel-sheet --board --solo --rank 11 --out top.png models/heroes/elephant.json
#include <algorithm>
#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fmt/format.h>

#include "engine/animation/clip_library.h"
#include "engine/assets/assets.h"
#include "engine/render/headless_gl.h"
#include "engine/render/model_library.h"
#include "engine/render/portrait_cache.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "sheet/sheet_scene.h"

namespace {

// The surface borrows the image's pixels instead of copying them, so the image has to outlive it,
// and freeing the surface leaves them alone. The const_cast is there because SDL takes a non-const
// pointer; saving only reads. Rows are tightly packed at width * 4 bytes, and RGBA32 means the
// byte order r, g, b, a on any machine.
bool SavePng(const engine::Image& image, const std::string& file, std::string* error) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width,
                                                            image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    *error = SDL_GetError();
    return false;
  }
  const bool ok = IMG_SavePNG(surface, file.c_str()) == 0;
  // The error text is fetched before the surface is freed, so that no later SDL call can replace
  // it.
  if (!ok) *error = IMG_GetError();
  SDL_FreeSurface(surface);
  return ok;
}

// "540x960" gives {540, 960}. "540" fails because only one number is read, and "0x960" because
// both sides must be above zero. On failure size keeps its old value.
bool ParseSize(const std::string& text, glm::ivec2& size) {
  int w = 0, h = 0;
  if (std::sscanf(text.c_str(), "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0) return false;
  size = {w, h};
  return true;
}

}  // namespace

// Sets up drawing once, then takes one of two ways: a strip of portraits, or a scene built in a
// World and drawn in one shot. Returns 2 for a malformed --size and 1 when setup, loading, posing
// or writing fails.
int main(int argc, char** argv) {
  CLI::App app{"Draws models side by side, or on the battle board, into a PNG"};
  app.footer(
      "Every hero at playing size, numbered in a shuffled order for someone who did not make them:\n"
      "  tools/sheet/judge_sheet OUT_DIR [SEED]   (OUT_DIR/ours.png and OUT_DIR/key.txt; it draws each with\n"
      "  --board --solo --rank N, so a new hero goes into its lists of animals)");
  sheet::SheetOptions options;
  std::string out = "sheet.png", size, assetsDir;
  int samples = 4;
  bool noShadows = false;
  float scale = 1;
  app.add_option("models", options.models, "model files, e.g. models/heroes/fox.json");
  app.add_option("--out", out, "the PNG to write");
  app.add_option("--size", size, "WxH pixels (default 1080x540, or 540x960 with --board)");
  app.add_flag("--board", options.board, "the battle board seen from behind our side");
  app.add_option("--environment", options.environment,
                 "the board's environment: Meadow, Canyon, Glacier, Volcano or bonus");
  bool portraits = false;
  app.add_flag("--portraits", portraits, "portraits of the models side by side, as cards show them");
  app.add_option("--side", options.tintSide, "whose cloth the line-up wears: ours or theirs");
  app.add_option("--turn", options.turn, "degrees the line-up turns");
  app.add_option("--clip", options.clip, "pose the models with this clip of clips/ (idle, attack, ...)");
  app.add_option("--at", options.clipTime, "seconds into the clip");
  app.add_option("--rank", options.rank,
                 "with --board: the models stand as big as a hero this many steps up its chain (0 for M0 or R0)");
  app.add_flag("--solo", options.solo, "with --board: the first model alone, on our front middle seat");
  app.add_option("--assets", assetsDir, "the assets folder");
  app.add_option("--msaa", samples, "multisampling: 1, 2 or 4");
  app.add_flag("--no-shadows", noShadows, "blob shadows in place of the shadow map");
  app.add_option("--scale", scale, "resolution scale of the 3D pass");
  CLI11_PARSE(app, argc, argv);

  // The board's default goes in first, so that an explicit --size overrides it.
  if (options.board) options.size = {540, 960};
  if (!size.empty() && !ParseSize(size, options.size)) {
    fmt::print(stderr, "--size wants WxH, got '{}'\n", size);
    return 2;
  }

  std::string error;
  // Comes before the renderer, which needs a GL context to be created. Locals are destroyed in
  // reverse order, so the context also outlasts the renderer and the world.
  auto gl = engine::HeadlessGl::Create(&error);
  if (!gl) {
    fmt::print(stderr, "quorbel-sheet: {}\n", error);
    return 1;
  }
  // One store shared by the assets, the renderer and the world, so all three work on the same
  // images.
  engine::ImageStore images;
  engine::Assets assets(assetsDir.empty() ? engine::Assets::DefaultRoot() : std::filesystem::path(assetsDir), images);
  engine::ModelLibrary models(assets);
  auto renderer = engine::Renderer::Create(images, &error);
  if (!renderer) {
    fmt::print(stderr, "quorbel-sheet: {}\n", error);
    return 1;
  }
  // Quality is set before either way draws, so it applies to portraits and scenes alike.
  renderer->quality.msaaSamples = samples;
  renderer->quality.shadows = !noShadows;
  renderer->quality.resolutionScale = scale;

  // This way returns before any world exists, so the board, clip, turn and size options have no
  // effect on it.
  if (portraits) {
    const glm::ivec2 cell{256, 256};
    engine::Image sheet;
    // Three models make a sheet of 768x256. With no models the width is still one cell, which
    // keeps the image from being empty.
    sheet.width = cell.x * static_cast<int>(std::max<size_t>(options.models.size(), 1));
    sheet.height = cell.y;
    // Four bytes a pixel, all zero, so the sheet starts out fully transparent.
    sheet.rgba.assign(static_cast<size_t>(sheet.width * sheet.height) * 4, 0);
    for (size_t i = 0; i < options.models.size(); ++i) {
      engine::Portrait portrait;
      portrait.model = models.Load(options.models[i], &error);
      if (!portrait.model) {
        fmt::print(stderr, "quorbel-sheet: {}\n", error);
        return 1;
      }
      portrait.size = cell;
      // Only "theirs" picks the red cloth; any other side gets the blue.
      portrait.tints = {{"cloth", options.tintSide == "theirs" ? glm::vec4(0.9f, 0.22f, 0.22f, 1)
                                                               : glm::vec4(0.23f, 0.47f, 0.93f, 1)}};
      const engine::Image image = renderer->DrawPortrait(portrait);
      // Copies the portrait row by row, because a sheet row is longer than a cell row. With three
      // models, row 2 of the second portrait starts at source pixel 2 * 256 = 512 and lands at
      // sheet pixel 2 * 768 + 256 = 1792; both are multiplied by 4 for bytes. This relies on the
      // portrait coming back at exactly the cell size.
      for (int y = 0; y < cell.y; ++y)
        std::copy_n(&image.rgba[static_cast<size_t>(y * cell.x) * 4], cell.x * 4,
                    &sheet.rgba[(static_cast<size_t>(y * sheet.width) + i * static_cast<size_t>(cell.x)) * 4]);
    }
    if (!SavePng(sheet, out, &error)) {
      fmt::print(stderr, "quorbel-sheet: cannot write {}: {}\n", out, error);
      return 1;
    }
    fmt::print("{}: {} portraits\n", out, options.models.size());
    return 0;
  }

  engine::World world;
  // The world is handed pointers to locals declared above it, which therefore outlive it. They are
  // provided before the scene is built and before the first step runs the hooks.
  world.Provide(&images);
  world.Provide(&models);
  world.Provide(&assets);
  if (!sheet::BuildSheetScene(world, models, options, &error)) {
    fmt::print(stderr, "quorbel-sheet: {}\n", error);
    return 1;
  }
  world.Step(0);  // runs the creation hooks
  // Posing waits until the step above has run the creation hooks. The clip library lives only
  // inside this block, so the pose has to be complete when PoseWithClip returns, ahead of the
  // draw.
  if (!options.clip.empty()) {
    engine::ClipLibrary clips;
    if (!clips.LoadFolder(assets, "clips", &error) ||
        !sheet::PoseWithClip(world, clips, options.clip, options.clipTime)) {
      fmt::print(stderr, "quorbel-sheet: no clip '{}' {}\n", options.clip, error);
      return 1;
    }
  }

  const engine::Image shot = renderer->DrawToImage(&world, {}, options.size);
  // An image without pixels counts as a failed draw and is caught before SavePng would wrap it in
  // a surface.
  if (shot.rgba.empty() || !SavePng(shot, out, &error)) {
    fmt::print(stderr, "quorbel-sheet: cannot write {}: {}\n", out, error);
    return 1;
  }
  // A model that does not load here is left out of the listing and does not change the exit code,
  // as the PNG is already written.
  for (const std::string& path : options.models)
    if (auto model = models.Load(path))
      fmt::print("{}: {} triangles, {} vertices\n", path, model->Triangles(), model->vertices.size());
  // Read after the draw, so the numbers are those of the shot just taken.
  const engine::RenderStats& stats = renderer->Stats();
  fmt::print("{}: {}x{}, {} draw calls, {} triangles, {:.1f} ms\n", out, options.size.x, options.size.y,
             stats.drawCalls, stats.triangles, stats.milliseconds);
  // Empties the world by hand while the renderer, the libraries and the GL context are all still
  // alive.
  world.DestroyAll();
  return 0;
}
