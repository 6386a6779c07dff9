/*
 * Carries a popup from waiting, through its one showing, to its removal, in step with the view
 * manager. `released` holds `Show` back until the popup's turn has come, and `leaving` marks the
 * first `Hide`, after which it cannot show again. Closing clicks, the timer and outside callers
 * all go through `Hide`, so the manager is told once, before the hiding starts. `OnHidden` then
 * hands the popup back to the manager.
 */
#include "engine/views/popup.h"

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/clickable.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/views/view_manager.h"

namespace engine {

using namespace engine::ui;

namespace {

// Checks the object itself and its ancestors up to but not including `stop`, so a button on the
// popup's root does not disqualify every label.
bool UnderButton(const GameObject& object, const GameObject& stop) {
  for (const GameObject* o = &object; o && o != &stop; o = o->Parent())
    if (o->Get<Button>()) return true;
  return false;
}

/// Hides the popup on each click of `area`.
void HideOnClick(GameObject& area, Popup& popup) {
  // A click needs a graphic to hit; one already there, such as the panel's picture, serves.
  if (!area.Get<Graphic>()) area.Add<HitArea>();
  Ref<Popup> ref(popup);
  area.Add<Clickable>().onClick.Subscribe(popup, [ref] {
    if (Popup* p = ref.Get()) p->Hide();
  });
}

}  // namespace

// With fewer texts than labels, the remaining labels keep what they have. A destroyed label still
// uses up its place.
void Popup::SetLabels(const std::vector<std::string>& texts) {
  for (size_t i = 0; i < texts.size() && i < labels.size(); ++i)
    if (Text* label = labels[i].Get()) label->text = texts[i];
}

bool Popup::SetButtonCallback(size_t index, std::function<void()> action) {
  Button* button = index < buttons.size() ? buttons[index].Get() : nullptr;
  if (!button) return false;
  button->onClick.Subscribe(*this, std::move(action));
  return true;
}

bool Popup::IsQueued() const {
  if (info) return false;
  ViewManager* vm = manager.Get();
  if (!vm) return false;
  for (auto& ref : vm->queue)
    if (ref.Get() == this) return true;
  return false;
}

// Each list is searched for only when wholly empty: a template that adds one label itself must add
// them all. The container comes first, because the label search starts from it.
void Popup::FindParts() {
  GameObject& root = Owner();
  if (!container) {
    for (auto& child : root.Children())
      if (child->IsAlive() && (!overlay || child.get() != &overlay->Owner())) {
        container = child.get();
        break;
      }
  }
  if (!body) body = container;
  if (labels.empty() && container) {
    std::vector<Text*> found;
    container->GetAllInChildren(found, true);
    for (Text* t : found)
      if (!UnderButton(t->Owner(), root)) labels.emplace_back(t);
  }
  if (buttons.empty()) {
    std::vector<Button*> found;
    root.GetAllInChildren(found, true);
    for (Button* b : found) buttons.emplace_back(b);
  }
}

void Popup::WireClicks() {
  // Handlers are attached once, however often `Show` is called; options changed after that have no
  // effect.
  if (clicksWired) return;
  clicksWired = true;
  if (hideOnClickOverlay)
    if (ui::Image* o = overlay.Get()) HideOnClick(o->Owner(), *this);
  if (hideOnClickContainer)
    if (GameObject* c = container.Get()) HideOnClick(*c, *this);
  if (hideOnClickAnywhere) {
    GameObject& anywhere = Owner().CreateChild("anywhere");  // the last child: above everything of the popup
    anywhere.Add<RectTransform>().Stretch();
    HideOnClick(anywhere, *this);
  }
}

void Popup::Show(bool instant) {
  // Only the manager opens a popup, when its turn has come.
  if (!released || leaving) return;
  WireClicks();
  View::Show(instant);
}

void Popup::Hide(bool instant) {
  if (leaving) {
    if (instant && IsHiding()) View::Hide(true);  // finish a hide under way at once
    return;
  }
  // Set before the manager or any listener is called, so that a `Hide` made from within them does
  // not start over.
  leaving = true;
  if (ViewManager* vm = manager.Get()) vm->Leave(*this);
  if (IsHidden()) {
    // It never showed: it goes as it waited, with the same notices as any other.
    hideStarted.Raise();
    // A listener may have destroyed the popup, so this is checked again after each notice.
    if (!IsAlive()) return;
    hideFinished.Raise();
    if (IsAlive()) OnHidden();
    return;
  }
  View::Hide(instant);
}

// Only time in the `Visible` state counts: with `dismissAfter` at 2, it hides in the first update
// where that time reaches 2 seconds.
void Popup::Update(float dt) {
  View::Update(dt);
  if (dismissAfter > 0 && GetState() == State::Visible && VisibleTime() >= dismissAfter) Hide();
}

void Popup::OnHidden() {
  if (ViewManager* vm = manager.Get()) {
    vm->Hidden(*this);
  } else {
    // Without a manager nobody else would remove it.
    Owner().Destroy();
  }
}

}  // namespace engine
