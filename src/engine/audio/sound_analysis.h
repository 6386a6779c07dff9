// Looking into a rendered sound: its spectrum at a moment, and where its
// brightness sits over time. For the tools and tests that check the sound set;
// the game itself never needs them.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/audio/sound_clip.h"

namespace engine {

inline constexpr size_t kSpectrumSize = 1024;  // samples a window: ~23 ms at 44.1 kHz

/// Magnitudes of the Hann-windowed `kSpectrumSize` samples centred on sample
/// `centre` (silence beyond the ends), one a bin of rate / kSpectrumSize Hz,
/// scaled so that a full-scale sine reads 1.
std::vector<float> Spectrum(const std::vector<float>& samples, long centre);

/// The spectral centroid, Hz, of each `frameSeconds` of the clip (0 for a
/// silent frame): where its brightness sits from moment to moment.
std::vector<float> CentroidTrack(const SoundClip& clip, double frameSeconds);

/// The spectral centroid of the whole clip, Hz, weighting each moment by its power.
float SpectralCentroid(const SoundClip& clip);

}  // namespace engine
