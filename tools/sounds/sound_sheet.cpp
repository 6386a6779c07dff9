/*
 * Measures rendered clips and paints them as rows of text, waveform and spectrogram into one RGBA
 * buffer, which is saved as a PNG at the end. Measure builds a SoundRow per clip; WriteSheet takes
 * all the rows together, because the shared time axis and the picture's height depend on the whole
 * set. All drawing ends in Canvas::Put, which clips to the picture and blends over what is there,
 * so the order of calls decides what stays visible. The output file is not touched before
 * Canvas::Save.
 */
#include "sounds/sound_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fmt/format.h>

#include "engine/audio/decibels.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound_analysis.h"
#include "engine/ui/font_library.h"

namespace sounds {

namespace {

constexpr int kMargin = 10;
constexpr int kLabelWidth = 330;
constexpr int kWaveWidth = 640;
constexpr int kSpectrumWidth = 400;
constexpr int kRowHeight = 66;
constexpr int kHeaderHeight = 46;
constexpr int kNameSize = 17, kFigureSize = 13;  // text pixel sizes
constexpr float kTickSeconds = 0.1f;             // tick marks under the shared time axis
constexpr float kAxisStep = 0.25f;               // the shared axis is rounded up to this
constexpr float kLongAxis = 4.0f;                // seconds: a longer row is ticked every second

constexpr float kLowestHz = 40.0f, kHighestHz = 16000.0f;
// Must stay below zero: DrawSpectrogram divides by it to turn decibels into a 0..1 brightness.
constexpr float kFloorDecibels = -96.0f;  // the spectrogram's black

struct Rgb {
  uint8_t r, g, b;
};
constexpr Rgb kBackground{24, 27, 38}, kRowShade{31, 35, 49}, kCentreLine{60, 66, 86}, kCeilingLine{130, 54, 60};
constexpr Rgb kTick{90, 96, 120}, kText{226, 230, 240}, kDimText{150, 158, 180}, kWarnText{255, 140, 110};
constexpr Rgb kSfxWave{110, 205, 190}, kMusicWave{240, 180, 100};
constexpr float kLoudPeak = -1.0f, kQuietRms = -40.0f;  // dBFS: figures past these are drawn as a warning

class Canvas {
 public:
  // The buffer starts as zeros, which would be transparent; the fill gives every pixel the
  // background colour and full alpha.
  Canvas(int width, int height) : width(width), height(height), rgba(static_cast<size_t>(width * height) * 4) {
    Fill(0, 0, width, height, kBackground);
  }
  // Pixels outside the picture are dropped, so callers may draw past the edges. Alpha 0 keeps what
  // is there and 1 replaces it: 110 over 24 at 0.55 gives 24 + 86 * 0.55, rounded to 71. The
  // stored alpha stays 255, so the picture is opaque.
  void Put(int x, int y, Rgb c, float alpha = 1) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    auto mix = [alpha](uint8_t under, uint8_t over) {
      return static_cast<uint8_t>(std::lround(under + (over - under) * alpha));
    };
    p[0] = mix(p[0], c.r), p[1] = mix(p[1], c.g), p[2] = mix(p[2], c.b), p[3] = 255;
  }
  void Fill(int x, int y, int w, int h, Rgb c) {
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) Put(i, j, c);
  }
  // x and y are the top left corner of the rendered mask, whose coverage serves as the blend
  // alpha, so glyph edges stay smooth on either row shade. Without a loaded font nothing is drawn
  // and the rest of the sheet is unaffected.
  void Text(engine::ui::FontLibrary* font, const std::string& text, int x, int y, int size, Rgb c) {
    if (!font || !font->Loaded()) return;
    const auto mask = font->Render(text, size);
    for (int j = 0; j < mask.height; ++j)
      for (int i = 0; i < mask.width; ++i)
        if (const uint8_t a =
                mask.alpha[static_cast<size_t>(j) * static_cast<size_t>(mask.width) + static_cast<size_t>(i)])
          Put(x + i, y + j, c, a / 255.0f);
  }
  bool Save(const std::filesystem::path& file, std::string* error) {
    // The surface borrows the buffer and does not copy it, so rgba must outlive it; freeing the
    // surface leaves the pixels alone. RGBA32 names the byte order r, g, b, a on any endianness,
    // as Put writes it.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
      if (error) *error = SDL_GetError();
      return false;
    }
    const bool ok = IMG_SavePNG(surface, file.string().c_str()) == 0;
    if (!ok && error) *error = IMG_GetError();
    SDL_FreeSurface(surface);
    return ok;
  }

 private:
  int width, height;
  std::vector<uint8_t> rgba;
};

