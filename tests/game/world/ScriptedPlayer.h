#pragma once

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Rect.h"
#include "platform/core/Vector3.h"

namespace world_test {

// What a player sees of the garden at a glance, read from the state snapshot: where the
// bees and the bombs are, which hives hang whole, where the basket is. Nothing of the
// game's inner state.
struct GardenView {
  std::vector<engine::Vector3> bees;
  std::vector<engine::Vector3> bombs;
  std::vector<engine::Vector3> hives;   // whole ones, where they hang
  std::vector<engine::Vector3> acorns;  // grown ones, where they hang
  engine::Vector3 basket;
  // Where a card of the screens covers the garden (world units): nothing under it can be
  // seen or flicked.
  std::vector<engine::Rect> covered;

  bool Covered(const engine::Vector3& at) const {
    for (const engine::Rect& card : covered)
      if (card.Contains({at.x, at.y})) return true;
    return false;
  }

  static bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

  // A screen rectangle (pixels, y down) in the garden's world units.
  static engine::Rect WorldRectOf(const nlohmann::ordered_json& snapshot, const nlohmann::ordered_json& screenRect) {
    const auto& shown = snapshot["cameraWorldRect"];
    const float screenWidth = snapshot["screen"][0].get<float>(), screenHeight = snapshot["screen"][1].get<float>();
    const float unitsPerPixelX = shown[2].get<float>() / screenWidth,
                unitsPerPixelY = shown[3].get<float>() / screenHeight;
    const float left = shown[0].get<float>() + screenRect[0].get<float>() * unitsPerPixelX;
    const float top = shown[1].get<float>() + shown[3].get<float>() - screenRect[1].get<float>() * unitsPerPixelY;
    const float width = screenRect[2].get<float>() * unitsPerPixelX,
                height = screenRect[3].get<float>() * unitsPerPixelY;
    return {left, top - height, width, height};
  }

  static GardenView Of(const nlohmann::ordered_json& snapshot) {
    GardenView view;
    const std::string beeContainer = "World/Bee Container/";
    for (const auto& object : snapshot["scene"]) {
      if (!object["active"].get<bool>()) continue;
      const std::string path = object["path"].get<std::string>();
      const auto& p = object["position"];
      const engine::Vector3 at{p[0].get<float>(), p[1].get<float>(), 0.0f};
      const std::string sprite = object.contains("sprite") ? object["sprite"].get<std::string>() : "";
      // A bee's picture is the child that shows it.
      if (StartsWith(path, beeContainer) && path.ends_with("/Picture")) {
        (sprite.find("bomb") != std::string::npos ? view.bombs : view.bees).push_back(at);
      } else if (StartsWith(path, "World/Hive") && object["scale"][0].get<float>() > 0.95f) {
        view.hives.push_back(at);
      } else if (StartsWith(path, "World/Acorn") && path.find('/', 6) == std::string::npos &&
                 object["scale"][0].get<float>() > 0.95f) {
        view.acorns.push_back(at);
      } else if (path == "World/Beekeeper/Basket") {
        view.basket = at;
      } else if (path.ends_with("/Tutorial Panel") && object.value("visible", false)) {
        view.covered.push_back(WorldRectOf(snapshot, object["screenRect"]));
      }
    }
    return view;
  }
};

// A flick a player makes: from where the finger lands to where it lifts.
struct Gesture {
  bool flick = false;
  engine::Vector3 from;
  engine::Vector3 to;
};

// Someone new to the game: flicks somewhere in the garden, in any direction.
class NovicePlayer {
 public:
  explicit NovicePlayer(uint32_t seed) : _random(seed) {}
  Gesture Decide(const GardenView&) {
    std::uniform_real_distribution<float> x(-2.6f, 2.6f), y(-3.0f, 4.2f), angle(0.0f, 6.2831853f);
    const engine::Vector3 from{x(_random), y(_random), 0.0f};
    const float a = angle(_random);
    return {true, from, from + engine::Vector3{std::cos(a), std::sin(a), 0.0f} * 1.2f};
  }

