// The main view's way into the bonus level: from a set profile level on, the
// bonus button shows once the wait since the last bonus fight is over, and a
// countdown shows in its place until then. It looks again whenever it is
// shown and when the app comes back.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}

namespace Quorbel {

class BonusGroup final : public engine::Component {
 public:
  engine::Ref<engine::GameObject> activeGroup;    // the button: a bonus level may be entered
  engine::Ref<engine::GameObject> deactiveGroup;  // the wait
  engine::Ref<engine::ui::Text> timer;            // the wait's label

  void CheckStatus();
  bool IsCounting() const { return counting; }
  double Remaining() const { return remain; }

  void OnEnable() override;
  void OnDisable() override { counting = false; }
  void OnApplicationPause(bool paused) override;
  void Update(float dt) override;

 private:
  void ShowWait(double seconds);

  double remain = 0;
  bool counting = false;
};

}  // namespace Quorbel
