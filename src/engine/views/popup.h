// A popup: a view built fresh from its template for each show, over a darkening
// overlay that takes every press beneath it. Its options say what hides it
// besides its own buttons: the back button, a click anywhere (on it or around
// it), a click on its container (the panel), a click on its overlay; or time,
// for a popup that dismisses itself. Once hidden it is destroyed.
//
// The template fills `labels` and `buttons` in the order that `SetLabels` and
// `SetButtonCallback` count them; left empty, they are found: every label of the
// container that is not on a button, and every button, in tree order.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/views/view.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace engine {

class ViewManager;

class Popup final : public View {
 public:
  bool hideOnBack = true;
  bool hideOnClickAnywhere = false;
  bool hideOnClickContainer = false;
  bool hideOnClickOverlay = false;
  float dismissAfter = 0;  // seconds fully visible before it hides itself; 0: never

  Ref<GameObject> container;  // the panel; found after the template when left empty
  Ref<ui::Image> overlay;
  std::vector<Ref<ui::Text>> labels;
  std::vector<Ref<ui::Button>> buttons;

  /// Sets the labels in order; extra texts are ignored.
  void SetLabels(const std::vector<std::string>& texts);
  /// Adds `action` to the `index`-th button's clicks; false when there is no such button.
  bool SetButtonCallback(size_t index, std::function<void()> action);

  /// Whether it stands in the popup queue (waiting or visible). An info popup never does.
  bool IsQueued() const;
  bool IsInfo() const { return info; }

  void Show(bool instant = false) override;
  void Hide(bool instant = false) override;
  void Update(float dt) override;

 protected:
  void OnHidden() override;

 private:
  friend class ViewManager;
  void FindParts();
  void WireClicks();  // at show time, so that the caller's options count

  Ref<ViewManager> manager;
  bool info = false;
  bool released = false;  // its turn to show has come
  bool leaving = false;   // it has started hiding, or gone without showing
  bool clicksWired = false;
};

}  // namespace engine
