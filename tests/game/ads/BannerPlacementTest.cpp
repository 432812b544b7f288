#include <gtest/gtest.h>

#include "game/ads/AdController.h"

namespace {

using Position = engine::AdNetwork::BannerPosition;

// Each of the ad network's positions puts both banners' anchors and pivot at one point of
// the screen.
TEST(BannerPlacement, EachNetworkPositionHasItsPoint) {
  struct Case {
    Position position;
    engine::Vector2 point;
  };
  for (const Case& c :
       {Case{Position::Top, {0.5f, 1}}, Case{Position::Bottom, {0.5f, 0}}, Case{Position::TopLeft, {0, 1}},
        Case{Position::TopRight, {1, 1}}, Case{Position::BottomLeft, {0, 0}}, Case{Position::BottomRight, {1, 0}},
        Case{Position::Center, {0.5f, 0.5f}}}) {
    const engine::Vector2 point = game::AdController::BannerAnchorPivot(c.position);
    EXPECT_EQ(point.x, c.point.x) << engine::EnumName(c.position);
    EXPECT_EQ(point.y, c.point.y) << engine::EnumName(c.position);
  }
}

}  // namespace
