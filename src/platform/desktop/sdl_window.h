// The desktop window: SDL2 with an OpenGL ES 3 context, portrait and
// resizable. Under `SDL_VIDEODRIVER=offscreen` it needs no display (EGL).
#pragma once

#include <memory>

#include "platform/result.h"
#include "platform/window.h"

namespace platform {

/// A phone's density: the desktop reports it so that the game sizes and picks
/// its quality as it would on a phone.
inline constexpr float kPhoneDpi = 420.0f;

/// Opens the window and makes its context current on this thread. Fails with
/// one line when there is no display or no OpenGL ES 3; the caller then exits.
Result<std::unique_ptr<Window>> OpenDesktopWindow(const WindowOptions& options = {});

}  // namespace platform
