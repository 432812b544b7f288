/*
 * Turns entries of designer data into the object templates of bees, pop-ups, particle effects and
 * pickups. Each template function builds its object tree inside a callback run by the scene
 * manager's BuildTemplate and returns the result. Numbers, colours and names come from the entry,
 * while pictures and flip-book frames are looked up in the sprite manifest. The helpers turn
 * optional sections into settings and names into enum values, and they throw a DesignerDataError
 * that names the file and key when a value cannot be used.
 */
#include "app/GamePrefabs.h"

#include <array>
#include <string>
#include <string_view>

#include "app/GameDataLimits.h"
#include "app/SpriteManifest.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsLayerSettings.h"
#include "platform/render/Animator.h"
#include "platform/render/Curve.h"
#include "platform/render/Gradient.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/services/DesignerData.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "pool/PoolWorldUIGameObjectAnimator.h"
#include "pool/PoolWorldUIImageAndTextAnimator.h"
#include "world/Bee.h"
#include "world/Coin.h"
#include "world/Honey.h"

namespace app {

using game::PoolController;

namespace {
constexpr int BeeSortingOrder = 20;
// The parts of an effect count down from here, so the distance to the bees' 20 leaves room for 29
// parts that are still drawn above the bees.
constexpr int EffectSortingOrder = 50;

using PopUpSettings = game::PoolWorldUIAnimator::Settings;
using DriftStep = game::PoolWorldUIImageAndTextPositionAnimatorData;

// In the order of engine::Ease.
constexpr std::array<std::string_view, 31> EaseNames{
    "Linear",       "InSine",     "OutSine",   "InOutSine", "InQuad",     "OutQuad",   "InOutQuad",   "InCubic",
    "OutCubic",     "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart", "InQuint",   "OutQuint",    "InOutQuint",
    "InExpo",       "OutExpo",    "InOutExpo", "InCirc",    "OutCirc",    "InOutCirc", "InElastic",   "OutElastic",
    "InOutElastic", "InBack",     "OutBack",   "InOutBack", "InBounce",   "OutBounce", "InOutBounce",
};

// The position of the name in EaseNames is cast straight to the enum: "OutCubic" is at index 8 and
// becomes the ease with value 8. A name added to or moved in only one of the two lists would
// silently pick another curve. Letter case counts, and a missing key means Linear.
engine::Ease EaseAt(const engine::DesignerData& data, std::string_view key) {
  const std::string name = data.String(key, "Linear");
  for (size_t i = 0; i < EaseNames.size(); ++i)
    if (EaseNames[i] == name) return static_cast<engine::Ease>(i);
  throw engine::DesignerDataError(data.FileName() + ": \"" + data.Path() + std::string(key) + "\" is \"" + name +
                                  "\", which is not an ease curve (Linear, OutCubic, OutBack, ...)");
}

// A missing key means BetweenBothValues; a misspelt one is refused, so it cannot quietly pass for
// the default.
DriftStep::BufferType BufferTypeAt(const engine::DesignerData& data) {
  const std::string name = data.String("bufferType", "BetweenBothValues");
  if (name == "BetweenBothValues") return DriftStep::BufferType::BetweenBothValues;
  if (name == "EitherValue") return DriftStep::BufferType::EitherValue;
  throw engine::DesignerDataError(data.FileName() + ": \"" + data.Path() + "bufferType\" is \"" + name +
                                  "\"; use BetweenBothValues or EitherValue");
}

// Lets a drift step leave out an axis that needs no random offset.
engine::Vector2 PairAt(const engine::DesignerData& data, std::string_view key) {
  return data.Has(key) ? data.Vec2(key) : engine::Vector2{};
}

// One leg of a pop-up's drift. The target position and the time window are read without a
// fallback; the buffers, their type and the ease may be left out.
DriftStep ReadDriftStep(const engine::DesignerData& data) {
  DriftStep step;
  step.TargetPosition = data.Vec3("targetPosition");
  step.RandomBufferType = BufferTypeAt(data);
  step.RandomXBufferPosition = PairAt(data, "xBuffer");
  step.RandomYBufferPosition = PairAt(data, "yBuffer");
  step.RandomZBufferPosition = PairAt(data, "zBuffer");
  step.TargetPositionEase = EaseAt(data, "ease");
  step.TargetPositionDuration = data.Vec2("window");
  return step;
}

// Every part of the animation is optional: a part left out stays switched off.
PopUpSettings ReadPopUpAnimation(const engine::DesignerData& data) {
  PopUpSettings s;
  s.animateOnPause = data.Bool("animateOnPause", false);
  s.startDelay = data.Float("startDelay", 0.0f);
  s.totalDuration = data.Float("totalDuration");
  // Refused while the data is being read, when the file and key can still be named in the message.
  if (s.totalDuration <= 0.0f)
    throw engine::DesignerDataError(data.FileName() + ": \"" + data.Path() + "totalDuration\" must be above 0");
  // The single = is intended, here and in the three sections below: it stores whether the key is
  // there and lets the same answer decide whether the section is read. A list that is present but
  // empty switches the drift on with no steps.
  if ((s.positionEnabled = data.Has("drift")))
    for (const engine::DesignerData& step : data.List("drift"))
      s.multipleTargetPositionList.push_back(ReadDriftStep(step));
  if ((s.scaleEnabled = data.Has("scale"))) {
    const engine::DesignerData scale = data.Section("scale");
    s.scale = scale.Vec3("to");
    s.scaleEase = EaseAt(scale, "ease");
    s.scaleDuration = scale.Vec2("window");
  }
  if ((s.rotationEnabled = data.Has("rotation"))) {
    const engine::DesignerData rotation = data.Section("rotation");
    s.rotation = rotation.Vec3("to");
    s.rotationEase = EaseAt(rotation, "ease");
    s.rotationDuration = rotation.Vec2("window");
  }
  if ((s.colorEnabled = data.Has("color"))) {
    const engine::DesignerData color = data.Section("color");
    s.color = color.Colour("to");
    s.colorEase = EaseAt(color, "ease");
    s.colorDuration = color.Vec2("window");
  }
  return s;
}

engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent, const engine::Vector2& position,
                                const engine::Vector2& size) {
  // CreateWith gives the object a RectTransform as its transform, and that is what makes the
  // static_cast valid. An object made with plain Create must not be put through this cast. A null
  // parent makes a root.
  auto* rect = static_cast<engine::RectTransform*>(
      engine::GameObject::CreateWith<engine::RectTransform>(name, parent)->GetTransform());
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return rect;
}
}  // namespace

