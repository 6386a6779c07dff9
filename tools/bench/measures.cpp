#include "tools/bench/measures.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <sys/resource.h>
#include <valgrind/callgrind.h>

#include "app/app.h"
#include "app/desktop_platform.h"
#include "battle/level/level.h"
#include "engine/scene/world.h"
#include "platform/desktop/sdl_window.h"
#include "platform/window.h"
#include "tools/bench/alloc_counter.h"
#include "tools/bench/bench_game.h"

namespace quorbel::bench {

namespace {

const double processStart = NowMs();

// The fight: level 4 of the meadow (past the lessons, before the fairy and the
// first boss), both boards full with the same line-up, melee in front, so
// that the fight lasts.
constexpr int kFightLevel = 4;
// Levels played for the frame times: one of each environment.
constexpr int kPlayedLevels[] = {4, 12, 23, 34};
constexpr int kHighQuality = 2;
constexpr int kLowQuality = 0;

constexpr int kWarmFrames = 120;      // frames before the idle board is counted
constexpr int kFightWarmFrames = 60;  // frames of the fight before it is measured
constexpr int kQualityWarmDraws = 3;  // draws after a quality change, before the timed ones
constexpr int kTimedDraws = 9;        // draws of one frame for each quality's time
constexpr int kMaxFightFrames = 60 * 90;
constexpr int kOutcomeFrames = 120;  // the outcome's poses and popup
constexpr int kMemoryFightFrames = 300;
constexpr int kDrawnAfterLoad = 2;  // frames drawn after each load of the memory run

// Minimised: seconds the game runs before, and stays, minimised.
constexpr auto kRunBeforeMinimising = std::chrono::seconds(4);
constexpr auto kSettle = std::chrono::milliseconds(500);
constexpr auto kMinimisedFor = std::chrono::seconds(3);

/// `hero` on each of the seats from `first` to `last`, as a formation string.
std::string Seats(const char* hero, int first, int last) {
  std::string text;
  for (int seat = first; seat <= last; ++seat)
    text += (text.empty() ? "" : "_") + std::string(hero) + "|" + std::to_string(seat);
  return text;
}

/// A full board: ranged heroes at the back, melee heroes in the middle and in front.
std::string FullBoard() {
  return Seats("R4", 1, 5) + "_" + Seats("R3", 6, 7) + "_" + Seats("M3", 8, 10) + "_" + Seats("M4", 11, 15);
}

void Print(const char* name, double value) { std::printf("%s %.6g\n", name, value); }
void Print(const char* name, const std::string& value) { std::printf("%s %s\n", name, value.c_str()); }

int Fail(const std::string& why) {
  std::fprintf(stderr, "quorbel-bench: %s\n", why.c_str());
  std::printf("error %s\n", why.c_str());
  return 1;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

/// A field of /proc/self/status in KiB ("VmRSS", "VmHWM").
long StatusKib(const std::string& field) {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
  return 0;
}

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// Starts the game and opens the fight's level with both boards full.
bool SetUpFight(BenchGame& game, std::string* error) {
  if (!game.Start(error)) return false;
  if (!game.WaitForBoard()) {
    *error = "the game never reached a board";
    return false;
  }
  return game.OpenLevel(kFightLevel, FullBoard(), FullBoard(), error);
}

}  // namespace

double SinceProcessStartMs() { return NowMs() - processStart; }

int MeasureFight(const MeasureOptions& options) {
  BenchGame game({.dataDir = options.dataDir});
  std::string error;
  if (!SetUpFight(game, &error)) return Fail(error);
  Print("gl", reinterpret_cast<const char*>(glGetString(GL_VERSION)));
  game.SetQuality(kHighQuality);
  game.Run(kWarmFrames);

  const bool trace = !options.traceAllocs.empty();
  // The idle board: the whole frame, update and drawing.
  if (trace) TraceAllocations(true);
  uint64_t before = Allocations();
  for (int i = 0; i < options.frames; ++i) {
    game.Step();
    game.Draw();
  }
  Print("idle_allocs", static_cast<double>(Allocations() - before) / options.frames);
  if (trace) {
    TraceAllocations(false);
    WriteAllocationTraces(options.traceAllocs + "-idle.txt");
  }
  before = Allocations();
  for (int i = 0; i < options.frames; ++i) game.Step();
  Print("idle_update_allocs", static_cast<double>(Allocations() - before) / options.frames);

  game.StartFight();
  game.Run(kFightWarmFrames);
  if (!game.Fighting()) return Fail("the fight was over before it was measured");
  double updateMs = 0, drawMs = 0;
  int frames = 0, calls = 0, triangles = 0;
  uint64_t updateAllocs = 0;
  if (trace) TraceAllocations(true);
  before = Allocations();
  for (; frames < options.frames && game.Fighting(); ++frames) {
    const double start = NowMs();
    const uint64_t allocs = Allocations();
    game.Step();
    updateAllocs += Allocations() - allocs;
    updateMs += NowMs() - start;
    const FrameDraw drawn = game.Draw();
    drawMs += drawn.ms;
    calls = std::max(calls, drawn.calls);
    triangles = std::max(triangles, drawn.triangles);
  }
  if (trace) {
    TraceAllocations(false);
    WriteAllocationTraces(options.traceAllocs + "-fight.txt");
  }
  Print("fight_frames", frames);
  Print("fight_allocs", static_cast<double>(Allocations() - before) / frames);
  Print("fight_update_allocs", static_cast<double>(updateAllocs) / frames);
  Print("update_ms", updateMs / frames);
  Print("draw_ms", drawMs / frames);
  Print("high_calls_max", calls);
  Print("high_triangles_max", triangles);

  // One frame of the fight drawn again and again at each quality.
  for (const int quality : {kHighQuality, kLowQuality}) {
    game.SetQuality(quality);
    for (int i = 0; i < kQualityWarmDraws; ++i) game.Draw();
    std::vector<double> times;
    FrameDraw drawn;
    for (int i = 0; i < kTimedDraws; ++i) {
      drawn = game.Draw();
      times.push_back(drawn.ms);
    }
    const std::string name = quality == kHighQuality ? "high" : "low";
    Print((name + "_calls").c_str(), drawn.calls);
    Print((name + "_triangles").c_str(), drawn.triangles);
    Print((name + "_ms").c_str(), Median(times));
  }
  return 0;
}

int MeasureUpdateFrames(const MeasureOptions& options) {
  BenchGame game({.dataDir = options.dataDir, .draw = false});
  std::string error;
  if (!SetUpFight(game, &error)) return Fail(error);
  game.StartFight();
  game.Run(kFightWarmFrames);
  int frames = 0;
  CALLGRIND_START_INSTRUMENTATION;
  for (; frames < options.frames && game.Fighting(); ++frames) game.Step();
  CALLGRIND_STOP_INSTRUMENTATION;
  Print("update_frames", frames);
  return 0;
}

int MeasurePlaying(const MeasureOptions& options) {
  BenchGame game({.dataDir = options.dataDir});
  std::string error;
  if (!game.Start(&error)) return Fail(error);
  if (!game.WaitForBoard()) return Fail("the game never reached a board");
  std::vector<double> times;
  game.onFrame = [&](double ms) { times.push_back(ms); };
  for (const int level : kPlayedLevels) {
    if (!game.OpenLevel(level, FullBoard(), "", &error)) return Fail(error);
    game.StartFight();
    for (int frame = 0; frame < kMaxFightFrames && game.Fighting(); ++frame) game.Run(1);
    game.Run(kOutcomeFrames);
  }
  const double median = Median(times);
  Print("played_frames", static_cast<double>(times.size()));
  Print("frame_median_ms", median);
  Print("frame_max_ms", *std::max_element(times.begin(), times.end()));
  return 0;
}

int MeasureBareWindow(const MeasureOptions&) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  auto window = platform::OpenDesktopWindow({.title = "Quorbel", .vsync = false});
  if (!window) return Fail(window.Error());
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  (*window)->SwapBuffers();
  glFinish();
  Print("bare_ms", SinceProcessStartMs());
  return 0;
}

int MeasureLaunch(const MeasureOptions& options) {
  BenchGame game({.dataDir = options.dataDir, .realTime = true});
  std::string error;
  if (!game.Start(&error)) return Fail(error);
  // The frame whose step let the player in has been drawn: the board is on screen.
  if (!game.WaitForBoard()) return Fail("the game never reached a board");
  Print("launch_ms", SinceProcessStartMs());
  return 0;
}

int MeasureMemory(const MeasureOptions& options) {
  BenchGame game({.dataDir = options.dataDir});
  std::string error;
  if (!SetUpFight(game, &error)) return Fail(error);
  game.StartFight();
  game.Run(kMemoryFightFrames);
  std::vector<double> rss;
  for (int load = 0; load < options.loads; ++load) {
    const int level = kPlayedLevels[load % std::size(kPlayedLevels)];
    game.drawing = false;
    if (!game.OpenLevel(level, "", "", &error)) return Fail(error);
    game.drawing = true;
    game.Run(kDrawnAfterLoad);
    rss.push_back(static_cast<double>(StatusKib("VmRSS")) / 1024.0);
  }
  // The trend: a least-squares line through the second half of the loads,
  // after the first visits of every level have filled the caches.
  const size_t from = rss.size() / 2;
  const double n = static_cast<double>(rss.size() - from);
  double sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (size_t i = from; i < rss.size(); ++i) {
    const double x = static_cast<double>(i);
    sx += x;
    sy += rss[i];
    sxx += x * x;
    sxy += x * rss[i];
  }
  const double slope = n > 1 ? (n * sxy - sx * sy) / (n * sxx - sx * sx) : 0;
  Print("loads", static_cast<double>(rss.size()));
  Print("peak_mib", static_cast<double>(StatusKib("VmHWM")) / 1024.0);
  Print("rss_first_mib", rss.front());
  Print("rss_half_mib", rss[from]);
  Print("rss_last_mib", rss.back());
  Print("rss_slope_kib_per_load", slope * 1024.0);
  return 0;
}

int MeasureMinimised(const MeasureOptions& options) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  std::string error;
  auto desktop = DesktopPlatform::Open({.dataDir = options.dataDir}, &error);
  if (!desktop) return Fail(error);
  App app({.seed = 1, .audioDevice = false}, desktop->Platform());
  if (!app.Start(&error)) return Fail(error);
  std::atomic<int> frames{0};
  app.World().AddSystem(engine::Phase::Input, [&frames](float) { frames.fetch_add(1); });

