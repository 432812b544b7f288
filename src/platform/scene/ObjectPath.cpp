/*
 * Turns names joined by slashes into objects, and objects back into such paths. Find walks down
 * one name at a time, while PathOf climbs the parents until it meets the root or a listed top
 * object. When scopes are nested, PathOf tries its own scope and then the outermost one, and a
 * leading slash marks the second case for Find; scopes in between are not asked.
 */
#include "platform/scene/ObjectPath.h"

#include "platform/core/GameObject.h"

namespace engine {

namespace {
// The one object of that name among `candidates`; null when there is none or several.
GameObject* Pick(const std::vector<GameObject*>& candidates, std::string_view name, std::string& problem) {
  GameObject* found = nullptr;
  for (GameObject* candidate : candidates) {
    if (candidate->Name() != name) continue;
    if (found) {
      problem = "more than one object there is named \"" + std::string(name) + "\"; give them names of their own";
      return nullptr;
    }
    found = candidate;
  }
  if (!found) problem = "nothing there is named \"" + std::string(name) + "\"";
  return found;
}

std::vector<GameObject*> ChildrenOf(const GameObject* object) {
  std::vector<GameObject*> children;
  for (Transform* child : object->GetTransform()->Children()) children.push_back(child->GetGameObject());
  return children;
}
}  // namespace

GameObject* ObjectPath::Find(std::string_view path, std::string& problem) const {
  if (!path.empty() && path.front() == '/') return Outermost().FindBelow(path.substr(1), problem);
  return FindBelow(path, problem);
}

// "World/Timer" in a scene picks World from the tops, then Timer from its children. With a root,
// an empty path never enters the loop and gives the root itself; without one it is a problem. A
// slash at the end is ignored.
GameObject* ObjectPath::FindBelow(std::string_view path, std::string& problem) const {
  GameObject* at = _root;
  std::vector<GameObject*> candidates = _root ? ChildrenOf(_root) : _tops;
  std::string_view rest = path;
  while (!rest.empty()) {
    const size_t slash = rest.find('/');
    const std::string_view name = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    at = Pick(candidates, name, problem);
    if (!at) {
      problem = "no object at \"" + std::string(path) + "\": " + problem;
      return nullptr;
    }
    candidates = ChildrenOf(at);
  }
  if (!at) problem = "an empty path names no object in a scene";
  return at;
}

std::string ObjectPath::PathOf(const GameObject* object, bool& found) const {
  std::string path = PathBelow(object, found);
  if (found || !_outer) return path;
  path = Outermost().PathBelow(object, found);
  return found ? "/" + path : std::string();
}

// Collects names upwards and joins them in reverse, so Fill, Timer, World becomes
// "World/Timer/Fill". The root stays out of the chain, which makes its own path empty; `found` is
// what tells that from an object outside the scope.
std::string ObjectPath::PathBelow(const GameObject* object, bool& found) const {
  found = false;
  std::vector<const GameObject*> chain;
  for (const Transform* t = object->GetTransform(); t; t = t->Parent()) {
    const GameObject* go = t->GetGameObject();
    if (go == _root) {
      found = true;
      break;
    }
    chain.push_back(go);
    if (!_root && !t->Parent())
      for (const GameObject* top : _tops) found = found || top == go;
  }
  if (!found) return {};
  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) path += (path.empty() ? "" : "/") + (*it)->Name();
  return path;
}

}  // namespace engine
