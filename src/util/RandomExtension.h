#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "platform/core/Random.h"
#include "util/EnumValues.h"

namespace game {

// Weighted random choices. Every draw comes from the engine's global generator, so a
// seeded run makes the same choices again.
class RandomExtension {
 public:
  // True with the given probability (0..1). Zero or less is false without a draw;
  // one or more is always true.
  static bool WeightedBool(float truePercentage);

  // Tries each entry as an independent chance, the last index first, and returns the
  // first index that succeeds; 0 when none does. Entries of zero or less are skipped
  // without a draw.
  static int WeightedFloatsMultipleRolls(std::span<const float> numList);

  // Roulette-wheel choice: each index is chosen in proportion to its entry. All-zero
  // entries give index 0.
  static int FitnessProportionateSelection(std::span<const float> numList);

  // One declared value of the enumeration, each equally likely (see EnumValues).
  template <class T>
  static T UniformDistributionEnum() {
    constexpr auto& values = EnumValues<T>::values;
    static_assert(values.size() > 0, "an enumeration needs at least one declared value");
    return values[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(values.size())))];
  }
};

}  // namespace game
