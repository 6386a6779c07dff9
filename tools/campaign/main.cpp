// quorbel-campaign: plays the campaign with the plain player over several seeds,
// each in its own process and data folder, and prints per level the tries, the
// fight's length, the gold and the best hero, then the campaign's targets.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "tools/campaign/campaign_chart.h"
#include "tools/campaign/plain_player.h"
#include "tools/drive/driver.h"

namespace {

using quorbel::LevelRecord;
using Json = nlohmann::json;

// Defaults for the command line; the option descriptions in main show them as they stand here.
// Each seed's process gets its own copy through the fork.
struct Options {
  int seeds = 5;
  int firstSeed = 1;
  int levels = 120;
  int maxTries = 12;
  bool idle = false;
  bool trace = false;
  std::string size = "540x960";
  std::string csv;
  std::string chart;
  std::string work = "/tmp/quorbel-campaign";
};

// One line of a seed's result file. The keys must stay the same as in FromJson, and "stuck" must
// stay out of them, since ReadRun uses it to tell a stop reason from a record.
Json ToJson(const LevelRecord& r) {
  return {{"level", r.level},    {"tries", r.tries},       {"won", r.won},       {"fight", r.fightSeconds},
          {"gold", r.goldAfter}, {"earned", r.goldEarned}, {"best", r.bestHero}, {"bought", r.heroesBought}};
}

LevelRecord FromJson(const Json& j) {
  return {.level = j["level"],
          .tries = j["tries"],
          .won = j["won"],
          .fightSeconds = j["fight"],
          .goldAfter = j["gold"],
          .goldEarned = j["earned"],
          .bestHero = j["best"],
          .heroesBought = j["bought"]};
}

/// Plays one seed in this process, writing one JSON line a level to `out`.
int PlaySeed(const Options& options, int seed, const std::string& out) {
  const std::filesystem::path dataDir = std::filesystem::path(options.work) / ("seed" + std::to_string(seed));
  // Progress left from an earlier run would make the player start in the middle of the campaign,
  // so the folder is emptied first.
  std::filesystem::remove_all(dataDir);
  std::filesystem::create_directories(dataDir);
  // The game's log would drown the table: it goes to a file beside the data.
  if (std::freopen((dataDir.string() + ".log").c_str(), "w", stderr) == nullptr) return 1;
  quorbel::DriverOptions driverOptions{.dataDir = dataDir.string(), .seed = static_cast<uint64_t>(seed)};
  // Fills width and height from text such as "540x960"; text that does not match leaves the
  // driver's default size.
  std::sscanf(options.size.c_str(), "%dx%d", &driverOptions.size.x, &driverOptions.size.y);
  quorbel::Driver driver(driverOptions);
  std::string error;
  // Opening the file empties it, so records of an earlier run do not mix with the new ones.
  std::ofstream lines(out);
  if (!driver.Start(&error)) {
    lines << Json{{"stuck", error}}.dump() << "\n";
    return 1;
  }
  // The callback writes and flushes each record as its level ends, so the levels already played
  // survive if this process dies later.
  quorbel::PlainPlayer player(
      driver, {.buys = !options.idle,
               .maxTries = options.maxTries,
               .trace = options.trace,
               .onLevel = [&](const LevelRecord& record) { lines << ToJson(record).dump() << '\n'
                                                                 << std::flush; }});
  player.Play(options.levels);
  // A campaign that stopped early is not a failed process: the reason goes into the file as a last
  // line and the exit code stays 0.
  if (!player.Stuck().empty()) lines << Json{{"stuck", player.Stuck()}}.dump() << "\n";
  driver.Execute("quit");
  return 0;
}

// What the parent learns of one seed: its records in playing order and, if it stopped short, why.
struct SeedRun {
  int seed = 0;
  std::vector<LevelRecord> levels;
  std::string stuck;
};

// Rebuilds a run from its result file. It must be called after the seed's process has ended, or
// the last levels may be absent.
SeedRun ReadRun(int seed, const std::string& path) {
  SeedRun run{.seed = seed};
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    // Parsing without exceptions lets a line cut short by a dying process be skipped while the
    // whole lines are kept.
    const Json j = Json::parse(line, nullptr, false);
    if (j.is_discarded()) continue;
    if (j.contains("stuck"))
      run.stuck = j["stuck"];
    else
      run.levels.push_back(FromJson(j));
  }
  return run;
}

