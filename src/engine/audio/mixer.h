// The software mixer: voices playing clips through named groups into one mono
// bus, with a soft limiter at its end so that any number of sounds never clips.
//
// Thread safe: the output thread mixes while the game starts and steers voices.
// With no output at all the game advances the mixer by its own clock, so that
// sounds still end on time and report it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound_clip.h"

namespace engine {

/// One voice of the mixer, as it was when started. A later voice in the same
/// slot has another generation, so an old id never steers it.
struct VoiceId {
  uint32_t slot = 0;
  uint32_t generation = 0;  // 0 is never issued: a default id is no voice
};

class Mixer {
 public:
  static constexpr int kMaxVoices = 24;              // sounding at once; a further start takes the oldest's place
  static constexpr double kRetriggerSeconds = 0.03;  // a clip started again sooner joins the voice already playing
  static constexpr float kLimiterCeiling = 0.89f;    // -1 dBFS: the bus never goes past this
  static constexpr float kLimiterKnee = 0.7f;        // -3 dBFS: below this the bus is left as it is
  static constexpr double kLimiterAttack = 0.001;    // seconds for the limiter to catch a peak
  static constexpr double kLimiterRelease = 0.15;    // seconds for the limiter to let go after a peak
  static constexpr double kRampSeconds = 0.005;      // volume, pause and stop changes glide over this

  explicit Mixer(int sampleRate = kAudioSampleRate);

  // ---- groups --------------------------------------------------------------
  /// A new group at full volume; returns its index (the existing one for a known name).
  int AddGroup(std::string name);
  /// The group's index, or -1.
  int FindGroup(std::string_view name) const;
  std::vector<std::string> GroupNames() const;
  /// Linear gain of every voice of the group, 0 (silent) .. 10.
  void SetGroupGain(int group, float gain);
  float GroupGain(int group) const;

  // ---- voices --------------------------------------------------------------
  struct StartOptions {
    float volume = 1;  // linear, 0..1
    float pitch = 1;   // playback rate, 1 = as rendered
  };
  /// Starts `clip` in `group`. Returns the voice, which may be one that
  /// already plays the clip when it was started a moment ago; no voice when
  /// every voice holds a loop.
  VoiceId Start(std::shared_ptr<const SoundClip> clip, int group, StartOptions options);
  void SetVolume(VoiceId voice, float volume);
  void SetPitch(VoiceId voice, float pitch);
  void Pause(VoiceId voice);
  void Resume(VoiceId voice);
  void Stop(VoiceId voice);
  void StopAll();
  /// Sounding now: started, not paused, not stopped and not at its end.
  bool IsPlaying(VoiceId voice) const;
  bool IsPaused(VoiceId voice) const;
  float Volume(VoiceId voice) const;  // 0 for no voice
  float Pitch(VoiceId voice) const;   // 0 for no voice

  /// Voices that are playing or paused (not those fading out).
  int ActiveVoices() const;

  // ---- output --------------------------------------------------------------
  /// Writes the next `frames` samples of the bus to `out` (mono, +-1) and
  /// moves every voice on.
  void Mix(float* out, size_t frames);
  int SampleRate() const { return sampleRate; }
  /// Frames mixed since the mixer began.
  uint64_t FramesMixed() const;

  /// What the bus has carried since the meter was last reset: how loud the
  /// voices' sum came in, what went out, and how often the limiter had to act.
  struct BusMeter {
    float peakIn = 0;   // largest magnitude of the voices' sum, before the limiter
    float peakOut = 0;  // largest magnitude written out
    double sumSquaresOut = 0;
    uint64_t frames = 0;
    uint64_t limitedFrames = 0;  // frames the limiter turned down or bent
    int started = 0;             // voices started
    int joined = 0;              // starts that joined the same sound begun a moment before

    float RmsOut() const;
  };
  BusMeter Meter() const;
  void ResetMeter();

 private:
  enum class State { Free, Playing, Paused, Stopping };
  struct Voice {
    std::shared_ptr<const SoundClip> clip;
    State state = State::Free;
    uint32_t generation = 0;
    int group = 0;
    double position = 0;  // in samples of the clip
    float volume = 1, pitch = 1;
    float gain = 0;  // the gain reached at the end of the last mix, for gliding
    uint64_t startFrame = 0, order = 0;
  };
  struct Group {
    std::string name;
    float gain = 1;
  };

  Voice* Find(VoiceId id);
  const Voice* Find(VoiceId id) const;
  Voice* FreeSlot();
  void FadeOut(Voice& voice) { voice.state = State::Stopping; }
  bool MixVoice(Voice& voice, float* out, size_t frames);  // false once the voice has ended

  mutable std::mutex mutex;
  int sampleRate;
  std::vector<Voice> voices;  // fixed size: room for the playing voices and those fading out
  std::vector<Group> groups;
  uint64_t framesMixed = 0;
  uint64_t nextOrder = 1;
  BusMeter meter;
  float limiterEnvelope = 0;            // the bus's recent peak level
  float limiterAttack, limiterRelease;  // per-sample factors of the envelope rising and falling
  size_t rampFrames;
};

}  // namespace engine
