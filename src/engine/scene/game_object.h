// A node of the scene tree: a name, a transform, child objects and components.
// It owns its children and components; the scene owns its root objects.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

class Scene;
class World;

class GameObject final : public Object {
 public:
  GameObject(World& world, std::string name);
  ~GameObject() override;

  std::string name;
  Transform transform{*this};
  int layer = 0;  // render layer, see `Layers`

  World& GetWorld() const { return world; }
  Scene* GetScene() const;
  GameObject* Parent() const { return parent; }
  GameObject& Root();
  const std::vector<std::unique_ptr<GameObject>>& Children() const { return children; }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  /// A new child object; its components' creation hooks follow the usual build rules.
  GameObject& CreateChild(std::string childName);
  /// Moves this object under `newParent` (null: the root of its scene). With
  /// `keepWorld` its world placement is kept.
  void SetParent(GameObject* newParent, bool keepWorld = false);
  /// The child at a slash-separated path of names, or null.
  GameObject* Find(std::string_view path) const;
  size_t SiblingIndex() const;
  void SetSiblingIndex(size_t index);

  bool ActiveSelf() const { return activeSelf; }
  /// Active, with all its parents; kept as activity and parents change.
  bool ActiveInHierarchy() const { return activeInTree; }
  void SetActive(bool active);

  /// Adds a component built from `args`. Its `Awake` runs when the current build
  /// ends (at once outside a build).
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }

  /// The first live component of type T, or null. The answer is kept until a
  /// component of this object joins or dies, so that asking again each frame
  /// costs a short look through the types asked about.
  template <class T>
  T* Get() const {
    for (const Found& f : found)
      if (f.tag == &kTypeTag<T>) return static_cast<T*>(f.first);
    return static_cast<T*>(Lookup(&kTypeTag<T>, &CastTo<T>).first);
  }
  /// Calls `visit` with every live T of this object, in order.
  template <class T, class Visit>
  void ForEachComponent(Visit&& visit) const {
    ForEachComponentAs<T>([&](Component&, T& t) { visit(t); });
  }
  /// The same, with the component each one is: `visit(Component&, T&)`.
  template <class T, class Visit>
  void ForEachComponentAs(Visit&& visit) const {
    const Found found = Lookup(&kTypeTag<T>, &CastTo<T>);
    if (!found.first) return;
    if (!found.many) {
      visit(*found.component, *static_cast<T*>(found.first));
      return;
    }
    for (size_t i = 0; i < components.size(); ++i)
      if (components[i]->IsAlive())
        if (auto* t = dynamic_cast<T*>(components[i].get())) visit(*components[i], *t);
  }
  template <class T>
  T* GetInChildren(bool includeInactive = false) const {
    if (auto* t = Get<T>()) return t;
    for (auto& child : children)
      if (child->IsAlive() && (includeInactive || child->activeSelf))
        if (auto* t = child->GetInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetAllInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    ForEachComponent<T>([&](T& t) { out.push_back(&t); });
    for (auto& child : children)
      if (child->IsAlive() && (includeInactive || child->activeSelf)) child->GetAllInChildren(out, includeInactive);
  }

  /// Whether `test` holds for any T on this object or below it, looked at in the
  /// order of `GetAllInChildren`, up to the first that holds; nothing is gathered.
  template <class T, class Test>
  bool AnyInChildren(Test&& test, bool includeInactive = false) const {
    const Found found = Lookup(&kTypeTag<T>, &CastTo<T>);
    if (found.first && !found.many) {
      if (test(*static_cast<T*>(found.first))) return true;
    } else if (found.first) {
      for (auto& c : components)
        if (c->IsAlive())
          if (auto* t = dynamic_cast<T*>(c.get()); t && test(*t)) return true;
    }
    for (auto& child : children)
      if (child->IsAlive() && (includeInactive || child->activeSelf) && child->AnyInChildren<T>(test, includeInactive))
        return true;
    return false;
  }

  /// Destroys this object, its children and components: dead at once, freed at
  /// the end of the frame.
  void Destroy();

 private:
  friend class World;
  friend class Scene;
  friend class Component;

  // What a lookup of one type found: the first live component of it (as that
  // type) and whether there are more.
  struct Found {
    const void* tag;
    void* first;
    Component* component;  // the first, as a component
    bool many;
  };
  using Cast = void* (*)(Component*);
  template <class T>
  static constexpr char kTypeTag = 0;  // its address names T
  template <class T>
  static void* CastTo(Component* c) {
    return dynamic_cast<T*>(c);
  }
  Found Lookup(const void* tag, Cast cast) const;
  void ForgetLookups() const { found.clear(); }  // a component joined or died

  void Attach(std::unique_ptr<Component> component);
  void KillTree();
  void MarkActive();  // sets `activeInTree` here and below, where it changed
  void UpdateActiveState(bool parentActive);
  std::unique_ptr<GameObject> Detach();

  World& world;
  Scene* scene = nullptr;  // set on roots; children ask their root
  GameObject* parent = nullptr;
  bool activeSelf = true;
  bool activeInTree = true;          // activeSelf and every parent's
  mutable std::vector<Found> found;  // the lookups answered, by type
  std::vector<std::unique_ptr<GameObject>> children;
  std::vector<std::unique_ptr<Component>> components;
};

template <class T>
T* Component::Get() const {
  return owner->Get<T>();
}

}  // namespace engine
