// The gold label that rises from a hero when a hit pays gold: "+12" and a
// coin, popping in, drifting up and fading away over `GoldText::kLife`
// seconds. `GoldText` sits on the moving part and plays that rise; at its end
// the label hides and goes back to its owner, which returns it to the HUD's pool.
#pragma once

#include <glm/glm.hpp>

#include "battle/heroes/hero_bars.h"
#include "engine/core/ref.h"

namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui

namespace Quorbel {

class GoldText;

class GoldBar final : public HeroGoldBar {
 public:
  // ---- set on the template ----------------------------------------------------
  engine::Ref<engine::ui::Text> goldText;
  engine::Ref<GoldText> anim;

  /// The hero the label rises from; it takes the label back at the end of its rise.
  void Init(MergeHero& owner) override;
  MergeHero* Hero() const;
  void UpdatePosition(float x, float y);
  void UpdatePosition(glm::vec2 at) override { UpdatePosition(at.x, at.y); }
  /// "+value" and a coin; the rise starts again from its beginning; the label shows.
  /// While others of the same hero still rise, it takes a lane beside them.
  void ShowGold(int value) override;
  /// The end of the label's life: hidden, and handed back to its hero.
  void ActionEndAnim();

 private:
  engine::Ref<MergeHero> mergeHero;
  engine::Ref<engine::ui::RectTransform> rect;
};

/// Plays a gold label's rise on the object it sits on and tells the label when it ends.
class GoldText final : public engine::Component {
 public:
  static constexpr float kLife = 0.9f;       // seconds from the pop to the end of the fade
  static constexpr float kPopTime = 0.12f;   // seconds to grow in
  static constexpr float kFadeFrom = 0.55f;  // seconds into the rise at which it starts to fade
  static constexpr float kRise = 90.0f;      // canvas units it drifts up over its life
  static constexpr float kPopScale = 1.35f;  // the size it overshoots to while popping in
  static constexpr int kLanes = 3;           // labels of one hero rising at once, side by side

  /// Canvas units by which the label's lane stands off the hero's own spot.
  static glm::vec2 LaneOffset(int lane);

  engine::Ref<GoldBar> goldBar;

  /// From the start again, in lane `laneIndex` (0 is over the hero).
  void Play(int laneIndex = 0);
  int Lane() const { return lane; }
  void Stop() { playing = false; }
  bool IsPlaying() const { return playing; }
  /// Seconds into the rise.
  float Time() const { return time; }
  /// Relays the end of the rise to the label.
  void ActionEndAnim();

  void Update(float dt) override;

 private:
  void Pose();
  float time = 0;
  bool playing = false;
  int lane = 0;
};

}  // namespace Quorbel
