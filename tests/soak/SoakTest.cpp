#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>

#include "app/PlatformBackends.h"
#include "app/StateSnapshot.h"
#include "game/save/SaveGameController.h"
#include "game/world/GardenSceneFixture.h"
#include "platform/input/InputModule.h"
#include "platform/scene/EnumNames.h"
#include "platform/services/AdNetworkProvider.h"
#include "platform/services/null/DesktopAdNetwork.h"
#include "platform/services/null/TestAdScreen.h"
#include "platform/ui/EventSystem.h"
#include "soak/ProcessMemory.h"
#include "soak/SoakPlayer.h"

namespace soak_test {
namespace {

// A minute of play in every run; `scripts/test --long` sets HF_SOAK_FRAMES to an hour.
constexpr long kDefaultFrames = 60 * 60;
constexpr long kFirstMinute = 60 * 60;
constexpr int kFramesPerDecision = 30;  // a decision every half second
constexpr int kFramesPerSave = 60 * 5;  // and a save every five seconds
// Caches that fill once (texts drawn, sounds decoded, the allocator's own pages) settle
// within the first minute; what comes after may move the live heap by this much.
constexpr long kHeapSlackBytes = 1 << 20;

long SoakFrames() {
  const char* frames = std::getenv("HF_SOAK_FRAMES");
  return frames != nullptr && std::atol(frames) > 0 ? std::atol(frames) : kDefaultFrames;
}

// Pooled copies are named after their pool and a number: "Pool Honey (3)".
bool IsPooledCopy(const engine::GameObject& object) {
  const std::string& name = object.Name();
  return name.rfind("Pool ", 0) == 0 && name.ends_with(")");
}
bool IsInsideAPooledCopy(const engine::GameObject& object) {
  for (engine::Transform* up = object.GetTransform()->Parent(); up != nullptr; up = up->Parent())
    if (IsPooledCopy(*up->GetGameObject())) return true;
  return false;
}

// What may grow when something leaks: the memory, the pools, the scene's objects.
struct Census {
  long frame = 0;
  long liveHeapBytes = 0;
  long peakResidentBytes = 0;
  size_t sceneObjects = 0;               // less the pooled copies and what they hold
  std::map<std::string, int> poolSizes;  // pooled copies by pool name ("Pool Honey")

  static Census Take(long frame, engine::SceneManager& scenes) {
    Census census;
    census.frame = frame;
    census.liveHeapBytes = ProcessMemory::LiveHeapBytes();
    census.peakResidentBytes = ProcessMemory::PeakResidentBytes();
    for (engine::Scene* scene : {&scenes.ActiveScene(), &scenes.PersistentScene()}) {
      for (const auto& object : scene->Objects()) {
        const std::string& name = object->Name();
        if (!IsPooledCopy(*object)) {
          if (!IsInsideAPooledCopy(*object)) ++census.sceneObjects;
          continue;
        }
        ++census.poolSizes[name.substr(0, name.rfind(" ("))];
      }
    }
    return census;
  }
  void Print(const char* when) const {
    std::cout << "soak " << when << " (frame " << frame << "): live heap " << liveHeapBytes / 1024
              << " KiB, peak resident " << peakResidentBytes / 1024 << " KiB, scene objects " << sceneObjects
              << ", pools";
    for (const auto& [pool, size] : poolSizes) std::cout << " " << pool.substr(5) << "=" << size;
    std::cout << "\n";
  }
};

class SoakTest : public world_test::GardenSceneFixture {
 protected:
  SoakTest() : GardenSceneFixture(23) {}
  void SetUp() override {
    // The free coins and the game-over interstitials as a debug build plays them: the
    // desktop stand-in's labelled test ads, which the player closes when they may.
    engine::AdNetworkProvider::Install([this] {
      _ads = std::make_shared<engine::DesktopAdNetwork>(engine::DesktopAdNetwork::Fill::TestAds);
      return _ads;
    });
    GardenSceneFixture::SetUp();
    // The fixture keeps every sound played for tests to read; an hour of them is not the
    // game's memory.
    Engine().Module<engine::AudioSystem>().SetRecordingPlays(false);
  }

  void TearDown() override {
    GardenSceneFixture::TearDown();
    _ads.reset();
    app::PlatformBackends::Install(true);
  }

