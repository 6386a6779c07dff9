// Writes a picture as a binary PPM, for a person to look at.
#pragma once

#include <cstdio>
#include <string>

#include "engine/render/image_store.h"

namespace services_test {

inline void WritePpm(const engine::Image& image, const std::string& file) {
  FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) return;
  std::fprintf(out, "P6\n%d %d\n255\n", image.width, image.height);
  for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) std::fwrite(&image.rgba[i], 1, 3, out);
  std::fclose(out);
}

}  // namespace services_test
