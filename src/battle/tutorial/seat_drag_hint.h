// The tutorial's drag hint between two seats of the player's board: while its
// object is active, the HUD's drag hand loops from the hero on `from` to the
// seat `to`, and follows the seats' screen points when the screen changes.
// The level shows it for its hand names ("Drag1", "Drag2") and hides it while a
// hero is held, through the object that holds the hints.
#pragma once

#include <optional>
#include <utility>

#include <glm/glm.hpp>

#include "battle/board/seat_grid.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Quorbel {

class Level;

class SeatDragHint final : public engine::Component {
 public:
  /// How far above a seat's centre the hand points, in world units: at the body
  /// of the hero standing there, and at the same height over the empty target.
  static constexpr float kPointHeight = 0.9f;
  /// Canvas units the seats' screen points may move before the hand is aimed again.
  static constexpr float kReaim = 4.0f;

  engine::Ref<Level> level;
  Seat from, to;

  void OnEnable() override;
  void Update(float dt) override;
  void OnDisable() override;

  /// The canvas points the hand loops between now; none without a board or a camera.
  std::optional<std::pair<glm::vec2, glm::vec2>> Points() const;

 private:
  void Aim();

  std::optional<std::pair<glm::vec2, glm::vec2>> aimed;  // what the hand was set up with
};

}  // namespace Quorbel
