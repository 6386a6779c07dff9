/*
 * Turns the state of pointer 0 into press, drag, release and click calls on objects in the world.
 * A press casts a ray, remembers the object and collider it met, and later frames go to that
 * object without casting again. Only a click needs a second cast, to check that the release is
 * over the same collider.
 */
#include "engine/physics/pointer_picker.h"

#include "engine/physics/handler_lookup.h"
#include "engine/physics/pointer_handler.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

enum class Call { Down, Drag, Up, Click };

void Tell(const GameObject& object, Call call, const PointerEvent& e) {
  for (const Ref<Component>& ref : HandlersOn<PointerHandler>(object)) {
    Component* c = ref.Get();
    if (!c || !c->IsActiveAndEnabled()) continue;
    auto* handler = dynamic_cast<PointerHandler*>(c);
    switch (call) {
      case Call::Down:
        handler->OnPointerDown(e);
        break;
      case Call::Drag:
        handler->OnDrag(e);
        break;
      case Call::Up:
        handler->OnPointerUp(e);
        break;
      case Call::Click:
        handler->OnPointerClick(e);
        break;
    }
  }
}

}  // namespace

PointerPicker::PointerPicker(World& world) : world(world) {
  world.Provide<PointerPicker>(this);
  systemId = world.AddSystem(Phase::Input, [this](float) { Step(); });
}

PointerPicker::~PointerPicker() {
  world.RemoveSystem(systemId);
  if (world.Service<PointerPicker>() == this) world.Provide<PointerPicker>(nullptr);
}

std::optional<RaycastHit> PointerPicker::Pick(const Ray& ray) const {
  const ContactSystem* contacts = world.Service<ContactSystem>();
  if (!contacts) return std::nullopt;
  // Filtering inside the cast lets the ray pass through colliders that nobody listens to and reach
  // a handler behind them.
  return contacts->Raycast(ray, std::numeric_limits<float>::infinity(), layerMask, [](const Collider& c) {
    return c.pickable && NearestHandlerObject<PointerHandler>(c.Owner()) != nullptr;
  });
}

void PointerPicker::Step() {
  const Input& input = world.input;
  const Pointer& pointer = input.GetPointer(0);
  Camera* camera = Camera::Main(world);
  PointerEvent e;
  e.position = pointer.position;
  e.delta = pointer.delta;
  if (camera) e.ray = camera->ScreenPointToRay(pointer.position, input.ScreenSize());

  if (pointer.pressed) {
    // Cleared before the early returns, so a press that the UI took or that met nothing leaves no
    // old target to drag.
    pressedObject.Reset();
    pressedCollider.Reset();
    if (input.PressConsumed(0) || !camera) return;  // the UI took it
    const std::optional<RaycastHit> hit = Pick(e.ray);
    if (!hit) return;
    GameObject* target = NearestHandlerObject<PointerHandler>(hit->collider->Owner());
    pressedObject = target;
    pressedCollider = hit->collider;
    e.hitPoint = hit->point;
    e.collider = hit->collider;
    Tell(*target, Call::Down, e);
    return;
  }

  GameObject* target = pressedObject.Get();
  if (!target) return;
  // The collider may be gone while its object lives on; drag and release are still told, with a
  // null collider.
  e.collider = pressedCollider.Get();
  if (pointer.held) {
    Tell(*target, Call::Drag, e);
    return;
  }
  // released (or lost, when the pointer went up unseen): the press ends here
  pressedObject.Reset();
  // Read before the ref is cleared. Both refs are empty by the time handlers hear the release, so
  // `Pressed()` already gives null there.
  Collider* pressed = pressedCollider.Get();
  pressedCollider.Reset();
  Tell(*target, Call::Up, e);
  if (!pointer.released || !pressed || !camera || !target->IsAlive()) return;
  // The pressed collider must again be the nearest one accepted: if another now lies in front, the
  // release is no click.
  const std::optional<RaycastHit> hit = Pick(e.ray);
  if (hit && hit->collider == pressed) {
    e.hitPoint = hit->point;
    Tell(*target, Call::Click, e);
  }
}

}  // namespace engine
