/*
 * Keeps three things in step for each setting: the save record, the audio and the control on
 * screen. A handler changes the record first and then calls the matching Setup method, which reads
 * the record back and applies it; the two volume handlers set the audio directly, as the slider
 * already shows the value. The picture look works from the on/off flags, while the slider look
 * works from the stored volumes. Switching effects off in the picture look is the one delayed
 * case, run by a coroutine. Without a save controller there is no record, and the Setup methods
 * change nothing.
 */
#include "game/ui/UIOptions.h"

#include "game/audio/AssetController.h"
#include "game/audio/AudioAsset.h"
#include "game/audio/AudioController.h"
#include "game/save/SaveGameController.h"
#include "game/ui/UIConfirm.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace game {

namespace {
void PlayClick() {
  if (AudioController* audio = AudioController::Instance())
    audio->PlaySoundEffect(AudioController::SoundEffectType::ButtonClick);
}

// How long the click of a tap sounds, in seconds (0 without a sound table).
float ClickLength() {
  const AssetController* assets = AssetController::Instance();
  const AudioAsset* table = assets ? assets->GetAudioAsset() : nullptr;
  const SoundEffectData* click =
      table ? table->FindSoundEffect(AudioController::SoundEffectType::ButtonClick) : nullptr;
  // A click entry without a clip also counts as zero seconds.
  return click && click->AudioClip ? click->AudioClip->Length() : 0.0f;
}

// The record the controls write into; a scene without a save controller has none.
SaveGameData* Record() {
  SaveGameController* save = SaveGameController::Instance();
  // Points into the save controller's own data, so a write through it is what the next SaveGame
  // stores.
  return save ? &save->GetSaveGameData() : nullptr;
}
}  // namespace

void UIOptions::DeclareFields(engine::Fields<UIOptions>& fields) {
  HF_FIELD(_uiOptionsType);
  HF_FIELD(_backgroundMusicSlider);
  HF_FIELD(_soundEffectsSlider);
  HF_FIELD(_vibrateToggle);
  HF_FIELD(_tutorialToggle);
  HF_FIELD(_musicImage);
  HF_FIELD(_soundImage);
  HF_FIELD(_vibrateImage);
  HF_FIELD(_tutorialImage);
  HF_FIELD(_musicOnSprite);
  HF_FIELD(_musicOffSprite);
  HF_FIELD(_soundOnSprite);
  HF_FIELD(_soundOffSprite);
  HF_FIELD(_vibrateOnSprite);
  HF_FIELD(_vibrateOffSprite);
  HF_FIELD(_tutorialOnSprite);
  HF_FIELD(_tutorialOffSprite);
  fields.Action("SetBackgroundMusicVolume", &UIOptions::SetBackgroundMusicVolume);
  fields.Action("SetSoundEffectsVolume", &UIOptions::SetSoundEffectsVolume);
  fields.Action("SwitchBackgroundMusic", &UIOptions::SwitchBackgroundMusic);
  fields.Action("SwitchSoundEffects", &UIOptions::SwitchSoundEffects);
  fields.Action("SwitchVibrate", &UIOptions::SwitchVibrate);
  fields.Action("SwitchTutorial", &UIOptions::SwitchTutorial);
  fields.Action("ConfirmEnableTutorial", &UIOptions::ConfirmEnableTutorial);
  fields.Action("ConfirmResetGame", &UIOptions::ConfirmResetGame);
  fields.Action("GodMode", &UIOptions::GodMode);
}

void UIOptions::Display(bool displayUIBackground) { DisplayContract(displayUIBackground); }

void UIOptions::Hide(bool hideUIBackground) {
  HideContract(hideUIBackground);
  // The handlers change the record in memory only; this one write covers everything altered while
  // the screen was up, however often a slider moved.
  if (SaveGameController* save = SaveGameController::Instance()) save->SaveGame();
}

void UIOptions::UpdateGameUI() {
  // Each of the four reads the record afresh and can run alone, so their order does not matter.
  SetupBackgroundMusic();
  SetupSoundEffects();
  SetupVibrate();
  SetupTutorial();
}

// ---- handlers --------------------------------------------------------------------

void UIOptions::SetBackgroundMusicVolume(float volume) {
  // Runs with or without a record, so the slider is still heard in a scene that has no save
  // controller.
  if (AudioController* audio = AudioController::Instance()) audio->SetBackgroundMusicVolume(volume);
  if (SaveGameData* record = Record()) record->BackgroundMusicVolume = volume;
}

void UIOptions::SetSoundEffectsVolume(float volume) {
  if (AudioController* audio = AudioController::Instance()) audio->SetSoundEffectsVolume(volume);
  if (SaveGameData* record = Record()) record->SoundEffectsVolume = volume;
}

void UIOptions::SwitchBackgroundMusic() {
  PlayClick();
  // Flips only the flag. The stored volume stays as it was, so the slider look keeps its level.
  if (SaveGameData* record = Record()) record->BackgroundMusicEnabled = !record->BackgroundMusicEnabled;
  SetupBackgroundMusic();
}

