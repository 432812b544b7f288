// The world controller's spawn waves: the bees of a game's start, then, all through a
// game, a wave of bees every few seconds and a smaller one of bee bombs, each spread over
// its spawn points and taken from the pools.

#include "game/base/LoadedScenes.h"
#include "game/pool/PoolController.h"
#include "game/world/Bee.h"
#include "game/world/WorldController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

namespace game {

namespace {
using PoolType = PoolController::PoolType;
}  // namespace

bool WorldController::BeeWaveRunning() const {
  return engine::Engine::Current().Routines().IsRunning(_beeSpawnCoroutine);
}

bool WorldController::BeeBombWaveRunning() const {
  return engine::Engine::Current().Routines().IsRunning(_beeBombSpawnCoroutine);
}

void WorldController::StepWaves(float dt) {
  // The waves run on in the frame in which the timer ran out.
  _beeSpawnTimer -= dt;
  if (_beeSpawnTimer <= 0.0f) {
    StopCoroutine(_beeSpawnCoroutine);
    _beeSpawnCoroutine = StartCoroutine(SpawnBeeLogicCoroutine());
    _beeSpawnTimer = _beeSpawnTime;
  }
  _beeBombSpawnTimer -= dt;
  if (_beeBombSpawnTimer <= 0.0f) {
    StopCoroutine(_beeBombSpawnCoroutine);
    _beeBombSpawnCoroutine = StartCoroutine(SpawnBeeBombLogicCoroutine());
    _beeBombSpawnTimer = _beeBombSpawnTime;
  }
}

void WorldController::DestroyActiveBees() {
  CollectFromLoadedScenes(_activeBeeScratch);
  for (Bee* bee : _activeBeeScratch) bee->Destroy();
  _activeBeeScratch.clear();
}

void WorldController::SpawnInitialBees() {
  if (_initialSpawnPoints.empty()) return;
  const int count = engine::Random::Range(_minBeeSpawnCount, _maxBeeSpawnCount);
  for (int i = 0; i < count; ++i) {
    const int point = engine::Random::Range(0, static_cast<int>(_initialSpawnPoints.size()));
    if (const engine::Transform* at = _initialSpawnPoints[static_cast<size_t>(point)].Get()) SpawnBee(at->Position());
  }
}

engine::Routine WorldController::SpawnBeeLogicCoroutine() {
  if (_spawnPoints.empty()) co_return;
  const int count = engine::Random::Range(_minBeeSpawnCount, _maxBeeSpawnCount + 1);
  for (int i = 0; i < count; ++i) {
    if (const engine::Transform* at = RandomSpawnPoint()) SpawnBee(at->Position());
    co_await engine::WaitForSeconds{engine::Random::Range(0.1f, 0.5f)};
  }
}

engine::Routine WorldController::SpawnBeeBombLogicCoroutine() {
  if (_spawnPoints.empty()) co_return;
  const int count = engine::Random::Range(1, 3);
  for (int i = 0; i < count; ++i) {
    if (const engine::Transform* at = RandomSpawnPoint()) SpawnBeeBomb(at->Position());
    co_await engine::WaitForSeconds{engine::Random::Range(0.5f, 1.0f)};
  }
}

// The tutorial's bomb stage: half of a usual wave's count as bombs, then as many bees.
engine::Routine WorldController::TutorialSpawnBeeBombLogicCoroutine() {
  if (_spawnPoints.empty()) co_return;
  const int count = engine::Random::Range(_minBeeSpawnCount, _maxBeeSpawnCount + 1);
  for (int i = 0; i < count / 2; ++i) {
    if (const engine::Transform* at = RandomSpawnPoint()) SpawnBeeBomb(at->Position());
    co_await engine::WaitForSeconds{engine::Random::Range(0.5f, 1.0f)};
  }
  for (int i = 0; i < count / 2; ++i) {
    if (const engine::Transform* at = RandomSpawnPoint()) SpawnBee(at->Position());
    co_await engine::WaitForSeconds{engine::Random::Range(0.1f, 0.5f)};
  }
}

// One of the wave spawn points, drawn uniformly; there is at least one.
const engine::Transform* WorldController::RandomSpawnPoint() const {
  const int point = engine::Random::Range(0, static_cast<int>(_spawnPoints.size()));
  return _spawnPoints[static_cast<size_t>(point)].Get();
}

void WorldController::SpawnBee(const engine::Vector3& position) {
  // One in five large, one in five small, the rest medium.
  const int r = engine::Random::Range(0, 5);
  const PoolType type = r == 1 ? PoolType::BeeLarge : r == 2 ? PoolType::BeeSmall : PoolType::BeeMedium;
  SpawnFromPool(static_cast<int>(type), position);
}

void WorldController::SpawnBeeBomb(const engine::Vector3& position) {
  SpawnFromPool(static_cast<int>(PoolType::BeeBomb), position);
}

void WorldController::SpawnFromPool(int poolType, const engine::Vector3& position) {
  PoolController* pools = PoolController::Instance();
  if (!pools) return;
  engine::GameObject* taken = pools->GetPooledObject(static_cast<PoolType>(poolType));
  if (!taken) return;
  engine::Transform* transform = taken->GetTransform();
  transform->SetParent(_beeContainer.Get(), true);
  transform->SetPosition(position);
  if (Bee* bee = taken->GetComponent<Bee>()) bee->SetDirection(position.x > 0.0f ? -1 : 1);
  taken->SetActive(true);
}

}  // namespace game
