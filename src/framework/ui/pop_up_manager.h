// The info popup: a title, a message and one OK button, above every other popup
// ("Disk is Full", "Warning", "Ad Error!"). Only its button closes it: not the
// back button, nor a click beside it. Its OK action runs once it has finished
// hiding. A newer info popup replaces one still open; the replaced popup still
// runs its own OK action as it goes, so a caller waiting on it is never left
// hanging.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "framework/singleton.h"

namespace engine {
class Popup;
}

namespace Tervalo::GameFramework {

class PopUpManager : public MonoSingleton<PopUpManager> {
 public:
  static constexpr std::string_view PopupName = "InfoPopup";

  /// Opens the info popup; does nothing when the view manager has no
  /// "InfoPopup" (the OK action then never runs). The labels are filled in the
  /// order title, message, small title.
  void ShowPopup(std::string title, std::string message, std::function<void()> onOk, std::string smallTitle = {});
  /// Whether the last popup opened is still there.
  bool IsShowing() const { return static_cast<bool>(m_popup); }
  /// The last popup opened, or null.
  engine::Popup* Current() const { return m_popup.Get(); }

 private:
  engine::Ref<engine::Popup> m_popup;
  std::map<std::string, engine::Ref<engine::Popup>, std::less<>> cachedPopUps;  // the open one, by name
};

}  // namespace Tervalo::GameFramework
