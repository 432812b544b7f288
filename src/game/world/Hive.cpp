/*
 * Runs a hive's cycle of taking strikes, breaking and growing back. Hit lowers the hit points and
 * picks a sprite until none are left; Destroy then drops pooled honey and sometimes coins, hides
 * the hive and starts RespawnCoroutine, which ends in Reset. Reset draws new hit points and shares
 * its restoring steps with ShowWhole, which also cuts short a regrowth under way. Awake has to
 * come first, since it records the scale that the others restore.
 */
#include "game/world/Hive.h"

#include <algorithm>

#include "game/pool/PoolController.h"
#include "game/world/TutorialProgress.h"
#include "game/world/WorldController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

namespace {
using PoolType = PoolController::PoolType;
// In units of local scale: a hive of scale 1 takes about half a second to grow back.
constexpr float RegrowScalePerSecond = 2.0f;
}  // namespace

void Hive::DeclareFields(engine::Fields<Hive>& fields) {
  HF_FIELD(_minHP).Range(1, 1000);
  HF_FIELD(_maxHP).Range(1, 1000);
  HF_FIELD(_hiveSpriteRenderer);
  HF_FIELD(_normalStateSprite);
  HF_FIELD(_minorDamageStateSprite);
  HF_FIELD(_severeDamageStateSprite);
  HF_FIELD(_minHoneyCount).Range(0, 1000);
  HF_FIELD(_maxHoneyCount).Range(0, 1000);
  HF_FIELD(_honeyStageMinHoneyCount).Range(0, 1000);
  HF_FIELD(_honeyStageMaxHoneyCount).Range(0, 1000);
  HF_FIELD(_tutorialInfoGameObject);
}

// Equal bounds pass and give a fixed number; reversed ones would hand Random::Range an upside-down
// interval.
void Hive::OnFieldsRead(std::string& problem) {
  if (_maxHP < _minHP) problem = "_maxHP is below _minHP";
  if (_maxHoneyCount < _minHoneyCount) problem = "_maxHoneyCount is below _minHoneyCount";
  if (_honeyStageMaxHoneyCount < _honeyStageMinHoneyCount)
    problem = "_honeyStageMaxHoneyCount is below _honeyStageMinHoneyCount";
}

void Hive::Awake() {
  _animator = GetComponent<engine::Animator>();
  _collider2D = GetComponent<engine::Collider2D>();
  // Only x is kept, because the hive is always put back with the same scale in x and y.
  _originalScale = GetTransform()->LocalScale().x;
}

void Hive::Start() { Reset(); }

void Hive::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(_hiveSpriteRenderer);
  map.Remap(_tutorialInfoGameObject);
}

void Hive::Reset() {
  // The integer range leaves out its upper end, hence the + 1: bounds 2 and 4 draw 2, 3 or 4. This
  // comes before ShowWhole, which copies the maximum into the current hit points.
  _currentMaxHP = engine::Random::Range(_minHP, _maxHP + 1);
  ShowWhole();
}

void Hive::ShowWhole() {
  _currentHP = _currentMaxHP;
  if (_collider2D) _collider2D->SetEnabled(true);
  ShowSprite(_normalStateSprite);
  GetTransform()->SetLocalScale({_originalScale, _originalScale, 1.0f});
  // A regrowth left running would overwrite the full scale on its next frame and later draw the
  // hit points again.
  StopAllCoroutines();
}

void Hive::Hit(int damage) {
  if (_animator) _animator->SetTrigger("Move");
  _currentHP -= damage;
  if (_currentHP <= 0) return Destroy();
  // With 3 hit points and strikes of 1, the hive shows minor damage at 2, severe at 1 and breaks
  // at 0. The last branch is left for a strike that takes nothing off.
  if (_currentHP == 1)
    ShowSprite(_severeDamageStateSprite);
  else if (_currentHP < _currentMaxHP)
    ShowSprite(_minorDamageStateSprite);
  else
    ShowSprite(_normalStateSprite);
}

