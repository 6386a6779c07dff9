// quorbel-drive: plays the real game headless, one command a line on standard
// input, one line of JSON state on standard output; the log goes to standard error.
#include <cstdio>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "tools/drive/driver.h"

// Reads the options, starts one driver, then answers each input line with one output line until
// the driver reports that it has finished. Exit codes tell the stages apart: 2 for a bad size, 1
// when the game does not start, 0 after `quit` or the end of input.
int main(int argc, char** argv) {
  CLI::App cli{"Drives Quorbel headless: reads commands, answers with the game's state as JSON."};
  quorbel::DriverOptions options;
  std::string size = "540x960";
  cli.add_option("--data-dir", options.dataDir, "the game's data folder")->required();
  cli.add_option("--remote-config", options.remoteConfig, "remote configuration: a JSON file or an http(s) address");
  cli.add_option("--size", size, "screen size in pixels, WxH")->capture_default_str();
  cli.add_option("--seed", options.seed, "the seed of the game's random generator")->capture_default_str();
  cli.add_option("--now", options.now, "the local wall time at the first frame")->capture_default_str();
  cli.footer(
      "Commands, one a line: state, wait SECONDS, tap NAME, drag FROM TO, where NAME, press X Y, move X Y,\n"
      "release, back, type TEXT, away MINUTES, ads fill|none|hang|fail, network on|off, shot FILE, quit.\n"
      "disk full|room: from now on every save fails as on a device with no space left / the space is back.");
  CLI11_PARSE(cli, argc, argv);
  // The numbers go straight into the options, so this must come before the driver takes its copy:
  // "540x960" gives x 540 and y 960, while "540" fills only x and "32x960" has a side under 64, so
  // both are refused.
  if (std::sscanf(size.c_str(), "%dx%d", &options.size.x, &options.size.y) != 2 || options.size.x < 64 ||
      options.size.y < 64) {
    std::fprintf(stderr, "quorbel-drive: --size takes WxH in pixels, such as 540x960\n");
    return 2;
  }

  quorbel::Driver driver(options);
  std::string error;
  if (!driver.Start(&error)) {
    std::fprintf(stderr, "quorbel-drive: %s\n", error.c_str());
    return 1;
  }
  std::string line;
  while (!driver.Finished()) {
    // End of input becomes a `quit` command, so the loop still ends through Finished() and the
    // last answer is printed too.
    if (!std::getline(std::cin, line)) line = "quit";
    std::cout << driver.Execute(line) << '\n' << std::flush;  // whoever drives us waits for each answer
  }
  return 0;
}
