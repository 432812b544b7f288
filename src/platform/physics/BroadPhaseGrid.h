#pragma once

#include <box2d/b2_collision.h>

#include <cstdint>
#include <vector>

class b2BroadPhase;
class b2Fixture;

namespace engine {

// A uniform grid over the fixtures Box2D's tree holds after a step (hives, acorns,
// the basket, the borders: never the crowd), for the crowd's near-queries. A query
// through the tree costs more the more it holds, for every bee; a grid cell holds the
// few fixtures around one spot, whatever the garden's size.
//
// It answers exactly as the tree would: the fixtures whose boxes (as the tree keeps
// them, with Box2D's margin and its allowance for motion) overlap the box asked
// about, each once, in the order the tree's own query reports them. That order is the
// order of the tree's leaves in one walk of the whole tree, so taking the grid also
// takes each fixture's place in that walk.
//
// (A grid of a few dozen lines: no Debian library keeps one over Box2D's boxes, and
// the tree's order must come along with it.)
class BroadPhaseGrid {
 public:
  // Takes what the broad phase's tree holds now. Reuses its storage: after the first
  // steps it allocates nothing unless the tree grows.
  void Rebuild(const b2BroadPhase& broadPhase);

  // Sets `fixtures` to the fixtures of the tree's boxes that overlap `box`, in the
  // tree's order: a fixture of several parts (an edge chain) once for each part that does.
  void Query(const b2AABB& box, std::vector<b2Fixture*>& fixtures);

  // A box of the tree (one part of a fixture) and its fixture; its index in the list is
  // its place in the tree's walk.
  struct Entry {
    b2AABB box;
    b2Fixture* fixture;
  };

  // What the tree held at the last rebuild, in the tree's order.
  const std::vector<Entry>& Entries() const { return _entries; }

 private:
  struct CellRange {
    int firstColumn, lastColumn, firstRow, lastRow;
  };
  void ChooseCells();
  void FillCells();
  // The cells the box covers; false when it lies wholly outside the grid.
  bool CellsOf(const b2AABB& box, CellRange& range) const;
  // A box the cells cannot place (not a number): asks every entry, as the tree would.
  void QueryEveryEntry(const b2AABB& box);

  std::vector<Entry> _entries;
  // Entries of cell c are _cellEntries[_cellStart[c] .. _cellStart[c + 1]), in the
  // tree's order.
  std::vector<uint32_t> _cellStart;
  std::vector<uint32_t> _cellEntries;
  std::vector<float> _sizes;
  std::vector<uint32_t> _hits;
  // Around every entry's box.
  b2AABB _bounds{};
  b2Vec2 _origin{0.0f, 0.0f};
  float _cellsPerUnit = 1.0f;
  int _columns = 0;
  int _rows = 0;
};

}  // namespace engine
