// The small components of the bonus level's popups and of the fairy's tap:
// the boss warning's name label, the reward's gold, the button that follows
// the fairy over the board, and the flap of a dragon's wings.
#pragma once

#include <string>

#include "battle/bonus/bonus_view.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class GameObject;
class Popup;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace Quorbel {

/// On a boss-warning popup: the boss's name, and the boss effect as it opens.
class BossAppear : public engine::Component, public BossNameLabel {
 public:
  engine::Ref<engine::ui::Text> bossName;
  /// The portrait of the boss on the other side, and the skull shown in its
  /// place when the board holds none yet.
  engine::Ref<engine::ui::Image> portrait;
  engine::Ref<engine::GameObject> skull;

  void SetBossName(const std::string& name) override;
  /// The boss effect and the boss's portrait, as the popup opens (its show binds this).
  virtual void OnStartLoadView();
};

class BonusBossWarning final : public BossAppear {
 public:
  void OnStartLoadView() override { BossAppear::OnStartLoadView(); }
};

/// On the HUD: an unseen button over the fairy while it flies and shows, so
/// that a tap on it reaches the fairy through the screen's own hit test; it
/// reaches farther than the small dragon itself.
class FairyTapTarget final : public engine::Component {
 public:
  engine::Ref<engine::GameObject> button;

  void LateUpdate(float dt) override;
  /// The fairy's tap: the level opens its popup.
  void Tap();
};

/// Flaps a model's two wing bones and sways its tail, on real time.
class WingFlap final : public engine::Component {
 public:
  float period = 0.42f;  // seconds of one beat
  float amplitude = 38;  // degrees either way
  float phase = 0;

  void Update(float dt) override;

 private:
  float time = 0;
  bool found = false;
  int wingR = -1, wingL = -1, tail = -1;
};

}  // namespace Quorbel
