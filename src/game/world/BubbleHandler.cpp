/*
 * Switches the particle system between two neighbouring sorting orders each frame, depending on
 * whether the privacy object is active.
 */
#include "game/world/BubbleHandler.h"

#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"

namespace game {

void BubbleHandler::DeclareFields(engine::Fields<BubbleHandler>& fields) { HF_FIELD(_privacyObject); }

void BubbleHandler::Awake() { _particleRenderer = GetComponent<engine::ParticleSystem>(); }

void BubbleHandler::Update() {
  if (!_particleRenderer) return;
  // A missing privacy object counts as not shown, so the bubbles then get the top order.
  const bool privacyUp = _privacyObject && _privacyObject->ActiveInHierarchy();
  _particleRenderer->SetSortingOrder(privacyUp ? SortingOrderUnderPrivacy : SortingOrderOnTop);
}

void BubbleHandler::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(_privacyObject);
  map.Remap(_particleRenderer);
}

}  // namespace game
