#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/StateSnapshot.h"
#include "game/world/GardenSceneFixture.h"
#include "game/world/ScriptedPlayer.h"
#include "platform/render/Renderer.h"
#include "platform/render/sdl/SdlRenderDevice.h"
#include "support/ScratchFolder.h"

namespace world_test {
namespace {

// The garden drawn at the moments that show the game: the start, mid-game with bees in
// flight and honey falling, a hive breaking and a bomb going off. The pictures are kept
// in the folder HF_GARDEN_SCREENSHOT_DIR names (for looking at them), else in a
// temporary folder.
class GardenScreenshotsTest : public GardenSceneFixture {
 protected:
  GardenScreenshotsTest() : GardenSceneFixture(3) {}

  void SetUp() override {
    GardenSceneFixture::SetUp();
    DrawOffscreen();
  }

  void Capture(const std::string& name) {
    const char* keep = std::getenv("HF_GARDEN_SCREENSHOT_DIR");
    const std::filesystem::path folder =
        keep ? std::filesystem::path(keep) : testing_support::ScratchFolder("garden-shots");
    const std::filesystem::path path = folder / (name + ".png");
    EXPECT_TRUE(Engine().Module<engine::Renderer>().CaptureNow(path.string()));
    EXPECT_GT(std::filesystem::file_size(path), 10'000u) << path;
  }

  // The aiming player plays on, a flick each half second, until the moment comes (at
  // most `seconds`); false if it never did.
  template <class Moment>
  bool PlayUntil(AimingPlayer& aimer, float seconds, Moment moment) {
    for (int frame = 0; frame < seconds * 60; frame += 30) {
      AimOnce(aimer);
      for (int f = 0; f < 27; ++f) {
        Step();
        if (moment()) return true;
      }
    }
    return false;
  }

  void AimOnce(AimingPlayer& aimer) {
    const Gesture gesture = aimer.Decide(GardenView::Of(app::StateSnapshot::BuildOfRoot("World")));
    if (gesture.flick) {
      Push(engine::RawInputEvent::Kind::PointerDown, gesture.from);
      Step();
      Push(engine::RawInputEvent::Kind::PointerMove, gesture.to);
      Step();
      Push(engine::RawInputEvent::Kind::PointerUp, gesture.to);
    }
    Step();
  }

  bool BeeInFlight() const {
    std::vector<game::Bee*> bees;
    Engine().Scenes().ActiveScene().FindObjectsOfType(bees);
    for (const game::Bee* bee : bees)
      if (bee->IsMoving()) return true;
    return false;
  }
  int FallingHoney() const {
    int count = 0;
    for (const auto& go : Pools().FindPool(PoolType::Honey)->PooledGameObjectList)
      if (go->ActiveInHierarchy()) ++count;
    return count;
  }
  bool AHiveIsBroken() const {
    for (const auto& hive : World().Hives())
      if (hive->GetTransform()->LocalScale().x == 0.0f) return true;
    return false;
  }
};

TEST_F(GardenScreenshotsTest, TheGardenAtTheMomentsThatShowTheGame) {
  StartGame();
  Step(45);  // the first bees fly in
  Capture("garden-start");

  AimingPlayer aimer;
  // A hive breaking: the frames just after the strike that breaks it.
  ASSERT_TRUE(PlayUntil(aimer, 60, [&] { return AHiveIsBroken(); }));
  Step(3);
  Capture("garden-hive-breaking");

  // Mid-game: a bee in flight while honey falls.
  ASSERT_TRUE(PlayUntil(aimer, 120, [&] { return !AHiveIsBroken() && BeeInFlight() && FallingHoney() >= 2; }));
  Capture("garden-mid-game");

  // A finger on a bomb: the explosion that ends the game.
  std::vector<game::Bee*> bees;
  game::Bee* bomb = nullptr;
  for (int i = 0; i < 60 * 60 && !bomb; ++i) {
    Step();
    bees.clear();
    Engine().Scenes().ActiveScene().FindObjectsOfType(bees);
    for (game::Bee* bee : bees) {
      const engine::Vector3 at = bee->GetTransform()->Position();
      if (bee->IsBeeBomb() && std::abs(at.x) < 1.5f) bomb = bee;
    }
  }
  ASSERT_NE(bomb, nullptr);
  Push(engine::RawInputEvent::Kind::PointerDown, bomb->GetTransform()->Position());
  Step(14);  // the flash at its height, the smoke rolling out
  EXPECT_EQ(World().CurrentGameState(), State::GameOverAnimation);
  Capture("garden-game-over");
}

}  // namespace
}  // namespace world_test
