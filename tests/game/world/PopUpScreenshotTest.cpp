#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/pool/ProgressBarView.h"
#include "game/world/GardenSceneFixture.h"
#include "platform/render/Renderer.h"
#include "platform/render/sdl/SdlRenderDevice.h"
#include "platform/ui/RectTransform.h"
#include "support/ScratchFolder.h"

namespace world_test {
namespace {

// The pop-ups of a game drawn over the garden: "+1" over a caught coin, the seconds a
// caught honey drop adds, and a progress bar over a hive. The picture is kept in the
// folder HF_GARDEN_SCREENSHOT_DIR names (for looking at it), else in a temporary folder.
class PopUpScreenshotTest : public GardenSceneFixture {
 protected:
  PopUpScreenshotTest() : GardenSceneFixture(3) {}

  void SetUp() override {
    GardenSceneFixture::SetUp();
    DrawOffscreen();
  }
};

TEST_F(PopUpScreenshotTest, CatchesShowTheirPopUpsOverTheGarden) {
  StartGame();
  ClearBees();
  // The beekeeper in the middle of the garden, so both pop-ups show whole.
  engine::Transform* beekeeper = Beekeeper().GetTransform();
  beekeeper->SetPosition({-0.6f, beekeeper->Position().y, beekeeper->Position().z});
  engine::GameObject* coin = DropIntoBasket(PoolType::Coin, {-0.3f, 0.5f, 0});
  engine::GameObject* honey = DropIntoBasket(PoolType::Honey, {0.3f, 1.1f, 0});
  for (int frame = 0; frame < 60 && (coin->ActiveSelf() || honey->ActiveSelf()); ++frame) Step();
  ASSERT_FALSE(coin->ActiveSelf());
  ASSERT_FALSE(honey->ActiveSelf());

  engine::Transform* hive = World().Hives()[1]->GetTransform();
  engine::GameObject* bar = game::GameController::Instance()->GetWorldUIProgressBarFromPool(
      PoolType::WorldUIProgressBar, World().PoolWorldUIContainerRectTransform(), hive, {0.0f, 0.8f, 0.0f});
  ASSERT_NE(bar, nullptr);
  bar->GetComponent<game::ProgressBarView>()->SetupProgressBar(2, 3);
  Step(15);  // a quarter of a second into the pop-ups

  const char* keep = std::getenv("HF_GARDEN_SCREENSHOT_DIR");
  const std::filesystem::path path =
      (keep ? std::filesystem::path(keep) : testing_support::ScratchFolder("pop-ups")) / "garden-pop-ups.png";
  EXPECT_TRUE(Engine().Module<engine::Renderer>().CaptureNow(path.string()));
  EXPECT_GT(std::filesystem::file_size(path), 10'000u) << path;
}

}  // namespace
}  // namespace world_test
