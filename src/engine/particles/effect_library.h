// Particle effects as data: one JSON file of the assets' effects folder per
// effect, named by the file ("effects/merge_burst.json" is "merge_burst"),
// checked as it loads. A file is the root particle system, whose "children"
// are systems on child objects (each placed by an "offset" and a "turn" in
// degrees), to any depth:
//
//   { "duration": 0.5, "bursts": [ { "time": 0, "count": [10, 14] } ],
//     "shape": "sphere", "radius": 0.2, "lifetime": [0.4, 0.7], "speed": [2, 4],
//     "size": [0.15, 0.3], "rotation": [0, 360], "spin": [-90, 90],
//     "colour": ["#FFE066", "#FFFFFF"], "gravity": [0, -4, 0], "drag": 2,
//     "sizeOverLife": [[0, 0.4], [0.2, 1], [1, 0]],
//     "colourOverLife": [[0, "#FFFFFF"], [0.7, "#FFFFFF"], [1, "#FFFFFF00"]],
//     "space": "world", "blend": "additive", "sprite": "star", "whenDone": "destroy",
//     "children": [ { "name": "flash", "offset": [0, 0.4, 0], ... } ] }
//
// Every key of `ParticleSettings` may be given (see particle_settings.h);
// a range is a number or [min, max]; a colour is "#RRGGBB", "#RRGGBBAA" or
// [r, g, b, a] in 0..1; curves are as in data_file.h.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/animation/data_file.h"
#include "engine/particles/particle_settings.h"

namespace engine {

class Assets;
class GameObject;
class ParticleSystem;

struct EffectPart {
  std::string name;
  glm::vec3 offset{0.0f};
  glm::vec3 rotation{0.0f};  // degrees
  ParticleSettings settings;
  std::vector<EffectPart> children;
};

class EffectLibrary {
 public:
  /// Reads every .json file of `folder`; false when any is broken, with each
  /// file and its fault in `error`.
  bool LoadFolder(const Assets& assets, std::string_view folder, std::string* error);
  bool Load(const std::vector<SourceFile>& files, std::string* error);

  const EffectPart* Find(std::string_view name) const;
  std::vector<std::string> Names() const;

  /// Puts the effect's root system on `root` and its children on new objects
  /// below it; the root's system, or null for an unknown name.
  ParticleSystem* Build(GameObject& root, std::string_view name) const;
  static ParticleSystem& Build(GameObject& root, const EffectPart& effect);

 private:
  std::map<std::string, EffectPart, std::less<>> effects;
};

}  // namespace engine
