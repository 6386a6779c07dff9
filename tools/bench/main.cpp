// quorbel-bench: measures the game against its performance targets on a real
// 15 against 15 fight on the real assets, and prints one line per target with
// the figure, the target and PASS or MISS. Each measurement runs in a process
// of its own (this program started again with --measure); the instruction
// count runs under callgrind. See docs/performance.md.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <unistd.h>

#include "tools/bench/measures.h"

namespace {

namespace fs = std::filesystem;
using Figures = std::map<std::string, std::string>;

// Keep this odd: the launch row sorts the runs and takes index kLaunchRuns / 2, which for 3 runs
// is index 1, the true middle. An even count would give the upper of the two middle runs.
constexpr int kLaunchRuns = 3;  // the launch and the bare window are each timed this often; the median counts

// The targets.
constexpr double kMaxInstructions = 1e6;
constexpr double kMaxUpdateShare = 2;  // percent of the draw time
// Judged on the average of the whole idle frame, update and drawing together, so a single
// allocation in any measured frame already misses.
constexpr double kMaxIdleAllocs = 0;
constexpr double kMaxFightAllocs = 10;
// Held against the highest count seen in any measured frame of the fight, not the average.
constexpr int kMaxHighCalls = 150;
constexpr int kMaxHighTriangles = 200000;
constexpr int kMaxLowTriangles = 60000;
constexpr double kMaxLowShare = 50;  // percent of High's time
constexpr double kMaxSlowest = 3;    // times the median frame
constexpr double kMaxLaunch = 8;     // times the bare window's first frame
constexpr double kMaxPeakMib = 250;
constexpr double kMaxGrowthMib = 4;       // fitted growth over the loads that still counts as flat
constexpr double kMaxMinimisedCpu = 0.5;  // percent of one core

// Wraps a word in single quotes for the shell that popen and system start. A quote inside closes
// the string, adds an escaped quote and opens it again, so it's becomes 'it'\''s'. Paths with
// spaces pass through as one word.
std::string Quote(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

/// Runs `command` and reads the "name value" lines it prints.
Figures RunChild(const std::string& command) {
  Figures figures;
  FILE* pipe = popen(command.c_str(), "r");
  // A failed start comes back as an "error" entry, the same form a failing child reports, so
  // callers have one thing to test.
  if (!pipe) return {{"error", "cannot start " + command}};
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) {
    std::string line(buffer);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    // Splits at the first space only, so a value may hold spaces itself, as the GL version and
    // error texts do. A line without a space is dropped, and a repeated name keeps its last value.
    const size_t space = line.find(' ');
    if (space != std::string::npos) figures[line.substr(0, space)] = line.substr(space + 1);
  }
  const int status = pclose(pipe);
  // A child that fails by its own account prints an "error" line and exits with 1; that reason is
  // kept because it says more than the status. The status fills in for a child that died without a
  // word.
  if (status != 0 && !figures.contains("error")) figures["error"] = "exit status " + std::to_string(status);
  return figures;
}

// A missing figure reads as 0, which would meet many of the "at most" targets. Callers therefore
// look for "error" first, and check that divisors are above 0.
double Number(const Figures& figures, const std::string& name) {
  auto it = figures.find(name);
  return it == figures.end() ? 0 : std::atof(it->second.c_str());
}

std::string CpuModel() {
  std::ifstream in("/proc/cpuinfo");
  for (std::string line; std::getline(in, line);)
    if (line.rfind("model name", 0) == 0) return line.substr(line.find(':') + 2);
  // Reached where the file is absent or has no "model name" line, as on some processor
  // architectures.
  return "unknown";
}

void Row(const std::string& what, const std::string& figure, const std::string& target, bool pass) {
  std::printf("%-44s %-44s %-36s %s\n", what.c_str(), figure.c_str(), target.c_str(), pass ? "PASS" : "MISS");
  // Flushed at once so that each row shows up, even through a pipe, while the next measurement is
  // still running.
  std::fflush(stdout);
}

// Prints a MISS row but does not touch the overall result: it cannot see allPass, so callers clear
// that themselves.
void Failed(const std::string& what, const Figures& figures) {
  auto it = figures.find("error");
  Row(what, "not measured: " + (it == figures.end() ? std::string("no figures") : it->second), "", false);
}

}  // namespace

