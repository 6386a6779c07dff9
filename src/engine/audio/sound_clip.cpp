/*
 * Measures a clip's levels in one pass over its samples, and writes a clip out as the bytes of a
 * WAV file. The encoder builds the file in memory from small helpers that append little-endian
 * numbers and four-letter tags, so the order of the calls is the layout of the file.
 */
#include "engine/audio/sound_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/decibels.h"

namespace engine {

SoundLevels MeasureLevels(const SoundClip& clip) {
  SoundLevels levels;
  double sum = 0, sumSquares = 0;
  for (float s : clip.samples) {
    levels.peak = std::max(levels.peak, std::fabs(s));
    sum += s;
    sumSquares += static_cast<double>(s) * s;
  }
  // An empty clip has no first or last sample and would divide by zero, so its levels stay at 0.
  if (!clip.samples.empty()) {
    const auto count = static_cast<double>(clip.samples.size());
    levels.rms = static_cast<float>(std::sqrt(sumSquares / count));
    levels.dcOffset = static_cast<float>(sum / count);
    levels.head = std::fabs(clip.samples.front());
    levels.tail = std::fabs(clip.samples.back());
  }
  levels.peakDecibels = GainToDecibels(levels.peak);
  levels.rmsDecibels = GainToDecibels(levels.rms);
  levels.seconds = clip.Seconds();
  return levels;
}

namespace {
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void PutU16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }
}  // namespace

std::vector<uint8_t> EncodeWav(const SoundClip& clip) {
  constexpr uint16_t kChannels = 1;
  constexpr uint16_t kBits = 16;
  constexpr uint32_t kHeaderBytes = 36;
  const auto dataBytes = static_cast<uint32_t>(clip.samples.size() * sizeof(int16_t));
  const auto rate = static_cast<uint32_t>(clip.sampleRate);

  std::vector<uint8_t> out;
  out.reserve(kHeaderBytes + 8 + dataBytes);
  PutTag(out, "RIFF");
  // The RIFF size leaves out the tag and the size field themselves: 100 samples make 200 data
  // bytes, 236 here and a file of 244.
  PutU32(out, kHeaderBytes + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutU32(out, 16);  // size of the PCM format block
  PutU16(out, 1);   // PCM
  PutU16(out, kChannels);
  PutU32(out, rate);
  PutU32(out, rate * kChannels * kBits / 8);
  PutU16(out, kChannels * kBits / 8);
  PutU16(out, kBits);
  PutTag(out, "data");
  PutU32(out, dataBytes);
  for (float s : clip.samples) {
    // Clamped first, since a sample beyond full scale would not fit 16 bits. Scaling by 32767
    // keeps both sides alike: -1 becomes -32767 and 0.5 becomes 16384.
    const auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    PutU16(out, static_cast<uint16_t>(v));
  }
  return out;
}

}  // namespace engine
