#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "platform/core/Engine.h"
#include "support/AllocationCounter.h"

namespace bench {

// Runs one engine frame per benchmark iteration and reports what a frame costs: the
// counters `us_per_frame` and `allocs_per_frame` (heap allocations, goal 0), and the
// returned nanoseconds per frame for counters of a benchmark's own.
//
//   const double ns = bench::MeasureFrames(state, engine);
//   state.counters["ns_per_bee"] = ns / bees;
template <class BeforeFrame>
double MeasureFrames(benchmark::State& state, engine::Engine& engine, BeforeFrame&& beforeFrame,
                     double frameTime = 1.0 / 60.0) {
  uint64_t allocations = 0;
  int64_t frames = 0;
  std::chrono::nanoseconds spent{0};
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    AllocationCounter::Start();
    beforeFrame();
    engine.Frame(frameTime);
    allocations += AllocationCounter::Stop();
    spent += std::chrono::steady_clock::now() - begin;
    ++frames;
  }
  const double frameCount = frames > 0 ? static_cast<double>(frames) : 1.0;
  const double nsPerFrame = static_cast<double>(spent.count()) / frameCount;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frameCount;
  state.counters["us_per_frame"] = nsPerFrame / 1000.0;
  return nsPerFrame;
}

inline double MeasureFrames(benchmark::State& state, engine::Engine& engine, double frameTime = 1.0 / 60.0) {
  return MeasureFrames(
      state, engine, [] {}, frameTime);
}

}  // namespace bench
