#pragma once

#include <unordered_map>

#include "platform/core/Object.h"

namespace engine {

// Maps every object of an original hierarchy to its copy, so a copied component can
// re-point the references that led inside the original to the matching part of the copy.
class ReferenceMap {
 public:
  void Add(const Object* original, Object* copy) { _map[original] = copy; }

  template <class T>
  void Remap(T*& reference) const {
    if (!reference) return;
    auto it = _map.find(static_cast<const Object*>(reference));
    if (it != _map.end()) reference = static_cast<T*>(it->second);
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
  std::unordered_map<const Object*, Object*> _map;
};

}  // namespace engine
