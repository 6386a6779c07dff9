// Render layers by name. The tutorial lifts what the player must touch onto
// "HighLight", which draws above the darkening overlay.
#pragma once

#include <string_view>

namespace engine {

struct Layers {
  static constexpr int kDefault = 0;
  static constexpr int kUI = 5;
  static constexpr int kHighLight = 8;

  /// The layer number of a name, or -1 for an unknown name.
  static constexpr int NameToLayer(std::string_view name) {
    if (name == "Default") return kDefault;
    if (name == "UI") return kUI;
    if (name == "HighLight") return kHighLight;
    return -1;
  }
};

}  // namespace engine
