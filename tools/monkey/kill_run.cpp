#include "tools/monkey/kill_run.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/clock.h"
#include "tools/monkey/game_checks.h"
#include "tools/monkey/late_profile.h"

namespace monkey {

namespace {

namespace fs = std::filesystem;

constexpr int kSeats = 15;
constexpr int kStartPolls = 200;          // polls of a tenth of a second for a start to come through
constexpr int kMidCommandMicros = 30000;  // the longest a kill waits into a command
constexpr double kMidCommandShare = 0.6;  // kills that cut a command short
constexpr size_t kRemembered = 2;         // settled states a restart may go back to: the last and its unsaved step

std::string LocalTimeText(double utcSeconds) {
  const time_t t = static_cast<time_t>(utcSeconds);
  tm local{};
  localtime_r(&t, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
  return text;
}

// One driver process, talked to through its standard input and output.
class Child {
 public:
  bool Start(const std::string& drive, const std::vector<std::string>& args, const std::string& logFile) {
    int toChild[2], fromChild[2];
    if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0) return false;
    pid = ::fork();
    if (pid < 0) return false;
    if (pid == 0) {
      ::dup2(toChild[0], STDIN_FILENO);
      ::dup2(fromChild[1], STDOUT_FILENO);
      if (FILE* log = std::fopen(logFile.c_str(), "a")) ::dup2(fileno(log), STDERR_FILENO);
      ::close(toChild[0]);
      ::close(toChild[1]);
      ::close(fromChild[0]);
      ::close(fromChild[1]);
      std::vector<char*> argv{const_cast<char*>(drive.c_str())};
      for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
      argv.push_back(nullptr);
      ::execv(drive.c_str(), argv.data());
      ::_exit(127);
    }
    ::close(toChild[0]);
    ::close(fromChild[1]);
    in = ::fdopen(toChild[1], "w");
    out = ::fdopen(fromChild[0], "r");
    return in && out;
  }
  bool Send(const std::string& line) { return std::fputs((line + "\n").c_str(), in) >= 0 && std::fflush(in) == 0; }
  std::optional<std::string> Answer() {
    char* buffer = nullptr;
    size_t size = 0;
    const ssize_t n = ::getline(&buffer, &size, out);
    std::optional<std::string> line;
    if (n > 0) line = std::string(buffer, static_cast<size_t>(n));
    std::free(buffer);
    return line;
  }
  void Kill() {
    if (pid > 0) {
      ::kill(pid, SIGKILL);
      Reap();
    }
  }
  /// Ends it the ordinary way.
  void Quit() {
    if (pid <= 0) return;
    Send("quit");
    Answer();
    Reap();
  }
  ~Child() { Kill(); }

 private:
  void Reap() {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    pid = -1;
    if (in) std::fclose(in);
    if (out) std::fclose(out);
    in = out = nullptr;
  }
  pid_t pid = -1;
  FILE* in = nullptr;
  FILE* out = nullptr;
};

class TempDir {
 public:
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "quorbel-kill-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    if (!path.empty()) fs::remove_all(path, ec);
  }
  std::string path;
};

// The lines of the driver's log that say the save did not load.
std::string LoadTrouble(const std::string& logFile, std::streampos from) {
  std::ifstream log(logFile);
  log.seekg(from);
  for (std::string line; std::getline(log, line);)
    if (line.find("LoadUserProfile") != std::string::npos || line.find("damaged") != std::string::npos) return line;
  return {};
}

}  // namespace