std::string Verdict(bool pass) { return pass ? "PASS" : "MISS"; }

/// The table and the targets; returns whether every target holds.
bool Report(const Options& options, const std::vector<SeedRun>& runs) {
  // The pointers lead into `runs`, which must not change while the table is printed. A level that
  // only some seeds reached is averaged over those seeds alone.
  std::map<int, std::vector<const LevelRecord*>> byLevel;
  for (const SeedRun& run : runs)
    for (const LevelRecord& record : run.levels) byLevel[record.level].push_back(&record);

  std::printf("%5s %11s %9s %9s %14s %14s %7s  %s\n", "level", "tries", "first", "fight s", "gold after", "earned",
              "bought", "best hero");
  for (const auto& [level, records] : byLevel) {
    int maxTries = 0;
    int first = 0;
    double tries = 0, fight = 0, gold = 0, earned = 0, bought = 0;
    std::map<std::string, int> best;
    for (const LevelRecord* r : records) {
      tries += r->tries;
      maxTries = std::max(maxTries, r->tries);
      // A record can have one try and still be lost when --max-tries is 1, so both conditions are
      // needed.
      first += r->won && r->tries == 1;
      fight += r->fightSeconds;
      gold += static_cast<double>(r->goldAfter);
      earned += static_cast<double>(r->goldEarned);
      bought += r->heroesBought;
      ++best[r->bestHero];
    }
    const double n = static_cast<double>(records.size());
    // The hero that was best in the most seeds. On a tie the first id in text order wins: with M3
    // and R3 in two seeds each, M3 is shown.
    const auto common =
        std::max_element(best.begin(), best.end(), [](auto& a, auto& b) { return a.second < b.second; });
    // The tries column is mean/most, and "first" is wins at the first try out of the seeds with a
    // record: 4/5 means four of five seeds.
    std::printf("%5d %7.2f/%-3d %4d/%-4zu %9.1f %14.0f %14.0f %7.1f  %s\n", level, tries / n, maxTries, first,
                records.size(), fight / n, gold / n, earned / n, bought / n, common->first.c_str());
  }

  bool all = true;
  // The verdict is printed whatever the earlier ones were, so one miss does not hide the targets
  // after it.
  auto target = [&](bool pass, const std::string& what) {
    all = all && pass;
    std::printf("%s  %s\n", Verdict(pass).c_str(), what.c_str());
  };
  std::printf("\n");
  for (const SeedRun& run : runs) {
    int first = 0, most = 0, last = 0;
    double shortest = 1e9, longest = 0;
    int64_t richest = 0;
    bool early = true;
    // Only won fights count for the length, because a level given up holds the time of its last
    // lost fight. The gold maximum takes in lost levels too.
    for (const LevelRecord& r : run.levels) {
      first += r.won && r.tries == 1;
      most = std::max(most, r.tries);
      if (r.won) last = r.level;
      // A level among the first nine that was lost or needed a second try fails the target for the
      // whole seed.
      if (r.level <= 9 && (!r.won || r.tries != 1)) early = false;
      if (r.won) {
        shortest = std::min(shortest, r.fightSeconds);
        longest = std::max(longest, r.fightSeconds);
      }
      richest = std::max(richest, r.goldAfter);
    }
    // The share is of levels with a record, not of the levels asked for: 75 first-try wins in 120
    // records give 62.5 %, and an empty run gives 0.
    const double share = run.levels.empty() ? 0 : 100.0 * first / static_cast<double>(run.levels.size());
    std::printf(
        "seed %d: won up to level %d, %.0f %% at the first try, at most %d tries, won fights %.1f to "
        "%.1f s, most gold %lld%s%s\n",
        run.seed, last, share, most, shortest, longest, static_cast<long long>(richest),
        run.stuck.empty() ? "" : ", stopped: ", run.stuck.c_str());
    // The idle player is meant to fail, so it has a target of its own, winning level 5 at most,
    // and the balance targets below are skipped.
    if (options.idle) {
      target(last < 6, fmt::format("seed {}: a player who buys nothing is stopped by level 6", run.seed));
      continue;
    }
    target(early, fmt::format("seed {}: levels 1 to 9 won at the first try", run.seed));
    target(share >= 60 && share <= 85, fmt::format("seed {}: 60 to 85 % of levels at the first try", run.seed));
    target(most <= 6, fmt::format("seed {}: never more than 6 tries", run.seed));
    // Holds only when the last win is exactly the level given with --levels, so a shorter run is
    // judged against its own length.
    target(last == options.levels, fmt::format("seed {}: the campaign finished", run.seed));
    target(shortest >= 5 && longest <= 25, fmt::format("seed {}: fights last 5 to 25 s", run.seed));
    // The limit is 2^31 = 2147483648, one above the largest signed 32-bit value; gold itself is
    // counted in 64 bits.
    target(richest < (int64_t{1} << 31), fmt::format("seed {}: gold far below the 32-bit limit", run.seed));
  }
  return all;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Plays the campaign with the plain player over several seeds and prints how each level went."};
  Options options;
  cli.add_option("--seeds", options.seeds, "how many seeds, each in its own process")->capture_default_str();
  cli.add_option("--first-seed", options.firstSeed, "the first seed")->capture_default_str();
  cli.add_option("--levels", options.levels, "play up to this level")->capture_default_str();
  cli.add_option("--max-tries", options.maxTries, "give a level up after this many lost fights")->capture_default_str();
  cli.add_flag("--buys-nothing", options.idle, "after the two lessons the player buys nothing");
  cli.add_flag("--trace", options.trace, "write every command and answer into the seed's log");
  cli.add_option("--size", options.size, "screen size in pixels, WxH")->capture_default_str();
  cli.add_option("--csv", options.csv, "also write every level of every seed to this CSV file");
  cli.add_option("--chart", options.chart, "also draw the difficulty curve into this SVG file");
  cli.add_option("--work", options.work, "folder for the seeds' data folders and logs")->capture_default_str();
  // Returns from main here on a bad option or on --help, before any folder or process is made.
  CLI11_PARSE(cli, argc, argv);

  std::filesystem::create_directories(options.work);
  std::vector<std::pair<int, pid_t>> children;
  // The seeds play at the same time, one process each, so a high --seeds loads the machine
  // accordingly.
  for (int i = 0; i < options.seeds; ++i) {
    const int seed = options.firstSeed + i;
    const std::string out = options.work + "/seed" + std::to_string(seed) + ".jsonl";
    const pid_t pid = fork();
    // The child must leave here, or it would go on with the loop and fork seeds of its own. _exit
    // skips the exit handlers and stream buffers inherited from the parent; the result file is
    // already closed when PlaySeed returns.
    if (pid == 0) _exit(PlaySeed(options, seed, out));
    children.emplace_back(seed, pid);
  }
  std::vector<SeedRun> runs;
  // Waiting in starting order costs nothing, as the whole takes as long as the slowest seed. Each
  // file is read only after its own process has ended.
  for (auto [seed, pid] : children) {
    int status = 0;
    waitpid(pid, &status, 0);
    SeedRun run = ReadRun(seed, options.work + "/seed" + std::to_string(seed) + ".jsonl");
    // True for a signal as well as for a non-zero exit code. A reason the seed wrote itself, such
    // as a failed start, is kept over the general one.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
      run.stuck = run.stuck.empty() ? "the player's process failed" : run.stuck;
    runs.push_back(std::move(run));
  }
  std::sort(runs.begin(), runs.end(), [](const SeedRun& a, const SeedRun& b) { return a.seed < b.seed; });

  // The CSV and the chart are written before the verdicts, so they are there even when targets are
  // missed.
  if (!options.csv.empty()) {
    std::ofstream csv(options.csv);
    csv << "seed,level,tries,won,fight_s,gold_after,gold_earned,bought,best_hero\n";
    for (const SeedRun& run : runs)
      for (const LevelRecord& r : run.levels)
        csv << fmt::format("{},{},{},{},{:.2f},{},{},{},{}\n", run.seed, r.level, r.tries, r.won ? 1 : 0,
                           r.fightSeconds, r.goldAfter, r.goldEarned, r.heroesBought, r.bestHero);
  }
  if (!options.chart.empty()) {
    // The chart needs the records alone, so seed numbers and stop reasons are left out.
    std::vector<std::vector<LevelRecord>> levels;
    levels.reserve(runs.size());
    for (const SeedRun& run : runs) levels.push_back(run.levels);
    std::ofstream(options.chart) << quorbel::DifficultyChart(levels);
  }
  // The exit code is 0 only when every target holds, so a script can use the command as a check.
  return Report(options, runs) ? 0 : 1;
}
