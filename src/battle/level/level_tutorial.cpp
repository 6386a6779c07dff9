// What the tutorial's commands drive on the level and its HUD.
#include "battle/board/faction_board.h"
#include "battle/level/level.h"
#include "engine/scene/game_object.h"

namespace Quorbel {

namespace {

// A Ref whose object is unset or gone is passed over.
void SetShown(const engine::Ref<engine::GameObject>& object, bool show) {
  if (engine::GameObject* o = object.Get()) o->SetActive(show);
}

}  // namespace

// All three values are replaced on every call, so unlocking also overwrites the remembered row and
// column.
void Level::LockDrag(bool isLock, int row, int col) {
  isLockDrag = isLock;
  unlockDragRow = row;
  unlockDragCol = col;
}

// With isShow false the empty text clears the shop buttons. The fight button is hidden either way.
void Level::ShowButtonBuyAndHideFightBtn(bool isShow, const std::string& boosterData) {
  if (LevelView* hud = View()) {
    hud->ShowBoosterByBoosterData(isShow ? boosterData : std::string());
    hud->HideFightBtn();
  }
}

// The two drag names also switch on objects of the level itself. Earlier hands stay on until
// ClearHands.
void Level::ShowHand(const std::string& handName) {
  if (LevelView* hud = View()) hud->ShowHand(handName);
  if (handName == "Drag1") SetShown(tutorialDrag, true);
  if (handName == "Drag2") SetShown(tutorialDragH, true);
}

void Level::ClearHands() {
  if (LevelView* hud = View()) hud->HideHands();
  SetShown(tutorialDrag, false);
  SetShown(tutorialDragH, false);
}

void Level::ShowFightBtn() {
  if (LevelView* hud = View()) hud->ShowFightBtn();
}

// Switching off resets the highlight as a whole, so row and col then have no effect.
void Level::HighLightBoardTutorial(bool isActive, int row, int col) {
  FactionBoard* ours = factionBoardOur.Get();
  if (!ours) return;
  if (isActive) {
    ours->HighLightBoardTutorial(row, col);
  } else {
    ours->ResetHighLightTutorial();
  }
}

void Level::HighLightHeroTutorial(bool isActive, int row, int col) {
  FactionBoard* ours = factionBoardOur.Get();
  if (!ours) return;
  if (isActive) {
    ours->HighLightHeroTutorial(row, col);
  } else {
    ours->ResetHighLightHerosTutorial();
  }
}

// ClearHands does not touch this object; it has to be hidden through here.
void Level::ShowTutorialHand(bool show) { SetShown(tutorialHands, show); }

}  // namespace Quorbel
