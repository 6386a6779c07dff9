// What the hero cards and the cheat console ask of the level beyond the HUD's
// `LevelHud`: a hero put on the board with word back of whether it stands, and
// a won level. A component beside the level implements it; the popups find it
// with `FindPort`.
#pragma once

#include <functional>
#include <string>

namespace Quorbel {

class LevelActions {
 public:
  virtual ~LevelActions() = default;

  /// Puts the hero on a free seat. `placed` runs once: true when the hero
  /// stands, false when it found no seat or the level went first. The work
  /// belongs to the level, so it goes on (and `placed` runs) when the caller is gone.
  virtual void PlaceHero(const std::string& heroId, bool shouldSaveFormation, std::function<void(bool)> placed) = 0;
  /// Ends the running level as won, at once.
  virtual void Win() = 0;
};

}  // namespace Quorbel
