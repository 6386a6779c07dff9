// Sounds as short recipes: layers of oscillators with envelopes, pitch sweeps,
// note runs and a gentle filter, mixed and rendered to PCM once at load.
//
// A recipe file holds one database of sounds:
//
//   {"group": "Sfx",
//    "sounds": {"get_coins": {"volume": -9, "layers": [
//      {"wave": "triangle", "notes": "E6 B6", "step": 0.06, "env": [0.002, 0.05, 0.3, 0.08]}]}}}
//
// Sound fields: `volume` (peak level, dBFS, at most 0), `layers`, and optionally
// `loop`, `length` (seconds; a loop needs it), `maxVoices`.
// Layer fields: `wave` (sine, square, saw, triangle, noise); a pitch as `freq`
// (Hz) or `note` ("A4", "F#5", "Bb3"), or a run as `notes` ("C5 E5 - G5 _":
// "-" rests, "_" holds the note before) with `step` (seconds a note) and `gate`
// (the part of a step that a note holds, 0..1); `to` / `toNote` with `sweep`
// (seconds) for a pitch sweep; `start`, `length` (seconds the note is held;
// the release follows); `env` [attack s, decay s, sustain 0..1, release s];
// `gain` (linear); `duty` (square, 0..1); `lowpass` / `lowpassTo` and
// `highpass` (Hz); `vibrato` [rate Hz, depth semitones]; `transpose` (semitones).
// For noise, a pitch sets how often the noise takes a new value.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Wave { Sine, Square, Saw, Triangle, Noise };

struct Envelope {
  float attack = 0.005f;  // seconds from 0 to full
  float decay = 0.05f;    // seconds from full to the sustain level
  float sustain = 0.6f;   // level held while the note is held, 0..1
  float release = 0.05f;  // seconds from the held level to 0 once the note ends
};

/// One note of a layer: when it begins and how long it is held, in seconds
/// from the start of the layer, and its pitch.
struct Note {
  float start = 0;
  float hold = 0;
  float frequency = 0;  // Hz; 0 for noise that changes every sample
};

struct SoundLayer {
  Wave wave = Wave::Sine;
  std::vector<Note> notes;  // at least one
  float sweepTo = 0;        // Hz the pitch glides to over `sweepTime`; 0: none
  float sweepTime = 0;      // seconds; 0: over the held time of each note
  float start = 0;          // seconds from the start of the sound
  Envelope envelope;
  float gain = 1;          // linear, before the sound's own level
  float duty = 0.5f;       // square waves: the high part of a period
  float lowpass = 0;       // Hz; 0: none
  float lowpassTo = 0;     // Hz the low-pass glides to over the layer; 0: stays
  float highpass = 0;      // Hz; 0: none
  float vibratoRate = 0;   // Hz
  float vibratoDepth = 0;  // semitones

  /// Seconds from the start of the sound until the last note has faded out.
  float End() const;
};

struct SoundRecipe {
  std::string name;
  std::vector<SoundLayer> layers;
  float volume = -6;  // peak level of the rendered sound, dBFS
  bool loop = false;
  float length = 0;  // seconds; 0: until the last layer has faded out
  int maxVoices = 4;

  /// The length of the rendered sound, in seconds.
  float Seconds() const;
};

struct SoundDatabaseRecipe {
  std::string group;  // the mixer group its sounds play through
  std::vector<SoundRecipe> sounds;
};

/// Reads a recipe file's text. On a fault returns nullopt and, in `error`, one
/// line that starts with `fileName` and says which sound, layer and field is wrong.
std::optional<SoundDatabaseRecipe> ParseSoundRecipes(std::string_view text, std::string_view fileName,
                                                     std::string* error);

/// The frequency of a note name such as "A4" (440 Hz), "C#5" or "Bb2"; nullopt
/// when it is not a note.
std::optional<float> NoteFrequency(std::string_view name);

}  // namespace engine
