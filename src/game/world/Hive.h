#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Fields.h"

namespace engine {
class Animator;
class Collider2D;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

// A beehive hanging in the garden with a few hit points. A flicked bee's strike shakes it
// and shows more damage; when its hit points run out it breaks: honey drops (and, one
// time in three, a coin or two) fall from where it hung, it vanishes and grows back after
// a short pause with fresh hit points. The world controller resets every hive at the
// start of a game.
class Hive final : public engine::Cloneable<Hive, engine::Behaviour> {
 public:
  HF_DESIGNER_FIELDS(Hive);

  void Awake() override;
  void Start() override;
  void RemapReferences(const engine::ReferenceMap& map) override;
  // The bounds a file sets are in order.
  void OnFieldsRead(std::string& problem) override;

  // Fresh hit points drawn from the designer's bounds, whole, full size, any regrowth ended.
  void Reset();
  // Hangs whole again, as Reset, but keeps its hit points: the garden looks fresh while
  // a game counts down to its start, which draws them anew.
  void ShowWhole();
  // A flicked bee's strike.
  void Hit(int damage);
  void ShowTutorialInfo();
  void HideTutorialInfo();

  // Designer fields.
  void SetDamageSprites(engine::Sprite normal, engine::Sprite minorDamage, engine::Sprite severeDamage) {
    _normalStateSprite = std::move(normal);
    _minorDamageStateSprite = std::move(minorDamage);
    _severeDamageStateSprite = std::move(severeDamage);
  }
  void SetTutorialInfoGameObject(engine::GameObject* label);

  int CurrentHP() const { return _currentHP; }
  int CurrentMaxHP() const { return _currentMaxHP; }
  bool Regrowing() const;
  // The picture it shows now.
  const engine::Sprite* CurrentSprite() const;
  const engine::Sprite& NormalStateSprite() const { return _normalStateSprite; }
  const engine::Sprite& MinorDamageStateSprite() const { return _minorDamageStateSprite; }
  const engine::Sprite& SevereDamageStateSprite() const { return _severeDamageStateSprite; }

 private:
  void ShowSprite(const engine::Sprite& sprite);
  // Broken: honey and sometimes coins fall, the hive vanishes and grows back.
  void Destroy();
  // How many drops this break releases.
  int HoneyToRelease() const;
  void SpawnFalling(int poolType, engine::Transform* container);
  engine::Routine RespawnCoroutine();

  int _minHP = 1;
  int _maxHP = 1;
  engine::Ref<engine::SpriteRenderer> _hiveSpriteRenderer;
  engine::Sprite _normalStateSprite;
  engine::Sprite _minorDamageStateSprite;
  engine::Sprite _severeDamageStateSprite;
  int _minHoneyCount = 2;
  int _maxHoneyCount = 4;
  // While the tutorial teaches the basket a break releases more honey, so that a new player
  // sees enough drops to learn where they fall (0: the usual count).
  int _honeyStageMinHoneyCount = 0;
  int _honeyStageMaxHoneyCount = 0;
  engine::Ref<engine::GameObject> _tutorialInfoGameObject;
  int _currentMaxHP = 0;
  int _currentHP = 0;
  float _originalScale = 1.0f;
  engine::RoutineHandle _respawnCoroutine;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::Collider2D> _collider2D;
};

}  // namespace game
