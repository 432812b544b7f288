#pragma once

#include <random>
#include <string>

#include "game/ui/UIController.h"
#include "game/world/ScriptedPlayer.h"

namespace soak_test {

// Someone who plays for a long time and tries everything, at random: on the garden they
// mostly aim bees at hives, sometimes flick a bomb or the empty air, and now and then
// pause; between games they replay or go home, visit the shop and buy what they can
// afford, open the options, and take the free coins. Every half second they either
// press a button of the screen in front of them or make a flick.
class SoakPlayer {
 public:
  struct Action {
    std::string press;  // a button to press, by name
    world_test::Gesture gesture;
    bool back = false;  // the back key
  };

  explicit SoakPlayer(uint32_t seed) : _random(seed) {}

  Action Decide(game::UIController::UIType screen, const world_test::GardenView& garden) {
    using UIType = game::UIController::UIType;
    _sameScreen = screen == _lastScreen ? _sameScreen + 1 : 0;
    _lastScreen = screen;
    // Somewhere without a button this player knows: the back key, as a lost player does.
    if (screen != UIType::Game && _sameScreen > kPatience) {
      _sameScreen = 0;
      return Back();
    }
    switch (screen) {
      case UIType::Game:
        return OnTheGarden(garden);
      case UIType::MainMenu:
        return Pick({{"Play Button", 5}, {"Shop Button", 2}, {"Reward Video Ad Button", 2}, {"Options Button", 1}});
      case UIType::Shop:
        return Pick(
            {{"Shop Item Button", 4}, {"Next Page Button", 2}, {"Previous Page Button", 1}, {"Shop Back Button", 2}});
      case UIType::Options:
        return Pick({{"Sound Button", 1}, {"Vibration Button", 1}, {"Options Back Button", 3}});
      case UIType::Pause:
        return Pick({{"Resume Button", 3}, {"Pause Home Button", 1}});
      case UIType::GameOver:
        return Pick({{"Replay Button", 3}, {"Game Over Home Button", 2}});
      case UIType::Confirm:
        return Pick({{"Yes Button", 3}, {"No Button", 1}});
      case UIType::Info:
        return Press("OK Button");
      case UIType::Tutorial:
        return Pick({{"Next Tutorial Page Button", 2}, {"Play Game Button", 2}});
      default:
        return Wait();
    }
  }

 private:
  struct Choice {
    const char* button;
    int weight;
  };
  static constexpr int kPatience = 40;  // decisions on one screen (20 s) before the back key

  Action OnTheGarden(const world_test::GardenView& garden) {
    const int roll = Roll(100);
    if (roll < 2) return Press("Pause Button");
    if (roll < 60) return Flick(_aimer.Decide(garden));
    if (roll < 70 && !garden.bombs.empty()) return FlickAt(garden.bombs[Roll(garden.bombs.size())]);
    if (roll < 85) return Flick(_novice.Decide(garden));
    return Wait();
  }
  Action Pick(std::initializer_list<Choice> choices) {
    int total = 0;
    for (const Choice& choice : choices) total += choice.weight;
    int roll = Roll(total);
    for (const Choice& choice : choices) {
      if (roll < choice.weight) return Press(choice.button);
      roll -= choice.weight;
    }
    return Wait();
  }
  Action FlickAt(const engine::Vector3& at) { return Flick({true, at, at + engine::Vector3{0.0f, 1.2f, 0.0f}}); }
  int Roll(size_t below) { return std::uniform_int_distribution<int>(0, static_cast<int>(below) - 1)(_random); }
  static Action Press(const char* button) { return {button, {}, false}; }
  static Action Flick(const world_test::Gesture& gesture) { return {"", gesture, false}; }
  static Action Back() { return {"", {}, true}; }
  static Action Wait() { return {}; }

  std::mt19937 _random;
  world_test::AimingPlayer _aimer;
  world_test::NovicePlayer _novice{7};
  game::UIController::UIType _lastScreen = game::UIController::UIType::Display;
  int _sameScreen = 0;
};

}  // namespace soak_test
