#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameScene.h"
#include "game/ads/AdController.h"
#include "game/ads/AgeGate.h"
#include "game/audio/AudioController.h"
#include "game/debug/DebugFile.h"
#include "game/save/SaveGameController.h"
#include "game/ui/UIController.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/services/AdNetworkProvider.h"
#include "platform/services/Application.h"
#include "platform/services/null/NullAdNetwork.h"
#include "support/EngineFixture.h"
#include "support/ScriptedAdNetwork.h"

namespace ads_test {

using Network = testing_support::ScriptedAdNetwork;
using Format = Network::Format;
using Outcome = Network::Outcome;
using Reachability = engine::Application::NetworkReachability;

// An age gate that answers what the test says, in place of the privacy screen.
class FixedAgeGate final : public engine::Cloneable<FixedAgeGate, engine::Behaviour>, public game::AgeGate {
 public:
  void Answer(game::AgeRangeType range) {
    _range = range;
    Provide(*this);
  }
  game::AgeRangeType AgeRange() const override { return _range; }

 private:
  game::AgeRangeType _range = game::AgeRangeType::None;
};

// The shipped game on its main menu (a debug build: the adult test age, so the ads were
// set up at start), its ad network a scripted one, the network reachable, on desktop.
// The log file is kept by the debug object the loading scene leaves behind.
class AdControllerFixture : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    engine::Application::SetInternetReachabilityOverride(Reachability::ReachableViaLocalAreaNetwork);
    engine::AdNetworkProvider::Install([network = _network] { return network; });
    EngineFixture::SetUp();
    engine::Random::InitState(7);
    engine::GameObject* debug = engine::GameObject::Create("Debug");
    engine::GameObject::DontDestroyOnLoad(debug);
    debug->AddComponent<game::DebugFile>();
    Engine().Scenes().Register("Game", {nullptr, app::GameSceneAs(game::GameController::BuildType::DebugBuild)});
    Engine().Scenes().LoadScene("Game");
    Step();
    game::SaveGameController::Instance()->GetSaveGameData().TutorialEnabled = false;
    Step();  // the answers to the first requests arrive
  }
  void TearDown() override {
    EngineFixture::TearDown();
    engine::AdNetworkProvider::Install([] { return std::make_shared<engine::NullAdNetwork>(); });
    engine::Application::SetInternetReachabilityOverride(std::nullopt);
    engine::Application::SetPlatformOverride(std::nullopt);
  }

  game::AdController& Ads() { return *game::AdController::Instance(); }
  game::UIController& UI() { return *game::UIController::Instance(); }
  Network& Net() { return *_network; }
  Network::Ad& Last(Format format) {
    Network::Ad* ad = _network->LastAd(format);
    EXPECT_NE(ad, nullptr);
    static Network::Ad none(std::make_shared<engine::AdEventQueue>());
    return ad ? *ad : none;
  }
  static void SetNetwork(bool reachable) {
    engine::Application::SetInternetReachabilityOverride(reachable ? Reachability::ReachableViaLocalAreaNetwork
                                                                   : Reachability::NotReachable);
  }
  // Game time passes in frames of 0.1 s.
  void Seconds(float seconds) { Step(static_cast<int>(seconds * 10.0f + 0.5f), 0.1); }

  int Coins() { return game::SaveGameController::Instance()->GetSaveGameData().Coin; }
  int Saves() { return game::SaveGameController::Instance()->SaveCount(); }
  float MusicDecibels() {
    float decibels = 1.0f;
    game::AudioController::Instance()->AudioMixer()->GetFloat("BGMControllerVolume", decibels);
    return decibels;
  }
  bool Silenced() { return MusicDecibels() <= -79.9f; }
  // Lines of the game's log file that hold `text`.
  static int LogCount(std::string_view text) {
    std::ifstream in(engine::Application::PersistentDataPath() + "/Debug.dat");
    int count = 0;
    for (std::string line; std::getline(in, line);) count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
  }

  std::shared_ptr<Network> _network = std::make_shared<Network>();
};

}  // namespace ads_test
