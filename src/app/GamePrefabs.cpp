#include "app/GamePrefabs.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "app/SpriteManifest.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsLayerSettings.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/services/DesignerData.h"
#include "world/Bee.h"

namespace app {

using game::PoolController;

namespace {
constexpr int BeeSortingOrder = 20;
constexpr int EffectSortingOrder = 50;
}  // namespace

engine::AnimationClip GamePrefabs::FlipBook(const std::string& name, const SpriteManifest& art) {
  const SpriteManifest::Animation& animation = art.FindAnimation(name);
  const float frameTime = 1.0f / animation.fps;
  engine::AnimationClip clip(name, frameTime * static_cast<float>(animation.frames.size()), true);
  auto& keys = clip.Track("").sprite;
  for (size_t i = 0; i < animation.frames.size(); ++i)
    keys.push_back({frameTime * static_cast<float>(i), art.Sprite(animation.frames[i])});
  return clip;
}

engine::GameObject* GamePrefabs::BeeTemplate(PoolController::PoolType type, const engine::DesignerData& entry,
                                             const SpriteManifest& art) {
  return engine::Engine::Current().Scenes().BuildTemplate([&] {
    engine::GameObject* go = engine::GameObject::Create(std::string(PoolController::PoolTypeName(type)));
    // Bees and bombs share a layer that ignores itself: bees never meet each other.
    go->SetLayer(engine::PhysicsLayerSettings::LayerAt(entry, "layer"));
    auto* collider = go->AddComponent<engine::CircleCollider2D>();
    collider->SetRadius(entry.Float("colliderRadius"));
    collider->SetIsTrigger(true);
    auto* bee = go->AddComponent<game::Bee>();
    bee->SetPoolType(type);
    bee->SetMovementSpeed(entry.Float("movementSpeed"));
    bee->SetFlickSpeed(entry.Float("flickSpeed"));
    bee->SetDamage(entry.Int("damage", 1));

    // The art faces right; a bee's own scale mirrors it the way its flight needs, so
    // the picture starts mirrored.
    engine::GameObject* picture = engine::GameObject::Create("Picture", go->GetTransform());
    auto* renderer = picture->AddComponent<engine::SpriteRenderer>(art.Sprite(entry.String("sprite")), BeeSortingOrder);
    renderer->SetFlipX(true);
    picture->AddComponent<engine::Animator>()->AddState(FlipBook(entry.String("animation"), art));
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
                                                  const engine::DesignerData& entry, const SpriteManifest& art) {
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
    settings.sortingOrder = EffectSortingOrder;
    if (entry.Has("sprite")) settings.sprite = art.Sprite(entry.String("sprite"));
    engine::GameObject* go =
        engine::GameObject::Create(std::string(PoolController::PoolParticleTypeName(type)) + " Effect");
    go->AddComponent<engine::ParticleSystem>(settings);
    return go;
  });
}

}  // namespace app
