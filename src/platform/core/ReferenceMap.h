#pragma once

#include <algorithm>
#include <cassert>
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Object.h"

namespace engine {

// Maps every object of an original hierarchy to its copy, so a copied component can
// re-point the references that led inside the original to the matching part of the copy.
class ReferenceMap {
 public:
  // Every pair is added before the first Remap; each original once.
  void Add(const Object* original, Object* copy) {
    _pairs.emplace_back(original, copy);
    _sorted = false;
  }
  // Ready for lookups: call once all pairs are in.
  void Seal() {
    std::sort(_pairs.begin(), _pairs.end(), [](const auto& a, const auto& b) { return Before(a.first, b.first); });
    _sorted = true;
  }

  template <class T>
  void Remap(T*& reference) const {
    if (!reference) return;
    if (Object* copy = CopyOf(static_cast<const Object*>(reference))) reference = static_cast<T*>(copy);
  }

  template <class T>
  void Remap(Ref<T>& reference) const {
    T* raw = reference.Get();
    Remap(raw);
    reference = Ref<T>(raw);
  }

  template <class Container>
  void RemapAll(Container& references) const {
    for (auto& reference : references) Remap(reference);
  }

 private:
  static bool Before(const Object* a, const Object* b) { return std::less<const Object*>()(a, b); }
  Object* CopyOf(const Object* original) const {
    assert(_sorted && "ReferenceMap::Seal comes before the lookups");
    auto it = std::lower_bound(_pairs.begin(), _pairs.end(), original,
                               [](const auto& pair, const Object* key) { return Before(pair.first, key); });
    return it != _pairs.end() && it->first == original ? it->second : nullptr;
  }

  // A sorted list rather than a hash map: a copy adds a few pairs per object, and a list
  // makes them without an allocation each.
  std::vector<std::pair<const Object*, Object*>> _pairs;
  bool _sorted = true;
};

}  // namespace engine
