// The components of one kind that an engine system steps each frame, in the
// order they first joined. A component joins once (usually from its enable
// hook) and stays listed while it is inactive, so that switching it off and on
// keeps its place; destroyed ones fall out as the list is walked.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

template <class T>
class ComponentRegistry {
 public:
  void Add(T& component) {
    if (std::find(entries.begin(), entries.end(), Ref<T>(component)) == entries.end()) entries.emplace_back(component);
  }
  /// Safe during a walk: the entry empties now and leaves when the walk ends.
  void Remove(const T& component) {
    for (Ref<T>& r : entries)
      if (r.Handle() == component.Handle()) r.Reset();
  }

  /// Calls `step` on every listed component that is active and enabled. Those
  /// that join during the walk are first stepped by the next walk.
  template <class F>
  void ForEachActive(F&& step) {
    const size_t count = entries.size();
    for (size_t i = 0; i < count && i < entries.size(); ++i) {
      T* component = entries[i].Get();
      if (component && component->IsActiveAndEnabled()) step(*component);
    }
    std::erase_if(entries, [](const Ref<T>& r) { return !r; });
  }

  /// The listed components that are active and enabled now.
  std::vector<T*> Active() const {
    std::vector<T*> out;
    for (const Ref<T>& r : entries)
      if (T* component = r.Get(); component && component->IsActiveAndEnabled()) out.push_back(component);
    return out;
  }
  size_t Size() const { return entries.size(); }

 private:
  std::vector<Ref<T>> entries;
};

}  // namespace engine
