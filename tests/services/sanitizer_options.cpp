// Under the address sanitizer: the system's OpenGL drivers keep allocations
// until the process ends, which the leak checker would count against the game.
// The drivers are pinned in memory before the first context (see
// house_ad_painter_test.cpp), so that these patterns match.

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libEGL_mesa.so\n"
         "leak:libGLX_mesa.so\n"
         "leak:_dri.so\n"
         "leak:libLLVM\n"
         "leak:libglapi.so\n";
}
