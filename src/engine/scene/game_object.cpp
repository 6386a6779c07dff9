/*
 * Keeps the scene tree consistent: who owns a node, which nodes are active, and which component
 * answers a typed lookup. A node is owned by its parent's list or, for a root, by its scene's, so
 * moving or destroying one begins with taking that pointer out. A change of activity first settles
 * the flags of the whole subtree and then runs the hooks, so that a hook never sees half of it
 * switched.
 */
#include "engine/scene/game_object.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : name(std::move(name)), world(world) {}

GameObject::~GameObject() = default;

Scene* GameObject::GetScene() const {
  const GameObject* root = this;
  while (root->parent) root = root->parent;
  return root->scene;
}

GameObject& GameObject::Root() {
  GameObject* root = this;
  while (root->parent) root = root->parent;
  return *root;
}

// Scans once per type and keeps the answer, a miss included. The scan ends at the second match, as
// `many` only tells callers whether they must walk the list: for components A, B, B a lookup of B
// gives the first B and `many` true.
GameObject::Found GameObject::Lookup(const void* tag, Cast cast) const {
  for (const Found& f : found)
    if (f.tag == tag) return f;
  Found f{tag, nullptr, nullptr, false};
  for (auto& c : components) {
    if (!c->IsAlive()) continue;
    if (void* as = cast(c.get())) {
      if (f.first) {
        f.many = true;
        break;
      }
      f.first = as;
      f.component = c.get();
    }
  }
  found.push_back(f);
  return f;
}

void GameObject::MarkActive() {
  const bool now = activeSelf && (!parent || parent->activeInTree);
  if (now == activeInTree) return;  // then nothing below changes either
  activeInTree = now;
  for (auto& child : children) child->MarkActive();
}

GameObject& GameObject::CreateChild(std::string childName) { return world.CreateObject(std::move(childName), this); }

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->owner = this;
  Component& c = *component;
  components.push_back(std::move(component));
  // A kept miss for this type would hide the newcomer. This and the owner come before `Register`,
  // which may run `Awake` at once, and `Awake` may look up siblings.
  ForgetLookups();
  world.Register(c);
}

// Only takes the owning pointer out of its list; `parent` and `scene` keep their old values, and
// `SetParent` sets the new ones.
std::unique_ptr<GameObject> GameObject::Detach() {
  auto& list = parent ? parent->children : scene->roots;
  auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
  std::unique_ptr<GameObject> self = std::move(*it);
  list.erase(it);
  return self;
}

void GameObject::SetParent(GameObject* newParent, bool keepWorld) {
  if (newParent == parent || newParent == this) return;
  const glm::vec3 position = transform.Position();
  const glm::quat rotation = transform.Rotation();
  const bool wasActive = ActiveInHierarchy();
  // Placement, activity and scene are read before the move, as all three depend on the old
  // parents.
  Scene* oldScene = GetScene();
  std::unique_ptr<GameObject> self = Detach();
  parent = newParent;
  if (newParent) {
    scene = nullptr;
    newParent->children.push_back(std::move(self));
  } else {
    scene = oldScene;
    oldScene->roots.push_back(std::move(self));
  }
  if (keepWorld) {
    transform.SetPosition(position);
    transform.SetRotation(rotation);
  }
  MarkActive();
  if (wasActive != ActiveInHierarchy()) UpdateActiveState(parent ? parent->ActiveInHierarchy() : true);
}

// Takes one name per pass: "a/b" finds "a" here, then "b" below it. It commits to the first live
// child of a name and does not try a later namesake. An empty path gives this object.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty() && at) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (auto& child : at->children)
      if (child->IsAlive() && child->name == part) {
        next = child.get();
        break;
      }
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(at);
}

size_t GameObject::SiblingIndex() const {
  auto& list = parent ? parent->children : scene->roots;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return i;
  return 0;
}

void GameObject::SetSiblingIndex(size_t index) {
  auto& list = parent ? parent->children : scene->roots;
  auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
  std::unique_ptr<GameObject> self = std::move(*it);
  list.erase(it);
  // The index counts the list without this object: in A, B, C, moving A to 1 gives B, A, C. Too
  // large an index puts it last.
  index = std::min(index, list.size());
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void GameObject::SetActive(bool active) {
  if (activeSelf == active || !IsAlive()) return;
  const bool parentActive = !parent || parent->ActiveInHierarchy();
  activeSelf = active;
  MarkActive();
  UpdateActiveState(parentActive);
}

void GameObject::UpdateActiveState(bool parentActive) {
  const bool on = parentActive && activeSelf && IsAlive();
  // Hooks may add or remove components and children: walk by index over what is here now.
  for (size_t i = 0; i < components.size(); ++i) {
    Component* c = components[i].get();
    // Components still waiting for `Awake` are passed over; `World::RunAwake` enables them.
    if (c->awoken) c->SetEnabledState(on && c->enabled);
  }
  for (size_t i = 0; i < children.size(); ++i) children[i]->UpdateActiveState(on);
}

void GameObject::KillTree() {
  if (!IsAlive()) return;
  // Children die before this object's components, and the object itself last, so that its
  // components' closing hooks still find a live owner.
  for (size_t i = 0; i < children.size(); ++i) children[i]->KillTree();
  for (size_t i = 0; i < components.size(); ++i) components[i]->Kill();
  Object::Kill();
}

void GameObject::Destroy() {
  if (!IsAlive()) return;
  KillTree();
  world.Bury(Detach());
}

}  // namespace engine
