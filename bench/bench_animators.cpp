// Animator frames: a menu's worth of small animators many times over (every member of
// the tween animator family and the waypoint walkers, on game and real time), run past
// many cycles so each starts fresh sequences over and over. The counting allocator shows
// whether their cycles stay off the heap once the tween pool has grown.
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "app/DesignerFiles.h"
#include "game/animators/TransformPunchScaleAnimator.h"
#include "game/animators/TransformScaleAnimator.h"
#include "game/animators/TransformWorldPositionAnimator.h"
#include "game/animators/UIButtonSpecialPlayGameAnimation.h"
#include "game/animators/UIImageColorAnimator.h"
#include "game/animators/UIImageSpriteAnimator.h"
#include "game/animators/UIRectTransformAnchoredPositionAnimator.h"
#include "game/animators/UIRectTransformDoubleScaleAnimator.h"
#include "game/animators/UIRectTransformFullRotationAnimator.h"
#include "game/animators/UIRectTransformPunchScaleAnimator.h"
#include "game/animators/UIRectTransformRotationAnimator.h"
#include "game/animators/UIRectTransformScaleAnimator.h"
#include "game/animators/UIRectTransformSizeDeltaAnimator.h"
#include "game/animators/UITextAlphaAnimator.h"
#include "game/animators/UITextColorAnimator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/scene/SceneFiles.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/FrameMeter.h"

namespace {

using namespace engine;
using namespace game;

// Builds one scene with a canvas full of looping animators and a separate three-point path, runs
// it until it is warm, then times whole engine frames. The scene callback makes the waypoints
// first, because each set's two walkers look them up as children 0 to 2. Every animator goes
// through the same placing helper, which configures it on an inactive object and only then
// switches it on. Warm-up and measurement share this 1/60 s step.
constexpr double kFrame = 1.0 / 60.0;

// Creates a child of `parent` holding one animator of type A. `dress` runs before this returns, so
// callbacks may capture the caller's locals by reference.
template <class A>
A* Place(Transform* parent, int i, const std::function<void(GameObject&, A&)>& dress = {}) {
  GameObject* object = GameObject::CreateWith<RectTransform>("Animated", parent);
  // Inactive until fields and `dress` are done, so the animator first becomes active with its
  // settings, waypoints and any Image or Text already in place.
  object->SetActive(false);
  auto* animator = object->AddComponent<A>();
  // Even sets get `_animateOnPause` true and odd sets false, so 20 sets split into ten of each.
  app::DesignerFiles().ReadFields(
      *animator, engine::SceneJson{{"_animateOnStart", true}, {"_animateOnPause", i % 2 == 0}}, "bench fields");
  // The default `dress` is empty, and calling an empty std::function would throw.
  if (dress) dress(*object, *animator);
  object->SetActive(true);
  return animator;
}

// Adds one full set under `canvas`. `waypoints` needs at least three children, which all sets
// share.
void PlaceOneOfEach(Transform* canvas, Transform* waypoints, int i) {
  Place<TransformScaleAnimator>(canvas, i);
  Place<TransformPunchScaleAnimator>(canvas, i);
  Place<UIRectTransformScaleAnimator>(canvas, i);
  Place<UIRectTransformPunchScaleAnimator>(canvas, i);
  Place<UIRectTransformDoubleScaleAnimator>(canvas, i);
  Place<UIRectTransformRotationAnimator>(canvas, i);
  Place<UIRectTransformFullRotationAnimator>(canvas, i);
  Place<UIRectTransformSizeDeltaAnimator>(canvas, i);
  Place<UIButtonSpecialPlayGameAnimation>(canvas, i);
  Place<UIImageColorAnimator>(canvas, i, [](GameObject& o, auto&) { o.AddComponent<Image>(); });
  Place<UIImageSpriteAnimator>(canvas, i, [](GameObject& o, UIImageSpriteAnimator& a) {
    o.AddComponent<Image>()->SetSprite(Sprite("ui/icon_coin.svg"));
    app::DesignerFiles().ReadFields(a, SceneJson{{"_animationSprite", "ui/icon_honey.svg"}}, "bench fields");
  });
  Place<UITextColorAnimator>(canvas, i, [](GameObject& o, auto&) { o.AddComponent<Text>(); });
  Place<UITextAlphaAnimator>(canvas, i, [](GameObject& o, auto&) { o.AddComponent<Text>(); });
  Place<TransformWorldPositionAnimator>(canvas, i, [&](GameObject&, TransformWorldPositionAnimator& a) {
    std::vector<TransformWorldPositionAnimatorData> path;
    for (int p = 0; p < 3; ++p) path.push_back({waypoints->GetChild(p), 0.1f, 0.3f, Ease::InOutSine});
    a.SetWaypoints(path);
  });
  Place<UIRectTransformAnchoredPositionAnimator>(
      canvas, i, [&](GameObject&, UIRectTransformAnchoredPositionAnimator& a) {
        // Sized up front, so the loop fills existing elements and any field it doesn't assign
        // keeps its default.
        std::vector<UIRectTransformAnchoredPositionAnimatorData> path(3);
        for (int p = 0; p < 3; ++p) {
          // The cast holds because the scene creates each waypoint with a RectTransform.
          path[p].Position = static_cast<RectTransform*>(waypoints->GetChild(p));
          path[p].Duration = 0.3f;
          path[p].ChangeImageOnStart = true;
          // Relies on the Image the scene adds to each waypoint; walkers from every set point at
          // these same three images.
          path[p].Image = static_cast<Image*>(waypoints->GetChild(p)->GetGameObject()->GetComponent<Image>());
          // Points 0 and 2 get the lock and point 1 the tick.
          path[p].SpriteOnStart = Sprite(p % 2 ? "ui/tick.svg" : "ui/lock.svg");
        }
        a.SetWaypoints(path);
      });
}

// `count` sets of the fifteen animators, every one looping.
void BM_Animators(benchmark::State& state) {
  const int sets = static_cast<int>(state.range(0));
  Engine engine;
  engine.Scenes().Register(
      "Bench", {nullptr, [&](Scene&) {
                  GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
                  canvas->AddComponent<Canvas>();
                  GameObject* path = GameObject::CreateWith<RectTransform>("Path");
                  for (int p = 0; p < 3; ++p) {
                    GameObject* point = GameObject::CreateWith<RectTransform>("Waypoint", path->GetTransform());
                    point->AddComponent<Image>();
                    // Places the points at (0, 0), (40, 20) and (80, 40).
                    static_cast<RectTransform*>(point->GetTransform())->SetAnchoredPosition({40.0f * p, 20.0f * p});
                  }
                  for (int i = 0; i < sets; ++i) PlaceOneOfEach(canvas->GetTransform(), path->GetTransform(), i);
                }});
  engine.Scenes().ActivateNow("Bench");
  // These frames run before measuring starts, which keeps first-time growth such as the tween
  // pool's out of the results.
  for (int i = 0; i < 600; ++i) engine.Frame(kFrame);  // ten seconds: every cycle has come round
  bench::MeasureFrames(state, engine, kFrame);
  // The 15 must match the number of Place calls in PlaceOneOfEach; with 20 sets this reports 300.
  state.counters["animators"] = static_cast<double>(sets * 15);
}

BENCHMARK(BM_Animators)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
