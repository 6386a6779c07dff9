// What dropping a dragged hero does: snap back, move, or merge.
#include "battle/board/faction_board.h"
#include "battle/heroes/merge_hero.h"
#include "battle/level/level.h"
#include "battle/pool/pool_names.h"
#include "core/hub/game_master.h"
#include "engine/core/log.h"

namespace Quorbel {

namespace {

/// On the first two levels the tutorial accepts one drop only: this hero onto this seat.
struct TutorialDrop {
  int levelIndex;
  const char* heroId;
  Seat seat;
};
// Rows come first: on level index 0 the seat is row 2, column 2, and on index 1 it is row 4,
// column 2. Other levels match no entry and are not restricted.
constexpr TutorialDrop kTutorialDrops[] = {{0, "M0", {2, 2}}, {1, "M0", {4, 2}}};

}  // namespace

engine::Task<MERGE_RESULT> FactionBoard::UnSelectMergeItem(engine::Ref<MergeHero> selected) {
  MergeHero* hero = selected.Get();
  Level* owner = level.Get();
  if (!hero || !owner) co_return MERGE_RESULT::MERGE_FAIL;
  const Seat seat = grid.SeatAt(hero->Position());
  // Captures the raw `hero` pointer by reference, which holds because its uses all come before
  // this coroutine first waits.
  auto snapBack = [&](MERGE_RESULT result) {
    ResetMergeItemPos(hero);
    return result;
  };

  const GameMaster* hub = GameMaster::Instance(GetWorld());
  // Without a hub the level index is taken as 0, so the first tutorial entry applies.
  const int levelIndex = hub ? hub->CurrentLevel() : 0;
  for (const TutorialDrop& gate : kTutorialDrops)
    if (gate.levelIndex == levelIndex && (hero->ID() != gate.heroId || !(seat == gate.seat)))
      co_return snapBack(MERGE_RESULT::MERGE_FAIL);

  // Must come before the seat is searched: the dragged hero is still listed there, so
  // `GetHeroByRowCol` could return it as its own partner and merge it with itself.
  if (seat == Seat{hero->Row(), hero->Col()}) co_return snapBack(MERGE_RESULT::MERGE_FAIL);
  MergeHero* other = GetHeroByRowCol(seat.row, seat.col);
  if (!other) {
    MoveMergeItemToNewPos(*hero, seat);
    co_return MERGE_RESULT::MERGE_FAIL_MOVE_TO_NEW_POS;
  }
  if (other->ID() != hero->ID() || other->GroupID() != hero->GroupID())
    co_return snapBack(MERGE_RESULT::MERGE_FAIL_DIFFERENT_HERO);
  if (owner->IsLastCharacter(hero->GroupID(), hero->ID())) co_return snapBack(MERGE_RESULT::MERGE_FAIL);
  co_return co_await Merge(selected, engine::Ref<MergeHero>(other), seat);
}

// Taking the hero off and appending it puts it last: A, B, C becomes B, C, A when A moves.
// Searches that go by list order see the change.
void FactionBoard::MoveMergeItemToNewPos(MergeHero& hero, Seat seat) {
  RemoveHero(&hero);
  hero.SetRowCol(seat.row, seat.col);
  hero.Owner().transform.SetPosition(grid.Centre(seat));
  hero.UpdateHPPos();
  listHeros.emplace_back(&hero);
}

engine::Task<MERGE_RESULT> FactionBoard::Merge(engine::Ref<MergeHero> dropped, engine::Ref<MergeHero> other,
                                               Seat seat) {
  const engine::Ref<FactionBoard> self(this);
  Level* owner = level.Get();
  // Copied out before the first wait, since either hero may be gone when the coroutine resumes.
  const std::string group = dropped->GroupID();
  const std::string nextId = owner->GetNextCharacterID(group, dropped->ID());
  // The new hero is made before the old ones leave: one that cannot be made
  // (no template, no row) leaves the board as it was, with the dragged hero back
  // on its seat.
  const engine::Ref<MergeHero> merged =
      nextId.empty() ? engine::Ref<MergeHero>{} : co_await owner->GetFreeItem<MergeHero>(nextId);
  if (!self) co_return MERGE_RESULT::MERGE_FAIL;
  // The level is read again after a wait, because the earlier pointer may no longer be valid.
  owner = level.Get();
  const bool hasRow = owner && merged && owner->GetCharacterData(nextId) != nullptr;
  if (!merged || !hasRow || !dropped || !other) {
    engine::LogWarning("Merge into '" + nextId + "' refused: the hero cannot be made");
    if (merged && owner) owner->DeactivePoolItem(nextId, merged->Owner());
    if (MergeHero* back = dropped.Get()) ResetMergeItemPos(back);
    co_return MERGE_RESULT::MERGE_FAIL;
  }
  // Both old heroes leave before the new one is placed, so the seat is free for it. Until the
  // effect has been fetched, the board lists none of the three.
  RemoveItem(dropped.Get());
  RemoveItem(other.Get());
  co_await owner->GetFreeVFX(grid.Centre(seat), std::string(PoolName(VFX::VFXMerge)));
  if (!self) co_return MERGE_RESULT::MERGE_SUCCESS;
  owner = level.Get();
  // The new hero may have vanished during the second wait, so it is tested again; the effect and
  // the unlock follow only a successful placing.
  if (MergeHero* hero = merged.Get(); hero && owner && Place(*hero, FactionSide::OUR_SIDE, seat, nextId)) {
    hero->StartMergeEffect();
    owner->CheckUnlockNewHero(nextId);
  }
  co_return MERGE_RESULT::MERGE_SUCCESS;
}

}  // namespace Quorbel
