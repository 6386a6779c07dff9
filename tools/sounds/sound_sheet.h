// A contact sheet of rendered sounds: one row a sound, its name and levels on
// the left, its waveform in the middle and a spectrogram on the right, so that
// a sound that is too long, too loud, too quiet, too harsh or a twin of another
// shows at a glance.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/sound_clip.h"

namespace sounds {

/// One rendered sound and what was measured of it.
struct SoundRow {
  std::string database;
  std::shared_ptr<const engine::SoundClip> clip;
  engine::SoundLevels levels;
  float seam = 0;      // loops: the step from the last sample back to the first
  float centroid = 0;  // Hz: the spectrum's centre of mass, where the sound's brightness sits
};

/// Measures a rendered clip.
SoundRow Measure(std::string database, std::shared_ptr<const engine::SoundClip> clip);

/// Draws the rows into a PNG. Effects share one time axis, so that their
/// lengths compare; a sound longer than that axis is drawn whole, squeezed,
/// and says so. Labels need the UI font (`fontFile`); without it rows go unnamed.
bool WriteSheet(const std::vector<SoundRow>& rows, const std::filesystem::path& fontFile,
                const std::filesystem::path& out, std::string* error);

}  // namespace sounds
