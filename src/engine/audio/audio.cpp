/*
 * Keeps named databases of rendered sounds and starts them as voices of a shared mixer, with the
 * level of each group exposed as a decibel parameter. Loading parses and checks a recipe at once,
 * then renders its clips in the background; a lookup through `Find` waits for that rendering, so
 * an early `Play` can hold up its caller. While an output is open, a thread of its own pulls
 * samples from the mixer. Without one, `Update` pulls them on the caller's thread, so the two
 * never advance the voices together.
 */
#include "engine/audio/audio.h"

#include <fstream>
#include <future>
#include <sstream>

#include <fmt/format.h>

#include "engine/audio/audio_output.h"
#include "engine/audio/sound_recipe.h"
#include "engine/audio/synth.h"
#include "engine/core/log.h"

namespace engine {

namespace {
constexpr std::string_view kVolumeSuffix = "Volume";  // "MusicVolume" sets the group "Music"
}

// A clip stays valid after its database is replaced, because the returned pointer keeps the whole
// rendered vector alive. Repeated calls for one sound point at the same element, which lets the
// mixer recognise a repeat by comparing pointers. An unknown name returns null without waiting for
// the rendering.
std::shared_ptr<const SoundClip> SoundDatabase::Find(std::string_view sound) const {
  auto it = index.find(sound);
  if (it == index.end()) return nullptr;
  const std::shared_ptr<const Clips>& rendered = clips.get();
  return {rendered, &(*rendered)[it->second]};  // shares the ownership of all the database's clips
}

std::vector<std::string> SoundDatabase::Names() const {
  std::vector<std::string> names;
  names.reserve(index.size());
  for (auto& [name, place] : index) names.push_back(name);
  return names;
}

Audio::Audio(AudioOptions options) : mixer(std::make_shared<Mixer>()) {
  // A new mixer group has gain 1, which matches the 0 dB stored here, so `GetFloat` is right
  // before the first `SetFloat`.
  for (const char* group : {kMusicGroup, kSfxGroup}) {
    mixer->AddGroup(group);
    parameters[std::string(group) + std::string(kVolumeSuffix)] = 0.0f;
  }
  if (!options.useDevice) return;
  std::string error;
  output = AudioOutput::Open(*mixer, &error);
  if (output)
    LogInfo("Audio: playing through " + output->DeviceName());
  else
    LogWarning("Audio: " + error + "; the game runs on in silence");
}

Audio::~Audio() { output.reset(); }  // the output thread mixes until it has stopped

bool Audio::HasDevice() const { return output && !output->Lost(); }

bool Audio::LoadDatabase(std::string name, std::string_view text, std::string_view fileName, std::string* error) {
  std::string fault;
  auto recipes = ParseSoundRecipes(text, fileName, &fault);
  // Checked at load time so that `Play` can look the group up again and use its index without a
  // test.
  if (recipes && mixer->FindGroup(recipes->group) < 0)
    fault = fmt::format("{}: group '{}' is not a mixer group ({})", fileName, recipes->group,
                        fmt::join(mixer->GroupNames(), ", "));
  if (!recipes || !fault.empty()) {  // a parse that fails has named its fault
    LogError("Audio: " + fault);
    if (error) *error = fault;
    return false;
  }
  SoundDatabase database;
  database.name = name;
  database.group = recipes->group;
  // Must come before the async call below, which moves the sounds out of `recipes`.
  for (size_t i = 0; i < recipes->sounds.size(); ++i) database.index[recipes->sounds[i].name] = i;
  database.clips = std::async(std::launch::async, [sounds = std::move(recipes->sounds), rate = mixer->SampleRate()] {
                     return std::make_shared<const SoundDatabase::Clips>(RenderSounds(sounds, rate));
                   }).share();
  // A future made by `std::async` waits for its task when the last copy goes, so replacing a
  // database that is still rendering blocks here until the old rendering ends.
  databases[std::move(name)] = std::move(database);
  return true;
}

bool Audio::LoadDatabaseFile(std::string name, const std::filesystem::path& file, std::string* error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    const std::string fault = fmt::format("{}: cannot be read", file.string());
    LogError("Audio: " + fault);
    if (error) *error = fault;
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return LoadDatabase(std::move(name), text.str(), file.string(), error);
}

const SoundDatabase* Audio::Database(std::string_view name) const {
  auto it = databases.find(name);
  return it == databases.end() ? nullptr : &it->second;
}

SoundHandle Audio::Play(std::string_view database, std::string_view sound, PlayOptions options) {
  const SoundDatabase* db = Database(database);
  std::shared_ptr<const SoundClip> clip = db ? db->Find(sound) : nullptr;
  if (!clip) {
    std::string key = fmt::format("{}/{}", database, sound);
    if (warned.insert(key).second)
      LogWarning(db ? fmt::format("Audio: no sound '{}' in '{}'", sound, database)
                    : fmt::format("Audio: no sound database '{}'", database));
    return {};
  }
  const VoiceId voice = mixer->Start(std::move(clip), mixer->FindGroup(db->group), {options.volume, options.pitch});
  return {mixer, voice};
}

void Audio::StopAll() { mixer->StopAll(); }

// Turns a parameter into a group index by cutting the suffix: "MusicVolume" becomes "Music". Gives
// -1 when the suffix or the group is missing.
int Audio::GroupOfParameter(std::string_view parameter) const {
  if (!parameter.ends_with(kVolumeSuffix)) return -1;
  return mixer->FindGroup(parameter.substr(0, parameter.size() - kVolumeSuffix.size()));
}

bool Audio::SetFloat(std::string_view parameter, float decibels) {
  const int group = GroupOfParameter(parameter);
  if (group < 0) return false;
  // The clamped level is what gets stored, so after a request for 35 dB `GetFloat` reports 20; NaN
  // becomes silence.
  const float level = std::isnan(decibels) ? kSilentDecibels : std::clamp(decibels, kSilentDecibels, kMaxDecibels);
  parameters[std::string(parameter)] = level;
  mixer->SetGroupGain(group, DecibelsToGain(level));
  return true;
}

std::optional<float> Audio::GetFloat(std::string_view parameter) const {
  auto it = parameters.find(parameter);
  if (it == parameters.end()) return std::nullopt;
  return it->second;
}

// The flag is kept even without an output, because `Update` reads it to hold the silent mixer
// still.
void Audio::SetPaused(bool value) {
  paused = value;
  if (output) output->SetPaused(value);
}

// When the device is lost, the output is dropped first and the same call goes on to mix in
// silence. Zero, negative and NaN times are ignored.
void Audio::Update(float unscaledSeconds) {
  if (output && output->Lost()) {
    LogWarning("Audio: the device has gone; the game runs on in silence");
    output.reset();
  }
  if (output || paused || !(unscaledSeconds > 0)) return;
  // no device: mix into nothing, so that voices move on and end as they would be heard
  pendingFrames += static_cast<double>(unscaledSeconds) * mixer->SampleRate();
  // Only whole frames can be mixed, so the fraction is carried over: 0.0167 s at 44100 Hz is
  // 736.47 frames, of which 736 are mixed now and 0.47 waits for the next call.
  const auto frames = static_cast<size_t>(pendingFrames);
  pendingFrames -= static_cast<double>(frames);
  if (scratch.size() < frames) scratch.resize(frames);
  if (frames == 0) return;
  mixer->Mix(scratch.data(), frames);
  if (capture) capture(scratch.data(), frames);
}

}  // namespace engine
