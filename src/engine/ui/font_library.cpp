/*
 * Loads the font file into memory once and opens a font from those bytes for each pair of pixel
 * size and outline, on first request. Measuring and drawing both go through that cache, which
 * yields null when the file or the renderer failed, so they then return zeros or an empty mask.
 * Calls share one text buffer and the cache without a lock, so they must not run at the same time.
 */
#include "engine/ui/font_library.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "engine/core/log.h"

namespace engine::ui {

namespace fs = std::filesystem;

namespace {
constexpr int kMinPixelSize = 4;
constexpr int kMaxPixelSize = 512;
}  // namespace

namespace {
int SpaceAdvance(TTF_Font* font) {
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  return TTF_GlyphMetrics32(font, ' ', &minx, &maxx, &miny, &maxy, &advance) == 0 ? advance : 0;
}
}  // namespace

struct FontLibrary::Impl {
  // The open fonts read from these bytes without copying them, so they must stay in place until
  // the fonts are closed.
  std::vector<uint8_t> data;
  std::map<std::pair<int, int>, TTF_Font*> fonts;  // by pixel size and outline
  bool ttfReady = false;
  std::string run;  // the run being measured or drawn, ended by a zero for the font renderer

  // A string_view need not end in a zero, which the renderer needs. The pointer holds only until
  // the next call.
  const char* Terminated(std::string_view utf8) {
    run.assign(utf8);
    return run.c_str();
  }

  TTF_Font* Get(int pixelSize, int outline) {
    if (data.empty() || !ttfReady) return nullptr;
    // Clamped before the key is made, so sizes 1 and 4 share one font.
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    auto key = std::pair{pixelSize, outline};
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    // The 1 hands the stream over to the font library, which closes it, also when opening fails.
    TTF_Font* font = TTF_OpenFontRW(rw, 1, pixelSize);
    if (!font) {
      LogError(std::string("Cannot open the UI font: ") + TTF_GetError());
      // With no data, later calls stop at the first test, so the error is logged once and Loaded()
      // turns false.
      data.clear();
      return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // The outline is a setting of the open font itself, hence its place in the key.
    if (outline > 0) TTF_SetFontOutline(font, outline);
    fonts[key] = font;
    return font;
  }
};

FontLibrary::FontLibrary(const fs::path& fontFile) : impl(std::make_unique<Impl>()) {
  impl->ttfReady = TTF_Init() == 0;
  if (!impl->ttfReady) LogError(std::string("Cannot start the font renderer: ") + TTF_GetError());
  std::ifstream in(fontFile, std::ios::binary);
  if (!in) {
    LogError("No UI font at '" + fontFile.string() + "': texts will not be drawn");
    return;
  }
  impl->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

FontLibrary::~FontLibrary() {
  // Fonts must be closed before the library shuts down, and while the data they read still exists.
  for (auto& [key, font] : impl->fonts) TTF_CloseFont(font);
  if (impl->ttfReady) TTF_Quit();
}

fs::path FontLibrary::Find(const fs::path& assetsRoot) {
  std::error_code ec;
  if (fs::exists(assetsRoot / "fonts" / kFontFile, ec)) return assetsRoot / "fonts" / kFontFile;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  for (fs::path dir = ec ? fs::current_path() : exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
    const fs::path candidate = dir / "assets-extra" / "fonts" / kFontFile;
    if (fs::exists(candidate, ec)) return candidate;
    // The parent of the root is the root itself, so without this the walk would never end.
    if (dir == dir.root_path()) break;
  }
  return {};
}

bool FontLibrary::Loaded() const { return !impl->data.empty(); }

FontLibrary::Metrics FontLibrary::LineMetrics(int pixelSize) {
  TTF_Font* font = impl->Get(pixelSize, 0);
  if (!font) return {};
  // The renderer gives the descent as a negative number; Metrics wants it positive.
  return {TTF_FontAscent(font), -TTF_FontDescent(font), TTF_FontLineSkip(font)};
}

int FontLibrary::Width(std::string_view utf8, int pixelSize) {
  TTF_Font* font = impl->Get(pixelSize, 0);
  if (!font || utf8.empty()) return 0;
  // The size of a run leaves out the spaces at its ends; they count here, by
  // the advance of a space each.
  const size_t first = utf8.find_first_not_of(' ');
  if (first == std::string_view::npos) return static_cast<int>(utf8.size()) * SpaceAdvance(font);
  const size_t last = utf8.find_last_not_of(' ');
  int w = 0, h = 0;
  if (TTF_SizeUTF8(font, impl->Terminated(utf8.substr(first, last - first + 1)), &w, &h) != 0) return 0;
  // For two spaces, "ab" and one space, first is 2, last is 3 and the size 5: 2 + (5 - 1 - 3) = 3
  // space advances are added to the width of "ab".
  return w + static_cast<int>(first + (utf8.size() - 1 - last)) * SpaceAdvance(font);
}

FontLibrary::Mask FontLibrary::Render(std::string_view utf8, int pixelSize, int outline) {
  Mask mask;
  Render(utf8, pixelSize, outline, mask);
  return mask;
}

void FontLibrary::Render(std::string_view utf8, int pixelSize, int outline, Mask& mask) {
  // Emptied before any early return, so a failure never leaves the previous run in a reused mask;
  // clear keeps the vector's room.
  mask.width = mask.height = 0;
  mask.alpha.clear();
  TTF_Font* font = impl->Get(pixelSize, outline);
  if (!font || utf8.empty()) return;
  SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, impl->Terminated(utf8), SDL_Color{255, 255, 255, 255});
  if (!drawn) return;
  // A known pixel format puts alpha in the top byte, which the shift by 24 below relies on.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(drawn);
  if (!argb) return;
  mask.width = argb->w;
  mask.height = argb->h;
  mask.alpha.resize(static_cast<size_t>(argb->w) * static_cast<size_t>(argb->h));
  for (int y = 0; y < argb->h; ++y) {
    // Rows are stepped by pitch, in bytes, because a surface may pad them beyond its width.
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w; ++x)
      mask.alpha[static_cast<size_t>(y) * static_cast<size_t>(argb->w) + static_cast<size_t>(x)] =
          static_cast<uint8_t>(row[x] >> 24);
  }
  SDL_FreeSurface(argb);
}

}  // namespace engine::ui
