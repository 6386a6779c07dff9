#include "tools/bench/bench_game.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include <GLES3/gl3.h>
#include <nlohmann/json.hpp>

#include "app/app.h"
#include "battle/board/faction_board.h"
#include "battle/level/level.h"
#include "content/services/services_boot.h"
#include "core/flow/game.h"
#include "core/hub/game_master.h"
#include "core/quality/game_quality_options.h"
#include "engine/scene/world.h"
#include "platform/desktop/sdl_window.h"
#include "platform/window.h"

namespace quorbel::bench {

namespace {

constexpr double kMaxStartSeconds = 10;        // far more than the start-up takes
constexpr int kMaxFillFrames = 600;            // for a board's heroes to stand
constexpr int kLeaveFrames = 2;                // the old level is gone
constexpr int kLevelLoadFrames = 600;          // ten seconds: far more than a level takes to load
constexpr int kPopupComeFrames = 90;           // popups open within a second or two of the level
constexpr int kPopupPolls = 40;                // tenths of a second to wait for a popup to close
constexpr int kSettleFrames = 30;              // after the boards are filled
constexpr int kPopupFrames = 6;                // between looks at the popups
constexpr int kEffectsFromQuality = 2;         // the settings turn shadows and effects on from this level
constexpr double kFrame = 1.0 / 60;            // seconds of virtual time a frame, as the driver's
constexpr double kShortestFrame = 1.0 / 1000;  // seconds; the first frame, and the clock's resolution
constexpr double kLongestFrame = 0.25;         // as the desktop's frame loop counts a longer gap

using Json = nlohmann::ordered_json;

bool HasControl(const Json& state, const char* name) {
  for (const Json& control : state["controls"])
    if (control["name"] == name) return true;
  return false;
}

}  // namespace

double NowMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

struct BenchGame::Window {
  std::unique_ptr<platform::Window> window;
};

BenchGame::BenchGame(const BenchOptions& options)
    : options(options), driver(DriverOptions{.dataDir = options.dataDir, .size = options.size}) {}

BenchGame::~BenchGame() = default;

bool BenchGame::Start(std::string* error) {
  if (options.draw) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);  // software drawing, no display needed
    auto opened = platform::OpenDesktopWindow({.title = "Quorbel", .size = options.size, .vsync = false});
    if (!opened) {
      *error = opened.Error();
      return false;
    }
    window = std::make_unique<Window>();
    window->window = std::move(*opened);
  }
  return driver.Start(error);
}

void BenchGame::Step() {
  if (!options.realTime) {
    driver.Step();
    clockSeconds += kFrame;
    return;
  }
  const double seconds = std::clamp(lastFrameMs / 1000.0, kShortestFrame, kLongestFrame);
  driver.Step(static_cast<float>(seconds));
  clockSeconds += seconds;
}

FrameDraw BenchGame::Draw() {
  if (!window) return {};
  const double start = NowMs();
  const App::DrawResult drawn = Game().Draw(options.size);
  glFinish();  // the software rasteriser works on its own threads: wait for the picture
  window->window->SwapBuffers();
  return {drawn.drawCalls, drawn.triangles, NowMs() - start};
}

void BenchGame::Run(int frames) {
  for (int i = 0; i < frames; ++i) {
    const double start = NowMs();
    Step();
    if (drawing) Draw();
    lastFrameMs = NowMs() - start;
    if (onFrame) onFrame(lastFrameMs);
  }
}

Quorbel::Level* BenchGame::Level() { return Game().World().FindObjectOfType<Quorbel::Level>(true); }

bool BenchGame::WaitForBoard() {
  for (const double start = clockSeconds; clockSeconds - start < kMaxStartSeconds;) {
    const auto* boot = Game().World().FindObjectOfType<content::ServicesBoot>(true);
    const Quorbel::Level* level = Level();
    if (boot && boot->Done() && level && level->GetState() >= Quorbel::Level::State::DragItem) return true;
    Run(1);
  }
  return false;
}

bool BenchGame::OpenLevel(int number, const std::string& ours, const std::string& theirs, std::string* error) {
  engine::World& world = Game().World();
  GameMaster* hub = world.FindObjectOfType<GameMaster>(true);
  ::Game* flow = world.FindObjectOfType<::Game>(true);
  if (!hub || !flow) {
    *error = "the game has no flow to open a level with";
    return false;
  }
  hub->GetUserProfile().SetCurrentLevel(number - 1);
  flow->RestartLevel();
  // The old level goes first, then the new one loads and its popups come in.
  Run(kLeaveFrames);
  for (int frame = 0; frame < kLevelLoadFrames; ++frame) {
    const Quorbel::Level* level = Level();
    if (level && level->GetState() >= Quorbel::Level::State::DragItem) break;
    Run(1);
  }
  Run(kPopupComeFrames);
  // The boss's warning goes with a tap; the day's reward waits behind it.
  for (int poll = 0; poll < kPopupPolls; ++poll) {
    const Json state = Json::parse(driver.StateJson());
    if (state["popups"].empty()) break;
    if (HasControl(state, "anywhere")) {
      driver.Execute("tap anywhere");
    } else if (HasControl(state, "close")) {
      driver.Execute("tap close");
    }
    Run(kPopupFrames);
  }
  Quorbel::Level* level = Level();
  if (!level || level->GetState() != Quorbel::Level::State::DragItem) {
    *error = "level " + std::to_string(number) + " did not wait for the player";
    return false;
  }
  if (!theirs.empty()) level->EnemyBoard()->RemoveAllItems();
  if (!ours.empty()) level->OurBoard()->RemoveAllItems();
  engine::Task<> fill = [](Quorbel::Level& l, std::string o, std::string e) -> engine::Task<> {
    if (!e.empty()) co_await l.EnemyBoard()->InitGameBoard(e, Quorbel::FactionSide::ENEMY_SIDE);
    if (!o.empty()) co_await l.OurBoard()->InitGameBoard(o, Quorbel::FactionSide::OUR_SIDE);
  }(*level, ours, theirs);
  for (int i = 0; i < kMaxFillFrames && !fill.Done(); ++i) Run(1);
  if (!fill.Done()) {
    *error = "the boards of level " + std::to_string(number) + " were never filled";
    return false;
  }
  Run(kSettleFrames);
  return true;
}

void BenchGame::StartFight() {
  if (Quorbel::Level* level = Level()) level->StartFight();
}

bool BenchGame::Fighting() {
  Quorbel::Level* level = Level();
  return level && level->IsFighting();
}

void BenchGame::SetQuality(int level) {
  engine::World& world = Game().World();
  if (GameMaster* hub = world.FindObjectOfType<GameMaster>(true)) hub->SetActiveEffect(level >= kEffectsFromQuality);
  using Tervalo::GameFramework::GameQualityOptions;
  if (GameQualityOptions* quality = GameQualityOptions::Instance(world)) quality->SetQuality(level);
}

}  // namespace quorbel::bench