// Spaces the frames evenly over a looping clip. Four frames at 8 a second give keys at 0, 0.125,
// 0.25 and 0.375 s in a clip of 0.5 s, so the last frame is shown as long as the others. The frame
// rate is divided by, so the manifest has to supply one above zero. The clip takes the animation's
// name.
engine::AnimationClip GamePrefabs::FlipBook(const std::string& name, const SpriteManifest& art) {
  const SpriteManifest::Animation& animation = art.FindAnimation(name);
  const float frameTime = 1.0f / animation.fps;
  engine::AnimationClip clip(name, frameTime * static_cast<float>(animation.frames.size()), true);
  auto& keys = clip.Track("").sprite;
  for (size_t i = 0; i < animation.frames.size(); ++i)
    keys.push_back({frameTime * static_cast<float>(i), art.Sprite(animation.frames[i])});
  return clip;
}

// The root holds the layer, the collider and the Bee; the picture is a child with its renderer and
// animator together, because the flip book changes the sprite of the object it plays on.
engine::GameObject* GamePrefabs::BeeTemplate(PoolController::PoolType type, const engine::DesignerData& entry,
                                             const SpriteManifest& art) {
  return engine::Engine::Current().Scenes().BuildTemplate([&] {
    engine::GameObject* go = engine::GameObject::Create(std::string(PoolController::PoolTypeName(type)));
    // Bees and bombs share a layer that ignores itself: bees never meet each other.
    go->SetLayer(engine::PhysicsLayerSettings::LayerAt(entry, "layer"));
    auto* collider = go->AddComponent<engine::CircleCollider2D>();
    // A radius outside 0 to 100 is reported as a designer error rather than adjusted.
    collider->SetRadius(entry.FloatIn("colliderRadius", 0.0f, GameDataLimits::kMaxRadius));
    collider->SetIsTrigger(true);
    auto* bee = go->AddComponent<game::Bee>();
    bee->SetPoolType(type);
    bee->SetMovementSpeed(entry.Float("movementSpeed"));
    bee->SetFlickSpeed(entry.Float("flickSpeed"));
    // A bee whose entry names no damage does 1.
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
      // Only a bomb gets a label, so the Bee is handed the pointer here and the other types go
      // without one.
      bee->SetTutorialInfoGameObject(label);
    }
    return go;
  });
}

