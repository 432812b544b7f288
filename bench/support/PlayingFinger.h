#pragma once

#include <cmath>
#include <cstdint>

#include "game/pool/PoolController.h"
#include "game/world/Bee.h"
#include "game/world/Hive.h"
#include "game/world/WorldController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputModule.h"
#include "platform/input/RawInputEvent.h"
#include "platform/render/Camera.h"

namespace bench {

// A finger that keeps a game going the way a good player does: every half second it
// flicks the bee nearest to a whole hive straight at that hive (never a bomb), so hives
// break, honey and coins fall and some land in the basket: sounds at their pitches and
// saves come as they do in play. It finds bees the way the game keeps them, in their
// pools, so that looking costs nothing on the heap. Call BeforeFrame before each frame.
class PlayingFinger {
 public:
  void BeforeFrame(engine::Engine& engine) {
    using Kind = engine::RawInputEvent::Kind;
    auto& input = engine.Module<engine::InputModule>();
    switch (_frame++ % 30) {
      case 0:
        if ((_aimed = Aim())) input.Push(engine::RawInputEvent::Pointer(Kind::PointerDown, 1, Screen(_from)));
        break;
      case 1:
        if (_aimed) input.Push(engine::RawInputEvent::Pointer(Kind::PointerMove, 1, Screen(_to)));
        break;
      case 2:
        if (_aimed) input.Push(engine::RawInputEvent::Pointer(Kind::PointerUp, 1, Screen(_to)));
        break;
      default:
        break;
    }
  }

 private:
  using PoolType = game::PoolController::PoolType;

  // The object a kept reference leads to, whichever way the list keeps it.
  template <class T>
  static T* Raw(T* object) {
    return object;
  }
  template <class T>
  static T* Raw(const engine::Ref<T>& reference) {
    return reference.Get();
  }

  static engine::Vector2 Screen(const engine::Vector3& world) {
    const engine::Vector3 p = engine::Camera::Main()->WorldToScreenPoint(world);
    return {p.x, p.y};
  }
  bool Aim() {
    float best = 1e9f;
    auto* pools = game::PoolController::Instance();
    for (const auto& ref : game::WorldController::Instance()->Hives()) {
      const game::Hive* hive = Raw(ref);
      if (!hive || hive->GetTransform()->LocalScale().x < 1.0f) continue;
      const engine::Vector3 body = hive->GetTransform()->Position() - engine::Vector3{0.0f, 0.75f, 0.0f};
      for (PoolType type : {PoolType::BeeSmall, PoolType::BeeMedium, PoolType::BeeLarge})
        for (const auto& pooled : pools->FindPool(type)->PooledGameObjectList) {
          const engine::GameObject* go = Raw(pooled);
          if (!go || !go->ActiveInHierarchy() || go->GetComponent<game::Bee>()->IsMoving()) continue;
          const engine::Vector3 at = go->GetTransform()->Position();
          if (std::abs(at.x) > 2.6f || NearBomb(at)) continue;
          const float reach = (body - at).Magnitude();
          if (reach < best) {
            best = reach;
            _from = at;
            _to = at + (body - at).Normalized() * 1.2f;
          }
        }
    }
    return best < 1e9f;
  }
  static bool NearBomb(const engine::Vector3& at) {
    for (const auto& pooled : game::PoolController::Instance()->FindPool(PoolType::BeeBomb)->PooledGameObjectList) {
      const engine::GameObject* go = Raw(pooled);
      if (go && go->ActiveInHierarchy() && (go->GetTransform()->Position() - at).Magnitude() < 1.3f) return true;
    }
    return false;
  }

  int64_t _frame = 0;
  bool _aimed = false;
  engine::Vector3 _from;
  engine::Vector3 _to;
};

}  // namespace bench
