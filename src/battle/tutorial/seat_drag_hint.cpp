/*
 * Keeps the HUD's drag hand aimed between two seats. Enabling forgets the last aim and every
 * update recomputes both screen points, but the view is told only when there is no aim yet or a
 * point has moved far enough. `aimed` doubles as the record that this hint showed the hand, which
 * disabling relies on to hide it.
 */
#include "battle/tutorial/seat_drag_hint.h"

#include "battle/board/faction_board.h"
#include "battle/level/level.h"
#include "battle/level/level_view.h"

namespace Quorbel {

void SeatDragHint::OnEnable() {
  aimed.reset();
  Aim();
}

void SeatDragHint::Update(float) { Aim(); }

void SeatDragHint::OnDisable() {
  const bool wasShown = aimed.has_value();
  aimed.reset();
  Level* owner = level.Get();
  if (!wasShown || !owner) return;
  if (LevelView* view = owner->View()) view->SetHandDragVisible(false);
}

std::optional<std::pair<glm::vec2, glm::vec2>> SeatDragHint::Points() const {
  const Level* owner = level.Get();
  const FactionBoard* board = owner ? owner->OurBoard() : nullptr;
  if (!board) return std::nullopt;
  const glm::vec3 lift(0, kPointHeight, 0);
  const auto start = owner->GetUIPosition(board->GetPositionByRowCol(from.row, from.col) + lift);
  const auto end = owner->GetUIPosition(board->GetPositionByRowCol(to.row, to.col) + lift);
  if (!start || !end) return std::nullopt;
  return std::pair{*start, *end};
}

void SeatDragHint::Aim() {
  Level* owner = level.Get();
  LevelView* view = owner ? owner->View() : nullptr;
  const auto points = Points();
  if (!view || !points) return;
  // Compared with the last aim rather than the last frame, so slow drift adds up until it reaches
  // kReaim.
  if (aimed && glm::distance(aimed->first, points->first) < kReaim &&
      glm::distance(aimed->second, points->second) < kReaim)
    return;
  const bool first = !aimed;
  aimed = points;
  view->SetupDragHand(points->first, points->second);
  if (first) view->SetHandDragVisible(true);
}

}  // namespace Quorbel
