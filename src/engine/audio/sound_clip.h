// A rendered sound: mono PCM at the mixer's rate, made once when its database
// loads and shared by every voice that plays it (a voice keeps it alive).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

inline constexpr int kAudioSampleRate = 44100;  // Hz, of every clip and of the mixer

struct SoundClip {
  std::string name;
  std::vector<float> samples;  // full scale is +-1
  int sampleRate = kAudioSampleRate;
  bool loop = false;  // plays again from the start until stopped
  int maxVoices = 4;  // instances that may sound at once; a further one takes the oldest's place

  double Seconds() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0; }
};

/// How loud a clip is and how cleanly it begins and ends, for checking the sound set.
struct SoundLevels {
  float peak = 0;          // largest magnitude, full scale = 1
  float rms = 0;           // over the whole clip
  float peakDecibels = 0;  // dBFS, -80 for silence
  float rmsDecibels = 0;
  float dcOffset = 0;  // the mean sample: a lasting offset thumps when the sound starts and stops
  float head = 0;      // magnitude of the first sample: a one-shot that starts away from 0 clicks
  float tail = 0;      // magnitude of the last sample: one that stops away from 0 clicks
  double seconds = 0;
};

SoundLevels MeasureLevels(const SoundClip& clip);

/// The clip as a 16-bit mono RIFF/WAVE file.
std::vector<uint8_t> EncodeWav(const SoundClip& clip);

}  // namespace engine
