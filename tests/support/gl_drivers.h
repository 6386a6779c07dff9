// Keeps the GL drivers that a context has loaded in memory to the end of the
// test program, so that the leak checker can name what they keep (see
// sanitizer_setup.cpp). Call it once a context exists.
#pragma once

#include <string>

#include <dlfcn.h>
#include <link.h>

namespace test_support {

inline void PinLoadedGlDrivers() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        const std::string name = info->dlpi_name ? info->dlpi_name : "";
        for (const char* driver : {"_dri.so", "libEGL_mesa.so", "libGLX_mesa.so", "libglapi.so", "libLLVM"})
          if (name.find(driver) != std::string::npos)
            (void)dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}

}  // namespace test_support
