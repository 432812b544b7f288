#pragma once

#include <vector>
#include "platform/scene/Fields.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Object.h"
#include "platform/core/Vector3.h"
#include "platform/render/Sprite.h"

namespace engine {
class Animator;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

// The beekeeper walking along the bottom of the garden with the basket that catches
// honey, coins and acorns. It walks in every state and behind every screen, and when it
// passes the right edge it comes back in from the left. The shop dresses its basket.
// With `_stayOnScreen` the edges are those of the camera's play area (less
// `_screenEdgeMargin`, about half his width) where they are nearer than
// `_maxDistanceFromCenter`, so on every screen he is seen whole all the way.
class Beekeeper final : public engine::Cloneable<Beekeeper, engine::Behaviour> {
 public:
  HF_DESIGNER_FIELDS(Beekeeper);

  void Awake() override;
  void Update() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

  // The basket of shop item `index`: its picture and its tint.
  void ChangeBasketSprite(int index);
  void ShowTutorialInfo();
  void HideTutorialInfo();

  // Designer fields.
  void SetTutorialInfoGameObject(engine::GameObject* label);

  float Speed() const { return _speed; }
  float MaxDistanceFromCenter() const { return _maxDistanceFromCenter; }
  // The x beyond which he comes back from the other side, on the screen as it is now.
  float WalkLimit() const;
  const std::vector<engine::Sprite>& BasketSprites() const { return _basketSprites; }
  const std::vector<engine::Color>& BasketColors() const { return _basketColors; }

 private:
  float _speed = 1.0f;
  float _maxDistanceFromCenter = 3.5f;
  bool _stayOnScreen = false;
  float _screenEdgeMargin = 0.0f;
  engine::Ref<engine::SpriteRenderer> _basketSpriteRenderer;
  std::vector<engine::Sprite> _basketSprites;
  std::vector<engine::Color> _basketColors;
  engine::Ref<engine::GameObject> _tutorialInfoGameObject;
  engine::Vector3 _direction;
  engine::Ref<engine::Animator> _animator;
};

}  // namespace game
