/*
 * Checks that the vector helpers replace just the named components and convert between two and
 * three dimensions, filling z with 0 or dropping it.
 */
#include <gtest/gtest.h>

#include "game/util/Vector2Extension.h"
#include "game/util/Vector3Extension.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using game::Vector2Extension;
using game::Vector3Extension;

TEST(VectorExtensionTest, ComponentReplacement) {
  const Vector2 flat{1, 2};
  EXPECT_EQ(Vector2Extension::ToVector3(flat), Vector3(1, 2, 0));
  EXPECT_EQ(Vector2Extension::NewX(flat, 5), Vector2(5, 2));
  EXPECT_EQ(Vector2Extension::NewY(flat, 5), Vector2(1, 5));

  // Three different components make a swapped or overwritten one visible in each result below,
  // such as NewXZ having to leave the 2 in the middle.
  const Vector3 deep{1, 2, 3};
  EXPECT_EQ(Vector3Extension::ToVector2(deep), Vector2(1, 2));
  EXPECT_EQ(Vector3Extension::NewX(deep, 9), Vector3(9, 2, 3));
  EXPECT_EQ(Vector3Extension::NewY(deep, 9), Vector3(1, 9, 3));
  EXPECT_EQ(Vector3Extension::NewZ(deep, 9), Vector3(1, 2, 9));
  EXPECT_EQ(Vector3Extension::NewXY(deep, 7, 8), Vector3(7, 8, 3));
  EXPECT_EQ(Vector3Extension::NewXZ(deep, 7, 8), Vector3(7, 2, 8));
  EXPECT_EQ(Vector3Extension::NewYZ(deep, 7, 8), Vector3(1, 7, 8));
}

}  // namespace
