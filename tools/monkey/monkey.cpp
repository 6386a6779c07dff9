#include "tools/monkey/monkey.h"

#include <cmath>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>
#include <random>
#include <sstream>
#include <vector>

#include "engine/core/log.h"
#include "tools/drive/driver.h"
#include "tools/monkey/game_checks.h"
#include "tools/monkey/late_profile.h"

namespace monkey {

namespace {

constexpr int kSeats = 15;
constexpr int kStartPolls = 100;      // polls of a tenth of a second for a start to come through
constexpr double kStallSeconds = 90;  // game time with no control at all that counts as stuck
constexpr double kStallPoll = 0.5;
constexpr double kLongestLook = 1.0;  // game seconds a wait runs between two looks at the game
constexpr int kLogLinesKept = 5;
// The hub's log line for every hero bought, free ones too.
constexpr std::string_view kPurchaseLine = "Purchase hero in group";
// The one error line the game writes for a refusal it expects: a rewarded ad
// for a hero that was closed early or never came. The monkey breaks ads on
// purpose, so this line is no fault.
constexpr std::string_view kRefusedAdLine = "=====Failed To Purchase : ";

// How often each kind of action comes, out of their sum.
struct Weights {
  int tap = 45, drag = 22, wait = 14, back = 5, away = 3, ads = 3, network = 2, restart = 1;
  int Sum() const { return tap + drag + wait + back + away + ads + network + restart; }
};

const char* const kAdFills[] = {"fill", "none", "hang", "fail"};

// Ads fill, the network is up: how a player mostly finds the phone.
constexpr double kOrdinaryShare = 0.5;

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorbel-monkey-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
  std::string path;
};

std::string Brief(const Snapshot& s) {
  std::ostringstream out;
  out << s.game.value_or("-") << "/" << s.phase.value_or("-") << " level " << (s.level ? *s.level : 0) << " gold "
      << (s.gold ? *s.gold : -1) << " ours " << s.ours.value_or("-") << " storage";
  for (const auto& id : s.storage) out << " " << id;
  if (!s.popups.empty()) {
    out << " popups";
    for (const auto& p : s.popups) out << " " << p;
  }
  if (s.ad) out << " ad " << *s.ad;
  if (!s.error.empty()) out << " (refused: " << s.error << ")";
  return out.str();
}

}  // namespace

