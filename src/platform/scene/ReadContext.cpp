/*
 * Keeps the reader's place in a file as a stack of tokens, and gathers problems and unbound
 * references into the Shared lists. References are queued with their place and scope while
 * reading, then bound in one pass by ResolveReferences once the objects exist.
 */
#include "platform/scene/ReadContext.h"

#include "platform/scene/ObjectPath.h"

namespace engine {

ReadContext::ReadContext(std::string file, const AssetResolver& assets, Shared& shared)
    : _file(std::move(file)), _assets(assets), _shared(shared) {}

void ReadContext::Enter(std::string_view member) {
  // JSON pointer escapes: "~" is "~0" and "/" is "~1".
  std::string token;
  for (char c : member) {
    if (c == '~')
      token += "~0";
    else if (c == '/')
      token += "~1";
    else
      token += c;
  }
  _place.push_back(std::move(token));
}

void ReadContext::Enter(size_t index) { _place.push_back(std::to_string(index)); }

void ReadContext::Leave() {
  if (!_place.empty()) _place.pop_back();
}

// The tokens "children" and "0" give "/children/0"; the top of the file gives an empty text.
std::string ReadContext::Place() const {
  std::string place;
  for (const std::string& token : _place) place += "/" + token;
  return place;
}

void ReadContext::Problem(std::string message) { _shared.problems.push_back({_file, Place(), std::move(message)}); }

void ReadContext::DeferReference(std::string path, Binder bind) {
  if (!_scope) {
    Problem("a reference to \"" + path + "\" cannot be used here");
    return;
  }
  // The place is stored as text now, since the stack will have moved on by the time the reference
  // is bound.
  _shared.references.push_back({_file, Place(), std::move(path), _scope, std::move(bind)});
}

// A binder runs only for an object that was found. It must not defer further references, because
// that would change the list during this loop.
void ReadContext::ResolveReferences(Shared& shared) {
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
