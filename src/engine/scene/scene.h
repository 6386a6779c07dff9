// A loaded scene: the root objects that came with it or were created in it.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
 public:
  explicit Scene(std::string name) : name(std::move(name)) {}
  ~Scene();

  const std::string& Name() const { return name; }
  const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots; }

 private:
  friend class World;
  friend class GameObject;

  std::string name;
  std::vector<std::unique_ptr<GameObject>> roots;
};

}  // namespace engine
