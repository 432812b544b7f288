/*
 * Keeps the coin bank and score in the save record and offers pause, vibration, store page and
 * pooled pop-ups to the rest of the game. A change to coins or score goes to the record first and
 * then to the display, with coins also saved in between. Pop-ups follow one path: take an object
 * from its pool, place it over the target, then let its animator run, and a failed step puts the
 * object back. The controllers and views it relies on are looked up at each call and may be
 * absent, in which case the call does little or nothing.
 */
#include "game/world/GameController.h"

#include <algorithm>
#include <cstdint>

#include "game/audio/AudioController.h"
#include "game/debug/Debug.h"
#include "game/pool/PoolWorldUIGameObjectAnimator.h"
#include "game/pool/PoolWorldUIImageAndTextAnimator.h"
#include "game/save/SaveGameController.h"
#include "game/world/UIViewCoin.h"
#include "game/world/UIViewScore.h"
#include "game/world/WorldController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/services/Application.h"
#include "platform/services/TextFormat.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

void GameController::DeclareFields(engine::Fields<GameController>& fields) {
  HF_FIELD(_targetFrameRate);
  HF_FIELD(_multiTouchEnabled);
  HF_FIELD(_currencySprite);
  HF_FIELD(_currencyName);
  HF_FIELD(_currencyColorType);
  HF_FIELD(_currencyColorText);
  HF_FIELD(_currencyColor);
  HF_FIELD(_currencyRewardVideoAdRewardAmountType);
  HF_FIELD(_currencyRewardVideoAdShopItemType).Range(0, 49);
  HF_FIELD(_currencyRewardVideoAdRewardAmount).Min(0);
  HF_FIELD(_rewardColor);
  HF_FIELD(_warningColor);
  HF_FIELD(_buildType);
  HF_FIELD(_defaultIconSprite);
  HF_FIELD(_appleID).Min(0);
  HF_FIELD(_androidURL);
  HF_FIELD(_iOSURL);
  HF_FIELD(_uiViewCoin);
  HF_FIELD(_uiViewScore);
}

void GameController::Start() {
  ApplyTargetFrameRate();
  engine::Input::SetMultiTouchEnabled(_multiTouchEnabled);
}

// The fields are copied first, because the frame rate and multi-touch calls below read the new
// values. The game counters are not among the declared designer fields.
void GameController::RebindScene(const GameController& sceneCopy) {
  engine::CopyDesignerFields(*this, sceneCopy);
  ResumeGame();
  ApplyTargetFrameRate();
  engine::Input::SetMultiTouchEnabled(_multiTouchEnabled);
}

// Frame rate and sync count are set as a pair, so that a change between 30 and 60 leaves no count
// behind from the other mode. Uncapped writes neither, so whatever was set before stays in force.
void GameController::ApplyTargetFrameRate() const {
  switch (_targetFrameRate) {
    case TargetFrameRateType::Uncapped:
      break;  // the engine's own pacing stays
    case TargetFrameRateType::ThirtyFramesPerSecond:
      engine::Time::SetTargetFrameRate(30);
      engine::Time::SetVSyncCount(2);
      break;
    case TargetFrameRateType::SixtyFramesPerSecond:
      engine::Time::SetTargetFrameRate(60);
      engine::Time::SetVSyncCount(0);
      break;
  }
}

// ---- coin bank and score ---------------------------------------------------

namespace {
// Points straight into the save controller's data, so a write through it changes the record
// itself. It is null without a save controller; callers must test it, and they fetch it anew for
// each operation instead of keeping it.
SaveGameData* Record() {
  SaveGameController* save = SaveGameController::Instance();
  return save ? &save->GetSaveGameData() : nullptr;
}
}  // namespace

void GameController::SaveGame() const {
  if (SaveGameController* save = SaveGameController::Instance()) save->SaveGame();
}

void GameController::UpdateCoinView(float duration) const {
  if (UIViewCoin* view = _uiViewCoin.Get()) view->UpdateCoinText(duration);
}

void GameController::UpdateScoreView(float duration) const {
  if (UIViewScore* view = _uiViewScore.Get()) view->UpdateScoreText(duration);
}

