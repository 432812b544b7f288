/*
 * Tests the ad controller inside the running game, with a scripted network in place of a real one.
 * The fixture has already started the game and had one ad of each kind requested, so request
 * counts begin at 1. A test shows an ad, fires events on it as the network would, and steps a
 * frame so that the controller takes them up. It then looks at the coins, the music's volume, the
 * active screen, the log file and the requests that followed.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "AdControllerFixture.h"
#include "game/ui/UIInfo.h"
#include "support/DesignerFields.h"

namespace {

using namespace ads_test;
using UIType = game::UIController::UIType;
using InfoType = game::UIInfo::InfoType;
using AgeRange = game::AgeRangeType;
using Rating = engine::AdNetwork::MaxAdContentRating;

// Uses the fixture unchanged. The failed first load has a class of its own further down, because
// its outcome must be set before the fixture starts the game.
class AdControllerTest : public AdControllerFixture {};

// Calls nothing on the controller to set it up: all that is checked here happened during the
// fixture's SetUp.
TEST_F(AdControllerTest, TheAgeGatesAnswerSetsUpOneAdOfEachKindWithTheBannerHidden) {
  EXPECT_EQ(Net().RequestCount(Format::Banner), 1);
  EXPECT_EQ(Net().RequestCount(Format::Interstitial), 1);
  EXPECT_EQ(Net().RequestCount(Format::Rewarded), 1);
  ASSERT_NE(Net().LastBanner(), nullptr);
  EXPECT_EQ(Net().LastBanner()->loads, 1);
  EXPECT_FALSE(Net().LastBanner()->shown) << "requested hidden, until a screen shows it";
  EXPECT_EQ(Net().LastBannerPosition(), engine::AdNetwork::BannerPosition::Bottom);
  EXPECT_TRUE(Ads().IsInterstitialAdLoaded());
  EXPECT_TRUE(Ads().IsRewardBasedVideoAdLoaded());
  EXPECT_TRUE(Ads().CheckForRewardedAd());
  EXPECT_TRUE(Net().RaisesAdEventsOnMainThread());
}

TEST_F(AdControllerTest, AnswersWaitForTheControllersFrame) {
  // The outcome is set before the request that is to have it.
  Net().SetOutcome(Format::Interstitial, Outcome::Loads);
  // A held ad that can still be shown is not replaced, so it is made unusable first. The tests
  // below use the same step whenever they want a new request.
  Last(Format::Interstitial).SetCanShow(false);
  Ads().CheckInternetConnectionAndRequest();
  EXPECT_FALSE(Ads().IsInterstitialAdLoaded()) << "the new ad is on its way, not yet delivered";
  Step();
  EXPECT_TRUE(Ads().IsInterstitialAdLoaded());
}

// Every request of every kind is tagged for the player's age range.
TEST_F(AdControllerTest, RequestsAreTaggedForTheAgeRange) {
  struct Case {
    AgeRange range;
    std::optional<bool> childDirected;
    Rating rating;
  };
  // Only the youngest range is tagged as child-directed. The others leave the tag unset, which is
  // not the same as setting it to false, and move the rating from G to T.
  const Case cases[] = {{AgeRange::YoungerThanThirteen, true, Rating::G},
                        {AgeRange::ThirteenToSeventeen, std::nullopt, Rating::T},
                        {AgeRange::EighteenAndOlder, std::nullopt, Rating::T},
                        {AgeRange::None, std::nullopt, Rating::T}};
  for (const Case& test : cases) {
    // Answer also puts this gate in the place of the one that answered before, so the controller
    // reads the range of this case.
    auto* gate = engine::GameObject::Create("Fixed Age Gate")->AddComponent<FixedAgeGate>();
    gate->Answer(test.range);
    const size_t before = Net().Requests().size();
    Ads().SetupAdmob();
    // SetupAdmob asks for all three kinds again although ads are already held, so each case has
    // three requests of its own to look at.
    ASSERT_EQ(Net().Requests().size(), before + 3) << engine::EnumName(test.range);
    for (size_t i = before; i < Net().Requests().size(); ++i) {
      const auto& configuration = Net().Requests()[i].configuration;
      EXPECT_EQ(configuration.tagForChildDirectedTreatment, test.childDirected) << engine::EnumName(test.range);
      EXPECT_TRUE(configuration.tagForUnderAgeOfConsent) << engine::EnumName(test.range);
      EXPECT_EQ(configuration.maxAdContentRating, test.rating) << engine::EnumName(test.range);
    }
    EXPECT_EQ(Ads().LastRequestConfiguration(), Net().Requests().back().configuration);
    // The gate goes before the next case makes its own, and the frame lets the removal and the new
    // ads come through.
    engine::GameObject::Destroy(gate->GetGameObject());
    Step();
  }
}

// ---- the interstitial -------------------------------------------------------------

TEST_F(AdControllerTest, TwoGameOversThirtySecondsApartTryOneInterstitial) {
  Ads().DisplayInterstitial();
  EXPECT_EQ(Last(Format::Interstitial).Shows(), 1);
  EXPECT_TRUE(Silenced()) << "the ad plays in silence";
  Last(Format::Interstitial).FireClosed();
  Step();
  EXPECT_FALSE(Silenced()) << "closed: the sound comes back";
  EXPECT_EQ(Net().RequestCount(Format::Interstitial), 2) << "closed: the next one is asked for";
  Step();
  Seconds(30);
  Ads().DisplayInterstitial();
  // Last now gives the ad requested on closing, so its count starts from 0.
  EXPECT_EQ(Last(Format::Interstitial).Shows(), 0) << "the new one waits for the interval";
  EXPECT_EQ(Ads().GetCounts().interstitialsShown, 1);
  // 30 + 91 is 121 seconds since the first show. Had the refused attempt started the interval
  // anew, only 91 would have passed and the ad would not show.
  Seconds(91);
  Ads().DisplayInterstitial();
  EXPECT_EQ(Last(Format::Interstitial).Shows(), 1) << "120 s after the first attempt";
}

TEST_F(AdControllerTest, TheIntervalIsGameTimeAndStandsStillWhileTheGameIsPaused) {
  Ads().DisplayInterstitial();
  // At time scale 0 the 200 seconds of frames add no game time. The 121 seconds after the scale is
  // back at 1 must fill the interval on their own.
  engine::Time::SetTimeScale(0.0f);
  Seconds(200);
  EXPECT_FALSE(Ads().InterstitialReady());
  engine::Time::SetTimeScale(1.0f);
  Seconds(121);
  EXPECT_TRUE(Ads().InterstitialReady());
}

TEST_F(AdControllerTest, AGameOverWithoutNetworkStillStartsTheInterval) {
  SetNetwork(false);
  // The ad is loaded and could be shown, so the missing network is the only thing in its way. The
  // attempt still counts as the start of the interval.
  Ads().DisplayInterstitial();
  EXPECT_EQ(Last(Format::Interstitial).Shows(), 0);
  EXPECT_FALSE(Ads().InterstitialReady());
  SetNetwork(true);
  Seconds(30);
  Ads().DisplayInterstitial();
  EXPECT_EQ(Last(Format::Interstitial).Shows(), 0) << "30 s into the interval the offline attempt started";
  Seconds(91);
  // 121 seconds after the offline attempt, but only 91 after the one refused at 30 seconds, so it
  // is the first that counts.
  Ads().DisplayInterstitial();
  EXPECT_EQ(Last(Format::Interstitial).Shows(), 1);
}

// Kept as designed: a kind whose load never succeeded is not asked for again this run.
class AdControllerFirstLoadFailsTest : public AdControllerFixture {
 protected:
  void SetUp() override {
    // Has to come before the fixture's SetUp, which starts the game and with it the first
    // requests.
    _network->SetOutcome(Format::Interstitial, Outcome::FailsWithError);
    SetNetwork(false);
    AdControllerFixture::SetUp();
  }
};

TEST_F(AdControllerFirstLoadFailsTest, NoInterstitialIsShownForTheRestOfTheRunEvenAfterTheNetworkReturns) {
  EXPECT_EQ(LogCount("Interstitial ad failed to load with error: no fill"), 1);
  // From here a request would succeed, so the missing ad can only mean that none was made.
  Net().SetOutcome(Format::Interstitial, Outcome::Loads);
  SetNetwork(true);
  for (int gameOver = 0; gameOver < 3; ++gameOver) {
    Ads().CheckInternetConnectionAndRequest();
    Ads().DisplayInterstitial();
    // Longer than the 120 second interval, so that the interval is not what keeps the next round
    // from showing an ad.
    Seconds(121);
  }
  EXPECT_EQ(Net().RequestCount(Format::Interstitial), 1);
  EXPECT_EQ(Ads().GetCounts().interstitialsShown, 0);
}

// Each load's outcome is logged as the network gave it; a failed load keeps the ad held.
TEST_F(AdControllerTest, EveryLoadOutcomeIsLoggedAndAFailureKeepsTheAdHeldBefore) {
  struct Case {
    Outcome outcome;
    const char* interstitialLine;
    const char* rewardedLine;
  };
  const Case cases[] = {
      {Outcome::Loads, "Interstitial ad loaded.", "Rewarded ad loaded."},
      {Outcome::FailsWithError, "Interstitial ad failed to load with error: no fill",
       "Rewarded ad failed to load with error: no fill"},
      {Outcome::FailsWithoutError, "Interstitial ad failed to load.", "Rewarded ad failed to load."},
  };
  for (const Case& test : cases) {
    Net().SetOutcome(Format::Interstitial, test.outcome);
    Net().SetOutcome(Format::Rewarded, test.outcome);
    Last(Format::Interstitial).SetCanShow(false);
    Last(Format::Rewarded).SetCanShow(false);
    // Earlier loads, those at the start included, have left lines in the same log, so only the
    // increase is compared. The full stop in the plain failure line keeps it from matching the
    // line that goes on with an error.
    const int interstitialLines = LogCount(test.interstitialLine), rewardedLines = LogCount(test.rewardedLine);
    Ads().CheckInternetConnectionAndRequest();
    Step();
    EXPECT_EQ(LogCount(test.interstitialLine), interstitialLines + 1) << test.interstitialLine;
    EXPECT_EQ(LogCount(test.rewardedLine), rewardedLines + 1) << test.rewardedLine;
    EXPECT_NE(Net().LastAd(Format::Interstitial), nullptr) << "an ad is still held";
  }
}

TEST_F(AdControllerTest, OnlyAnAdThatCanNoLongerBeShownIsAskedForAgainAndOnlyWithNetwork) {
  Ads().CheckInternetConnectionAndRequest();
  // The three are the requests made at the start, one of each kind.
  EXPECT_EQ(Net().Requests().size(), 3u) << "both held ads can still be shown";
  // From here only the rewarded ad needs replacing; the interstitial stays usable and must still
  // have its single request at the end.
  Last(Format::Rewarded).SetCanShow(false);
  SetNetwork(false);
  Ads().CheckInternetConnectionAndRequest();
  EXPECT_EQ(Net().Requests().size(), 3u) << "no network, no request";
  SetNetwork(true);
  Ads().CheckInternetConnectionAndRequest();
  EXPECT_EQ(Net().RequestCount(Format::Rewarded), 2);
  EXPECT_EQ(Net().RequestCount(Format::Interstitial), 1);
}

// ---- the rewarded video -------------------------------------------------------------

TEST_F(AdControllerTest, AWatchedRewardedAdGrantsItsCoinsHalfASecondLaterAndSaves) {
  const int coins = Coins(), saves = Saves();
  Ads().DisplayRewardBasedVideo();
  EXPECT_EQ(Last(Format::Rewarded).Shows(), 1);
  EXPECT_TRUE(Silenced());
  Last(Format::Rewarded).FireRewardEarned();
  // The event is taken up in this frame, and the half second counts from there. The checks at 0.4
  // and 0.6 seconds lie on either side of it.
  Step();
  Seconds(0.4f);
  EXPECT_EQ(Coins(), coins) << "the coins wait 0.5 s of game time";
  Seconds(0.2f);
  EXPECT_EQ(Coins(), coins + Ads().AdmobRewardBasedVideoRewardAmount());
  EXPECT_GT(Saves(), saves) << "the coins are saved at once";
  // The ad is closed only after the coins have come, so the return of the sound and the next
  // request are seen apart from the reward.
  Last(Format::Rewarded).FireClosed();
  Step();
  EXPECT_FALSE(Silenced());
  EXPECT_EQ(Net().RequestCount(Format::Rewarded), 2) << "closed: the next one is asked for";
  EXPECT_EQ(Ads().GetCounts().rewardsGranted, 1);
}

// Real networks send the reward in no fixed order and not always once: each show grants
// once at most, whenever its reward comes.
TEST_F(AdControllerTest, EachShowGrantsOnceWhateverTheOrderAndNumberOfItsEvents) {
  struct Case {
    const char* events;
    int grants;
  };
  const Case cases[] = {{"reward reward closed", 1},
                        {"closed reward", 1},
                        {"reward closed reward", 1},
                        {"closed", 0},
                        {"closed closed", 0}};
  const int amount = Ads().AdmobRewardBasedVideoRewardAmount();
  for (const Case& test : cases) {
    // The ad requested when the previous case closed its own arrives in this frame. Without it
    // there would be nothing loaded to show.
    Step();
    ASSERT_TRUE(Ads().IsRewardBasedVideoAdLoaded()) << test.events;
    const int coins = Coins();
    Ads().DisplayRewardBasedVideo();
    // Kept for the whole case: closing makes the controller ask for another ad, and Last would
    // then give that one. A late reward must come from the ad that was shown.
    Network::Ad& ad = Last(Format::Rewarded);
    const std::string events = test.events;
    for (size_t start = 0; start < events.size();) {
      // Cuts the list at the spaces; for the last word find gives npos, which is brought down to
      // the length. In "reward closed reward" the words begin at 0, 7 and 14, and the next start,
      // 21, ends the loop.
      const size_t end = std::min(events.find(' ', start), events.size());
      const std::string event = events.substr(start, end - start);
      if (event == "reward") ad.FireRewardEarned();
      if (event == "closed") ad.FireClosed();
      // A frame after every event, so each is handled alone and in the order written.
      Step();
      start = end + 1;
    }
    // Twice the half second the coins wait, so a second grant would have shown up by now too.
    Seconds(1);
    EXPECT_EQ(Coins(), coins + test.grants * amount) << test.events;
    EXPECT_FALSE(Silenced()) << test.events;
  }
}

TEST_F(AdControllerTest, ARewardEarnedWhileThePauseStandsIsGrantedOnceTimeRunsAndSurvivesLeavingTheScreen) {
  UI().DisplayUIGame();
  Step(300);  // past the start animation, when pausing is allowed
  UI().DisplayUIPause();
  Step(5);
  // The rest of the test means something only if the pause has really stopped game time.
  ASSERT_EQ(engine::Time::TimeScale(), 0.0f);
  const int coins = Coins();
  Ads().DisplayRewardBasedVideo();
  Last(Format::Rewarded).FireRewardEarned();
  Last(Format::Rewarded).FireClosed();
  // Fifty frames pass, but at time scale 0 they bring the waiting coins no nearer, even though the
  // ad is already closed.
  Seconds(5);
  EXPECT_EQ(Coins(), coins) << "0.5 s of game time have not passed";
  UI().DisplayUIMainMenu();  // leaves the game: time runs again
  Seconds(1);
  EXPECT_EQ(Coins(), coins + Ads().AdmobRewardBasedVideoRewardAmount());
}

// Yes on the free-coins question is never silent: each way it cannot show an ad has its notice.
TEST_F(AdControllerTest, ARewardedAdThatCannotShowTellsThePlayerWhy) {
  struct Case {
    const char* what;
    bool network;
    bool canShow;
    bool failsToShow;
    InfoType notice;
  };
  // In the first two cases the ad is never shown: one has no network, the other nothing usable. In
  // the third the show begins and the network then reports that it failed.
  const Case cases[] = {
      {"no network", false, true, false, InfoType::FailedInternetConnection},
      {"no ad loaded", true, false, false, InfoType::FailedToLoadRewardBasedVideoAd},
      {"the ad fails to show", true, true, true, InfoType::FailedToLoadRewardBasedVideoAd},
  };
  for (const Case& test : cases) {
    UI().DisplayUIMainMenu();
    Step(30);
    SetNetwork(test.network);
    Step();
    // Also makes the ad usable again for the third case, after the second has switched it off.
    Last(Format::Rewarded).SetCanShow(test.canShow);
    const int coins = Coins();
    Ads().DisplayRewardBasedVideo();
    // Fired after the show was asked for, as a network reports it. The frames that follow also
    // give the notice time to open.
    if (test.failsToShow) Last(Format::Rewarded).FireFailedToShow();
    Step(30);
    EXPECT_EQ(UI().ActiveUI(), UIType::Info) << test.what;
    EXPECT_EQ(UI().GetUIInfo()->Info(), test.notice) << test.what;
    EXPECT_FALSE(Silenced()) << test.what << ": the sound is back";
    EXPECT_EQ(Coins(), coins) << test.what;
    // The next case must start with a network and without the notice of this one.
    SetNetwork(true);
    UI().UIHide();
    Step(30);
  }
  // One request at the start and one after the failed show make two, so the first two cases asked
  // for nothing.
  EXPECT_EQ(Net().RequestCount(Format::Rewarded), 2) << "a failed show asks for the next ad";
}

TEST_F(AdControllerTest, AFailedShowAfterTheAudioWasSilencedGivesTheSoundBack) {
  Ads().DisplayInterstitial();
  // Makes sure the sound was really off, or its return below would prove nothing.
  ASSERT_TRUE(Silenced());
  Last(Format::Interstitial).FireFailedToShow();
  Step();
  EXPECT_FALSE(Silenced());
  EXPECT_EQ(Net().RequestCount(Format::Interstitial), 2) << "failed: the next one is asked for";
}

// Elsewhere closing an ad brings the sound back. On the game over screen it stays silent, while
// the next ad is requested as usual.
TEST_F(AdControllerTest, ARewardedAdClosedOnTheGameOverScreenLeavesItsSoundAsItIs) {
  UI().DisplayUIGame();
  Step(5);
  UI().DisplayUIGameOver();
  Step(5);
  ASSERT_EQ(UI().ActiveUI(), UIType::GameOver);
  Ads().DisplayRewardBasedVideo();
  Last(Format::Rewarded).FireClosed();
  Step();
  EXPECT_TRUE(Silenced());
  EXPECT_EQ(Net().RequestCount(Format::Rewarded), 2);
}

// ---- banners ------------------------------------------------------------------------

TEST_F(AdControllerTest, TheBannerChoice) {
  struct Case {
    const char* what;
    bool network;
    bool houseAd;
    bool networkBannerAllowed;
    bool placeholder, networkBanner, houseAdDisplaying;
  };
  // The rows give the order of the choice. Without a network the placeholder stands even if both
  // banners are allowed; with one, the house ad goes before the network's banner, and the
  // placeholder is left when neither may show.
  const Case cases[] = {
      {"no network: the placeholder", false, true, true, true, false, false},
      {"neither banner may show: the placeholder", true, false, false, true, false, false},
      {"the network's banner allowed", true, false, true, false, true, false},
      {"the house ad first", true, true, true, false, false, true},
  };
  for (const Case& test : cases) {
    SetNetwork(test.network);
    Ads().SetCustomAdInitialized(test.houseAd);
    Ads().SetDisplayAdmobBannerAd(test.networkBannerAllowed);
    Ads().DisplayBanner();
    EXPECT_EQ(Ads().PlaceholderShown(), test.placeholder) << test.what;
    EXPECT_EQ(Ads().BannerShown(), test.networkBanner) << test.what;
    EXPECT_EQ(Ads().CustomAdDisplaying(), test.houseAdDisplaying) << test.what;
    // Takes away whichever of the three was showing, so that the next row starts from an empty
    // place.
    Ads().HideBanner();
    EXPECT_FALSE(Ads().PlaceholderShown()) << test.what;
    EXPECT_FALSE(Ads().BannerShown()) << test.what;
    EXPECT_FALSE(Ads().CustomAdDisplaying()) << test.what;
  }
}

TEST_F(AdControllerTest, TheScreensShowThePlaceholderOnTheHudAndGameOverAndHideItOnTheMenu) {
  // The game has opened on its main menu, where no banner belongs.
  EXPECT_FALSE(Ads().PlaceholderShown());
  UI().DisplayUIGame();
  Step(5);
  EXPECT_TRUE(Ads().PlaceholderShown());
  UI().DisplayUIPause();
  Step(5);
  EXPECT_TRUE(Ads().PlaceholderShown()) << "the pause screen opens over the HUD";
  UI().UIHide();
  Step(5);
  UI().DisplayUIGameOver();
  Step(5);
  EXPECT_TRUE(Ads().PlaceholderShown());
  UI().DisplayUIMainMenu();
  Step(5);
  EXPECT_FALSE(Ads().PlaceholderShown());
}

// ---- disabled kinds and designer data ------------------------------------------------

TEST_F(AdControllerTest, ADisabledKindOnlySaysSo) {
  // The kinds are switched off after the start, so the ads requested then are still held. The
  // refusals below come from the switches and not from a lack of ads.
  testing_support::SetFieldValues(
      Ads(), {{"_admobBannerAd", false}, {"_admobInterstitialAd", false}, {"_admobRewardBasedVideoAd", false}});
  const size_t requests = Net().Requests().size();
  Ads().DisplayBanner();
  Ads().DisplayInterstitial();
  Ads().HideInterstitial();
  Ads().DisplayRewardBasedVideo();
  Ads().SetupAdmob();
  EXPECT_EQ(LogCount("AdController Error - Must enable admob banner ad."), 1);
  // Showing and hiding each write the line once. The banner and rewarded lines appear once, so
  // SetupAdmob adds none of its own.
  EXPECT_EQ(LogCount("AdController Error - Must enable admob interstitial ad."), 2);
  EXPECT_EQ(LogCount("AdController Error - Must enable admob reward based video ad."), 1);
  EXPECT_EQ(Net().Requests().size(), requests);
  EXPECT_FALSE(Ads().PlaceholderShown());
  // A refused call for a disabled kind does not start the interval, unlike an attempt without
  // network.
  EXPECT_TRUE(Ads().InterstitialReady());
}

TEST_F(AdControllerTest, IdentifiersLoseTheWhitespacePastedWithThem) {
  // Whitespace is taken out of the middle as well as the ends. The third value holds a no-break
  // space, two bytes in UTF-8, and both must go together.
  testing_support::SetFieldValues(Ads(), {{"_androidAdmobBannerId", " ca-app-pub-1/\n22 "},
                                          {"_iOSAdmobAppId", "\tca-app-pub-3~44\r\n"},
                                          {"_androidAdmobRewardBasedVideoId", "ca-app\xC2\xA0pub-5/66"}});
  EXPECT_EQ(Ads().AndroidAdmobBannerId(), "ca-app-pub-1/22");
  EXPECT_EQ(Ads().IOSAdmobAppId(), "ca-app-pub-3~44");
  EXPECT_EQ(Ads().AndroidAdmobRewardBasedVideoId(), "ca-apppub-5/66");
  Ads().SetupAdmob();
  // SetupAdmob asks for the banner first and the rewarded ad last, so of its three requests these
  // are the third from the end and the last. They must carry the cleaned identifiers.
  EXPECT_EQ(Net().Requests()[Net().Requests().size() - 3].adUnitId, "ca-app-pub-1/22");
  EXPECT_EQ(Net().Requests().back().adUnitId, "ca-apppub-5/66");
}

// ---- initialisation -----------------------------------------------------------------

TEST_F(AdControllerTest, OnDesktopNoInitialisationIsTriedWhileTheRetryTimerRuns) {
  // Long enough for several of the one second retries, none of which may start anything here.
  Seconds(5);
  EXPECT_EQ(Net().InitializationsStarted(), 0);
  EXPECT_FALSE(Ads().IsInitialized());
  EXPECT_FALSE(Ads().IsInitializing());
}

TEST_F(AdControllerTest, OnAPhoneAFailedInitialisationIsRetriedEverySecondUntilItSucceeds) {
  // The fixture's TearDown takes this override away again, so other tests are back on the real
  // platform.
  engine::Application::SetPlatformOverride(engine::Application::RuntimePlatform::Android);
  Seconds(1.5f);
  ASSERT_EQ(Net().InitializationsStarted(), 1) << "the first retry starts it";
  // The network has not answered yet, so three more seconds of the timer must not start a second
  // attempt.
  Seconds(3);
  EXPECT_EQ(Net().InitializationsStarted(), 1) << "nothing more while it runs";
  Net().CompleteInitialization(false);
  Step();
  EXPECT_EQ(LogCount("initialisation failed"), 1);
  EXPECT_FALSE(Ads().IsInitialized());
  // Just over one second after the failure was handled, enough for one retry.
  Seconds(1.1f);
  EXPECT_EQ(Net().InitializationsStarted(), 2);
  Net().CompleteInitialization(true);
  Step();
  EXPECT_TRUE(Ads().IsInitialized());
  // After a success the retries end: the count has to stay at the two attempts made.
  Seconds(5);
  EXPECT_EQ(Net().InitializationsStarted(), 2);
}

}  // namespace
