// quorbel-monkey: plays the real game at random and checks it after every
// action; on a failure prints how to replay it and exits 1.
#include <cstdio>

#include <CLI/CLI.hpp>

#include "tools/monkey/monkey.h"

// Returns 0 when the run held and 1 when Run gave a failure text. Help or a bad option ends main
// earlier, inside CLI11_PARSE.
int main(int argc, char** argv) {
  CLI::App cli{"Plays Quorbel at random through the driver and checks the game after every action."};
  monkey::MonkeyOptions options;
  cli.add_option("--seed", options.seed, "the seed of the run (and of the game)")->capture_default_str();
  cli.add_option("--actions", options.actions, "how many actions to play")->capture_default_str();
  cli.add_flag("--late", options.late,
               "start from a player far into the campaign, with gold, a full board and storage");
  cli.add_option("--data-dir", options.dataDir, "the data folder to play on (default: a fresh one, removed after)");
  cli.add_option("--trail", options.trail, "how many of the last actions a failure lists")->capture_default_str();
  CLI11_PARSE(cli, argc, argv);

  monkey::Monkey run(options);
  // Run comes before the figures are read, because it fills them as it plays. They are printed for
  // a failed run too, but game time is added only when a start is stopped, so a failure leaves out
  // its last start.
  const std::string failure = run.Run();
  const monkey::MonkeyFigures& f = run.Figures();
  std::printf(
      "monkey: seed %llu%s: %d actions (%d taps, %d drags, %d refused), %d restarts, %d levels won, highest level %d, "
      "highest gold %lld, %.0f s of game time\n",
      static_cast<unsigned long long>(options.seed), options.late ? " late" : "", f.actions, f.taps, f.drags, f.refused,
      f.restarts, f.levelsWon, f.highestLevel, static_cast<long long>(f.highestGold), f.gameSeconds);
  if (!failure.empty()) {
    // Written with fputs, so a percent sign in the report is not taken as a format.
    std::fputs(failure.c_str(), stdout);
    return 1;
  }
  return 0;
}
