#include "services/review/request_att.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace Tervalo::GameFramework {

void RequestATT::Start() {
  engine::LogInfo("RequestATT: entering game's startup scene...");
  // The load replaces this scene, and this component with it: the task ends
  // with it, once the new scene stands.
  Run([](engine::World& world) -> engine::Task<> { co_await world.LoadScene(std::string(ServicesScene)); }(GetWorld()));
}

}  // namespace Tervalo::GameFramework
