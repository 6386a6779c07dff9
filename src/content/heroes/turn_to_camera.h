// Turns a hero's model part of the way toward the camera while it fights, so
// that the player sees faces and gear in three-quarter view rather than backs;
// a hero that has won turns further and cheers at the player. Looks only: the
// facing the fight gives the model is put back at the start of every frame
// (a world system of the Input phase), before anything of the fight reads or
// eases it, unless the fight has set a new one since; the turn is laid on top
// in the late update, once the camera has moved for the frame.
#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
}

namespace Quorbel {

class MergeHero;

class TurnToCamera final : public engine::Component {
 public:
  engine::Ref<MergeHero> hero;  // set on the template; the component sits on its model

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void LateUpdate(float dt) override;

  /// The turn now, radians about the up axis (positive: as glm turns about +y).
  float Turn() const { return shownTurn; }

 private:
  void PutBack();
  float Reach() const;  // how far the hero's state lets it turn, radians

  engine::Ref<engine::Camera> camera;
  glm::quat ruled{1, 0, 0, 0};  // the model's own rotation under the turn laid on it
  glm::quat shown{1, 0, 0, 0};  // the rotation laid; anything else found there was set since, and stays
  bool laid = false;
  float lastReach = 0;  // radians: the turn eases out from as far as it went
  float weight = 0;     // 0..1: eases the turn in and out
  float side = 0;       // which way it turned last (0: not yet), kept while the camera stands right behind
  float shownTurn = 0;  // radians
  int systemId = 0;
};

}  // namespace Quorbel
