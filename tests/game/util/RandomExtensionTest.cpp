/*
 * Checks RandomExtension's weighted and uniform choices, both for the results and for how many
 * values they take from the shared generator. Every test starts from the same seed, so even the
 * statistical ones repeat exactly. Those compare a measured share with the expected one and allow
 * a margin of a few hundredths.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>

#include "game/util/RandomExtension.h"
#include "platform/core/Random.h"

namespace {

// The values have gaps, so a pick made from the number range 1 to 16 would often be no declared
// value at all.
enum class Fruit { Apple = 1, Pear = 4, Plum = 16 };
HF_DESCRIBE_ENUM(Fruit, Apple, Pear, Plum)

using game::RandomExtension;

class RandomExtensionTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Random::InitState(kSeed); }

  // True when the generator is exactly `draws` values past the seed.
  static bool ConsumedDraws(int draws) {
    // The next value is read first, then the sequence is replayed from the seed and compared at
    // the same position. Exact float equality is right here because equal seeds give equal
    // sequences. The call reseeds the generator and moves it on, so it belongs at the end of a
    // test.
    const float next = engine::Random::Value();
    engine::Random::InitState(kSeed);
    for (int i = 0; i < draws; ++i) engine::Random::Value();
    return engine::Random::Value() == next;
  }

  static constexpr uint32_t kSeed = 1234;
};

TEST_F(RandomExtensionTest, WeightedBoolAtZeroOrBelowIsFalseWithoutADraw) {
  EXPECT_FALSE(RandomExtension::WeightedBool(0.0f));
  EXPECT_FALSE(RandomExtension::WeightedBool(-1.0f));
  EXPECT_TRUE(ConsumedDraws(0));
}

TEST_F(RandomExtensionTest, WeightedBoolAtOneOrMoreIsAlwaysTrue) {
  for (int i = 0; i < 2000; ++i) {
    ASSERT_TRUE(RandomExtension::WeightedBool(1.0f));
    ASSERT_TRUE(RandomExtension::WeightedBool(1.5f));
  }
}

TEST_F(RandomExtensionTest, WeightedBoolFollowsItsProbability) {
  int trues = 0;
  for (int i = 0; i < 10000; ++i) trues += RandomExtension::WeightedBool(0.3f) ? 1 : 0;
  EXPECT_NEAR(trues / 10000.0, 0.3, 0.02);
}

TEST_F(RandomExtensionTest, MultipleRollsTryTheLastIndexFirstAndSkipZeroes) {
  const std::array<float, 3> chances{0.5f, 0.0f, 1.0f};
  // Index 2 has chance 1 and is tried first, so each call is settled by one draw: 500 calls, 500
  // draws.
  for (int i = 0; i < 500; ++i) ASSERT_EQ(RandomExtension::WeightedFloatsMultipleRolls(chances), 2);
  EXPECT_TRUE(ConsumedDraws(500));
}

TEST_F(RandomExtensionTest, MultipleRollsWithNothingAboveZeroGiveZeroWithoutADraw) {
  const std::vector<float> none{0.0f, 0.0f};
  EXPECT_EQ(RandomExtension::WeightedFloatsMultipleRolls(none), 0);
  // An empty list also answers 0, so the result alone does not show that index 0 was chosen.
  EXPECT_EQ(RandomExtension::WeightedFloatsMultipleRolls(std::vector<float>{}), 0);
  EXPECT_TRUE(ConsumedDraws(0));
}

TEST_F(RandomExtensionTest, MultipleRollsAreIndependentChances) {
  // Index 1 wins half the time; otherwise index 0 gets its own half chance, and when
  // that fails too the answer is still 0.
  const std::vector<float> chances{0.5f, 0.5f};
  int ones = 0;
  for (int i = 0; i < 10000; ++i) ones += RandomExtension::WeightedFloatsMultipleRolls(chances) == 1 ? 1 : 0;
  EXPECT_NEAR(ones / 10000.0, 0.5, 0.02);
}

TEST_F(RandomExtensionTest, FitnessProportionateSelectionFollowsTheWeights) {
  const std::vector<float> weights{1.0f, 3.0f};
  int zeroes = 0;
  for (int i = 0; i < 10000; ++i) {
    const int index = RandomExtension::FitnessProportionateSelection(weights);
    ASSERT_TRUE(index == 0 || index == 1);
    zeroes += index == 0 ? 1 : 0;
  }
  // Weight 1 out of a total of 1 + 3 gives index 0 a share of 0.25.
  EXPECT_NEAR(zeroes / 10000.0, 0.25, 0.02);
}

TEST_F(RandomExtensionTest, FitnessProportionateSelectionNeverPicksAZeroWeight) {
  const std::array<float, 4> weights{0.0f, 2.0f, 0.0f, 2.0f};
  std::map<int, int> picks;
  for (int i = 0; i < 4000; ++i) ++picks[RandomExtension::FitnessProportionateSelection(weights)];
  // Only index 2 is required to be absent. Index 0 also weighs zero, but a draw of exactly zero
  // may land on it.
  EXPECT_EQ(picks.count(2), 0u);
  EXPECT_NEAR(picks[1] / 4000.0, 0.5, 0.03);
  EXPECT_NEAR(picks[3] / 4000.0, 0.5, 0.03);
  // A zero draw stops at the first index, zero weight or not.
  EXPECT_EQ(RandomExtension::FitnessProportionateSelection(std::array<float, 2>{0.0f, 0.0f}), 0);
}

TEST_F(RandomExtensionTest, UniformDistributionEnumPicksEveryDeclaredValueAlike) {
  std::map<Fruit, int> picks;
  for (int i = 0; i < 9000; ++i) ++picks[RandomExtension::UniformDistributionEnum<Fruit>()];
  // Exactly three keys means that no undeclared value turned up and none was missed; each should
  // get about 3000 of the 9000 picks.
  ASSERT_EQ(picks.size(), 3u);
  for (const auto& [fruit, count] : picks) EXPECT_NEAR(count / 9000.0, 1.0 / 3.0, 0.03);
}

TEST_F(RandomExtensionTest, SameSeedSameChoices) {
  auto roll = [] {
    std::vector<int> out;
    for (int i = 0; i < 50; ++i)
      out.push_back(RandomExtension::FitnessProportionateSelection(std::array{1.0f, 2.0f, 3.0f}));
    return out;
  };
  const std::vector<int> first = roll();
  // SetUp seeded the first run; without seeding again, the second would carry on further along the
  // sequence.
  engine::Random::InitState(kSeed);
  EXPECT_EQ(roll(), first);
}

}  // namespace
