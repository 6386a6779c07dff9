/*
 * Finds where a sound's energy sits in frequency. Samples around a centre are windowed,
 * transformed in place and reduced to bin magnitudes, whose power-weighted mean is a centroid in
 * Hz. The track keeps one centroid per time frame, while the whole-clip figure merges
 * half-overlapping windows by their power.
 */
#include "engine/audio/sound_analysis.h"

#include <cmath>
#include <complex>
#include <numbers>
#include <utility>

namespace engine {

namespace {

// Radix-2 transform in place: the size must be a power of two, or neither the bit reversal nor the
// doubling spans fit it.
void Fft(std::vector<std::complex<float>>& a) {
  const size_t n = a.size();
  // j is i with its bits reversed: for n = 8 it runs 4, 2, 6 and so on. Swapping only when i < j
  // keeps a pair from being swapped back.
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    const float angle = -2.0f * std::numbers::pi_v<float> / static_cast<float>(len);
    const std::complex<float> step(std::cos(angle), std::sin(angle));
    for (size_t i = 0; i < n; i += len) {
      std::complex<float> w(1);
      for (size_t k = 0; k < len / 2; ++k, w *= step) {
        const std::complex<float> u = a[i + k], v = a[i + k + len / 2] * w;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
      }
    }
  }
}

// The centroid of a spectrum and its power.
std::pair<double, double> Centroid(const std::vector<float>& magnitude, float binHz) {
  double weighted = 0, total = 0;
  // Bin 0, the constant part, is left out so that an offset there does not drag the centroid down.
  for (size_t bin = 1; bin < magnitude.size(); ++bin) {
    const double power = static_cast<double>(magnitude[bin]) * magnitude[bin];
    weighted += power * static_cast<double>(bin) * binHz;
    total += power;
  }
  return {total > 0 ? weighted / total : 0.0, total};
}

}  // namespace

std::vector<float> Spectrum(const std::vector<float>& samples, long centre) {
  std::vector<std::complex<float>> frame(kSpectrumSize);
  float windowSum = 0;
  for (size_t i = 0; i < kSpectrumSize; ++i) {
    const float w = 0.5f - 0.5f * std::cos(2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kSpectrumSize);
    windowSum += w;
    const long at = centre - static_cast<long>(kSpectrumSize / 2) + static_cast<long>(i);
    const float s = at >= 0 && at < static_cast<long>(samples.size()) ? samples[static_cast<size_t>(at)] : 0.0f;
    frame[i] = s * w;
  }
  Fft(frame);
  std::vector<float> magnitude(kSpectrumSize / 2);
  // A sine centred on a bin comes out as amplitude * windowSum / 2. The window sums to about 512,
  // so full scale gives 256, and 2 * 256 / 512 = 1.
  for (size_t i = 0; i < magnitude.size(); ++i) magnitude[i] = 2.0f * std::abs(frame[i]) / windowSum;
  return magnitude;
}

std::vector<float> CentroidTrack(const SoundClip& clip, double frameSeconds) {
  // At least one sample, or the loop below would not advance.
  const auto frame = static_cast<size_t>(std::max(1.0, frameSeconds * clip.sampleRate));
  const float binHz = static_cast<float>(clip.sampleRate) / kSpectrumSize;
  std::vector<float> track;
  for (size_t at = 0; at < clip.samples.size(); at += frame)
    track.push_back(
        static_cast<float>(Centroid(Spectrum(clip.samples, static_cast<long>(at + frame / 2)), binHz).first));
  return track;
}

float SpectralCentroid(const SoundClip& clip) {
  const float binHz = static_cast<float>(clip.sampleRate) / kSpectrumSize;
  double weighted = 0, total = 0;
  // A clip of 1000 samples gets centres 512 and 1024; an empty one gets none and ends as 0.
  for (size_t centre = kSpectrumSize / 2; centre < clip.samples.size() + kSpectrumSize / 2;
       centre += kSpectrumSize / 2) {
    const auto [hz, power] = Centroid(Spectrum(clip.samples, static_cast<long>(centre)), binHz);
    weighted += hz * power;
    total += power;
  }
  return total > 0 ? static_cast<float>(weighted / total) : 0.0f;
}

}  // namespace engine
