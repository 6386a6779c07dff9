// Graphics presets. Up to six rows, read from the packaged table in ascending
// screen-density order, row i being level i. On a first start the density
// picks the row; later the level saved in the profile is restored. A row sets
// the target frame rate, vertical sync and resolution scaling. The frame-rate
// meter watches the run's first fight; when it ran too slowly, the next level
// load drops the game to `Low`.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ports/device.h"
#include "core/ports/hub_analytics.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "framework/singleton.h"

namespace engine::ui {
class Text;
}

namespace Tervalo::GameFramework {

class FPSDisplay;

class GameQualityOptions : public MonoSingleton<GameQualityOptions> {
 public:
  enum class GameQualityLevel { None = -1, Low = 0, Mid = 1, High = 2, VeryHigh = 3, UltraHigh = 4, VeryUltraHigh = 5 };
  static constexpr int kMaxRows = 6;

  struct QualityConfig {
    float targetDPI = 360;  // the density this row is for, and the cap of the resolution scaling
    float minFPSDrop = 50;  // a measured average below this drops the game to Low
    int maxFBS = 60;        // target frame rate
    bool isVsyncOff = false;
  };
  struct GameOptions {
    std::vector<QualityConfig> qualityConfigs;
  };

  static std::string LevelName(GameQualityLevel level);
  /// The table from its packaged JSON form; nullopt, with the reason in `error`,
  /// for a text that is not one or whose rows are not in ascending density order.
  static std::optional<GameOptions> ParseOptions(std::string_view text, std::string* error = nullptr);

  /// Neither is owned; both outlive this component. `table` is the packaged JSON text.
  void Connect(DisplaySettings* display, HubAnalytics* analytics, std::string table);
  void SetFpsDisplay(FPSDisplay* display) { fpsDisplay = display; }

  engine::Event<int> qualityChangedEvent;  // the new level

  GameQualityLevel CurrentQualityLevel() const { return _currentQualityLevel; }
  /// A different level is stored, applied (unless None) and announced.
  void SetCurrentQualityLevel(GameQualityLevel level);
  void SetQuality(int level);
  /// Whether `level` names a row of the loaded table.
  bool IsValidLevel(int level) const;

  /// Loads the table and lets the screen density choose; `onDone` runs once
  /// the chosen row is applied.
  void DetectGameOptions(std::function<void()> onDone);
  /// Parses the packaged table unless one with rows is loaded.
  void LoadGameQualityJson();
  const std::optional<GameOptions>& Options() const { return gameOptions; }
  /// The current row, or nullopt at None.
  std::optional<QualityConfig> GetCurrentQualityConfig() const;

  void StartTestingFPS(bool force);
  /// Drops the level when the meter found the game too slow; true when it did.
  bool ApplyDownScaleQuality(bool forceToLowest);
  void CheckDownScale(float fps);
  void CheckForDownScaleQuality();
  void ShowFPS(bool show);
  bool ShouldDownScale() const { return shouldDownScale; }
  /// The screen the rows are applied to; null when not connected.
  const DisplaySettings* Display() const { return display; }

 private:
  void Apply(const QualityConfig& row);
  void AutoSetQualityLevel();

  DisplaySettings* display = nullptr;
  HubAnalytics* analytics = nullptr;
  std::string localGameOptions;
  std::optional<GameOptions> gameOptions;
  engine::Ref<FPSDisplay> fpsDisplay;
  GameQualityLevel _currentQualityLevel = GameQualityLevel::None;
  bool shouldDownScale = false;
  std::function<void()> onDoneSettingQuality;
};

/// The frame-rate meter: over ten intervals of half a second it averages the
/// frame rate and hands the result to the quality options, once per run.
/// While it is shown on screen (the cheat console's "fps on"), a corner of the
/// screen lists the frame rate while counting, the screen's density and
/// resolution, and the quality level with its resolution factor.
class FPSDisplay : public engine::Component {
 public:
  static constexpr int TOTAL_STEPS = 10;
  static constexpr int kScreenSortOrder = 1000;  // above every view and popup

  void SetOptions(GameQualityOptions* options) { this->options = options; }

  /// Starts a measurement unless one was started in this run (or `force`).
  void StartCheckFps(bool force);
  void ResetMedianAndAverage() { median = average = 0; }
  void SetDisplayInfoOnScreen(bool show) { displayInfoOnScreen = show; }
  void SetCanCount(bool count) { canCountFBS = count; }
  bool IsCounting() const { return canCountFBS; }

  float CurrentFPS() const { return currentFPS; }
  float FPSMedian() const { return median; }
  float FPSAverage() const { return average; }
  /// "61.00 FPS (16.4 ms)": the last interval, or the median when shown so.
  const std::string& FormattedFps() const { return formatedFps; }

  void Start() override;
  void Update(float dt) override;
  void OnDestroy() override;

  /// The lines shown on screen, top to bottom ("" for one not shown); empty
  /// while the meter is not on screen.
  std::vector<std::string> ScreenLines() const;

  float updateInterval = 0.5f;  // seconds
  bool showMedian = false;
  float medianLearnrate = 0.05f;

 private:
  void Measure(float dt);
  void RefreshScreen();
  engine::GameObject& BuildScreen();

  engine::Ref<GameQualityOptions> options;
  std::string _defaultScreenDPI;                     // taken when the meter starts
  std::string _defaultScreenHZ;                      // the screen's resolution, taken then too
  engine::Ref<engine::GameObject> screen;            // the on-screen lines' canvas, made when first shown
  std::vector<engine::Ref<engine::ui::Text>> lines;  // fps, density, resolution, quality
  float accum = 0;
  int frames = 0;
  float timeleft = 0;
  float currentFPS = 0, median = 0, average = 0;
  std::string formatedFps;
  bool displayInfoOnScreen = false;
  bool canCountFBS = false;
  int steps = 0;
  float totalFPS = 0;
  bool isChecked = false;
};

}  // namespace Tervalo::GameFramework
