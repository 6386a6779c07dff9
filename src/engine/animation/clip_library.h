// The clips and animator controllers of the game, read from the JSON files of
// the assets' clips folder and checked as they load. One per run, provided to
// the world so that animators find their controllers by name.
//
// A file holds "clips" and "controllers", each an object by name:
//
//   "clips": { "idle": { "length": 2.4, "loop": true,
//       "bones": { "body": { "rotate": { "x": [[0, 0], [1.2, 3], [2.4, 0]] },
//                            "move":   { "y": { "linear": true, "keys": [[0, 0], [1.2, 0.02]] } },
//                            "scale":  { "xz": [[0, 1], [1.2, 1.03], [2.4, 1]] } } },
//       "events": [ { "time": 0.4, "name": "Hit" } ] } }
//
// A key is [time, value], [time, value, slope] or [time, value, in, out];
// without slopes a key gets smooth ones (`Curve::SmoothTangents`). Axis names
// may be combined ("xz", "xyz") to give several axes the same keys.
//
//   "controllers": { "hero": {
//       "parameters": { "triggers": ["run"], "bools": { "open": false }, "ints": { "SkillID": 0 } },
//       "default": "idle",
//       "states": { "idle": { "clip": "idle" }, "run": { "clip": "run", "speed": 1.2 } },
//       "transitions": [
//         { "from": "any", "to": "run", "trigger": "run", "fade": 0.12 },
//         { "from": "skill", "to": "idle", "exitTime": 1, "fade": 0.2 },
//         { "from": "any", "to": "skill_2", "trigger": "skill", "int": { "SkillID": 1 } } ] },
//     "boss": { "extends": "hero", "states": { "rage": { "clip": "rage" } }, "transitions": [...] } }
//
// Conditions: "trigger" (a name or a list), "bool", "int" (equals), "intNot",
// "intAbove", "intBelow". A controller that extends another takes its
// parameters, states and transitions; its own states replace those of the same
// name, and its transitions come after the inherited ones.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/data_file.h"

namespace engine {

class Assets;

class ClipLibrary {
 public:
  /// Reads every .json file of `folder` in the assets, in name order.
  /// False when any is broken; `error` then names each file and its fault.
  bool LoadFolder(const Assets& assets, std::string_view folder, std::string* error);
  /// The same for files already read. Controllers may use clips of any file.
  bool Load(const std::vector<SourceFile>& files, std::string* error);

  std::shared_ptr<const AnimationClip> Clip(std::string_view name) const;
  std::shared_ptr<const AnimatorController> Controller(std::string_view name) const;
  std::vector<std::string> ClipNames() const;
  std::vector<std::string> ControllerNames() const;

 private:
  std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips;
  std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers;
};

}  // namespace engine
