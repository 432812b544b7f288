#include "ui/UIFirstScreenRelease.h"

#include "audio/AudioController.h"
#include "ui/UIController.h"

namespace game {

void UIFirstScreenRelease::DeclareFields(engine::Fields<UIFirstScreenRelease>&) {}

void UIFirstScreenRelease::Start() {
  // The player's sound settings, then the music from the first track of its cycle.
  if (AudioController* audio = AudioController::Instance()) {
    audio->SetAudioToNormalValue();
    audio->StopAllBackgroundMusic();
    audio->PlayBackgroundMusic(audio->FirstBackgroundMusicToPlay());
  }
  UIController* ui = UIController::Instance();
  if (!ui) return;
  if (ui->FirstUI() == UIController::FirstUIType::Game)
    ui->DisplayUIGame();
  else
    ui->DisplayUIMainMenu();
}

}  // namespace game
