// Picking up, dragging and dropping the player's heroes.
#include "battle/board/faction_board.h"
#include "battle/heroes/merge_hero.h"
#include "battle/level/level.h"
#include "core/hub/game_master.h"
#include "framework/sound/sound_helper.h"

namespace Quorbel {

using Tervalo::GameFramework::SoundHelper;
using Tervalo::GameFramework::SoundNames;

namespace {

// From this level index on the board lights the seats that matter to the held hero.
constexpr int kHighlightFromLevel = 2;

void PlaySfx(std::string_view name) {
  if (SoundHelper* sound = SoundHelper::Instance()) sound->PlaySfx(name);
}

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

void Level::SelectMergeItem(MergeHero& hero) {
  if (state != State::DragItem) return;
  PlaySfx(SoundNames::SFX_SELECT_HERO);
  mergeItemSelected = &hero;
  FactionBoard* ours = factionBoardOur.Get();
  if (!ours) return;
  ours->ActiveUnitIcon(true);
  const GameMaster* hub = Hub();
  if (hub && hub->CurrentLevel() >= kHighlightFromLevel) ours->ProcessHighlightBoard(hero);
}

void Level::DragMergeItem() {
  MergeHero* hero = mergeItemSelected.Get();
  if (state != State::DragItem || !hero) return;
  hero->Owner().transform.SetPosition(GetPointOnPlane());
  hero->UpdateHPPos();
}

engine::Task<> Level::UnSelectMergeItem() {
  if (state != State::DragItem) co_return;
  const engine::Ref<Level> self(this);
  const engine::Ref<FactionBoard> ours = factionBoardOur;
  const engine::Ref<MergeHero> hero = mergeItemSelected;
  if (hero && ours) {
    const MERGE_RESULT result = co_await ours->UnSelectMergeItem(hero);
    if (!self) co_return;
    PlaySfx(DropSound(result));
  }
  if (FactionBoard* board = ours.Get()) {
    board->ActiveUnitIcon(false);
    board->ResetHighLight();
  }
  mergeItemSelected.Reset();
}

void Level::ResetMergeItemSelected() {
  MergeHero* hero = mergeItemSelected.Get();
  if (!hero) return;
  if (FactionBoard* ours = factionBoardOur.Get()) {
    ours->ResetMergeItemPos(hero);
    ours->ActiveUnitIcon(false);
  }
  mergeItemSelected.Reset();
}

glm::vec3 Level::GetPointOnPlane() {
  const engine::Camera* camera = mainCamera.Get();
  if (!camera) return glm::vec3(0.0f);
  const engine::Input& input = GetWorld().input;
  const engine::Ray ray = camera->ScreenPointToRay(input.GetPointer(0).position, input.ScreenSize());
  // The board plane is y = 0, facing up.
  if (ray.direction.y == 0) return glm::vec3(0.0f);
  const float distance = -ray.origin.y / ray.direction.y;
  if (distance < 0) return glm::vec3(0.0f);
  return ray.origin + ray.direction * distance;
}

}  // namespace Quorbel
