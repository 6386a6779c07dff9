// The bench's measurements. Each runs in a process of its own (the bench
// starts itself once per measurement), so that memory, first uses and
// launch times are those of a fresh game. A measurement prints its figures on
// standard output, one "name value" line each; the game's log goes to
// standard error.
#pragma once

#include <string>

namespace quorbel::bench {

struct MeasureOptions {
  std::string dataDir;  // an empty folder: a new player
  int frames = 180;     // frames measured in the fight
  int loads = 200;      // level loads for the memory measurement
  // When set, the fight measurement also writes where its counted frames
  // allocate: this path with "-idle.txt" and "-fight.txt" (see alloc_counter.h).
  // Recording counts more than the frames alone make: take figures from a run without it.
  std::string traceAllocs;
};

/// The 15 against 15 fight: update and draw times, allocations (idle and
/// fighting), draw calls and triangles on High and on Low, and their times.
int MeasureFight(const MeasureOptions& options);
/// `frames` update-only frames of the fight between the instrumentation marks
/// of the instruction counter (the bench runs this mode under it).
int MeasureUpdateFrames(const MeasureOptions& options);
/// Frame times while playing a few levels, drawn, first loads included.
int MeasurePlaying(const MeasureOptions& options);
/// A bare window's first frame, from the start of the process.
int MeasureBareWindow(const MeasureOptions& options);
/// The game's first playable board, drawn, from the start of the process.
int MeasureLaunch(const MeasureOptions& options);
/// Peak memory while drawing, and memory after each of `loads` level loads.
int MeasureMemory(const MeasureOptions& options);
/// The desktop frame loop with its window minimised: frames and processor time.
int MeasureMinimised(const MeasureOptions& options);

/// Milliseconds since the process started (its first static initialiser).
double SinceProcessStartMs();

}  // namespace quorbel::bench
