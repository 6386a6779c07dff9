/*
 * Reads the JSON text of a sound database into recipes, checking values as it goes, and works out
 * note pitches and sound lengths. Parsing descends from the file to its sounds and on to their
 * layers and notes, handing down a context that says where it is. The first fault throws out of
 * whatever depth it was found at, and the entry point turns it into one message and an empty
 * result, so a caller gets a full database or none.
 */
#include "engine/audio/sound_recipe.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {

using json = nlohmann::json;

namespace {

// Bounds single times as well as the length of a whole sound, which can exceed it by adding up
// times that pass on their own.
constexpr float kMaxSeconds = 60.0f;    // no recipe needs longer; catches a slip of units
constexpr float kMinFrequency = 10.0f;  // Hz
constexpr float kMaxFrequency = 20000.0f;
constexpr int kMaxVoicesCap = 16;

// A fault found while reading; caught at the top and turned into one line.
struct RecipeFault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Where in the file a value sits, for messages: "sound 'win', layer 2".
struct Context {
  std::string where;
  // Does not return, so code after a failed check may rely on what was checked, and a function may
  // end in a call to it without a return value.
  [[noreturn]] void Fail(const std::string& what) const {
    throw RecipeFault(where.empty() ? what : where + ": " + what);
  }
};

// Refuses fields outside the known set. Without this a misspelt optional field would pass
// unnoticed and its default be used. A new field must be added to the caller's set as well as
// read.
void CheckKeys(const json& object, const std::set<std::string>& known, const Context& at) {
  for (auto it = object.begin(); it != object.end(); ++it)
    if (!known.contains(it.key())) at.Fail(fmt::format("unknown field '{}'", it.key()));
}

// Reads an optional number. The fallback is returned without a range check, which lets callers
// pass 0 to mean "not given" although the range starts higher: a missing 'lowpass' gives 0, but
// one written as 0 is a fault.
float Number(const json& object, const char* key, float fallback, float min, float max, const Context& at) {
  auto it = object.find(key);
  if (it == object.end()) return fallback;
  if (!it->is_number()) at.Fail(fmt::format("'{}' must be a number", key));
  const auto value = it->get<double>();
  if (!std::isfinite(value) || value < min || value > max)
    at.Fail(fmt::format("'{}' is {}, outside {}..{}", key, value, min, max));
  return static_cast<float>(value);
}

Wave ParseWave(const json& layer, const Context& at) {
  auto it = layer.find("wave");
  if (it == layer.end()) at.Fail("no 'wave'");
  if (!it->is_string()) at.Fail("'wave' must be a name");
  const std::string name = it->get<std::string>();
  if (name == "sine") return Wave::Sine;
  if (name == "square") return Wave::Square;
  if (name == "saw") return Wave::Saw;
  if (name == "triangle") return Wave::Triangle;
  if (name == "noise") return Wave::Noise;
  at.Fail(fmt::format("unknown wave '{}' (sine, square, saw, triangle or noise)", name));
}

// The key must be present, which the caller checks first; a missing one would throw the JSON
// library's own exception, with no word of the sound or layer.
float ParseNoteField(const json& layer, const char* key, const Context& at) {
  const json& value = layer.at(key);
  if (!value.is_string()) at.Fail(fmt::format("'{}' must be a note name such as \"A4\"", key));
  auto f = NoteFrequency(value.get<std::string>());
  if (!f) at.Fail(fmt::format("'{}' is not a note: '{}'", key, value.get<std::string>()));
  return *f;
}

// The pitch of a single-note layer, from `freq` or `note`; 0 when neither is given.
float ParsePitch(const json& layer, const char* freqKey, const char* noteKey, const Context& at) {
  const bool hasFreq = layer.contains(freqKey), hasNote = layer.contains(noteKey);
  if (hasFreq && hasNote) at.Fail(fmt::format("give '{}' or '{}', not both", freqKey, noteKey));
  if (hasNote) return ParseNoteField(layer, noteKey, at);
  // 0 can stand for "neither given" because a written frequency must be at least kMinFrequency.
  return Number(layer, freqKey, 0, kMinFrequency, kMaxFrequency, at);
}

Envelope ParseEnvelope(const json& layer, const Context& at) {
  Envelope env;
  auto it = layer.find("env");
  // No 'env' keeps the defaults of the Envelope type; a given one must name all four values.
  if (it == layer.end()) return env;
  if (!it->is_array() || it->size() != 4 || !std::all_of(it->begin(), it->end(), [](auto& v) { return v.is_number(); }))
    at.Fail("'env' must be [attack, decay, sustain, release]");
  env.attack = (*it)[0].get<float>();
  env.decay = (*it)[1].get<float>();
  env.sustain = (*it)[2].get<float>();
  env.release = (*it)[3].get<float>();
  if (env.attack < 0 || env.decay < 0 || env.release < 0 || env.attack > kMaxSeconds || env.decay > kMaxSeconds ||
      env.release > kMaxSeconds)
    at.Fail("'env' times must be 0..60 seconds");
  if (env.sustain < 0 || env.sustain > 1) at.Fail("'env' sustain must be 0..1");
  return env;
}

// A run such as "C5 E5 - G5 _": one token a step; "-" rests, "_" holds on.
std::vector<Note> ParseRun(const json& layer, float transpose, const Context& at) {
  // Needs 'notes' to be present, which ParseLayer has checked. With a step of 0.1 and a full gate,
  // "C5 E5 - G5 _" gives notes at 0, 0.1 and 0.3 seconds, held for 0.1, 0.1 and 0.2.
  const json& value = layer.at("notes");
  if (!value.is_string()) at.Fail("'notes' must be a string of note names");
  if (!layer.contains("step")) at.Fail("'notes' needs a 'step'");
  if (layer.contains("length")) at.Fail("a run's length comes from its notes and 'step'; drop 'length'");
  const float step = Number(layer, "step", 0, 0.001f, kMaxSeconds, at);
  const float gate = Number(layer, "gate", 1.0f, 0.01f, 1.0f, at);
  // Twelve semitones double the frequency: a transpose of 12 gives 2, one of -12 gives 0.5.
  const float scale = std::pow(2.0f, transpose / 12.0f);

  std::vector<Note> notes;
  std::istringstream tokens(value.get<std::string>());
  std::string token;
  bool holding = false;  // a note sounds at the step before, so "_" may extend it
  // The index counts rests and holds too, so that a later note still starts on its own step.
  for (int index = 0; tokens >> token; ++index) {
    if (token == "-") {
      holding = false;
      continue;
    }
    if (token == "_") {
      if (!holding) at.Fail(fmt::format("'_' at step {} holds nothing", index + 1));
      // Adds a whole step, not a gated one, so the gap stays at the end of the held note: step 0.2
      // and gate 0.5 give 0.1 + 0.2 = 0.3 of the 0.4 seconds. There is a last note here, as
      // holding is only set when one is about to be added.
      notes.back().hold += step;
      continue;
    }
    holding = true;
    auto f = NoteFrequency(token);
    if (!f) at.Fail(fmt::format("'{}' at step {} is not a note", token, index + 1));
    notes.push_back({step * index, step * gate, *f * scale});
  }
  // A string that is empty or holds only rests ends here, so a layer with a run has at least one
  // note.
  if (notes.empty()) at.Fail("'notes' has no note");
  return notes;
}

// Builds one layer from its fields. A run and a single pitch both end up as a list of notes with
// at least one entry, which the sweep check at the end relies on.
SoundLayer ParseLayer(const json& layer, const Context& at) {
  if (!layer.is_object()) at.Fail("a layer must be an object");
  CheckKeys(layer,
            {"wave", "freq", "note", "notes", "step", "gate", "to", "toNote", "sweep", "start", "length", "env", "gain",
             "duty", "lowpass", "lowpassTo", "highpass", "vibrato", "transpose"},
            at);
  SoundLayer out;
  out.wave = ParseWave(layer, at);
  const float transpose = Number(layer, "transpose", 0, -48, 48, at);
  out.start = Number(layer, "start", 0, 0, kMaxSeconds, at);
  out.envelope = ParseEnvelope(layer, at);
  out.gain = Number(layer, "gain", 1, 0, 4, at);
  out.duty = Number(layer, "duty", 0.5f, 0.05f, 0.95f, at);
  out.lowpass = Number(layer, "lowpass", 0, kMinFrequency, kMaxFrequency, at);
  out.lowpassTo = Number(layer, "lowpassTo", 0, kMinFrequency, kMaxFrequency, at);
  // 0 means the field was not given, here and in the pitch and sweep checks below.
  if (out.lowpassTo > 0 && out.lowpass == 0) at.Fail("'lowpassTo' needs a 'lowpass' to start from");
  out.highpass = Number(layer, "highpass", 0, kMinFrequency, kMaxFrequency, at);

  if (auto it = layer.find("vibrato"); it != layer.end()) {
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
      at.Fail("'vibrato' must be [rate Hz, depth semitones]");
    out.vibratoRate = (*it)[0].get<float>();
    out.vibratoDepth = (*it)[1].get<float>();
    if (out.vibratoRate < 0 || out.vibratoRate > 50 || std::fabs(out.vibratoDepth) > 12)
      at.Fail("'vibrato' must be a rate of 0..50 Hz and a depth of at most 12 semitones");
  }

  const float scale = std::pow(2.0f, transpose / 12.0f);
  if (layer.contains("notes")) {
    if (layer.contains("freq") || layer.contains("note")) at.Fail("give 'notes' or a single pitch, not both");
    out.notes = ParseRun(layer, transpose, at);
  } else {
    // Refused rather than ignored, since they would have no effect on a single note.
    if (layer.contains("step") || layer.contains("gate")) at.Fail("'step' and 'gate' belong to 'notes'");
    const float pitch = ParsePitch(layer, "freq", "note", at);
    // Noise may go without a pitch; its note then keeps frequency 0, which the transpose factor
    // leaves at 0.
    if (pitch == 0 && out.wave != Wave::Noise) at.Fail("no pitch: give 'freq', 'note' or 'notes'");
    // Checked apart from its range, because 0 is an allowed length and could not be told from a
    // missing one.
    if (!layer.contains("length")) at.Fail("no 'length' (seconds the note is held)");
    const float hold = Number(layer, "length", 0, 0, kMaxSeconds, at);
    out.notes.push_back({0, hold, pitch * scale});
  }

  // The target is transposed by the same factor as the notes, so the interval of the sweep stays
  // the same. A missing target stays 0.
  out.sweepTo = ParsePitch(layer, "to", "toNote", at) * scale;
  out.sweepTime = Number(layer, "sweep", 0, 0, kMaxSeconds, at);
  if (out.sweepTime > 0 && out.sweepTo == 0) at.Fail("'sweep' needs a 'to' or 'toNote'");
  // Looking at the first note is enough: notes of a run have a pitch from their names, so only a
  // single noise note can have 0.
  if (out.sweepTo > 0 && out.notes.front().frequency == 0) at.Fail("a sweep needs a pitch to start from");
  return out;
}

SoundRecipe ParseSound(const std::string& name, const json& sound, const Context& at) {
  if (!sound.is_object()) at.Fail("a sound must be an object");
  CheckKeys(sound, {"volume", "layers", "loop", "length", "maxVoices"}, at);
  SoundRecipe out;
  out.name = name;
  out.volume = Number(sound, "volume", out.volume, -60, 0, at);
  out.length = Number(sound, "length", 0, 0.001f, kMaxSeconds, at);
  // A fraction is cut off: 2.7 becomes 2.
  out.maxVoices = static_cast<int>(Number(sound, "maxVoices", 4, 1, kMaxVoicesCap, at));
  if (auto it = sound.find("loop"); it != sound.end()) {
    if (!it->is_boolean()) at.Fail("'loop' must be true or false");
    out.loop = it->get<bool>();
  }
  // A length of 0 means none was given, and a loop is not allowed to take its length from its
  // layers.
  if (out.loop && out.length == 0) at.Fail("a loop needs a 'length'");
  auto layers = sound.find("layers");
  if (layers == sound.end() || !layers->is_array() || layers->empty()) at.Fail("no 'layers'");
  for (size_t i = 0; i < layers->size(); ++i)
    out.layers.push_back(ParseLayer((*layers)[i], {fmt::format("{}, layer {}", at.where, i + 1)}));
  // Catches layers whose times are fine one by one but too long together: a start of 40 and a
  // length of 30 seconds already make 70. A given 'length' has passed its own check and decides
  // alone, however long the layers are.
  if (out.Seconds() > kMaxSeconds) at.Fail(fmt::format("lasts {:.1f} s, longer than {} s", out.Seconds(), kMaxSeconds));
  return out;
}

}  // namespace

