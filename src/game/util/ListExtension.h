#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Random.h"

namespace game {

// List operations on std::vector. Random picks draw from the engine's global generator;
// on an empty list they return the element type's empty value (null, 0, "").
class ListExtension {
 public:
  template <class T, class U>
  static void AddToFront(std::vector<T>& list, U&& item) {
    list.insert(list.begin(), std::forward<U>(item));
  }

  // Moves the item at `index` to the front; an index of 0 or outside the list does nothing.
  template <class T>
  static void MoveItemAtIndexToFront(std::vector<T>& list, int index) {
    if (index <= 0 || index >= static_cast<int>(list.size())) return;
    std::rotate(list.begin(), list.begin() + index, list.begin() + index + 1);
  }

  // Removes the last item. An empty list is left as it is.
  template <class T>
  static void RemoveAtEnd(std::vector<T>& list) {
    if (!list.empty()) list.pop_back();
  }

  template <class T>
  static T GetRandomItem(const std::vector<T>& list) {
    if (list.empty()) return T{};
    return list[RandomIndex(list)];
  }

  template <class T>
  static T GetAndRemoveRandomItem(std::vector<T>& list) {
    if (list.empty()) return T{};
    const auto index = RandomIndex(list);
    T item = std::move(list[index]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    return item;
  }

  // Removes a random item and returns where it stood; 0 (and nothing removed) when empty.
  template <class T>
  static int GetIndexOfRemovedRandomItem(std::vector<T>& list) {
    if (list.empty()) return 0;
    const auto index = RandomIndex(list);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    return static_cast<int>(index);
  }

  // Returns a random item and stores `itemToReplace` in its place.
  template <class T, class U>
  static T GetAndReplaceRandomItem(std::vector<T>& list, U&& itemToReplace) {
    if (list.empty()) return T{};
    const auto index = RandomIndex(list);
    T item = std::move(list[index]);
    list[index] = std::forward<U>(itemToReplace);
    return item;
  }

  static void SortHighestToLowest(std::vector<float>& list) {
    SortLowestToHighest(list);
    std::reverse(list.begin(), list.end());
  }
  static void SortHighestToLowest(std::vector<int>& list) { std::sort(list.begin(), list.end(), std::greater<>{}); }
  // A NaN counts as lower than every number, so the order stays well defined.
  static void SortLowestToHighest(std::vector<float>& list) {
    std::sort(list.begin(), list.end(), [](float a, float b) { return a < b || (std::isnan(a) && !std::isnan(b)); });
  }
  static void SortLowestToHighest(std::vector<int>& list) { std::sort(list.begin(), list.end()); }

 private:
  template <class T>
  static std::size_t RandomIndex(const std::vector<T>& list) {
    return static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())));
  }
};

}  // namespace game
