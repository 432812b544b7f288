#pragma once

#include <vector>

namespace engine {

class Behaviour;
class ContentSizeFitter;
class LayoutGroup;

// Runs the enabled layout groups and content-size fitters once per frame: for the width
// and then the height, sizes bottom-up (deepest groups first), then placement top-down
// (a fitter sizes its object before that object's group places the children).
class LayoutRebuilder {
 public:
  void Add(LayoutGroup* group);
  void Remove(LayoutGroup* group);
  void Add(ContentSizeFitter* fitter);
  void Remove(ContentSizeFitter* fitter);
  void Rebuild();
  bool Empty() const { return _entries.empty(); }

 private:
  struct Entry {
    Behaviour* behaviour;
    LayoutGroup* group;
    ContentSizeFitter* fitter;
    int depth;
  };
  void Insert(Entry entry);
  void Erase(Behaviour* behaviour);

  std::vector<Entry> _entries;
};

}  // namespace engine
