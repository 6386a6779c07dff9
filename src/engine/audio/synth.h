// Renders sound recipes to PCM. Rendering is deterministic: the same recipe
// gives the same samples on every machine, noise included.
#pragma once

#include <span>
#include <vector>

#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_recipe.h"

namespace engine {

/// The recipe as a clip of exactly `recipe.Seconds()` (rounded up to a whole
/// sample), whose peak is the recipe's volume and so never above full scale. A
/// loop's tail is folded back onto its start, so that it repeats without a seam.
SoundClip RenderSound(const SoundRecipe& recipe, int sampleRate = kAudioSampleRate);

/// Every recipe as RenderSound gives it, sample for sample, rendered a layer at
/// a time on a few threads: the game's sounds are made while it starts.
std::vector<SoundClip> RenderSounds(std::span<const SoundRecipe> recipes, int sampleRate = kAudioSampleRate);

}  // namespace engine
