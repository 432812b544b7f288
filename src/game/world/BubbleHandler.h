#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/scene/Fields.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace game {

// Keeps the garden's floating bubbles under the age gate while it is up and over
// everything else otherwise.
class BubbleHandler : public engine::Cloneable<BubbleHandler, engine::Behaviour> {
 public:
  HF_DESIGNER_FIELDS(BubbleHandler);

  static constexpr int SortingOrderUnderPrivacy = 1000;
  static constexpr int SortingOrderOnTop = 1001;

  void Awake() override;
  void Update() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  engine::Ref<engine::GameObject> _privacyObject;
  engine::Ref<engine::ParticleSystem> _particleRenderer;
};

}  // namespace game
