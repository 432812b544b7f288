/*
 * Closes a game in one pass through Display: the final score goes to the score display, the save
 * record, the labels and the ads, and then the game is paused. The save record is the shared
 * state, and each helper fetches it again from the save controller. Hide undoes the lasting
 * effects by resuming the game, hiding the banner and clearing the sweat particles.
 */
#include "game/ui/UIGameOver.h"

#include "game/ads/AdController.h"
#include "game/audio/AudioController.h"
#include "game/save/SaveGameController.h"
#include "game/world/GameController.h"
#include "platform/core/GameObject.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Text.h"

namespace game {

void UIGameOver::DeclareFields(engine::Fields<UIGameOver>& fields) {
  HF_FIELD(_scoreText);
  HF_FIELD(_highScoreText);
  HF_FIELD(_scoreWord);
  HF_FIELD(_highScoreWord);
  HF_FIELD(_animator);
  HF_FIELD(_sweatParticleSystems);
}

void UIGameOver::Display(bool displayUIBackground) {
  DisplayContract(displayUIBackground);
  GameController* game = GameController::Instance();
  SaveGameController* save = SaveGameController::Instance();
  // The score display jumps to the final score at once.
  if (game && save) game->SetScore(save->GetSaveGameData().Score, 0.0f);
  // Must come before SetHighScoreText, which reads the high score back from the record; the other
  // way round, a new best would show the old number.
  RecordHighScore();
  SetScoreText();
  SetHighScoreText();
  if (AudioController* audio = AudioController::Instance()) audio->SetAudioToNormalValue();
  if (game) game->IncrementGameOverCounter();
  RecordScoreInList();
  ShowAds();
  if (game) game->PauseGame();
  if (engine::Animator* animator = _animator.Get()) animator->SetTrigger("GameOver");
  SetSweat(true);
}

void UIGameOver::RecordHighScore() const {
  SaveGameController* save = SaveGameController::Instance();
  if (!save) return;
  SaveGameData& record = save->GetSaveGameData();
  // A tie is no new record: 500 against 500 returns here, without a write to the file.
  if (record.HighScore >= record.Score) return;
  record.HighScore = record.Score;
  save->SaveGame();
}

void UIGameOver::RecordScoreInList() const {
  SaveGameController* save = SaveGameController::Instance();
  if (!save) return;
  SaveGameData& record = save->GetSaveGameData();
  // Newest first; the oldest beyond ten drops out.
  std::vector<int>& scores = record.GameOverScoreList;
  scores.insert(scores.begin(), record.Score);
  // One score goes in per call, so one removal is enough: ten become eleven, and the last is
  // dropped.
  if (scores.size() > MaxGameOverScores) scores.pop_back();
  save->SaveGame();
}

void UIGameOver::ShowAds() const {
  AdController* ads = AdController::Instance();
  if (!ads) return;
  ads->CheckInternetConnectionAndRequest();
  // The banner is taken down before the interstitial is requested and asked for again afterwards.
  ads->HideBanner();
  ads->DisplayInterstitial();
  ads->DisplayBanner();
}

void UIGameOver::Hide(bool hideUIBackground) {
  HideContract(hideUIBackground);
  // Pairs with PauseGame in Display; without it the game would stay paused after this screen
  // closes.
  if (GameController* game = GameController::Instance()) game->ResumeGame();
  if (AdController* ads = AdController::Instance()) ads->HideBanner();
  if (engine::Animator* animator = _animator.Get()) animator->SetTrigger("End");
  SetSweat(false);
}

void UIGameOver::SetSweat(bool on) const {
  for (const engine::Ref<engine::ParticleSystem>& sweat : _sweatParticleSystems) {
    engine::ParticleSystem* effect = sweat.Get();
    if (!effect) continue;
    if (on) {
      // The object is activated before Play because an inactive particle system does not run.
      effect->GetGameObject()->SetActive(true);
      effect->Play();
    } else {
      // Clearing as well as stopping removes the drops already in the air, so none are left over
      // for the next showing.
      effect->Stop(true, engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
      effect->GetGameObject()->SetActive(false);
    }
  }
}

void UIGameOver::SetScoreText() {
  const SaveGameController* save = SaveGameController::Instance();
  if (engine::Text* label = _scoreText.Get(); label && save)
    label->SetText(_scoreWord + " " + GameController::NumberToStringCommaNumber(save->GetSaveGameData().Score));
}

void UIGameOver::SetHighScoreText() {
  const SaveGameController* save = SaveGameController::Instance();
  if (engine::Text* label = _highScoreText.Get(); label && save)
    label->SetText(_highScoreWord + " " + GameController::NumberToStringCommaNumber(save->GetSaveGameData().HighScore));
}

}  // namespace game
