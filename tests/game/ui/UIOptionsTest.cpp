/*
 * Launches the game and works its options and credits screens through widgets looked up by object
 * name, then checks the save record, the mixer decibels, the save file text and the pictures on
 * screen. The plain fixture uses the slider and toggle screen that the scene places; the derived
 * one adds a second options object with picture buttons, and both act on the same record and audio
 * channels. A screen has to be opened before its controls are clicked, and the music slider's
 * value is expected in the file only once the screen has been left.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/DesignerFiles.h"
#include "game/audio/AudioController.h"
#include "game/ui/UICredits.h"
#include "game/ui/UIOptions.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/scene/SceneFiles.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "support/GameLaunch.h"

namespace {

using game::AudioController;

// Gives null when Find returns no object or the object lacks the component. The tests dereference
// the result at once, so the name must belong to an object that Find can see at that moment.
template <class T>
T* Widget(const std::string& name) {
  engine::GameObject* object = engine::GameObject::Find(name);
  return object ? object->GetComponent<T>() : nullptr;
}

// The shipped game for a returning player (a debug build: past the age gate), with the
// options screen of sliders and toggles the scene places.
class UIOptionsTest : public testing_support::GameLaunch {
 protected:
  void SetUp() override {
    GameLaunch::SetUp();
    Launch(BuildType::DebugBuild);
  }
  // Asks the UI for the screen on each call, so no pointer is carried over a second Launch in the
  // same test.
  game::UIOptions& Options() { return *UI().GetUIOptions(); }
};

TEST_F(UIOptionsTest, TheMusicSliderAtPointThreeIsSavedOnLeavingAndAppliedAfterARestartPastTheGate) {
  ASSERT_TRUE(Click("Options Button"));
  ASSERT_EQ(UI().ActiveUI(), UIType::Options);
  EXPECT_EQ(Options().CurrentUIOptions(), game::UIOptions::UIOptionsType::Default);
  Widget<engine::Slider>("Music Slider")->SetValue(0.3f);  // as a drag ends, through the wired handler
  // The record follows the slider at once, while the file must still hold the old value two checks
  // further down.
  EXPECT_FLOAT_EQ(Record().BackgroundMusicVolume, 0.3f);
  EXPECT_EQ(ChannelDecibels("BGMControllerVolume"), AudioController::VolumeToDecibels(0.3f));
  // The search matches a prefix, so a file that writes 0.3f with more digits, such as 0.30000001,
  // is found as well.
  EXPECT_EQ(SaveFileText().find("\"BackgroundMusicVolume\": 0.3"), std::string::npos) << "not before leaving";

  ASSERT_TRUE(Click("Options Back Button"));
  EXPECT_EQ(UI().ActiveUI(), UIType::MainMenu);
  EXPECT_NE(SaveFileText().find("\"BackgroundMusicVolume\": 0.3"), std::string::npos) << SaveFileText();

  // The second launch reads the file written on leaving. The slider is then checked without
  // opening the options screen, so the launch itself must have put the saved value on it.
  Launch(BuildType::DebugBuild);
  EXPECT_EQ(ChannelDecibels("BGMControllerVolume"), AudioController::VolumeToDecibels(0.3f));
  EXPECT_FLOAT_EQ(Widget<engine::Slider>("Music Slider")->Value(), 0.3f);
}

TEST_F(UIOptionsTest, AfterAResetTheSlidersAndTogglesShowTheResetValues) {
  ASSERT_TRUE(Click("Options Button"));
  // Both values differ from the 1.0 expected after the reset, so the final checks cannot pass on
  // sliders that were never touched.
  Widget<engine::Slider>("Music Slider")->SetValue(0.3f);
  Widget<engine::Slider>("Sound Slider")->SetValue(0.5f);
  ASSERT_TRUE(Click("Vibration Toggle"));
  ASSERT_TRUE(Click("Tutorial Toggle"));
  // Both settings have to be off here, or the toggles would read as on at the end without any
  // reset.
  ASSERT_FALSE(Record().VibrateEnabled);
  ASSERT_FALSE(Record().TutorialEnabled);

  ASSERT_TRUE(Click("Reset Game Button"));
  ASSERT_EQ(UI().ActiveUI(), UIType::Confirm);
  ASSERT_TRUE(Click("Yes Button"));
  EXPECT_EQ(UI().ActiveUI(), UIType::MainMenu);
  EXPECT_FLOAT_EQ(Widget<engine::Slider>("Music Slider")->Value(), 1.0f);
  EXPECT_FLOAT_EQ(Widget<engine::Slider>("Sound Slider")->Value(), 1.0f);
  EXPECT_TRUE(Widget<engine::Toggle>("Vibration Toggle")->IsOn());
  EXPECT_TRUE(Widget<engine::Toggle>("Tutorial Toggle")->IsOn());
  // 0 dB is unity gain: the reset must reach the mixer too, not just the slider that had been set
  // to 0.5.
  EXPECT_EQ(ChannelDecibels("SFXControllerVolume"), 0.0f);
}

TEST_F(UIOptionsTest, TheTutorialQuestionSwitchesTheTutorialOnAndLeavesForTheMenu) {
  ASSERT_TRUE(Click("Options Button"));
  // The tutorial is switched off first so that answering yes has something to change.
  ASSERT_TRUE(Click("Tutorial Toggle"));
  ASSERT_FALSE(Record().TutorialEnabled);
  ASSERT_TRUE(Click("Replay Tutorial Button"));
  ASSERT_EQ(UI().ActiveUI(), UIType::Confirm);
  ASSERT_TRUE(Click("Yes Button"));
  EXPECT_TRUE(Record().TutorialEnabled);
  // Comparing the whole stack shows that both the question and the options screen beneath it are
  // gone, not merely covered by the menu.
  EXPECT_EQ(UI().UIStack(), (std::vector<UIType>{UIType::Display, UIType::MainMenu}));
  EXPECT_NE(SaveFileText().find("\"TutorialEnabled\": true"), std::string::npos);
}

// The options screen of on/off picture buttons, from its own designer file, over the
// same running game.
class UIOptionsImageTest : public UIOptionsTest {
 protected:
  // The base SetUp has to run first, since it launches the game that the copy joins. The copy then
  // gets one frame and a refresh, so its pictures and the channels are settled before a test reads
  // them.
  void SetUp() override {
    UIOptionsTest::SetUp();
    engine::GameObject* copy =
        engine::GameObject::Instantiate(*app::DesignerFiles().Template("UI Options Buttons"), nullptr);
    _buttons = copy->GetComponent<game::UIOptions>();
    Step();
    _buttons->UpdateGameUI();
  }
  const engine::Sprite& MusicPicture() { return Widget<engine::Image>("Music Button")->GetSprite(); }
  // The clicks started since the last call, each with what reached the speakers.
  std::vector<float> ClickGains() {
    // Only one-shot plays of the click clip are collected. Every record is then cleared, other
    // sounds included, so a second call sees only what started after the first.
    std::vector<float> gains;
    auto& audio = Engine().Module<engine::AudioSystem>();
    for (const engine::AudioPlayRecord& play : audio.RecordedPlays())
      if (play.oneShot && play.clip == "ButtonClick") gains.push_back(play.gain);
    audio.ClearRecordedPlays();
    return gains;
  }

  // Set in SetUp and owned by the instantiated object; the fixture never deletes it.
  game::UIOptions* _buttons = nullptr;
};

TEST_F(UIOptionsImageTest, TwoTapsOnTheMusicButtonReturnToTheStartingPictureAndVolumeAndLeaveTheSliderValue) {
  ASSERT_EQ(_buttons->CurrentUIOptions(), game::UIOptions::UIOptionsType::Image);
  // Writing to the record tells the mixer nothing, so the channel still reads 0 dB below. The 0.6
  // is neither full nor silent, so a button that overwrote the volume would show up in the last
  // check.
  Record().BackgroundMusicVolume = 0.6f;
  // The name is copied because the press changes the picture on the same image.
  const std::string on = MusicPicture().Name();
  EXPECT_EQ(ChannelDecibels("BGMControllerVolume"), 0.0f);

  Widget<engine::Button>("Music Button")->Press();
  EXPECT_NE(MusicPicture().Name(), on);
  EXPECT_FALSE(Record().BackgroundMusicEnabled);
  EXPECT_EQ(ChannelDecibels("BGMControllerVolume"), AudioController::VolumeToDecibels(0.0f));

  Widget<engine::Button>("Music Button")->Press();
  EXPECT_EQ(MusicPicture().Name(), on);
  // Switching on by button gives full volume, not the level for the 0.6 in the record.
  EXPECT_EQ(ChannelDecibels("BGMControllerVolume"), 0.0f);
  EXPECT_FLOAT_EQ(Record().BackgroundMusicVolume, 0.6f) << "the buttons leave the slider's volume alone";
}

TEST_F(UIOptionsImageTest, TheClickIsHeardWhenSoundGoesOffAndNotWhenItComesOn) {
  // Throws away the plays recorded during launch and set-up, so that the next call returns just
  // the one click.
  ClickGains();
  Widget<engine::Button>("Sound Button")->Press();
  ASSERT_FALSE(Record().SoundEffectsEnabled);
  const std::vector<float> off = ClickGains();
  ASSERT_EQ(off.size(), 1u);
  EXPECT_GT(off[0], 0.0f);
  EXPECT_EQ(Widget<engine::Image>("Sound Button")->GetSprite().Name(), "button_sound_off");
  Step();
  // The setting is already off, but the channel has to stay open for a while, or the click
  // confirming the press would be cut short. It is closed by the time 60 more frames have run.
  EXPECT_EQ(ChannelDecibels("SFXControllerVolume"), 0.0f) << "the click plays out";
  Step(60);
  EXPECT_EQ(ChannelDecibels("SFXControllerVolume"), AudioController::VolumeToDecibels(0.0f)) << "then quiet";

  Widget<engine::Button>("Sound Button")->Press();
  ASSERT_TRUE(Record().SoundEffectsEnabled);
  const std::vector<float> on = ClickGains();
  ASSERT_EQ(on.size(), 1u);
  // The click is still started, hence the size of 1, but it starts while the channel is down, so
  // its gain is exactly 0.
  EXPECT_EQ(on[0], 0.0f);
}

TEST_F(UIOptionsImageTest, VibrationAndTutorialButtonsSwitchTheirSettingAndPicture) {
  for (const char* name : {"Vibration Button", "Tutorial Button"}) {
    SCOPED_TRACE(name);
    // Comparing with the earlier name keeps the test independent of which picture stands for on.
    const std::string before = Widget<engine::Image>(name)->GetSprite().Name();
    Widget<engine::Button>(name)->Press();
    EXPECT_NE(Widget<engine::Image>(name)->GetSprite().Name(), before);
  }
  EXPECT_FALSE(Record().VibrateEnabled);
  EXPECT_FALSE(Record().TutorialEnabled);
}

TEST_F(UIOptionsTest, TheCreditsShowTheDeveloperAndTheBuildsCreditAndOfferTheVersion) {
  ASSERT_TRUE(Click("Credits Button"));
  ASSERT_EQ(UI().ActiveUI(), UIType::Credits);
  EXPECT_EQ(Widget<engine::Text>("Developer Title Text")->GetText(), "Developer");
  // Find doubles as the visibility check here: the credit for the other platform is expected to
  // come back as null.
  EXPECT_TRUE(engine::GameObject::Find("Android Developer Content Text"));
  EXPECT_FALSE(engine::GameObject::Find("iOS Developer Content Text")) << "the iOS credit is off on this build";
  ASSERT_TRUE(Click("Version Button"));
  EXPECT_EQ(UI().ActiveUI(), UIType::Info);
  EXPECT_EQ(Widget<engine::Text>("Info Title Text")->GetText(), "Version");
  // The info screen lies over the credits and has to be closed before their back button can be
  // used.
  ASSERT_TRUE(Click("OK Button"));
  ASSERT_TRUE(Click("Credits Back Button"));
  EXPECT_EQ(UI().ActiveUI(), UIType::MainMenu);
}

}  // namespace