// Black through violet and red to yellow, for 0..1.
Rgb Heat(float v) {
  v = std::clamp(v, 0.0f, 1.0f);
  const Rgb stops[] = {{8, 8, 16}, {70, 20, 110}, {190, 50, 80}, {250, 150, 40}, {255, 245, 170}};
  const float at = v * 4.0f;
  // Capped at 3 so that v = 1 blends fully into the last stop and does not read past it. For v =
  // 0.6, at is 2.4, which lies 0.4 of the way from stop 2 to stop 3 and gives {214, 90, 64}.
  const int i = std::min(static_cast<int>(at), 3);
  const float f = at - static_cast<float>(i);
  auto lerp = [f](uint8_t a, uint8_t b) { return static_cast<uint8_t>(std::lround(a + (b - a) * f)); };
  return {lerp(stops[i].r, stops[i + 1].r), lerp(stops[i].g, stops[i + 1].g), lerp(stops[i].b, stops[i + 1].b)};
}

// Draws each pixel column from the samples that fall into it: a dim bar from lowest to highest,
// then a bright band for the RMS. axisSeconds must be above zero, since it is the divisor for the
// ticks.
void DrawWave(Canvas& canvas, const engine::SoundClip& clip, float axisSeconds, int x0, int y0, Rgb colour) {
  const int mid = y0 + kRowHeight / 2, half = kRowHeight / 2 - 3;
  canvas.Fill(x0, mid, kWaveWidth, 1, kCentreLine);
  const int ceiling = static_cast<int>(std::lround(engine::Mixer::kLimiterCeiling * half));
  canvas.Fill(x0, mid - ceiling, kWaveWidth, 1, kCeilingLine);
  canvas.Fill(x0, mid + ceiling, kWaveWidth, 1, kCeilingLine);
  // Samples per column, kept as a double so that rounding does not build up across the row. A
  // 48000 Hz clip on a 1 s axis gets 75.
  const double perColumn = axisSeconds * clip.sampleRate / kWaveWidth;
  for (int x = 0; x < kWaveWidth; ++x) {
    const auto from = static_cast<size_t>(x * perColumn), to = static_cast<size_t>((x + 1) * perColumn);
    // A sound shorter than the axis leaves the rest of its row empty. This also ensures that the
    // range below holds at least one sample.
    if (from >= clip.samples.size()) break;
    // Started at the opposite extremes so that the first sample within -1..1 replaces both.
    float low = 1, high = -1;
    double squares = 0;
    // When a column covers less than one sample, from and to can be equal; taking one sample
    // anyway avoids a gap and a division by zero.
    const size_t end = std::min(std::max(to, from + 1), clip.samples.size());
    for (size_t i = from; i < end; ++i) {
      low = std::min(low, clip.samples[i]), high = std::max(high, clip.samples[i]);
      squares += static_cast<double>(clip.samples[i]) * clip.samples[i];
    }
    const auto rms = static_cast<float>(std::sqrt(squares / static_cast<double>(end - from)));
    // Picture rows count downwards, so the highest sample gives the smaller y.
    const int top = mid - static_cast<int>(std::lround(high * half)),
              bottom = mid - static_cast<int>(std::lround(low * half));
    for (int y = top; y <= bottom; ++y) canvas.Put(x0 + x, y, colour, 0.55f);
    const int band = static_cast<int>(std::lround(rms * half));
    for (int y = mid - band; y <= mid + band; ++y) canvas.Put(x0 + x, y, colour);
  }
  const float tick = axisSeconds > kLongAxis ? 1.0f : kTickSeconds;
  // The small slack keeps the tick at the very end of the axis, which the rounding of repeated
  // float additions could otherwise push out.
  for (float t = 0; t <= axisSeconds + 1e-4f; t += tick) {
    const int x = x0 + static_cast<int>(std::lround(t / axisSeconds * (kWaveWidth - 1)));
    canvas.Fill(x, y0 + kRowHeight - 4, 1, 4, kTick);
  }
}

