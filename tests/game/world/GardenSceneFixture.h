#pragma once

#include <utility>
#include <vector>

#include "game/audio/AudioController.h"
#include "game/pool/PoolController.h"
#include "game/ui/UIController.h"
#include "game/world/Bee.h"
#include "game/world/Beekeeper.h"
#include "game/world/GameController.h"
#include "game/world/Hive.h"
#include "game/world/WorldController.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputModule.h"
#include "platform/input/RawInputEvent.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/sdl/SdlRenderDevice.h"
#include "support/GameSceneFixture.h"
#include "support/SoundPlays.h"

namespace world_test {

// The real "Game" scene with a game started the way the game screen starts one, and a
// finger that touches the screen where a world position shows.
class GardenSceneFixture : public testing_support::GameSceneFixture {
 protected:
  using PoolType = game::PoolController::PoolType;
  using State = game::WorldController::GameStateType;
  using Sound = game::AudioController::SoundEffectType;

  explicit GardenSceneFixture(uint32_t seed = 11, Player player = Player::Returning,
                              BuildType build = BuildType::DebugBuild)
      : GameSceneFixture(seed, player, build) {}

  // The garden drawn into an off-screen picture the size of the game's screen, with
  // touches landing on it, for tests that take pictures.
  void DrawOffscreen() {
    engine::RenderDevice::Settings settings;
    settings.mode = engine::RenderDevice::Settings::Mode::Offscreen;
    auto device = engine::SdlRenderDevice::Open(settings);
    ASSERT_NE(device, nullptr);
    Engine().Module<engine::InputModule>().SetScreenSize(device->PixelWidth(), device->PixelHeight());
    Engine().Module<engine::Renderer>().SetDevice(std::move(device));
  }

  game::WorldController& World() const { return *game::WorldController::Instance(); }
  game::PoolController& Pools() const { return *game::PoolController::Instance(); }
  game::Beekeeper& Beekeeper() const { return *World().Beekeepers().front(); }

  void StartGame() {
    // From the menu or the game-over screen as the player's play button does (which also
    // lets time run again after a game over); over the HUD, the next game at once.
    game::UIController* ui = game::UIController::Instance();
    if (ui->ActiveUI() == game::UIController::UIType::Game)
      World().StartGame();
    else
      ui->DisplayUIGame();
    while (World().CurrentGameState() != State::GamePlaying) Step();
  }
  // The first bees and the waves out of the way, for a garden a test fills itself.
  void ClearBees() { Pools().ReturnAllPooledObjects(); }

  game::Bee* TakeBee(const engine::Vector3& at, PoolType type = PoolType::BeeMedium, int direction = 1) {
    engine::GameObject* go = Pools().GetPooledObject(type);
    go->GetTransform()->SetParent(nullptr, true);
    go->GetTransform()->SetPosition(at);
    auto* bee = go->GetComponent<game::Bee>();
    bee->SetDirection(direction);
    go->SetActive(true);
    return bee;
  }

  // Where a bee flicked straight up strikes the hive: under its body.
  engine::Vector3 BelowHive(const game::Hive& hive, float by) const {
    return hive.GetTransform()->Position() - engine::Vector3{0, 0.75f + by, 0};
  }
  // A drop let fall straight down onto the walking basket from `above` it.
  engine::GameObject* DropIntoBasket(PoolType type, const engine::Vector3& above = {0.3f, 1.0f, 0}) {
    engine::GameObject* go = Pools().GetPooledObject(type);
    go->GetTransform()->SetParent(nullptr, true);
    go->SetActive(true);
    Step();
    go->GetTransform()->SetLocalEulerAngles(engine::Vector3::Zero());
    const engine::Vector3 basket = Beekeeper().GetTransform()->Find("Basket")->Position();
    go->GetTransform()->SetPosition(basket + above);
    return go;
  }

  engine::Vector2 OnScreen(const engine::Vector3& world) const {
    const engine::Vector3 p = engine::Camera::Main()->WorldToScreenPoint(world);
    return {p.x, p.y};
  }
  void Push(engine::RawInputEvent::Kind kind, const engine::Vector3& world) {
    Engine().Module<engine::InputModule>().Push(engine::RawInputEvent::Pointer(kind, 1, OnScreen(world)));
  }
  // Down, one move, up: a frame each, and the frame in which the actors launch.
  void Flick(const engine::Vector3& from, const engine::Vector3& to) {
    Push(engine::RawInputEvent::Kind::PointerDown, from);
    Step();
    Push(engine::RawInputEvent::Kind::PointerMove, to);
    Step();
    Push(engine::RawInputEvent::Kind::PointerUp, to);
    Step(2);
  }

  int Sounds(Sound sound) const { return testing_support::SoundPlays(Engine().Module<engine::AudioSystem>(), sound); }
  engine::Engine& Engine() const { return *_engine; }
};

}  // namespace world_test