  double cpu = 0, wall = 0;
  int minimisedFrames = 0, resumedFrames = 0;
  std::thread watcher([&] {
    const auto push = [](Uint8 what) {
      SDL_Event event{};
      if (what == 0) {
        event.type = SDL_QUIT;
      } else {
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
      }
      SDL_PushEvent(&event);
    };
    std::this_thread::sleep_for(kRunBeforeMinimising);
    push(SDL_WINDOWEVENT_MINIMIZED);
    std::this_thread::sleep_for(kSettle);
    const int framesBefore = frames.load();
    const double cpuBefore = CpuSeconds(), wallBefore = NowMs();
    std::this_thread::sleep_for(kMinimisedFor);
    minimisedFrames = frames.load() - framesBefore;
    cpu = CpuSeconds() - cpuBefore;
    wall = (NowMs() - wallBefore) / 1000.0;
    push(SDL_WINDOWEVENT_RESTORED);
    std::this_thread::sleep_for(kSettle);
    resumedFrames = frames.load() - framesBefore - minimisedFrames;
    push(0);
  });
  const int status = desktop->Run(app);
  watcher.join();
  Print("minimised_frames", minimisedFrames);
  Print("minimised_cpu_percent", 100.0 * cpu / wall);
  Print("resumed_frames", resumedFrames);
  return status;
}

}  // namespace quorbel::bench
