#include "tools/drive/shot.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "app/app.h"
#include "platform/desktop/sdl_window.h"
#include "platform/window.h"

namespace quorbel {

struct Shooter::Parts {
  std::unique_ptr<platform::Window> window;
  glm::ivec2 size{0};
};

Shooter::~Shooter() = default;

std::unique_ptr<Shooter> Shooter::Open(glm::ivec2 size, std::string* error) {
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
  const glm::ivec2 size = parts->size;
  const uint64_t start = SDL_GetPerformanceCounter();
  const auto drawn = app.Draw(size);
  glFinish();
  DrawStats stats;
  stats.ms = static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000.0 /
             static_cast<double>(SDL_GetPerformanceFrequency());
  stats.calls = drawn.drawCalls;
  stats.triangles = drawn.triangles;

  std::vector<uint8_t> pixels(static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ABGR8888);
  if (!surface) {
    *error = SDL_GetError();
    return std::nullopt;
  }
  // GL rows run from the bottom; the PNG's from the top.
  for (int y = 0; y < size.y; ++y)
    std::memcpy(static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch,
                pixels.data() + static_cast<size_t>(size.y - 1 - y) * static_cast<size_t>(size.x) * 4,
                static_cast<size_t>(size.x) * 4);
  const bool saved = IMG_SavePNG(surface, file.c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!saved) {
    *error = "cannot write " + file + ": " + IMG_GetError();
    return std::nullopt;
  }
  return stats;
}

}  // namespace quorbel
