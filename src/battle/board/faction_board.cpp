// The board's seats, its filling from a formation, its queries and its displays.
#include "battle/board/faction_board.h"

#include <algorithm>
#include <limits>

#include "battle/board/board_item.h"
#include "battle/board/formation.h"
#include "battle/heroes/merge_hero.h"
#include "battle/level/level.h"
#include "core/hub/game_master.h"
#include "engine/core/log.h"

namespace Quorbel {

namespace {

constexpr float kNoDistance = 99999.0f;        // farther than any hero can stand
const glm::vec3 kFaceBack{0.0f, 0.0f, -1.0f};  // heroes on their seats face the camera

float Distance(const MergeHero& a, const MergeHero& b) { return glm::distance(a.Position(), b.Position()); }

}  // namespace

// The grid keeps its own origin, so it has to move with the object; otherwise seat centres and the
// seat found under a dropped hero would still be reckoned from the old place.
void FactionBoard::SetPosition(glm::vec3 position) {
  Owner().transform.SetPosition(position);
  grid.origin = position;
}

// Rebuilds the grid around its present origin, so a position set earlier survives. Tiles already
// made are not laid out again, which is why the size belongs before the first `InitGameBoard`.
void FactionBoard::SetBoardSize(int boardWidth, int boardHigh, int rowSeatNum, int colSeatNum) {
  grid = SeatGrid::Sized(boardWidth, boardHigh, rowSeatNum, colSeatNum, grid.origin);
}

// ---- filling ----------------------------------------------------------------------------

void FactionBoard::ShowChessBoard() {
  Level* owner = level.Get();
  for (int r = 0; r < grid.rowSeatNum; ++r) {
    for (int c = 0; c < grid.colSeatNum; ++c) {
      // Without a template no tile is made and `boardItems` stays empty; `GetBoardItem` then
      // answers null and the highlights do nothing.
      if (!tileTemplate) continue;
      engine::GameObject& tile = Tervalo::GameFramework::Instantiate(GetWorld(), tileTemplate, &Owner());
      tile.transform.SetPosition(grid.Centre({r, c}));
      // Even indices take the second look. With 3 columns, seats (0,0), (0,1) and (1,0) have
      // indices 0, 1 and 3, so neighbours differ both along a row and down a column. An even
      // column count would give stripes instead.
      if (grid.TileIndex({r, c}) % 2 == 0 && secondaryTileMat) secondaryTileMat(tile);
      tile.SetActive(true);
      BoardItem* item = tile.Get<BoardItem>();
      // Appended even when the tile carries no `BoardItem`: a gap would shift the later entries,
      // and `GetBoardItem` finds them by tile index.
      boardItems.emplace_back(item);
      if (item && owner) owner->AddLevelItem(*item);
    }
  }
  initChestBoard = true;
}

// The formation is taken by value because the coroutine goes on using its own copy after the
// caller's statement has ended. Clearing the list only forgets the heroes; handing them back to
// the pool is the work of `RemoveAllItems`.
engine::Task<> FactionBoard::InitGameBoard(std::string heroFormations, FactionSide side) {
  listHeros.clear();
  if (!initChestBoard) ShowChessBoard();
  const engine::Ref<FactionBoard> self(this);
  for (const FormationEntry& entry : ReadFormation(heroFormations, grid.SeatCount())) {
    const Seat seat = grid.FromSeatNumber(entry.seat);
    if (Level* owner = level.Get()) owner->HasBossInBoard(entry.heroId);
    // Awaited one at a time, so the list order follows the order of the formation string.
    co_await AddFreeMergeItem(side, seat.row, seat.col, entry.heroId);
    // The board may be destroyed while a hero is being fetched. From then on `grid` and `level`
    // must not be touched, so the rest of the formation is abandoned.
    if (!self) co_return;
  }
}

// Seats come from the heroes' stored row and column, not from where they stand, so a hero in
// mid-drag is saved on the seat it was lifted from. Destroyed heroes are left out, which shortens
// the result; `IsIntact` tells when that would happen.
std::string FactionBoard::GetBoardHeroFormation() const {
  std::vector<FormationEntry> entries;
  for (const auto& ref : listHeros)
    if (const MergeHero* hero = ref.Get()) entries.push_back({hero->ID(), grid.SeatNumber({hero->Row(), hero->Col()})});
  return WriteFormation(entries);
}

// A board with no heroes counts as intact, since there is no entry to fail the test.
bool FactionBoard::IsIntact() const {
  return IsAlive() && std::all_of(listHeros.begin(), listHeros.end(), [](const auto& ref) { return ref.Get(); });
}

engine::Task<engine::Ref<MergeHero>> FactionBoard::AddRandomFreeMergeItem(std::string heroId) {
  if (IsFull()) co_return engine::Ref<MergeHero>{};
  const Seat seat = GetFreePosOnGameBoard();
  if (seat == kNoSeat) co_return engine::Ref<MergeHero>{};
  co_return co_await AddFreeMergeItem(FactionSide::OUR_SIDE, seat.row, seat.col, std::move(heroId));
}

engine::Task<engine::Ref<MergeHero>> FactionBoard::AddRandomFreeMergeItemTut(std::string heroId, Seat seat) {
  if (seat == kNoSeat) co_return engine::Ref<MergeHero>{};
  co_return co_await AddFreeMergeItem(FactionSide::OUR_SIDE, seat.row, seat.col, std::move(heroId));
}

engine::Task<engine::Ref<MergeHero>> FactionBoard::AddFreeMergeItem(FactionSide side, int row, int col,
                                                                    std::string heroId) {
  Level* owner = level.Get();
  if (!owner) co_return engine::Ref<MergeHero>{};
  const engine::Ref<FactionBoard> self(this);
  const engine::Ref<MergeHero> hero = co_await owner->GetFreeItem<MergeHero>(heroId);
  // Both the board and the hero are checked again after the wait. Only a missing hero is logged; a
  // board that went away meanwhile ends quietly.
  if (!self || !hero) {
    if (!hero) engine::LogWarning("No hero '" + heroId + "' in the pool: not placed");
    co_return engine::Ref<MergeHero>{};
  }
  if (!Place(*hero, side, {row, col}, heroId)) co_return engine::Ref<MergeHero>{};
  co_return hero;
}

// Looks up the master data before changing anything on the hero, so a refused hero goes back to
// the pool as it came. The seat is taken as given: nothing here looks for a hero already standing
// on it.
bool FactionBoard::Place(MergeHero& hero, FactionSide side, Seat seat, const std::string& heroId) {
  Level* owner = level.Get();
  // A missing level also yields a null row, so past the check below `owner` can be used without
  // another test.
  auto row = owner ? owner->GetCharacterData(heroId) : nullptr;
  if (!row) {
    engine::LogWarning("No master data for hero '" + heroId + "': not placed");
    if (owner) owner->DeactivePoolItem(heroId, hero.Owner());
    return false;
  }
  hero.Init(row);
  hero.SetRowCol(seat.row, seat.col);
  hero.Owner().transform.SetPosition(grid.Centre(seat));
  hero.SetFactionBoard(this);
  hero.SetFactionSide(side);
  hero.ForceRotate(kFaceBack);
  hero.Owner().SetActive(true);
  auto group = owner->GetGroupData(row->Group);
  owner->AddLevelItem(hero);
  listHeros.emplace_back(&hero);
  // Group levels count from 0 and the bar's from 1: a stored level 0 gives 1, as does a hero
  // without group data, and a stored 4 gives 5.
  hero.InitHPBar((group ? group->GetLevel(heroId) : 0) + 1);
  return true;
}

// ---- leaving the board ---------------------------------------------------------------------

void FactionBoard::ResetMergeItemPos(MergeHero* hero) {
  if (!hero) return;
  hero->Owner().transform.SetPosition(grid.Centre({hero->Row(), hero->Col()}));
  hero->UpdateHPPos();
}

void FactionBoard::RemoveItem(MergeHero* hero) {
  if (!hero) return;
  if (Level* owner = level.Get()) owner->DeactivePoolItem(hero->ID(), hero->Owner());
  RemoveHero(hero);
}

void FactionBoard::RemoveAllItems() {
  // Walks a copy, so a change to the list while a hero is being deactivated cannot invalidate the
  // loop.
  const auto heroes = listHeros;
  for (const auto& ref : heroes)
    if (MergeHero* hero = ref.Get())
      if (Level* owner = level.Get()) owner->DeactivePoolItem(hero->ID(), hero->Owner());
  listHeros.clear();
}

void FactionBoard::RemoveHero(MergeHero* hero) {
  const engine::Ref<MergeHero> ref(hero);
  std::erase(listHeros, ref);
}

// ---- queries ------------------------------------------------------------------------------------

MergeHero* FactionBoard::GetHeroAt(int index) const {
  if (index < 0 || index >= CountHero()) return nullptr;
  return listHeros[static_cast<size_t>(index)].Get();
}

MergeHero* FactionBoard::GetHeroByRowCol(int row, int col) const {
  for (const auto& ref : listHeros)
    if (MergeHero* hero = ref.Get(); hero && hero->Row() == row && hero->Col() == col) return hero;
  return nullptr;
}

// The blind try does not favour any seat. With 10 of 15 seats taken, a given free seat is hit at
// once with chance 1/15, or after a miss (10/15) drawn from the 5 free ones (1/5): 1/15 + 2/15 =
// 1/5. The upper bound of `Range` is exclusive. A miss costs one more draw from the world's
// generator, so later random results depend on it.
Seat FactionBoard::GetFreePosOnGameBoard() {
  engine::Random& random = GetWorld().random;
  const Seat guess{random.Range(0, grid.rowSeatNum), random.Range(0, grid.colSeatNum)};
  if (!GetHeroByRowCol(guess.row, guess.col)) return guess;
  std::vector<Seat> free;
  for (int r = 0; r < grid.rowSeatNum; ++r)
    for (int c = 0; c < grid.colSeatNum; ++c)
      if (!GetHeroByRowCol(r, c)) free.push_back({r, c});
  if (free.empty()) return kNoSeat;
  return free[static_cast<size_t>(random.Range(0, static_cast<int>(free.size())))];
}

// Finds the first hero whose ID was met earlier in the list and pairs it with the earliest holder
// of that ID. For M0, M1, M1, M0 the answer is (1, 2), because the second M1 comes before the
// second M0. The positions hold only until the list changes.
std::pair<int, int> FactionBoard::GetMergableHero() const {
  const GameMaster* hub = GameMaster::Instance(GetWorld());
  std::vector<std::string> seen;
  for (int i = 0; i < CountHero(); ++i) {
    const MergeHero* hero = GetHeroAt(i);
    if (!hero) continue;
    auto first = std::find(seen.begin(), seen.end(), hero->ID());
    if (first == seen.end()) {
      seen.push_back(hero->ID());
      continue;
    }
    // Heroes at the end of their chain cannot merge, so their repeats are passed over and the
    // search goes on. Without a hub this test is skipped.
    if (hub && hub->IsLastHero(hero->ID())) continue;
    for (int j = 0; j < i; ++j)
      if (const MergeHero* earlier = GetHeroAt(j); earlier && earlier->ID() == hero->ID()) return {j, i};
  }
  return {-1, -1};
}

bool FactionBoard::HasMergableHero() const { return GetMergableHero().first >= 0; }

MergeHero* FactionBoard::FindNearestHero(const MergeHero& attacker) const {
  MergeHero* best = nullptr;
  float bestDistance = kNoDistance;
  for (const auto& ref : listHeros) {
    MergeHero* hero = ref.Get();
    // A dead hero can still be listed, so being on the list is not enough to be a target.
    if (!hero || hero->IsDead()) continue;
    const float d = Distance(*hero, attacker);
    if (d < bestDistance) {
      bestDistance = d;
      best = hero;
    }
  }
  return best;
}

std::vector<engine::Ref<MergeHero>> FactionBoard::FindNearestHeroes(const MergeHero& target, int number) {
  // Destroyed heroes have to go first, because the sort below dereferences both references without
  // a test.
  std::erase_if(listHeros, [](const engine::Ref<MergeHero>& ref) { return !ref; });
  if (listHeros.empty() || number <= 0) return {};
  // With 3 heroes and `number` 4, all 3 come back unsorted. With 2 or 3, the member list itself is
  // reordered, so positions obtained earlier from `GetMergableHero` or used with `GetHeroAt` may
  // then name other heroes.
  if (CountHero() < number) return listHeros;
  const glm::vec3 from = target.Position();
  std::sort(listHeros.begin(), listHeros.end(), [&](const engine::Ref<MergeHero>& a, const engine::Ref<MergeHero>& b) {
    return glm::distance(a->Position(), from) < glm::distance(b->Position(), from);
  });
  return {listHeros.begin(), listHeros.begin() + number};
}

int FactionBoard::GetSumHpReal() const {
  int sum = 0;
  for (const auto& ref : listHeros)
    if (const MergeHero* hero = ref.Get()) sum += hero->GetHpReal();
  return sum;
}

// Two heroes with speed 1.5 and attack 20, and speed 0.5 and attack 40, give 30 + 20 = 50.
float FactionBoard::GetSumDameAtk() const {
  float sum = 0;
  for (const auto& ref : listHeros)
    if (const MergeHero* hero = ref.Get()) sum += hero->GetSpd() * static_cast<float>(hero->GetAtk());
  return sum;
}

// ---- the fight and display --------------------------------------------------------------------

namespace {

template <class F>
void ForEachHero(const std::vector<engine::Ref<MergeHero>>& list, F&& f) {
  // Iterates over a copy, since a callback may add or remove heroes. One destroyed during the walk
  // is skipped; one merely taken off the list is still visited, and one added has to wait for the
  // next call.
  for (const auto& ref : std::vector<engine::Ref<MergeHero>>(list))
    if (MergeHero* hero = ref.Get()) f(*hero);
}

}  // namespace

void FactionBoard::StartFight() {
  ForEachHero(listHeros, [](MergeHero& hero) { hero.StartFight(); });
}

void FactionBoard::SetWinStateForListHeros() {
  ForEachHero(listHeros, [](MergeHero& hero) {
    // The fallen keep the state they died in instead of taking up a pose.
    if (!hero.IsDead()) hero.SetState(HeroState::WIN);
  });
}

void FactionBoard::SetLoseStateForListHeros() {
  ForEachHero(listHeros, [](MergeHero& hero) {
    if (!hero.IsDead()) hero.SetState(HeroState::LOSE);
  });
}

void FactionBoard::AddBlockHitOurHeroForTutorial() {
  ForEachHero(listHeros, [](MergeHero& hero) { hero.AddBlockHitOurHeroForTutorial(); });
}

void FactionBoard::ActiveUnitIcon(bool isActive) {
  ForEachHero(listHeros, [&](MergeHero& hero) { hero.ActiveUnitIcon(isActive); });
}

void FactionBoard::UpdateHPBar() {
  ForEachHero(listHeros, [](MergeHero& hero) { hero.UpdateHPPos(); });
}

void FactionBoard::UpdateGoldBar() {
  ForEachHero(listHeros, [](MergeHero& hero) { hero.UpdateGoldBarPos(); });
}

// ---- highlights ------------------------------------------------------------------------------------

BoardItem* FactionBoard::GetBoardItem(int row, int col) const {
  // The range test must come before the index is worked out: with 3 columns, (0, 4) would
  // otherwise give index 4, the tile of (1, 1).
  if (row < 0 || col < 0 || row >= grid.rowSeatNum || col >= grid.colSeatNum) return nullptr;
  const auto index = static_cast<size_t>(grid.TileIndex({row, col}));
  return index < boardItems.size() ? boardItems[index].Get() : nullptr;
}

void FactionBoard::ProcessHighlightBoard(const MergeHero& selected) {
  const GameMaster* hub = GameMaster::Instance(GetWorld());
  if (hub && hub->IsLastHero(selected.ID())) return;
  ForEachHero(listHeros, [&](MergeHero& hero) {
    // Compared by address first, so the held hero's own seat stays dark although its ID matches.
    // Seats are only added to those already lit; `ResetHighLight` darkens them.
    if (&hero != &selected && hero.ID() == selected.ID()) HighLightBoard(hero.Row(), hero.Col());
  });
}

void FactionBoard::HighLightBoard(int row, int col) {
  if (BoardItem* item = GetBoardItem(row, col)) item->SetActiveBoard(true);
}

void FactionBoard::ResetHighLight() {
  for (const auto& ref : boardItems)
    if (BoardItem* item = ref.Get()) item->SetActiveBoard(false);
}

void FactionBoard::HighLightBoardTutorial(int row, int col) {
  if (BoardItem* item = GetBoardItem(row, col)) item->SetHighLightTutorial(true);
}

void FactionBoard::ResetHighLightTutorial() {
  for (const auto& ref : boardItems)
    if (BoardItem* item = ref.Get()) item->SetHighLightTutorial(false);
}

void FactionBoard::HighLightHeroTutorial(int row, int col) {
  ForEachHero(listHeros, [&](MergeHero& hero) {
    if (hero.Row() == row && hero.Col() == col) hero.SetHighlight(true);
  });
}

void FactionBoard::ResetHighLightHerosTutorial() {
  ForEachHero(listHeros, [](MergeHero& hero) { hero.SetHighlight(false); });
}

}  // namespace Quorbel
