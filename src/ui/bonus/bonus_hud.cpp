/*
 * Sets the moment the next bonus level opens when a fight starts, and runs the end alerts through
 * one coroutine that poses the banner again each frame. The three alert calls differ only in text,
 * gradient and state name. That name decides the ribbon, the sparks and the side the banner tilts
 * to.
 */
#include "ui/bonus/bonus_hud.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "battle/bonus/bonus_time.h"
#include "core/hub/game_master.h"
#include "core/profile/user_profile.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/hud_kit.h"

namespace Quorbel {

namespace {

constexpr float kOvershoot = 1.70158f;  // of the banner's growth
constexpr float kTilt = 0.12f;          // radians the banner turns on its way in

// Runs from 0 at t = 0 to 1 at t = 1 with a peak near 1.1 at about t = 0.58, so the banner swells
// past full size and settles.
float BackOut(float t) {
  const float u = t - 1;
  return 1 + (kOvershoot + 1) * u * u * u + kOvershoot * u * u;
}

}  // namespace

std::string BonusHUD::GetTimerString(int second) { return fmt::format("{:02}:{:02}", second / 60, second % 60); }

void BonusHUD::UpdateTimer(int second) {
  if (engine::ui::Text* label = timer.Get()) label->SetText(GetTimerString(second));
}

void BonusHUD::SetActiveCountDown(bool show) { SetShown(countdownGroup, show); }

void BonusHUD::OnStartFight() {
  HUD::OnStartFight();
  GameMaster* hub = GameMaster::Instance(GetWorld());
  if (!hub) return;
  // An absolute moment, not a duration: BonusGroup subtracts the current time from it to get the
  // wait left.
  hub->GetUserProfile().SetNextBonusTimer(NowInSeconds(GetWorld()) + hub->GetBonusCountdownTimerInSeconds());
}

engine::Task<> BonusHUD::ShowWinAlert() { return ShowAnimation(kWinText, gradientColors[WIN_COLOR], "win"); }
engine::Task<> BonusHUD::ShowLoseAlert() { return ShowAnimation(kLoseText, gradientColors[LOSE_COLOR], "defeat"); }
engine::Task<> BonusHUD::ShowTimeout() { return ShowAnimation(kTimeoutText, gradientColors[TIMEOUT_COLOR], "timeout"); }

engine::Task<> BonusHUD::ShowAnimation(std::string text, engine::ui::TextStyle colorGradient, std::string animName) {
  // The HUD can be destroyed while this waits, so self is tested after each co_await before a
  // member is touched.
  const engine::Ref<BonusHUD> self(this);
  state = std::move(animName);
  if (engine::ui::Text* label = alertText.Get()) {
    label->SetText(std::move(text));
    label->style = colorGradient;
  }
  const bool won = state == "win";
  if (engine::ui::Image* band = ribbon.Get()) band->colour = ribbonColours[won ? WIN_COLOR : LOSE_COLOR];
  SetShown(sparks, won);
  // One step a frame, on the frame's own clock.
  float t = 0;
  Pose(0);
  SetShown(alert, true);
  while (t < ANIM_TIMER) {
    t = std::min(t + GetWorld().time.deltaTime, ANIM_TIMER);
    // Doubling t maps the 0.5 s of ANIM_TIMER onto 0 to 1, so the 2 must change with that
    // constant: t = 0.25 poses 0.25, t = 0.5 poses 1.
    Pose((2 * t) * (2 * t));
    co_await engine::NextFrame();
    if (!self) co_return;
  }
  co_await engine::Delay(WAITING_TIMER);
  if (!self) co_return;
  while (t > 0) {
    t = std::max(t - GetWorld().time.deltaTime, 0.0f);
    Pose((2 * t) * (2 * t));
    co_await engine::NextFrame();
    if (!self) co_return;
  }
  SetShown(alert, false);
  SetShown(sparks, false);
}

void BonusHUD::Pose(float value) {
  pose = value;
  engine::GameObject* banner = alert.Get();
  if (!banner) return;
  const float grow = BackOut(std::clamp(value, 0.0f, 1.0f));
  banner->transform.localScale = glm::vec3(std::max(grow, 0.0f));
  const float sign = state == "win" ? -1.0f : 1.0f;
  banner->transform.localRotation = glm::angleAxis(sign * kTilt * (1 - value), glm::vec3(0, 0, 1));
  // Full opacity comes at a pose of 2/3, before the banner has finished turning upright.
  if (auto* group = banner->Get<engine::ui::CanvasGroup>()) group->alpha = std::clamp(value * 1.5f, 0.0f, 1.0f);
}

}  // namespace Quorbel
