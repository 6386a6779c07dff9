// The fairy as the level runs it: its start, its look and the tap on it.
#include "battle/bonus/bonus_view.h"
#include "battle/level/level.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/views/popup.h"
#include "engine/views/view_manager.h"
#include "framework/sound/sound_helper.h"
#include "services/analytics/analytics.h"

namespace Quorbel {

namespace {

// Starts the fairy with the look the level calls for and opens its offer when it is tapped.
// InitFairy adds it to the level's items and sets it up before choosing the look. ShowFairyPopup
// then names the reward after that look and hands the fairy and the level to the offer inside the
// popup.
constexpr const char* kFairyPopup = "FairyPopup";

}  // namespace

void Level::InitFairy(bool restart) {
  Fairy* f = fairy.Get();
  if (!f) return;
  AddItem(*f);
  f->Initilized();
  // A first start is silver. A restart is golden, or epic when BeginLevel has set isEpicDragon.
  if (!restart) {
    f->ActiveSilverDragon();
  } else if (isEpicDragon) {
    f->ActiveEpicDragon();
  } else {
    f->ActiveGoldenDragon();
  }
}

void Level::ShowFairyPopup(Fairy& tapped) {
  const char* where = isEpicDragon              ? "fairy_reward_epic"
                      : tapped.IsGoldenDragon() ? "fairy_reward_golden"
                                                : "fairy_reward_silver";
  // Logged before the popup is looked for, so the tap counts even if no offer can be shown.
  GeneralGame::Analytics::LogTapFairy(levelNumber, where);
  auto* views = GetWorld().Service<engine::ViewManager>();
  engine::Popup* popup = views && views->HasPopup(kFairyPopup) ? views->ShowPopup(kFairyPopup) : nullptr;
  FairyOffer* offer = popup ? popup->Owner().GetInChildren<FairyOffer>(true) : nullptr;
  // Without its popup the fairy flies on.
  if (!offer) return;
  offer->Initilized(tapped, *this);
  tapped.SetVisible(false);
  Tervalo::GameFramework::PlaySfx(Tervalo::GameFramework::SoundNames::SFX_BUTTON_CLICK);
}

}  // namespace Quorbel
