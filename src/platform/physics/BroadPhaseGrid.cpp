#include "platform/physics/BroadPhaseGrid.h"

#include <box2d/b2_broad_phase.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Cells across the garden at most, each way: a collider far off (a border stretched
// wide) makes cells larger rather than the grid huge.
constexpr int kMostCellsAcross = 64;

// Collects the tree's leaves in the order its query walks them.
class TreeWalk {
 public:
  TreeWalk(const b2BroadPhase& broadPhase, std::vector<BroadPhaseGrid::Entry>& entries)
      : _broadPhase(broadPhase), _entries(entries) {}

  bool QueryCallback(int32 proxyId) {
    const auto* proxy = static_cast<const b2FixtureProxy*>(_broadPhase.GetUserData(proxyId));
    _entries.push_back({_broadPhase.GetFatAABB(proxyId), proxy->fixture});
    return true;
  }

 private:
  const b2BroadPhase& _broadPhase;
  std::vector<BroadPhaseGrid::Entry>& _entries;
};

bool IsNumber(const b2AABB& box) {
  return !std::isnan(box.lowerBound.x) && !std::isnan(box.lowerBound.y) && !std::isnan(box.upperBound.x) &&
         !std::isnan(box.upperBound.y);
}

// The cell of an offset from the grid's corner, in cells; clamped in floats first, so
// that a box reaching far outside (or to infinity) lands on the edge cells.
int CellIndex(float offsetInCells, int cells) {
  return static_cast<int>(std::clamp(offsetInCells, 0.0f, static_cast<float>(cells - 1)));
}

}  // namespace

void BroadPhaseGrid::Rebuild(const b2BroadPhase& broadPhase) {
  _entries.clear();
  constexpr float kEverywhere = std::numeric_limits<float>::max();
  b2AABB everywhere;
  everywhere.lowerBound.Set(-kEverywhere, -kEverywhere);
  everywhere.upperBound.Set(kEverywhere, kEverywhere);
  TreeWalk walk(broadPhase, _entries);
  broadPhase.Query(&walk, everywhere);
  ChooseCells();
  FillCells();
}

void BroadPhaseGrid::ChooseCells() {
  _columns = _rows = 0;
  if (_entries.empty()) return;
  b2AABB bounds = _entries.front().box;
  _sizes.clear();
  for (const Entry& entry : _entries) {
    bounds.Combine(entry.box);
    const b2Vec2 extent = entry.box.upperBound - entry.box.lowerBound;
    _sizes.push_back(std::max(extent.x, extent.y));
  }
  // Cells the size of a typical collider (the middle one: a few long borders do not
  // count), so that a bee's box meets a cell or four and each cell holds a few.
  auto middle = _sizes.begin() + static_cast<std::ptrdiff_t>(_sizes.size() / 2);
  std::nth_element(_sizes.begin(), middle, _sizes.end());
  const b2Vec2 span = bounds.upperBound - bounds.lowerBound;
  const float fewestCells = std::max(span.x, span.y) / kMostCellsAcross;
  _cellsPerUnit = 1.0f / std::max({*middle, fewestCells, b2_linearSlop});
  _bounds = bounds;
  _origin = bounds.lowerBound;
  _columns = std::max(1, static_cast<int>(std::ceil(span.x * _cellsPerUnit)));
  _rows = std::max(1, static_cast<int>(std::ceil(span.y * _cellsPerUnit)));
  _columns = std::min(_columns, kMostCellsAcross);
  _rows = std::min(_rows, kMostCellsAcross);
}

void BroadPhaseGrid::FillCells() {
  const size_t cells = static_cast<size_t>(_columns) * static_cast<size_t>(_rows);
  _cellStart.assign(cells + 1, 0);
  if (cells == 0) return;
  // Counts per cell, then each cell's first slot, then the entries in the tree's order.
  for (const Entry& entry : _entries) {
    CellRange range{};
    CellsOf(entry.box, range);
    for (int row = range.firstRow; row <= range.lastRow; ++row)
      for (int column = range.firstColumn; column <= range.lastColumn; ++column)
        ++_cellStart[static_cast<size_t>(row * _columns + column) + 1];
  }
  for (size_t cell = 0; cell < cells; ++cell) _cellStart[cell + 1] += _cellStart[cell];
  _cellEntries.resize(_cellStart[cells]);
  _hits.assign(_cellStart.begin(), _cellStart.end() - 1);  // the next free slot of each cell
  for (uint32_t index = 0; index < _entries.size(); ++index) {
    CellRange range{};
    CellsOf(_entries[index].box, range);
    for (int row = range.firstRow; row <= range.lastRow; ++row)
      for (int column = range.firstColumn; column <= range.lastColumn; ++column)
        _cellEntries[_hits[static_cast<size_t>(row * _columns + column)]++] = index;
  }
  _hits.clear();
}

bool BroadPhaseGrid::CellsOf(const b2AABB& box, CellRange& range) const {
  if (!b2TestOverlap(_bounds, box)) return false;
  range.firstColumn = CellIndex((box.lowerBound.x - _origin.x) * _cellsPerUnit, _columns);
  range.lastColumn = CellIndex((box.upperBound.x - _origin.x) * _cellsPerUnit, _columns);
  range.firstRow = CellIndex((box.lowerBound.y - _origin.y) * _cellsPerUnit, _rows);
  range.lastRow = CellIndex((box.upperBound.y - _origin.y) * _cellsPerUnit, _rows);
  return true;
}

void BroadPhaseGrid::Query(const b2AABB& box, std::vector<b2Fixture*>& fixtures) {
  fixtures.clear();
  _hits.clear();
  CellRange range{};
  if (!IsNumber(box)) {
    QueryEveryEntry(box);
  } else if (_columns > 0 && CellsOf(box, range)) {
    for (int row = range.firstRow; row <= range.lastRow; ++row) {
      const size_t rowStart = static_cast<size_t>(row * _columns);
      const uint32_t* first = _cellEntries.data() + _cellStart[rowStart + static_cast<size_t>(range.firstColumn)];
      const uint32_t* last = _cellEntries.data() + _cellStart[rowStart + static_cast<size_t>(range.lastColumn) + 1];
      for (const uint32_t* index = first; index != last; ++index)
        if (b2TestOverlap(_entries[*index].box, box)) _hits.push_back(*index);
    }
    // An entry in several of the cells is met more than once, and out of the tree's order.
    if (_hits.size() > 1) {
      std::sort(_hits.begin(), _hits.end());
      _hits.erase(std::unique(_hits.begin(), _hits.end()), _hits.end());
    }
  }
  for (uint32_t index : _hits) fixtures.push_back(_entries[index].fixture);
}

void BroadPhaseGrid::QueryEveryEntry(const b2AABB& box) {
  for (uint32_t index = 0; index < _entries.size(); ++index)
    if (b2TestOverlap(_entries[index].box, box)) _hits.push_back(index);
}

}  // namespace engine
