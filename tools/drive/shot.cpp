/*
 * Opens a window on SDL's offscreen driver and keeps it for later shots; each shot has the app
 * draw into an image in memory, then writes that image as a PNG. The constructor is private, so a
 * Shooter comes from Open with its size already set for Shoot to read. Failures come back as null
 * or nullopt with a reason in `error`.
 */
#include "tools/drive/shot.h"

#include <cstdlib>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "app/app.h"
#include "engine/render/image_store.h"
#include "engine/render/portrait_cache.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "platform/desktop/sdl_window.h"
#include "platform/window.h"

namespace quorbel {

struct Shooter::Parts {
  std::unique_ptr<platform::Window> window;
  glm::ivec2 size{0};
};

// Defined here, where Parts is complete, since unique_ptr needs the full type to delete it.
Shooter::~Shooter() = default;

std::unique_ptr<Shooter> Shooter::Open(glm::ivec2 size, std::string* error) {
  // The final 0 keeps a value already set in the environment. This has to run before the window
  // opens, when SDL picks its video driver.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);  // a display, if any, is not needed
  auto window = platform::OpenDesktopWindow({.title = "Quorbel", .size = size, .vsync = false});
  if (!window) {
    *error = window.Error();
    return nullptr;
  }
  std::unique_ptr<Shooter> shooter(new Shooter());
  shooter->parts = std::make_unique<Parts>();
  shooter->parts->window = std::move(*window);
  shooter->parts->size = size;
  return shooter;
}

std::optional<DrawStats> Shooter::Shoot(App& app, const std::string& file, std::string* error) {
  const uint64_t start = SDL_GetPerformanceCounter();
  // A player sees the portraits a few frames after they are asked for; a shot
  // comes seldom, so it draws all that are waiting first.
  if (engine::Renderer* renderer = app.GetRenderer())
    if (auto* portraits = app.World().Service<engine::PortraitCache>()) renderer->DrawPortraits(*portraits);
  App::DrawResult drawn;
  const engine::Image image = app.DrawToImage(parts->size, &drawn);
  DrawStats stats;
  // The time covers the waiting portraits and the draw into the image, but not the PNG writing.
  stats.ms = static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000.0 /
             static_cast<double>(SDL_GetPerformanceFrequency());
  stats.calls = drawn.drawCalls;
  stats.triangles = drawn.triangles;
  if (image.rgba.empty()) {
    *error = "the game could not draw";
    return std::nullopt;
  }
  // The surface borrows the image's pixels without copying them, so `image` must outlive it; a row
  // is width * 4 bytes, 2160 for a width of 540.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width, image.height, 32,
                                         image.width * 4, SDL_PIXELFORMAT_ABGR8888);
  if (!surface) {
    *error = SDL_GetError();
    return std::nullopt;
  }
  const bool saved = IMG_SavePNG(surface, file.c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!saved) {
    *error = "cannot write " + file + ": " + IMG_GetError();
    return std::nullopt;
  }
  return stats;
}

}  // namespace quorbel
