/*
 * Mixes mono clips into one bus, with a fixed pool of voice slots, a gain for each group and a
 * limiter at the end. `Start` claims a slot, the control methods change its state or targets, and
 * `Mix` carries those changes out, gliding gains to avoid clicks and freeing slots that have
 * ended. Public methods lock the mutex, so game and output threads may call them together; `Find`,
 * `FreeSlot` and `MixVoice` expect it to be held already. Time is counted in mixed frames, so
 * nothing moves while `Mix` is not called.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kMaxGroupGain = 10.0f;  // +20 dB
constexpr float kMinPitch = 0.1f, kMaxPitch = 4.0f;
constexpr size_t kFadeSlots = Mixer::kMaxVoices / 2;  // voices fading out after a stop or a steal
}  // namespace

// The limiter factors are the share of the old envelope kept per frame: a time of 1 ms at 44100 Hz
// would give exp(-1/44.1), about 0.978. The ramp is at least one frame long because `MixVoice`
// divides by it. The voice vector gets its full size here, and slot numbers index into it.
Mixer::Mixer(int sampleRate)
    : sampleRate(sampleRate),
      voices(kMaxVoices + kFadeSlots),
      limiterAttack(static_cast<float>(std::exp(-1.0 / (kLimiterAttack * sampleRate)))),
      limiterRelease(static_cast<float>(std::exp(-1.0 / (kLimiterRelease * sampleRate)))),
      rampFrames(std::max<size_t>(1, static_cast<size_t>(kRampSeconds * sampleRate))) {}

// Adding a name again returns its index and leaves its gain as it was. Groups are only ever
// appended, so an index stays valid.
int Mixer::AddGroup(std::string name) {
  std::lock_guard lock(mutex);
  for (size_t i = 0; i < groups.size(); ++i)
    if (groups[i].name == name) return static_cast<int>(i);
  groups.push_back({std::move(name), 1.0f});
  return static_cast<int>(groups.size() - 1);
}

int Mixer::FindGroup(std::string_view name) const {
  std::lock_guard lock(mutex);
  for (size_t i = 0; i < groups.size(); ++i)
    if (groups[i].name == name) return static_cast<int>(i);
  return -1;
}

std::vector<std::string> Mixer::GroupNames() const {
  std::lock_guard lock(mutex);
  std::vector<std::string> names;
  names.reserve(groups.size());
  for (const Group& g : groups) names.push_back(g.name);
  return names;
}

void Mixer::SetGroupGain(int group, float gain) {
  std::lock_guard lock(mutex);
  if (group < 0 || static_cast<size_t>(group) >= groups.size()) return;
  // An infinite or NaN gain becomes silence, so that it cannot spread through the bus.
  groups[static_cast<size_t>(group)].gain = std::isfinite(gain) ? std::clamp(gain, 0.0f, kMaxGroupGain) : 0.0f;
}

float Mixer::GroupGain(int group) const {
  std::lock_guard lock(mutex);
  if (group < 0 || static_cast<size_t>(group) >= groups.size()) return 0.0f;
  return groups[static_cast<size_t>(group)].gain;
}

// Resolves a handle, or gives null once its slot has moved on: a handle to slot 3, generation 5,
// finds nothing after the slot is reused as generation 6. Generation 0 marks no voice. A voice
// that is fading out is still found, so callers that care must check for `Stopping`.
Mixer::Voice* Mixer::Find(VoiceId id) {
  if (id.generation == 0 || id.slot >= voices.size()) return nullptr;
  Voice& v = voices[id.slot];
  return v.generation == id.generation && v.state != State::Free ? &v : nullptr;
}

const Mixer::Voice* Mixer::Find(VoiceId id) const { return const_cast<Mixer*>(this)->Find(id); }

// Null when no slot is free or fading; a playing or paused voice is never taken here. The
// generation of a slot cut short is left in place, since `Start` counts on from it.
Mixer::Voice* Mixer::FreeSlot() {
  for (Voice& v : voices)
    if (v.state == State::Free) return &v;
  // every slot is taken, fading voices included: cut the quietest fade short
  Voice* quietest = nullptr;
  for (Voice& v : voices)
    if (v.state == State::Stopping && (!quietest || v.gain < quietest->gain)) quietest = &v;
  if (quietest) {
    quietest->state = State::Free;
    quietest->clip.reset();
  }
  return quietest;
}

// Returns an empty id when the input is unusable or no voice can be spared. One pass over the
// voices looks for a recent copy to join and gathers the candidates to cut; the limit of the clip
// is tested before that of the whole mixer, and at most one voice is faded.
VoiceId Mixer::Start(std::shared_ptr<const SoundClip> clip, int group, StartOptions options) {
  std::lock_guard lock(mutex);
  if (!clip || clip->samples.empty() || group < 0 || static_cast<size_t>(group) >= groups.size()) return {};
  const auto retrigger = static_cast<uint64_t>(kRetriggerSeconds * sampleRate);

  int active = 0, sameClip = 0;
  Voice* oldestOfClip = nullptr;
  Voice* oldestOneShot = nullptr;
  for (Voice& v : voices) {
    if (v.state != State::Playing && v.state != State::Paused) continue;
    ++active;
    // Compares the addresses of the clips, so the same sound from a reloaded database counts as
    // another clip.
    if (v.clip == clip) {
      // the same sound again at once (thirty heroes striking in one frame) adds no
      // loudness, only phasing: it joins the voice already sounding
      if (v.state == State::Playing && framesMixed - v.startFrame < retrigger) {
        ++meter.joined;
        // The caller shares the handle of the earlier voice, whose volume, pitch and group stay as
        // they were. Starts between two calls of `Mix` see a difference of 0 frames.
        return {static_cast<uint32_t>(&v - voices.data()), v.generation};
      }
      ++sameClip;
      if (!oldestOfClip || v.order < oldestOfClip->order) oldestOfClip = &v;
    }
    if (!v.clip->loop && (!oldestOneShot || v.order < oldestOneShot->order)) oldestOneShot = &v;
  }
  // With a limit of 3 and three copies active, the oldest fades and the new one becomes the third.
  // A paused copy counts too.
  if (sameClip >= clip->maxVoices) {
    FadeOut(*oldestOfClip);
  } else if (active >= kMaxVoices) {
    if (!oldestOneShot) return {};  // loops are never cut for a one-shot
    FadeOut(*oldestOneShot);
  }

  Voice* slot = FreeSlot();
  if (!slot) return {};
  // Read before the slot is reset, which would lose it. A count that wraps to 0 goes on from 1,
  // because 0 means no voice.
  const uint32_t generation = slot->generation + 1 == 0 ? 1 : slot->generation + 1;
  *slot = Voice{};
  slot->clip = std::move(clip);
  slot->state = State::Playing;
  slot->generation = generation;
  slot->group = group;
  slot->volume = std::isfinite(options.volume) ? std::clamp(options.volume, 0.0f, 1.0f) : 0.0f;
  slot->pitch = std::isfinite(options.pitch) ? std::clamp(options.pitch, kMinPitch, kMaxPitch) : 1.0f;
  // a sound begins at its level: its attack is part of its recipe
  slot->gain = slot->volume * groups[static_cast<size_t>(group)].gain;
  slot->startFrame = framesMixed;
  slot->order = nextOrder++;
  ++meter.started;
  return {static_cast<uint32_t>(slot - voices.data()), generation};
}

void Mixer::SetVolume(VoiceId voice, float volume) {
  std::lock_guard lock(mutex);
  // Takes effect in the next `Mix`, which glides to the new level.
  if (Voice* v = Find(voice)) v->volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

void Mixer::SetPitch(VoiceId voice, float pitch) {
  std::lock_guard lock(mutex);
  // A pitch that is not finite is ignored and the old one kept, unlike a volume, which falls to 0.
  if (Voice* v = Find(voice); v && std::isfinite(pitch)) v->pitch = std::clamp(pitch, kMinPitch, kMaxPitch);
}

void Mixer::Pause(VoiceId voice) {
  std::lock_guard lock(mutex);
  // Only a playing voice can be paused, so one that is fading out cannot be brought back by a
  // pause and a resume.
  if (Voice* v = Find(voice); v && v->state == State::Playing) v->state = State::Paused;
}

void Mixer::Resume(VoiceId voice) {
  std::lock_guard lock(mutex);
  if (Voice* v = Find(voice); v && v->state == State::Paused) v->state = State::Playing;
}

void Mixer::Stop(VoiceId voice) {
  std::lock_guard lock(mutex);
  if (Voice* v = Find(voice)) FadeOut(*v);
}

void Mixer::StopAll() {
  std::lock_guard lock(mutex);
  for (Voice& v : voices)
    if (v.state != State::Free) FadeOut(v);
}

bool Mixer::IsPlaying(VoiceId voice) const {
  std::lock_guard lock(mutex);
  const Voice* v = Find(voice);
  return v && v->state == State::Playing;
}

bool Mixer::IsPaused(VoiceId voice) const {
  std::lock_guard lock(mutex);
  const Voice* v = Find(voice);
  return v && v->state == State::Paused;
}

float Mixer::Volume(VoiceId voice) const {
  std::lock_guard lock(mutex);
  const Voice* v = Find(voice);
  return v && v->state != State::Stopping ? v->volume : 0.0f;
}

float Mixer::Pitch(VoiceId voice) const {
  std::lock_guard lock(mutex);
  const Voice* v = Find(voice);
  return v && v->state != State::Stopping ? v->pitch : 0.0f;
}

int Mixer::ActiveVoices() const {
  std::lock_guard lock(mutex);
  return static_cast<int>(std::count_if(voices.begin(), voices.end(), [](const Voice& v) {
    return v.state == State::Playing || v.state == State::Paused;
  }));
}

uint64_t Mixer::FramesMixed() const {
  std::lock_guard lock(mutex);
  return framesMixed;
}

// Adds one voice to `out` and returns false when its slot can be freed: a one-shot has reached its
// end or a stop has finished its glide. Needs a clip with samples, which `Start` ensures.
bool Mixer::MixVoice(Voice& voice, float* out, size_t frames) {
  const float target = voice.state == State::Playing ? voice.volume * groups[static_cast<size_t>(voice.group)].gain : 0;
  if (voice.state == State::Paused && voice.gain == 0) return true;  // held where it was paused
  if (voice.state == State::Stopping && voice.gain == 0) return false;

  const std::vector<float>& samples = voice.clip->samples;
  const double size = static_cast<double>(samples.size());
  const bool loop = voice.clip->loop;
  // A block shorter than the ramp shortens the glide to fit, so the gain has reached its target
  // when the block ends.
  const size_t ramp = std::min(frames, rampFrames);
  const float start = voice.gain;
  // a pause or a stop runs only to the end of its glide
  const size_t count = target == 0 && voice.state != State::Playing ? ramp : frames;
  // A playing voice at volume 0 still runs through the whole block, so its position keeps time and
  // it ends when it should.
  for (size_t i = 0; i < count; ++i) {
    // The glide is linear and reaches the target on its last frame: from 0 to 1 over 4 frames the
    // gains are 0.25, 0.5, 0.75 and 1.
    const float gain =
        i < ramp ? start + (target - start) * static_cast<float>(i + 1) / static_cast<float>(ramp) : target;
    const auto index = static_cast<size_t>(voice.position);
    const float frac = static_cast<float>(voice.position - static_cast<double>(index));
    const float a = samples[index];
    // Blends neighbouring samples: position 2.25 takes three quarters of sample 2 and one quarter
    // of sample 3. Past the last sample a loop blends into its first, a one-shot into silence.
    const float b = index + 1 < samples.size() ? samples[index + 1] : (loop ? samples[0] : 0.0f);
    out[i] += (a + (b - a) * frac) * gain;
    voice.position += voice.pitch;
    if (voice.position >= size) {
      if (!loop) return false;
      // Keeps the fraction, so a loop of 100 samples goes from 100.5 to 0.5; the remainder also
      // copes with a pitch step longer than the clip.
      voice.position = std::fmod(voice.position, size);
    }
  }
  voice.gain = target;
  return voice.state != State::Stopping;
}

void Mixer::Mix(float* out, size_t frames) {
  std::lock_guard lock(mutex);
  std::fill(out, out + frames, 0.0f);
  for (Voice& voice : voices) {
    if (voice.state == State::Free) continue;
    if (!MixVoice(voice, out, frames)) {
      voice.state = State::Free;
      voice.clip.reset();
    }
  }
  // A soft limiter: an envelope that follows peaks within a millisecond turns the
  // bus down smoothly, and what still rises past the knee in that millisecond is
  // bent towards the ceiling, never over it.
  for (size_t i = 0; i < frames; ++i) {
    const float level = std::fabs(out[i]);
    // The envelope lives on between blocks, so the limiter has no seam where one block meets the
    // next.
    limiterEnvelope = level + (limiterEnvelope - level) * (level > limiterEnvelope ? limiterAttack : limiterRelease);
    const bool turnedDown = limiterEnvelope > kLimiterCeiling;
    float y = turnedDown ? out[i] * (kLimiterCeiling / limiterEnvelope) : out[i];
    const float magnitude = std::fabs(y);
    const bool bent = magnitude > kLimiterKnee;
    if (bent) {
      const float room = kLimiterCeiling - kLimiterKnee;
      // The curve leaves the knee with slope 1, so there is no jump, and tanh stays within 1,
      // which holds the result to the ceiling. With a knee of 0.8 and a ceiling of 1, a magnitude
      // of 1.0 would become 0.8 + 0.2 * tanh(1), about 0.952.
      y = std::copysign(kLimiterKnee + room * std::tanh((magnitude - kLimiterKnee) / room), y);
    }
    out[i] = y;
    meter.peakIn = std::max(meter.peakIn, level);
    meter.peakOut = std::max(meter.peakOut, std::fabs(y));
    meter.sumSquaresOut += static_cast<double>(y) * y;
    // Counts a frame once, even when it was both turned down and bent.
    meter.limitedFrames += turnedDown || bent;
  }
  meter.frames += frames;
  // Separate from the meter's count, which `ResetMeter` clears: `Start` measures the age of voices
  // against this one, so it must never go back.
  framesMixed += frames;
}

float Mixer::BusMeter::RmsOut() const {
  // Gives 0 before anything has been mixed, instead of dividing by zero.
  return frames > 0 ? static_cast<float>(std::sqrt(sumSquaresOut / static_cast<double>(frames))) : 0.0f;
}

Mixer::BusMeter Mixer::Meter() const {
  std::lock_guard lock(mutex);
  return meter;
}

void Mixer::ResetMeter() {
  std::lock_guard lock(mutex);
  meter = {};
}

}  // namespace engine
