/*
 * Turns model files into shared models and puts them on game objects. AddModel finds the world's
 * library, Load returns a kept model or reads and builds one, and AttachModel hands its bones to
 * the skeleton and the model to the renderer. Faults travel as std::runtime_error up to Load or
 * BuildModelFromText, which turn them into null and a message.
 */
#include "engine/render/model_library.h"

#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_source.h"
#include "engine/scene/game_object.h"
#include "engine/scene/skeleton.h"
#include "engine/scene/world.h"

namespace engine {

ModelLibrary::ModelLibrary(FileReader read) : read(std::move(read)) {}

ModelLibrary::ModelLibrary(const Assets& assets)
    : read([&assets](std::string_view path, std::string* error) { return assets.ReadText(path, error); }) {}

std::shared_ptr<const Model> ModelLibrary::Load(std::string_view path, std::string* error) {
  // The map's std::less<> comparator lets a string_view be looked up without building a string.
  if (auto it = models.find(path); it != models.end()) return it->second;
  try {
    const model_source::Source source = model_source::ReadSource(read, std::string(path));
    std::shared_ptr<const Model> model = model_source::Build(source);
    // Reached only when reading and building succeeded, so a failed path is not remembered and the
    // next Load tries the file again.
    models.emplace(std::string(path), model);
    return model;
  } catch (const std::runtime_error& e) {
    if (error) *error = e.what();
    return nullptr;
  }
}

std::shared_ptr<const Model> BuildModelFromText(std::string_view name, std::string_view json, std::string* error) {
  try {
    return model_source::Build(model_source::ParseSource(name, json));
  } catch (const std::runtime_error& e) {
    if (error) *error = e.what();
    return nullptr;
  }
}

MeshRenderer& AttachModel(GameObject& object, std::shared_ptr<const Model> model) {
  Skeleton* skeleton = object.Get<Skeleton>();
  if (!skeleton) skeleton = &object.Add<Skeleton>();
  // Bones are copied, so each object poses its own set; a null model leaves the skeleton with
  // none. This must come before the model is moved away below.
  skeleton->bones = model ? model->bones : std::vector<Skeleton::Bone>{};
  skeleton->ResetToRest();
  MeshRenderer* renderer = object.Get<MeshRenderer>();
  if (!renderer) renderer = &object.Add<MeshRenderer>();
  renderer->model = std::move(model);
  return *renderer;
}

MeshRenderer* AddModel(GameObject& object, std::string_view path) {
  auto* library = object.GetWorld().Service<ModelLibrary>();
  if (!library) {
    LogError("No model library to load " + std::string(path));
    return nullptr;
  }
  std::string error;
  std::shared_ptr<const Model> model = library->Load(path, &error);
  if (!model) {
    LogError("Model " + error);
    return nullptr;
  }
  return &AttachModel(object, std::move(model));
}

}  // namespace engine
