/*
 * Stores one string per layer, the empty string meaning unnamed, and finds names by linear search.
 */
#include "platform/physics/LayerNames.h"

namespace engine {

namespace {
// Gives LayerToName something lasting to refer to for a layer out of range.
const std::string kNoName;
}  // namespace

int LayerNames::NameToLayer(std::string_view name) const {
  // Otherwise an empty name would match the first unnamed layer.
  if (name.empty()) return -1;
  for (size_t layer = 0; layer < _names.size(); ++layer)
    if (_names[layer] == name) return static_cast<int>(layer);
  return -1;
}

const std::string& LayerNames::LayerToName(int layer) const {
  return LayerCollisionMatrix::IsLayer(layer) ? _names[static_cast<size_t>(layer)] : kNoName;
}

bool LayerNames::SetName(int layer, std::string_view name) {
  if (!LayerCollisionMatrix::IsLayer(layer)) return false;
  const int previous = NameToLayer(name);
  // Taking the name from its former holder keeps it unique.
  if (previous >= 0) _names[static_cast<size_t>(previous)].clear();
  _names[static_cast<size_t>(layer)] = std::string(name);
  return true;
}

void LayerNames::Reset() {
  Clear();
  _names[0] = "Default";
}

void LayerNames::Clear() {
  for (std::string& name : _names) name.clear();
}

}  // namespace engine
