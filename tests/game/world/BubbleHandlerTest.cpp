/*
 * Checks that the bubbles' sorting order follows the age gate's active state, stepping a frame
 * after each change so the handler can react.
 */
#include <gtest/gtest.h>

#include "game/world/BubbleHandler.h"
#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "support/DesignerFields.h"
#include "support/EngineFixture.h"

using game::BubbleHandler;

namespace {

class BubbleHandlerTest : public testing_support::EngineFixture {};

TEST_F(BubbleHandlerTest, BubblesStayUnderTheAgeGateWhileItIsUpAndOnTopOtherwise) {
  engine::GameObject* gate = engine::GameObject::Create("Privacy");
  engine::GameObject* bubbles = engine::GameObject::Create("Bubbles");
  bubbles->SetActive(false);
  auto* effect = bubbles->AddComponent<engine::ParticleSystem>();
  // The handler gets its gate by path while its own object is still inactive.
  testing_support::SetFieldValues(*bubbles->AddComponent<BubbleHandler>(),
                                  {{"_privacyObject", testing_support::PathOf(gate)}});
  bubbles->SetActive(true);

  Step();
  EXPECT_EQ(effect->SortingOrder(), BubbleHandler::SortingOrderUnderPrivacy);
  // Pins the constant itself, so the 1001 below is one above it.
  EXPECT_EQ(BubbleHandler::SortingOrderUnderPrivacy, 1000);
  gate->SetActive(false);
  Step();
  EXPECT_EQ(effect->SortingOrder(), 1001);
}

}  // namespace