// The view is given only the duration and not the amount, so the record has to be changed before
// it is told. Without a record nothing is saved or shown.
void GameController::AddCoin(int amount, float duration) {
  SaveGameData* record = Record();
  if (!record) return;
  record->Coin += amount;
  SaveGame();
  UpdateCoinView(duration);
}

void GameController::RemoveCoin(int amount, float duration) {
  SaveGameData* record = Record();
  if (!record) return;
  // A bank of 30 less 50 gives -20, which becomes 0. The caller is not told about the shortfall,
  // so a purchase has to compare its price with Coin() beforehand.
  record->Coin = std::max(0, record->Coin - amount);
  SaveGame();
  UpdateCoinView(duration);
}

void GameController::SetCoin(int amount, float duration) {
  SaveGameData* record = Record();
  if (!record) return;
  record->Coin = std::max(0, amount);
  SaveGame();
  UpdateCoinView(duration);
}

// Runs without a save, unlike the coin methods, and leaves HighScore as it is; whoever ends a game
// has to see to both.
void GameController::AddScore(int amount, float duration) {
  SaveGameData* record = Record();
  if (!record) return;
  record->Score += amount;
  UpdateScoreView(duration);
}

void GameController::SetScore(int amount, float duration) {
  SaveGameData* record = Record();
  if (!record) return;
  record->Score = std::max(0, amount);
  UpdateScoreView(duration);
}

// A missing record reads as 0, which a caller cannot tell from an empty bank. Score and HighScore
// do the same.
int GameController::Coin() const {
  const SaveGameData* record = Record();
  return record ? record->Coin : 0;
}

int GameController::Score() const {
  const SaveGameData* record = Record();
  return record ? record->Score : 0;
}

int GameController::HighScore() const {
  const SaveGameData* record = Record();
  return record ? record->HighScore : 0;
}

// ---- counters, pause -------------------------------------------------------

void GameController::ResetGameCounters() {
  _gamePlayCounter = 0;
  _gameOverCounter = 0;
}

// The time scale is a single value and not a count of pauses: one ResumeGame ends the pause
// however many times PauseGame was called.
void GameController::PauseGame() { engine::Time::SetTimeScale(0.0f); }
void GameController::ResumeGame() { engine::Time::SetTimeScale(1.0f); }

std::string GameController::NumberToStringCommaNumber(int number) {
  return engine::TextFormat::Number(int64_t{number});
}

void GameController::Vibrate() {
  const SaveGameData* record = Record();
  // With no record the player's choice is unknown, and the device stays still.
  if (record && record->VibrateEnabled) engine::Application::Vibrate();
}

void GameController::RateGame() {
  if (AudioController* audio = AudioController::Instance())
    audio->PlaySoundEffect(AudioController::SoundEffectType::ButtonClick);
  using Platform = engine::Application::RuntimePlatform;
  switch (engine::Application::Platform()) {
    case Platform::IPhonePlayer:
      // The suffix starts with an ampersand, so the address in _iOSURL must already contain a
      // query part for it to extend.
      engine::Application::OpenURL(_iOSURL + "&action=write-review");
      break;
    case Platform::Android:
    // On a desktop the Android store page opens in the browser, as in the editor.
    case Platform::LinuxPlayer:
    case Platform::WindowsPlayer:
    case Platform::OSXPlayer:
      engine::Application::OpenURL(_androidURL);
      break;
    case Platform::Unknown:
      break;
  }
}

bool GameController::CheckInternetAvailability() const {
  return engine::Application::InternetReachability() != engine::Application::NetworkReachability::NotReachable;
}

// ---- world pop-ups ---------------------------------------------------------

engine::GameObject* GameController::GetWorldUIProgressBarFromPool(PoolController::PoolType poolType,
                                                                  engine::Transform* parentTransformContainer,
                                                                  engine::Transform* targetTransform,
                                                                  const engine::Vector3& targetBufferPosition) {
  // Unlike TakePopUp, this accepts a missing target, and then the bar's position is not set here.
  // The bar is handed over active and no animation is started, so the caller has to return it to
  // the pool of the same type.
  PoolController* pools = PoolController::Instance();
  engine::GameObject* taken = pools ? pools->GetPooledObject(poolType) : nullptr;
  if (!taken) return nullptr;
  taken->SetActive(true);
  engine::Transform* transform = taken->GetTransform();
  if (targetTransform) transform->SetPosition(targetTransform->Position() + targetBufferPosition);
  transform->SetParent(parentTransformContainer, true);
  return taken;
}