engine::GameObject* GamePrefabs::PopUpTemplate(PoolController::PoolType type, const engine::DesignerData& entry,
                                               const SpriteManifest& art) {
  // Read before the build starts, so a mistake in the animation is thrown before an object has
  // been made.
  const PopUpSettings animation = ReadPopUpAnimation(entry.Section("animation"));
  return engine::Engine::Current().Scenes().BuildTemplate([&] {
    engine::RectTransform* root =
        MakeRect(std::string(PoolController::PoolTypeName(type)), nullptr, {0.0f, 0.0f}, entry.Vec2("size"));
    // The icon may be left out, but the label section below is read in any case.
    if (entry.Has("icon")) {
      const engine::DesignerData icon = entry.Section("icon");
      auto* image = MakeRect("Icon", root, icon.Vec2("position"), icon.Vec2("size"))
                        ->GetGameObject()
                        ->AddComponent<engine::Image>();
      image->SetSprite(art.Sprite(icon.String("sprite")));
      image->SetPreserveAspect(true);
    }
    const engine::DesignerData label = entry.Section("label");
    auto* text = MakeRect("Text", root, label.Vec2("position"), label.Vec2("size"))
                     ->GetGameObject()
                     ->AddComponent<engine::Text>();
    text->SetText(label.String("text", ""));
    text->SetFontSize(label.Float("fontSize"));
    text->SetBold(label.Bool("bold", true));
    text->SetColor(label.Colour("color"));
    // Beside an icon the text starts at the left edge of its box, so its distance from the icon
    // stays the same whatever its length. Alone, it is centred.
    text->SetAlignment(label.Bool("besideIcon", false) ? engine::TextAnchor::MiddleLeft
                                                       : engine::TextAnchor::MiddleCenter);
    // Keeps a long text on one line even when it is wider than the box from the data.
    text->SetWordWrapping(false);
    engine::GameObject* go = root->GetGameObject();
    // Both animators take the same settings; the pool type decides which one is added, and a type
    // other than WorldUIImageAndText gets the game object version.
    if (type == PoolController::PoolType::WorldUIImageAndText)
      go->AddComponent<game::PoolWorldUIImageAndTextAnimator>()->Configure(animation);
    else
      go->AddComponent<game::PoolWorldUIGameObjectAnimator>()->Configure(animation);
    return go;
  });
}

namespace {
// One effect of a template: a burst of particles, optionally pictured, spinning, falling
// or rising, growing or shrinking and fading out as they die.
engine::ParticleSystem::Settings EffectSettings(const engine::DesignerData& entry, const SpriteManifest& art) {
  // The data gives the upper ends, and the lower ends are derived from them: a lifetime of 1 s
  // yields lives of 0.6 to 1 s, a speed of 4 yields 2 to 4, and a size of 1 yields 0.7 to 1.
  // Neither looping nor playing on awake, the effect is a single burst that waits to be played.
  engine::ParticleSystem::Settings settings;
  const float lifetime = entry.FloatIn("lifetime", 0.0f, GameDataLimits::kMaxSeconds);
  settings.duration = lifetime;
  settings.looping = false;
  settings.playOnAwake = false;
  settings.startLifetime = {lifetime * 0.6f, lifetime};
  settings.startSpeed = {entry.Float("speed") * 0.5f, entry.Float("speed")};
  settings.startSize = {entry.Float("size") * 0.7f, entry.Float("size")};
  settings.startColor = entry.Colour("color");
  // Both start colours are the same, so the particles of one burst do not vary in tint.
  settings.startColorAlt = entry.Colour("color");
  const int burst = entry.IntIn("burst", 0, GameDataLimits::kMaxBurst);
  settings.bursts = {{0.0f, burst}};
  // The cap equals the burst: the whole burst fits, and no room is kept beyond it.
  settings.maxParticles = burst;
  settings.radius = 0.1f;
  settings.sortingOrder = EffectSortingOrder;
  settings.gravityModifier = entry.Float("gravity", 0.0f);
  // The pair is the range of turning speeds. Spinning particles also start at a random angle, as
  // otherwise they would set off all facing the same way.
  if (entry.Has("spin")) {
    const engine::Vector2 spin = entry.Vec2("spin");
    settings.angularVelocity = {spin.x, spin.y};
    settings.startRotation = {0.0f, 360.0f};
  }
  // The pair holds the size factors at birth and at death: {1, 0.3} shrinks a particle, {0.6, 1.6}
  // makes it grow.
  if (entry.Has("grow")) {
    const engine::Vector2 grow = entry.Vec2("grow");
    settings.sizeOverLifetime = engine::Curve::Linear(grow.x, grow.y);
  }
  // Only the alpha changes along this gradient, from 1 to 0, so the colour from the data keeps its
  // hue while it fades.
  if (entry.Bool("fadeOut", false))
    settings.colorOverLifetime = engine::Gradient::Between(engine::Color::White(), {1.0f, 1.0f, 1.0f, 0.0f});
  if (entry.Has("sprite")) settings.sprite = art.Sprite(entry.String("sprite"));
  return settings;
}
}  // namespace

