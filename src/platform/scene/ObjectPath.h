#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// Paths by which a designer file names its own objects: names joined by '/'.
// In a scene the first name is one of the scene's top objects ("World/Timer/Timer Fill");
// in a template, and in the overrides of a placed template, the path starts below that
// object, and "" is the object itself. A path that starts with '/' starts at the top of
// the file ("/World/Timer" from inside a placed template).
class ObjectPath {
 public:
  // A scene's paths.
  explicit ObjectPath(std::vector<GameObject*> tops) : _tops(std::move(tops)) {}
  // Paths below `root`; `outer` (may be null) answers the paths that start with '/'.
  ObjectPath(GameObject* root, std::shared_ptr<const ObjectPath> outer) : _root(root), _outer(std::move(outer)) {}

  // The object, or null with `problem` set (no such object, or more than one).
  GameObject* Find(std::string_view path, std::string& problem) const;
  // The path of an object; "/..." when it lies outside but inside the outer scope;
  // `found` false when it lies outside every scope.
  std::string PathOf(const GameObject* object, bool& found) const;

  void AddTop(GameObject* top) { _tops.push_back(top); }

 private:
  const ObjectPath& Outermost() const { return _outer ? _outer->Outermost() : *this; }
  GameObject* FindBelow(std::string_view path, std::string& problem) const;
  std::string PathBelow(const GameObject* object, bool& found) const;

  GameObject* _root = nullptr;
  std::vector<GameObject*> _tops;
  std::shared_ptr<const ObjectPath> _outer;
};

}  // namespace engine
