#pragma once

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "game/base/Controller.h"
#include "game/pool/PoolData.h"
#include "game/pool/PoolParticleData.h"
#include "platform/core/Vector3.h"
#include "platform/scene/EnumNames.h"

namespace game {

// Keeps reusable copies of everything that comes and goes during a game (bees, bombs,
// honey, coins, pop-ups, particle effects), so that no scene object is made or destroyed
// while a game runs. Every copy is made when the controller is created; a pool grows one
// copy at a time and only when nothing is free.
//
// An object is free exactly while it is a child of its pool's container. Callers move a
// taken object under a parent of their own, place it and activate it; they hand it back
// with ReturnPooledObject. Particle effects never leave their container: an idle one is
// one that is not playing.
class PoolController : public engine::Cloneable<PoolController, Controller<PoolController>> {
 public:
  HF_DESIGNER_FIELDS(PoolController);

  // The value names are part of the scene-object names ("Pool Honey (0)").
  enum class PoolType {
    UIMissionCoin,
    WorldUIProgressBar,
    WorldUIImageAndText,
    WorldUIGameObject,
    BeeSmall,
    BeeMedium,
    BeeLarge,
    Honey,
    Acorn,
    Coin,
    BeeBomb,
  };
  HF_DESCRIBE_NESTED_ENUM(PoolType, UIMissionCoin, WorldUIProgressBar, WorldUIImageAndText, WorldUIGameObject, BeeSmall,
                          BeeMedium, BeeLarge, Honey, Acorn, Coin, BeeBomb)
  static constexpr int PoolTypeCount = 11;

  enum class PoolParticleType {
    AcornHit,
    AcornBubble,
    BeeBubble,
    HiveHit,
    HoneyDrop,
    CoinBubble,
    CoinHit,
    HoneyHit,
    GameOver,
    AcornFlick,
  };
  HF_DESCRIBE_NESTED_ENUM(PoolParticleType, AcornHit, AcornBubble, BeeBubble, HiveHit, HoneyDrop, CoinBubble, CoinHit,
                          HoneyHit, GameOver, AcornFlick)
  static constexpr int PoolParticleTypeCount = 10;

  // The value names, from the enumerations' own descriptions.
  static std::string_view PoolTypeName(PoolType type) { return engine::EnumName(type); }
  static std::string_view PoolParticleTypeName(PoolParticleType type) { return engine::EnumName(type); }
  // Reads a type from its value name; false when the name is not one of them.
  static bool TryParsePoolType(std::string_view name, PoolType& type) { return engine::TryParseEnum(name, type); }
  static bool TryParsePoolParticleType(std::string_view name, PoolParticleType& type) {
    return engine::TryParseEnum(name, type);
  }

  // Designer tables, in the order the designer listed them. Set before the controller
  // is created (the scene builder does this); creation fills the pools.
  void AddPool(PoolType type, PoolData data);
  // Indexes the tables a designer file set.
  void OnFieldsRead(std::string& problem) override;
  void AddParticlePool(PoolParticleType type, PoolParticleData data);

  // A free object of the pool (still inactive and inside the container), a new copy if
  // the pool may grow, or null.
  engine::GameObject* GetPooledObject(PoolType poolType);
  // Whatever object is handed in becomes a free object of that pool.
  void ReturnPooledObject(PoolType poolType, engine::GameObject* tempGameObject);
  // Plays an idle effect of the pool at the position. When every copy is playing, the
  // pool grows by one idle copy and this call shows nothing.
  void PlayParticleSystemAtLocation(PoolParticleType poolParticleType, const engine::Vector3& targetPosition);

  // Returns every object of the pool that is active in the scene; pop-ups still
  // animating are stopped and get their look back first.
  void ReturnAllPooledObjects(PoolType poolType);
  // The same for every pool of the table, less the excluded types (when exclusion is on).
  void ReturnAllPooledObjects();
  // Stops every effect of the pool and clears its particles at once.
  void ReturnAllPooledParticleSystems(PoolParticleType poolParticleType);
  void ReturnAllPooledParticleSystems();
  void ReturnEverything();

  const PoolData* FindPool(PoolType type) const;
  const PoolParticleData* FindParticlePool(PoolParticleType type) const;
  bool ExcludeObjectsFromReturnAllPoolMethod() const { return _excludeObjectsFromReturnAllPoolMethod; }
  const std::vector<PoolType>& ExcludedObjectsFromPoolList() const { return _excludedObjectsFromPoolList; }

 protected:
  void OnControllerAwake() override;
  void RebindScene(const PoolController& sceneCopy) override;

 private:
  PoolData* Pool(PoolType type);
  PoolParticleData* ParticlePool(PoolParticleType type);
  engine::Transform* MakeContainer(std::string name);
  engine::GameObject* MakePooledCopy(PoolType type, PoolData& data);
  void MakeParticleCopy(PoolParticleType type, PoolParticleData& data);
  bool IsExcludedFromReturnAll(PoolType type) const;
  // A pop-up still animating stops, gets its look back and goes home first.
  static void StopPopUp(PoolType poolType, engine::GameObject& pooled);

  std::vector<std::pair<PoolType, PoolData>> _poolDictionary;
  std::vector<std::pair<PoolParticleType, PoolParticleData>> _poolParticleDictionary;
  bool _excludeObjectsFromReturnAllPoolMethod = false;
  std::vector<PoolType> _excludedObjectsFromPoolList;
  // Position of each type in the tables above, -1 when the table has no entry for it.
  std::array<int, PoolTypeCount> _poolIndex = FilledWithMinusOne<PoolTypeCount>();
  std::array<int, PoolParticleTypeCount> _particlePoolIndex = FilledWithMinusOne<PoolParticleTypeCount>();

  template <size_t N>
  static constexpr std::array<int, N> FilledWithMinusOne() {
    std::array<int, N> a{};
    a.fill(-1);
    return a;
  }
};

}  // namespace game
