#include "app/GamePrefabs.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/services/DesignerData.h"
#include "world/Bee.h"

namespace app {

using game::PoolController;

engine::GameObject* GamePrefabs::BeeTemplate(PoolController::PoolType type, const engine::DesignerData& entry) {
  return engine::Engine::Current().Scenes().BuildTemplate([&] {
    engine::GameObject* go = engine::GameObject::Create(std::string(PoolController::PoolTypeName(type)));
    auto* collider = go->AddComponent<engine::CircleCollider2D>();
    collider->SetRadius(entry.Float("colliderRadius"));
    collider->SetIsTrigger(true);
    auto* bee = go->AddComponent<game::Bee>();
    bee->SetPoolType(type);
    bee->SetMovementSpeed(entry.Float("movementSpeed"));
    bee->SetFlickSpeed(entry.Float("flickSpeed"));
    bee->SetDamage(entry.Int("damage", 1));
    if (type == PoolController::PoolType::BeeBomb) {
      // The label the tutorial shows over a bomb; hidden until then.
      engine::GameObject* label = engine::GameObject::Create("Tutorial Info", go->GetTransform());
      label->GetTransform()->SetLocalPosition({0.0f, 0.8f, 0.0f});
      label->SetActive(false);
      bee->SetTutorialInfoGameObject(label);
    }
    return go;
  });
}

engine::GameObject* GamePrefabs::ParticleTemplate(PoolController::PoolParticleType type,
                                                  const engine::DesignerData& entry) {
  return engine::Engine::Current().Scenes().BuildTemplate([&] {
    engine::ParticleSystem::Settings settings;
    settings.duration = entry.Float("lifetime");
    settings.looping = false;
    settings.playOnAwake = false;
    settings.startLifetime = {entry.Float("lifetime") * 0.6f, entry.Float("lifetime")};
    settings.startSpeed = {entry.Float("speed") * 0.5f, entry.Float("speed")};
    settings.startSize = {entry.Float("size") * 0.7f, entry.Float("size")};
    settings.startColor = entry.Colour("color");
    settings.startColorAlt = entry.Colour("color");
    settings.bursts = {{0.0f, entry.Int("burst")}};
    settings.maxParticles = entry.Int("burst");
    settings.radius = 0.1f;
    settings.sortingOrder = 50;
    engine::GameObject* go =
        engine::GameObject::Create(std::string(PoolController::PoolParticleTypeName(type)) + " Effect");
    go->AddComponent<engine::ParticleSystem>(settings);
    return go;
  });
}

}  // namespace app
