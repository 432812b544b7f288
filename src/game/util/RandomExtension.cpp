/*
 * Turns engine::Random::Value() draws into yes-or-no answers and weighted index choices, without
 * keeping any state.
 */
#include "game/util/RandomExtension.h"

namespace game {

bool RandomExtension::WeightedBool(float truePercentage) {
  if (truePercentage <= 0.0f) return false;
  return engine::Random::Value() <= truePercentage;
}

int RandomExtension::WeightedFloatsMultipleRolls(std::span<const float> numList) {
  for (int i = static_cast<int>(numList.size()) - 1; i >= 0; --i) {
    const float chance = numList[static_cast<std::size_t>(i)];
    if (chance <= 0.0f) continue;
    if (engine::Random::Value() <= chance) return i;
  }
  return 0;
}

int RandomExtension::FitnessProportionateSelection(std::span<const float> numList) {
  float total = 0.0f;
  for (float entry : numList) total += entry;
  float wheel = total * engine::Random::Value();
  // With entries {1, 3} and a draw of 0.5 the wheel starts at 2, falls to 1, then to -2, so index
  // 1 is returned.
  for (std::size_t i = 0; i < numList.size(); ++i) {
    wheel -= numList[i];
    if (wheel <= 0.0f) return static_cast<int>(i);
  }
  return 0;
}

}  // namespace game