 private:
  std::mt19937 _random;
};

// Someone who aims: of the bees well clear of every bomb, takes the one nearest to a
// whole hive and flicks it straight at that hive, preferring the hive whose honey will
// fall where the basket is going.
class AimingPlayer {
 public:
  static constexpr float BombClearance = 1.3f;
  static constexpr float HiveBelowStalk = 0.75f;  // the body of a hive hangs below its stalk
  // What a player soon learns by watching.
  static constexpr float HoneyFallSpeed = 2.6f;
  static constexpr float BeekeeperSpeed = 0.9f;
  // Past this x he comes back in from the left (the screen's edge, less half his width).
  static constexpr float BeekeeperTurn = 2.11f;

  Gesture Decide(const GardenView& view) {
    Gesture best;
    float bestScore = 1e9f;
    for (const engine::Vector3& bee : view.bees) {
      if (!OnScreen(bee) || view.Covered(bee) || NearABomb(bee, view)) continue;
      for (const engine::Vector3& hive : view.hives) {
        const engine::Vector3 body = hive - engine::Vector3{0.0f, HiveBelowStalk, 0.0f};
        // A shot upwards past nothing in the way; honey then falls on the basket's path.
        const float reach = (body - bee).Magnitude();
        // The beekeeper walks right at a steady pace: where will the basket be when the
        // honey has fallen?
        const float fall = (body.y - view.basket.y) / HoneyFallSpeed;
        const float basketMiss = std::abs(body.x - BasketAfter(view.basket.x, fall));
        const float score = reach + 0.5f * basketMiss;
        if (score < bestScore) {
          bestScore = score;
          best = {true, bee, bee + (body - bee).Normalized() * 1.2f};
        }
      }
    }
    return best;
  }

 private:
  static float BasketAfter(float x, float seconds) {
    const float span = 2 * BeekeeperTurn;
    return std::fmod(x + BeekeeperTurn + BeekeeperSpeed * seconds, span) - BeekeeperTurn;
  }

  static bool OnScreen(const engine::Vector3& at) { return std::abs(at.x) < 2.6f && at.y > -3.0f && at.y < 4.6f; }
  static bool NearABomb(const engine::Vector3& at, const GardenView& view) {
    for (const engine::Vector3& bomb : view.bombs)
      if ((bomb - at).Magnitude() < BombClearance) return true;
    return false;
  }
};

// Someone new to the game following the tutorial: reads the page in front of them and
// the buttons it offers, presses next (or play) when it appears, and meanwhile does what
// the page asks: bees into hives on the first two pages, acorns on the third, and on the
// last two keeps clear of the bombs and waits. Curious about the bombs, they stay on the
// bomb page until one has flown by (or a few seconds have passed).
class TutorialPlayer {
 public:
  // A button to press, or a flick to make (or neither: wait).
  struct Action {
    std::string press;
    Gesture gesture;
  };

  static constexpr float NutBelowStem = 0.5f;

  static constexpr int BombPage = 3;
  static constexpr int LookingAtBombsDecisions = 16;

  Action Decide(const nlohmann::ordered_json& snapshot) {
    const GardenView view = GardenView::Of(snapshot);
    const int page = snapshot["tutorial"]["page"].get<int>();
    if (page == BombPage && (!view.bombs.empty() || ++_bombPageDecisions > LookingAtBombsDecisions)) _seenABomb = true;
    for (const char* button : {"Play Game Button", "Next Tutorial Page Button"})
      if (Visible(snapshot, button) && (page != BombPage || _seenABomb)) return {button, {}};
    switch (page) {
      case 0:
      case 1:
        return {"", _aimer.Decide(view)};
      case 2:
        return {"", FlickAnAcorn(view)};
      default:
        return {};
    }
  }

 private:
  static bool Visible(const nlohmann::ordered_json& snapshot, const std::string& name) {
    for (const auto& object : snapshot["scene"]) {
      const std::string path = object["path"].get<std::string>();
      if (path.ends_with("/" + name) && object["active"].get<bool>()) return true;
    }
    return false;
  }
  // Down on the nut, a sweep to the side.
  Gesture FlickAnAcorn(const GardenView& view) {
    if (view.acorns.empty()) return {};
    const engine::Vector3 nut = view.acorns[_acornTurn++ % view.acorns.size()] - engine::Vector3{0, NutBelowStem, 0};
    return {true, nut, nut + engine::Vector3{nut.x > 0 ? 1.2f : -1.2f, -0.4f, 0}};
  }

  AimingPlayer _aimer;
  size_t _acornTurn = 0;
  int _bombPageDecisions = 0;
  bool _seenABomb = false;
};

}  // namespace world_test
