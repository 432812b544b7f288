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

Behaviour* LayoutRebuilder::Owner(const Entry& entry) {
  if (LayoutGroup* group = entry.group.Get()) return group;
  return entry.fitter.Get();
}

void LayoutRebuilder::Insert(Entry entry) {
  const Behaviour* owner = Owner(entry);
  for (const Entry& e : _entries)
    if (Owner(e) == owner) return;
  _entries.push_back(std::move(entry));
}

void LayoutRebuilder::Erase(const Behaviour* behaviour) {
  std::erase_if(_entries, [behaviour](const Entry& e) { return Owner(e) == behaviour; });
}

void LayoutRebuilder::Add(LayoutGroup* group) {
  Entry entry;
  entry.group = Ref<LayoutGroup>(group);
  Insert(std::move(entry));
}
void LayoutRebuilder::Remove(LayoutGroup* group) { Erase(group); }
void LayoutRebuilder::Add(ContentSizeFitter* fitter) {
  Entry entry;
  entry.fitter = Ref<ContentSizeFitter>(fitter);
  Insert(std::move(entry));
}
void LayoutRebuilder::Remove(ContentSizeFitter* fitter) { Erase(fitter); }

// What a layout reads: its object's size (which may follow the parents' sizes), the
// settings of the components there and the canvas's scale; a group also reads its
// children's sizes, texts, sprites, places and order.
bool LayoutRebuilder::Changed(const Entry& entry) {
  const Transform* transform = Owner(entry)->GetTransform();
  if (transform->BranchChangedSince(entry.laidOutAt)) return true;
  if (!entry.group) return false;
  for (const Transform* child : transform->Children())
    if (child->StructureStamp() > entry.laidOutAt || child->PlacementStamp() > entry.laidOutAt) return true;
  return false;
}

bool LayoutRebuilder::HoldsGroup(const Transform* transform) const {
  for (const Entry& e : _entries)
    if (const LayoutGroup* group = e.group.Get(); group && group->GetTransform() == transform) return true;
  return false;
}

// The sizes a group asks of its children run up through every parent that holds a
// group too; the highest of them is where a change's layout starts.
const Transform* LayoutRebuilder::LayoutRootOf(const Transform* transform) const {
  const Transform* root = transform;
  while (root->Parent() && HoldsGroup(root->Parent())) root = root->Parent();
  return root;
}

void LayoutRebuilder::SortByDepth() {
  // Objects may have moved in the hierarchy since the last layout.
  for (Entry& e : _entries) e.depth = DepthOf(*Owner(e));
  // Shallow first; on one object the fitter sizes it before its group places children.
  // An insertion sort: the list is short, nearly always sorted already, and sorting it
  // must not allocate.
  auto before = [](const Entry& a, const Entry& b) {
    if (a.depth != b.depth) return a.depth < b.depth;
    return a.fitter && !b.fitter;
  };
  for (size_t i = 1; i < _entries.size(); ++i)
    for (size_t j = i; j > 0 && before(_entries[j], _entries[j - 1]); --j) std::swap(_entries[j], _entries[j - 1]);
}

// Every layout under the root of a changed one is redone.
void LayoutRebuilder::MarkWhatToRedo() {
  for (Entry& e : _entries) e.redo = false;
  for (const Entry& changed : _entries) {
    if (!changed.changed) continue;
    const Transform* root = LayoutRootOf(Owner(changed)->GetTransform());
    for (Entry& e : _entries)
      if (!e.redo && Owner(e)->GetTransform()->IsChildOf(root)) e.redo = true;
  }
}

void LayoutRebuilder::Redo() {
  for (int axis = 0; axis < 2; ++axis) {
    for (auto it = _entries.rbegin(); it != _entries.rend(); ++it)
      if (it->redo && it->group) it->group->CalculateLayoutInput(axis);
    for (Entry& e : _entries) {
      if (!e.redo) continue;
      if (ContentSizeFitter* fitter = e.fitter.Get()) fitter->SetLayout(axis);
      if (LayoutGroup* group = e.group.Get()) group->SetLayout(axis);
    }
  }
  // What the layouts themselves moved and sized is their own doing, not a change.
  const std::uint64_t now = Transform::CurrentStamp();
  for (Entry& e : _entries)
    if (e.redo) {
      e.laidOutAt = now;
      ++_layoutsDone;
    }
}

void LayoutRebuilder::Rebuild() {
  // A group or fitter leaves when it is disabled; one destroyed without that is dropped.
  std::erase_if(_entries, [](const Entry& e) { return Owner(e) == nullptr; });
  bool anyChanged = false;
  for (Entry& e : _entries) {
    e.changed = Changed(e);
    anyChanged = anyChanged || e.changed;
  }
  if (!anyChanged) return;
  SortByDepth();
  MarkWhatToRedo();
  Redo();
}

}  // namespace engine
