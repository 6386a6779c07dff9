// The UI of one world: it lays out every canvas, routes the pointer to what it
// hits, draws the canvases into a draw list and tells the driver what can be
// reached. It provides itself to the world as a service and routes the
// pointer in the `Phase::Input` frame phase, so every press answers in the
// frame it was made.
//
// Pointer rules (the mouse is pointer 0):
// - the topmost raycast target under a press gets it: the first handler that
//   takes presses or drags on the way up from the graphic that was hit; a press
//   that any raycast target takes is consumed (`Input::ConsumePress`), so the 3D
//   world does not see it, and what lies beneath hears nothing;
// - moves and the release go to what was pressed; once the pointer has moved
//   past a small threshold, the drag goes to the first handler from the pressed
//   one upwards that takes drags (a scroll view around a button), and the press
//   then ends without a click;
// - a release over the pressed handler without a drag is a click;
// - hover enter and exit follow the pointer, also during a drag.
//
// Draw order: root canvases by sort order (then by age); in a canvas, a parent
// before its children, children in order. A canvas inside a tree with
// `overrideSorting` moves its subtree to its own sort order.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/render/draw_list_2d.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_field.h"

namespace engine {
class Assets;
class Component;
class GameObject;
class ImageStore;
class World;
struct Sprite;
}  // namespace engine

namespace engine::ui {

class Canvas;
class FontLibrary;
class Graphic;
class TextField;

class UiSystem {
 public:
  /// A control the player can reach now: its name and its touch area in pixels
  /// (x, y from the top left, width, height).
  struct Control {
    std::string name;
    glm::vec4 rect{0.0f};
    Ref<Component> handler;  // what a press there reaches
  };

  UiSystem(World& world, Assets& assets);
  ~UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  /// The pictures of `<sprite=N>`, by catalogue address; 0 is the coin.
  std::vector<std::string> textSprites{"ui/coin"};
  /// How far a press may move, in canvas units, before it is a drag.
  float dragThreshold = 22.0f;
  /// Pixels of the screen's edges (left, top, right, bottom) that something
  /// outside the UI covers, such as a banner; every root canvas keeps clear of
  /// them, besides its own `insetPixels`.
  glm::vec4 screenInset{0.0f};

  // ---- each frame ------------------------------------------------------------
  /// Lays out every canvas for a screen of `screen` pixels. Routing and drawing do this first.
  void Layout(glm::ivec2 screen);
  /// Routes this frame's pointer and typed text (the world's `Phase::Input` system).
  void Route();
  /// Makes `list` this frame's UI (whatever it held goes), back to front, for a
  /// screen of `screen` pixels.
  void BuildDrawList(DrawList2D& list, glm::ivec2 screen);

  // ---- the pointer -----------------------------------------------------------
  /// Whether the pointer was over a raycast target when the UI last routed it.
  bool IsPointerOverUI(int pointer = 0) const { return pointer == 0 && overUi; }
  /// The topmost raycast target under a pixel on the screen last laid out; null for none.
  Graphic* Raycast(glm::vec2 pixel);
  /// The handler a press at `pixel` would reach (a control, or null).
  Component* PressTargetAt(glm::vec2 pixel);
  /// Raised after every click, with the handler that took it.
  Event<Component&> clicked;

  // ---- text entry ------------------------------------------------------------
  TextField* Focused() const { return focused.Get(); }
  void Focus(TextField* field);
  /// Ends editing of the focused field (it raises its end-edit event).
  void EndEditing();

  // ---- the tutorial's darkening ----------------------------------------------
  /// Marks the graphic that darkens the screen in the tutorial: the draw list's
  /// `layerBreak` falls just after it, so the 3D "HighLight" layer and what the UI
  /// draws later show above the darkening. Null clears the mark.
  void MarkDarkening(Graphic* overlay);

  // ---- for the driver --------------------------------------------------------
  /// Every named control that a press at its centre would reach now.
  std::vector<Control> Controls(glm::ivec2 screen);
  /// Every visible text, as a reader sees it, in draw order.
  std::vector<std::string> Labels(glm::ivec2 screen);

  // ---- what the widgets share ------------------------------------------------
  World& GetWorld() { return world; }
  Assets& GetAssets() { return assets; }
  ImageStore& Images();
  FontLibrary& Fonts() { return *fonts; }
  /// The `<sprite=N>` picture, or null.
  const Sprite* TextSprite(int index);

 private:
  struct DrawItem {
    Graphic* graphic;
    Canvas* canvas;  // the root canvas that maps it to the screen
    float alpha;
    bool grey;
    bool hittable;  // no canvas group above blocks raycasts
    int clip;       // index into `clips`, -1 for none
  };
  struct Bucket;

  void LayOutObject(GameObject& object, const Rect& parentRect, const glm::mat3& parentMatrix, Canvas* root);
  void CollectDrawOrder();
  size_t NewBucket(int sortOrder, size_t seq);
  void CollectObject(GameObject& object, size_t bucket, float alpha, bool grey, bool hittable, int clip, Canvas* root);
  PointerHandler* HandlerFor(Component* c) const;
  Component* FindHandler(GameObject* from, bool press, bool drag, bool hover) const;
  Component* HandlerAt(glm::vec2 pixel, bool press, bool drag, bool hover) const;
  Graphic* HitAt(glm::vec2 pixel) const;  // by `order` as it stands
  bool ChainContains(Graphic* hit, Component* handler) const;

  World& world;
  Assets& assets;
  std::unique_ptr<FontLibrary> fonts;
  int systemId = 0;

  // The graphics in draw order, as `Layout` last found them. Valid only until
  // something is destroyed: whatever reads it lays out first.
  std::vector<DrawItem> order;
  std::vector<RectTransform*> laidOut;  // room for a layout group's children while laying out
  std::vector<glm::vec4> clips;         // screen boxes, x, y, w, h
  std::vector<Bucket> buckets;          // draw order by canvas; the first `bucketsUsed` hold this layout's
  size_t bucketsUsed = 0;
  size_t bucketsDone = 0;  // buckets whose items are all collected
  glm::ivec2 laidOutScreen{0};

  // the pointer
  Ref<Component> pressed;
  Ref<Component> dragged;
  Ref<Component> hovered;
  bool pressActive = false;
  bool dragging = false;
  glm::vec2 pressAt{0.0f};
  glm::vec2 lastAt{0.0f};
  float pressScale = 1.0f;  // the canvas scale where the press began
  bool overUi = false;

  Ref<TextField> focused;
  Ref<Graphic> darkening;
};

}  // namespace engine::ui