void Hive::Destroy() {
  WorldController* world = WorldController::Instance();
  const int honey = HoneyToRelease();
  for (int i = 0; i < honey; ++i)
    SpawnFalling(static_cast<int>(PoolType::Honey), world ? world->HoneyContainer() : nullptr);
  // One break in three also lets a coin or two fall.
  if (engine::Random::Range(0, 3) == 2) {
    const int coins = engine::Random::Range(1, 3);
    for (int i = 0; i < coins; ++i)
      SpawnFalling(static_cast<int>(PoolType::Coin), world ? world->CoinContainer() : nullptr);
  }
  // One handle tracks the regrowth, so an earlier one is ended before its handle is overwritten.
  StopCoroutine(_respawnCoroutine);
  _respawnCoroutine = StartCoroutine(RespawnCoroutine());
  if (_collider2D) _collider2D->SetEnabled(false);
  GetTransform()->SetLocalScale(engine::Vector3::Zero());
}

int Hive::HoneyToRelease() const {
  const WorldController* world = WorldController::Instance();
  // A stage maximum of 0 turns the tutorial's own count off, and the usual bounds apply.
  const bool honeyStage = world && _honeyStageMaxHoneyCount > 0 && TutorialInProgress() &&
                          world->CurrentTutorialState() == WorldController::TutorialStateType::TutorialTimer;
  if (honeyStage) return engine::Random::Range(_honeyStageMinHoneyCount, _honeyStageMaxHoneyCount + 1);
  return engine::Random::Range(_minHoneyCount, _maxHoneyCount + 1);
}

// Every drop and coin of one break starts from the hive's own position.
void Hive::SpawnFalling(int poolType, engine::Transform* container) {
  // Without a pool, or when it hands out nothing, this one piece is skipped and the break goes on.
  PoolController* pools = PoolController::Instance();
  if (!pools) return;
  engine::GameObject* taken = pools->GetPooledObject(static_cast<PoolType>(poolType));
  if (!taken) return;
  engine::Transform* transform = taken->GetTransform();
  transform->SetParent(container, true);
  transform->SetPosition(GetTransform()->Position());
  // Activated last, so the piece is already in place when it comes alive.
  taken->SetActive(true);
}

bool Hive::Regrowing() const { return engine::Engine::Current().Routines().IsRunning(_respawnCoroutine); }

engine::Routine Hive::RespawnCoroutine() {
  ShowSprite(_normalStateSprite);
  co_await engine::WaitForSeconds{engine::Random::Range(0.5f, 1.5f)};
  float scale = 0.0f;
  while (true) {
    // Tested before the step, so the hive stands at full size for a frame before Reset makes it
    // strikeable again. The min below lands exactly on the original scale, which lets this test
    // succeed.
    if (scale >= _originalScale) {
      Reset();
      co_return;
    }
    scale = std::min(scale + RegrowScalePerSecond * engine::Time::DeltaTime(), _originalScale);
    GetTransform()->SetLocalScale({scale, scale, 1.0f});
    co_await engine::NextFrame{};
  }
}

void Hive::ShowSprite(const engine::Sprite& sprite) {
  if (_hiveSpriteRenderer && sprite.IsSet()) _hiveSpriteRenderer->SetSprite(sprite);
}

const engine::Sprite* Hive::CurrentSprite() const {
  return _hiveSpriteRenderer ? &_hiveSpriteRenderer->GetSprite() : nullptr;
}

void Hive::ShowTutorialInfo() {
  if (_tutorialInfoGameObject) _tutorialInfoGameObject->SetActive(true);
}

void Hive::HideTutorialInfo() {
  if (_tutorialInfoGameObject) _tutorialInfoGameObject->SetActive(false);
}

void Hive::SetTutorialInfoGameObject(engine::GameObject* label) { _tutorialInfoGameObject = label; }

}  // namespace game
