// quorbel-sounds: renders every sound of the game's recipe files through the
// game's own synthesiser (no audio device), prints what each measures and draws
// a contact sheet of their waveforms and spectrograms.
//
//   quorbel-sounds                          the table, and sounds.png
//   quorbel-sounds --out /tmp/s.png bow_hit bow_shot
//   quorbel-sounds --wav /tmp/wav           each sound also as a WAV file
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/ui/font_library.h"
#include "sounds/sound_sheet.h"

namespace {

namespace fs = std::filesystem;

// The databases the game loads, by the names it plays them under.
struct SoundFile {
  const char* database;
  const char* file;
};
// The database name is also the row's label, and WriteSheet compares it with "Music" to choose the
// waveform's colour, so a rename has to be made there too. The paths are relative to the assets
// root.
constexpr SoundFile kSoundFiles[] = {{"Sfx", "sounds/sfx.json"}, {"Music", "sounds/music.json"}};

// Gives text, not a number, so that the silent floor can read -inf and still be right-aligned in
// the table's columns.
std::string Decibels(float value) { return value <= engine::kSilentDecibels ? "-inf" : fmt::format("{:.1f}", value); }

}  // namespace

// Collects the measured rows once, then feeds the same rows to the table, the WAV files and the
// sheet. Exit code 1 means a database failed to load, no sound matched, or the sheet could not be
// written.
int main(int argc, char** argv) {
  CLI::App app{
      "Renders every sound recipe through the game's synthesiser, prints per sound its length, peak and RMS "
      "(dBFS), DC offset, first and last sample (a click where they are far from 0), a loop's seam and its "
      "spectral centre, and draws one row a sound into a PNG: waveform on a time axis the effects share, and "
      "a spectrogram"};
  std::vector<std::string> only;
  std::string out = "sounds.png", wavDir, assetsDir;
  bool noSheet = false;
  app.add_option("names", only, "only these sounds (default: every sound)");
  app.add_option("--out", out, "the contact sheet to write");
  app.add_flag("--no-sheet", noSheet, "print the table only");
  app.add_option("--wav", wavDir, "also write each sound as a 16-bit WAV file into this folder");
  app.add_option("--assets", assetsDir, "the assets folder");
  // The macro returns from main by itself on a bad argument and also after printing --help, so
  // nothing below runs then.
  CLI11_PARSE(app, argc, argv);

  const fs::path root = assetsDir.empty() ? engine::Assets::DefaultRoot() : fs::path(assetsDir);
  engine::Audio audio({.useDevice = false});
  std::vector<sounds::SoundRow> rows;
  for (const SoundFile& file : kSoundFiles) {
    std::string error;
    if (!audio.LoadDatabaseFile(file.database, root / file.file, &error)) {
      fmt::print(stderr, "quorbel-sounds: {}\n", error);
      return 1;
    }
    // Dereferenced without a test: the load under this very name has just succeeded.
    const engine::SoundDatabase& database = *audio.Database(file.database);
    for (const std::string& name : database.Names())
      if (only.empty() || std::find(only.begin(), only.end(), name) != only.end())
        rows.push_back(sounds::Measure(file.database, database.Find(name)));
  }
  // Names match exactly, and one that matches nothing goes unreported as long as another does;
  // only an empty result is an error.
  if (rows.empty()) {
    fmt::print(stderr, "quorbel-sounds: no such sound\n");
    return 1;
  }

  fmt::print("{:<20} {:<5} {:>7} {:>6} {:>6} {:>8} {:>6} {:>6} {:>6} {:>6}\n", "sound", "db", "seconds", "peak", "rms",
             "dc", "first", "last", "seam", "centre");
  for (const sounds::SoundRow& row : rows) {
    const engine::SoundLevels& l = row.levels;
    // The seam has a meaning only where a clip repeats, so one-shots show a dash in place of a
    // zero that could be taken for a measurement.
    fmt::print("{:<20} {:<5} {:>7.3f} {:>6} {:>6} {:>+8.4f} {:>6.4f} {:>6.4f} {:>6} {:>5.1f}k\n", row.clip->name,
               row.database, l.seconds, Decibels(l.peakDecibels), Decibels(l.rmsDecibels), l.dcOffset, l.head, l.tail,
               row.clip->loop ? fmt::format("{:.3f}", row.seam) : "-", row.centroid / 1000);
  }
  fmt::print("(peak and rms in dBFS; first, last and seam as magnitudes, full scale 1; centre: spectral centroid)\n");

  if (!wavDir.empty()) {
    // Missing parent folders are made too, and a folder that already exists is fine.
    fs::create_directories(wavDir);
    for (const sounds::SoundRow& row : rows) {
      const std::vector<uint8_t> wav = engine::EncodeWav(*row.clip);
      // Binary mode keeps the bytes from newline translation on Windows. The stream is a
      // temporary, so each file is flushed and closed at the end of its statement.
      std::ofstream(fs::path(wavDir) / (row.clip->name + ".wav"), std::ios::binary)
          .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
    }
    fmt::print("{}: {} WAV files\n", wavDir, rows.size());
  }
  if (!noSheet) {
    std::string error;
    // Comes after the WAV files, so a sheet that cannot be written does not cost the caller those.
    if (!sounds::WriteSheet(rows, engine::ui::FontLibrary::Find(root), out, &error)) {
      fmt::print(stderr, "quorbel-sounds: cannot write {}: {}\n", out, error);
      return 1;
    }
    fmt::print("{}: {} sounds\n", out, rows.size());
  }
  return 0;
}
