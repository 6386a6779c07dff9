// Linked into every test program. Under the address sanitizer, the system's
// OpenGL, sound and bus libraries keep allocations until the process ends,
// which the leak checker would count against the game. A test that makes a GL
// context pins the drivers in memory (support/gl_drivers.h), so that their
// names are still known when the leak check runs, and these patterns leave them
// out. (Walking stacks in full, for the drivers' frames, would hang in the
// software rasteriser's generated code.)
#if defined(__has_feature)
#if __has_feature(address_sanitizer)

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libEGL_mesa.so\n"
         "leak:libGLX_mesa.so\n"
         "leak:_dri.so\n"
         "leak:libLLVM\n"
         "leak:libglapi.so\n"
         "leak:libdbus-1.so\n"
         "leak:libasound.so\n";
}
#endif
#endif