std::string KillRun::Run() {
  TempDir temp, logs;
  const std::string dataDir = options.dataDir.empty() ? temp.path : options.dataDir;
  if (dataDir.empty() || logs.path.empty()) return "cannot make a folder";
  const std::string logFile = logs.path + "/drive.log";
  if (options.late) {
    std::string error;
    if (!WriteLateProfile(dataDir, &error)) return "cannot write the late profile: " + error;
  }
  std::mt19937_64 random(options.seed);
  auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(random) < p; };
  auto pick = [&](int n) { return static_cast<int>(std::uniform_int_distribution<int>(0, n - 1)(random)); };
  const auto firstNow = platform::ParseLocalTime(options.now);
  if (!firstNow) return "--now takes a local time such as 2027-03-01T10:00:00";
  double utc = *firstNow;  // the wall clock, carried from one start to the next

  std::vector<std::string> trail;
  auto fail = [&](const std::string& what) {
    std::ostringstream out;
    out << "kill: FAILED at kill " << figures.kills << " of seed " << options.seed << (options.late ? " --late" : "")
        << ": " << what << "\n  last commands:\n";
    const size_t from = trail.size() > 20 ? trail.size() - 20 : 0;
    for (size_t i = from; i < trail.size(); ++i) out << "    " << trail[i] << "\n";
    return out.str();
  };

  std::optional<Child> child;
  double lifeStart = 0;  // the answer time at the start of this life
  double lastTime = 0;
  // Starts the driver and waits for the level; the state it comes up in.
  auto start = [&]() -> std::optional<Snapshot> {
    child.emplace();
    const std::vector<std::string> args{
        "--data-dir", dataDir, "--seed", std::to_string(options.seed + figures.kills), "--now", LocalTimeText(utc)};
    if (!child->Start(options.drive, args, logFile)) return std::nullopt;
    for (int poll = 0; poll < kStartPolls; ++poll) {
      if (!child->Send("wait 0.1")) return std::nullopt;
      auto line = child->Answer();
      if (!line) return std::nullopt;
      std::string why;
      auto state = ReadSnapshot(*line, &why);
      if (!state) return std::nullopt;
      lastTime = state->time;
      if (state->game == "RUNNING" && (state->phase == "DragItem" || state->phase == "WaitStart")) {
        // The saved board is set out over the first frames of the level.
        child->Send("wait 1");
        line = child->Answer();
        state = line ? ReadSnapshot(*line, &why) : std::nullopt;
        if (state) lastTime = state->time;
        lifeStart = 0;
        return state;
      }
    }
    return std::nullopt;
  };

  std::streampos logMark = 0;
  auto first = start();
  if (!first) return fail("the driver does not come up");
  std::vector<Kept> settled;  // the settled states answered in this life, oldest first
  if (StartAtRest(*first)) settled.push_back(KeptOf(*first));
  std::vector<double> stood(settled.size(), 0.0);  // game seconds each settled state stood
  double seenSince = first->time;                  // the first answer of the last settled state
  // The level and gold of every state answered since the last settled one (a
  // fight, a result, a popup): the profile saves what they won as they go.
  std::vector<std::pair<int, int64_t>> since;
  bool rewardSince = false;       // a popup or a result came since: chests and rewards pay heroes
  std::vector<Kept> bonusBoards;  // the player's boards on the bonus level since the last settled state

  while (figures.kills < options.kills) {
    const int life = 1 + pick(options.longestLife);
    const bool midCommand = chance(kMidCommandShare);
    std::optional<Snapshot> now = first;
    bool cut = false;
    std::string cutCommand;
    for (int step = 0; step < life; ++step) {
      std::string command;
      const int roll = pick(10);
      if (roll < 5 && !now->controls.empty()) {
        command = "tap " + now->controls[pick(static_cast<int>(now->controls.size()))];
      } else if (roll < 8) {
        command = "drag " + std::to_string(1 + pick(kSeats)) + " " + std::to_string(1 + pick(kSeats));
      } else {
        command = "wait " + std::to_string(1 + pick(4));
      }
      ++figures.commands;
      if (!child->Send(command)) return fail("the driver stopped reading");
      if (midCommand && step == life - 1) {
        ::usleep(static_cast<useconds_t>(pick(kMidCommandMicros)));
        trail.push_back(command + " -> (killed in the middle)");
        cut = true;
        cutCommand = command;
        break;
      }
      auto line = child->Answer();
      if (!line) return fail("the driver died by itself after " + command);
      std::string why;
      now = ReadSnapshot(*line, &why);
      if (!now) return fail(why);
      lastTime = now->time;
      trail.push_back(
          command + " -> " +
          (StartAtRest(*now) ? KeptOf(*now).Text() : now->game.value_or("-") + "/" + now->phase.value_or("-")));
      if (std::string broke = CheckState(*now); !broke.empty()) return fail(broke);
      // A board at rest is what the profile keeps, under a popup as well;
      // a popup may pay, so its gold goes into `since` too.
      if (StartAtRest(*now)) {
        const Kept kept = KeptOf(*now);
        if (settled.empty() || !(settled.back() == kept)) {
          settled.push_back(kept);
          stood.push_back(0);
          seenSince = now->time;
        }
        stood.back() = now->time - seenSince;
        figures.highestLevel = std::max(figures.highestLevel, kept.level);
      }
      if (now->bonus && now->game == "RUNNING" && now->phase == "DragItem") bonusBoards.push_back(KeptOf(*now));
      if (StartAtRest(*now) && now->popups.empty()) {
        since.clear();
        rewardSince = false;
        bonusBoards.clear();
      } else if (now->level && now->gold) {
        since.emplace_back(*now->level, *now->gold);
        if (!now->popups.empty() || now->game != "RUNNING") rewardSince = true;
      }
    }
    child->Kill();
    ++figures.kills;
    if (cut) ++figures.midCommand;
    utc += lastTime - lifeStart + 1;

    {
      std::ifstream log(logFile, std::ios::ate);
      logMark = log.tellg();
      if (logMark < 0) logMark = 0;
    }
    auto restarted = start();
    if (!restarted) return fail("the driver does not come up after the kill");
    if (std::string trouble = LoadTrouble(logFile, logMark); !trouble.empty())
      return fail("the save did not load after the kill: " + trouble);
    for (const auto& name : fs::directory_iterator(dataDir))
      if (name.path().filename().string().find("damaged") != std::string::npos)
        return fail("a damaged save was set aside: " + name.path().filename().string());
    if (!StartAtRest(*restarted)) return fail("the restart does not come up on a level at rest");
    const Kept found = KeptOf(*restarted);
    trail.push_back("(restart) -> " + found.Text());
    if (!settled.empty()) {
      switch (JudgeRestart(found, {settled, stood, since, rewardSince, cut, bonusBoards})) {
        case RestartFound::Last:
        case RestartFound::TutorialStart:
          break;
        case RestartFound::StepBefore:
        case RestartFound::UnsavedRun:
          ++figures.lostStep;
          break;
        case RestartFound::PastRest:
          ++figures.pastSettled;
          break;
        case RestartFound::CutAhead:
          ++figures.aheadStep;
          break;
        case RestartFound::Wrong: {
          std::string known;
          for (size_t i = settled.size() > kRemembered + 2 ? settled.size() - kRemembered - 2 : 0; i < settled.size();
               ++i)
            known += "\n      " + settled[i].Text();
          return fail("the restart found " + found.Text() + "\n    the last states answered were:" + known);
        }
      }
    }
    settled.clear();
    settled.push_back(found);
    stood.assign(1, 0.0);
    seenSince = restarted->time;
    since.clear();
    rewardSince = false;
    bonusBoards.clear();
    figures.highestLevel = std::max(figures.highestLevel, found.level);
    first = restarted;
  }
  child->Quit();
  return {};
}

}  // namespace monkey
