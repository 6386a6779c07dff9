// The fairy: a small dragon that flies across the level while the player sets
// up the board, in one of three looks (silver on a fresh level, golden on a
// level loaded again, epic on a reload whose losses are a multiple of three).
// A tap on it opens the fairy popup, which pays gold for a rewarded ad.
//
// Its flight: it enters fast from beyond one marker, slows a unit before it,
// crosses to the other marker, turns `numOfRound` times, and after its last
// crossing flies on for two seconds and hides. It bobs up and down as it goes.
// The level starts it when the level waits for the player, shows it only while
// no popup is queued (it keeps its place meanwhile), and hides it at the
// outcome; a hidden fairy stays hidden until the next level load.
//
// Units: world units and seconds; the step is the level's.
#pragma once

#include <functional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "battle/level/level_item.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Quorbel {

class Fairy : public LevelItem {
 public:
  static constexpr float kFastFactor = 5;     // the entry speed, times the normal one
  static constexpr float kSlowDownAhead = 1;  // units before the first marker where it slows
  static constexpr float kStartOutside = 5;   // units beyond the marker where it starts
  static constexpr double kHideDelay = 2.0;   // seconds it flies on after its last crossing
  static constexpr float kTurnRate = 10;      // of the turn's interpolation, per second

  // ---- set on the scene object ---------------------------------------------------
  int numOfRound = 1;  // crossings before it leaves
  engine::Ref<engine::GameObject> leftSide, rightSide;
  float vx = 0.5f;       // the speed; overwritten in flight with the current one
  float vy = 0.25f;      // bobbing amplitude
  float timePeriod = 2;  // bobbing period
  engine::Ref<engine::GameObject> silverDragon, goldenDragon, epicDragon;
  engine::Ref<engine::GameObject> body;  // what shows and flies; empty: the fairy's own object

  /// Called when the fairy hides.
  std::function<void()> OnHide;

  void BeginLevel() override;
  /// Starts a flight from beyond a marker picked at random.
  void Initilized();
  void UpdateLevel(float dt) override;
  /// Ends the flight; nothing when it is not flying.
  void Hide();
  /// Shows or hides a flying fairy where it is; nothing once it has ended.
  void SetVisible(bool visible);
  void ActiveSilverDragon();
  void ActiveGoldenDragon();
  void ActiveEpicDragon();
  bool IsGoldenDragon() const { return _isGolden; }
  /// Flying, and not ended.
  bool IsInitialized() const { return isInitialized; }
  bool IsShown() const;
  /// Where the dragon is now, in the world.
  glm::vec3 BodyPosition() const;
  int RoundCount() const { return roundCount; }
  bool IsFlyingRight() const { return isLeftSide; }
  /// Asks the level to open the popup; a tap on the fairy does this.
  void Tap();

 private:
  engine::GameObject& Body() const;
  engine::Task<> WaitToHide();

  int roundCount = 0;
  float timeSinceStart = 0;
  glm::vec3 pivot{0};
  bool isWaitToHide = false;
  float maxSpeed = 0;
  float normalSpeed = 0;
  float cachedY = 0;
  bool begun = false;
  bool isInitialized = false;
  bool _isGolden = false;
  bool isLeftSide = true;
};

}  // namespace Quorbel
