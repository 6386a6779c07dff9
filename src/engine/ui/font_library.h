// The UI font at any pixel size: measuring and drawing runs of UTF-8 text as
// coverage masks. Opened from a font file once; sizes and outlines are opened
// on first use and kept. Without a font file it measures zero and draws nothing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace engine::ui {

class FontLibrary {
 public:
  static constexpr std::string_view kFontFile = "Dosis-ExtraBold.otf";

  struct Metrics {
    int ascent = 0;   // pixels above the baseline
    int descent = 0;  // pixels below it, positive
    int lineSkip = 0;
  };
  /// One channel of coverage, rows from the top.
  struct Mask {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> alpha;
  };

  explicit FontLibrary(const std::filesystem::path& fontFile);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  /// The font file: `fonts/` in the assets folder, or `assets-extra/fonts/`
  /// beside the executable or one of its parents (where the build copies it).
  /// Empty when neither has it.
  static std::filesystem::path Find(const std::filesystem::path& assetsRoot);

  bool Loaded() const;
  Metrics LineMetrics(int pixelSize);
  /// How far a run advances the pen, in pixels; spaces count, also at its end.
  int Width(std::string_view utf8, int pixelSize);
  /// The run drawn at `pixelSize`; with an outline, the mask of the outline
  /// alone, `outline` pixels larger on every side.
  Mask Render(std::string_view utf8, int pixelSize, int outline = 0);
  /// The same into `mask`, reusing its room.
  void Render(std::string_view utf8, int pixelSize, int outline, Mask& mask);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
};

}  // namespace engine::ui
