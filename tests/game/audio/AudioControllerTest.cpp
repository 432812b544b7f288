/*
 * Checks how game music and sound effects are started, limited, silenced and cycled, reading
 * results from the audio system's record of plays, the mixer's exposed parameters and the log. The
 * fixture prepares the save record and the interface first, and a test then calls MakeController
 * before it uses the helpers that read _audio. Time moves only when a test steps frames, so a
 * track's end or the next track's start is seen after a Step, while an effect is recorded within
 * the call itself. The last tests turn to the sound table: which mistakes it refuses and that the
 * shipped one is complete.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "game/audio/AssetController.h"
#include "game/audio/AudioAsset.h"
#include "game/audio/AudioController.h"
#include "game/debug/DebugFile.h"
#include "game/debug/DebugTestSupport.h"
#include "game/privacy/UIPrivacyController.h"
#include "game/save/SaveGameController.h"
#include "game/ui/UIController.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/sdl/SdlAudioDevice.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/services/DesignerData.h"

namespace {

using game::AudioController;
using Music = AudioController::BackgroundMusicType;
using Effect = AudioController::SoundEffectType;

// The controllers the audio controller works with, on the shipped sound table, with
// every play recorded; a log file to read its messages from.
class AudioControllerTest : public debug_test::DebugFixture {
 protected:
  // The audio controller is left out here because a test may want its own table or output device
  // in place first. Recording is switched on before any sound can start, so the record holds a
  // test's plays from the first one.
  void SetUp() override {
    DebugFixture::SetUp();
    MakeDebugObject()->AddComponent<game::DebugFile>();
    Audio().SetRecordingPlays(true);
    engine::GameObject::Create("Save Game Controller")->AddComponent<game::SaveGameController>();
    _ui = engine::GameObject::Create("UI Controller")->AddComponent<game::UIController>();
  }

  // The registry and the controller, created as the game scene creates them; a table of
  // our own replaces the shipped one when given.
  AudioController* MakeController(const char* table = nullptr) {
    engine::GameObject* assets = engine::GameObject::Create("Asset Controller");
    // The registry's object stays inactive until the table is set, so a given table is already in
    // place when the registry becomes active. The audio controller is created after that, with the
    // registry ready.
    assets->SetActive(false);
    auto* registry = assets->AddComponent<game::AssetController>();
    if (table != nullptr)
      registry->SetAudioAsset(game::AudioAsset::FromData(
          engine::DesignerData::FromJson(nlohmann::ordered_json::parse(table), "test-sounds.json")));
    assets->SetActive(true);
    engine::GameObject* host = engine::GameObject::Create("Audio Controller");
    host->AddComponent<engine::AudioListener>();
    _audio = host->AddComponent<AudioController>();
    return _audio;
  }

  engine::AudioSystem& Audio() { return Engine().Module<engine::AudioSystem>(); }
  // This is the system's own growing list, not the plays since the last call: counts taken from it
  // include earlier plays until ClearRecordedPlays empties it.
  const std::vector<engine::AudioPlayRecord>& Plays() { return Audio().RecordedPlays(); }
  // The clips played so far, in order, of one mixer group.
  std::vector<std::string> Played(const std::string& group) {
    std::vector<std::string> clips;
    for (const engine::AudioPlayRecord& play : Plays())
      if (play.group == group) clips.push_back(play.clip);
    return clips;
  }
  // Needs MakeController first. The start value of 1.0 lies above every level the tests expect,
  // all of them 0 dB or lower, so a failed lookup cannot pass for a right answer.
  float Parameter(const char* name) {
    float decibels = 1.0f;
    EXPECT_TRUE(_audio->AudioMixer()->GetFloat(name, decibels)) << name;
    return decibels;
  }
  // Runs frames of half a second until the music has started `count` times in all.
  void RunUntilMusicStarts(size_t count) {
    // The limit of 2000 frames at 0.5 s allows 1000 s of game time. When it runs out the loop just
    // ends, and the caller's own expectation on the plays reports the failure.
    for (int frame = 0; frame < 2000 && Played("Music").size() < count; ++frame) Step(1, 0.5);
  }
  int PlayingEffectSources() const {
    int playing = 0;
    for (const auto& source : _audio->SoundEffectsAudioSources())
      if (source->IsPlaying()) ++playing;
    return playing;
  }

  game::UIController* _ui = nullptr;
  AudioController* _audio = nullptr;
};

TEST(AudioControllerVolumeTest, VolumeTurnsIntoDecibelsRaisedToE) {
  struct Case {
    float volume;
    float decibels;
  };
  // The decibels are 20 * log10(volume) times e: for 0.5 that is -6.02 * 2.718 = -16.37, and for
  // 0.1 it is -20 * 2.718 = -54.37. Zero and negative volumes give -80, which is not a floor for
  // the others, as 0.01 goes down to -108.73.
  for (const Case& c : {Case{1.0f, 0.0f}, Case{0.5f, -16.37f}, Case{0.25f, -32.73f}, Case{0.1f, -54.37f},
                        Case{0.0f, -80.0f}, Case{0.01f, -108.73f}, Case{-0.5f, -80.0f}}) {
    SCOPED_TRACE(c.volume);
    EXPECT_NEAR(AudioController::VolumeToDecibels(c.volume), c.decibels, 0.005f);
  }
  EXPECT_EQ(AudioController::VolumeToDecibels(0.0f), -80.0f) << "silence is exactly -80 dB";
  EXPECT_EQ(AudioController::VolumeToDecibels(1.0f), 0.0f);
}

TEST_F(AudioControllerTest, ChannelVolumesGoToTheExposedParametersAndFollowTheSaveRecord) {
  MakeController();
  _audio->SetBackgroundMusicVolume(0.5f);
  _audio->SetSoundEffectsVolume(0.0f);
  EXPECT_NEAR(Parameter("BGMControllerVolume"), -16.37f, 0.005f);
  EXPECT_EQ(Parameter("SFXControllerVolume"), -80.0f);

  // Taken by reference, so the assignments below change the record that SetAudioToNormalValue
  // reads.
  game::SaveGameData& save = game::SaveGameController::Instance()->GetSaveGameData();
  save.BackgroundMusicVolume = 0.25f;
  save.SoundEffectsVolume = 1.0f;
  save.BackgroundMusicEnabled = false;
  save.SoundEffectsEnabled = true;
  _audio->SetAudioToNormalValue();  // the sliders of the options screen
  EXPECT_NEAR(Parameter("BGMControllerVolume"), -32.73f, 0.005f);
  EXPECT_EQ(Parameter("SFXControllerVolume"), 0.0f);
  // The same record read through its switches: the disabled music goes to -80 dB although its
  // volume is 0.25, and the enabled effects go to 0 dB.
  _audio->SetAudioToNormalValue(AudioController::VolumeStyle::OnOffButtons);
  EXPECT_EQ(Parameter("BGMControllerVolume"), -80.0f);
  EXPECT_EQ(Parameter("SFXControllerVolume"), 0.0f);

  // Silenced, the music runs on unheard.
  _audio->PlayBackgroundMusic(Music::BackgroundMusic1);
  _audio->StopAudio();
  EXPECT_EQ(Parameter("BGMControllerVolume"), -80.0f);
  EXPECT_EQ(Parameter("SFXControllerVolume"), -80.0f);
  Step(10);
  EXPECT_TRUE(_audio->BackgroundMusicAudioSources()[0]->IsPlaying());
  // The gain must be exactly zero. Plain conversion of -80 dB would give 10^(-80/20) = 0.0001,
  // which is faint but not silent.
  EXPECT_EQ(_audio->BackgroundMusicAudioSources()[0]->OutputAudioMixerGroup()->Gain(), 0.0f);
}

TEST_F(AudioControllerTest, AtCreationTheOutputIsAskedForASixtyFourSampleBufferAndEveryTrackGetsASource) {
  MakeController();
  EXPECT_EQ(Audio().Configuration().dspBufferSize, AudioController::RequestedDspBufferSize);
  ASSERT_EQ(_audio->BackgroundMusicAudioSources().size(), 2u);
  for (const auto& source : _audio->BackgroundMusicAudioSources()) {
    EXPECT_FALSE(source->IsPlaying()) << "the music waits to be started";
    EXPECT_FALSE(source->Loop());
    EXPECT_TRUE(source->IgnoreListenerVolume());
    EXPECT_EQ(source->Rolloff(), engine::AudioSource::RolloffMode::Linear);
    EXPECT_EQ(source->OutputAudioMixerGroup(), _audio->BackgroundMusicAudioMixerGroup());
    EXPECT_EQ(source->GetGameObject(), _audio->GetGameObject()) << "on the listener's object";
  }
  ASSERT_EQ(_audio->SoundEffectsAudioSources().size(), 15u) << "every effect source is made at once, none in play";
  for (const auto& source : _audio->SoundEffectsAudioSources()) {
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FALSE(source->PlayOnAwake());
    EXPECT_EQ(source->Rolloff(), engine::AudioSource::RolloffMode::Linear);
  }
  // Ten seconds of frames at a sixtieth of a second each, enough to show up a start that is merely
  // delayed.
  Step(600);
  EXPECT_TRUE(Plays().empty()) << "the music does not start by itself";
}

TEST_F(AudioControllerTest, TheBufferSizeTheOutputMixesWithIsLoggedOnce) {
  // The device has to be in place before the controller is created, because the controller asks
  // for its buffer size at creation.
  Audio().SetDevice(engine::SdlAudioDevice::Open({}));  // an output that mixes: SDL's dummy driver
  MakeController();
  // The output mixes on its own thread (the dummy driver too); wait for its first mix.
  for (int i = 0; i < 200 && Audio().Device().ObtainedBufferSize() == 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // The expected text is built from the size the device reports, since an output need not grant
  // the size it was asked for. Waiting for it is bounded at 200 * 10 ms, about two seconds of real
  // time.
  const int obtained = Audio().Device().ObtainedBufferSize();
  ASSERT_GT(obtained, 0);
  // Several frames run after the size is known, so a message repeated every frame would be counted
  // more than once.
  Step(3);
  int lines = 0;
  for (const std::string& line : LogLines())
    if (line.find("the sound output mixes " + std::to_string(obtained) + " samples") != std::string::npos) ++lines;
  EXPECT_EQ(lines, 1);
}

TEST_F(AudioControllerTest, SixteenEffectsInOneFrameWhileTheEarlierStillPlayGiveFifteen) {
  MakeController();
  // One frame takes the clock past the first hundredth of a second after the scene load, in which
  // effects are dropped.
  Step();
  // No frame passes between the calls, so no source can finish and become free: calls 1 to 15 take
  // a source each and call 16 finds none.
  for (int i = 0; i < 16; ++i) _audio->PlaySoundEffect(Effect::Explosion);
  EXPECT_EQ(Played("Effects").size(), 15u) << "the sixteenth is dropped";
  EXPECT_EQ(_audio->SoundEffectsAudioSources().size(), 15u);
  EXPECT_EQ(PlayingEffectSources(), 15);
  for (const engine::AudioPlayRecord& play : Plays()) {
    EXPECT_EQ(play.clip, "Explosion");
    EXPECT_TRUE(play.oneShot);
    EXPECT_GE(play.pitch, 0.95f);
    EXPECT_LE(play.pitch, 1.02f);
  }

  // Once they have ended, the sources are used again and no more are made.
  Step(120);
  EXPECT_EQ(PlayingEffectSources(), 0);
  _audio->PlaySoundEffect(Effect::Coin);
  // The record still holds the first fifteen, so one more play makes sixteen, while the number of
  // sources stays at fifteen.
  EXPECT_EQ(Played("Effects").size(), 16u);
  EXPECT_EQ(_audio->SoundEffectsAudioSources().size(), 15u);
  EXPECT_EQ(PlayingEffectSources(), 1);
}

TEST_F(AudioControllerTest, AnEffectInTheFirstHundredthOfASecondAfterASceneLoadIsDropped) {
  MakeController();
  Engine().Scenes().Register("Next", {nullptr, nullptr});
  // Switching scenes restarts the time since the level load. The test goes on using _audio
  // afterwards, so it relies on the controller outliving the change.
  Engine().Scenes().ActivateNow("Next");
  ASSERT_LT(engine::Time::TimeSinceLevelLoad(), 0.01);
  _audio->PlaySoundEffect(Effect::ButtonClick);
  EXPECT_TRUE(Plays().empty());
  // One frame is about 0.0167 s, already past the limit of 0.01 s, so the same call now plays.
  Step();  // a sixtieth of a second later
  _audio->PlaySoundEffect(Effect::ButtonClick);
  EXPECT_EQ(Played("Effects"), std::vector<std::string>{"ButtonClick"});
}

TEST_F(AudioControllerTest, TheTracksPlayInTurnAndStoppingAllLetsTheCycleGoOnFromTheSecond) {
  MakeController();
  EXPECT_EQ(_audio->FirstBackgroundMusicToPlay(), Music::BackgroundMusic1);
  _audio->PlayBackgroundMusic(Music::BackgroundMusic1);
  RunUntilMusicStarts(4);
  EXPECT_EQ(Played("Music"),
            (std::vector<std::string>{"BackgroundMusic1", "BackgroundMusic2", "BackgroundMusic1", "BackgroundMusic2"}));
  EXPECT_EQ(_audio->CurrentBackgroundMusicType(), Music::BackgroundMusic2);

  // Stopped without starting another: the next frame starts the track at position 1.
  _audio->PlayBackgroundMusicAndStopOthers(Music::BackgroundMusic1);
  // Clearing here leaves out the start of BackgroundMusic1 just above, so the list below holds
  // only what the cycle starts by itself.
  Audio().ClearRecordedPlays();
  _audio->StopAllBackgroundMusic();
  // Stopping keeps the position. The next frame finds nothing playing and moves on from 0 to 1,
  // which is BackgroundMusic2, instead of starting the stopped track again.
  EXPECT_EQ(_audio->PlayingBackgroundMusicIndex(), 0);
  Step();
  EXPECT_EQ(Played("Music"), std::vector<std::string>{"BackgroundMusic2"});
  EXPECT_EQ(_audio->CurrentBackgroundMusicType(), Music::BackgroundMusic2);
}

TEST_F(AudioControllerTest, TheAgeGateReleasingTheGameAppliesTheSoundSettingsAndStartsTheFirstTrack) {
  MakeController();
  game::SaveGameData& record = game::SaveGameController::Instance()->GetSaveGameData();
  record.SoundEffectsVolume = 0.5f;
  // The age range goes on the record before the gate is created, so the gate can release the game
  // within the single frame stepped below.
  record.AgeRangeType = game::UIPrivacyController::AgeRangeType::EighteenAndOlder;
  // A scene without an options screen: the gate restores the volumes itself.
  engine::GameObject::Create("Age Gate")->AddComponent<game::UIPrivacyController>();
  Step();
  EXPECT_EQ(Played("Music"), std::vector<std::string>{"BackgroundMusic1"});
  EXPECT_NEAR(Parameter("SFXControllerVolume"), -16.37f, 0.005f);
  // The test never sets the music volume, so this also fixes the record's default: 0 dB is a
  // volume of 1.
  EXPECT_EQ(Parameter("BGMControllerVolume"), 0.0f);
}

TEST_F(AudioControllerTest, PlayingATrackThatPlaysChangesNothing) {
  MakeController();
  _audio->PlayBackgroundMusic(Music::BackgroundMusic1);
  Step(30);
  _audio->PlayBackgroundMusic(Music::BackgroundMusic2);  // both play now
  ASSERT_EQ(_audio->CurrentBackgroundMusicType(), Music::BackgroundMusic2);
  _audio->PlayBackgroundMusic(Music::BackgroundMusic1);
  // The call for a track in play must leave the current type alone too. Had it been handled as a
  // new start, the type would have gone back to BackgroundMusic1.
  EXPECT_EQ(_audio->CurrentBackgroundMusicType(), Music::BackgroundMusic2);
  EXPECT_EQ(Played("Music"), (std::vector<std::string>{"BackgroundMusic1", "BackgroundMusic2"})) << "no restart";

  // Stopping the others leaves the given one as it was.
  _audio->PlayBackgroundMusicAndStopOthers(Music::BackgroundMusic1);
  EXPECT_TRUE(_audio->BackgroundMusicAudioSources()[0]->IsPlaying());
  EXPECT_FALSE(_audio->BackgroundMusicAudioSources()[1]->IsPlaying());
  EXPECT_EQ(Played("Music").size(), 2u);
}

TEST_F(AudioControllerTest, WhileTheAgeGateIsInFrontNoEffectPlaysAndTheCycleWaits) {
  MakeController();
  // Without this frame the effect below would be dropped for coming too soon after the scene load,
  // and the test would say nothing about the age gate.
  Step();
  _audio->PlayBackgroundMusic(Music::BackgroundMusic1);
  _ui->PushUI(game::UIController::UIType::Privacy);
  _audio->PlaySoundEffect(Effect::ButtonClick);
  EXPECT_TRUE(Played("Effects").empty());

  // The first track ends behind the age gate: the second does not start.
  _audio->StopAllBackgroundMusic();
  // Sixty seconds of game time with nothing playing. The position must stay at 0 meanwhile, so
  // that the cycle resumes with the second track once the gate is popped.
  Step(600, 0.1);
  EXPECT_EQ(Played("Music").size(), 1u);
  EXPECT_EQ(_audio->PlayingBackgroundMusicIndex(), 0);

  _ui->PopUI();
  Step();
  EXPECT_EQ(Played("Music"), (std::vector<std::string>{"BackgroundMusic1", "BackgroundMusic2"}));
  _audio->PlaySoundEffect(Effect::ButtonClick);
  EXPECT_EQ(Played("Effects"), std::vector<std::string>{"ButtonClick"});
}

TEST_F(AudioControllerTest, AKeyWithoutAnEntryIsReportedOnceAndPlaysNothing) {
  // Each section has a single entry, leaving Bomb and BackgroundMusic2 without one. The music
  // entry borrows the short Coin clip so that its end comes within a few frames.
  MakeController(R"({"mixer": "data/mixer.json",
                     "backgroundMusic": {"BackgroundMusic1": {"clip": "Coin", "group": "Music"}},
                     "soundEffects": {"ButtonClick": {"clip": "ButtonClick", "group": "Effects"}}})");
  Step();
  for (int i = 0; i < 3; ++i) {
    _audio->PlaySoundEffect(Effect::Bomb);
    _audio->PlayBackgroundMusic(Music::BackgroundMusic2);
  }
  // With the three rounds above, this is the fourth request for the missing track. Stopping it
  // must be harmless and add no message to the one already logged.
  _audio->StopBackgroundMusic(Music::BackgroundMusic2);
  EXPECT_TRUE(Plays().empty());
  std::vector<std::string> messages;
  for (const std::string& line : LogLines())
    if (line.find("AudioController") != std::string::npos) messages.push_back(AfterTimestamp(line));
  ASSERT_EQ(messages.size(), 2u) << "one line per key";
  // The messages come in the order in which the keys were first asked for, Bomb before the music.
  EXPECT_NE(messages[0].find("\"Bomb\""), std::string::npos) << messages[0];
  EXPECT_NE(messages[1].find("\"BackgroundMusic2\""), std::string::npos) << messages[1];

  // The one track there is goes round on its own.
  _audio->PlayBackgroundMusic(Music::BackgroundMusic1);
  // Forty frames are about 0.67 s, which is longer than one run of the clip and shorter than two
  // (1.1 s), so exactly two starts are expected.
  Step(40);  // the coin's clip is 0.55 s long
  EXPECT_EQ(Played("Music"), (std::vector<std::string>{"Coin", "Coin"}));
}

TEST_F(AudioControllerTest, ASoundTableWithAMistakeIsRefusedNamingItsKey) {
  struct Case {
    const char* table;
    const char* names;
  };
  // In order: an unknown effect, an unknown clip, a volume of 1.5, a pitch range with its ends
  // reversed, an unknown mixer group, and a second track without the first. The last is reported
  // against the whole section, since no single entry is at fault.
  for (const Case& c : {
           Case{R"({"mixer": "data/mixer.json", "backgroundMusic": {}, "soundEffects": {"Kazoo": {"clip": "Coin",
                "group": "Effects"}}})",
                "soundEffects.Kazoo"},
           Case{R"({"mixer": "data/mixer.json", "backgroundMusic": {}, "soundEffects": {"Coin": {"clip": "NoSuchClip",
                "group": "Effects"}}})",
                "soundEffects.Coin"},
           Case{R"({"mixer": "data/mixer.json", "backgroundMusic": {}, "soundEffects": {"Coin": {"clip": "Coin",
                "volume": 1.5, "group": "Effects"}}})",
                "soundEffects.Coin"},
           Case{R"({"mixer": "data/mixer.json", "backgroundMusic": {}, "soundEffects": {"Coin": {"clip": "Coin",
                "pitchRange": [1.2, 0.8], "group": "Effects"}}})",
                "soundEffects.Coin"},
           Case{R"({"mixer": "data/mixer.json", "backgroundMusic": {}, "soundEffects": {"Coin": {"clip": "Coin",
                "group": "Voices"}}})",
                "soundEffects.Coin"},
           Case{R"({"mixer": "data/mixer.json", "backgroundMusic": {"BackgroundMusic2": {"clip": "Coin",
                "group": "Music"}}, "soundEffects": {}})",
                "backgroundMusic"},
       }) {
    SCOPED_TRACE(c.names);
    try {
      game::AudioAsset::FromData(engine::DesignerData::FromJson(nlohmann::ordered_json::parse(c.table), "bad.json"));
      // Reached only when the table was accepted. An exception of another type is not caught below
      // and fails the test as well.
      ADD_FAILURE() << "accepted";
    } catch (const engine::DesignerDataError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find("bad.json"), std::string::npos) << message;
      EXPECT_NE(message.find(c.names), std::string::npos) << message;
    }
  }
}

TEST_F(AudioControllerTest, TheShippedTableHasEveryEffectAndBothTracksOnTheirChannels) {
  MakeController();
  const game::AudioAsset* table = game::AssetController::Instance()->GetAudioAsset();
  ASSERT_NE(table, nullptr);
  // The cast relies on the enumerators running from 0 to the count without gaps. An effect added
  // to the enumeration without an entry in the shipped table fails here with its number.
  for (int i = 0; i < AudioController::SoundEffectTypeCount; ++i) {
    const game::SoundEffectData* entry = table->FindSoundEffect(static_cast<Effect>(i));
    ASSERT_NE(entry, nullptr) << i;
    EXPECT_EQ(entry->AudioMixerGroup, _audio->SoundEffectsAudioMixerGroup());
  }
  for (int i = 0; i < AudioController::BackgroundMusicTypeCount; ++i) {
    const game::BackgroundMusicData* entry = table->FindBackgroundMusic(static_cast<Music>(i));
    ASSERT_NE(entry, nullptr) << i;
    EXPECT_EQ(entry->AudioMixerGroup, _audio->BackgroundMusicAudioMixerGroup());
  }
}

}  // namespace
