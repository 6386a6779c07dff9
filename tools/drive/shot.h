// Screenshots for the driver: an offscreen OpenGL ES context, made on the first
// `shot`, into which the game draws its current frame.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

namespace quorbel {

class App;

struct DrawStats {
  int calls = 0;
  int triangles = 0;
  double ms = 0;
};

class Shooter {
 public:
  /// Null, with the reason in `error`, when no OpenGL ES 3 context can be had.
  static std::unique_ptr<Shooter> Open(glm::ivec2 size, std::string* error);
  ~Shooter();
  /// Draws the frame and writes it as a PNG file.
  std::optional<DrawStats> Shoot(App& app, const std::string& file, std::string* error);

 private:
  Shooter() = default;
  struct Parts;
  std::unique_ptr<Parts> parts;
};

}  // namespace quorbel