// Spreads the whole clip over the full width whatever its length, so columns here do not line up
// in time with the waveform beside it.
void DrawSpectrogram(Canvas& canvas, const engine::SoundClip& clip, int x0, int y0) {
  const int h = kRowHeight - 6, top = y0 + 3;
  const float binHz = static_cast<float>(clip.sampleRate) / engine::kSpectrumSize;
  const float span = std::log(kHighestHz / kLowestHz);
  for (int x = 0; x < kSpectrumWidth; ++x) {
    // The middle of the column's share of the clip: with 40000 samples each column covers 100, and
    // column 0 is centred on 50.
    const auto centre =
        static_cast<long>((static_cast<double>(x) + 0.5) / kSpectrumWidth * static_cast<double>(clip.samples.size()));
    const std::vector<float> magnitude = engine::Spectrum(clip.samples, centre);
    for (int row = 0; row < h; ++row) {
      // Equal steps in height are equal frequency ratios. With 60 rows, row 30 begins at 40 *
      // sqrt(400) = 800 Hz, halfway up a range of 40 to 16000.
      const float lowHz = kLowestHz * std::exp(span * static_cast<float>(row) / h);
      const float highHz = kLowestHz * std::exp(span * static_cast<float>(row + 1) / h);
      auto bin = static_cast<size_t>(lowHz / binHz);
      // Low rows can be narrower than one bin, so at least one is read and neighbouring rows may
      // repeat it. High rows span several and keep the loudest, so a thin peak is not averaged
      // away.
      const auto last = std::max(bin, static_cast<size_t>(highHz / binHz));
      float loudest = 0;
      for (; bin <= last && bin < magnitude.size(); ++bin) loudest = std::max(loudest, magnitude[bin]);
      // The logarithm of zero is avoided by putting silence on the floor.
      const float decibels = loudest > 0 ? 20.0f * std::log10(loudest) : kFloorDecibels;
      // Row 0 is the lowest frequency and goes to the bottom. 0 dB maps to 1, -48 dB to 0.5 and
      // the floor to 0; Heat clamps what lies outside.
      canvas.Put(x0 + x, top + h - 1 - row, Heat(1.0f - decibels / kFloorDecibels));
    }
  }
}

std::string Decibels(float value) { return value <= engine::kSilentDecibels ? "-inf" : fmt::format("{:.1f}", value); }

}  // namespace

// The clip must not be null. It is moved into the row last because the measurements above still
// read it.
SoundRow Measure(std::string database, std::shared_ptr<const engine::SoundClip> clip) {
  SoundRow row;
  row.database = std::move(database);
  row.levels = engine::MeasureLevels(*clip);
  if (clip->loop && !clip->samples.empty()) row.seam = std::fabs(clip->samples.front() - clip->samples.back());
  row.centroid = engine::SpectralCentroid(*clip);
  row.clip = std::move(clip);
  return row;
}

