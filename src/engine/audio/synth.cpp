#include "engine/audio/synth.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <thread>
#include <vector>

#include "engine/audio/decibels.h"

namespace engine {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kEndFadeSeconds = 0.004f;   // a cut-off sound ends on a ramp, not a click
constexpr unsigned kMostRenderThreads = 8;  // rendering a game's sounds at start-up

// A small, fixed generator: the noise of a recipe never depends on the library.
struct NoiseSource {
  uint32_t state;
  float Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
  }
};

uint32_t Seed(const std::string& name, size_t layer) {
  uint32_t hash = 2166136261u;  // FNV-1a
  for (char c : name) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
  hash = (hash ^ static_cast<uint32_t>(layer + 1)) * 16777619u;
  return hash ? hash : 1;
}

// Softens the corners of a naive step, so that square and saw waves do not alias.
float PolyBlep(float t, float dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

float Oscillator(Wave wave, float phase, float dt, float duty) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(kTwoPi * phase);
    case Wave::Triangle:
      return 1.0f - 4.0f * std::fabs(phase - 0.5f);
    case Wave::Saw:
      return 2.0f * phase - 1.0f - PolyBlep(phase, dt);
    case Wave::Square: {
      float v = phase < duty ? 1.0f : -1.0f;
      v += PolyBlep(phase, dt);
      v -= PolyBlep(std::fmod(phase + 1.0f - duty, 1.0f), dt);
      // a narrow pulse sits off centre by its duty: take that offset away, or
      // every note would start and end with a thump
      return v - (2.0f * duty - 1.0f);
    }
    case Wave::Noise:
      break;
  }
  return 0.0f;
}

// The envelope level `t` seconds into a note held for `hold` seconds.
float EnvelopeLevel(const Envelope& env, float t, float hold) {
  auto held = [&](float at) {
    if (at < env.attack) return at / env.attack;
    const float intoDecay = at - env.attack;
    if (intoDecay < env.decay) {
      const float rest = 1.0f - intoDecay / env.decay;
      return env.sustain + (1.0f - env.sustain) * rest * rest;
    }
    return env.sustain;
  };
  if (t < hold) return held(t);
  if (env.release <= 0) return 0.0f;
  const float intoRelease = t - hold;
  if (intoRelease >= env.release) return 0.0f;
  const float rest = 1.0f - intoRelease / env.release;
  return held(hold) * rest * rest;
}

// Exponential glide, as pitch and cutoff are heard.
float Glide(float from, float to, float u) { return from * std::pow(to / from, std::clamp(u, 0.0f, 1.0f)); }

void RenderNote(const SoundLayer& layer, const Note& note, NoiseSource& noise, int rate, std::vector<float>& out) {
  const auto first = static_cast<size_t>(std::lround(note.start * rate));
  const auto count = static_cast<size_t>(std::ceil((note.hold + layer.envelope.release) * rate));
  const float sweepTime = layer.sweepTime > 0 ? layer.sweepTime : std::max(note.hold, 1e-3f);
  float phase = 0;
  float held = noise.Next(), next = noise.Next();  // pitched noise glides between held values
  for (size_t i = 0; i < count && first + i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    float frequency = note.frequency;
    if (layer.sweepTo > 0) frequency = Glide(note.frequency, layer.sweepTo, t / sweepTime);
    if (layer.vibratoDepth != 0)
      frequency *= std::pow(2.0f, layer.vibratoDepth * std::sin(kTwoPi * layer.vibratoRate * t) / 12.0f);
    const float dt = std::min(frequency / rate, 0.5f);

    float value;
    if (layer.wave == Wave::Noise) {
      if (frequency <= 0) {
        value = noise.Next();
      } else {
        value = held + (next - held) * phase;
        phase += dt;
        if (phase >= 1.0f) {
          phase -= 1.0f;
          held = next;
          next = noise.Next();
        }
      }
    } else {
      value = Oscillator(layer.wave, phase, dt, layer.duty);
      phase += dt;
      if (phase >= 1.0f) phase -= 1.0f;
    }
    out[first + i] += value * EnvelopeLevel(layer.envelope, t, note.hold);
  }
}

// Two one-pole low-passes in a row (12 dB an octave), the cutoff gliding over
// the layer, then a one-pole high-pass.
void Filter(const SoundLayer& layer, int rate, std::vector<float>& samples) {
  if (layer.lowpass > 0) {
    const float to = layer.lowpassTo > 0 ? layer.lowpassTo : layer.lowpass;
    const float span = static_cast<float>(samples.size());
    float a = 0, b = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
      const float cutoff = Glide(layer.lowpass, to, static_cast<float>(i) / span);
      const float k = 1.0f - std::exp(-kTwoPi * cutoff / rate);
      a += k * (samples[i] - a);
      b += k * (a - b);
      samples[i] = b;
    }
  }
  if (layer.highpass > 0) {
    const float k = std::exp(-kTwoPi * layer.highpass / rate);
    float previousIn = 0, previousOut = 0;
    for (float& s : samples) {
      const float out = k * (previousOut + s - previousIn);
      previousIn = s;
      previousOut = out;
      s = out;
    }
  }
}

