/*
 * Fills, hands out and takes back pooled scene objects and particle effects. The designer tables
 * hold one entry per pool, and two index arrays map a type to its entry, so the arrays must be set
 * before a lookup can find anything. On awake each entry gets a container and its copies; after a
 * scene change RebindScene drops dead copies and refills. An object's parent says whether it is
 * free, while the pool's list keeps every living copy, free or taken, so that a bulk return can
 * find those that are out.
 */
#include "game/pool/PoolController.h"

#include <algorithm>
#include <array>
#include <string>

#include "game/debug/Debug.h"
#include "game/pool/PoolWorldUIGameObjectAnimator.h"
#include "game/pool/PoolWorldUIImageAndTextAnimator.h"
#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"

namespace game {

namespace {
// Builds names such as "Pool Honey (12)". The 8 extra characters cover the space, the two brackets
// and an index of up to five digits.
std::string NumberedName(std::string_view prefix, std::string_view type, size_t index) {
  std::string name;
  name.reserve(prefix.size() + type.size() + 8);
  name.append(prefix).append(type).append(" (").append(std::to_string(index)).append(")");
  return name;
}

void LogMissingPool(std::string_view kind, std::string_view type) {
  Debug::LogError("PoolController - no " + std::string(kind) + " pool for " + std::string(type));
}
}  // namespace

// ---- designer tables -------------------------------------------------------

void PoolController::DeclareFields(engine::Fields<PoolController>& fields) {
  HF_FIELD(_poolDictionary);
  HF_FIELD(_poolParticleDictionary);
  HF_FIELD(_excludeObjectsFromReturnAllPoolMethod);
  HF_FIELD(_excludedObjectsFromPoolList);
}

// Rebuilds both index arrays from the tables. If a type is listed twice, the later entry wins the
// index and lookups do not reach the earlier one. The enum value is used directly as an array
// position, so it must stay below the type count.
void PoolController::OnFieldsRead(std::string&) {
  _poolIndex.fill(-1);
  for (size_t i = 0; i < _poolDictionary.size(); ++i)
    _poolIndex[static_cast<size_t>(_poolDictionary[i].first)] = static_cast<int>(i);
  _particlePoolIndex.fill(-1);
  for (size_t i = 0; i < _poolParticleDictionary.size(); ++i)
    _particlePoolIndex[static_cast<size_t>(_poolParticleDictionary[i].first)] = static_cast<int>(i);
}

// Replaces the entry of a known type in place, or appends one: with two entries in the table, a
// new type gets index 2. Replacing drops the old entry's container and list, and appending may
// move the table, which ends the life of pointers from Pool and FindPool.
void PoolController::AddPool(PoolType type, PoolData data) {
  int& index = _poolIndex[static_cast<size_t>(type)];
  if (index >= 0) {
    _poolDictionary[static_cast<size_t>(index)].second = std::move(data);
    return;
  }
  index = static_cast<int>(_poolDictionary.size());
  _poolDictionary.emplace_back(type, std::move(data));
}

void PoolController::AddParticlePool(PoolParticleType type, PoolParticleData data) {
  int& index = _particlePoolIndex[static_cast<size_t>(type)];
  if (index >= 0) {
    _poolParticleDictionary[static_cast<size_t>(index)].second = std::move(data);
    return;
  }
  index = static_cast<int>(_poolParticleDictionary.size());
  _poolParticleDictionary.emplace_back(type, std::move(data));
}

// The pointer leads into the table itself, so changes through it are lasting, but it holds only
// until the table grows. Null means that the type has no entry.
PoolData* PoolController::Pool(PoolType type) {
  const int index = _poolIndex[static_cast<size_t>(type)];
  return index < 0 ? nullptr : &_poolDictionary[static_cast<size_t>(index)].second;
}

PoolParticleData* PoolController::ParticlePool(PoolParticleType type) {
  const int index = _particlePoolIndex[static_cast<size_t>(type)];
  return index < 0 ? nullptr : &_poolParticleDictionary[static_cast<size_t>(index)].second;
}

// Casting const away only shares the lookup, which changes nothing; the result is const again.
const PoolData* PoolController::FindPool(PoolType type) const { return const_cast<PoolController*>(this)->Pool(type); }

const PoolParticleData* PoolController::FindParticlePool(PoolParticleType type) const {
  return const_cast<PoolController*>(this)->ParticlePool(type);
}

// ---- creation --------------------------------------------------------------

void PoolController::OnControllerAwake() {
  for (auto& [type, data] : _poolDictionary) {
    data.ContainerTransform = MakeContainer(std::string(PoolTypeName(type)) + " Container");
    data.PooledGameObjectList.clear();
    // Room for twice the amount lets a pool of 10 grow to 20 without moving its list. The max
    // keeps a negative amount from turning into a huge unsigned size.
    data.PooledGameObjectList.reserve(static_cast<size_t>(std::max(data.Amount, 0)) * 2);
    for (int i = 0; i < data.Amount; ++i) MakePooledCopy(type, data);
  }
  for (auto& [type, data] : _poolParticleDictionary) {
    data.ContainerTransform = MakeContainer(std::string(PoolParticleTypeName(type)) + " Particle Container");
    data.ParticleSystemList = {};
    data.ParticleTransformList = {};
    for (int i = 0; i < data.Amount; ++i) MakeParticleCopy(type, data);
  }
}

engine::Transform* PoolController::MakeContainer(std::string name) {
  engine::GameObject* container = engine::GameObject::Create(std::move(name));
  engine::Transform* transform = container->GetTransform();
  // Containers hang under the controller's own transform, and going last keeps them in table
  // order.
  transform->SetParent(GetTransform(), true);
  transform->SetAsLastSibling();
  return transform;
}

// The copy is made inside the container and inactive, so it counts as free at once. Null means the
// pool has no template.
engine::GameObject* PoolController::MakePooledCopy(PoolType type, PoolData& data) {
  if (!data.GameObjectPrefab) {
    Debug::LogError("PoolController - the " + std::string(PoolTypeName(type)) + " pool has no template");
    return nullptr;
  }
  engine::GameObject* copy = engine::GameObject::Instantiate(*data.GameObjectPrefab, data.ContainerTransform, false);
  // The number is the list's size at that moment, not a unique id: if copy 1 of 0 to 4 dies in a
  // scene change, its replacement is named (4) again.
  copy->SetName(NumberedName("Pool ", PoolTypeName(type), data.PooledGameObjectList.size()));
  copy->SetActive(false);
  data.PooledGameObjectList.emplace_back(copy);
  return copy;
}

// Has no result to check: a failure shows only in the list not getting longer, which is what
// RebindScene tests.
void PoolController::MakeParticleCopy(PoolParticleType type, PoolParticleData& data) {
  if (!data.GameObjectPrefab) {
    Debug::LogError("PoolController - the " + std::string(PoolParticleTypeName(type)) +
                    " particle pool has no template");
    return;
  }
  engine::GameObject* copy = engine::GameObject::Instantiate(*data.GameObjectPrefab, nullptr, false);
  copy->SetName(NumberedName("Pool Particle System ", PoolParticleTypeName(type), data.ParticleSystemList.size()));
  copy->GetTransform()->SetParent(data.ContainerTransform, true);
  auto* effect = copy->GetComponent<engine::ParticleSystem>();
  if (!effect) {
    Debug::LogError("PoolController - the " + std::string(PoolParticleTypeName(type)) +
                    " particle template carries no particle effect");
    return;
  }
  effect->SetPlayOnAwake(false);
  // A copy is idle until asked for, whatever its template did when it was made.
  effect->Stop(true, engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
  copy->SetActive(true);
  // Both lists grow together, because the same index must lead to an effect and to its own
  // transform.
  data.ParticleSystemList.emplace_back(effect);
  data.ParticleTransformList.emplace_back(copy->GetTransform());
}

// Keeps this controller's own tables and ignores those of the new scene's copy. Pools that had
// grown past their amount are not cut back.
void PoolController::RebindScene(const PoolController&) {
  // Copies out in the unloaded scene died with it: the pools are topped up again.
  for (auto& [type, data] : _poolDictionary) {
    std::erase_if(data.PooledGameObjectList, [](const auto& pooled) { return !pooled; });
    // Without a template no copy can be made, so the loop has to stop there or it would never end.
    while (static_cast<int>(data.PooledGameObjectList.size()) < data.Amount)
      if (!MakePooledCopy(type, data)) break;
  }
  for (auto& [type, data] : _poolParticleDictionary) {
    // Walks backwards so that an erase does not shift entries still to be visited, and erases from
    // both lists so that their indexes keep matching.
    for (size_t i = data.ParticleSystemList.size(); i-- > 0;)
      if (!data.ParticleSystemList[i] || !data.ParticleTransformList[i]) {
        data.ParticleSystemList.erase(data.ParticleSystemList.begin() + static_cast<long>(i));
        data.ParticleTransformList.erase(data.ParticleTransformList.begin() + static_cast<long>(i));
      }
    while (static_cast<int>(data.ParticleSystemList.size()) < data.Amount) {
      const size_t before = data.ParticleSystemList.size();
      MakeParticleCopy(type, data);
      if (data.ParticleSystemList.size() == before) break;
    }
  }
}

// ---- objects ---------------------------------------------------------------

engine::GameObject* PoolController::GetPooledObject(PoolType poolType) {
  PoolData* data = Pool(poolType);
  if (!data) {
    LogMissingPool("object", PoolTypeName(poolType));
    return nullptr;
  }
  // The first child has been free the longest. With A and B free and C just returned, the order is
  // A, B, C and A goes out next.
  if (data->ContainerTransform && data->ContainerTransform->ChildCount() > 0)
    return data->ContainerTransform->GetChild(0)->GetGameObject();
  if (!data->CanGrow) return nullptr;
  return MakePooledCopy(poolType, *data);
}

void PoolController::ReturnPooledObject(PoolType poolType, engine::GameObject* tempGameObject) {
  if (!tempGameObject) return;
  PoolData* data = Pool(poolType);
  if (!data) {
    LogMissingPool("object", PoolTypeName(poolType));
    return;
  }
  engine::Transform* transform = tempGameObject->GetTransform();
  // Back at the end of the line: free objects are handed out first in, first out.
  if (transform->Parent() == data->ContainerTransform)
    transform->SetAsLastSibling();
  else
    transform->SetParent(data->ContainerTransform, true);
  tempGameObject->SetActive(false);
}

// Being active in the scene is the sign that an object is out. One that was taken but not
// activated, or that sits under an inactive parent, is skipped and stays where it is.
void PoolController::ReturnAllPooledObjects(PoolType poolType) {
  PoolData* data = Pool(poolType);
  if (!data) {
    LogMissingPool("object", PoolTypeName(poolType));
    return;
  }
  // Indexes: returning never adds to the list, but stay safe if a return grows a pool.
  for (size_t i = 0; i < data->PooledGameObjectList.size(); ++i) {
    engine::GameObject* pooled = data->PooledGameObjectList[i].Get();
    if (!pooled || !pooled->ActiveInHierarchy()) continue;
    // The animation has to stop before the object is returned, or it would go on working on an
    // object that counts as free.
    StopPopUp(poolType, *pooled);
    ReturnPooledObject(poolType, pooled);
  }
}

// Only the two pop-up pools are looked at; objects of other types pass through untouched.
void PoolController::StopPopUp(PoolType poolType, engine::GameObject& pooled) {
  if (poolType == PoolType::WorldUIGameObject) {
    if (auto* animator = pooled.GetComponent<PoolWorldUIGameObjectAnimator>()) animator->StopAnimationAndPool();
  } else if (poolType == PoolType::WorldUIImageAndText) {
    if (auto* animator = pooled.GetComponent<PoolWorldUIImageAndTextAnimator>()) animator->StopAnimationAndPool();
  }
}

bool PoolController::IsExcludedFromReturnAll(PoolType type) const {
  return _excludeObjectsFromReturnAllPoolMethod &&
         std::find(_excludedObjectsFromPoolList.begin(), _excludedObjectsFromPoolList.end(), type) !=
             _excludedObjectsFromPoolList.end();
}

void PoolController::ReturnAllPooledObjects() {
  for (size_t i = 0; i < _poolDictionary.size(); ++i) {
    const PoolType type = _poolDictionary[i].first;
    // The exclusion applies to this sweep alone; asking for an excluded type by name still returns
    // its objects.
    if (!IsExcludedFromReturnAll(type)) ReturnAllPooledObjects(type);
  }
}

// ---- particle effects ------------------------------------------------------

void PoolController::PlayParticleSystemAtLocation(PoolParticleType poolParticleType,
                                                  const engine::Vector3& targetPosition) {
  PoolParticleData* data = ParticlePool(poolParticleType);
  if (!data) {
    LogMissingPool("particle", PoolParticleTypeName(poolParticleType));
    return;
  }
  for (size_t i = 0; i < data->ParticleSystemList.size(); ++i) {
    engine::ParticleSystem* effect = data->ParticleSystemList[i].Get();
    if (!effect || effect->IsPlaying()) continue;
    // Moved before it plays, so that its first particles appear at the target. Growing below asks
    // no flag, unlike the object pools.
    data->ParticleTransformList[i]->SetPosition(targetPosition);
    effect->Play(true);
    return;
  }
  // Every copy is busy: grow by one idle copy, ready for the next call.
  MakeParticleCopy(poolParticleType, *data);
}

void PoolController::ReturnAllPooledParticleSystems(PoolParticleType poolParticleType) {
  PoolParticleData* data = ParticlePool(poolParticleType);
  if (!data) {
    LogMissingPool("particle", PoolParticleTypeName(poolParticleType));
    return;
  }
  // Effects stay in their container, so stopping one is all it takes to make it idle for the next
  // play call.
  for (const engine::Ref<engine::ParticleSystem>& effect : data->ParticleSystemList)
    if (effect) effect->Stop(true, engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
}

void PoolController::ReturnAllPooledParticleSystems() {
  for (size_t i = 0; i < _poolParticleDictionary.size(); ++i)
    ReturnAllPooledParticleSystems(_poolParticleDictionary[i].first);
}

void PoolController::ReturnEverything() {
  ReturnAllPooledObjects();
  // The exclusion list names object pools only, so every particle pool in the table is stopped.
  ReturnAllPooledParticleSystems();
}

}  // namespace game