engine::GameObject* GamePrefabs::ParticleTemplate(PoolController::PoolParticleType type,
                                                  const engine::DesignerData& entry, const SpriteManifest& art) {
  return engine::Engine::Current().Scenes().BuildTemplate([&] {
    engine::GameObject* go =
        engine::GameObject::Create(std::string(PoolController::PoolParticleTypeName(type)) + " Effect");
    go->AddComponent<engine::ParticleSystem>(EffectSettings(entry, art));
    // Parts of the effect that play with it: the smoke of an explosion, the drops of a
    // splash. Each is one effect of its own on a child.
    int part = 0;
    // Children go one level deep: a "children" key inside a child's own entry is not read.
    const std::vector<engine::DesignerData> children =
        entry.Has("children") ? entry.List("children") : std::vector<engine::DesignerData>{};
    for (const engine::DesignerData& child : children) {
      engine::GameObject* piece =
          engine::GameObject::Create("Part (" + std::to_string(part++) + ")", go->GetTransform());
      engine::ParticleSystem::Settings settings = EffectSettings(child, art);
      // The counter has already been raised for the name, so Part (0) is drawn at 49 and Part (1)
      // at 48. The main effect at 50 stays in front, and earlier parts cover later ones.
      settings.sortingOrder = EffectSortingOrder - part;
      piece->AddComponent<engine::ParticleSystem>(settings);
    }
    return go;
  });
}

engine::GameObject* GamePrefabs::PickupTemplate(PoolController::PoolType type, const engine::DesignerData& entry,
                                                const SpriteManifest& art) {
  return engine::Engine::Current().Scenes().BuildTemplate([&] {
    engine::GameObject* go = engine::GameObject::Create(std::string(PoolController::PoolTypeName(type)));
    go->SetLayer(engine::PhysicsLayerSettings::LayerAt(entry, "layer"));
    auto* collider = go->AddComponent<engine::CircleCollider2D>();
    collider->SetRadius(entry.FloatIn("colliderRadius", 0.0f, GameDataLimits::kMaxRadius));
    collider->SetIsTrigger(true);
    // Held by the base class so that the speed is set in one place for both kinds. The time
    // increment exists only on Honey and is set before the pointer is widened; a type other than
    // Honey becomes a Coin.
    game::FallingPickup* pickup = nullptr;
    if (type == PoolController::PoolType::Honey) {
      auto* honey = go->AddComponent<game::Honey>();
      honey->SetGameTimeIncrement(entry.Float("gameTimeIncrement"));
      pickup = honey;
    } else {
      pickup = go->AddComponent<game::Coin>();
    }
    pickup->SetSpeed(entry.Float("speed"));
    // The picture leans with the slant of the fall.
    engine::GameObject* picture = engine::GameObject::Create("Picture", go->GetTransform());
    // Unlike the bees' fixed order, a pickup's sorting order comes from its entry.
    picture->AddComponent<engine::SpriteRenderer>(art.Sprite(entry.String("sprite")), entry.Int("sortingOrder"));
    // Without an animation the pickup keeps the still sprite and gets no animator.
    if (entry.Has("animation"))
      picture->AddComponent<engine::Animator>()->AddState(FlipBook(entry.String("animation"), art));
    return go;
  });
}

}  // namespace app