  // A test ad covers the screen; its close button shows once the ad lets it.
  bool TestAdUp() const {
    const engine::TestAdScreen* screen = _ads ? _ads->ExistingScreen() : nullptr;
    return screen != nullptr && screen->ShowingFullScreen();
  }
  static bool TestAdClosable() {
    const engine::GameObject* close = engine::GameObject::Find("Test Ad Close Button");
    return close != nullptr && close->ActiveInHierarchy();
  }

  void Act(const SoakPlayer::Action& action) {
    if (!action.press.empty()) {
      if (engine::EventSystem* events = engine::EventSystem::Current()) events->ClickObject(action.press);
      Step();
    } else if (action.back) {
      auto& input = Engine().Module<engine::InputModule>();
      input.Push(engine::RawInputEvent::Key(engine::RawInputEvent::Kind::KeyDown, engine::KeyCode::Escape));
      Step();
      input.Push(engine::RawInputEvent::Key(engine::RawInputEvent::Kind::KeyUp, engine::KeyCode::Escape));
      Step();
    } else if (action.gesture.flick) {
      Flick(action.gesture.from, action.gesture.to);
    }
  }

  std::shared_ptr<engine::DesktopAdNetwork> _ads;
};

// Scripted random play for a long time: nothing may grow after the first minute (or, in
// a shorter run, after its first half): not the live heap, not the scene's objects. A pool
// grows by a copy when a busier moment than any before needs one, so what may not happen
// is a copy that never comes back, which makes its pool grow game after game: after the
// first minute a pool may grow by a quarter of its size (at least one copy), no more.
TEST_F(SoakTest, LongPlayGrowsNothingAfterTheFirstMinute) {
  const long frames = SoakFrames();
  const long settled = std::min(kFirstMinute, frames / 2);
  SoakPlayer player(5);
  game::UIController& ui = *game::UIController::Instance();
  const Census start = Census::Take(0, Engine().Scenes());
  Census afterFirstMinute;
  std::map<game::UIController::UIType, int> screensSeen;
  int testAdsSeen = 0;
  long frame = 0;
  long nextSave = kFramesPerSave;
  bool tookCensus = false;
  const auto began = std::chrono::steady_clock::now();
  while (frame < frames) {
    if (TestAdUp()) {
      // Watched to the end, then closed.
      if (TestAdClosable()) {
        ++testAdsSeen;
        Act({"Test Ad Close Button", {}, false});
      }
      Step(kFramesPerDecision - 1);
      frame += kFramesPerDecision;
      continue;
    }
    const auto screen = ui.ActiveUI();
    ++screensSeen[screen];
    const auto garden = screen == game::UIController::UIType::Game
                            ? world_test::GardenView::Of(app::StateSnapshot::BuildOfRoot("World"))
                            : world_test::GardenView{};
    Act(player.Decide(screen, garden));
    Step(kFramesPerDecision - 4);  // an action takes at most four frames
    frame += kFramesPerDecision;
    if (frame >= nextSave) {
      game::SaveGameController::Instance()->SaveGame();
      nextSave += kFramesPerSave;
    }
    if (!tookCensus && frame >= settled) {
      afterFirstMinute = Census::Take(frame, Engine().Scenes());
      tookCensus = true;
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  const Census end = Census::Take(frame, Engine().Scenes());
  start.Print("start");
  afterFirstMinute.Print("settled");
  end.Print("end");
  std::cout << "soak: " << frames << " frames in " << seconds << " s (" << frames / seconds << " frames/s); screens";
  for (const auto& [screen, decisions] : screensSeen) std::cout << " " << engine::EnumName(screen) << "=" << decisions;
  std::cout << "; test ads watched " << testAdsSeen << "\n";

  // The player saw the whole game, not one screen.
  for (auto screen : {game::UIController::UIType::Game, game::UIController::UIType::MainMenu,
                      game::UIController::UIType::GameOver, game::UIController::UIType::Pause})
    EXPECT_GT(screensSeen[screen], 0) << engine::EnumName(screen) << " was never seen";
  EXPECT_GT(testAdsSeen, 0) << "no test ad was shown";
  EXPECT_LE(end.sceneObjects, afterFirstMinute.sceneObjects);
  for (const auto& [pool, size] : end.poolSizes) {
    const int settledSize = afterFirstMinute.poolSizes[pool];
    EXPECT_LE(size, settledSize + std::max(1, (settledSize + 3) / 4)) << pool << " kept growing after the first minute";
  }
  EXPECT_LE(end.liveHeapBytes, afterFirstMinute.liveHeapBytes + kHeapSlackBytes);
}

}  // namespace
}  // namespace soak_test
