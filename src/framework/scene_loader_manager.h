// Loads a scene by name in place of the current one and reports the load as the
// funnel steps "load_gameplay_start" and "load_gameplay_finish" to whoever
// listens (analytics subscribes to `onFunnelEvent`).
#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/task.h"
#include "framework/singleton.h"

namespace Tervalo::GameFramework::UI {

class SceneLoaderManager : public MonoSingleton<SceneLoaderManager> {
 public:
  static constexpr std::string_view kLoadStart = "load_gameplay_start";
  static constexpr std::string_view kLoadFinish = "load_gameplay_finish";

  /// Raised with each funnel step's name.
  engine::Event<std::string_view> onFunnelEvent;

  /// Completes at the end of the frame in which the new scene stands (an unknown
  /// scene counts as done at once). `showLoadingScreen` is not used.
  engine::Task<> LoadSceneByName(std::string name, bool showLoadingScreen = false);
  void LogMainGamePlayStartLoading() { onFunnelEvent.Raise(kLoadStart); }
  void LogMainGamePlayFinishLoading() { onFunnelEvent.Raise(kLoadFinish); }
  void OnSceneLoaded() { LogMainGamePlayFinishLoading(); }
};

}  // namespace Tervalo::GameFramework::UI
