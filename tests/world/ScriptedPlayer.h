#pragma once

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Vector3.h"

namespace world_test {

// What a player sees of the garden at a glance, read from the state snapshot: where the
// bees and the bombs are, which hives hang whole, where the basket is. Nothing of the
// game's inner state.
struct GardenView {
  std::vector<engine::Vector3> bees;
  std::vector<engine::Vector3> bombs;
  std::vector<engine::Vector3> hives;  // whole ones, where they hang
  engine::Vector3 basket;

  static bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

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
      } else if (path == "World/Beekeeper/Basket") {
        view.basket = at;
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

  Gesture Decide(const GardenView& view) {
    Gesture best;
    float bestScore = 1e9f;
    for (const engine::Vector3& bee : view.bees) {
      if (!OnScreen(bee) || NearABomb(bee, view)) continue;
      for (const engine::Vector3& hive : view.hives) {
        const engine::Vector3 body = hive - engine::Vector3{0.0f, HiveBelowStalk, 0.0f};
        // A shot upwards past nothing in the way; honey then falls on the basket's path.
        const float reach = (body - bee).Magnitude();
        // The beekeeper walks right at a steady pace: where will the basket be when the
        // honey has fallen?
        const float fall = (body.y - view.basket.y) / HoneyFallSpeed;
        const float basketMiss = std::abs(body.x - (view.basket.x + BeekeeperSpeed * fall));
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
  static bool OnScreen(const engine::Vector3& at) { return std::abs(at.x) < 2.6f && at.y > -3.0f && at.y < 4.6f; }
  static bool NearABomb(const engine::Vector3& at, const GardenView& view) {
    for (const engine::Vector3& bomb : view.bombs)
      if ((bomb - at).Magnitude() < BombClearance) return true;
    return false;
  }
};

}  // namespace world_test
