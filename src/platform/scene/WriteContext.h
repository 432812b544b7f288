#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/SceneProblem.h"

namespace engine {

class AssetResolver;
class GameObject;
class ObjectPath;

// The state of writing one designer file: how objects of the file are named by path,
// how templates are named, and what could not be written (a reference that leads out
// of the file is written as null and reported).
class WriteContext {
 public:
  // The template file a template object was built from, or "" when it was not.
  using TemplateNamer = std::function<std::string(const GameObject*)>;

  WriteContext(std::string file, const ObjectPath* scope, const AssetResolver& assets, TemplateNamer templates = {})
      : _file(std::move(file)), _scope(scope), _assets(assets), _templates(std::move(templates)) {}

  const std::string& File() const { return _file; }
  const AssetResolver& Assets() const { return _assets; }
  // The path of an object of the file; false when it lies outside.
  bool PathOf(const GameObject* object, std::string& path) const;
  std::string TemplateNameOf(const GameObject* object) const { return _templates ? _templates(object) : ""; }

  void Problem(std::string message) { _problems.push_back({_file, "", std::move(message)}); }
  const std::vector<SceneProblem>& Problems() const { return _problems; }

 private:
  std::string _file;
  const ObjectPath* _scope;
  const AssetResolver& _assets;
  TemplateNamer _templates;
  std::vector<SceneProblem> _problems;
};

}  // namespace engine
