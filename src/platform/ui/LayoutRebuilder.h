#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Object.h"

namespace engine {

class Behaviour;
class ContentSizeFitter;
class LayoutGroup;
class Transform;

// Runs the enabled layout groups and content-size fitters: for the width and then the
// height, sizes bottom-up (deepest groups first), then placement top-down (a fitter
// sizes its object before that object's group places the children).
//
// A layout is redone only when something it reads has changed since it was last done
// (the change stamps of Transform): its object's or a parent's structure (size, anchors,
// pivot, parent, components and their settings, the canvas's scale), or for a group its
// children's structure or placement (added, removed, reordered, shown, hidden, moved,
// resized, their texts and sprites). A changed layout is redone with everything under
// its layout root, the highest of the parents that each hold an enabled group: a text
// that grows widens its group, the fitted panel around it, and the groups and fitters
// inside that panel, in the same frame. A frame in which nothing changed lays out nothing.
class LayoutRebuilder {
 public:
  void Add(LayoutGroup* group);
  void Remove(LayoutGroup* group);
  void Add(ContentSizeFitter* fitter);
  void Remove(ContentSizeFitter* fitter);
  void Rebuild();
  bool Empty() const { return _entries.empty(); }
  // How many layouts (a group or a fitter each) have been done since start, for tests
  // and benchmarks.
  std::uint64_t LayoutsDone() const { return _layoutsDone; }

 private:
  struct Entry {
    Ref<LayoutGroup> group;
    Ref<ContentSizeFitter> fitter;
    int depth = 0;
    // The clock reading (Transform::CurrentStamp) when it was last laid out; 0: never.
    std::uint64_t laidOutAt = 0;
    bool changed = false;
    bool redo = false;
  };
  static Behaviour* Owner(const Entry& entry);
  void Insert(Entry entry);
  void Erase(const Behaviour* behaviour);
  static bool Changed(const Entry& entry);
  bool HoldsGroup(const Transform* transform) const;
  const Transform* LayoutRootOf(const Transform* transform) const;
  void SortByDepth();
  void MarkWhatToRedo();
  void Redo();

  std::vector<Entry> _entries;
  std::uint64_t _layoutsDone = 0;
};

}  // namespace engine
