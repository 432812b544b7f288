// One engine frame with 1,000 active behaviours that each do a little work in Update,
// a few running routines, and the counting allocator watching the steady state.
#include <benchmark/benchmark.h>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "support/FrameMeter.h"

namespace {

using namespace engine;

// The step is fixed at 90 * 0.016 = 1.44 degrees a frame, whatever time the frame is given, so a
// full turn takes 250 frames. The angle is never wrapped and just keeps growing.
class Spinner : public Cloneable<Spinner, Behaviour> {
 public:
  float angle = 0.0f;
  void Update() override {
    angle += 90.0f * 0.016f;
    GetTransform()->SetLocalEulerAngles({0, 0, angle});
  }
};

class Blinker : public Cloneable<Blinker, Behaviour> {
 public:
  void Start() override { StartCoroutine(Blink()); }
  // The loop has no end; the co_await hands control back in each round, and without it the first
  // call would never return. At 60 frames a second the wait is about three frames, after which the
  // scale flips between 1 and 1.1.
  Routine Blink() {
    while (true) {
      co_await WaitForSeconds{0.05f};
      GetTransform()->SetLocalScale(GetTransform()->LocalScale().x > 1.0f ? Vector3::One() : Vector3{1.1f, 1.1f, 1});
    }
  }
};

void BM_FrameOfBehaviours(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Engine engine;
  engine.Scenes().Register("Bench", {nullptr, [count](Scene&) {
                                       GameObject* root = GameObject::Create("Root");
                                       for (int i = 0; i < count; ++i) {
                                         GameObject* go = GameObject::Create("Spinner", root->GetTransform());
                                         go->AddComponent<Spinner>();
                                         // Indices 0, 50, 100 and so on get a routine too: 20 of
                                         // 1,000 objects.
                                         if (i % 50 == 0) go->AddComponent<Blinker>();
                                       }
                                     }});
  engine.Scenes().ActivateNow("Bench");
  for (int i = 0; i < 10; ++i) engine.Frame(1.0 / 60.0);  // reach the steady state

  // The whole frame is divided by the number of spinners, so the routines and the engine's own
  // work are spread over them as well.
  const double nsPerFrame = bench::MeasureFrames(state, engine);
  state.counters["ns_per_behaviour"] = nsPerFrame / count;
}

BENCHMARK(BM_FrameOfBehaviours)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
