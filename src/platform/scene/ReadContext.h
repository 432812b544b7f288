#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/SceneProblem.h"

namespace engine {

class AssetResolver;
class GameObject;
class ObjectPath;

// The state of reading one designer file: where in the file the reader is (for
// messages), the problems found so far, and the references to objects of the file,
// which are bound once every object of the file exists.
class ReadContext {
 public:
  // Binds a found object to the field that named it; returns a problem, or "".
  using Binder = std::function<std::string(GameObject* found)>;
  // Builds (once) the template of that name into the template scene; null with a
  // problem reported when it is refused.
  using TemplateSource = std::function<GameObject*(std::string_view name, ReadContext& context)>;

  struct DeferredReference {
    std::string file;
    std::string place;
    std::string path;
    std::shared_ptr<const ObjectPath> scope;
    Binder bind;
  };
  // Shared by the file and the templates it places.
  struct Shared {
    std::vector<SceneProblem> problems;
    std::vector<DeferredReference> references;
  };

  ReadContext(std::string file, const AssetResolver& assets, Shared& shared);

  const std::string& File() const { return _file; }
  const AssetResolver& Assets() const { return _assets; }
  Shared& Common() { return _shared; }

  // The place inside the file, as a JSON pointer.
  void Enter(std::string_view member);
  void Enter(size_t index);
  void Leave();
  std::string Place() const;

  void Problem(std::string message);
  size_t ProblemCount() const { return _shared.problems.size(); }

  // Paths in this file name objects of this scope.
  void SetScope(std::shared_ptr<const ObjectPath> scope) { _scope = std::move(scope); }
  const std::shared_ptr<const ObjectPath>& Scope() const { return _scope; }
  void DeferReference(std::string path, Binder bind);
  // Binds every deferred reference; unresolved ones become problems.
  static void ResolveReferences(Shared& shared);

  void SetTemplateSource(TemplateSource source) { _templates = std::move(source); }
  GameObject* Template(std::string_view name);

 private:
  std::string _file;
  const AssetResolver& _assets;
  Shared& _shared;
  // Where reading is, as a JSON pointer ("/children/2/components/0"), and where each
  // level entered starts in it: entering and leaving a member costs no allocation.
  std::string _place;
  std::vector<size_t> _placeLevels;
  std::shared_ptr<const ObjectPath> _scope;
  TemplateSource _templates;
};

// Enters a member or an element for the rest of the block.
class PlaceGuard {
 public:
  template <class Token>
  PlaceGuard(ReadContext& context, Token token) : _context(context) {
    _context.Enter(token);
  }
  ~PlaceGuard() { _context.Leave(); }
  PlaceGuard(const PlaceGuard&) = delete;
  PlaceGuard& operator=(const PlaceGuard&) = delete;

 private:
  ReadContext& _context;
};

}  // namespace engine
