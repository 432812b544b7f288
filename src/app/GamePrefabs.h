#pragma once

#include <string>

#include "platform/render/AnimationClip.h"
#include "pool/PoolController.h"

namespace engine {
class DesignerData;
class GameObject;
}  // namespace engine

namespace app {

class SpriteManifest;

// Templates of the pooled objects and effects, built into the template scene from one
// entry of pools.json.
class GamePrefabs {
 public:
  static engine::GameObject* BeeTemplate(game::PoolController::PoolType type, const engine::DesignerData& entry,
                                         const SpriteManifest& art);
  // A honey drop or a coin: a falling pickup with its picture and collider.
  static engine::GameObject* PickupTemplate(game::PoolController::PoolType type, const engine::DesignerData& entry,
                                            const SpriteManifest& art);
  static engine::GameObject* ParticleTemplate(game::PoolController::PoolParticleType type,
                                              const engine::DesignerData& entry, const SpriteManifest& art);
  // A world pop-up: a rectangle with an optional icon and a label, and the animator of
  // its pool (WorldUIImageAndText or WorldUIGameObject) set from the entry's "animation".
  static engine::GameObject* PopUpTemplate(game::PoolController::PoolType type, const engine::DesignerData& entry,
                                           const SpriteManifest& art);
  // A looping flip-book of the manifest's animation, for an animator on the picture.
  static engine::AnimationClip FlipBook(const std::string& name, const SpriteManifest& art);
};

}  // namespace app
