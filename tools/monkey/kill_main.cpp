// quorbel-kill: kills the driver with SIGKILL at random moments and checks what
// each restart on the same data folder finds; on a failure exits 1.
#include <cstdio>

#include <CLI/CLI.hpp>

#include "tools/monkey/kill_run.h"

// Turns the options into one KillRun, runs it to its end and prints its figures on one line, with
// the failure text after them if there is one. An empty string from Run means success.
int main(int argc, char** argv) {
  CLI::App cli{"Kills the Quorbel driver at random moments and checks that each restart finds the progress."};
  monkey::KillOptions options;
  cli.add_option("--drive", options.drive, "the driver's executable")->required();
  cli.add_option("--kills", options.kills, "how many kills")->capture_default_str();
  cli.add_option("--seed", options.seed, "the seed of the run")->capture_default_str();
  // The late profile is written into the data folder before the first start, also when --data-dir
  // names that folder.
  cli.add_flag("--late", options.late,
               "start from a player far into the campaign, with gold, a full board and storage");
  cli.add_option("--data-dir", options.dataDir, "the data folder (default: a fresh one, removed after)");
  CLI11_PARSE(cli, argc, argv);

  monkey::KillRun run(options);
  const std::string failure = run.Run();
  const monkey::KillFigures& f = run.Figures();
  // Printed on failure too, so the figures show how far the run got. `lostStep` counts restarts
  // one settled state back as well as those that went back over several unsaved ones.
  std::printf(
      "kill: seed %llu%s: %d kills (%d in the middle of a command), %d commands, %d restarts found the step before "
      "the last, %d found what the cut command won, %d what was answered since the last rest, highest level %d\n",
      static_cast<unsigned long long>(options.seed), options.late ? " late" : "", f.kills, f.midCommand, f.commands,
      f.lostStep, f.aheadStep, f.pastSettled, f.highestLevel);
  if (!failure.empty()) {
    std::fputs(failure.c_str(), stdout);
    return 1;
  }
  return 0;
}