float SoundLayer::End() const {
  float end = 0;
  for (const Note& note : notes) end = std::max(end, note.start + note.hold + envelope.release);
  return start + end;
}

float SoundRecipe::Seconds() const {
  // A given length wins even when the layers last longer or end sooner.
  if (length > 0) return length;
  float end = 0;
  for (const SoundLayer& layer : layers) end = std::max(end, layer.End());
  return end;
}

// Turns a name such as "A4", "C#5", "Bb3" or "C-1" into Hz: a capital letter, an optional # or b,
// an optional minus and one digit. Anything else gives no value, and the caller words the fault.
std::optional<float> NoteFrequency(std::string_view name) {
  static constexpr int kSemitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (name.size() < 2 || name.size() > 4) return std::nullopt;
  const char letter = name[0];
  if (letter < 'A' || letter > 'G') return std::nullopt;
  // May leave 0..11 after a sharp or flat without harm, as only the distance from A4 counts: "Cb4"
  // gives -1 and so lands on B3.
  int semitone = kSemitoneOfLetter[letter - 'A'];
  size_t i = 1;
  if (name[i] == '#')
    ++semitone, ++i;
  else if (name[i] == 'b')
    --semitone, ++i;
  if (i >= name.size()) return std::nullopt;
  int octave = 0;
  bool negative = false;
  if (name[i] == '-') negative = true, ++i;
  // The digit must be the last character. The length is compared first, so that a name ending in
  // its minus, such as "A-", is turned down before anything past its end is read.
  if (i + 1 != name.size() || name[i] < '0' || name[i] > '9') return std::nullopt;
  octave = (name[i] - '0') * (negative ? -1 : 1);
  // "C4" is 0 - 9 = -9 semitones, about 261.6 Hz; "Bb3" is 10 - 9 - 12 = -11, about 233.1 Hz.
  const int fromA4 = semitone - 9 + (octave - 4) * 12;  // MIDI-style octaves: A4 is 440 Hz
  return 440.0f * std::pow(2.0f, static_cast<float>(fromA4) / 12.0f);
}