std::vector<float> RenderLayer(const SoundRecipe& recipe, size_t index, int sampleRate) {
  const SoundLayer& layer = recipe.layers[index];
  std::vector<float> samples(static_cast<size_t>(std::ceil((layer.End() - layer.start) * sampleRate)), 0.0f);
  NoiseSource noise{Seed(recipe.name, index)};
  for (const Note& note : layer.notes) RenderNote(layer, note, noise, sampleRate, samples);
  Filter(layer, sampleRate, samples);
  return samples;
}

// Mixes the rendered layers in their order, so that the sums, and so the
// samples, are the same however the layers were rendered.
SoundClip MixLayers(const SoundRecipe& recipe, const std::vector<std::vector<float>>& layers, int sampleRate) {
  SoundClip clip;
  clip.name = recipe.name;
  clip.sampleRate = sampleRate;
  clip.loop = recipe.loop;
  clip.maxVoices = recipe.maxVoices;

  const auto length = static_cast<size_t>(std::ceil(recipe.Seconds() * sampleRate));
  float natural = 0;
  for (const SoundLayer& layer : recipe.layers) natural = std::max(natural, layer.End());
  std::vector<float> mix(std::max(length, static_cast<size_t>(std::ceil(natural * sampleRate))), 0.0f);

  for (size_t index = 0; index < recipe.layers.size(); ++index) {
    const SoundLayer& layer = recipe.layers[index];
    const std::vector<float>& samples = layers[index];
    const auto offset = static_cast<size_t>(std::lround(layer.start * sampleRate));
    for (size_t i = 0; i < samples.size() && offset + i < mix.size(); ++i) mix[offset + i] += samples[i] * layer.gain;
  }

  if (recipe.loop) {
    for (size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
  } else if (mix.size() > length) {
    const auto fade = std::min(length, static_cast<size_t>(kEndFadeSeconds * sampleRate));
    for (size_t i = 0; i < fade; ++i) mix[length - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  }
  mix.resize(length);

  float peak = 0;
  for (float s : mix) peak = std::max(peak, std::fabs(s));
  if (peak > 0) {
    const float scale = DecibelsToGain(recipe.volume) / peak;
    for (float& s : mix) s = std::clamp(s * scale, -1.0f, 1.0f);  // rounding must not step past full scale
  }
  clip.samples = std::move(mix);
  return clip;
}

// Runs job(0) .. job(count - 1) on a few threads, the calling one among them,
// and returns when all are done.
void ParallelFor(size_t count, const std::function<void(size_t)>& job) {
  std::atomic<size_t> next = 0;
  auto work = [&] {
    for (size_t i = next++; i < count; i = next++) job(i);
  };
  const size_t helpers =
      std::min<size_t>(count, std::clamp(std::thread::hardware_concurrency(), 1u, kMostRenderThreads)) - 1;
  std::vector<std::jthread> threads;
  threads.reserve(helpers);
  for (size_t i = 0; i < helpers; ++i) threads.emplace_back(work);
  work();
}

}  // namespace

SoundClip RenderSound(const SoundRecipe& recipe, int sampleRate) {
  std::vector<std::vector<float>> layers;
  layers.reserve(recipe.layers.size());
  for (size_t index = 0; index < recipe.layers.size(); ++index)
    layers.push_back(RenderLayer(recipe, index, sampleRate));
  return MixLayers(recipe, layers, sampleRate);
}

std::vector<SoundClip> RenderSounds(std::span<const SoundRecipe> recipes, int sampleRate) {
  struct Job {
    size_t recipe, layer;
  };
  std::vector<Job> jobs;
  std::vector<std::vector<std::vector<float>>> layers(recipes.size());
  for (size_t r = 0; r < recipes.size(); ++r) {
    layers[r].resize(recipes[r].layers.size());
    for (size_t l = 0; l < recipes[r].layers.size(); ++l) jobs.push_back({r, l});
  }
  // The longest layers first, so that no long one is left to run alone at the end.
  std::sort(jobs.begin(), jobs.end(), [&](const Job& a, const Job& b) {
    const SoundLayer& x = recipes[a.recipe].layers[a.layer];
    const SoundLayer& y = recipes[b.recipe].layers[b.layer];
    return x.End() - x.start > y.End() - y.start;
  });
  ParallelFor(jobs.size(), [&](size_t i) {
    layers[jobs[i].recipe][jobs[i].layer] = RenderLayer(recipes[jobs[i].recipe], jobs[i].layer, sampleRate);
  });
  std::vector<SoundClip> clips(recipes.size());
  ParallelFor(recipes.size(), [&](size_t r) { clips[r] = MixLayers(recipes[r], layers[r], sampleRate); });
  return clips;
}

}  // namespace engine