// Has two roles. With --measure it runs one measurement in this process and prints raw "name
// value" figures; without it, it is the parent that starts such children, compares their figures
// with the targets and prints the rows.
int main(int argc, char** argv) {
  CLI::App cli{"Measures Quorbel against its performance targets on a 15 against 15 fight."};
  quorbel::bench::MeasureOptions options;
  std::string measure, only, folder;
  bool keep = false;
  cli.add_option("--measure", measure, "runs one measurement in this process and prints its figures")
      ->check(CLI::IsMember({"fight", "update-frames", "playing", "bare-window", "launch", "memory", "minimised"}));
  cli.add_option("--data-dir", options.dataDir, "the game's data folder, for --measure");
  cli.add_option("--frames", options.frames, "frames of the fight that are measured")->capture_default_str();
  cli.add_option("--loads", options.loads, "level loads of the memory measurement")->capture_default_str();
  cli.add_option("--only", only,
                 "the rows to measure, joined by commas: instructions, fight, playing, launch, "
                 "memory, minimised (default: all)");
  cli.add_option("--work-dir", folder, "where the runs' data folders and logs go (default: a new temporary folder)");
  cli.add_flag("--keep", keep, "keeps the work folder");
  CLI11_PARSE(cli, argc, argv);

  using namespace quorbel::bench;
  if (!measure.empty()) {
    const std::map<std::string, std::function<int(const MeasureOptions&)>> measures = {
        {"fight", MeasureFight},        {"update-frames", MeasureUpdateFrames},
        {"playing", MeasurePlaying},    {"bare-window", MeasureBareWindow},
        {"launch", MeasureLaunch},      {"memory", MeasureMemory},
        {"minimised", MeasureMinimised}};
    if (options.dataDir.empty()) {
      std::fprintf(stderr, "quorbel-bench: --measure needs --data-dir\n");
      return 2;
    }
    // The lookup cannot miss, since the option's check admits the same seven names as the map. A
    // new measurement has to be added to both.
    return measures.at(measure)(options);
  }

  if (folder.empty()) {
    // A writable array, not a pointer to a literal, because mkdtemp replaces the X's in place with
    // the name it made.
    char pattern[] = "/tmp/quorbel-bench-XXXXXX";
    if (!mkdtemp(pattern)) {
      std::fprintf(stderr, "quorbel-bench: cannot make a work folder\n");
      return 1;
    }
    folder = pattern;
  }
  // The resolved path of the running program, so the children start the same binary whatever the
  // current folder or PATH is.
  const std::string self = fs::canonical("/proc/self/exe").string();
  int run = 0;
  // One measurement in a fresh process, on a fresh data folder; its log goes beside it.
  const auto child = [&](const std::string& name, const std::string& prefix = "", const std::string& program = "") {
    // The counter keeps repeated measurements apart: the first launch round alone gives
    // bare-window-0 and launch-1 when no other row ran before it. Reusing a folder would let a
    // later run start with an earlier one's saved state.
    const fs::path data = fs::path(folder) / fmt::format("{}-{}", name, run++);
    fs::create_directories(data);
    // Only stderr goes to the log; stdout stays on the pipe that RunChild reads. A prefix has to
    // end in a space, as it is joined straight to the program's path.
    const std::string command = fmt::format("{}{} --measure {} --data-dir {} --frames {} --loads {} 2>{}", prefix,
                                            Quote(program.empty() ? self : program), name, Quote(data.string()),
                                            options.frames, options.loads, Quote(data.string() + ".log"));
    return RunChild(command);
  };
  const auto wanted = [&](const std::string& row) {
    // The commas around both sides make whole names match: ",launch,memory," contains ",memory,"
    // but not ",mem,".
    return only.empty() || ("," + only + ",").find("," + row + ",") != std::string::npos;
  };

  std::printf("quorbel-bench on %u processors, %s\n", std::thread::hardware_concurrency(), CpuModel().c_str());
  std::printf("%-44s %-44s %-36s %s\n", "what", "figure", "target", "");
  bool allPass = true;
  const auto row = [&](const std::string& what, const std::string& figure, const std::string& target, bool pass) {
    Row(what, figure, target, pass);
    allPass = allPass && pass;
  };

  if (wanted("instructions")) {
    const std::string out = (fs::path(folder) / "callgrind.out").string();
    // This valgrind cannot read the compiler's debug information: it runs a
    // copy without it (beside this one, where the assets and fonts are found),
    // which keeps the function names for a profile.
    const std::string plain = self + ".callgrind";
    const bool stripped =
        std::system(fmt::format("objcopy --strip-debug {} {}", Quote(self), Quote(plain)).c_str()) == 0;
    // Counting is off at the start and switched on by the child itself around the measured steps,
    // so start-up, level loading and the fight's first frames stay out of the total. If the
    // stripped copy could not be made, this program is run as it is.
    const Figures f = child("update-frames",
                            fmt::format("valgrind --tool=callgrind --instr-atstart=no "
                                        "--callgrind-out-file={} ",
                                        Quote(out)),
                            stripped ? plain : self);
    double instructions = 0;
    std::ifstream in(out);
    // Skipping 8 characters suits both labels: it passes "totals:" and its space, and ends right
    // after "summary:", where atof skips the space that follows. If both lines are present, the
    // later one counts.
    for (std::string line; std::getline(in, line);)
      if (line.rfind("totals:", 0) == 0 || line.rfind("summary:", 0) == 0) instructions = std::atof(line.c_str() + 8);
    const double frames = Number(f, "update_frames");
    // No frames means the fight had ended before the count began, and there would be nothing to
    // divide by.
    if (f.contains("error") || frames <= 0 || instructions <= 0) {
      Failed("fight update: instructions a frame", f);
      allPass = false;
    } else {
      // For example, 240 million instructions over 300 frames are 800000 a frame, within the limit
      // of 1000000.
      const double each = instructions / frames;
      row("fight update: instructions a frame", fmt::format("{:.0f} (callgrind, {:.0f} frames)", each, frames),
          fmt::format("<= {:.0f}", kMaxInstructions), each <= kMaxInstructions);
    }
  }

  if (wanted("fight")) {
    const Figures f = child("fight");
    if (f.contains("error")) {
      Failed("the 15 against 15 fight", f);
      allPass = false;
    } else {
      // Reading "gl" with at() relies on the error check above: the child prints it before it
      // measures anything, so a run that ended well has it.
      std::printf("drawing in software: %s\n", f.at("gl").c_str());
      const double update = Number(f, "update_ms"), draw = Number(f, "draw_ms");
      // Without a draw time the share becomes 100, a MISS rather than a division by zero. With
      // figures, 0.12 ms of update against 8 ms of drawing is 1.5 %, a PASS.
      const double share = draw > 0 ? 100 * update / draw : 100;
      row("fight update against drawing it", fmt::format("{:.2f} % ({:.3f} ms / {:.2f} ms)", share, update, draw),
          fmt::format("< {:.0f} %", kMaxUpdateShare), share < kMaxUpdateShare);
      const double idle = Number(f, "idle_allocs"), fight = Number(f, "fight_allocs");
      // The test uses the unrounded figure, so one allocation in 300 frames (0.0033) prints as
      // 0.00 and still misses. The update's own count is shown to tell which half allocates; it is
      // not judged.
      row("allocations a frame, idle board",
          fmt::format("{:.2f} (update alone {:.2f})", idle, Number(f, "idle_update_allocs")), "none",
          idle <= kMaxIdleAllocs);
      row("allocations a frame, fight",
          fmt::format("{:.2f} (update alone {:.2f})", fight, Number(f, "fight_update_allocs")),
          fmt::format("<= {:.0f}", kMaxFightAllocs), fight <= kMaxFightAllocs);
      // The two maxima are taken separately and may come from different frames.
      const int calls = static_cast<int>(Number(f, "high_calls_max"));
      const int triangles = static_cast<int>(Number(f, "high_triangles_max"));
      row("drawing the fight on High, UI included", fmt::format("{} calls, {} triangles (most)", calls, triangles),
          fmt::format("<= {} calls, <= {} triangles", kMaxHighCalls, kMaxHighTriangles),
          calls <= kMaxHighCalls && triangles <= kMaxHighTriangles);
      // Both times are medians of repeated draws of one and the same frame, with the game not
      // stepped in between, so the quality level is what differs. 12 ms on Low against 30 ms on
      // High is 40 %.
      const double high = Number(f, "high_ms"), low = Number(f, "low_ms");
      const double lowShare = high > 0 ? 100 * low / high : 100;
      const int lowTriangles = static_cast<int>(Number(f, "low_triangles"));
      row("the same on Low",
          fmt::format("{} triangles, {:.0f} % of High's time ({:.1f} / {:.1f} ms)", lowTriangles, lowShare, low, high),
          fmt::format("<= {} triangles, <= {:.0f} %", kMaxLowTriangles, kMaxLowShare),
          lowTriangles <= kMaxLowTriangles && lowShare <= kMaxLowShare);
    }
  }

  if (wanted("playing")) {
    const Figures f = child("playing");
    const double median = Number(f, "frame_median_ms"), slowest = Number(f, "frame_max_ms");
    if (f.contains("error") || median <= 0) {
      Failed("slowest frame while playing", f);
      allPass = false;
    } else {
      // A ratio rather than milliseconds, so the target does not hang on the machine's speed: 50
      // ms against a median of 20 ms is 2.5 times, within 3.
      const double times = slowest / median;
      row("slowest frame while playing, first uses in",
          fmt::format("{:.1f} x median ({:.1f} / {:.1f} ms, {:.0f} frames)", times, slowest, median,
                      Number(f, "played_frames")),
          fmt::format("<= {:.0f} x", kMaxSlowest), times <= kMaxSlowest);
    }
  }

  if (wanted("launch")) {
    std::vector<double> bare, launch;
    std::string error;
    for (int i = 0; i < kLaunchRuns; ++i) {
      // The two kinds alternate, so a slow spell of the machine tends to hit both sides of the
      // ratio. Both children time from their own process start.
      const Figures b = child("bare-window"), l = child("launch");
      if (b.contains("error") || l.contains("error")) error = b.contains("error") ? b.at("error") : l.at("error");
      bare.push_back(Number(b, "bare_ms"));
      launch.push_back(Number(l, "launch_ms"));
    }
    std::sort(bare.begin(), bare.end());
    std::sort(launch.begin(), launch.end());
    const double b = bare[kLaunchRuns / 2], l = launch[kLaunchRuns / 2];
    // One failed run spoils the row: its time was stored as 0 and would have pulled the median
    // down.
    if (!error.empty() || b <= 0) {
      Failed("launch to a playable board", {{"error", error}});
      allPass = false;
    } else {
      row("launch to a playable board", fmt::format("{:.1f} x bare window ({:.0f} / {:.0f} ms)", l / b, l, b),
          fmt::format("<= {:.0f} x", kMaxLaunch), l / b <= kMaxLaunch);
    }
  }

  if (wanted("memory")) {
    const Figures f = child("memory");
    if (f.contains("error")) {
      Failed("memory, drawing in software", f);
      allPass = false;
    } else {
      const double peak = Number(f, "peak_mib"), slope = Number(f, "rss_slope_kib_per_load");
      const double loads = Number(f, "loads");
      // The slope is fitted over the second half of the loads, then stretched over all of them and
      // turned from KiB into MiB. 40 KiB a load over 50 loads is 2000 KiB, about 1.95 MiB, under
      // the limit of 4. A falling trend is negative and passes.
      const double growth = slope * loads / 1024.0;
      row("memory, drawing in software",
          fmt::format("{:.0f} MiB peak; {:.0f}, {:.0f}, {:.0f} MiB after loads 1, {:.0f}, {:.0f}; trend {:+.1f} MiB",
                      peak, Number(f, "rss_first_mib"), Number(f, "rss_half_mib"), Number(f, "rss_last_mib"),
                      loads / 2 + 1, loads, growth),
          fmt::format("<= {:.0f} MiB, flat (trend < {:.0f} MiB)", kMaxPeakMib, kMaxGrowthMib),
          peak <= kMaxPeakMib && growth < kMaxGrowthMib);
    }
  }

  if (wanted("minimised")) {
    const Figures f = child("minimised");
    if (f.contains("error")) {
      Failed("minimised", f);
      allPass = false;
    } else {
      const int frames = static_cast<int>(Number(f, "minimised_frames"));
      // Processor time of the whole process, all threads, against wall time: 100 means one core
      // fully busy, and 15 ms over 3 seconds is 0.5, which just misses because the test is strict.
      const double cpu = Number(f, "minimised_cpu_percent");
      row("minimised",
          fmt::format("{} frames, {:.2f} % of a core (then {} frames once restored)", frames, cpu,
                      static_cast<int>(Number(f, "resumed_frames"))),
          fmt::format("no frames, < {:.1f} % of a core", kMaxMinimisedCpu), frames == 0 && cpu < kMaxMinimisedCpu);
    }
  }

  if (!keep) {
    // With an error code, remove_all reports trouble there instead of throwing, so a failed
    // clean-up cannot change the result.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  } else {
    std::printf("work folder: %s\n", folder.c_str());
  }
  // The exit status lets a script tell the outcome: 0 only if no row that was run missed its
  // target or failed to be measured.
  return allPass ? 0 : 1;
}
