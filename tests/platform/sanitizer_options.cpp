// Under the address sanitizer: the system's OpenGL drivers keep allocations
// until the process ends, which the leak checker would count against the game.
// The drivers are pinned in memory (see window_test.cpp) and stacks are walked
// in full (the drivers keep no frame pointers), so that these patterns match.
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libEGL_mesa.so\n"
         "leak:libGLX_mesa.so\n"
         "leak:_dri.so\n"
         "leak:libLLVM\n"
         "leak:libglapi.so\n";
}