bool WriteSheet(const std::vector<SoundRow>& rows, const std::filesystem::path& fontFile,
                const std::filesystem::path& out, std::string* error) {
  // the shared axis: the longest one-shot, so that the effects' lengths compare
  float axis = kAxisStep;
  for (const SoundRow& row : rows)
    if (!row.clip->loop) axis = std::max(axis, static_cast<float>(row.levels.seconds));
  // Rounds up to the next quarter second: 1.10 s becomes 1.25 s. The starting value keeps the axis
  // above zero even when every row is a loop.
  axis = std::ceil(axis / kAxisStep) * kAxisStep;

  const int width = kMargin * 4 + kLabelWidth + kWaveWidth + kSpectrumWidth;
  const int height = kHeaderHeight + static_cast<int>(rows.size()) * kRowHeight + kMargin;
  Canvas canvas(width, height);
  std::unique_ptr<engine::ui::FontLibrary> font;
  if (!fontFile.empty()) font = std::make_unique<engine::ui::FontLibrary>(fontFile);

  const int waveX = kMargin * 2 + kLabelWidth, spectrumX = waveX + kWaveWidth + kMargin;
  canvas.Text(font.get(), fmt::format("{} sounds at {} Hz", rows.size(), engine::kAudioSampleRate), kMargin, 6,
              kNameSize, kText);
  canvas.Text(
      font.get(),
      fmt::format("waveform 0..{:.2f} s, ticks {:.1f} s, red: -1 dBFS; bright: RMS, dim: peaks", axis, kTickSeconds),
      waveX, 6, kFigureSize, kDimText);
  canvas.Text(font.get(), "spectrogram of the whole sound", spectrumX, 6, kFigureSize, kDimText);
  canvas.Text(font.get(),
              fmt::format("{:.0f} Hz .. {:.0f} kHz, log; 0 to {:.0f} dB", kLowestHz, kHighestHz / 1000, kFloorDecibels),
              spectrumX, 24, kFigureSize, kDimText);

  for (size_t i = 0; i < rows.size(); ++i) {
    const SoundRow& row = rows[i];
    const engine::SoundClip& clip = *row.clip;
    const engine::SoundLevels& l = row.levels;
    const int y = kHeaderHeight + static_cast<int>(i) * kRowHeight;
    if (i % 2 == 0) canvas.Fill(0, y, width, kRowHeight, kRowShade);

    // Only loops can get here, since the axis already covers the longest one-shot. Such a row is
    // drawn on its own length, so its ticks do not compare with the others.
    const bool squeezed = l.seconds > axis + 1e-6;
    canvas.Text(font.get(), clip.name, kMargin, y + 3, kNameSize, kText);
    canvas.Text(font.get(),
                fmt::format("{}{}{}", row.database, clip.loop ? ", loop" : "", squeezed ? ", drawn squeezed" : ""),
                kMargin + 200, y + 6, kFigureSize, kDimText);
    const Rgb peakColour = l.peakDecibels > kLoudPeak ? kWarnText : kText;
    const Rgb rmsColour = l.rmsDecibels < kQuietRms ? kWarnText : kText;
    canvas.Text(font.get(), fmt::format("{:.3f} s", l.seconds), kMargin, y + 24, kFigureSize, kText);
    canvas.Text(font.get(), fmt::format("peak {}", Decibels(l.peakDecibels)), kMargin + 80, y + 24, kFigureSize,
                peakColour);
    canvas.Text(font.get(), fmt::format("rms {} dBFS", Decibels(l.rmsDecibels)), kMargin + 170, y + 24, kFigureSize,
                rmsColour);
    canvas.Text(font.get(),
                fmt::format("dc {:+.4f}   ends {:.4f} / {:.4f}   centre {:.1f} kHz", l.dcOffset, l.head, l.tail,
                            row.centroid / 1000),
                kMargin, y + 42, kFigureSize, kDimText);

    DrawWave(canvas, clip, squeezed ? static_cast<float>(l.seconds) : axis, waveX, y,
             row.database == "Music" ? kMusicWave : kSfxWave);
    DrawSpectrogram(canvas, clip, spectrumX, y);
  }
  return canvas.Save(out, error);
}

}  // namespace sounds
