/*
 * Turns a JSON list of presets into display settings and lowers them when the measured frame rate
 * is poor. Detection parses the table, picks a row by screen density and sends it through
 * `SetCurrentQualityLevel`, which stores the level, applies the row and raises the event.
 * `Connect` must come first, because it supplies both the table text and the display. `FPSDisplay`
 * measures in `Update` and reports to `CheckDownScale`, which only sets a flag. The level drops
 * later, when `ApplyDownScaleQuality` consumes that flag.
 */
#include "core/quality/game_quality_options.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"

namespace Tervalo::GameFramework {

namespace {
constexpr float kMeterSmoothing = 0.1f;  // share of each interval in the running average
constexpr float kDpiFactorScale = 1000;  // density to resolution-scaling factor

// The on-screen lines: canvas units from the top left, on the game's own canvas,
// so that the longest line fits across a narrow phone.
constexpr float kLineFontSize = 50;
constexpr glm::vec2 kLineBox{1000, 150};
constexpr float kLineX = 10;
constexpr float kLineY[] = {40, 150, 200, 250};  // fps, density, resolution, quality
}  // namespace

std::string GameQualityOptions::LevelName(GameQualityLevel level) {
  switch (level) {
    case GameQualityLevel::None:
      return "None";
    case GameQualityLevel::Low:
      return "Low";
    case GameQualityLevel::Mid:
      return "Mid";
    case GameQualityLevel::High:
      return "High";
    case GameQualityLevel::VeryHigh:
      return "VeryHigh";
    case GameQualityLevel::UltraHigh:
      return "UltraHigh";
    case GameQualityLevel::VeryUltraHigh:
      return "VeryUltraHigh";
  }
  return std::to_string(static_cast<int>(level));
}

// All or nothing: one bad row rejects the whole table. A field that is absent keeps the default
// from `QualityConfig`, and an empty array is accepted as a table without rows.
std::optional<GameQualityOptions::GameOptions> GameQualityOptions::ParseOptions(std::string_view text,
                                                                                std::string* error) {
  auto fail = [&](std::string why) -> std::optional<GameOptions> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  // With exceptions switched off, malformed text comes back as a discarded value instead of
  // throwing.
  auto json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return fail("not a JSON object");
  auto rows = json.find("qualityConfigs");
  if (rows == json.end() || !rows->is_array()) return fail("no qualityConfigs array");
  if (rows->size() > kMaxRows) return fail("more than six presets");
  GameOptions out;
  for (auto& row : *rows) {
    if (!row.is_object()) return fail("a preset is not an object");
    QualityConfig c;
    // `value` falls back to the default only for an absent key. A key of the wrong kind, such as
    // "60" in quotes for `maxFBS`, still throws.
    try {
      c.targetDPI = row.value("targetDPI", c.targetDPI);
      c.minFPSDrop = row.value("minFPSDrop", c.minFPSDrop);
      c.maxFBS = row.value("maxFBS", c.maxFBS);
      c.isVsyncOff = row.value("isVsyncOff", c.isVsyncOff);
    } catch (const nlohmann::json::exception&) {
      return fail("a preset holds a value of the wrong kind");
    }
    // `minFPSDrop` may be zero or negative; such a row never asks for a lower level, because
    // `CheckDownScale` needs a positive rate below it.
    if (!std::isfinite(c.targetDPI) || c.targetDPI <= 0 || !std::isfinite(c.minFPSDrop) || c.maxFBS <= 0)
      return fail("a preset holds a value out of range");
    // The binary search in `AutoSetQualityLevel` depends on this order. Equal densities pass, and
    // the first of them is then the one chosen.
    if (!out.qualityConfigs.empty() && c.targetDPI < out.qualityConfigs.back().targetDPI)
      return fail("presets are not in ascending targetDPI order");
    out.qualityConfigs.push_back(c);
  }
  return out;
}

// Only stores its arguments. The text is parsed by `LoadGameQualityJson`, so a table given after
// rows were loaded has no effect.
void GameQualityOptions::Connect(DisplaySettings* displaySettings, HubAnalytics* hubAnalytics, std::string table) {
  display = displaySettings;
  analytics = hubAnalytics;
  localGameOptions = std::move(table);
}

bool GameQualityOptions::IsValidLevel(int level) const {
  return gameOptions && level >= 0 && level < static_cast<int>(gameOptions->qualityConfigs.size());
}

// An equal level returns before the row is applied and the event raised. The new level is stored
// before either, so a callback that reads `CurrentQualityLevel` sees the new value.
void GameQualityOptions::SetCurrentQualityLevel(GameQualityLevel level) {
  if (level == _currentQualityLevel) return;
  const int index = static_cast<int>(level);
  if (level != GameQualityLevel::None && !IsValidLevel(index)) {
    engine::LogError("Quality level " + std::to_string(index) + " has no preset; ignored");
    return;
  }
  _currentQualityLevel = level;
  // None passes the check above with index -1, so it must not reach the lookup. For other levels
  // that check has proved that the table exists and the index fits.
  if (level != GameQualityLevel::None) Apply(gameOptions->qualityConfigs[static_cast<size_t>(index)]);
  qualityChangedEvent.Raise(index);
}

// The cast takes any int; the setter does the range check. With six rows, 7 is logged and ignored,
// while -1 selects None.
void GameQualityOptions::SetQuality(int level) { SetCurrentQualityLevel(static_cast<GameQualityLevel>(level)); }

void GameQualityOptions::Apply(const QualityConfig& row) {
  if (display) {
    display->SetTargetFrameRate(row.maxFBS);
    if (row.isVsyncOff) display->SetVsyncCount(0);
    // The row's density is a cap, not a target. With a row of 360, a screen of 440 gives 0.36,
    // while a screen of 320 keeps its own density and gives 0.32.
    display->SetResolutionDpiFactor(std::min(display->ScreenDpi(), row.targetDPI) / kDpiFactorScale);
  }
  // The member is emptied before the call, so the callback runs once and may itself start another
  // detection without its new callback being wiped. It runs even without a display, and before
  // `qualityChangedEvent`.
  if (auto done = std::exchange(onDoneSettingQuality, nullptr)) done();
}

void GameQualityOptions::DetectGameOptions(std::function<void()> onDone) {
  // Stored first, because the row can be applied, and the callback run, before this method
  // returns.
  onDoneSettingQuality = std::move(onDone);
  LoadGameQualityJson();
  AutoSetQualityLevel();
}

void GameQualityOptions::LoadGameQualityJson() {
  if (gameOptions && !gameOptions->qualityConfigs.empty()) return;
  std::string error;
  // A failed parse leaves no table, so a later call tries again.
  gameOptions = ParseOptions(localGameOptions, &error);
  if (!gameOptions) engine::LogError("Quality presets could not be read: " + error);
}

void GameQualityOptions::AutoSetQualityLevel() {
  if (!gameOptions || gameOptions->qualityConfigs.empty()) {
    SetCurrentQualityLevel(GameQualityLevel::None);
    return;
  }
  // Rows and screen density are both cut to whole numbers before they are compared. Without a
  // display the density is 0, which selects the first row.
  std::vector<int> dpis;
  for (auto& row : gameOptions->qualityConfigs) dpis.push_back(static_cast<int>(row.targetDPI));
  const int density = display ? static_cast<int>(display->ScreenDpi()) : 0;
  // The first row at or above the density; past the last row, the last row.
  auto at = std::lower_bound(dpis.begin(), dpis.end(), density);
  // For rows 300, 400 and 500, a density of 420 gives index 2. A density of 600 gives 3, one past
  // the end, and is stepped back to 2.
  int index = static_cast<int>(at - dpis.begin());
  if (index == static_cast<int>(dpis.size())) index--;
  auto level = static_cast<GameQualityLevel>(index);
  SetCurrentQualityLevel(level);
  if (analytics) analytics->LogAutoQuality(LevelName(level));
}

std::optional<GameQualityOptions::QualityConfig> GameQualityOptions::GetCurrentQualityConfig() const {
  const int index = static_cast<int>(_currentQualityLevel);
  if (!gameOptions || !IsValidLevel(index)) return std::nullopt;
  return gameOptions->qualityConfigs[static_cast<size_t>(index)];
}

void GameQualityOptions::StartTestingFPS(bool force) {
  // Low has no level beneath it and None has no row to compare with, so neither is measured.
  if (_currentQualityLevel == GameQualityLevel::Low || _currentQualityLevel == GameQualityLevel::None) return;
  if (!gameOptions || gameOptions->qualityConfigs.empty()) return;
  if (auto* meter = fpsDisplay.Get()) meter->StartCheckFps(force);
}

void GameQualityOptions::CheckDownScale(float fps) {
  auto row = GetCurrentQualityConfig();
  // The meter reports 0 until an interval has finished, and that must not count as slow. A rate
  // equal to the limit also passes. The flag is only set here, so a later good reading does not
  // withdraw it.
  if (row && fps > 0 && fps < row->minFPSDrop) shouldDownScale = true;
}

// Judges by the latest interval, not the ten-interval mean, and then stops the count.
void GameQualityOptions::CheckForDownScaleQuality() {
  if (auto* meter = fpsDisplay.Get()) {
    CheckDownScale(meter->CurrentFPS());
    meter->SetCanCount(false);
  }
}

bool GameQualityOptions::ApplyDownScaleQuality(bool forceToLowest) {
  if (!shouldDownScale) return false;
  // Cleared before the level is examined, so one slow measurement is acted on once, even at Low.
  shouldDownScale = false;
  if (_currentQualityLevel == GameQualityLevel::Low) {
    if (analytics) analytics->LogDownScaleUnderLowest();
    return false;
  }
  // One step takes High (2) to Mid (1). The floor of 0 keeps the step from landing on None.
  auto lower = forceToLowest ? GameQualityLevel::Low
                             : static_cast<GameQualityLevel>(std::max(0, static_cast<int>(_currentQualityLevel) - 1));
  SetCurrentQualityLevel(lower);
  engine::LogError("=====Downscale graphic to : " + LevelName(lower));
  if (analytics) analytics->LogDownScaleQuality(LevelName(lower));
  return true;
}

void GameQualityOptions::ShowFPS(bool show) {
  if (auto* meter = fpsDisplay.Get()) {
    meter->SetDisplayInfoOnScreen(show);
    meter->SetCanCount(show);
  }
}

// ---- the meter -----------------------------------------------------------------

void FPSDisplay::StartCheckFps(bool force) {
  if (isChecked && !force) return;
  steps = 0;
  totalFPS = 0;
  currentFPS = 0;
  timeleft = updateInterval;
  isChecked = true;
  canCountFBS = true;
}

// Density and resolution are read once, so `SetOptions` has to come before this for the density to
// be known; otherwise it is shown as zero.
void FPSDisplay::Start() {
  const GameQualityOptions* quality = options.Get();
  const DisplaySettings* screenSettings = quality ? quality->Display() : nullptr;
  _defaultScreenDPI = fmt::format("{}", screenSettings ? screenSettings->ScreenDpi() : 0.0f);
  const glm::ivec2 size = GetWorld().input.ScreenSize();
  _defaultScreenHZ = fmt::format("{} x {}", size.x, size.y);
}

// Measuring first lets the screen show an interval's result in the same frame.
void FPSDisplay::Update(float dt) {
  Measure(dt);
  RefreshScreen();
}

void FPSDisplay::OnDestroy() {
  // The canvas outlives scene changes, so it has to be removed together with its meter.
  if (engine::GameObject* canvas = screen.Get()) canvas->Destroy();
}

std::vector<std::string> FPSDisplay::ScreenLines() const {
  std::vector<std::string> shown;
  const engine::GameObject* canvas = screen.Get();
  if (!canvas || !canvas->ActiveSelf()) return shown;
  for (const auto& line : lines) {
    const engine::ui::Text* text = line.Get();
    shown.push_back(text && text->Owner().ActiveSelf() ? text->text : std::string());
  }
  return shown;
}

engine::GameObject& FPSDisplay::BuildScreen() {
  engine::World& world = GetWorld();
  engine::GameObject& canvas = engine::ui::AddCanvas(world, {.name = "FPSDisplay", .sortOrder = kScreenSortOrder});
  world.DontDestroyOnLoad(canvas);
  const engine::ui::TextStyle style{.size = kLineFontSize, .align = {0, 1}, .wrap = false, .shrinkToFit = false};
  lines.clear();
  // The lines hang from the top left corner, so the distance down is negated.
  for (float y : kLineY)
    lines.emplace_back(&engine::ui::AddLabel(
        canvas, {.at = {kLineX, -y}, .style = style, .size = kLineBox, .name = "line", .anchor = {0, 1}}));
  screen = &canvas;
  return canvas;
}

void FPSDisplay::RefreshScreen() {
  engine::GameObject* canvas = screen.Get();
  if (!displayInfoOnScreen) {
    if (canvas && canvas->ActiveSelf()) canvas->SetActive(false);
    return;
  }
  // Built on the first showing, so a meter that stays hidden creates no canvas.
  if (!canvas) canvas = &BuildScreen();
  if (!canvas->ActiveSelf()) canvas->SetActive(true);
  const GameQualityOptions* quality = options.Get();
  const DisplaySettings* screenSettings = quality ? quality->Display() : nullptr;
  const std::string level = GameQualityOptions::LevelName(quality ? quality->CurrentQualityLevel()
                                                                  : GameQualityOptions::GameQualityLevel::None);
  // The order matches `kLineY`, and the frame rate must stay at index 0 for the visibility test
  // below.
  const std::string texts[] = {
      formatedFps,
      "nativeDPI: " + _defaultScreenDPI,
      "nativeResolution: " + _defaultScreenHZ,
      fmt::format("AutoQuality: {} {}", level, screenSettings ? screenSettings->ResolutionDpiFactor() : 0.0f),
  };
  for (size_t i = 0; i < lines.size() && i < std::size(texts); ++i) {
    engine::ui::Text* text = lines[i].Get();
    if (!text) continue;
    text->SetText(texts[i]);
    // The frame rate shows only while counting; the rest always.
    const bool visible = i != 0 || canCountFBS;
    if (text->Owner().ActiveSelf() != visible) text->Owner().SetActive(visible);
  }
}

void FPSDisplay::Measure(float dt) {
  // The interval sum divides by `dt`, so a zero step has to be left out.
  if (!canCountFBS || dt <= 0) return;
  timeleft -= dt;
  accum += GetWorld().time.timeScale / dt;
  frames++;
  if (timeleft > 0) return;

  // The mean of the single-frame rates, not frames over time. Frames of 0.01 s and 0.04 s at time
  // scale 1 give (100 + 25) / 2 = 62.5, though two frames in 0.05 s are 40 per second.
  currentFPS = accum / static_cast<float>(frames);
  totalFPS += currentFPS;
  average += (std::fabs(currentFPS) - average) * kMeterSmoothing;
  const float gap = currentFPS - median;
  // The median creeps toward each reading. With an average of 60 and a rate of 0.05 the step is 3,
  // so 50 moves to 53 for a reading of 60. Capping the step at the gap prevents overshoot.
  median += (gap > 0 ? 1.0f : gap < 0 ? -1.0f : 0.0f) * std::min(average * medianLearnrate, std::fabs(gap));
  const float shown = showMedian ? median : currentFPS;
  formatedFps = fmt::format("{:.2f} FPS ({:.1f} ms)", shown, shown != 0 ? 1000.0f / shown : 0.0f);
  accum = 0;
  frames = 0;
  timeleft = updateInterval;
  steps++;
  if (steps != TOTAL_STEPS) return;

  // The tenth interval ends the measurement; later intervals (while shown) never check again.
  if (!displayInfoOnScreen) canCountFBS = false;
  // Reached only at exactly ten steps, so the divisor matches the intervals summed. A total of 450
  // gives 45, which is too slow for a row with a limit of 50.
  const float mean = totalFPS / TOTAL_STEPS;
  if (auto* quality = options.Get()) quality->CheckDownScale(mean);
  engine::LogInfo(fmt::format("=====Avarage FPS to check downscale is: {}", mean));
  totalFPS = 0;
}

}  // namespace Tervalo::GameFramework
