#pragma once

#include <cstddef>
#include <span>

#include "platform/core/Random.h"
#include "platform/scene/EnumNames.h"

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

  // One declared value of the enumeration (its Boost.Describe list), each equally likely.
  template <engine::NamedEnum T>
  static T UniformDistributionEnum() {
    static constexpr auto values = engine::EnumValueArray<T>();
    static_assert(values.size() > 0, "an enumeration needs at least one declared value");
    return values[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(values.size())))];
  }
};

}  // namespace game
