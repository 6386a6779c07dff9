// The gold label that rises from a hero when a hit pays gold: "+12" and a
// coin, popping in, drifting up and fading away over `GoldText::kLife`
// seconds; one label a hero at a time, summing its hits. `GoldText` sits on the moving part and plays that rise; at its
// end the label hides and goes back to its owner, which returns it to the HUD's pool.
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
  /// The amount and a coin; the rise starts again from its beginning; the label
  /// shows. While another label of the same hero still shows, that one adds
  /// `value` to its sum and pops again, and this one rises unseen.
  void ShowGold(int value) override;
  /// The end of the label's life: hidden, and handed back to its hero.
  void ActionEndAnim();

 private:
  engine::Ref<MergeHero> mergeHero;
  void Add(int value);
  engine::Ref<engine::ui::RectTransform> rect;
  int total = 0;  // gold shown: the sum of the payments it has taken since it popped in
};

/// Plays a gold label's rise on the object it sits on and tells the label when it ends.
class GoldText final : public engine::Component {
 public:
  static constexpr float kLife = 0.75f;      // seconds from the pop to the end of the fade
  static constexpr float kPopTime = 0.1f;    // seconds to grow in
  static constexpr float kFadeFrom = 0.45f;  // seconds into the rise at which it starts to fade
  static constexpr float kRise = 60.0f;      // canvas units it drifts up over its life
  static constexpr float kPopScale = 1.25f;  // the size it overshoots to while popping in

  engine::Ref<GoldBar> goldBar;

  /// From the start again; `unseen`, it keeps its life but shows nothing.
  void Play(bool unseen = false);
  bool IsShowing() const { return playing && !hidden; }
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
  bool hidden = false;
};

}  // namespace Quorbel
