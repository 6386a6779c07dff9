// The component of the very first scene: it only loads the services scene,
// where start-up goes on.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace Tervalo::GameFramework {

class RequestATT : public engine::Component {
 public:
  static constexpr std::string_view ServicesScene = "PreloadGlobalServices";

  void OnTapContinueButton() {}

 protected:
  void Start() override;
};

}  // namespace Tervalo::GameFramework
