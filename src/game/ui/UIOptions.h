#pragma once

#include "game/ui/UIScreen.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/render/Sprite.h"
#include "platform/scene/EnumNames.h"
#include "platform/scene/Fields.h"

namespace engine {
class Image;
class Slider;
class Toggle;
}  // namespace engine

namespace game {

// The options screen: music and sound-effect volume, vibration and the tutorial, the
// question whether to replay the tutorial and the one whether to reset the game. Every
// control writes its value into the save record at once and applies it; the record is
// written to the file when the screen is hidden. The scene picks one of two looks:
// sliders and toggles (Default), or four on/off picture buttons (Image).
class UIOptions : public engine::Cloneable<UIOptions, UIScreen> {
 public:
  HF_DESIGNER_FIELDS(UIOptions);

  enum class UIOptionsType { Default, Image };
  HF_DESCRIBE_NESTED_ENUM(UIOptionsType, Default, Image)

  void Display(bool displayUIBackground) override;
  void Hide(bool hideUIBackground) override;
  UIController::UIType ScreenType() const override { return UIController::UIType::Options; }

  UIOptionsType CurrentUIOptions() const { return _uiOptionsType; }

  // The whole save record applied to the audio and the controls.
  void UpdateGameUI();

  // The sliders' handlers.
  void SetBackgroundMusicVolume(float volume);
  void SetSoundEffectsVolume(float volume);
  // The buttons' and toggles' handlers.
  void SwitchBackgroundMusic();
  // The click is played before the switch takes effect: heard when sound goes off (the
  // effects go quiet once it has played out), not when it comes on.
  void SwitchSoundEffects();
  void SwitchVibrate();
  void SwitchTutorial();
  void ConfirmEnableTutorial();
  void ConfirmResetGame();
  void GodMode() {}

  // One setting applied to the audio and its control.
  void SetupBackgroundMusic();
  void SetupSoundEffects();
  void SetupVibrate();
  void SetupTutorial();

 private:
  bool ImageStyle() const { return _uiOptionsType == UIOptionsType::Image; }
  engine::Routine SilenceEffectsAfterTheClick(float seconds);
  void SetImage(const engine::Ref<engine::Image>& image, bool on, const engine::Sprite& onSprite,
                const engine::Sprite& offSprite) const;

  UIOptionsType _uiOptionsType = UIOptionsType::Default;
  engine::Ref<engine::Slider> _backgroundMusicSlider;
  engine::Ref<engine::Slider> _soundEffectsSlider;
  engine::Ref<engine::Toggle> _vibrateToggle;
  engine::Ref<engine::Toggle> _tutorialToggle;
  engine::Ref<engine::Image> _musicImage;
  engine::Ref<engine::Image> _soundImage;
  engine::Ref<engine::Image> _vibrateImage;
  engine::Ref<engine::Image> _tutorialImage;
  engine::Sprite _musicOnSprite;
  engine::Sprite _musicOffSprite;
  engine::Sprite _soundOnSprite;
  engine::Sprite _soundOffSprite;
  engine::Sprite _vibrateOnSprite;
  engine::Sprite _vibrateOffSprite;
  engine::Sprite _tutorialOnSprite;
  engine::Sprite _tutorialOffSprite;
  engine::RoutineHandle _soundOffRoutine;
};

}  // namespace game