std::optional<SoundDatabaseRecipe> ParseSoundRecipes(std::string_view text, std::string_view fileName,
                                                     std::string* error) {
  // Puts the file name before the message, as in "file: sound 'win', layer 2: no 'wave'". The
  // error pointer may be null; on success its string is left untouched.
  auto fail = [&](const std::string& what) -> std::optional<SoundDatabaseRecipe> {
    if (error) *error = fmt::format("{}: {}", fileName, what);
    return std::nullopt;
  };
  // With exceptions switched off, malformed text comes back as a discarded value, which must be
  // tested before the root is used.
  json root = json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    // parse again for the position of the fault; the first pass keeps the happy path free of exceptions
    try {
      (void)json::parse(text);
    } catch (const json::parse_error& e) {
      return fail(fmt::format("not JSON ({})", e.what()));
    }
    return fail("not JSON");
  }
  try {
    // Has an empty place, so faults of the file as a whole carry no prefix but the file name.
    Context top;
    if (!root.is_object()) top.Fail("the file must hold an object with 'group' and 'sounds'");
    CheckKeys(root, {"group", "sounds"}, top);
    SoundDatabaseRecipe out;
    auto group = root.find("group");
    if (group == root.end() || !group->is_string() || group->get<std::string>().empty())
      top.Fail("no 'group' (the mixer group, such as \"Sfx\")");
    out.group = group->get<std::string>();
    auto sounds = root.find("sounds");
    if (sounds == root.end() || !sounds->is_object()) top.Fail("no 'sounds' object");
    // The JSON library keeps object keys sorted, so the sounds come out by name and not in the
    // order of the file. An empty object is accepted and gives no sounds.
    for (auto it = sounds->begin(); it != sounds->end(); ++it)
      out.sounds.push_back(ParseSound(it.key(), it.value(), {fmt::format("sound '{}'", it.key())}));
    return out;
  } catch (const RecipeFault& fault) {
    return fail(fault.what());
  } catch (const json::exception& e) {
    // Covers what the JSON library itself throws while values are read, so that these also end as
    // a message instead of leaving the function.
    return fail(e.what());
  }
}

}  // namespace engine