engine::GameObject* GameController::TakePopUp(PoolController::PoolType poolType, engine::Transform* parent,
                                              engine::Transform* targetTransform,
                                              const engine::Vector3& targetBufferPosition) {
  PoolController* pools = PoolController::Instance();
  // An empty pool gives null without a log line, since running out is no error in the call itself.
  engine::GameObject* taken = pools ? pools->GetPooledObject(poolType) : nullptr;
  if (!taken) return nullptr;
  // The object has already left its pool here, so it must go back before the early return or the
  // pool would be one short. The test comes before SetActive, so a refused pop-up is not switched
  // on.
  if (!parent || !targetTransform) {
    Debug::LogError("GameController - a " + std::string(PoolController::PoolTypeName(poolType)) +
                    " pop-up needs a parent and a target");
    pools->ReturnPooledObject(poolType, taken);
    return nullptr;
  }
  taken->SetActive(true);
  engine::Transform* transform = taken->GetTransform();
  transform->SetParent(parent, true);
  transform->SetPosition(targetTransform->Position() + targetBufferPosition);
  return taken;
}

void GameController::DisplayWorldUIImageAndTextAndPool(engine::Transform* targetTransform,
                                                       const engine::Vector3& targetBufferPosition,
                                                       std::string_view textContent) {
  constexpr PoolController::PoolType type = PoolController::PoolType::WorldUIImageAndText;
  WorldController* world = WorldController::Instance();
  // Without a world the layer is null, and TakePopUp then refuses the pop-up and puts it back.
  engine::Transform* layer = world ? world->PoolWorldUIContainerRectTransform() : nullptr;
  engine::GameObject* popUp = TakePopUp(type, layer, targetTransform, targetBufferPosition);
  if (!popUp) return;
  auto* animator = popUp->GetComponent<PoolWorldUIImageAndTextAnimator>();
  if (!animator) {
    Debug::LogError("GameController - the WorldUIImageAndText pop-up carries no animator");
    // The instance needs no null test here, because the pop-up was taken from that same controller
    // just above.
    PoolController::Instance()->ReturnPooledObject(type, popUp);
    return;
  }
  animator->StartAnimation(textContent);
}

void GameController::DisplayWorldUIGameObjectAndPool(PoolController::PoolType poolType,
                                                     engine::Transform* parentTransformContainer,
                                                     engine::Transform* targetTransform,
                                                     const engine::Vector3& targetBufferPosition,
                                                     std::string_view textContent) {
  engine::GameObject* popUp = TakePopUp(poolType, parentTransformContainer, targetTransform, targetBufferPosition);
  if (!popUp) return;
  // The text is set before the animation starts, so the pop-up does not begin with words from an
  // earlier use. A pop-up without a label is still shown.
  if (auto* label = popUp->GetComponentInChildren<engine::Text>()) label->SetText(textContent);
  StartObjectPopUp(poolType, popUp);
}

void GameController::DisplayWorldUIGameObjectAndPool(PoolController::PoolType poolType,
                                                     engine::Transform* parentTransformContainer,
                                                     engine::Transform* targetTransform,
                                                     const engine::Vector3& targetBufferPosition) {
  // No label is touched here, so any text the pooled object carries stays as it is.
  engine::GameObject* popUp = TakePopUp(poolType, parentTransformContainer, targetTransform, targetBufferPosition);
  if (popUp) StartObjectPopUp(poolType, popUp);
}

// Expects a pop-up that TakePopUp has already placed and switched on, taken from the pool named by
// poolType. Passing another type would send the object to the wrong pool.
void GameController::StartObjectPopUp(PoolController::PoolType poolType, engine::GameObject* popUp) {
  auto* animator = popUp->GetComponent<PoolWorldUIGameObjectAnimator>();
  if (!animator) {
    Debug::LogError("GameController - the " + std::string(PoolController::PoolTypeName(poolType)) +
                    " pop-up carries no animator");
    PoolController::Instance()->ReturnPooledObject(poolType, popUp);
    return;
  }
  // The animator has to know its pool before it starts, because it is the one that returns the
  // object when the animation ends.
  animator->SetReturnPoolType(poolType);
  animator->StartAnimation();
}

}  // namespace game
