// The HUD of the timed bonus level: the level's HUD (shop, storage, fight and
// speed; no skip) with the fight's countdown and the three end alerts that the
// bonus level awaits before its reward popup. Pressing fight also sets the
// moment from which the next bonus level may be entered.
//
// An alert is posed, not played: its way in runs over 0.5 s with a quadratic
// ease-in of its pose (0 to 1), it holds for a second of game time, and its
// way out runs the pose back to 0 over 0.5 s. The pose scales the banner up
// with an overshoot, fades it in and tilts it; the win banner also throws
// sparks. The alert label takes the gradient preset of its kind.
#pragma once

#include <array>
#include <string>

#include "battle/bonus/bonus_view.h"
#include "engine/core/ref.h"
#include "engine/ui/text_style.h"
#include "ui/hud/hud.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine::ui

namespace Quorbel {

class BonusHUD final : public HUD, public BonusView {
 public:
  static constexpr int LOSE_COLOR = 0;
  static constexpr int TIMEOUT_COLOR = 0;
  static constexpr int WIN_COLOR = 1;
  static constexpr double WAITING_TIMER = 1.0;  // seconds an alert holds
  static constexpr float ANIM_TIMER = 0.5f;     // seconds of an alert's way in, and of its way out
  static constexpr const char* kWinText = "YOU WIN";
  static constexpr const char* kLoseText = "DEFEATED!";
  static constexpr const char* kTimeoutText = "TIMEOUT";

  // ---- set on the template ----------------------------------------------------------
  engine::Ref<engine::GameObject> countdownGroup;
  engine::Ref<engine::ui::Text> timer;
  engine::Ref<engine::GameObject> alert;  // the banner that the alerts pose
  engine::Ref<engine::ui::Text> alertText;
  engine::Ref<engine::ui::Image> ribbon;     // tinted by the alert's kind, as its text is
  std::array<glm::vec4, 2> ribbonColours{};  // by the gradient index
  engine::Ref<engine::GameObject> sparks;    // thrown by the win alert
  std::array<engine::ui::TextStyle, 2> gradientColors{};

  /// "{mm}:{ss}", the minutes padded to two digits and never cut.
  static std::string GetTimerString(int second);

  void UpdateTimer(int second) override;
  void SetActiveCountDown(bool show) override;
  void OnStartFight() override;
  engine::Task<> ShowWinAlert() override;
  engine::Task<> ShowLoseAlert() override;
  engine::Task<> ShowTimeout() override;
  void SetActiveSpeedUpGroup(bool show) override { HUD::SetActiveSpeedUpGroup(show); }
  /// Plays one alert: way in, hold, way out.
  engine::Task<> ShowAnimation(std::string text, engine::ui::TextStyle colorGradient, std::string animName);

  /// The pose of the running alert, 0 (gone) to 1 (fully in), and its state's name.
  float AlertPose() const { return pose; }
  const std::string& AlertState() const { return state; }

 private:
  void Pose(float value);

  float pose = 0;
  std::string state;
};

}  // namespace Quorbel
