// The desktop forms of everything outside the game, and the window's frame loop.
// Only main.cpp uses this; the driver and the tests make their own platform.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "app/app.h"

namespace quorbel {

struct DesktopOptions {
  std::filesystem::path dataDir;  // empty: the user's data folder
  glm::ivec2 windowSize{540, 960};
};

class DesktopPlatform {
 public:
  /// Opens the data folder (refusing a second copy of the game on it) and the
  /// window. Null, with one line in `error`, when either cannot be had.
  static std::unique_ptr<DesktopPlatform> Open(const DesktopOptions& options, std::string* error);
  ~DesktopPlatform();

  AppPlatform Platform();
  /// A seed that differs from run to run.
  uint64_t Seed() const;
  /// Runs the game until it quits; the process's exit status.
  int Run(App& app);

 private:
  DesktopPlatform();
  struct Parts;
  std::unique_ptr<Parts> parts;
};

}  // namespace quorbel
