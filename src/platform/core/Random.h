#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The global random generator. Seed it for a repeatable run.
class Random {
 public:
  static constexpr uint32_t DefaultSeed = 5489u;
  static void InitState(uint32_t seed) { _engine.seed(seed); }
  // Uniform in [0, 1], both ends included.
  static float Value();
  // Uniform in [min, max], both ends included.
  static float Range(float min, float max);
  // Uniform in [min, max): the upper end is excluded; equal ends give min.
  static int Range(int min, int max);

 private:
  static inline std::mt19937 _engine{DefaultSeed};
};

}  // namespace engine
