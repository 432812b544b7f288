#include "platform/ui/LayoutRebuilder.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"

namespace engine {

namespace {
int DepthOf(const Behaviour& behaviour) {
  int depth = 0;
  for (const Transform* t = behaviour.GetTransform()->Parent(); t; t = t->Parent()) ++depth;
  return depth;
}
}  // namespace

void LayoutRebuilder::Insert(Entry entry) {
  for (const Entry& e : _entries)
    if (e.behaviour == entry.behaviour) return;
  _entries.push_back(entry);
}

void LayoutRebuilder::Erase(Behaviour* behaviour) {
  std::erase_if(_entries, [behaviour](const Entry& e) { return e.behaviour == behaviour; });
}

void LayoutRebuilder::Add(LayoutGroup* group) { Insert({group, group, nullptr, 0}); }
void LayoutRebuilder::Remove(LayoutGroup* group) { Erase(group); }
void LayoutRebuilder::Add(ContentSizeFitter* fitter) { Insert({fitter, nullptr, fitter, 0}); }
void LayoutRebuilder::Remove(ContentSizeFitter* fitter) { Erase(fitter); }

void LayoutRebuilder::Rebuild() {
  if (_entries.empty()) return;
  // Objects may have moved in the hierarchy since the last frame.
  for (Entry& e : _entries) e.depth = DepthOf(*e.behaviour);
  // Shallow first; on one object the fitter sizes it before its group places children.
  // An insertion sort: the list is short, nearly always sorted already, and sorting it
  // must not allocate every frame.
  auto before = [](const Entry& a, const Entry& b) {
    if (a.depth != b.depth) return a.depth < b.depth;
    return a.fitter != nullptr && b.fitter == nullptr;
  };
  for (size_t i = 1; i < _entries.size(); ++i)
    for (size_t j = i; j > 0 && before(_entries[j], _entries[j - 1]); --j) std::swap(_entries[j], _entries[j - 1]);
  for (int axis = 0; axis < 2; ++axis) {
    for (auto it = _entries.rbegin(); it != _entries.rend(); ++it)
      if (it->group) it->group->CalculateLayoutInput(axis);
    for (Entry& e : _entries) {
      if (e.fitter) e.fitter->SetLayout(axis);
      if (e.group) e.group->SetLayout(axis);
    }
  }
}

}  // namespace engine
