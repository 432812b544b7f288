// Tween frames: 1,000 running tweens of transforms (moves, scales, turns, punches and
// sequences, on game and real time), and a garden-like churn where new tweens and
// sequences start every frame. The counting allocator shows whether the pool keeps the
// steady state off the heap.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "support/FrameMeter.h"

namespace {

using namespace engine;

constexpr double kFrame = 1.0 / 60.0;

void MakeLoopingTween(Transform* t, int i) {
  switch (i % 5) {
    case 0:
      Tweens::Move(t, {1, 2, 0}, 0.8f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
      break;
    case 1:
      Tweens::Scale(t, 1.2f, 0.4f).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo).SetUpdate(true);
      break;
    case 2:
      Tweens::LocalRotate(t, {0, 0, -360}, 2.0f, RotateMode::Raw).SetEase(Ease::Linear).SetLoops(-1);
      break;
    case 3:
      Tweens::PunchScale(t, {0.05f, 0.05f, 0.05f}, 0.4f, 8, 1.0f).SetLoops(-1);
      break;
    default:
      Tweens::NewSequence()
          .Append(Tweens::Scale(t, 1.04f, 0.4f).SetEase(Ease::OutSine))
          .Append(Tweens::Scale(t, 1.0f, 0.4f).SetEase(Ease::OutSine))
          .AppendInterval(1.0f)
          .SetLoops(-1);
      break;
  }
}

std::vector<Transform*> MakeScene(Engine& engine, int count) {
  std::vector<Transform*> transforms;
  engine.Scenes().Register(
      "Bench", {nullptr, [&](Scene&) {
                  GameObject* root = GameObject::Create("Root");
                  for (int i = 0; i < count; ++i)
                    transforms.push_back(GameObject::Create("Tweened", root->GetTransform())->GetTransform());
                }});
  engine.Scenes().ActivateNow("Bench");
  return transforms;
}

// Every tween runs for the whole benchmark.
void BM_RunningTweens(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Engine engine;
  const auto transforms = MakeScene(engine, count);
  for (int i = 0; i < count; ++i) MakeLoopingTween(transforms[static_cast<size_t>(i)], i);
  for (int i = 0; i < 10; ++i) engine.Frame(kFrame);  // reach the steady state
  bench::MeasureFrames(state, engine, kFrame);
  state.counters["tweens"] = static_cast<double>(count);
}

// Short tweens come and go: each frame starts a few moves, fades of a float and a small
// sequence, as pop-ups and button presses do; about 1,000 are alive at any time.
void BM_TweenChurn(benchmark::State& state) {
  constexpr int kObjects = 1000;
  Engine engine;
  const auto transforms = MakeScene(engine, kObjects);
  size_t next = 0;
  int calls = 0;
  const auto startSome = [&] {
    for (int i = 0; i < 16; ++i) {
      Transform* t = transforms[next++ % transforms.size()];
      Tweens::MoveBy(t, {0.5f, 0.5f, 0}, 0.5f).SetEase(Ease::OutQuad);
      Tweens::NewSequence()
          .Append(Tweens::Scale(t, 1.3f, 0.25f))
          .Append(Tweens::Scale(t, 1.0f, 0.25f).SetEase(Ease::InBack))
          .AppendCallback([&calls] { ++calls; })
          .SetLink(t);
    }
  };
  for (int i = 0; i < 120; ++i) {  // fill the pool to its steady size
    startSome();
    engine.Frame(kFrame);
  }
  bench::MeasureFrames(state, engine, startSome, kFrame);
  benchmark::DoNotOptimize(calls);
}

BENCHMARK(BM_RunningTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TweenChurn)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