std::string Monkey::Run() {
  TempDir temp;
  const std::string dataDir = options.dataDir.empty() ? temp.path : options.dataDir;
  if (dataDir.empty()) return "cannot make a data folder";
  std::mt19937_64 random(options.seed);
  auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(random) < p; };
  auto pick = [&](int n) { return static_cast<int>(std::uniform_int_distribution<int>(0, n - 1)(random)); };

  if (options.late) {
    std::string error;
    if (!WriteLateProfile(dataDir, &error)) return "cannot write the late profile: " + error;
  }

  // Every error line of the game's log, and the last few lines of any kind for the report.
  std::vector<std::string> errorLines;
  int purchasesLogged = 0;
  std::deque<std::string> recentLog;
  const engine::LogSink before = engine::SetLogSink([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error && !line.starts_with(kRefusedAdLine)) errorLines.emplace_back(line);
    if (line.find(kPurchaseLine) != std::string_view::npos) ++purchasesLogged;
    recentLog.emplace_back(line);
    if (recentLog.size() > kLogLinesKept) recentLog.pop_front();
  });
  struct RestoreSink {
    engine::LogSink sink;
    ~RestoreSink() { engine::SetLogSink(sink); }
  } restore{before};

  std::deque<std::string> trail;
  int action = 0;
  auto fail = [&](const std::string& what) {
    std::ostringstream out;
    out << "monkey: FAILED at action " << action << " of seed " << options.seed << (options.late ? " --late" : "")
        << ": " << what << "\n  replay: quorbel-monkey --seed " << options.seed << " --actions " << action
        << (options.late ? " --late" : "") << "\n  last actions:\n";
    for (const auto& line : trail) out << "    " << line << "\n";
    if (!recentLog.empty()) {
      out << "  last log lines:\n";
      for (const auto& line : recentLog) out << "    " << line << "\n";
    }
    return out.str();
  };

  std::unique_ptr<quorbel::Driver> driver;
  std::optional<double> clock;  // carried from one start to the next
  HeroLedger ledger;
  std::optional<int> lastLevel;
  bool restarted = false;

  auto start = [&]() -> std::string {
    quorbel::DriverOptions driverOptions{
        .dataDir = dataDir, .seed = options.seed + figures.restarts, .now = options.now};
    driverOptions.nowUtc = clock;
    driver = std::make_unique<quorbel::Driver>(driverOptions);
    std::string error;
    if (!driver->Start(&error)) return "the game does not start: " + error;
    for (int poll = 0; poll < kStartPolls; ++poll) {
      std::string why;
      auto state = ReadSnapshot(driver->Execute("wait 0.1"), &why);
      if (!state) return why;
      if (state->game == "RUNNING" && state->phase && state->phase != "LoadData" && state->level) return {};
    }
    return "the game never comes up after a start";
  };
  auto stop = [&] {
    if (!driver) return;
    std::string why;
    if (auto state = ReadSnapshot(driver->Execute("quit"), &why)) figures.gameSeconds += state->time;
    clock = driver->UtcSeconds();
    driver.reset();
  };

  if (std::string error = start(); !error.empty()) return fail(error);
  const Weights weights;
  for (action = 1; action <= options.actions; ++action) {
    // The action, as a driver command (a restart has none).
    std::string command;
    double waitSeconds = 0;
    int roll = pick(weights.Sum());
    std::string why;
    auto now = ReadSnapshot(driver->Execute("state"), &why);
    if (!now) return fail(why);
    auto anyPoint = [&]() -> std::string {
      if (!now->controls.empty() && chance(0.25)) return now->controls[pick(static_cast<int>(now->controls.size()))];
      return std::to_string(1 + pick(kSeats));
    };
    if ((roll -= weights.tap) < 0) {
      if (now->controls.empty()) {
        command = "wait 0.5";
      } else {
        command = "tap " + now->controls[pick(static_cast<int>(now->controls.size()))];
        ++figures.taps;
      }
    } else if ((roll -= weights.drag) < 0) {
      // Mostly from a seat with a hero on it, where a drag does something.
      const std::string from = !now->board.empty() && chance(0.7)
                                   ? std::to_string(now->board[pick(static_cast<int>(now->board.size()))].seat)
                                   : anyPoint();
      command = "drag " + from + " " + anyPoint();
      ++figures.drags;
    } else if ((roll -= weights.wait) < 0) {
      waitSeconds = std::round(std::uniform_real_distribution<double>(0.05, 4.0)(random) * 100) / 100;
      command = "wait " + std::to_string(waitSeconds);
    } else if ((roll -= weights.back) < 0) {
      command = "back";
    } else if ((roll -= weights.away) < 0) {
      // From a glance away to a few days.
      const int minutes = chance(0.5) ? pick(30) : pick(4 * 24 * 60);
      command = "away " + std::to_string(minutes);
    } else if ((roll -= weights.ads) < 0) {
      command = std::string("ads ") + (chance(kOrdinaryShare) ? "fill" : kAdFills[pick(4)]);
    } else if ((roll -= weights.network) < 0) {
      command = std::string("network ") + (chance(kOrdinaryShare) ? "on" : "off");
    } else {
      command = "restart";
    }

    // A state between actions, checked as the action's own answer is.
    auto look = [&](const Snapshot& state, const std::string& what) -> std::string {
      trail.push_back(what + " -> " + Brief(state));
      if (trail.size() > static_cast<size_t>(options.trail)) trail.pop_front();
      for (; purchasesLogged > 0; --purchasesLogged) ledger.Purchased();
      if (std::string broke = CheckState(state); !broke.empty()) return broke;
      if (std::string broke = ledger.Observe(state, false); !broke.empty()) return broke;
      if (!errorLines.empty()) return "the log has an error line: " + errorLines.front();
      return {};
    };

    std::string answer;
    if (command == "restart") {
      stop();
      ++figures.restarts;
      if (std::string error = start(); !error.empty()) return fail(error);
      restarted = true;
      answer = driver->Execute("state");
    } else {
      // A long wait is looked at every second, so that what lands in it is
      // judged while its cause (a chest's popup closing) is still recent.
      for (; waitSeconds > kLongestLook; waitSeconds -= kLongestLook) {
        auto state = ReadSnapshot(driver->Execute("wait " + std::to_string(kLongestLook)), &why);
        if (!state) return fail(why);
        if (std::string broke = look(*state, "   (waiting) wait " + std::to_string(kLongestLook)); !broke.empty())
          return fail(broke);
      }
      answer = driver->Execute(waitSeconds > 0 ? "wait " + std::to_string(waitSeconds) : command);
    }
    ++figures.actions;
    auto state = ReadSnapshot(answer, &why);
    if (!state) return fail(why);
    if (!state->error.empty()) ++figures.refused;
    trail.push_back("#" + std::to_string(action) + " " + command + " -> " + Brief(*state));
    if (trail.size() > static_cast<size_t>(options.trail)) trail.pop_front();

    for (; purchasesLogged > 0; --purchasesLogged) ledger.Purchased();
    if (std::string broke = CheckState(*state); !broke.empty()) return fail(broke);
    if (std::string broke = ledger.Observe(*state, restarted); !broke.empty()) return fail(broke);
    restarted = false;
    if (!errorLines.empty()) return fail("the log has an error line: " + errorLines.front());
    if (state->level) {
      if (lastLevel && *state->level > *lastLevel) ++figures.levelsWon;
      if (lastLevel && *state->level < *lastLevel) return fail("the level went back");
      lastLevel = state->level;
      figures.highestLevel = std::max(figures.highestLevel, *state->level);
    }
    if (state->gold) figures.highestGold = std::max(figures.highestGold, *state->gold);

    // A way on within a bounded wait: some live control, or heroes to drag while
    // the level takes drags (the tutorial waits for a drag alone).
    auto wayOn = [](const Snapshot& s) {
      return !s.controls.empty() || (s.phase == "DragItem" && s.popups.empty() && !s.board.empty());
    };
    for (double waited = 0; !wayOn(*state); waited += kStallPoll) {
      if (waited >= kStallSeconds)
        return fail("no way on (no live control, no drag) for " + std::to_string(int(kStallSeconds)) + " s");
      state = ReadSnapshot(driver->Execute("wait " + std::to_string(kStallPoll)), &why);
      if (!state) return fail(why);
      if (std::string broke = look(*state, "   (no control) wait " + std::to_string(kStallPoll)); !broke.empty())
        return fail(broke);
    }
  }
  --action;
  stop();
  return {};
}

}  // namespace monkey
