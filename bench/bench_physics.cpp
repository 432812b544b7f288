// The physics step with trigger dispatch (bodies synced to their Transforms, the Box2D
// step, and OnTriggerEnter2D delivered to both objects) for 50 and for 1,000 circle
// colliders that move every frame through a garden of hives inside a border line,
// with the counting allocator watching the steady state. Prints the cost ratio of the
// two sizes at the end.
//
// BM_PhysicsStepWithTriggers keeps the crowd as dense as the game's garden (50 bees and
// 20 hives on 10 x 16 units): the garden grows with the count, so the ratio shows how
// the step scales. BM_PhysicsStepCrowded squeezes every bee into that one garden, where
// the overlaps themselves grow with the square of the count.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/AllocationCounter.h"

namespace {

using namespace engine;

constexpr float kHalfWidth = 5.0f;
constexpr float kHalfHeight = 8.0f;
constexpr int kBeesPerGarden = 50;
constexpr int kHivesPerGarden = 20;
constexpr double kFrameTime = 1.0 / 60.0;

std::map<int64_t, double> microsecondsPerFrame;

class ContactCounter : public Cloneable<ContactCounter, Behaviour> {
 public:
  static inline int64_t heard = 0;
  void OnTriggerEnter2D(Collider2D*) override { ++heard; }
};

struct Mover {
  Transform* transform;
  Vector2 velocity;
};

struct Garden {
  float halfWidth;
  float halfHeight;
  int hives;
};

// A small fixed generator, so every run moves the same way.
float NextUnit(uint32_t& state) {
  state = state * 1664525u + 1013904223u;
  return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
}

Garden GardenFor(int bees, bool crowded) {
  if (crowded) return {kHalfWidth, kHalfHeight, kHivesPerGarden};
  const float grow = std::sqrt(static_cast<float>(bees) / static_cast<float>(kBeesPerGarden));
  return {kHalfWidth * grow, kHalfHeight * grow, kHivesPerGarden * bees / kBeesPerGarden};
}

void BuildGarden(int count, const Garden& garden, std::vector<Mover>& movers) {
  GameObject* border = GameObject::Create("Border");
  border->SetTag("BlackBox");
  const float w = garden.halfWidth;
  const float h = garden.halfHeight;
  const std::array<Vector2, 5> outline{Vector2{-w, -h}, {w, -h}, {w, h}, {-w, h}, {-w, -h}};
  border->AddComponent<EdgeCollider2D>()->SetPoints(outline);

  uint32_t seed = 12345u;
  for (int i = 0; i < garden.hives; ++i) {
    GameObject* hive = GameObject::Create("Hive");
    hive->GetTransform()->SetPosition({(NextUnit(seed) * 2 - 1) * (w - 1), (NextUnit(seed) * 2 - 1) * (h - 1), 0});
    hive->AddComponent<CircleCollider2D>()->SetRadius(0.6f);
  }
  for (int i = 0; i < count; ++i) {
    GameObject* bee = GameObject::Create("Bee");
    bee->GetTransform()->SetPosition({(NextUnit(seed) * 2 - 1) * (w - 0.5f), (NextUnit(seed) * 2 - 1) * (h - 0.5f), 0});
    auto* collider = bee->AddComponent<CircleCollider2D>();
    collider->SetRadius(0.3f);
    collider->SetIsTrigger(true);
    bee->AddComponent<ContactCounter>();
    const float angle = NextUnit(seed) * 6.2831853f;
    const float speed = 1.0f + NextUnit(seed) * 4.0f;
    movers.push_back({bee->GetTransform(), {std::cos(angle) * speed, std::sin(angle) * speed}});
  }
}

// What the bees' own Update would do: fly on, turning back at the border.
void MoveBees(std::vector<Mover>& movers, const Garden& garden) {
  const float dt = static_cast<float>(kFrameTime);
  for (Mover& m : movers) {
    Vector3 p = m.transform->LocalPosition();
    p.x += m.velocity.x * dt;
    p.y += m.velocity.y * dt;
    if (p.x < -garden.halfWidth || p.x > garden.halfWidth) m.velocity.x = -m.velocity.x;
    if (p.y < -garden.halfHeight || p.y > garden.halfHeight) m.velocity.y = -m.velocity.y;
    m.transform->SetLocalPosition(p);
  }
}

void RunPhysicsFrames(benchmark::State& state, bool crowded) {
  const int count = static_cast<int>(state.range(0));
  const Garden garden = GardenFor(count, crowded);
  Engine engine;
  std::vector<Mover> movers;
  movers.reserve(static_cast<size_t>(count));
  engine.Scenes().Register("Garden", {nullptr, [&](Scene&) { BuildGarden(count, garden, movers); }});
  engine.Scenes().ActivateNow("Garden");
  PhysicsWorld& physics = engine.Module<PhysicsWorld>();
  for (int i = 0; i < 120; ++i) {  // reach the steady state: buffers and the contact pool grown
    MoveBees(movers, garden);
    physics.Step(static_cast<float>(kFrameTime));
  }

  ContactCounter::heard = 0;
  uint64_t allocations = 0;
  int64_t frames = 0;
  std::chrono::nanoseconds spent{0};
  for (auto _ : state) {
    MoveBees(movers, garden);
    const auto begin = std::chrono::steady_clock::now();
    bench::AllocationCounter::Start();
    physics.Step(static_cast<float>(kFrameTime));
    allocations += bench::AllocationCounter::Stop();
    const auto elapsed = std::chrono::steady_clock::now() - begin;
    state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
    spent += elapsed;
    ++frames;
  }
  const double perFrame = std::chrono::duration<double, std::micro>(spent).count() / static_cast<double>(frames);
  if (!crowded) microsecondsPerFrame[count] = perFrame;
  state.counters["us_per_frame"] = perFrame;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
  state.counters["contacts_per_frame"] = static_cast<double>(ContactCounter::heard) / static_cast<double>(frames);
}

void BM_PhysicsStepWithTriggers(benchmark::State& state) { RunPhysicsFrames(state, false); }
void BM_PhysicsStepCrowded(benchmark::State& state) { RunPhysicsFrames(state, true); }

BENCHMARK(BM_PhysicsStepWithTriggers)->Arg(50)->Arg(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStepCrowded)->Arg(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (microsecondsPerFrame.count(50) != 0 && microsecondsPerFrame.count(1000) != 0)
    std::printf(
        "Physics step at the garden's density, 1,000 colliders against 50: %.1f us / %.1f us per frame = %.1f times\n",
        microsecondsPerFrame[1000], microsecondsPerFrame[50], microsecondsPerFrame[1000] / microsecondsPerFrame[50]);
  return 0;
}
