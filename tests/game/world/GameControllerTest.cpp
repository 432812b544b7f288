/*
 * Exercises the game controller's own services: coins and score, vibration, the store page, the
 * network check, pausing, counters, number formatting and start-up settings. Most tests call one
 * method and read the effect at once, without stepping a frame. Effects outside the controller are
 * read from the save controller or from static engine state. That static state outlives a single
 * call, so tests compare against a count taken earlier, clear it first or put it back.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "WorldFixture.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/EnumNames.h"
#include "platform/services/Application.h"
#include "support/DesignerFields.h"

using game::GameController;

namespace world_test {
namespace {

class GameControllerTest : public WorldFixture {};

TEST_F(GameControllerTest, CoinsAreClampedAtZeroAndSavedAtOnceScoreChangesAreNotSaved) {
  const int saves = _save->SaveCount();
  // 30 - 50 would be -20 and SetCoin is given -4; both end at 0. Each of the three calls saves
  // once, even the last, which leaves the total at 0 as it was, hence saves + 3.
  _game->AddCoin(30, 0.0f);
  _game->RemoveCoin(50, 0.2f);
  EXPECT_EQ(_game->Coin(), 0);
  _game->SetCoin(-4, 0.25f);
  EXPECT_EQ(_game->Coin(), 0);
  EXPECT_EQ(_save->SaveCount(), saves + 3);

  _game->AddScore(7, 0.0f);
  // SetScore clamps -5 to 0, and AddScore then takes that 0 to -2. The save count must still be
  // the one reached by the coin calls.
  _game->SetScore(-5, 0.0f);
  EXPECT_EQ(_game->Score(), 0);
  _game->AddScore(-2, 0.0f);
  EXPECT_EQ(_game->Score(), -2) << "adding does not clamp";
  EXPECT_EQ(_save->SaveCount(), saves + 3);
}

TEST_F(GameControllerTest, ACoinChangeReachesTheSaveFileAtOnce) {
  _game->AddCoin(12, 0.0f);
  // No frame is stepped between the change and this read, so a save put off to a later update
  // would fail here.
  std::ifstream file(_save->SaveFilePath());
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_NE(text.str().find("\"Coin\": 12"), std::string::npos) << text.str();
}

TEST_F(GameControllerTest, VibrationFollowsThePlayersSwitch) {
  const int before = engine::Application::VibrationCount();
  _save->GetSaveGameData().VibrateEnabled = false;
  _game->Vibrate();
  EXPECT_EQ(engine::Application::VibrationCount(), before);
  _save->GetSaveGameData().VibrateEnabled = true;
  _game->Vibrate();
  EXPECT_EQ(engine::Application::VibrationCount(), before + 1);
}

TEST_F(GameControllerTest, RatingOnADesktopOpensTheAndroidStorePage) {
  // The list is static, so it is emptied first to make the size check count this call alone.
  engine::Application::ClearOpenedURLs();
  testing_support::SetFields(*_game,
                             R"({"_androidURL": "https://store.example/store/apps/details?id=com.example.game"})");
  _game->RateGame();
  ASSERT_EQ(engine::Application::OpenedURLs().size(), 1u);
  EXPECT_EQ(engine::Application::OpenedURLs()[0], "https://store.example/store/apps/details?id=com.example.game");
}

TEST_F(GameControllerTest, TheNetworkCheckIsFalseOnlyWhenNotReachable) {
  using R = engine::Application::NetworkReachability;
  engine::Application::SetInternetReachabilityOverride(R::NotReachable);
  EXPECT_FALSE(_game->CheckInternetAvailability());
  engine::Application::SetInternetReachabilityOverride(R::ReachableViaLocalAreaNetwork);
  EXPECT_TRUE(_game->CheckInternetAvailability());
  // An empty override hands the answer back to the platform; otherwise later tests would still see
  // the forced value.
  engine::Application::SetInternetReachabilityOverride(std::nullopt);
}

TEST_F(GameControllerTest, PauseAndResumeSetTheTimeScale) {
  _game->PauseGame();
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  _game->ResumeGame();
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(GameControllerTest, CountersCountAndReset) {
  _game->IncrementGamePlayCounter();
  _game->IncrementGamePlayCounter();
  _game->IncrementGameOverCounter();
  EXPECT_EQ(_game->GamePlayCounter(), 2);
  EXPECT_EQ(_game->GameOverCounter(), 1);
  _game->ResetGameCounters();
  EXPECT_EQ(_game->GamePlayCounter() + _game->GameOverCounter(), 0);
}

TEST_F(GameControllerTest, NumbersAreGroupedInThousands) {
  EXPECT_EQ(GameController::NumberToStringCommaNumber(0), "0");
  EXPECT_EQ(GameController::NumberToStringCommaNumber(999), "999");
  EXPECT_EQ(GameController::NumberToStringCommaNumber(1000), "1,000");
  EXPECT_EQ(GameController::NumberToStringCommaNumber(12345), "12,345");
  EXPECT_EQ(GameController::NumberToStringCommaNumber(1234567), "1,234,567");
  EXPECT_EQ(GameController::NumberToStringCommaNumber(-1234), "-1,234");
  // The lowest int is written as a subtraction because 2147483648 does not fit an int. Its
  // absolute value does not fit either, so formatting cannot simply negate the number first.
  EXPECT_EQ(GameController::NumberToStringCommaNumber(-2147483647 - 1), "-2,147,483,648");
}

TEST_F(GameControllerTest, FramePacingAndMultiTouchAreAppliedAtStartAndUncappedTouchesNothing) {
  struct Case {
    GameController::TargetFrameRateType type;
    int frameRate;
    int vSync;
  };
  for (const Case& c : {Case{GameController::TargetFrameRateType::Uncapped, 123, 7},
                        Case{GameController::TargetFrameRateType::ThirtyFramesPerSecond, 30, 2},
                        Case{GameController::TargetFrameRateType::SixtyFramesPerSecond, 60, 0}}) {
    // 123 and 7 are marker values that no setting would write. Uncapped must leave both in place,
    // while the other two types must replace both.
    engine::Time::SetTargetFrameRate(123);
    engine::Time::SetVSyncCount(7);
    engine::GameObject* host = engine::GameObject::Create("Another Game Controller");
    host->SetActive(false);
    auto* controller = host->AddComponent<GameController>();
    testing_support::SetFields(*controller, R"({"_targetFrameRate": ")" + std::string(engine::EnumName(c.type)) +
                                                R"(", "_multiTouchEnabled": false})");
    // The host stays inactive, so Start is called by hand after the fields are set.
    controller->Start();  // the settings step of a controller as it starts
    EXPECT_EQ(engine::Time::TargetFrameRate(), c.frameRate);
    EXPECT_EQ(engine::Time::VSyncCount(), c.vSync);
    EXPECT_FALSE(engine::Input::MultiTouchEnabled());
  }
}

}  // namespace
}  // namespace world_test
