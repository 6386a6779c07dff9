// The views and popups of a run, and the canvases that hold them. Layers draw
// in this order: views < popups < the info popup < flying coins (which draw
// above popups and outlive them, as they belong to no popup).
//
// Views are built once, by category and name, and shown and hidden as asked.
//
// Popups are built fresh for each show from templates registered by name, and
// go through one queue: `ShowPopup` returns the new popup at once, even when it
// has to wait. A waiting popup's object is inactive, but its tasks run. The
// front of the queue shows at the end of the frame in which it became the front,
// so the caller has had the rest of that frame to fill it; the next one follows
// once the front has finished hiding. The queue counts the visible popup; a
// popup leaves it when it starts hiding, and hiding one that has left it does
// not touch the others. The info popup bypasses the queue and draws above it.
//
// When one popup hands over to the next in the queue, the darkening stays:
// a cover under the popups keeps the board as dark as one popup's overlay (or
// as dark as it had come to, for a popup asked for while another hides), and
// takes the presses, until the next has finished showing.
//
// The back button hides the topmost visible popup that hides on back; any
// visible popup takes the back button from the game (`TookBack`).
#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {

class Popup;
class View;
class World;
namespace ui {
class Image;
}

class ViewManager final : public Component {
 public:
  enum class Layer { Views, Popups, Info, Coins };
  static constexpr int kSortOrders[] = {0, 100, 200, 300};

  /// Makes the manager and its layer canvases, kept across scene loads, and
  /// provides it to the world.
  static ViewManager& Create(World& world);
  /// The canvas of a layer: parent flying coins to the `Coins` layer.
  GameObject& LayerRoot(Layer layer) const;

  // ---- views -----------------------------------------------------------------
  /// Builds a hidden view (a full-screen object with a `View`) and files it.
  View& AddView(std::string category, std::string name, const Template& build);
  View* GetView(std::string_view category, std::string_view name) const;
  /// False (with an error line) when there is no such view.
  bool ShowView(std::string_view category, std::string_view name, bool instant = false);
  bool HideView(std::string_view category, std::string_view name, bool instant = false);

  // ---- popups ----------------------------------------------------------------
  void RegisterPopup(std::string name, Template build);
  bool HasPopup(std::string_view name) const;
  /// A new popup through the queue; null (with an error line) for an unknown name.
  Popup* ShowPopup(std::string_view name);
  /// A new popup above the queue, not counted in it.
  Popup* ShowInfoPopup(std::string_view name);

  bool IsQueued(std::string_view name) const;
  size_t QueueCount() const;
  bool QueueEmpty() const { return QueueCount() == 0; }
  /// The popup at the front of the queue (visible, or about to show), or null.
  Popup* Front() const;
  /// The names of the queued popups, front first, then the info popups.
  std::vector<std::string> PopupNames() const;
  /// Whether a visible popup took this frame's back button.
  bool TookBack() const;

  /// Raised when any popup has finished hiding, just before it is destroyed.
  Event<Popup&> popupHidden;

  void LateUpdate(float dt) override;
  void OnDestroy() override;

 private:
  friend class Popup;
  Popup* Build(std::string_view name, Layer layer);
  void Leave(Popup& popup);   // it started hiding
  void Hidden(Popup& popup);  // it finished hiding
  void ShowFrontLater();
  Task<> ShowAtEndOfFrame(Ref<Popup> popup);
  void Prune();
  void HandleBack();
  bool AnyHiding() const;       // a queued popup is on its way out
  float ShownOfPopups() const;  // how far the queued popup on its way in or out shows
  void StartHandOver();

  std::map<std::pair<std::string, std::string>, Ref<View>, std::less<>> views;
  std::map<std::string, Template, std::less<>> popupTemplates;
  std::deque<Ref<Popup>> queue;
  std::vector<Ref<Popup>> infos;
  Ref<GameObject> layers[4];
  Ref<Popup> frontScheduled;  // the front whose show waits for the end of the frame
  Ref<ui::Image> handOverCover;
  bool handingOver = false;  // a popup is hiding, or has hidden, with another queued behind it
  float handOverKeep = 1;    // how much of one overlay's darkness the hand-over keeps
  uint64_t backFrame = 0;    // the frame whose back button a popup took
  int backSystem = 0;
};

}  // namespace engine
