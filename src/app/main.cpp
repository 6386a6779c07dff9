// Quorbel on the desktop: a portrait window standing in for a phone.
#include <chrono>
#include <cstdio>
#include <thread>

#include <CLI/CLI.hpp>

#include "app/app.h"
#include "app/desktop_platform.h"

namespace {

// `size` is written only on success. "540x960" is read as 540, 'x' and 960; both numbers must lie
// within 240 to 8192, so "200x960" is refused and the caller's value stays untouched.
bool ParseSize(const std::string& text, glm::ivec2& size) {
  int w = 0, h = 0;
  char x = 0;
  if (std::sscanf(text.c_str(), "%d%c%d", &w, &x, &h) != 3 || (x != 'x' && x != 'X') || w < 240 || h < 240 ||
      w > 8192 || h > 8192)
    return false;
  size = {w, h};
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Quorbel: buy animal heroes, merge them and send them to fight."};
  std::string dataDir, remoteConfig, sizeText = "540x960";
  cli.add_option("--data-dir", dataDir,
                 "where the save, preferences and caches live (default: the user's data folder)");
  cli.add_option("--remote-config", remoteConfig, "remote configuration: a JSON file or an http(s) address");
  cli.add_option("--size", sizeText, "window size in pixels, WxH")->capture_default_str();
  cli.set_version_flag("--version", std::string("Quorbel ") + QUORBEL_VERSION);
  CLI11_PARSE(cli, argc, argv);

  glm::ivec2 size;
  // A size that is refused ends with status 2 before the data folder or window is opened; the
  // failures further down end with 1.
  if (!ParseSize(sizeText, size)) {
    std::fprintf(stderr, "quorbel: --size takes WxH in pixels, such as 540x960\n");
    return 2;
  }

  std::string error;
  auto desktop = quorbel::DesktopPlatform::Open({.dataDir = dataDir, .windowSize = size}, &error);
  if (!desktop) {
    std::fprintf(stderr, "quorbel: %s\n", error.c_str());
    return 1;
  }

  // Declared after `desktop` and so destroyed before it: the window and data folder outlive the
  // game that was handed their platform.
  quorbel::App app({.remoteConfig = remoteConfig, .seed = desktop->Seed()}, desktop->Platform());
  if (!app.Start(&error)) {
    std::fprintf(stderr, "quorbel: %s\n", error.c_str());
    return 1;
  }
  return desktop->Run(app);
}
