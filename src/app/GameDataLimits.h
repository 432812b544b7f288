#pragma once

namespace app {

// The largest values the game's designer data may hold where a larger one can only be
// a slip of the keyboard: a pool of a million bees never finishes starting, and a burst
// of two billion particles asks for memory no phone has. Values past these are designer
// errors naming the file and the key.
struct GameDataLimits {
  static constexpr int kMaxPoolAmount = 1000;  // objects made up front for one pool
  static constexpr int kMaxBurst = 1000;       // particles of one effect at once
  static constexpr int kMaxHitPoints = 1000;
  static constexpr float kMaxSeconds = 600.0f;  // lifetimes, periods
  static constexpr float kMaxRadius = 100.0f;   // world units
};

}  // namespace app
