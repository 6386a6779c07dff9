// Fits a canvas to the device at its first frame: it matches the screen's
// height when the screen is wider than the scaler's reference resolution (or
// the device is a tablet of the other mobile system), and its width otherwise.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"

class AutoAdjustUIScaler : public engine::Component {
 public:
  engine::Ref<engine::ui::CanvasScaler> canvasScaler;  // the one on this object when unset
  float constantAspectRatio = 0;                       // reference width / reference height
  std::string deviceModel;                             // the device's model name; set by the app

  /// Recomputes `constantAspectRatio` from the scaler's reference resolution.
  void UpdateAspectRatio();
  void Start() override;
};
