/*
 * Lays out the root canvases of a world, sends pointer and typed input to components, and paints
 * the result. Layout fits groups to their content, places rectangles from the root down and then
 * rebuilds two lists, the graphics in draw order and the clip boxes they refer to by index.
 * Painting runs through the order forwards and hit-testing backwards, so the graphic drawn last is
 * hit first. HitAt and HandlerAt read these lists as they stand, so their callers lay out first.
 * Route does this once per run of its input system and keeps the hover, press, drag and focus
 * between runs.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/assets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font_library.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"

namespace engine::ui {

namespace {

constexpr size_t kNestedSeq = 1u << 20;  // nested canvases sort after root canvases of their order

glm::mat3 Translate(glm::vec2 t) {
  glm::mat3 m(1.0f);
  m[2] = glm::vec3(t, 1.0f);
  return m;
}

// Scales first, then turns: a quarter turn with a scale of (2, 1) takes the x axis to (0, 2).
glm::mat3 RotateScale(float radians, glm::vec2 scale) {
  const float c = radians == 0 ? 1.0f : std::cos(radians), s = radians == 0 ? 0.0f : std::sin(radians);
  glm::mat3 m(1.0f);
  m[0] = glm::vec3(c * scale.x, s * scale.x, 0);
  m[1] = glm::vec3(-s * scale.y, c * scale.y, 0);
  return m;
}

/// Sets the size of groups that fit their content, children first. `children`
/// is room for a group's children, kept from frame to frame.
void FitContent(GameObject& object, std::vector<RectTransform*>& children) {
  for (auto& child : object.Children())
    if (child->IsAlive() && child->ActiveSelf()) FitContent(*child, children);
  // Most objects hold no group: only those that fit their content look further.
  auto* group = object.Get<LayoutGroup>();
  if (!group || !group->fitContent || !group->IsActiveAndEnabled()) return;
  auto* rect = object.Get<RectTransform>();
  if (!rect) return;
  const glm::vec2 current = rect->anchorMin.x == rect->anchorMax.x ? rect->sizeDelta : rect->Size();
  // Filled only after the recursion above, since the calls for the children use the same vector.
  group->LaidOutChildren(children);
  const glm::vec2 content = group->ContentSize(children, current);
  const glm::bvec2 axes = group->FitsAxes();
  // Only an axis whose two anchors coincide takes the content's size; one stretched between parted
  // anchors keeps its sizeDelta.
  for (int i = 0; i < 2; ++i)
    if (axes[i] && rect->anchorMin[i] == rect->anchorMax[i]) rect->sizeDelta[i] = content[i];
}

// Boxes are x, y, width and height. Boxes that do not meet give a size of 0, never a negative one:
// 0 to 10 and 20 to 30 along x give x 20 and width 0.
glm::vec4 Intersect(glm::vec4 a, glm::vec4 b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.z, b.x + b.z), y1 = std::min(a.y + a.w, b.y + b.w);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool ClipContains(glm::vec4 clip, glm::vec2 p) {
  return p.x >= clip.x && p.y >= clip.y && p.x <= clip.x + clip.z && p.y <= clip.y + clip.w;
}

/// The screen box of a rectangle of `node`.
glm::vec4 ScreenBox(const RectTransform& node, const Canvas& canvas, const Rect& local) {
  // All four corners are mapped, since in a turned rectangle any of them may be the outermost; the
  // result is the upright box around them.
  glm::vec2 lo(1e9f), hi(-1e9f);
  const glm::vec2 corners[4] = {local.min, local.Max(), {local.min.x, local.Max().y}, {local.Max().x, local.min.y}};
  for (auto c : corners) {
    const glm::vec2 p = canvas.ToScreen(node.LocalToCanvas(c));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace

// The graphics of one canvas that sorts by itself, a root or a nested one. Buckets are sorted
// whole, so the items inside keep the order in which the tree was walked.
struct UiSystem::Bucket {
  int sortOrder = 0;
  size_t seq = 0;
  std::vector<DrawItem> items;
};

UiSystem::UiSystem(World& world, Assets& assets)
    : world(world), assets(assets), fonts(std::make_unique<FontLibrary>(FontLibrary::Find(assets.Root()))) {
  world.Provide<UiSystem>(this);
  systemId = world.AddSystem(Phase::Input, [this](float) { Route(); });
}

UiSystem::~UiSystem() {
  // The system's callback captures this, so it must be gone before the object is. The service is
  // cleared only if no other UiSystem has been provided in the meantime.
  world.RemoveSystem(systemId);
  if (world.Service<UiSystem>() == this) world.Provide<UiSystem>(nullptr);
}

ImageStore& UiSystem::Images() { return assets.Images(); }

const Sprite* UiSystem::TextSprite(int index) {
  if (index < 0 || static_cast<size_t>(index) >= textSprites.size()) return nullptr;
  return assets.SpriteNow(textSprites[static_cast<size_t>(index)]);
}

// ---- layout ------------------------------------------------------------------

void UiSystem::Layout(glm::ivec2 screen) {
  // Remembered for Raycast and PressTargetAt, which lay out again for the same screen.
  laidOutScreen = screen;
  world.ForEachObjectOfType<Canvas>([&](Canvas& canvas) {
    if (!canvas.IsRoot()) return;
    canvas.FitScreen(screen, screenInset);
    GameObject& root = canvas.Owner();
    // Fitting works from the children up and placement from the parent down, so all sizes are
    // settled before the first rectangle is placed.
    FitContent(root, laidOut);
    LayOutObject(root, canvas.Area(), glm::mat3(1.0f), &canvas);
  });
  CollectDrawOrder();
}

// Hands each object's rectangle and matrix down to its children. An object without a RectTransform
// passes on those of its parent unchanged, so it does not disturb the layout below it.
void UiSystem::LayOutObject(GameObject& object, const Rect& parentRect, const glm::mat3& parentMatrix, Canvas* root) {
  auto* rect = object.Get<RectTransform>();
  Rect local = parentRect;
  glm::mat3 matrix = parentMatrix;
  if (&object == &root->Owner()) {
    local = root->Area();  // the root's own space is canvas space
    if (rect) rect->SetPlacement(local, matrix, root);
  } else if (rect) {
    const Rect placed = PlaceInParent(parentRect, rect->anchorMin, rect->anchorMax, rect->pivot, rect->anchoredPosition,
                                      rect->sizeDelta);
    const glm::vec2 pivotAt = placed.min + placed.size * rect->pivot;
    const glm::vec3 scale = object.transform.localScale;
    // Most of the UI is not turned: no angles to take out of its rotation.
    const bool turned = object.transform.localRotation != glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const float turn = turned ? glm::radians(object.transform.LocalEulerAngles().z) : 0.0f;
    matrix = parentMatrix * Translate(pivotAt) * RotateScale(turn, {scale.x, scale.y});
    // The object's own space has its origin at the pivot, so it turns and scales about that point:
    // 100 by 40 with a pivot of (0.5, 0.5) spans -50 to 50 and -20 to 20.
    local = {-placed.size * rect->pivot, placed.size};
    rect->SetPlacement(local, matrix, root);
  }
  if (auto* group = object.Get<LayoutGroup>(); group && group->IsActiveAndEnabled()) {
    group->LaidOutChildren(laidOut);  // arranged before the children are visited, which reuse the room
    group->Arrange(local.size, laidOut);
  }
  for (size_t i = 0; i < object.Children().size(); ++i) {
    GameObject& child = *object.Children()[i];
    if (child.IsAlive() && child.ActiveSelf()) LayOutObject(child, local, matrix, root);
  }
}

// Returns an index, not a reference, because a later bucket may make the vector grow and move the
// others. The index holds until CollectDrawOrder sorts the buckets.
size_t UiSystem::NewBucket(int sortOrder, size_t seq) {
  // Buckets are kept from layout to layout with their room for items.
  if (bucketsUsed == buckets.size()) buckets.emplace_back();
  Bucket& bucket = buckets[bucketsUsed];
  bucket.sortOrder = sortOrder;
  bucket.seq = seq;
  bucket.items.clear();
  return bucketsUsed++;
}

void UiSystem::CollectDrawOrder() {
  order.clear();
  clips.clear();
  bucketsUsed = bucketsDone = 0;
  world.ForEachObjectOfType<Canvas>([&](Canvas& canvas) {
    if (!canvas.IsRoot()) return;
    // Say root A holds a self-sorting canvas N, root B follows, and all have the same order. A
    // gets 1, N gets kNestedSeq + 0 and B gets 3, so they are drawn as A, B, N.
    const size_t bucket = NewBucket(canvas.sortOrder, bucketsDone + 1);
    CollectObject(canvas.Owner(), bucket, 1.0f, false, true, -1, &canvas);
    ++bucketsDone;
  });
  // Only the buckets in use take part; those beyond bucketsUsed still hold items of an earlier
  // layout.
  std::sort(buckets.begin(), buckets.begin() + static_cast<std::ptrdiff_t>(bucketsUsed),
            [](const Bucket& a, const Bucket& b) {
              return a.sortOrder != b.sortOrder ? a.sortOrder < b.sortOrder : a.seq < b.seq;
            });
  for (size_t i = 0; i < bucketsUsed; ++i) order.insert(order.end(), buckets[i].items.begin(), buckets[i].items.end());
}

// The inherited state is passed by value, so a change holds for this object and what is below it,
// not for its siblings. Alpha multiplies (0.5 inside 0.5 gives 0.25), while grey, once set, and
// hittable, once lost, cannot be undone further down.
void UiSystem::CollectObject(GameObject& object, size_t bucket, float alpha, bool grey, bool hittable, int clip,
                             Canvas* root) {
  if (auto* group = object.Get<CanvasGroup>(); group && group->IsActiveAndEnabled()) {
    alpha *= group->alpha;
    hittable = hittable && group->blocksRaycasts;
  }
  if (auto* selectable = object.Get<Selectable>(); selectable && selectable->greyWhenDisabled)
    grey = grey || !selectable->IsInteractable();
  auto* rect = object.Get<RectTransform>();
  if (auto* mask = object.Get<RectMask>(); mask && mask->IsActiveAndEnabled() && rect) {
    glm::vec4 box = ScreenBox(*rect, *root, rect->LocalRect());
    // The box is already narrowed by the enclosing one, so an item needs a single clip index
    // however deeply masks are nested; -1 means no clip. The mask also clips the graphics on its
    // own object, which are collected below.
    if (clip >= 0) box = Intersect(box, clips[static_cast<size_t>(clip)]);
    clips.push_back(box);
    clip = static_cast<int>(clips.size() - 1);
  }
  // A nested canvas that sorts itself starts a bucket of its own.
  const auto* nested = object.Get<Canvas>();
  // A nested canvas that does not override sorting adds its graphics to the bucket it is in.
  const bool startsBucket =
      nested && &object != &root->Owner() && nested->overrideSorting && nested->IsActiveAndEnabled();
  // The 0 is only held until the subtree has been walked, when the final number is set below.
  if (startsBucket) bucket = NewBucket(nested->sortOrder, 0);
  if (rect)
    object.ForEachComponent<Graphic>([&](Graphic& graphic) {
      if (graphic.IsActiveAndEnabled()) buckets[bucket].items.push_back({&graphic, root, alpha, grey, hittable, clip});
    });
  for (size_t i = 0; i < object.Children().size(); ++i) {
    GameObject& child = *object.Children()[i];
    if (child.IsAlive() && child.ActiveSelf()) CollectObject(child, bucket, alpha, grey, hittable, clip, root);
  }
  // Numbered as it ends, after the root canvases of the same order: a nested
  // bucket sorts after those it holds.
  if (startsBucket) buckets[bucket].seq = kNestedSeq + bucketsDone++;
}

// ---- hits --------------------------------------------------------------------

Graphic* UiSystem::Raycast(glm::vec2 pixel) {
  Layout(laidOutScreen);
  return HitAt(pixel);
}

// The first graphic from the top that contains the point wins, whether or not anything handles it,
// so a plain raycast target blocks what lies behind it.
Graphic* UiSystem::HitAt(glm::vec2 pixel) const {
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    const DrawItem& item = *it;
    if (!item.hittable || !item.graphic->raycastTarget || !item.graphic->IsAlive()) continue;
    if (item.clip >= 0 && !ClipContains(clips[static_cast<size_t>(item.clip)], pixel)) continue;
    const auto* rect = item.graphic->Get<RectTransform>();
    if (!rect) continue;
    const glm::vec2 local = rect->CanvasToLocal(item.canvas->FromScreen(pixel));
    if (item.graphic->HitRect().Contains(local)) return item.graphic;
  }
  return nullptr;
}

PointerHandler* UiSystem::HandlerFor(Component* c) const { return c ? dynamic_cast<PointerHandler*>(c) : nullptr; }

// Climbs from the object towards the root and returns the first enabled component that takes at
// least one of the wanted kinds. A disabled handler is passed over, so the event can go to one
// further up.
Component* UiSystem::FindHandler(GameObject* from, bool press, bool drag, bool hover) const {
  for (GameObject* o = from; o; o = o->Parent())
    for (auto& component : o->Components()) {
      if (!component->IsActiveAndEnabled()) continue;
      auto* handler = dynamic_cast<PointerHandler*>(component.get());
      if (!handler) continue;
      if ((press && handler->TakesPress()) || (drag && handler->TakesDrag()) || (hover && handler->TakesHover()))
        return component.get();
    }
  return nullptr;
}

Component* UiSystem::HandlerAt(glm::vec2 pixel, bool press, bool drag, bool hover) const {
  Graphic* hit = HitAt(pixel);
  return hit ? FindHandler(&hit->Owner(), press, drag, hover) : nullptr;
}

Component* UiSystem::PressTargetAt(glm::vec2 pixel) {
  Layout(laidOutScreen);
  // The same wishes as for a press in Route, so this is the component that a press at the pixel
  // would go to.
  return HandlerAt(pixel, true, true, false);
}

// ---- routing -----------------------------------------------------------------

void UiSystem::Route() {
  Input& input = world.input;
  Layout(input.ScreenSize());
  const Pointer& pointer = input.GetPointer(0);
  const glm::vec2 at = pointer.position;
  Graphic* hit = HitAt(at);
  overUi = hit != nullptr;

  PointerEvent event;
  event.position = at;
  event.pressPosition = pressAt;

  // Hover follows the pointer, whatever holds the press.
  Component* hover = hit ? FindHandler(&hit->Owner(), false, false, true) : nullptr;
  if (hover != hovered.Get()) {
    if (auto* old = HandlerFor(hovered.Get())) old->OnPointerExit();
    // Stored between the two calls, so the old component hears of the exit before the new one
    // hears of the entry.
    hovered = hover;
    if (auto* now = HandlerFor(hover)) now->OnPointerEnter();
  }

  if (pointer.pressed) {
    // Consumed even when no handler is found: a press on a bare graphic still counts as one on the
    // UI.
    if (hit) input.ConsumePress(0);
    Component* target = hit ? FindHandler(&hit->Owner(), true, true, false) : nullptr;
    // Done before OnPointerDown, so the old field raises its end event before the new target
    // learns of the press. A press on the focused field itself leaves it editing.
    if (TextField* field = focused.Get(); field && target != field) EndEditing();
    pressed = target;
    dragged = nullptr;
    pressActive = target != nullptr;
    dragging = false;
    pressAt = lastAt = at;
    // The drag threshold is scaled by the canvas that was hit: a threshold of 10 at a scale of 2
    // means a way of more than 20 pixels.
    pressScale = hit ? hit->Get<RectTransform>()->RootCanvas()->Scale() : 1.0f;
    event.pressPosition = at;
    if (auto* handler = HandlerFor(target)) handler->OnPointerDown(event);
  } else if (pointer.held && pressActive) {
    event.delta = at - lastAt;
    if (!dragging && glm::length(at - pressAt) > dragThreshold * pressScale) {
      Component* press = pressed.Get();
      // Searched from the pressed component and not from what is now under the pointer, so a
      // button inside a draggable area can pass the drag to that area.
      Component* drag = press ? FindHandler(&press->Owner(), false, true, false) : nullptr;
      if (drag) {
        dragging = true;
        dragged = drag;
        // The press has gone to another component, so the first one is released without a click.
        if (drag != press)
          if (auto* handler = HandlerFor(press)) handler->OnPointerUp(event, false);
        event.delta = at - pressAt;  // the drag takes the whole way from the press
        HandlerFor(drag)->OnBeginDrag(event);
      }
    } else if (dragging && event.delta != glm::vec2(0.0f)) {
      if (auto* handler = HandlerFor(dragged.Get())) handler->OnDrag(event);
    }
    lastAt = at;
  }

  // Tested apart from the press above, so a press and release that arrive together still make a
  // click.
  if (pointer.released && pressActive) {
    event.delta = at - lastAt;
    Component* press = pressed.Get();
    if (dragging) {
      if (auto* handler = HandlerFor(dragged.Get())) handler->OnEndDrag(event);
      // If another component took the drag, the pressed one already got its OnPointerUp when the
      // drag began; a second one here would be one too many.
      if (press == dragged.Get())
        if (auto* handler = HandlerFor(press)) handler->OnPointerUp(event, false);
    } else if (auto* handler = HandlerFor(press)) {
      // A click needs the release to be over the pressed component's object or something below it
      // in the tree, such as the label of a button.
      const bool click = ChainContains(hit, press);
      handler->OnPointerUp(event, click);
      // The handler's own callbacks may destroy the component, so it is checked again before the
      // click and before the event.
      if (click && press->IsAlive()) {
        handler->OnPointerClick(event);
        if (press->IsAlive()) clicked.Raise(*press);
      }
    }
    pressed = nullptr;
    dragged = nullptr;
    pressActive = dragging = false;
  }

  // Runs after the pointer, so a field focused by this very click already takes the text typed in
  // the same frame. A field that has been disabled loses the focus instead.
  if (TextField* field = focused.Get()) {
    if (!field->IsActiveAndEnabled()) {
      EndEditing();
    } else if (!input.TypedText().empty()) {
      field->Type(input.TypedText());
    }
  }
}

bool UiSystem::ChainContains(Graphic* hit, Component* handler) const {
  if (!hit || !handler) return false;
  for (GameObject* o = &hit->Owner(); o; o = o->Parent())
    if (o == &handler->Owner()) return true;
  return false;
}

// ---- text entry --------------------------------------------------------------

void UiSystem::Focus(TextField* field) {
  if (focused.Get() == field) return;
  // The previous field ends its editing, with its event, before the new one is recorded.
  EndEditing();
  focused = field;
}

void UiSystem::EndEditing() {
  TextField* field = focused.Get();
  // Let go before FinishEditing, whose event may focus another field; clearing it afterwards would
  // throw that focus away.
  focused = nullptr;
  if (field) field->FinishEditing();
}

void UiSystem::MarkDarkening(Graphic* overlay) { darkening = overlay; }

// ---- drawing -----------------------------------------------------------------

void UiSystem::BuildDrawList(DrawList2D& list, glm::ivec2 screen) {
  Layout(screen);
  list.Clear();
  // Copied in full, so that the clip indices of the items mean the same in the list.
  list.clips = clips;
  UiPainter painter(list, *this);
  Graphic* dark = darkening.Get();
  // Painting may make text pictures, never objects: the order stays valid throughout.
  for (const DrawItem& item : order) {
    painter.node = item.graphic->Get<RectTransform>();
    painter.canvas = item.canvas;
    painter.alpha = item.alpha;
    painter.grey = item.grey;
    painter.clip = item.clip;
    item.graphic->Paint(painter);
    // Counts the quads up to and including the overlay's own: if 12 are in the list by now, the
    // break is at 12 and later graphics start there.
    if (item.graphic == dark) list.layerBreak = static_cast<int>(list.quads.size());
  }
}

// ---- the driver's view -------------------------------------------------------

std::vector<UiSystem::Control> UiSystem::Controls(glm::ivec2 screen) {
  Layout(screen);
  std::vector<Control> out;
  std::vector<Component*> seen;
  for (const DrawItem& item : order) {
    if (!item.hittable || !item.graphic->raycastTarget || item.alpha <= 0.01f) continue;
    Component* handler = FindHandler(&item.graphic->Owner(), true, false, false);
    // Several graphics can lead to one handler, which is listed once. It is noted as seen before
    // the tests on its area, so a handler that fails them is not tried again through another
    // graphic.
    if (!handler || std::find(seen.begin(), seen.end(), handler) != seen.end()) continue;
    if (auto* selectable = dynamic_cast<Selectable*>(handler); selectable && !selectable->IsInteractable()) continue;
    seen.push_back(handler);
    // The touch area: the handler's own graphic where it has one.
    Graphic* area = handler->Owner().Get<Graphic>();
    if (!area || !area->raycastTarget) area = item.graphic;
    const auto* rect = area->Get<RectTransform>();
    const glm::vec4 box = ScreenBox(*rect, *item.canvas, area->HitRect());
    const glm::vec2 centre(box.x + box.z * 0.5f, box.y + box.w * 0.5f);
    if (centre.x < 0 || centre.y < 0 || centre.x > static_cast<float>(screen.x) ||
        centre.y > static_cast<float>(screen.y))
      continue;
    // Left out when a press at its centre would go elsewhere, for instance because a panel covers
    // it.
    if (HandlerAt(centre, true, false, false) != handler) continue;
    out.push_back({handler->Owner().name, box, handler});
  }
  return out;
}

std::vector<std::string> UiSystem::Labels(glm::ivec2 screen) {
  Layout(screen);
  std::vector<std::string> out;
  const glm::vec4 screenBox(0, 0, screen.x, screen.y);
  for (const DrawItem& item : order) {
    auto* text = dynamic_cast<Text*>(item.graphic);
    if (!text || item.alpha * text->colour.a <= 0.01f) continue;
    std::string plain = text->Plain();
    if (plain.find_first_not_of(" \n") == std::string::npos) continue;
    glm::vec4 box = ScreenBox(*text->Get<RectTransform>(), *item.canvas, text->Get<RectTransform>()->LocalRect());
    // Cuts the box to the screen and to its mask. Text that shows in part is still listed whole;
    // it is dropped only when nothing of its box is left.
    box = Intersect(box, item.clip >= 0 ? Intersect(screenBox, clips[static_cast<size_t>(item.clip)]) : screenBox);
    if (box.z <= 0 || box.w <= 0) continue;
    out.push_back(std::move(plain));
  }
  return out;
}

}  // namespace engine::ui
