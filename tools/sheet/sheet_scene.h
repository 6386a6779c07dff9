// The scenes quorbel-sheet draws: a line-up of models on the grass, and the
// battle board seen from behind our side with heroes on their seats.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class ClipLibrary;
class ModelLibrary;
class World;
}  // namespace engine

namespace sheet {

struct SheetOptions {
  std::vector<std::string> models;  // models/... paths
  glm::ivec2 size{1080, 540};
  bool board = false;                  // the battle board instead of a line-up
  std::string environment = "Meadow";  // the board's environment: an id of the environment table, or "bonus"
  std::string tintSide = "ours";       // "ours" (blue cloth) or "theirs" (red)
  float turn = 25;                     // degrees the line-up turns towards the light
  std::string clip;                    // a clip of clips/ to pose the line-up with, e.g. "attack"
  float clipTime = 0;                  // seconds into it
  int rank = -1;                       // on the board: stand at a hero's playing size for this rank (-1: one seat)
  bool solo = false;                   // on the board: the first model alone, on our front middle seat
};

/// Fills `world` with the scene; false with the fault in `error` when a model is broken.
bool BuildSheetScene(engine::World& world, engine::ModelLibrary& models, const SheetOptions& options,
                     std::string* error);

/// Poses every skeleton of the world as the clip `name` stands `time` seconds in; false when there is no such clip.
bool PoseWithClip(engine::World& world, const engine::ClipLibrary& clips, const std::string& name, float time);

}  // namespace sheet
