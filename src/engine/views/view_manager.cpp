/*
 * Keeps named views for reuse, and builds popups fresh and passes them through one queue.
 * ShowPopup builds and queues, ShowFrontLater picks the front, ShowAtEndOfFrame shows it, and
 * Hidden destroys it and turns to the next. LateUpdate bridges the change from one popup to the
 * next with a dark cover. The queue and `infos` hold references that turn null when a popup is
 * destroyed, so readers skip the null ones or prune first.
 */
#include "engine/views/view_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets.h"
#include "engine/views/popup.h"
#include "engine/views/view.h"

namespace engine {

using namespace engine::ui;

namespace {
// Indexed by `Layer`, as `kSortOrders` and `layers` are: a new layer needs an entry in each, and a
// higher bound in Create's loop.
constexpr const char* kLayerNames[] = {"Views", "Popups", "InfoPopup", "Coins"};
constexpr const char* kPopupCategory = "Popup";

/// How much of its overlay's alpha a cover under a popup needs, so that the two
/// together darken as much as the overlay would at `keep` of the way in (or
/// more, as the popup itself shows): a popup shown `shown` of the way lets
/// 1 - alpha × shown through, and the pair must let 1 - alpha × keep through.
float CoverShare(float alpha, float shown, float keep) {
  // With alpha 0.8, a popup half shown and keep 1, the popup lets 0.6 through and the pair should
  // let 0.2 through. The cover must pass a third of the light, so its alpha is 0.667, a share of
  // 0.833.
  const float through = 1 - alpha * shown;
  // A clear overlay darkens nothing and an opaque one leaves nothing to darken; either would
  // divide by zero below.
  if (alpha <= 0 || through <= 0) return 0;
  // Once the popup shows more than `keep`, wanted equals through and the cover's share falls to 0.
  const float wanted = 1 - alpha * std::max(keep, shown);
  return std::clamp((1 - wanted / through) / alpha, 0.0f, 1.0f);
}
}  // namespace

ViewManager& ViewManager::Create(World& world) {
  GameObject& root = world.CreateObject("ViewManager");
  world.DontDestroyOnLoad(root);
  auto& manager = root.Add<ViewManager>();
  for (int i = 0; i < 4; ++i) {
    GameObject& canvas =
        AddCanvas(world, {.name = std::string("Layer:") + kLayerNames[i], .sortOrder = kSortOrders[i]});
    world.DontDestroyOnLoad(canvas);
    manager.layers[i] = &canvas;
  }
  ui::Image& cover = AddOverlay(manager.LayerRoot(Layer::Popups), skin::kOverlay, "hand-over");  // under every popup
  cover.Owner().SetActive(false);
  manager.handOverCover = &cover;
  world.Provide<ViewManager>(&manager);
  // Back is read before any update, so that the game can ask `TookBack` in its own.
  Ref<ViewManager> ref(manager);
  manager.backSystem = world.AddSystem(Phase::Input, [ref](float) {
    if (ViewManager* m = ref.Get()) m->HandleBack();
  });
  return manager;
}

// Relies on Create having filled `layers`.
GameObject& ViewManager::LayerRoot(Layer layer) const { return *layers[static_cast<int>(layer)]; }

void ViewManager::OnDestroy() {
  // The system belongs to the world, not to this component, so it has to be taken out by hand.
  GetWorld().RemoveSystem(backSystem);
  // Another manager may have been provided since; its registration must stay.
  if (GetWorld().Service<ViewManager>() == this) GetWorld().Provide<ViewManager>(nullptr);
}

// ---- views -------------------------------------------------------------------

View& ViewManager::AddView(std::string category, std::string name, const Template& build) {
  View* made = nullptr;
  GetWorld().Instantiate(
      name,
      [&](GameObject& o) {
        // Inactive from the start, to agree with the `Hidden` state a new view begins in.
        o.SetActive(false);
        o.Add<RectTransform>().Stretch();
        o.Add<CanvasGroup>();
        made = &o.Add<View>();
        made->category = category;
        made->name = name;
        if (build) build(o);
      },
      &LayerRoot(Layer::Views));
  // The strings are moved only now, as the builder above still reads them. A key already in use
  // then leads to the new view.
  views[{std::move(category), std::move(name)}] = made;
  return *made;
}

View* ViewManager::GetView(std::string_view category, std::string_view name) const {
  auto it = views.find(std::pair{std::string(category), std::string(name)});
  // Null for an unknown key and also for a view that has since been destroyed.
  return it == views.end() ? nullptr : it->second.Get();
}

bool ViewManager::ShowView(std::string_view category, std::string_view name, bool instant) {
  View* view = GetView(category, name);
  if (!view) {
    LogError("View name: " + std::string(name) + " in Category: " + std::string(category) + " is not available");
    return false;
  }
  // True means that the view exists, not that anything changed: Show ignores a view that is
  // already visible.
  view->Show(instant);
  return true;
}

bool ViewManager::HideView(std::string_view category, std::string_view name, bool instant) {
  View* view = GetView(category, name);
  if (!view) {
    LogError("View name: " + std::string(name) + " in Category: " + std::string(category) + " is not available");
    return false;
  }
  view->Hide(instant);
  return true;
}

// ---- popups ------------------------------------------------------------------

void ViewManager::RegisterPopup(std::string name, Template build) {
  // Registering a name again replaces its template for later popups; those already built stay as
  // they are.
  popupTemplates[std::move(name)] = std::move(build);
}

bool ViewManager::HasPopup(std::string_view name) const { return popupTemplates.find(name) != popupTemplates.end(); }

Popup* ViewManager::Build(std::string_view name, Layer layer) {
  auto it = popupTemplates.find(name);
  if (it == popupTemplates.end()) {
    LogError("No popup named '" + std::string(name) + "'");
    return nullptr;
  }
  const Template build = it->second;  // the template may register others while it runs
  Popup* made = nullptr;
  GetWorld().Instantiate(
      std::string(name),
      [&](GameObject& o) {
        o.SetActive(false);  // waits unseen; its tasks still run
        o.Add<RectTransform>().Stretch();
        o.Add<CanvasGroup>();
        auto& popup = o.Add<Popup>();
        popup.category = kPopupCategory;
        popup.name = std::string(name);
        // Set before the template runs, so that it can already use them; FindParts comes after it,
        // when the popup's parts exist.
        popup.manager = this;
        popup.info = layer == Layer::Info;
        popup.overlay = &AddOverlay(o);
        made = &popup;
        build(o);
        popup.FindParts();
      },
      &LayerRoot(layer));
  return made;
}

Popup* ViewManager::ShowPopup(std::string_view name) {
  Popup* popup = Build(name, Layer::Popups);
  if (!popup) return nullptr;
  queue.emplace_back(popup);
  if (AnyHiding()) StartHandOver();  // asked for while another goes
  ShowFrontLater();
  return popup;
}

Popup* ViewManager::ShowInfoPopup(std::string_view name) {
  Popup* popup = Build(name, Layer::Info);
  if (!popup) return nullptr;
  infos.emplace_back(popup);
  // Nothing holds an info popup back but the end of the frame, so several can be up at once.
  Run(ShowAtEndOfFrame(popup));
  return popup;
}

void ViewManager::Prune() {
  std::erase_if(queue, [](const Ref<Popup>& p) { return !p; });
  std::erase_if(infos, [](const Ref<Popup>& p) { return !p; });
}

void ViewManager::ShowFrontLater() {
  Prune();
  Popup* front = Front();
  // `released` keeps a popup that has had its show from getting another, and `frontScheduled`
  // keeps repeated calls in one frame from starting a second task for the same front.
  if (!front || !front->IsHidden() || front->released || frontScheduled == front) return;
  if (AnyHiding()) return;  // one at a time: the next waits until the one before has finished hiding
  frontScheduled = front;
  Run(ShowAtEndOfFrame(front));
}

Task<> ViewManager::ShowAtEndOfFrame(Ref<Popup> popup) {
  co_await EndOfFrame();
  Popup* p = popup.Get();
  // Cleared before the early exits, or a popup passed over now could not be scheduled again when
  // it returns to the front.
  if (p == frontScheduled.Get()) frontScheduled = nullptr;
  if (!p || p->leaving || p->released) co_return;
  if (!p->info && Front() != p) co_return;  // it was hidden while it waited
  // Marked before Show, whose handlers may hide the popup at once and so bring ShowFrontLater back
  // to it.
  p->released = true;
  p->Show();
}

bool ViewManager::AnyHiding() const {
  // Looks through the layer's children, not the queue, because a popup leaves the queue when it
  // starts hiding.
  for (auto& o : LayerRoot(Layer::Popups).Children())
    if (auto* other = o->Get<Popup>(); other && other->IsAlive() && other->IsHiding()) return true;
  return false;
}

float ViewManager::ShownOfPopups() const {
  float shown = 0;
  for (auto& o : LayerRoot(Layer::Popups).Children())
    if (const auto* popup = o->Get<Popup>(); popup && popup->IsAlive() && !popup->IsHidden())
      if (const auto* group = o->Get<CanvasGroup>()) shown = std::max(shown, group->alpha);
  return shown;
}

void ViewManager::Leave(Popup& popup) {
  // Taken out first, so that Front below means the popup behind it. The hand-over starts only if
  // this one still counts as showing or visible and another waits.
  std::erase_if(queue, [&](const Ref<Popup>& p) { return p.Get() == &popup || !p; });
  if (!popup.info && popup.IsVisible() && Front()) StartHandOver();
}

void ViewManager::StartHandOver() {
  // A hand-over under way keeps its first measure: taken again later, the fading popup would give
  // a smaller one and the board would brighten.
  if (handingOver) return;
  handingOver = true;
  // The darkness stays where the popup on its way out has come to.
  handOverKeep = ShownOfPopups();
}

void ViewManager::LateUpdate(float) {
  ui::Image* cover = handOverCover.Get();
  if (!cover) return;
  Prune();
  const Popup* front = Front();
  // Over when nobody is left in the queue or the next popup has finished showing. Past the return
  // below there is therefore a front to read the overlay from.
  if (handingOver && (!front || front->GetState() == View::State::Visible)) handingOver = false;
  cover->Owner().SetActive(handingOver);
  if (!handingOver) return;
  const ui::Image* overlay = front->overlay.Get();
  glm::vec4 colour = overlay ? overlay->colour : skin::kOverlay;
  // The overlay's own alpha is scaled, so a popup with a lighter overlay also gets a lighter
  // cover.
  colour.a *= CoverShare(colour.a, ShownOfPopups(), handOverKeep);
  cover->colour = colour;
}

void ViewManager::Hidden(Popup& popup) {
  // Raised while the popup still exists, so handlers can read it; one of them may destroy it,
  // hence the check before Destroy.
  popupHidden.Raise(popup);
  std::erase_if(infos, [&](const Ref<Popup>& p) { return p.Get() == &popup || !p; });
  if (popup.IsAlive()) popup.Owner().Destroy();
  ShowFrontLater();
}

bool ViewManager::IsQueued(std::string_view name) const {
  return std::any_of(queue.begin(), queue.end(), [&](const Ref<Popup>& p) { return p && p->name == name; });
}

size_t ViewManager::QueueCount() const {
  // Destroyed popups can sit in the queue as null references until the next Prune, and are not
  // counted.
  return static_cast<size_t>(std::count_if(queue.begin(), queue.end(), [](const Ref<Popup>& p) { return bool(p); }));
}

Popup* ViewManager::Front() const {
  for (auto& p : queue)
    if (p) return p.Get();
  return nullptr;
}

std::vector<std::string> ViewManager::PopupNames() const {
  std::vector<std::string> out;
  for (auto& p : queue)
    if (p) out.push_back(p->name);
  for (auto& p : infos)
    if (p) out.push_back(p->name);
  return out;
}

// Frame 0 stands for no press taken yet. The answer holds only during the frame of the press.
bool ViewManager::TookBack() const { return backFrame != 0 && backFrame == GetWorld().time.frameCount; }

void ViewManager::HandleBack() {
  if (!GetWorld().input.BackPressed()) return;
  Popup* top = nullptr;
  // The newest visible info popup comes first, then the front of the queue. A popup already hiding
  // does not count, so the press is then left to the game.
  for (auto it = infos.rbegin(); it != infos.rend() && !top; ++it)
    if (*it && (*it)->IsVisible()) top = it->Get();
  if (!top)
    if (Popup* front = Front(); front && front->IsVisible()) top = front;
  if (!top) return;
  // Noted before Hide, so that handlers of the hiding already see the press as taken, and noted
  // too for a popup that stays open on back.
  backFrame = GetWorld().time.frameCount;
  if (top->hideOnBack) top->Hide();
}

}  // namespace engine
