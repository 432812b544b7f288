/*
 * Plays out what bees and bombs do in the garden: cruising, being flicked into hives and acorns,
 * exploding under a finger and going back to their pools. A typical test places actors through the
 * fixture, sends a gesture or raw pointer event, steps the simulation and then reads state, sounds
 * and effects. Steps are sixtieths of a second, so distances follow from speed * steps / 60.
 */
#include <gtest/gtest.h>

#include "game/world/GardenFixture.h"

namespace world_test {
namespace {

class BeeTest : public GardenFixture {};

TEST_F(BeeTest, AFlickedBeeStrikesTheHiveItFliesIntoWithItsDamageAndIsUsedUp) {
  game::Hive* hive = MakeHive({0, 5, 0}, 3);
  game::Bee* bee = TakeBee({0, 0, 0});
  Flick({0, 0}, {0, 2});
  EXPECT_TRUE(bee->IsMoving());
  // The direction is normalised, so a flick two units long still gives a vector of length 1.
  EXPECT_EQ(bee->FlickMovementDirection(), engine::Vector3(0, 1, 0));
  Step(60);
  EXPECT_EQ(hive->CurrentHP(), 2);
  EXPECT_FALSE(bee->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(bee->IsMoving());
  EXPECT_EQ(Sounds(Sound::BeeHit), 1);
  EXPECT_EQ(PlayingEffects(Particle::HiveHit), 1);
}

TEST_F(BeeTest, ALaunchedBeeStrikesOnlyOnceEvenWhereTwoHivesOverlap) {
  game::Hive* first = MakeHive({0, 5, 0}, 3);
  game::Hive* second = MakeHive({0.3f, 5, 0}, 3);
  TakeBee({0, 0, 0});
  Flick({0, 0}, {0, 2});
  Step(60);
  // The sum is checked because either hive may be the one struck: 3 + 3 - 1 = 5.
  EXPECT_EQ(first->CurrentHP() + second->CurrentHP(), 5);
}

TEST_F(BeeTest, ACruisingBeePassesThroughHivesAndAcorns) {
  game::Hive* hive = MakeHive({0, 0, 0}, 2);
  game::Acorn* acorn = MakeAcorn({2, 0.5f, 0});
  game::Bee* bee = TakeBee({-3, 0, 0});
  // At speed 3, 180 steps carry the bee 9 units, from x = -3 to about 6, past both the hive and
  // the acorn.
  testing_support::SetFields(*bee, R"({"_movementSpeed": 3})");
  Step(180);
  EXPECT_GT(bee->GetTransform()->Position().x, 5.0f);
  EXPECT_TRUE(bee->GetGameObject()->ActiveSelf());
  EXPECT_EQ(hive->CurrentHP(), 2);
  EXPECT_FALSE(acorn->IsHit());
}

TEST_F(BeeTest, ABeeFlickedIntoAnAcornKnocksItDown) {
  game::Acorn* acorn = MakeAcorn({0, 5.5f, 0});
  game::Bee* bee = TakeBee({0, 0, 0});
  Flick({0, 0}, {0, 1});
  Step(60);
  EXPECT_FALSE(bee->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(acorn->IsHit());
  EXPECT_EQ(Sounds(Sound::BeeHit), 1);
  EXPECT_EQ(PlayingEffects(Particle::BeeBubble), 1);
  // The height is read after the hit and again ten steps later, which shows the acorn falling and
  // not just marked as hit.
  const float y = acorn->GetTransform()->Position().y;
  Step(10);
  EXPECT_LT(acorn->GetTransform()->Position().y, y);
}

TEST_F(BeeTest, OneGestureLaunchesABeeAndAnAcornItStartsOnInTheSameDirection) {
  // The finger lands within reach of both, which stand just clear of each other.
  game::Acorn* acorn = MakeAcorn({0, 0.5f, 0});  // its nut is at the origin
  game::Bee* bee = TakeBee({0.8f, 0, 0});
  // The start is 0.4 from both the nut and the bee. The move is (3, 4), 5 units long, so the
  // shared direction is (0.6, 0.8).
  Flick({0.4f, 0}, {3.4f, 4});
  EXPECT_TRUE(bee->IsMoving());
  EXPECT_TRUE(acorn->IsMoving());
  EXPECT_EQ(bee->FlickMovementDirection(), engine::Vector3(0.6f, 0.8f, 0));
  EXPECT_EQ(acorn->FlickMovementDirection(), bee->FlickMovementDirection());
  EXPECT_EQ(Sounds(Sound::Acorn), 1);
}

TEST_F(BeeTest, ATapOrAFlickOfATenthOfAUnitLeavesBeesCruisingAndAcornsHanging) {
  // A length of zero has no direction to launch along, and 0.1 still has to count as a tap.
  for (float length : {0.0f, 0.1f}) {
    SCOPED_TRACE(length);
    game::Acorn* acorn = MakeAcorn({0, 0.5f, 0});
    game::Bee* bee = TakeBee({0, 0, 0});
    Flick({0, 0}, {length, 0});
    EXPECT_FALSE(bee->IsMoving());
    EXPECT_FALSE(bee->Flicked());
    EXPECT_FALSE(acorn->IsMoving());
    EXPECT_FALSE(acorn->Flicked());
    bee->Destroy();
    engine::GameObject::Destroy(acorn->GetGameObject());
  }
}

TEST_F(BeeTest, ATouchJustInsideABombsRadiusEndsTheGameJustOutsideNothingHappens) {
  struct Case {
    float offset;
    bool explodes;
  };
  for (const Case c : {Case{BeeRadius - 0.01f, true}, Case{BeeRadius + 0.01f, false}}) {
    SCOPED_TRACE(c.offset);
    // The first pass ends the game, so the state is cleared and a new game played before the
    // second one.
    _world->ClearGame();
    PlayGame();
    // Everything pooled goes home first, so the bomb taken below is the only pooled object the
    // finger can meet.
    _pools->ReturnAllPooledObjects();
    // Sound counts keep growing across the passes, so only the difference from this point is
    // compared.
    const int explosions = Sounds(Sound::Explosion);
    game::Bee* bomb = TakeBee({0, 0, 0}, PoolType::BeeBomb);
    Push(engine::RawInputEvent::Kind::PointerDown, {c.offset, 0});
    Step(3);  // the finger never moves
    EXPECT_EQ(_world->CurrentGameState() == State::GameOverAnimation, c.explodes);
    EXPECT_EQ(bomb->GetGameObject()->ActiveSelf(), !c.explodes);
    EXPECT_EQ(Sounds(Sound::Explosion) - explosions, c.explodes ? 1 : 0);
    EXPECT_EQ(PlayingEffects(Particle::GameOver), c.explodes ? 1 : 0);
    Push(engine::RawInputEvent::Kind::PointerUp, {c.offset, 0});
    Step();
    // An exploded bomb is already inactive, so only one left untouched is sent back here.
    if (bomb->GetGameObject()->ActiveSelf()) bomb->Destroy();
  }
}

TEST_F(BeeTest, WhileTheGameIsEndingBeesStandStillAndBombsKeepTheirLabelRule) {
  game::Bee* bee = TakeBee({0, 0, 0});
  testing_support::SetFields(*bee, R"({"_movementSpeed": 2})");
  game::Bee* bomb = TakeBee({0, 3, 0}, PoolType::BeeBomb);
  engine::GameObject* label = bomb->GetTransform()->GetChild(0)->GetGameObject();
  // The label is switched on by hand so that its being hidden later can be seen.
  label->SetActive(true);
  _world->GameOver();
  // At speed 2 the bee would cover about 0.33 units in the ten steps below, so an unchanged
  // position proves that it stands still.
  const engine::Vector3 at = bee->GetTransform()->Position();
  Step(10);
  EXPECT_EQ(_world->CurrentGameState(), State::GameOverAnimation);
  EXPECT_EQ(bee->GetTransform()->Position(), at);
  // No tutorial asks for the bombs' labels, so a shown one is put away.
  EXPECT_FALSE(label->ActiveSelf());
}

// A bee that can never come back into the picture goes home rather than fly on all game.
TEST_F(BeeTest, ABeeFarBeyondTheGardenGoesBackToItsPool) {
  game::Bee* bee = TakeBee({0, 0, 0});
  // At speed 3 the bee is 3 units out after 60 steps, within the limit of 5, and would be 6 units
  // out after 120, beyond it.
  testing_support::SetFields(*bee, R"({"_outOfPlayDistance": 5, "_movementSpeed": 3})");
  Step(60);
  EXPECT_TRUE(bee->GetGameObject()->ActiveSelf());
  Step(60);
  EXPECT_FALSE(bee->GetGameObject()->ActiveSelf());
  // Being parented to the pool's container shows that the bee was returned for reuse, not
  // destroyed.
  EXPECT_EQ(bee->GetTransform()->Parent(), _pools->FindPool(PoolType::BeeMedium)->ContainerTransform);
}

TEST_F(BeeTest, ABeeFlyingRightIsMirroredAndABombsLabelTurnedBackToRead) {
  game::Bee* right = TakeBee({0, 0, 0}, PoolType::BeeBomb, 1);
  EXPECT_LT(right->GetTransform()->LocalScale().x, 0.0f);
  EXPECT_EQ(right->MovementDirection(), engine::Vector3(1, 0, 0));
  // The label is a child of the mirrored bomb, so its own -1 cancels the parent's negative x scale
  // and the text reads the right way round.
  EXPECT_EQ(right->GetTransform()->GetChild(0)->LocalScale().x, -1.0f);
  game::Bee* left = TakeBee({0, 2, 0}, PoolType::BeeBomb, -1);
  const float size = left->GetTransform()->LocalScale().x;
  EXPECT_GE(size, 0.7f);
  EXPECT_LE(size, 1.1f);
  EXPECT_EQ(left->MovementDirection(), engine::Vector3(-1, 0, 0));
  EXPECT_EQ(left->GetTransform()->GetChild(0)->LocalScale().x, 1.0f);
}

// A bee still in flight when every pooled object goes home comes out of its pool again
// as a cruising bee, not at flick speed.
TEST_F(BeeTest, ABeeReturnedInFlightByABulkReturnCruisesWhenTakenAgain) {
  game::Bee* bee = TakeBee({0, 0, 0});
  Flick({0, 0}, {0, 2});
  ASSERT_TRUE(bee->IsMoving());
  _pools->ReturnAllPooledObjects();
  for (int i = 0; i < 4 * 4; ++i) {  // every medium bee of the pool, and round again
    // Each bee is handed back before the next is taken, so 16 rounds never run the pool dry, and
    // the bee that was in flight comes up among them.
    game::Bee* taken = TakeBee({0, -5, 0});
    EXPECT_FALSE(taken->IsMoving());
    EXPECT_FALSE(taken->Flicked());
    EXPECT_EQ(taken->GetTransform()->LocalEulerAngles(), engine::Vector3::Zero());
    taken->Destroy();
  }
}

}  // namespace
}  // namespace world_test
