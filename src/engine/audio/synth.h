// Renders sound recipes to PCM. Rendering is deterministic: the same recipe
// gives the same samples on every machine, noise included.
#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_recipe.h"

namespace engine {

/// The recipe as a clip of exactly `recipe.Seconds()` (rounded up to a whole
/// sample), whose peak is the recipe's volume and so never above full scale. A
/// loop's tail is folded back onto its start, so that it repeats without a seam.
SoundClip RenderSound(const SoundRecipe& recipe, int sampleRate = kAudioSampleRate);

}  // namespace engine
