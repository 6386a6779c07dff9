// The sound of one run: named databases of sounds, played through mixer groups
// whose levels are parameters in decibels. A service of the world.
//
//   audio.LoadDatabaseFile("Sfx", root / "sounds/sfx.json");
//   SoundHandle click = audio.Play("Sfx", "button_click");
//   audio.SetFloat("MusicVolume", kSilentDecibels);
//
// With no audio device (or when asked for none) the audio runs on in silence:
// the mixer then moves on with the game's unscaled clock through `Update`, so
// sounds still end on time and handles tell the truth. What it mixes then may
// be captured, to measure what a player would hear.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/decibels.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_handle.h"

namespace engine {

class AudioOutput;

/// Named sounds rendered from one recipe file, all playing through one group.
/// The sounds are rendered on threads of their own while the game goes on; the
/// first `Find` before they are done waits for them.
class SoundDatabase {
 public:
  const std::string& Name() const { return name; }
  const std::string& Group() const { return group; }
  bool Has(std::string_view sound) const { return index.find(sound) != index.end(); }
  /// The rendered sound, or null.
  std::shared_ptr<const SoundClip> Find(std::string_view sound) const;
  std::vector<std::string> Names() const;

 private:
  friend class Audio;
  using Clips = std::vector<SoundClip>;
  std::string name, group;
  std::map<std::string, size_t, std::less<>> index;  // a sound's place in the rendered clips
  std::shared_future<std::shared_ptr<const Clips>> clips;
};

struct AudioOptions {
  bool useDevice = true;  // false: always silent (tests, the headless driver)
};

struct PlayOptions {
  float volume = 1;  // linear, 0..1
  float pitch = 1;   // playback rate
};

class Audio {
 public:
  /// The groups every run has, and the parameters that set their levels.
  static constexpr const char* kMusicGroup = "Music";
  static constexpr const char* kSfxGroup = "Sfx";
  static constexpr const char* kMusicVolume = "MusicVolume";
  static constexpr const char* kSfxVolume = "SfxVolume";

  explicit Audio(AudioOptions options = {});
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  /// True while sound reaches a device; false when running in silence.
  bool HasDevice() const;

  // ---- databases -----------------------------------------------------------
  /// Renders every sound of a recipe file's text as the database `name`,
  /// replacing one of that name; the rendering goes on after the return. False, with one line naming `fileName` and the
  /// fault in `error` (also logged), when the recipe is broken; nothing changes then.
  bool LoadDatabase(std::string name, std::string_view text, std::string_view fileName, std::string* error = nullptr);
  bool LoadDatabaseFile(std::string name, const std::filesystem::path& file, std::string* error = nullptr);
  const SoundDatabase* Database(std::string_view name) const;

  // ---- playing -------------------------------------------------------------
  /// Plays a sound of a database. An unknown database or sound logs one warning
  /// (once per name) and gives a handle that does nothing.
  SoundHandle Play(std::string_view database, std::string_view sound, PlayOptions options = {});
  void StopAll();

  // ---- mixer parameters ----------------------------------------------------
  /// Sets an exposed parameter ("MusicVolume", "SfxVolume": a group's level in
  /// dB, 0 = as authored, -80 = silent). False for an unknown parameter.
  bool SetFloat(std::string_view parameter, float decibels);
  /// The parameter's value as last set; nullopt for an unknown parameter.
  std::optional<float> GetFloat(std::string_view parameter) const;

  // ---- the run -------------------------------------------------------------
  /// The app went to the background: everything falls quiet until resumed.
  void SetPaused(bool value);
  /// Moves the mixer on by `unscaledSeconds` when there is no device; each frame.
  void Update(float unscaledSeconds);
  /// Receives each block the silent mixer writes (mono, +-1, at the mixer's
  /// rate): the very mix a device would be sent, before its conversion to
  /// 16 bits. An empty sink stops the capture.
  using CaptureSink = std::function<void(const float* samples, size_t frames)>;
  void SetCapture(CaptureSink sink) { capture = std::move(sink); }

  Mixer& GetMixer() { return *mixer; }

 private:
  int GroupOfParameter(std::string_view parameter) const;

  std::shared_ptr<Mixer> mixer;
  std::unique_ptr<AudioOutput> output;
  std::map<std::string, SoundDatabase, std::less<>> databases;
  std::map<std::string, float, std::less<>> parameters;  // dB, as set
  std::set<std::string, std::less<>> warned;
  std::vector<float> scratch;  // where the silent mixer's output goes
  CaptureSink capture;
  double pendingFrames = 0;
  bool paused = false;
};

}  // namespace engine
