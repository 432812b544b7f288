/*
 * Checks the in-place list helpers of ListExtension: adding, removing, moving, random picking and
 * sorting. Tests that draw from a filled list seed the shared engine::Random first, so their picks
 * repeat from run to run, and they assert properties that hold whichever item is drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "game/util/ListExtension.h"
#include "platform/core/Random.h"

namespace {

using game::ListExtension;

TEST(ListExtensionTest, AddToFrontAndRemoveAtEnd) {
  std::vector<std::string> list{"b", "c"};
  ListExtension::AddToFront(list, "a");
  EXPECT_EQ(list, (std::vector<std::string>{"a", "b", "c"}));
  ListExtension::RemoveAtEnd(list);
  EXPECT_EQ(list, (std::vector<std::string>{"a", "b"}));

  std::vector<int> empty;
  ListExtension::RemoveAtEnd(empty);  // absorbed, not undefined
  EXPECT_TRUE(empty.empty());
}

TEST(ListExtensionTest, MoveItemAtIndexToFrontKeepsTheOthersInOrder) {
  struct Case {
    int index;
    std::vector<int> expected;
  };
  // Index 2 holds 3, which is taken out and put in front, giving 3, 1, 2, 4. An index outside the
  // list changes nothing.
  const Case cases[] = {
      {2, {3, 1, 2, 4}},  {3, {4, 1, 2, 3}}, {0, {1, 2, 3, 4}},  // already in front
      {4, {1, 2, 3, 4}},                                         // past the end
      {-1, {1, 2, 3, 4}},                                        // before the start
  };
  for (const Case& c : cases) {
    std::vector<int> list{1, 2, 3, 4};
    ListExtension::MoveItemAtIndexToFront(list, c.index);
    EXPECT_EQ(list, c.expected) << "index " << c.index;
  }
}

TEST(ListExtensionTest, RandomPicksOnAnEmptyListGiveTheEmptyValue) {
  std::vector<int> numbers;
  std::vector<std::shared_ptr<int>> pointers;
  EXPECT_EQ(ListExtension::GetRandomItem(numbers), 0);
  EXPECT_EQ(ListExtension::GetAndRemoveRandomItem(pointers), nullptr);
  // An empty list gives index 0, the same answer as a real removal from the front, so a caller has
  // to check for emptiness beforehand to tell them apart.
  EXPECT_EQ(ListExtension::GetIndexOfRemovedRandomItem(numbers), 0);
  // With nothing to replace, the new item 7 is dropped rather than added, as the last check shows.
  EXPECT_EQ(ListExtension::GetAndReplaceRandomItem(numbers, 7), 0);
  EXPECT_TRUE(numbers.empty());
}

TEST(ListExtensionTest, RandomPicksReachEveryItem) {
  engine::Random::InitState(99);
  const std::vector<int> list{10, 20, 30};
  std::vector<int> seen;
  // With three items, the chance that 300 even picks miss a given one is (2/3)^300, which is
  // practically nil.
  for (int i = 0; i < 300; ++i) seen.push_back(ListExtension::GetRandomItem(list));
  for (int item : list) EXPECT_NE(std::find(seen.begin(), seen.end(), item), seen.end()) << item;
}

TEST(ListExtensionTest, RemovingRandomItemsEmptiesTheListOnceEach) {
  engine::Random::InitState(7);
  std::vector<int> list{1, 2, 3, 4, 5};
  // The loop below ends only because each call shortens the list by one. Sorting what was taken
  // then shows that no item was lost or returned twice.
  std::vector<int> taken;
  while (!list.empty()) taken.push_back(ListExtension::GetAndRemoveRandomItem(list));
  std::sort(taken.begin(), taken.end());
  EXPECT_EQ(taken, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(ListExtensionTest, IndexOfRemovedItemNamesWhereItStood) {
  engine::Random::InitState(3);
  const std::vector<char> original{'a', 'b', 'c', 'd'};
  std::vector<char> list = original;
  const int index = ListExtension::GetIndexOfRemovedRandomItem(list);
  // These two must stop the test on failure, because erasing at an index outside the copy below
  // would be undefined behaviour.
  ASSERT_GE(index, 0);
  ASSERT_LT(index, 4);
  std::vector<char> expected = original;
  expected.erase(expected.begin() + index);
  EXPECT_EQ(list, expected);
}

TEST(ListExtensionTest, ReplaceRandomItemSwapsInTheNewItem) {
  engine::Random::InitState(5);
  std::vector<std::string> list{"bee", "bomb", "coin"};
  const std::string taken = ListExtension::GetAndReplaceRandomItem(list, std::string("honey"));
  // The three starting words differ from each other and from the new one, so these counts prove
  // that the drawn item itself was overwritten and the length kept.
  EXPECT_EQ(std::count(list.begin(), list.end(), "honey"), 1);
  EXPECT_EQ(std::count(list.begin(), list.end(), taken), 0);
  EXPECT_EQ(list.size(), 3u);
}

TEST(ListExtensionTest, Sorting) {
  std::vector<int> ints{3, -1, 2, 2};
  ListExtension::SortHighestToLowest(ints);
  EXPECT_EQ(ints, (std::vector<int>{3, 2, 2, -1}));
  ListExtension::SortLowestToHighest(ints);
  EXPECT_EQ(ints, (std::vector<int>{-1, 2, 2, 3}));

  // NaN compares false with every number, so a plain less-than is no valid sort order once it is
  // present. The helpers rank it below all numbers: first when ascending, last when descending. It
  // is checked apart from the rest because NaN never equals itself.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  std::vector<float> floats{0.5f, nan, -2.0f, 1.5f};
  ListExtension::SortLowestToHighest(floats);
  EXPECT_TRUE(std::isnan(floats[0]));
  EXPECT_EQ(std::vector<float>(floats.begin() + 1, floats.end()), (std::vector<float>{-2.0f, 0.5f, 1.5f}));
  ListExtension::SortHighestToLowest(floats);
  EXPECT_EQ(std::vector<float>(floats.begin(), floats.end() - 1), (std::vector<float>{1.5f, 0.5f, -2.0f}));
  EXPECT_TRUE(std::isnan(floats.back()));
}

}  // namespace
