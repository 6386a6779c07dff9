// Placing new heroes on the player's board, and saving its formation.
#include <algorithm>

#include "battle/board/faction_board.h"
#include "battle/heroes/merge_hero.h"
#include "battle/level/level.h"
#include "core/hub/game_master.h"
#include "engine/core/log.h"
#include "framework/sound/sound_helper.h"

namespace Quorbel {

using Tervalo::GameFramework::PlaySfx;
using Tervalo::GameFramework::SoundNames;

// A placement still loading has no hero on the board yet, so its seat would look free. This check
// lets overlapping calls of PlaceHero keep off each other's seats.
bool Level::IsSeatReserved(Seat seat) const {
  return std::any_of(pending.begin(), pending.end(), [&](const Placement& p) { return p.seat == seat; });
}

// Gives an empty Ref when there is no board, the board may not change or no seat is left. `wanted`
// is a preference: if that seat is taken, the hero goes to a random free one.
engine::Task<engine::Ref<MergeHero>> Level::PlaceHero(std::string heroId, std::optional<Seat> wanted) {
  const engine::Ref<FactionBoard> ours = factionBoardOur;
  if (!ours || !CanChangeBoard() || EmptyBoardCount() <= 0) co_return engine::Ref<MergeHero>{};
  auto free = [&](Seat seat) { return !ours->GetHeroByRowCol(seat.row, seat.col) && !IsSeatReserved(seat); };
  Seat seat = kNoSeat;
  if (wanted && free(*wanted)) {
    seat = *wanted;
  } else {
    std::vector<Seat> seats;
    const SeatGrid& grid = ours->Grid();
    for (int r = 0; r < grid.rowSeatNum; ++r)
      for (int c = 0; c < grid.colSeatNum; ++c)
        if (free({r, c})) seats.push_back({r, c});
    if (seats.empty()) co_return engine::Ref<MergeHero>{};
    seat = seats[static_cast<size_t>(GetWorld().random.Range(0, static_cast<int>(seats.size())))];
  }
  // The seat is taken from now on, while the hero's template may still load.
  const int id = ++placements;
  // The entry is found again by its id, since two placements of the same hero may be under way at
  // once.
  pending.push_back({id, heroId, seat});
  // Paid for, it is saved with the board from now on, whenever the level is left.
  TriggerSaveTicker();
  // The level can go away during the wait, so `self` is checked before `pending` is touched again.
  const engine::Ref<Level> self(this);
  engine::Ref<MergeHero> hero = co_await ours->AddFreeMergeItem(FactionSide::OUR_SIDE, seat.row, seat.col, heroId);
  if (!self) co_return engine::Ref<MergeHero>{};
  // Runs whether or not a hero came, so a failed load gives its seat back.
  std::erase_if(pending, [&](const Placement& p) { return p.id == id; });
  co_return hero;
}

// Heroes are added one after the other, each awaited before the next. Once the board is full, the
// remaining rounds add nothing.
engine::Task<> Level::PurchaseHero(std::string groupID, int amount) {
  ResetMergeItemSelected();
  if (LevelView* hud = View()) hud->ForceHideAllHands();
  idleTicker = 0;
  const std::string charID = GetFirstCharacterInGroup(groupID);
  const engine::Ref<Level> self(this);
  for (int i = 0; i < amount; ++i) {
    co_await AddHeroAndCheckUnlockStatus(charID);
    if (!self) co_return;
  }
  CheckUnlockChest();
}

engine::Task<engine::Ref<MergeHero>> Level::AddHeroAndCheckUnlockStatus(std::string charID) {
  if (IsFullBoard()) co_return engine::Ref<MergeHero>{};
  // Read before the wait, because afterwards the new hero itself would make the board count as
  // filled.
  const bool wasEmpty = IsBoardEmpty();
  std::optional<Seat> seat;
  if (IsTutorialRunning()) {
    const GameMaster* hub = Hub();
    // Without a hub the second tutorial seat is used.
    seat = hub && hub->CurrentLevel() == 0 ? kTutorialSeatFirst : kTutorialSeatSecond;
  }
  const engine::Ref<Level> self(this);
  const engine::Ref<MergeHero> hero = co_await PlaceHero(charID, seat);
  if (!self) co_return hero;
  if (MergeHero* placed = hero.Get()) {
    co_await GetFreeVFX(placed->Position(), std::string(PoolName(VFX::VFXHeroAppear)));
    if (!self) co_return hero;
    PlaySfx(SoundNames::SFX_BUY_HERO);
    // The hero is looked up again, as it may have gone while the effect was awaited.
    if (MergeHero* still = hero.Get()) still->ActiveUnitIcon(true);
  }
  if (wasEmpty && !IsBoardEmpty())
    if (LevelView* hud = View()) hud->ShowButtonsGroup(true);
  if (hero) CheckUnlockNewHero(charID);
  TriggerSaveTicker();
  co_return hero;
}

engine::Task<engine::Ref<MergeHero>> Level::AddHeroToGameboard(std::string charID, bool shouldSaveFormation) {
  const engine::Ref<Level> self(this);
  const engine::Ref<MergeHero> hero = co_await PlaceHero(charID, std::nullopt);
  if (!self) co_return hero;
  if (MergeHero* placed = hero.Get()) {
    co_await GetFreeVFX(placed->Position(), std::string(PoolName(VFX::VFXHeroAppear)));
    if (!self) co_return hero;
  } else {
    engine::LogWarning("Hero '" + charID + "' found no seat");
  }
  TriggerSaveTicker();
  co_return hero;
}

// ---- saving -------------------------------------------------------------------------------

std::string Level::FormationToSave() const {
  std::string formation = factionBoardOur ? factionBoardOur->GetBoardHeroFormation() : std::string();
  for (const Placement& coming : pending) {
    const int number = factionBoardOur ? factionBoardOur->Grid().SeatNumber(coming.seat) : 0;
    if (!formation.empty()) formation += '_';
    // With no heroes on the board, H1 coming to seat number 4 and H2 to seat number 7 give
    // "H1|4_H2|7".
    formation += coming.heroId + "|" + std::to_string(number);
  }
  return formation;
}

// While the board may not change, the request is dropped by clearing the ticker. During chest
// placement the ticker is left as it is.
void Level::SaveHeroFormation() {
  if (!CanChangeBoard()) {
    saveTicker = 0;
    return;
  }
  // The chest heroes go into the save in one go, with their emptied list.
  if (placingChestHeroes) return;
  WriteFormation();
}

// Writes without the checks of SaveHeroFormation. The profile must receive the formation before it
// is saved.
void Level::WriteFormation() {
  saveTicker = 0;
  GameMaster* hub = Hub();
  if (!hub) return;
  hub->GetUserProfile().SetAlliesFormations(FormationToSave());
  hub->SaveUserProfile();
}

}  // namespace Quorbel
