/*
 * Opens a window through SDL and turns its events into calls on a WindowEventRouter.
 * OpenDesktopWindow starts the video subsystem, creates window and context, checks the GL version
 * and hands all three to an SdlWindow, whose destructor releases them. On each PumpEvents the
 * window binds the caller's input to the router, passes every queued SDL event through Route and
 * returns what the router gathered. WaitForEvents only waits: it leaves events queued for the next
 * PumpEvents.
 */
#include "platform/desktop/sdl_window.h"

#include <algorithm>
#include <cstring>
#include <string>

#include <SDL2/SDL.h>

#include "engine/core/input.h"
#include "platform/window_events.h"

namespace platform {

namespace {

constexpr unsigned kGlVersion = 0x1F02;  // GL_VERSION
constexpr const char* kEsPrefix = "OpenGL ES 3";
constexpr int kCoarsePollMs = 50;  // how often a wait looks at the events where it cannot sleep on them

/// Whether the video driver can sleep until an event comes.
bool DriverSleeps() {
  // Null when no video driver is initialised, which counts as unable to sleep.
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

class SdlWindow final : public Window {
 public:
  // Takes over the window, the context and the caller's hold on the video subsystem; the
  // destructor gives back all three.
  SdlWindow(SDL_Window* window, SDL_GLContext context, std::string version, float dpi)
      : window(window), context(context), version(std::move(version)), dpi(dpi) {
    SDL_StartTextInput();
  }

  ~SdlWindow() override {
    SDL_StopTextInput();
    // The context goes before its window, and the subsystem last, since both need it.
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  glm::ivec2 Size() const override {
    int w = 0, h = 0;
    // Drawable pixels, which outnumber window points on a high-density display.
    SDL_GL_GetDrawableSize(window, &w, &h);
    return {w, h};
  }
  float Dpi() const override { return dpi; }
  std::string GlVersion() const override { return version; }
  void SwapBuffers() override { SDL_GL_SwapWindow(window); }
  bool Minimised() const override { return (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0; }

  void WaitForEvents(double seconds) override {
    // Rounds down to whole milliseconds, so a wait under 1 ms returns without sleeping.
    const int ms = static_cast<int>(seconds * 1000.0);
    if (!DriverSleeps()) {
      // A window system with nothing to sleep on (offscreen, dummy) would be
      // polled every millisecond: look a few times a second instead.
      for (int waited = 0; waited < ms; waited += kCoarsePollMs) {
        SDL_PumpEvents();
        // Peeks without removing, so the event that ends the wait is still there for PumpEvents.
        if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) return;
        // The last nap is cut to what remains: 120 ms sleeps 50, 50, then 20.
        SDL_Delay(static_cast<Uint32>(std::min(kCoarsePollMs, ms - waited)));
      }
      return;
    }
    SDL_WaitEventTimeout(nullptr, ms);  // leaves the event queued
  }

  std::vector<AppEvent> PumpEvents(engine::Input& input) override {
    router.Bind(input);
    // Sent on every pump, before any event, so the router has the current size even when no resize
    // event came.
    router.Resized(Size());
    SDL_Event e;
    while (SDL_PollEvent(&e)) Route(e);
    return router.TakeEvents();
  }

 private:
  // Mouse positions come in window points; the game works in drawable pixels.
  glm::vec2 ToPixels(int x, int y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    // A 540 x 960 window with a 1080 x 1920 drawable gives scale 2, so a click at (100, 200)
    // becomes (200, 400). A zero-sized window keeps scale 1 instead of dividing by zero.
    const glm::vec2 scale = w > 0 && h > 0 ? glm::vec2(Size()) / glm::vec2(w, h) : glm::vec2(1.0f);
    return glm::vec2(static_cast<float>(x), static_cast<float>(y)) * scale;
  }

  void Route(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
      case SDL_APP_TERMINATING:
        router.CloseRequested();
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        router.Minimised();
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        router.Restored();
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_HIDDEN:
            router.Minimised();
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SHOWN:
          // A minimised window can go straight to maximised, so that counts as coming back too.
          case SDL_WINDOWEVENT_MAXIMIZED:
            router.Restored();
            break;
          case SDL_WINDOWEVENT_CLOSE:
            // SDL by default also queues SDL_QUIT when the last window closes, so one click can
            // request closing twice.
            router.CloseRequested();
            break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            router.Resized(Size());
            break;
          default:
            break;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) router.PointerDown(ToPixels(e.button.x, e.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) router.PointerUp(ToPixels(e.button.x, e.button.y));
        break;
      case SDL_MOUSEMOTION:
        router.PointerMove(ToPixels(e.motion.x, e.motion.y));
        break;
      case SDL_KEYDOWN:
        // Key repeats are dropped, so holding Escape goes back once.
        if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) router.Back();
        break;
      case SDL_TEXTINPUT:
        // These events arrive because the constructor started text input; the text is UTF-8.
        router.Text(e.text.text);
        break;
      default:
        break;
    }
  }

  SDL_Window* window;
  SDL_GLContext context;
  std::string version;
  float dpi;
  WindowEventRouter router;
};

// Must run before SDL_CreateWindow, because SDL picks the window's pixel format from these
// attributes. The reset clears whatever an earlier attempt set.
void AskForEs3(int samples) {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
}

}  // namespace

Result<std::unique_ptr<Window>> OpenDesktopWindow(const WindowOptions& options) {
  using R = Result<std::unique_ptr<Window>>;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    return R::Fail(std::string("cannot open a window: no display (") + SDL_GetError() + ")");
  // Undoes the SDL_InitSubSystem above, so every later failure must go through here. Callers build
  // the message first, which reads SDL_GetError before the shutdown.
  auto fail = [](std::string line) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return R::Fail(std::move(line));
  };
  // With no display SDL falls back to drawing nowhere; only an explicit request may have that.
  const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  // Refuses a fallback the user did not choose: "offscreen" passes only if SDL_VIDEODRIVER is
  // exactly that.
  if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked))
    return fail("cannot open a window: no display (SDL_VIDEODRIVER=offscreen runs without one)");

  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  SDL_Window* window = nullptr;
  // With 4 samples it tries 4, then 0; with 0 the break below stops after one attempt.
  for (int samples : {options.samples, 0}) {  // without multisampling if the display has none
    AskForEs3(samples);
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                              options.size.y, flags);
    if (window || samples == 0) break;
  }
  if (!window) return fail(std::string("cannot open a window: ") + SDL_GetError());

  SDL_GLContext context = SDL_GL_CreateContext(window);
  const char* version = nullptr;
  if (context) {
    using GetString = const unsigned char* (*)(unsigned);
    // Looked up at run time, and callable because SDL_GL_CreateContext has made the new context
    // current.
    if (auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")))
      version = reinterpret_cast<const char*>(getString(kGlVersion));
  }
  // A driver may hand back another kind of context than asked: "OpenGL ES 3.2" passes, while
  // "OpenGL ES 2.0" or a desktop "4.6" is refused.
  if (!context || !version || std::string_view(version).substr(0, std::string_view(kEsPrefix).size()) != kEsPrefix) {
    // Built before the context is deleted, since the version text belongs to the driver.
    std::string line = std::string("cannot open a window: no OpenGL ES 3 context (") +
                       (version ? std::string("got ") + version : std::string(SDL_GetError())) + ")";
    if (context) SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    return fail(std::move(line));
  }
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);  // may be refused offscreen: no harm
  // The version is copied into the window's own string here; a dpi of zero or less becomes
  // kPhoneDpi.
  return std::unique_ptr<Window>(new SdlWindow(window, context, version, options.dpi > 0 ? options.dpi : kPhoneDpi));
}

}  // namespace platform
