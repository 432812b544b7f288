#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/audio/AssetController.h"
#include "game/audio/AudioAsset.h"
#include "game/world/Acorn.h"
#include "game/world/GardenSceneFixture.h"
#include "platform/audio/AudioSystem.h"
#include "support/DesignerFields.h"

namespace {

using Sound = game::AudioController::SoundEffectType;
using PoolType = game::PoolController::PoolType;

// The real game scene on the dummy driver: each event of the garden is played and
// reaches the audio system as its effect from the sound table, on the effects channel.
class GardenSoundsTest : public world_test::GardenSceneFixture {
 protected:
  engine::AudioSystem& Audio() { return Engine().Module<engine::AudioSystem>(); }

  // The effects played since the last call.
  std::vector<engine::AudioPlayRecord> NewEffects() {
    std::vector<engine::AudioPlayRecord> plays;
    const auto& all = Audio().RecordedPlays();
    for (size_t i = _seen; i < all.size(); ++i)
      if (all[i].oneShot) plays.push_back(all[i]);
    _seen = all.size();
    return plays;
  }

  // The effect was played once among what was played, as the table says it sounds.
  void ExpectHeard(Sound sound, const char* event) {
    SCOPED_TRACE(event);
    const game::SoundEffectData* entry = game::AssetController::Instance()->GetAudioAsset()->FindSoundEffect(sound);
    ASSERT_NE(entry, nullptr);
    int heard = 0;
    _debug.clear();
    for (const engine::AudioPlayRecord& play : NewEffects()) {
      _debug += play.clip + " ";
      if (play.clip != entry->AudioClip->Name()) continue;
      ++heard;
      EXPECT_EQ(play.group, "Effects");
      EXPECT_FLOAT_EQ(play.volume, entry->Volume);
      EXPECT_GE(play.pitch, entry->PitchRange.x - 0.005f);
      EXPECT_LE(play.pitch, entry->PitchRange.y + 0.005f);
    }
    EXPECT_EQ(heard, 1) << entry->AudioClip->Name() << " among: " << _debug;
  }

  engine::Vector3 Basket() { return Beekeeper().GetTransform()->Find("Basket")->Position(); }
  // The beekeeper walks across and back; near the edges the border is right beside him.
  void WaitForBasketInTheMiddle() {
    for (int i = 0; i < 1200 && std::abs(Basket().x) > 1.5f; ++i) Step();
  }
  void DropIntoBasket(PoolType type) {
    WaitForBasketInTheMiddle();
    engine::GameObject* go = Pools().GetPooledObject(type);
    go->GetTransform()->SetParent(nullptr, true);
    go->SetActive(true);
    Step();
    go->GetTransform()->SetLocalEulerAngles(engine::Vector3::Zero());
    go->GetTransform()->SetPosition(Basket() + engine::Vector3{0, 0.6f, 0});
    Step(60);
  }

  size_t _seen = 0;
  std::string _debug;
};

TEST_F(GardenSoundsTest, EveryEventOfTheGardenIsHeard) {
  StartGame();
  ClearBees();
  NewEffects();

  // A bee flicked up into the first hive.
  game::Hive& hive = *World().Hives().front();
  testing_support::SetFields(hive, R"({"_minHP": 3, "_maxHP": 3})");
  hive.Reset();
  const engine::Vector3 below = hive.GetTransform()->Position() - engine::Vector3{0, 3.25f, 0};
  TakeBee(below);
  Flick(below, below + engine::Vector3{0, 1.5f, 0});
  Step(30);
  ExpectHeard(Sound::BeeHit, "bee strike");

  DropIntoBasket(PoolType::Honey);
  ExpectHeard(Sound::WaterDrop, "honey in the basket");
  DropIntoBasket(PoolType::Coin);
  ExpectHeard(Sound::Coin, "coin in the basket");

  // The acorn at the right edge, flicked sideways, out of the basket's way.
  game::Acorn& flicked = *World().Acorns().back();
  const engine::Vector3 nut = flicked.GetTransform()->Position() - engine::Vector3{0, 0.5f, 0};
  Flick(nut, nut + engine::Vector3{1.5f, 0, 0});
  ExpectHeard(Sound::Acorn, "acorn flicked");

  // An acorn knocked down over the basket, another one far from it onto the ground.
  game::Acorn& acorn = *World().Acorns().front();
  WaitForBasketInTheMiddle();
  acorn.Reset();
  acorn.GetTransform()->SetPosition(Basket() + engine::Vector3{0.4f, 1.5f, 0});
  acorn.Hit();
  Step(30);
  ExpectHeard(Sound::Bomb, "acorn in the basket");
  acorn.Reset();
  acorn.GetTransform()->SetPosition(Basket() + engine::Vector3{Basket().x > 0 ? -3.0f : 3.0f, 1.5f, 0});
  acorn.Hit();
  Step(90);
  ExpectHeard(Sound::HoneyHit, "acorn on the border");

  // A touched bomb ends the game; so does a timer run out in the next one.
  game::Bee* bomb = TakeBee({0, 0, 0}, PoolType::BeeBomb);
  Step();
  const engine::Vector3 at = bomb->GetTransform()->Position();
  Push(engine::RawInputEvent::Kind::PointerDown, at);
  Step(2);
  Push(engine::RawInputEvent::Kind::PointerUp, at);
  Step();
  ASSERT_EQ(World().CurrentGameState(), State::GameOverAnimation);
  ExpectHeard(Sound::Explosion, "bomb touched");

  Step(4 * 60);
  World().ClearGame();
  StartGame();
  NewEffects();
  World().AddGameTime(-World().GameTimer());
  Step();
  ASSERT_EQ(World().CurrentGameState(), State::GameOverAnimation);
  ExpectHeard(Sound::Explosion, "timer run out");
}

}  // namespace
