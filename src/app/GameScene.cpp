#include "app/GameScene.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/enum_from_string.hpp>

#include "app/GameDataLimits.h"
#include "app/GamePrefabs.h"
#include "app/SpriteManifest.h"

#include "audio/AssetController.h"
#include "audio/AudioAsset.h"
#include "audio/AudioController.h"
#include "input/InputController.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsLayerSettings.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/services/DesignerData.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "pool/PoolController.h"
#include "save/SaveGameController.h"
#include "ui/UIController.h"
#include "ui/UIPause.h"
#include "world/Acorn.h"
#include "world/Beekeeper.h"
#include "world/BubbleHandler.h"
#include "world/GameController.h"
#include "world/Hive.h"
#include "world/WorldController.h"

namespace app {

namespace {

using engine::DesignerData;
using engine::GameObject;
using engine::Transform;
using game::PoolController;

constexpr const char* PhysicsDataFile = "data/physics.json";

// Reads a value name such as "SixtyFramesPerSecond" into its enumeration value.
template <class E, size_t N>
E NamedValue(const DesignerData& data, std::string_view key, const std::array<std::string_view, N>& names) {
  const std::string name = data.String(key);
  for (size_t i = 0; i < N; ++i)
    if (names[i] == name) return static_cast<E>(i);
  std::string known;
  for (std::string_view n : names) known.append(known.empty() ? "" : ", ").append(n);
  throw engine::DesignerDataError(data.FileName() + ": \"" + data.Path() + std::string(key) + "\" is \"" + name +
                                  "\"; use one of " + known);
}

// Reads a list of flag names into their bit set.
template <class E, size_t N>
E NamedFlags(const DesignerData& data, std::string_view key, const std::array<std::string_view, N>& bitNames) {
  int bits = 0;
  for (const DesignerData& item : data.List(key)) {
    const std::string name = item.Json().is_string() ? item.Json().get<std::string>() : std::string();
    bool known = false;
    for (size_t i = 0; i < N; ++i)
      if (bitNames[i] == name) {
        bits |= 1 << i;
        known = true;
      }
    if (!known)
      throw engine::DesignerDataError(data.FileName() + ": \"" + data.Path() + std::string(key) + "\" holds \"" + name +
                                      "\", which is not a flag of this list");
  }
  return static_cast<E>(bits);
}

Transform* MakePoint(const std::string& name, const engine::Vector2& at, Transform* parent) {
  Transform* point = GameObject::Create(name, parent)->GetTransform();
  point->SetPosition({at.x, at.y, 0.0f});
  return point;
}

std::vector<Transform*> MakePoints(const DesignerData& data, std::string_view key, const std::string& name,
                                   Transform* parent) {
  std::vector<Transform*> points;
  const auto list = data.List(key);
  if (list.empty()) throw engine::DesignerDataError(data.FileName() + ": \"" + std::string(key) + "\" needs a point");
  for (size_t i = 0; i < list.size(); ++i) {
    const auto& xy = list[i].Json();
    if (!xy.is_array() || xy.size() < 2 || !xy[0].is_number() || !xy[1].is_number())
      throw engine::DesignerDataError(data.FileName() + ": \"" + std::string(key) + "[" + std::to_string(i) +
                                      "]\" must be [x, y]");
    points.push_back(
        MakePoint(name + " (" + std::to_string(i) + ")", {xy[0].get<float>(), xy[1].get<float>()}, parent));
  }
  return points;
}

// ---- controllers -------------------------------------------------------------

void BuildCamera(const DesignerData& data) {
  GameObject* go = GameObject::Create("Main Camera");
  go->SetTag("MainCamera");
  go->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
  auto* camera = go->AddComponent<engine::Camera>();
  camera->SetOrthographicSize(data.FloatAbove("cameraSize", 0.0f));
  camera->SetBackgroundColor(data.Colour("cameraBackground"));
}

void BuildScreenController() {
  GameObject* host = GameObject::Create("UI Controller");
  auto* ui = host->AddComponent<game::UIController>();
  GameObject* canvasObject = GameObject::CreateWith<engine::RectTransform>("UI Canvas", host->GetTransform());
  canvasObject->AddComponent<engine::Canvas>();
  GameObject* pauseScreen = GameObject::CreateWith<engine::RectTransform>("UI Pause", canvasObject->GetTransform());
  ui->SetScreens({.pause = pauseScreen->AddComponent<game::UIPause>()});
}

void BuildGameController(const DesignerData& data) {
  using G = game::GameController;
  G::Settings s;
  s.targetFrameRate = NamedValue<G::TargetFrameRateType>(
      data, "targetFrameRate",
      std::array<std::string_view, 3>{"Uncapped", "ThirtyFramesPerSecond", "SixtyFramesPerSecond"});
  s.multiTouchEnabled = data.Bool("multiTouchEnabled");
  s.currencyName = data.String("currencyName");
  s.currencyColorType = NamedValue<G::CurrencyColorType>(
      data, "currencyColorType", std::array<std::string_view, 2>{"MatchCurrencyTextColor", "SetToColor"});
  s.currencyColor = data.Colour("currencyColor");
  s.currencyRewardVideoAdRewardAmountType = NamedValue<G::CurrencyRewardVideoAdRewardAmountType>(
      data, "currencyRewardVideoAdRewardAmountType",
      std::array<std::string_view, 2>{"MatchShopItemTypePrice", "SetToAmount"});
  s.currencyRewardVideoAdShopItemType = data.Int("currencyRewardVideoAdShopItemType");
  s.currencyRewardVideoAdRewardAmount = data.Int("currencyRewardVideoAdRewardAmount");
  s.rewardColor = data.Colour("rewardColor");
  s.warningColor = data.Colour("warningColor");
  s.buildType = NamedValue<G::BuildType>(data, "buildType",
                                         std::array<std::string_view, 3>{"DebugBuild", "QABuild", "PublishBuild"});
  s.appleID = data.Int("appleID");
  s.androidURL = data.String("androidURL");
  s.iOSURL = data.String("iOSURL");
  GameObject::Create("Game Controller")->AddComponent<G>()->Configure(s);
}

// The asset registry first: the audio controller reads its sound table when created.
void BuildAudio() {
  // Read here, so a mistake in the sound table or the mixer stops the build naming the
  // file and the key (the registry keeps a table it is given).
  GameObject::Create("Asset Controller")
      ->AddComponent<game::AssetController>()
      ->SetAudioAsset(game::AudioAsset::Load("data/sounds.json"));
  GameObject* audio = GameObject::Create("Audio Controller");
  audio->AddComponent<engine::AudioListener>();
  audio->AddComponent<game::AudioController>();
}

void BuildInputController(const DesignerData& data) {
  using I = game::InputController;
  I::Settings s;
  s.flickBehaviourFlags = NamedFlags<I::FlickBehaviourFlags>(
      data, "flickBehaviourFlags",
      std::array<std::string_view, 2>{"FireWhenThresholdExceeded", "FireWhenFingerIsReleased"});
  s.flickDistanceThreshold = data.Float("flickDistanceThreshold");
  s.flickConfigurationFlags = NamedFlags<I::FlickConfigurationFlags>(
      data, "flickConfigurationFlags",
      std::array<std::string_view, 4>{"AllowTouchInputDuringTutorial", "DrawGizmos",
                                      "IgnoreInputWhenTouchingRectTransforms", "InvokeEvents"});
  s.tapCheckRadius = data.Float("tapCheckRadius");
  s.tapCheckLayerMask = engine::PhysicsLayerSettings::MaskAt(data, "tapCheckLayerMask");
  GameObject::Create("Input Controller")->AddComponent<I>()->Configure(std::move(s));
}

void BuildPoolController(const DesignerData& data, const SpriteManifest& art) {
  auto* pools = GameObject::Create("Pool Controller")->AddComponent<PoolController>();
  const DesignerData bees = data.Section("bees");
  for (const auto& [name, _] : bees.Json().items()) {
    PoolController::PoolType type;
    if (!PoolController::TryParsePoolType(name, type))
      throw engine::DesignerDataError(data.FileName() + ": \"bees." + name + "\" is not a pool type");
    const DesignerData entry = bees.Section(name);
    pools->AddPool(type, {GamePrefabs::BeeTemplate(type, entry, art),
                          entry.IntIn("amount", 0, GameDataLimits::kMaxPoolAmount), entry.Bool("canGrow")});
  }
  const DesignerData pickups = data.Section("pickups");
  for (const auto& [name, _] : pickups.Json().items()) {
    PoolController::PoolType type;
    if (!PoolController::TryParsePoolType(name, type) ||
        (type != PoolController::PoolType::Honey && type != PoolController::PoolType::Coin))
      throw engine::DesignerDataError(data.FileName() + ": \"pickups." + name +
                                      "\" is not a pickup pool (Honey or Coin)");
    const DesignerData entry = pickups.Section(name);
    pools->AddPool(type, {GamePrefabs::PickupTemplate(type, entry, art),
                          entry.IntIn("amount", 0, GameDataLimits::kMaxPoolAmount), entry.Bool("canGrow")});
  }
  const DesignerData popUps = data.Section("popUps");
  for (const auto& [name, _] : popUps.Json().items()) {
    PoolController::PoolType type;
    if (!PoolController::TryParsePoolType(name, type) ||
        (type != PoolController::PoolType::WorldUIImageAndText && type != PoolController::PoolType::WorldUIGameObject))
      throw engine::DesignerDataError(data.FileName() + ": \"popUps." + name +
                                      "\" is not a pop-up pool (WorldUIImageAndText or WorldUIGameObject)");
    const DesignerData entry = popUps.Section(name);
    pools->AddPool(type, {GamePrefabs::PopUpTemplate(type, entry, art),
                          entry.IntIn("amount", 0, GameDataLimits::kMaxPoolAmount), entry.Bool("canGrow")});
  }
  const DesignerData particles = data.Section("particles");
  for (const auto& [name, _] : particles.Json().items()) {
    PoolController::PoolParticleType type;
    if (!PoolController::TryParsePoolParticleType(name, type))
      throw engine::DesignerDataError(data.FileName() + ": \"particles." + name + "\" is not a particle pool type");
    const DesignerData entry = particles.Section(name);
    pools->AddParticlePool(type, {GamePrefabs::ParticleTemplate(type, entry, art),
                                  entry.IntIn("amount", 0, GameDataLimits::kMaxPoolAmount), true});
  }
  pools->SetExcludeObjectsFromReturnAllPoolMethod(data.Bool("excludeObjectsFromReturnAllPoolMethod"));
  std::vector<PoolController::PoolType> excluded;
  for (const DesignerData& item : data.List("excludedObjectsFromPoolList")) {
    PoolController::PoolType type;
    const std::string name = item.Json().is_string() ? item.Json().get<std::string>() : std::string();
    if (!PoolController::TryParsePoolType(name, type))
      throw engine::DesignerDataError(data.FileName() + ": \"excludedObjectsFromPoolList\" holds \"" + name +
                                      "\", which is not a pool type");
    excluded.push_back(type);
  }
  pools->SetExcludedObjectsFromPoolList(std::move(excluded));
}

// ---- the garden ----------------------------------------------------------------

// A picture on the scene object and a trigger collider around the part of it that
// bees and fingers hit, on its physics layer.
engine::SpriteRenderer* Dress(GameObject* go, const DesignerData& look, const SpriteManifest& art) {
  go->SetLayer(engine::PhysicsLayerSettings::LayerAt(look, "layer"));
  auto* renderer =
      go->AddComponent<engine::SpriteRenderer>(art.Sprite(look.String("sprite")), look.Int("sortingOrder"));
  auto* collider = go->AddComponent<engine::CircleCollider2D>();
  collider->SetRadius(look.FloatIn("colliderRadius", 0.0f, GameDataLimits::kMaxRadius));
  collider->SetOffset(look.Vec2("colliderOffset"));
  collider->SetIsTrigger(true);
  return renderer;
}

void BuildScenery(const DesignerData& data, const SpriteManifest& art, Transform* garden) {
  GameObject* scenery = GameObject::Create("Scenery", garden);
  for (const DesignerData& entry : data.List("scenery")) {
    const engine::Sprite sprite = art.Sprite(entry.String("sprite"));
    GameObject* go = GameObject::Create(sprite.Name(), scenery->GetTransform());
    const engine::Vector2 at = entry.Vec2("position");
    go->GetTransform()->SetPosition({at.x, at.y, 0.0f});
    go->AddComponent<engine::SpriteRenderer>(sprite, entry.Int("sortingOrder"));
    // Mirrored about the pivot, so a picture made for the left edge serves the right.
    if (entry.Bool("flipX", false)) go->GetTransform()->SetLocalScale({-1.0f, 1.0f, 1.0f});
  }
}

// The shake of a struck hive: it swings about the stalk it hangs from, then hangs still.
void AddHiveShake(GameObject* hive, const DesignerData& shake) {
  const float length = shake.Float("length");
  engine::AnimationClip swing("Shake", length, false);
  const auto degrees = shake.List("degrees");
  for (size_t i = 0; i < degrees.size(); ++i)
    swing.Track("").rotation.push_back(
        {length * static_cast<float>(i) / static_cast<float>(std::max<size_t>(degrees.size() - 1, 1)),
         degrees[i].Json().get<float>()});
  auto* animator = hive->AddComponent<engine::Animator>();
  animator->AddParameter("Move", engine::Animator::ParameterType::Trigger);
  animator->AddState(engine::AnimationClip("Still", 1.0f, true));
  animator->AddState(std::move(swing));
  animator->AddTransition({"", "Shake", {{"Move"}}, false, 1.0f});
  animator->AddTransition({"Shake", "Still", {}, true, 1.0f});
}

void BuildHives(const DesignerData& data, const SpriteManifest& art, Transform* garden) {
  const DesignerData look = data.Section("hive");
  int index = 0;
  for (const DesignerData& entry : data.List("hives")) {
    const engine::Vector2 at = entry.Vec2("position");
    GameObject* go = GameObject::Create("Hive (" + std::to_string(index++) + ")", garden);
    go->SetActive(false);
    go->GetTransform()->SetPosition({at.x, at.y, 0.0f});
    engine::SpriteRenderer* picture = Dress(go, look, art);
    AddHiveShake(go, look.Section("shake"));
    auto* hive = go->AddComponent<game::Hive>();
    const int minHP = entry.IntIn("minHP", 1, GameDataLimits::kMaxHitPoints);
    const int maxHP = entry.IntIn("maxHP", minHP, GameDataLimits::kMaxHitPoints);
    hive->SetHitPointBounds(minHP, maxHP);
    const int minHoney = look.IntIn("minHoneyCount", 0, GameDataLimits::kMaxPoolAmount);
    hive->SetHoneyCountBounds(minHoney, look.IntIn("maxHoneyCount", minHoney, GameDataLimits::kMaxPoolAmount));
    hive->SetHiveSpriteRenderer(picture);
    hive->SetDamageSprites(art.Sprite(look.String("normalStateSprite")),
                           art.Sprite(look.String("minorDamageStateSprite")),
                           art.Sprite(look.String("severeDamageStateSprite")));
    go->SetActive(true);
  }
}

void BuildAcorns(const DesignerData& data, const SpriteManifest& art, Transform* garden) {
  const DesignerData look = data.Section("acorn");
  const DesignerData glowLook = look.Section("glow");
  for (Transform* point : MakePoints(data, "acorns", "Acorn", garden)) {
    GameObject* go = point->GetGameObject();
    go->SetActive(false);
    Dress(go, look, art);
    // The warm glow behind an acorn that hangs ready to be flicked.
    GameObject* glow = GameObject::Create("Glow", point);
    const engine::Vector2 at = glowLook.Vec2("position");
    const float scale = glowLook.Float("scale");
    glow->GetTransform()->SetLocalPosition({at.x, at.y, 0.0f});
    glow->GetTransform()->SetLocalScale({scale, scale, 1.0f});
    glow->AddComponent<engine::SpriteRenderer>(art.Sprite(glowLook.String("sprite")), glowLook.Int("sortingOrder"));
    auto* acorn = go->AddComponent<game::Acorn>();
    acorn->SetGameTimerDecrement(look.Float("gameTimerDecrement"));
    acorn->SetFallSpeed(look.Float("fallSpeed"));
    acorn->SetFlickSpeed(look.Float("flickSpeed"));
    acorn->SetGlowEffectGameObject(glow);
    go->SetActive(true);
  }
}

// The beekeeper on the grass with the basket at the hands; the basket's trigger, tagged
// "Basket", walks with it.
void BuildBeekeeper(const DesignerData& data, const SpriteManifest& art, Transform* garden) {
  const DesignerData look = data.Section("beekeeper");
  GameObject* go = GameObject::Create("Beekeeper", garden);
  go->SetActive(false);
  const engine::Vector2 at = look.Vec2("position");
  go->GetTransform()->SetPosition({at.x, at.y, 0.0f});

  GameObject* picture = GameObject::Create("Picture", go->GetTransform());
  const engine::AnimationClip walk = GamePrefabs::FlipBook(look.String("animation"), art);
  picture->AddComponent<engine::SpriteRenderer>(walk.channels.front().sprite.front().value, look.Int("sortingOrder"));
  auto* animator = picture->AddComponent<engine::Animator>();
  animator->AddParameter("Walk", engine::Animator::ParameterType::Bool);
  engine::AnimationClip stand("Stand", 1.0f, true);
  stand.Track("").sprite.push_back({0.0f, walk.channels.front().sprite.front().value});
  animator->AddState(std::move(stand));
  engine::AnimationClip walking = walk;
  walking.name = "Walk";
  animator->AddState(std::move(walking));
  animator->AddTransition({"Stand", "Walk", {{"Walk"}}, false, 1.0f});
  animator->AddTransition({"Walk", "Stand", {{"Walk", engine::Animator::Condition::Mode::IfNot}}, false, 1.0f});

  const DesignerData basketLook = look.Section("basket");
  GameObject* basket = GameObject::Create("Basket", go->GetTransform());
  basket->SetTag("Basket");
  basket->SetLayer(engine::PhysicsLayerSettings::LayerAt(basketLook, "layer"));
  const engine::Vector2 hands = basketLook.Vec2("position");
  basket->GetTransform()->SetLocalPosition({hands.x, hands.y, 0.0f});
  std::vector<engine::Sprite> sprites;
  for (const DesignerData& item : look.List("basketSprites"))
    sprites.push_back(art.Sprite(item.Json().get<std::string>()));
  std::vector<engine::Color> colors;
  for (const DesignerData& item : look.List("basketColors")) {
    bool ok = false;
    colors.push_back(DesignerData::ParseColour(item.Json(), ok));
    if (!ok)
      throw engine::DesignerDataError(data.FileName() + ": \"" + item.Path() + "\" should be a colour \"#RRGGBBAA\"");
  }
  if (colors.size() != sprites.size())
    throw engine::DesignerDataError(data.FileName() + ": \"beekeeper.basketColors\" needs one tint per basket picture");
  auto* renderer = basket->AddComponent<engine::SpriteRenderer>(sprites.at(0), basketLook.Int("sortingOrder"));
  auto* collider = basket->AddComponent<engine::CircleCollider2D>();
  collider->SetRadius(basketLook.FloatIn("colliderRadius", 0.0f, GameDataLimits::kMaxRadius));
  collider->SetOffset(basketLook.Vec2("colliderOffset"));
  collider->SetIsTrigger(true);

  auto* beekeeper = go->AddComponent<game::Beekeeper>();
  beekeeper->SetSpeed(look.Float("speed"));
  beekeeper->SetMaxDistanceFromCenter(look.Float("maxDistanceFromCenter"));
  beekeeper->SetBasketSpriteRenderer(renderer);
  beekeeper->SetBasketSprites(std::move(sprites));
  beekeeper->SetBasketColors(std::move(colors));
  go->SetActive(true);
}

// The border of the play field just outside the picture: whatever reaches it is gone.
void BuildBorders(const DesignerData& data, Transform* garden) {
  GameObject* borders = GameObject::Create("Borders", garden);
  const int layer = engine::PhysicsLayerSettings::LayerAt(data, "borderLayer");
  for (const DesignerData& entry : data.List("borders")) {
    GameObject* go = GameObject::Create("Border " + entry.String("name"), borders->GetTransform());
    go->SetTag("BlackBox");
    go->SetLayer(layer);
    const engine::Vector2 at = entry.Vec2("position");
    go->GetTransform()->SetPosition({at.x, at.y, 0.0f});
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->SetSize(entry.Vec2("size"));
    box->SetIsTrigger(true);
  }
}

struct TimerVisuals {
  engine::RectTransform* canvas = nullptr;
  engine::Animator* animator = nullptr;
  engine::Image* image = nullptr;
  engine::Slider* slider = nullptr;
};

// The world-space canvas over the garden and the timer bar on it, with its warning
// pulse.
TimerVisuals BuildTimer(const DesignerData& data, Transform* garden) {
  TimerVisuals visuals;
  GameObject* canvasObject = GameObject::CreateWith<engine::RectTransform>("World Canvas", garden);
  visuals.canvas = static_cast<engine::RectTransform*>(canvasObject->GetTransform());
  visuals.canvas->SetSizeDelta(data.Vec2("canvasSize"));
  canvasObject->AddComponent<engine::Canvas>()->SetRenderMode(engine::Canvas::RenderMode::WorldSpace);

  const DesignerData timer = data.Section("timer");
  GameObject* timerObject = GameObject::CreateWith<engine::RectTransform>("Timer", visuals.canvas);
  auto* timerRect = static_cast<engine::RectTransform*>(timerObject->GetTransform());
  timerRect->SetAnchoredPosition(timer.Vec2("position"));
  timerRect->SetSizeDelta(timer.Vec2("size"));
  timerObject->AddComponent<engine::Image>()->SetColor(timer.Colour("backColor"));

  // The level the timer had at the last catch, pale behind the draining bar, so the
  // player sees how much a drop of honey gave and how much has drained since.
  GameObject* levelObject = GameObject::CreateWith<engine::RectTransform>("Timer Level", timerRect);
  static_cast<engine::RectTransform*>(levelObject->GetTransform())->Stretch();
  levelObject->AddComponent<engine::Image>()->SetColor(timer.Colour("levelColor"));
  visuals.slider = timerObject->AddComponent<engine::Slider>();
  visuals.slider->SetInteractable(false);
  visuals.slider->SetFillRect(static_cast<engine::RectTransform*>(levelObject->GetTransform()));
  visuals.slider->SetValueWithoutNotify(1.0f);

  GameObject* fillObject = GameObject::CreateWith<engine::RectTransform>("Timer Fill", timerRect);
  static_cast<engine::RectTransform*>(fillObject->GetTransform())->Stretch();
  visuals.image = fillObject->AddComponent<engine::Image>();
  visuals.image->SetColor(timer.Colour("color"));
  visuals.image->SetImageType(engine::Image::Type::Filled);
  visuals.image->SetFillMethod(engine::Image::FillMethod::Horizontal);

  const float period = timer.FloatIn("warningPeriod", 0.01f, GameDataLimits::kMaxSeconds);
  const float pulse = timer.Float("warningScale");
  engine::AnimationClip warning("Warning", period, true);
  warning.Track("").scale = {{0.0f, {1, 1, 1}}, {period * 0.5f, {pulse, pulse, 1}}, {period, {1, 1, 1}}};
  visuals.animator = timerObject->AddComponent<engine::Animator>();
  visuals.animator->AddState(std::move(warning));
  visuals.animator->SetEnabled(false);
  return visuals;
}

void BuildBubbles(const DesignerData& data, const SpriteManifest& art, Transform* garden) {
  engine::ParticleSystem::Settings s;
  s.looping = true;
  s.duration = 4.0f;
  s.playOnAwake = true;
  s.rateOverTime = data.FloatIn("perSecond", 0.0f, GameDataLimits::kMaxBurst);
  s.startLifetime = {6.0f, 9.0f};
  s.startSpeed = {0.4f, 0.8f};
  s.startSize = {0.15f, 0.35f};
  s.startColor = {1.0f, 1.0f, 1.0f, 0.7f};
  s.startColorAlt = {0.85f, 0.95f, 1.0f, 0.5f};
  s.shape = engine::ParticleSystem::ShapeType::Cone;
  s.radius = data.FloatIn("width", 0.0f, GameDataLimits::kMaxRadius);
  s.coneAngle = 8.0f;
  s.maxParticles = 64;
  s.sprite = art.Sprite(data.String("sprite"));
  GameObject* go = GameObject::Create("Bubbles", garden);
  const engine::Vector2 at = data.Vec2("position");
  go->GetTransform()->SetPosition({at.x, at.y, 0.0f});
  go->AddComponent<engine::ParticleSystem>(s);
  go->AddComponent<game::BubbleHandler>();
}

void BuildWorld(const DesignerData& data, const SpriteManifest& art) {
  GameObject* root = GameObject::Create("World");
  Transform* garden = root->GetTransform();
  BuildScenery(data, art, garden);
  BuildHives(data, art, garden);
  BuildAcorns(data, art, garden);
  BuildBeekeeper(data, art, garden);
  BuildBorders(data, garden);
  BuildBubbles(data.Section("bubbles"), art, garden);
  const TimerVisuals timer = BuildTimer(data, garden);

  game::WorldController::Settings s;
  s.gameStartAnimationTime = data.Float("gameStartAnimationTime");
  s.gameContinueAnimationTime = data.Float("gameContinueAnimationTime");
  s.gameOverAnimationTime = data.Float("gameOverAnimationTime");
  s.totalGameTime = data.FloatAbove("totalGameTime", 0.0f);
  s.gameTimeDecrement = data.Float("gameTimeDecrement");
  s.beeSpawnTime = data.Float("beeSpawnTime");
  s.beeBombSpawnTime = data.Float("beeBombSpawnTime");
  s.minBeeSpawnCount = data.IntIn("minBeeSpawnCount", 0, GameDataLimits::kMaxPoolAmount);
  s.maxBeeSpawnCount = data.IntIn("maxBeeSpawnCount", s.minBeeSpawnCount, GameDataLimits::kMaxPoolAmount);

  game::WorldController::SceneReferences refs;
  refs.worldTransform = garden;
  refs.worldCanvasRectTransform = timer.canvas;
  refs.beeContainer = GameObject::Create("Bee Container", garden)->GetTransform();
  refs.honeyContainer = GameObject::Create("Honey Container", garden)->GetTransform();
  refs.coinContainer = GameObject::Create("Coin Container", garden)->GetTransform();
  refs.initialSpawnPoints = MakePoints(data, "initialSpawnPoints", "Initial Spawn Point", garden);
  refs.spawnPoints = MakePoints(data, "spawnPoints", "Spawn Point", garden);
  refs.timerImage = timer.image;
  refs.timerAnimator = timer.animator;
  refs.gameTimerSlider = timer.slider;
  GameObject::Create("World Controller")->AddComponent<game::WorldController>()->Configure(s, std::move(refs));
}

}  // namespace

void BuildGameScene(engine::Scene&) {
  // The physics layers first: the bee templates and the garden are put on them.
  const DesignerData physics = DesignerData::Load(PhysicsDataFile);
  engine::PhysicsLayerSettings::Apply(physics);
  const DesignerData world = DesignerData::Load("data/world.json");
  const DesignerData pools = DesignerData::Load("data/pools.json");
  const DesignerData game = DesignerData::Load("data/game.json");
  const DesignerData input = DesignerData::Load("data/input.json");
  const SpriteManifest art = SpriteManifest::Load();

  // Creation order matters: the save record is loaded before anyone reads it, and the
  // garden's hives and acorns exist before the world controller collects them.
  BuildCamera(world);
  GameObject::Create("Save Game Controller")->AddComponent<game::SaveGameController>();
  BuildScreenController();
  BuildGameController(game);
  BuildAudio();
  BuildPoolController(pools, art);
  BuildInputController(input);
  BuildWorld(world, art);
  // A key nothing read is a designer's slip (a misspelt name would otherwise silently
  // leave its default in place).
  for (const DesignerData* file : {&physics, &world, &pools, &game, &input}) file->RefuseUnreadKeys();
}

}  // namespace app
