// Shows and hides views by name, in the category "General" unless said
// otherwise. A view that carries a `UIBehaviorBase` loads its content from the
// address equal to its name on each show, and hands it the data given with the
// show (or, when none is given, the data of an earlier show). Works on the view
// manager of the current world.
#pragma once

#include <string_view>

#include "framework/ui/view_data.h"

namespace engine {
class View;
}

namespace Tervalo::GameFramework::UI {

class GeneralGuiHelper {
 public:
  static void ShowGeneralGUI(std::string_view viewName, bool isInstant = false, const ViewData& data = {});
  static void ShowSingleGUI(std::string_view category, std::string_view viewName, bool isInstant = false,
                            const ViewData& data = {});
  /// Hides the view; with `destroyPrefab` its content is destroyed too.
  static void HideGeneralGUI(std::string_view viewName, bool isInstant = false, bool destroyPrefab = false);
  static void HideSingleGUI(std::string_view category, std::string_view viewName, bool isInstant = false,
                            bool destroyPrefab = false);

  /// The darkening overlay: shown only when hidden, hidden only when visible.
  static void ShowDarkenOverlayGUI();
  static void HideDarkenOverlayGUI();

  /// The view, or null when there is none.
  static engine::View* GetView(std::string_view category, std::string_view viewName);
  static engine::View* GetGeneralView(std::string_view viewName);

  /// Shows "Loading" and starts its timed bar.
  static void ShowLoadingView();
};

}  // namespace Tervalo::GameFramework::UI
