/*
 * Drives the desktop ad network through whole ad lifetimes on simulated frames: loading, showing,
 * counting down, rewarding and closing. Each test first calls Make to choose whether ads fill,
 * then loads and shows. Callbacks are queued by the network and reach the test only through
 * DeliverEvents, which Seconds and PressBack call after each frame they step. Load attaches
 * listeners that append to _events, so a test checks both which callbacks came and their order.
 * What is on screen is found by object name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputModule.h"
#include "platform/services/null/DesktopAdNetwork.h"
#include "platform/services/null/TestAdScreen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

namespace {

using engine::AdNetwork;
using engine::DesktopAdNetwork;
using engine::FullScreenAd;
using engine::TestAdScreen;
using Fill = DesktopAdNetwork::Fill;

// The stand-in as the game uses it: answers on the main thread, delivered each frame.
class DesktopAdNetworkTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The game's own interface, under the test ads.
    engine::GameObject::CreateWith<engine::RectTransform>("Game Canvas")->AddComponent<engine::Canvas>();
  }
  void TearDown() override {
    // The network goes first, while the engine that its ad screen draws and takes input through is
    // still running.
    _network.reset();
    EngineFixture::TearDown();
  }

  void Make(Fill fill) {
    _network = std::make_unique<DesktopAdNetwork>(fill);
    _network->SetRaiseAdEventsOnMainThread(true);
  }
  // Frames of unscaled time, the answers delivered after each.
  void Seconds(float seconds) {
    // Twenty frames of 0.05 s make a second. The cast cuts off the fraction, so the added 0.5
    // rounds to the nearest frame: 0.3 s gives 6.5 and so 6 frames, while 0.25 s gives 5.5 and so
    // 5.
    for (int i = 0; i < static_cast<int>(seconds * 20.0f + 0.5f); ++i) {
      Step(1, 0.05);
      _network->DeliverEvents();
    }
  }
  std::shared_ptr<FullScreenAd> Load(bool rewarded) {
    std::shared_ptr<FullScreenAd> loaded;
    // A marker that stands until the callback overwrites it, which lets the check after 0.25 s
    // tell a pending load from an answered one.
    _error = "not answered";
    // Holds the local result by reference, so the answer has to come before Load returns. The 5
    // and 2 frames stepped below add up to 0.35 s, just past the 0.3 s a load takes.
    auto done = [&](const AdNetwork::LoadResult& result) {
      loaded = result.ad;
      _error = result.error;
    };
    rewarded ? _network->LoadRewarded("id", done) : _network->LoadInterstitial("id", done);
    Seconds(0.25f);
    EXPECT_EQ(_error, "not answered") << "a test ad takes 0.3 s to load";
    Seconds(0.1f);
    if (loaded) Listen(*loaded);
    return loaded;
  }
  void Listen(FullScreenAd& ad) {
    ad.SetOnClosed([this] { _events.push_back("closed"); });
    ad.SetOnFailedToShow([this](const std::string&) { _events.push_back("failed"); });
  }
  void Show(FullScreenAd& ad) {
    ad.Show([this](const FullScreenAd::Reward&) { _events.push_back("reward"); });
  }
  // Press and release go into separate frames, as a real key would, with the callbacks delivered
  // after each. The call therefore moves time on by two frames, 0.1 s, which the tests' timings
  // have to count.
  void PressBack() {
    Engine().Module<engine::InputModule>().Push(
        engine::RawInputEvent::Key(engine::RawInputEvent::Kind::KeyDown, engine::KeyCode::Escape));
    Step(1, 0.05);
    _network->DeliverEvents();
    Engine().Module<engine::InputModule>().Push(
        engine::RawInputEvent::Key(engine::RawInputEvent::Kind::KeyUp, engine::KeyCode::Escape));
    Seconds(0.05f);
  }
  static bool CloseButtonShown() {
    // The button may not exist at all or may exist but be inactive, and both count as not shown.
    engine::GameObject* close = engine::GameObject::Find(TestAdScreen::kCloseButtonName);
    return close && close->ActiveInHierarchy();
  }
  static std::string Countdown() {
    engine::GameObject* text = engine::GameObject::Find("Test Ad Countdown Text");
    return text ? text->GetComponent<engine::Text>()->GetText() : "";
  }

  std::unique_ptr<DesktopAdNetwork> _network;
  std::string _error;
  std::vector<std::string> _events;
};

TEST_F(DesktopAdNetworkTest, WithoutFillEveryLoadFailsAndNothingIsDrawn) {
  Make(Fill::NoFill);
  std::vector<AdNetwork::LoadResult> results;
  _network->LoadInterstitial("id", [&](const AdNetwork::LoadResult& r) { results.push_back(r); });
  _network->LoadRewarded("id", [&](const AdNetwork::LoadResult& r) { results.push_back(r); });
  const std::shared_ptr<engine::BannerAd> banner = _network->CreateBanner("id", AdNetwork::BannerPosition::Bottom);
  banner->Load();
  banner->Show();
  // The failures are queued like other answers, so frames have to pass before results holds
  // anything.
  Seconds(1);
  ASSERT_EQ(results.size(), 2u);
  for (const AdNetwork::LoadResult& result : results) {
    EXPECT_FALSE(result.Loaded());
    EXPECT_EQ(result.error, "no fill on this platform");
  }
  EXPECT_EQ(engine::GameObject::Find("Test Ads"), nullptr);
}

TEST_F(DesktopAdNetworkTest, TheTestBannerShowsAtItsEdgeOnceLoadedAndWhileShown) {
  Make(Fill::TestAds);
  for (const AdNetwork::BannerPosition position : {AdNetwork::BannerPosition::Top, AdNetwork::BannerPosition::Bottom}) {
    const std::shared_ptr<engine::BannerAd> banner = _network->CreateBanner("id", position);
    banner->Load();
    banner->Show();
    // One frame is 0.05 s, short of the 0.3 s load. The 6 frames that follow bring the total to
    // 0.35 s, so the banner appears although Show was called before it had loaded.
    Step(1, 0.05);
    EXPECT_FALSE(_network->Screen()->BannerVisible()) << "nothing to show before it has loaded";
    Seconds(0.3f);
    EXPECT_TRUE(_network->Screen()->BannerVisible());
    const auto* rect = dynamic_cast<engine::RectTransform*>(engine::GameObject::Find("Test Ad Banner")->GetTransform());
    EXPECT_EQ(rect->SizeDelta(), (engine::Vector2{320, 50}));
    // Anchors run from 0 at the bottom edge to 1 at the top.
    EXPECT_EQ(rect->AnchorMin().y, position == AdNetwork::BannerPosition::Top ? 1.0f : 0.0f);
    banner->Hide();
    EXPECT_FALSE(_network->Screen()->BannerVisible());
  }
}

TEST_F(DesktopAdNetworkTest, TheInterstitialTakesTheInputAndOffersItsCloseButtonAfterTwoSeconds) {
  Make(Fill::TestAds);
  engine::Time::SetTimeScale(0.0f);  // the game-over screen stops game time; the ad runs on
  const std::shared_ptr<FullScreenAd> ad = Load(false);
  ASSERT_NE(ad, nullptr) << _error;
  EXPECT_TRUE(ad->CanShow());
  Show(*ad);
  EXPECT_FALSE(ad->CanShow()) << "each ad shows once";
  auto* canvas = engine::GameObject::Find("Test Ads")->GetComponent<engine::Canvas>();
  EXPECT_GT(canvas->SortingOrder(), 1000) << "over everything";
  EXPECT_TRUE(Engine().Module<engine::InputModule>().GameInputTaken());
  // 1.5 s here and 0.1 s in PressBack make 1.6 s, still short of the two seconds. The 0.6 s after
  // that bring the ad to 2.2 s, when the button must be there.
  Seconds(1.5f);
  EXPECT_FALSE(CloseButtonShown());
  PressBack();
  EXPECT_TRUE(_events.empty()) << "the back key waits for the close button";
  Seconds(0.6f);
  ASSERT_TRUE(CloseButtonShown());
  ASSERT_NE(engine::EventSystem::Current(), nullptr);
  EXPECT_TRUE(engine::EventSystem::Current()->ClickObject(TestAdScreen::kCloseButtonName));
  Seconds(0.1f);
  EXPECT_EQ(_events, std::vector<std::string>{"closed"});
  EXPECT_FALSE(Engine().Module<engine::InputModule>().GameInputTaken());
  // The time scale is static state, so it goes back to normal speed here.
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(DesktopAdNetworkTest, TheRewardedVideoCountsDownRewardsAtItsEndThenClosesByTheBackKey) {
  Make(Fill::TestAds);
  const std::shared_ptr<FullScreenAd> ad = Load(true);
  ASSERT_NE(ad, nullptr) << _error;
  Show(*ad);
  Seconds(0.05f);
  EXPECT_EQ(Countdown(), "Reward in 5 s");
  // Pushed by hand rather than through PressBack, because GetKeyDown has to be asked in the very
  // frame the press arrives, and PressBack would already have stepped past it.
  Engine().Module<engine::InputModule>().Push(
      engine::RawInputEvent::Key(engine::RawInputEvent::Kind::KeyDown, engine::KeyCode::Escape));
  Step(1, 0.05);
  EXPECT_FALSE(engine::Input::GetKeyDown(engine::KeyCode::Escape)) << "the game does not see the back key";
  Engine().Module<engine::InputModule>().Push(
      engine::RawInputEvent::Key(engine::RawInputEvent::Kind::KeyUp, engine::KeyCode::Escape));
  // With the two frames above this makes 82 frames, or 4.1 s, so the 5 s reward is not yet due.
  // The next 20 frames reach 5.1 s, when the reward comes and the close button with it.
  Seconds(4.0f);
  EXPECT_TRUE(_events.empty());
  EXPECT_FALSE(CloseButtonShown());
  Seconds(1.0f);
  EXPECT_EQ(_events, std::vector<std::string>{"reward"});
  EXPECT_EQ(Countdown(), "Reward earned");
  EXPECT_TRUE(CloseButtonShown());
  PressBack();
  EXPECT_EQ(_events, (std::vector<std::string>{"reward", "closed"}));
}

TEST_F(DesktopAdNetworkTest, ASecondShowOfTheSameAdFailsToShow) {
  Make(Fill::TestAds);
  const std::shared_ptr<FullScreenAd> ad = Load(false);
  ASSERT_NE(ad, nullptr);
  Show(*ad);
  Show(*ad);
  // The refusal arrives with this frame's delivery. The first showing is still running, so no
  // closed event joins it.
  Seconds(0.05f);
  EXPECT_EQ(_events, std::vector<std::string>{"failed"});
}

}  // namespace
