#include <cstdlib>
#include <optional>
#include <string>

#include <dlfcn.h>
#include <gtest/gtest.h>

#include "engine/core/input.h"
#include "platform/desktop/sdl_window.h"
#include "support/gl_drivers.h"

using namespace platform;

namespace {

// Sets (or, given "", removes) an environment variable for one scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name(name) {
    if (const char* old = std::getenv(name)) previous = old;
    if (*value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~ScopedEnv() {
    if (previous)
      ::setenv(name, previous->c_str(), 1);
    else
      ::unsetenv(name);
  }

 private:
  const char* name;
  std::optional<std::string> previous;
};

struct VideoDriver : ScopedEnv {
  explicit VideoDriver(const char* driver) : ScopedEnv("SDL_VIDEODRIVER", driver) {}
};
struct Unset : ScopedEnv {
  explicit Unset(const char* name) : ScopedEnv(name, "") {}
};

// Keeps the OpenGL drivers loaded to the end, so that what they keep is
// reported under their names (and left out by sanitizer_options.cpp).
void PinGlDrivers() {
  for (const char* library : {"libEGL_mesa.so.0", "libglapi.so.0", "libLLVM-15.so.1"})
    (void)dlopen(library, RTLD_NOW | RTLD_NODELETE | RTLD_GLOBAL);
}

TEST(DesktopWindow, OpensAnEs3ContextWithNoDisplay) {
  PinGlDrivers();
  VideoDriver offscreen("offscreen");
  auto window = OpenDesktopWindow({.size = {360, 640}});
  ASSERT_TRUE(window) << window.Error();
  test_support::PinLoadedGlDrivers();  // and the ones the context loaded
  EXPECT_EQ((*window)->GlVersion().rfind("OpenGL ES 3", 0), 0u) << (*window)->GlVersion();
  EXPECT_EQ((*window)->Size(), glm::ivec2(360, 640));
  EXPECT_GE((*window)->Dpi(), 320.0f);  // a phone's density: the game picks its High preset

  engine::Input input;
  EXPECT_TRUE((*window)->PumpEvents(input).empty());
  EXPECT_EQ(input.ScreenSize(), glm::ivec2(360, 640));
  (*window)->SwapBuffers();
  (*window)->WaitForEvents(0);
}

TEST(DesktopWindow, FailsInOneLineWithoutADisplay) {
  for (const char* driver : {"no-such-driver", ""}) {  // "": none asked for, and no display to find
    VideoDriver asked(driver);
    Unset noX("DISPLAY"), noWayland("WAYLAND_DISPLAY");
    auto window = OpenDesktopWindow();
    ASSERT_FALSE(window) << driver;
    EXPECT_EQ(window.Error().rfind("cannot open a window: no display", 0), 0u) << window.Error();
    EXPECT_EQ(window.Error().find('\n'), std::string::npos);
  }
}

}  // namespace
