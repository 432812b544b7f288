#pragma once

#include <string>
#include <string_view>

#include "game/base/Controller.h"
#include "game/pool/PoolController.h"
#include "platform/core/Color.h"
#include "platform/core/Object.h"
#include "platform/core/Vector3.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Fields.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace game {

class UIViewCoin;
class UIViewScore;

// The global controller for everything that is not the garden itself: the frame-rate and
// multi-touch settings, the currency's name and colours, the coin bank and score (kept
// in the save record), the games-played counters, pausing by time scale, vibration, the
// store page, the number format of scores, a network check and the world pop-ups.
class GameController : public engine::Cloneable<GameController, Controller<GameController>> {
 public:
  HF_DESIGNER_FIELDS(GameController);

  enum class TargetFrameRateType { Uncapped, ThirtyFramesPerSecond, SixtyFramesPerSecond };
  HF_DESCRIBE_NESTED_ENUM(TargetFrameRateType, Uncapped, ThirtyFramesPerSecond, SixtyFramesPerSecond)
  enum class BuildType { DebugBuild, QABuild, PublishBuild };
  HF_DESCRIBE_NESTED_ENUM(BuildType, DebugBuild, QABuild, PublishBuild)
  enum class CurrencyColorType { MatchCurrencyTextColor, SetToColor };
  HF_DESCRIBE_NESTED_ENUM(CurrencyColorType, MatchCurrencyTextColor, SetToColor)
  enum class CurrencyRewardVideoAdRewardAmountType { MatchShopItemTypePrice, SetToAmount };
  HF_DESCRIBE_NESTED_ENUM(CurrencyRewardVideoAdRewardAmountType, MatchShopItemTypePrice, SetToAmount)

  void Start() override;

  // Coin bank: saved at once. Remove and Set never go below 0; Add does not clamp.
  void AddCoin(int amount, float duration);
  void RemoveCoin(int amount, float duration);
  void SetCoin(int amount, float duration);
  // Score: not saved here. Set never goes below 0; Add does not clamp.
  void AddScore(int amount, float duration);
  void SetScore(int amount, float duration);
  int Coin() const;
  int Score() const;
  int HighScore() const;

  void ResetGameCounters();
  void IncrementGamePlayCounter() { ++_gamePlayCounter; }
  void IncrementGameOverCounter() { ++_gameOverCounter; }

  void PauseGame();
  void ResumeGame();
  // Only when the player has left vibration switched on.
  void Vibrate();
  // Opens the store page of the running platform so the player can rate the game.
  void RateGame();
  bool CheckInternetAvailability() const;
  // 1234567 -> "1,234,567".
  static std::string NumberToStringCommaNumber(int number);

  // World pop-ups: take an object from a pool, place it over `targetTransform` (plus the
  // offset) and hand it over or start its animation.
  engine::GameObject* GetWorldUIProgressBarFromPool(PoolController::PoolType poolType,
                                                    engine::Transform* parentTransformContainer,
                                                    engine::Transform* targetTransform,
                                                    const engine::Vector3& targetBufferPosition);
  // An image-and-text pop-up over the target, on the world's pop-up layer, showing
  // `textContent`; it returns to its pool when its animation ends.
  void DisplayWorldUIImageAndTextAndPool(engine::Transform* targetTransform,
                                         const engine::Vector3& targetBufferPosition, std::string_view textContent);
  // A pop-up of `poolType` over the target, under `parentTransformContainer`; it returns
  // to `poolType` when its animation ends. The first form also sets its text label.
  void DisplayWorldUIGameObjectAndPool(PoolController::PoolType poolType, engine::Transform* parentTransformContainer,
                                       engine::Transform* targetTransform, const engine::Vector3& targetBufferPosition,
                                       std::string_view textContent);
  void DisplayWorldUIGameObjectAndPool(PoolController::PoolType poolType, engine::Transform* parentTransformContainer,
                                       engine::Transform* targetTransform, const engine::Vector3& targetBufferPosition);

  int GamePlayCounter() const { return _gamePlayCounter; }
  int GameOverCounter() const { return _gameOverCounter; }
  const std::string& CurrencyName() const { return _currencyName; }
  const engine::Sprite& CurrencySprite() const { return _currencySprite; }
  engine::Text* CurrencyColorText() const { return _currencyColorText.Get(); }
  const engine::Sprite& DefaultIconSprite() const { return _defaultIconSprite; }
  UIViewCoin* GetUIViewCoin() const { return _uiViewCoin.Get(); }
  UIViewScore* GetUIViewScore() const { return _uiViewScore.Get(); }
  const engine::Color& CurrencyColor() const { return _currencyColor; }
  CurrencyColorType CurrentCurrencyColorType() const { return _currencyColorType; }
  CurrencyRewardVideoAdRewardAmountType CurrentCurrencyRewardVideoAdRewardAmountType() const {
    return _currencyRewardVideoAdRewardAmountType;
  }
  int CurrencyRewardVideoAdShopItemType() const { return _currencyRewardVideoAdShopItemType; }
  int CurrencyRewardVideoAdRewardAmount() const { return _currencyRewardVideoAdRewardAmount; }
  const engine::Color& RewardColor() const { return _rewardColor; }
  const engine::Color& WarningColor() const { return _warningColor; }
  BuildType Build() const { return _buildType; }
  int AppleID() const { return _appleID; }
  const std::string& AndroidURL() const { return _androidURL; }
  const std::string& IOSURL() const { return _iOSURL; }

 protected:
  // The scene loaded again: its settings, and its coin and score displays (the
  // interface is read again with it). A game paused in the old garden is over with
  // it, so time runs again.
  void RebindScene(const GameController& sceneCopy) override;

 private:
  void ApplyTargetFrameRate() const;
  void SaveGame() const;
  void UpdateCoinView(float duration) const;
  void UpdateScoreView(float duration) const;
  // Takes a pop-up, shows it and places it over the target under `parent`; null (with
  // a log line, the pop-up back in its pool) when it cannot be shown.
  engine::GameObject* TakePopUp(PoolController::PoolType poolType, engine::Transform* parent,
                                engine::Transform* targetTransform, const engine::Vector3& targetBufferPosition);
  void StartObjectPopUp(PoolController::PoolType poolType, engine::GameObject* popUp);

  // The scene's coin and score displays, told of every change; either may be absent.
  engine::Ref<UIViewCoin> _uiViewCoin;
  engine::Ref<UIViewScore> _uiViewScore;
  TargetFrameRateType _targetFrameRate = TargetFrameRateType::SixtyFramesPerSecond;
  bool _multiTouchEnabled = true;
  int _gamePlayCounter = 0;
  int _gameOverCounter = 0;
  engine::Sprite _currencySprite;
  std::string _currencyName;
  CurrencyColorType _currencyColorType = CurrencyColorType::MatchCurrencyTextColor;
  engine::Ref<engine::Text> _currencyColorText;
  engine::Color _currencyColor = engine::Color::White();
  CurrencyRewardVideoAdRewardAmountType _currencyRewardVideoAdRewardAmountType =
      CurrencyRewardVideoAdRewardAmountType::MatchShopItemTypePrice;
  int _currencyRewardVideoAdShopItemType = 1;
  int _currencyRewardVideoAdRewardAmount = 25;
  engine::Color _rewardColor = engine::Color::White();
  engine::Color _warningColor = engine::Color::White();
  BuildType _buildType = BuildType::DebugBuild;
  engine::Sprite _defaultIconSprite;
  int _appleID = 0;
  std::string _androidURL;
  std::string _iOSURL;
};

}  // namespace game
