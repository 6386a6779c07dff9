#include "ui/bonus/bonus_group.h"

#include <algorithm>
#include <cmath>

#include "battle/bonus/bonus_time.h"
#include "core/hub/game_master.h"
#include "core/profile/user_profile.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "ui/hud_kit.h"

namespace Quorbel {

void BonusGroup::OnEnable() { CheckStatus(); }

void BonusGroup::OnApplicationPause(bool paused) {
  if (!paused) CheckStatus();
}

void BonusGroup::CheckStatus() {
  SetShown(activeGroup, false);
  SetShown(deactiveGroup, false);
  counting = false;
  GameMaster* hub = GameMaster::Instance(GetWorld());
  if (!hub || hub->CurrentLevel() < hub->GetGameParams().BonusLevel) return;
  remain = hub->GetUserProfile().NextBonusTimer() - NowInSeconds(GetWorld());
  // At the very moment of the next bonus level it still counts down: it opens
  // only past it, or when the countdown itself reaches 0.
  if (remain < 0) {
    SetShown(activeGroup, true);
    return;
  }
  SetShown(deactiveGroup, true);
  counting = true;
  ShowWait(remain);
}

void BonusGroup::Update(float) {
  if (!counting) return;
  if (remain <= 0) {
    counting = false;
    SetShown(activeGroup, true);
    SetShown(deactiveGroup, false);
    return;
  }
  // Real time: the wait is the wall clock's, whatever the game speed.
  remain = std::max(0.0, remain - static_cast<double>(GetWorld().time.unscaledDeltaTime));
  ShowWait(remain);
}

void BonusGroup::ShowWait(double seconds) {
  if (engine::ui::Text* label = timer.Get()) label->SetText(WaitText(static_cast<int>(std::floor(seconds))));
}

}  // namespace Quorbel
