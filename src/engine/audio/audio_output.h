// Plays the mixer through the default OpenAL device: a thread keeps a few short
// buffers queued, so a slow frame of the game does not starve the sound.
#pragma once

#include <memory>
#include <string>

namespace engine {

class Mixer;

class AudioOutput {
 public:
  static constexpr int kBufferCount = 4;
  static constexpr int kBufferFrames = 512;  // ~12 ms each at 44.1 kHz: ~46 ms queued in all

  /// Opens the default device and starts mixing `mixer`, which must outlive
  /// the output. Null, with the reason in `error`, when there is no device.
  static std::unique_ptr<AudioOutput> Open(Mixer& mixer, std::string* error);
  virtual ~AudioOutput() = default;

  /// Paused, the output is quiet and its thread sleeps until resumed.
  virtual void SetPaused(bool paused) = 0;
  /// True once the device has gone away (unplugged); the mixer then stands still.
  virtual bool Lost() const = 0;
  virtual std::string DeviceName() const = 0;
};

}  // namespace engine