void UIOptions::SwitchSoundEffects() {
  PlayClick();
  SaveGameData* record = Record();
  if (record) record->SoundEffectsEnabled = !record->SoundEffectsEnabled;
  // Drops the wait of an earlier tap. With a click of 0.3 seconds and taps at 0, 0.1 and 0.2 (off,
  // on, off), the first wait would otherwise end at 0.3 and cut the third click after 0.1 seconds.
  StopCoroutine(_soundOffRoutine);
  // Only the picture look takes its effects volume from this flag, so only there does switching
  // off silence anything and need the delay.
  if (ImageStyle() && record && !record->SoundEffectsEnabled) {
    // The button shows "off" at once; the effects go quiet when the tap's click is over,
    // so the player hears it rather than a click cut off after a frame.
    SetImage(_soundImage, false, _soundOnSprite, _soundOffSprite);
    _soundOffRoutine = StartCoroutine(SilenceEffectsAfterTheClick(ClickLength()));
    // SetupSoundEffects must not run yet, as it would set the volume to 0 at once.
    return;
  }
  SetupSoundEffects();
}

engine::Routine UIOptions::SilenceEffectsAfterTheClick(float seconds) {
  // Real time rather than game time, so the wait also ends while game time is stopped.
  co_await engine::WaitForSecondsRealtime{seconds};
  // Applies what the record says now instead of forcing silence, so the flag stays the one source
  // of the state.
  SetupSoundEffects();
}

void UIOptions::SwitchVibrate() {
  PlayClick();
  if (SaveGameData* record = Record()) {
    // A picture button has no state of its own, so the flag is flipped. A toggle has already
    // changed when its handler runs, so its value is copied; flipping could leave the record
    // opposite to what is shown. With no toggle set, the record stays as it is.
    if (ImageStyle())
      record->VibrateEnabled = !record->VibrateEnabled;
    else if (const engine::Toggle* toggle = _vibrateToggle.Get())
      record->VibrateEnabled = toggle->IsOn();
  }
  SetupVibrate();
}

void UIOptions::SwitchTutorial() {
  PlayClick();
  if (SaveGameData* record = Record()) {
    // Same rule as for vibration: flip for a picture button, copy from a toggle.
    if (ImageStyle())
      record->TutorialEnabled = !record->TutorialEnabled;
    else if (const engine::Toggle* toggle = _tutorialToggle.Get())
      record->TutorialEnabled = toggle->IsOn();
  }
  SetupTutorial();
}

void UIOptions::ConfirmEnableTutorial() {
  // Changes no setting here; the question and what follows from the answer belong to the confirm
  // dialog.
  if (UIController* ui = UIController::Instance())
    if (UIConfirm* confirm = ui->GetUIConfirm()) confirm->EnableTutorial();
}

void UIOptions::ConfirmResetGame() {
  // As above, the record is not touched from this screen.
  if (UIController* ui = UIController::Instance())
    if (UIConfirm* confirm = ui->GetUIConfirm()) confirm->ResetGame();
}

// ---- applying one setting --------------------------------------------------------

void UIOptions::SetImage(const engine::Ref<engine::Image>& image, bool on, const engine::Sprite& onSprite,
                         const engine::Sprite& offSprite) const {
  if (engine::Image* shown = image.Get()) shown->SetSprite(on ? onSprite : offSprite);
}

void UIOptions::SetupBackgroundMusic() {
  const SaveGameData* record = Record();
  AudioController* audio = AudioController::Instance();
  if (!record) return;
  if (ImageStyle()) {
    // The picture look knows only full volume or silence: on gives 1.0 and off gives 0.0, whatever
    // level is stored in BackgroundMusicVolume.
    if (audio) audio->SetBackgroundMusicVolume(record->BackgroundMusicEnabled ? 1.0f : 0.0f);
    SetImage(_musicImage, record->BackgroundMusicEnabled, _musicOnSprite, _musicOffSprite);
    return;
  }
  if (audio) audio->SetBackgroundMusicVolume(record->BackgroundMusicVolume);
  // Without notifying, because the slider's change handler would otherwise be called for a value
  // that has just come from the record.
  if (engine::Slider* slider = _backgroundMusicSlider.Get())
    slider->SetValueWithoutNotify(record->BackgroundMusicVolume);
}

void UIOptions::SetupSoundEffects() {
  const SaveGameData* record = Record();
  AudioController* audio = AudioController::Instance();
  if (!record) return;
  if (ImageStyle()) {
    // Also reached from the delayed routine, where this is the step that finally silences the
    // effects.
    if (audio) audio->SetSoundEffectsVolume(record->SoundEffectsEnabled ? 1.0f : 0.0f);
    SetImage(_soundImage, record->SoundEffectsEnabled, _soundOnSprite, _soundOffSprite);
    return;
  }
  // The slider look ignores SoundEffectsEnabled: a stored volume of 0.4 is applied as 0.4 even
  // when the flag is off.
  if (audio) audio->SetSoundEffectsVolume(record->SoundEffectsVolume);
  if (engine::Slider* slider = _soundEffectsSlider.Get()) slider->SetValueWithoutNotify(record->SoundEffectsVolume);
}

void UIOptions::SetupVibrate() {
  const SaveGameData* record = Record();
  if (!record) return;
  // There is no audio to adjust for this setting; only the control is brought into line with the
  // flag.
  if (ImageStyle())
    SetImage(_vibrateImage, record->VibrateEnabled, _vibrateOnSprite, _vibrateOffSprite);
  else if (engine::Toggle* toggle = _vibrateToggle.Get())
    toggle->SetIsOnWithoutNotify(record->VibrateEnabled);
}

void UIOptions::SetupTutorial() {
  const SaveGameData* record = Record();
  if (!record) return;
  if (ImageStyle())
    SetImage(_tutorialImage, record->TutorialEnabled, _tutorialOnSprite, _tutorialOffSprite);
  else if (engine::Toggle* toggle = _tutorialToggle.Get())
    toggle->SetIsOnWithoutNotify(record->TutorialEnabled);
}

}  // namespace game
