// Picking up, dragging and dropping the player's heroes.
#include "battle/board/faction_board.h"
#include "battle/heroes/merge_hero.h"
#include "battle/level/level.h"
#include "core/hub/game_master.h"
#include "framework/haptics/haptic_type.h"
#include "framework/sound/sound_helper.h"
#include "framework/ui/warning.h"

namespace Quorbel {

using Tervalo::GameFramework::HapticType;
using Tervalo::GameFramework::PlaySfx;
using Tervalo::GameFramework::SoundHelper;
using Tervalo::GameFramework::SoundNames;

namespace {

// From this level index on the board lights the seats that matter to the held hero.
constexpr int kHighlightFromLevel = 2;

// A plain move or a return to the seat falls to the default and gets the deselect sound; the
// failure sound is kept for a drop onto a different hero.
std::string_view DropSound(MERGE_RESULT result) {
  switch (result) {
    case MERGE_RESULT::MERGE_FAIL_DIFFERENT_HERO:
      return SoundNames::SFX_MERGE_FAIL;
    case MERGE_RESULT::MERGE_SUCCESS:
      return SoundNames::SFX_MERGE_SOUND_1;
    default:
      return SoundNames::SFX_UN_SELECT_HERO;
  }
}

}  // namespace

// Works only in the DragItem state. The hands, buttons and inventory give way while a hero is
// held, and UnSelectMergeItem shows the buttons again after an ordinary drop.
void Level::SelectMergeItem(MergeHero& hero) {
  if (state != State::DragItem) return;
  PlaySfx(SoundNames::SFX_SELECT_HERO);
  mergeItemSelected = &hero;
  FactionBoard* ours = factionBoardOur.Get();
  if (ours) ours->ActiveUnitIcon(true);
  const GameMaster* hub = Hub();
  if (ours && hub && hub->CurrentLevel() >= kHighlightFromLevel) ours->ProcessHighlightBoard(hero);
  if (LevelView* hud = View()) {
    hud->ForceHideAllHands();
    hud->ShowButtonsGroup(false);
    hud->SetActiveInventory(false);
  }
  ShowTutorialHand(false);
}

// The hero is moved straight to the pointer's spot on the board plane. Its HP position is updated
// right after, so the bar keeps up within the same call.
void Level::DragMergeItem() {
  MergeHero* hero = mergeItemSelected.Get();
  if (state != State::DragItem || !hero) return;
  hero->Owner().transform.SetPosition(GetPointOnPlane());
  hero->UpdateHPPos();
}

// Locks apply only at level indexes 0 and 1. There isLockDrag locks each seat; otherwise one seat
// stays free. With row 1 and column 2 unlocked, (1, 2) gives false and (1, 3) gives true.
bool Level::IsLockDrag(int row, int col) const {
  const GameMaster* hub = Hub();
  if (!hub || hub->CurrentLevel() > 1) return false;
  if (isLockDrag) return true;
  return row != unlockDragRow || col != unlockDragCol;
}

engine::Task<> Level::UnSelectMergeItem() {
  if (state != State::DragItem) co_return;
  // These references are taken before any wait, because the board's drop takes time and the level,
  // board or hero may be gone when it ends.
  const engine::Ref<Level> self(this);
  const engine::Ref<FactionBoard> ours = factionBoardOur;
  const engine::Ref<MergeHero> hero = mergeItemSelected;
  // Captures this and the locals by reference, so it may run only while the level exists. That is
  // why the exits after a failed self check skip it.
  auto finish = [&] {
    if (FactionBoard* board = ours.Get()) {
      board->ActiveUnitIcon(false);
      board->ResetHighLight();
    }
    mergeItemSelected.Reset();
    idleTicker = 0;
    ShowTutorialHand(true);
  };
  if (!hero || !ours) {
    finish();
    co_return;
  }
  // A seat kept for a hero still coming takes no other.
  if (IsSeatReserved(ours->GetRowColByPosition(hero->Position()))) ours->ResetMergeItemPos(hero.Get());
  LevelView* hud = View();
  if (hud && hud->IsHoverInventoryButton()) {
    GameMaster* hub = Hub();
    if (hub && !hub->GetUserProfile().IsStorageFull()) {
      // The ID is read while the hero is still on the board; RemoveItem comes after it.
      hub->GetUserProfile().AddToStorage(hero->ID(), false);
      ours->RemoveItem(hero.Get());
      PlaySfx(SoundNames::SFX_UN_SELECT_HERO);
      hud->TriggerAddStorageFX();
      hud->RefreshInventory(-1);
      // Saved at once, whereas a move on the board only starts the save ticker.
      SaveHeroFormation();
    } else {
      // With no room in storage the drop is treated as an ordinary board drop, and the warning
      // follows once the board has settled it.
      const MERGE_RESULT result = co_await ours->UnSelectMergeItem(hero);
      if (!self) co_return;
      // What the drop did on the board still reaches the save.
      if (result == MERGE_RESULT::MERGE_FAIL_MOVE_TO_NEW_POS || result == MERGE_RESULT::MERGE_SUCCESS)
        TriggerSaveTicker();
      if (LevelView* still = View()) {
        still->StopAuraFX(false);
      }
      if (Warning* line = Warning::Instance(GetWorld())) line->Trigger(kStorageFull);
    }
    finish();
    co_return;
  }
  const MERGE_RESULT result = co_await ours->UnSelectMergeItem(hero);
  if (!self) co_return;
  PlaySfx(DropSound(result));
  const GameMaster* hub = Hub();
  // Without a hub the index is -1, which matches none of the lesson steps below.
  const int index = hub ? hub->CurrentLevel() : -1;
  switch (result) {
    case MERGE_RESULT::MERGE_FAIL:
      TriggerSaveTicker();
      break;
    case MERGE_RESULT::MERGE_FAIL_MOVE_TO_NEW_POS:
      TriggerSaveTicker();
      // IsLockDrag compares against the stored seat. If the hero moved from (0, 1) to (2, 3) and
      // the seat were not updated, (2, 3) would be locked and the hero stuck there.
      if (index == 1 && IsTutorialRunning() && !isLockDrag)
        if (const MergeHero* moved = hero.Get()) {
          // The hero the lesson unlocked stays the one that can be picked up.
          unlockDragRow = moved->Row();
          unlockDragCol = moved->Col();
        }
      // The lesson at index 0 is completed by a move to a new seat, the one at index 1 by a merge.
      if (index == 0) TriggerDragEnd();
      break;
    case MERGE_RESULT::MERGE_SUCCESS:
      if (SoundHelper* sound = SoundHelper::Instance()) sound->TriggerHaptic(HapticType::Light);
      TriggerSaveTicker();
      if (index == 1) TriggerDragEnd();
      break;
    default:
      break;
  }
  if (LevelView* still = View()) still->ShowButtonsGroup(true);
  finish();
}

// Cancels a drag: the hero goes back to its seat and no merge is tried. The fight's start calls
// this so that no hero is left hanging in the hand.
void Level::ResetMergeItemSelected() {
  MergeHero* hero = mergeItemSelected.Get();
  if (!hero) return;
  if (FactionBoard* ours = factionBoardOur.Get()) {
    ours->ResetMergeItemPos(hero);
    ours->ActiveUnitIcon(false);
  }
  mergeItemSelected.Reset();
}

// Casts a ray from the camera through the first pointer and finds where it meets the board. Each
// failure returns the world origin, so callers cannot tell it from a real hit there.
glm::vec3 Level::GetPointOnPlane() {
  const engine::Camera* camera = mainCamera.Get();
  if (!camera) return glm::vec3(0.0f);
  const engine::Input& input = GetWorld().input;
  const engine::Ray ray = camera->ScreenPointToRay(input.GetPointer(0).position, input.ScreenSize());
  // The board plane is y = 0, facing up.
  if (ray.direction.y == 0) return glm::vec3(0.0f);
  // Solves origin.y + direction.y * distance = 0. From a height of 10 with direction.y at -0.8,
  // the distance is 12.5. A negative result means the plane lies behind the ray, as when a camera
  // above the board looks upward.
  const float distance = -ray.origin.y / ray.direction.y;
  if (distance < 0) return glm::vec3(0.0f);
  return ray.origin + ray.direction * distance;
}

}  // namespace Quorbel
