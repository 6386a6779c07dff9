// One side of the battle: a grid of seats (5 x 3 with the level's sizes), one
// tile per seat, and the heroes standing on it in placement order. The board is
// the one place that knows seat geometry and the formation string; it places
// heroes taken from the level's pool, decides what dropping a dragged hero does
// (move, merge or snap back), answers the level's and the heroes' questions
// (full, empty, free seat, mergeable pair, nearest enemies, totals) and drives
// the seat highlights and the heroes' end-of-fight poses.
//
// The board owns its list and its tiles; the heroes belong to the level's pool
// and go back to it when they merge, are removed, or die.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "battle/board/faction_side.h"
#include "battle/board/seat_grid.h"
#include "battle/level/level_item.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "framework/prefab.h"

namespace Quorbel {

class BoardItem;
class MergeHero;

class FactionBoard final : public LevelItem {
 public:
  static constexpr int maxLevelMerge = 14;  // kept with the board; nothing reads it

  // ---- set on the scene object ---------------------------------------------------
  Tervalo::GameFramework::Prefab tileTemplate;  // one seat tile, carrying a `BoardItem`
  /// Dresses a tile in the second tile look (the chequer); may be none.
  std::function<void(engine::GameObject& tile)> secondaryTileMat;

  // ---- size and geometry ------------------------------------------------------------
  void SetPosition(glm::vec3 position);
  void SetBoardSize(int boardWidth, int boardHigh, int rowSeatNum, int colSeatNum);
  const SeatGrid& Grid() const { return grid; }
  glm::vec3 GetPositionByRowCol(int row, int col) const { return grid.Centre({row, col}); }
  Seat GetRowColByPosition(glm::vec3 position) const { return grid.SeatAt(position); }

  // ---- filling and saving --------------------------------------------------------------
  /// Replaces the list by a new one, makes the tiles once, then places every
  /// hero of `heroFormations` for `side`, one after the other.
  engine::Task<> InitGameBoard(std::string heroFormations, FactionSide side);
  std::string GetBoardHeroFormation() const;
  /// Whether every hero the board lists is still alive: not so while a scene
  /// is being torn down, when a formation read from it would be short.
  bool IsIntact() const;
  /// A new hero of the player's side on a random free seat; none when full.
  engine::Task<engine::Ref<MergeHero>> AddRandomFreeMergeItem(std::string heroId);
  /// A new hero of the player's side on the given seat (the tutorial's);
  /// `kNoSeat` places nothing. The seat must be free.
  engine::Task<engine::Ref<MergeHero>> AddRandomFreeMergeItemTut(std::string heroId, Seat seat);
  /// The one way a hero is placed. None when the pool has no such hero or the
  /// master data no row for it.
  engine::Task<engine::Ref<MergeHero>> AddFreeMergeItem(FactionSide side, int row, int col, std::string heroId);

  // ---- drag and drop (the player's board) ------------------------------------------------
  /// What dropping `selected` where it now stands does: snap back, move to an
  /// empty seat, or merge with its equal into the next hero of the chain. A
  /// merge whose new hero cannot be made snaps back, and both heroes stay.
  engine::Task<MERGE_RESULT> UnSelectMergeItem(engine::Ref<MergeHero> selected);
  /// Back onto the centre of its seat, its bar with it.
  void ResetMergeItemPos(MergeHero* hero);
  /// Back to the pool and off the list.
  void RemoveItem(MergeHero* hero);
  void RemoveAllItems();
  /// Off the list only (a hero that dies).
  void RemoveHero(MergeHero* hero);

  // ---- queries ------------------------------------------------------------------------------
  int CountHero() const { return static_cast<int>(listHeros.size()); }
  MergeHero* GetHeroAt(int index) const;
  const std::vector<engine::Ref<MergeHero>>& Heroes() const { return listHeros; }
  bool IsFull() const { return CountHero() >= grid.SeatCount(); }
  bool IsEmpty() const { return listHeros.empty(); }
  int EmptyCount() const { return grid.SeatCount() - CountHero(); }
  bool CheckDieAll() const { return listHeros.empty(); }
  /// The first hero in list order on that seat.
  MergeHero* GetHeroByRowCol(int row, int col) const;
  /// A random free seat from the world's generator: one blind try, then a draw
  /// among the free seats; `kNoSeat` when full.
  Seat GetFreePosOnGameBoard();
  bool HasMergableHero() const;
  /// List positions of the first pair that could merge, or (-1, -1).
  std::pair<int, int> GetMergableHero() const;
  /// The nearest living hero of this board to `attacker`; the earlier one wins a tie.
  MergeHero* FindNearestHero(const MergeHero& attacker) const;
  /// Up to `number` heroes nearest to `target`. With fewer heroes, all of them
  /// in list order; otherwise the list itself is sorted by distance first.
  std::vector<engine::Ref<MergeHero>> FindNearestHeroes(const MergeHero& target, int number);
  int GetSumHpReal() const;
  /// The board's damage rate: the sum of attack speed times attack.
  float GetSumDameAtk() const;

  // ---- the fight and display ------------------------------------------------------------------
  void StartFight();
  void SetWinStateForListHeros();
  void SetLoseStateForListHeros();
  void AddBlockHitOurHeroForTutorial();
  void ActiveUnitIcon(bool isActive);
  void UpdateHPBar();
  void UpdateGoldBar();

  // ---- highlights -------------------------------------------------------------------------------
  /// Lights the seats of the other heroes equal to `selected`, unless it ends its chain.
  void ProcessHighlightBoard(const MergeHero& selected);
  void HighLightBoard(int row, int col);
  void ResetHighLight();
  void HighLightBoardTutorial(int row, int col);
  void ResetHighLightTutorial();
  void HighLightHeroTutorial(int row, int col);
  void ResetHighLightHerosTutorial();
  BoardItem* GetBoardItem(int row, int col) const;

  FactionBoard* FactionBoardTarget() const { return factionBoardTarget.Get(); }
  void SetFactionBoardTarget(FactionBoard* target) { factionBoardTarget = target; }

 private:
  void ShowChessBoard();
  void MoveMergeItemToNewPos(MergeHero& hero, Seat seat);
  engine::Task<MERGE_RESULT> Merge(engine::Ref<MergeHero> dropped, engine::Ref<MergeHero> other, Seat seat);
  /// Puts a hero taken from the pool onto a seat; false (and the hero back in
  /// its pool) when it has no row.
  bool Place(MergeHero& hero, FactionSide side, Seat seat, const std::string& heroId);

  SeatGrid grid;
  std::vector<engine::Ref<MergeHero>> listHeros;   // placement order, moved heroes last
  std::vector<engine::Ref<BoardItem>> boardItems;  // row by row, col inner
  engine::Ref<FactionBoard> factionBoardTarget;
  bool initChestBoard = false;  // the tiles have been made
};

}  // namespace Quorbel
