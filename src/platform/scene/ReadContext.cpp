/*
 * Keeps track of the position in a designer file and collects problems and object references into
 * the Shared state. References are queued with their file, place and scope, because the object
 * they name may not exist yet; ResolveReferences looks them up after building.
 */
#include "platform/scene/ReadContext.h"

#include "platform/scene/ObjectPath.h"

namespace engine {

ReadContext::ReadContext(std::string file, const AssetResolver& assets, Shared& shared)
    : _file(std::move(file)), _assets(assets), _shared(shared) {}

void ReadContext::Enter(std::string_view member) {
  // Remembers the length before the new token, so Leave only has to cut. Entering "name" at
  // "/children/2" stores 11, and leaving shortens the text to 11 characters again.
  _placeLevels.push_back(_place.size());
  _place += '/';
  // JSON pointer escapes: "~" is "~0" and "/" is "~1".
  for (char c : member) {
    if (c == '~')
      _place += "~0";
    else if (c == '/')
      _place += "~1";
    else
      _place += c;
  }
}

void ReadContext::Enter(size_t index) {
  _placeLevels.push_back(_place.size());
  _place += '/';
  _place += std::to_string(index);
}

void ReadContext::Leave() {
  if (_placeLevels.empty()) return;
  _place.resize(_placeLevels.back());
  _placeLevels.pop_back();
}

std::string ReadContext::Place() const { return _place; }

void ReadContext::Problem(std::string message) { _shared.problems.push_back({_file, Place(), std::move(message)}); }

void ReadContext::DeferReference(std::string path, Binder bind) {
  if (!_scope) {
    Problem("a reference to \"" + path + "\" cannot be used here");
    return;
  }
  _shared.references.push_back({_file, Place(), std::move(path), _scope, std::move(bind)});
}

void ReadContext::ResolveReferences(Shared& shared) {
  // A binder must not defer further references, since growing this vector would invalidate the
  // loop.
  for (DeferredReference& reference : shared.references) {
    std::string problem;
    GameObject* found = reference.scope->Find(reference.path, problem);
    if (found) problem = reference.bind(found);
    if (!problem.empty()) shared.problems.push_back({reference.file, reference.place, problem});
  }
  shared.references.clear();
}

GameObject* ReadContext::Template(std::string_view name) {
  if (!_templates) {
    Problem("a template (\"" + std::string(name) + "\") cannot be placed here");
    return nullptr;
  }
  return _templates(name, *this);
}

}  // namespace engine
