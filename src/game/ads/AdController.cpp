/*
 * Runs the game's banner, interstitial and rewarded ads on top of an ad network object. Waking
 * prepares the network and the ad canvas, and SetupAdmob later makes the first requests for the
 * formats that are switched on. Update delivers the network's events, so load, close and failure
 * callbacks lead back into this controller, which then requests the next full-screen ad.
 * Full-screen ads silence the audio before they show, and their closing or failure handlers bring
 * it back. Callbacks hold a Ref to the controller and test it, since an answer may come after the
 * controller is gone.
 */
#include "game/ads/AdController.h"

#include <utility>

#include "game/ads/AdScreens.h"
#include "game/ads/AgeGate.h"
#include "game/audio/AudioController.h"
#include "game/debug/Debug.h"
#include "game/save/SaveGameController.h"
#include "game/util/StringExtension.h"
#include "game/world/GameController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Screen.h"
#include "platform/services/AdNetworkProvider.h"
#include "platform/services/Application.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

namespace game {

namespace {
using AgeRange = AgeRangeType;
using engine::AdNetwork;

// The coins of one reward come with this count-up, after this much game time.
constexpr float RewardDelaySeconds = 0.5f;
constexpr float RewardCountUpSeconds = 0.25f;

// Gives None when there is no age gate, so callers need no null check of their own.
AgeRange CurrentAgeRange() {
  const AgeGate* gate = AgeGate::Current();
  return gate ? gate->AgeRange() : AgeRange::None;
}

// The ad network's answer to a load, in the log.
void LogLoad(const char* kind, const AdNetwork::LoadResult& result) {
  const std::string name(kind);
  if (result.Loaded())
    Debug::Log(name + " ad loaded.");
  else if (!result.error.empty())
    Debug::Log(name + " ad failed to load with error: " + result.error);
  else
    Debug::Log(name + " ad failed to load.");
}

// May be null, so each caller tests the result before touching the sound.
AudioController* Audio() { return AudioController::Instance(); }
}  // namespace

void AdController::DeclareFields(engine::Fields<AdController>& fields) {
  HF_FIELD(_customAdPosition);
  HF_FIELD(_customBannerAdvertisementGameObject);
  HF_FIELD(_noWifiBannerAdvertisementGameObject);
  HF_FIELD(_displayAdmobBannerAd);
  HF_FIELD(_androidQuorbelId);
  HF_FIELD(_iOSQuorbelId);
  HF_FIELD(_androidAdmobAppId);
  HF_FIELD(_iOSAdmobAppId);
  HF_FIELD(_admobBannerAd);
  HF_FIELD(_androidAdmobBannerId);
  HF_FIELD(_iOSAdmobBannerId);
  HF_FIELD(_admobInterstitialAd);
  HF_FIELD(_secondsUntilNextInterstitial).Min(0);
  HF_FIELD(_androidAdmobInterstitialId);
  HF_FIELD(_iOSAdmobInterstitialId);
  HF_FIELD(_admobRewardBasedVideoAd);
  HF_FIELD(_androidAdmobRewardBasedVideoId);
  HF_FIELD(_iOSAdmobRewardBasedVideoId);
  HF_FIELD(_admobRewardBasedVideoRewardAmount).Min(0);
  HF_FIELD(_retryInterval).Min(0);
  HF_FIELD(_noWifiBannerAdURL);
  HF_FIELD(_feedBaseURL);
  HF_FIELD(_aesKey);
  HF_FIELD(_aesIvBase64);
  HF_FIELD(_feedConnectTimeout).Min(0.1f);
  HF_FIELD(_feedRequestTimeout).Min(0.1f);
  HF_FIELD(_feedCaFile);
  fields.Action("NoWifiBannerAdClicked", &AdController::NoWifiBannerAdClicked);
}

// The loop goes over pointers and cleans each string in place. A new ad identifier field has to be
// added to this list to be cleaned too.
void AdController::OnFieldsRead(std::string&) {
  // Identifiers pasted from a console often bring spaces and line breaks with them.
  for (std::string* id :
       {&_androidAdmobAppId, &_iOSAdmobAppId, &_androidAdmobBannerId, &_iOSAdmobBannerId, &_androidAdmobInterstitialId,
        &_iOSAdmobInterstitialId, &_androidAdmobRewardBasedVideoId, &_iOSAdmobRewardBasedVideoId})
    *id = StringExtension::RemoveSpecialCharacters(StringExtension::RemoveWhiteSpaces(*id));
}

// ---- set-up -------------------------------------------------------------------------

void AdController::OnControllerAwake() {
  // A network handed in earlier through SetAdNetwork is kept. This must come before Setup, which
  // may already call Initialize on it.
  if (!_adNetwork) _adNetwork = engine::AdNetworkProvider::Make();
  // The callbacks start coroutines and reach into game objects, which belong to the main thread.
  _adNetwork->SetRaiseAdEventsOnMainThread(true);
  Setup();
  // The first retry is a full interval away, which gives the attempt begun in Setup time to
  // answer.
  _retryTimer = _retryInterval;
}

// A null network is ignored, so the pointer that Update uses without a check cannot be emptied
// here. The call swaps the network without starting its initialisation.
void AdController::SetAdNetwork(std::shared_ptr<AdNetwork> network) {
  if (!network) return;
  _adNetwork = std::move(network);
  _adNetwork->SetRaiseAdEventsOnMainThread(true);
}

void AdController::Setup() {
  _adPosition =
      _customAdPosition == CustomAdPosition::Top ? AdNetwork::BannerPosition::Top : AdNetwork::BannerPosition::Bottom;
  // The cast gives null when the object has a plain transform instead of a rect transform.
  if (engine::GameObject* placeholder = _noWifiBannerAdvertisementGameObject.Get())
    _noWifiBannerAdvertisementRectTransform = dynamic_cast<engine::RectTransform*>(placeholder->GetTransform());
  if (engine::GameObject* house = _customBannerAdvertisementGameObject.Get())
    _customBannerAdvertisementRectTransform = dynamic_cast<engine::RectTransform*>(house->GetTransform());
  if (engine::Application::IsMobilePlatform()) InitializeMobileAds();
  UpdateAdCanvasScalar();
  SetupHouseAd();
}

void AdController::UpdateAdCanvasScalar() {
  engine::CanvasScaler* scaler = GetGameObject()->GetComponentInChildren<engine::CanvasScaler>(true);
  _advertismentCanvasScaler = scaler;
  // One canvas unit becomes 1/160 inch, the size of Android's density-independent pixel: a 320 dpi
  // screen gets a factor of 2.
  if (scaler) scaler->SetScaleFactor(engine::Screen::Dpi() / 160.0f);
}

void AdController::InitializeMobileAds() {
  // One attempt at a time, and none after a success.
  if (_isInitializing || _isInitialized) return;
  // Set before the network is called, so that an answer arriving within Initialize itself can
  // still clear it.
  _isInitializing = true;
  if (!engine::Application::IsMobilePlatform()) return;
  engine::Ref<AdController> self(this);
  _adNetwork->Initialize([self](const std::optional<AdNetwork::InitializationStatus>& status) {
    if (AdController* ads = self.Get()) ads->OnInitializationComplete(status);
  });
}

// An answer without a status counts as a failure. Both flags are then false, which is the state in
// which TickRetryTimer counts down to another attempt.
void AdController::OnInitializationComplete(const std::optional<AdNetwork::InitializationStatus>& status) {
  _isInitializing = false;
  _isInitialized = status.has_value();
  if (!status) Debug::LogError("AdController Error - The ad network's initialisation failed: it gave no status.");
}

void AdController::RetryInitialization() {
  if (!engine::Application::IsMobilePlatform()) return;
  // Without this reset, InitializeMobileAds would return at once after an earlier success. An
  // attempt still under way is not disturbed.
  _isInitialized = false;
  InitializeMobileAds();
}

void AdController::Update() {
  // Events go first, so an initialisation answer that arrives this frame is known before the retry
  // timer is looked at.
  _adNetwork->DeliverEvents();
  _feed.Poll();
  TickRetryTimer();
}

void AdController::TickRetryTimer() {
  if (_isInitialized || _isInitializing) return;
  // Counts game time, and just while no attempt is running or has succeeded. With an interval of
  // 10 seconds and frames of 0.5, the retry comes on the 20th such frame.
  _retryTimer -= engine::Time::DeltaTime();
  if (_retryTimer > 0.0f) return;
  RetryInitialization();
  _retryTimer = _retryInterval;
}

// ---- requests, once the age range is known ------------------------------------------

AdNetwork::RequestConfiguration AdController::RequestConfiguration() const {
  AdNetwork::RequestConfiguration configuration;
  // The consent tag is set whatever the age; the branch for players under thirteen adds
  // child-directed treatment and the stricter G rating.
  configuration.tagForUnderAgeOfConsent = true;
  if (CurrentAgeRange() == AgeRange::YoungerThanThirteen) {
    configuration.tagForChildDirectedTreatment = true;
    configuration.maxAdContentRating = AdNetwork::MaxAdContentRating::G;
  } else {
    configuration.maxAdContentRating = AdNetwork::MaxAdContentRating::T;
  }
  return configuration;
}

// Called before every load, so each request carries the age range known at that moment. The copy
// kept here records what the network was last told.
void AdController::ApplyRequestConfiguration() {
  _lastRequestConfiguration = RequestConfiguration();
  _adNetwork->SetRequestConfiguration(*_lastRequestConfiguration);
}

// Each format has its own switch, and one that is off is not requested. The banner is hidden after
// its request so that it waits for DisplayBanner.
void AdController::SetupAdmob() {
  if (_admobBannerAd) {
    RequestBanner();
    HideBanner();
  }
  if (_admobInterstitialAd) {
    RequestInterstitial();
    HideInterstitial();
  }
  if (_admobRewardBasedVideoAd) RequestRewardBasedVideo();
}

void AdController::RequestBanner() {
  // The old banner is hidden before its pointer is replaced; afterwards this class could no longer
  // reach it.
  if (_bannerView) _bannerView->Hide();
  _bannerView = _adNetwork->CreateBanner(_androidAdmobBannerId, _adPosition);
  ApplyRequestConfiguration();
  _bannerView->Load();
  // Loading and showing are kept apart: the banner loads out of sight until DisplayBanner shows
  // it.
  _bannerView->Hide();
}

void AdController::RequestInterstitial() {
  ApplyRequestConfiguration();
  engine::Ref<AdController> self(this);
  _adNetwork->LoadInterstitial(_androidAdmobInterstitialId, [self](const AdNetwork::LoadResult& result) {
    if (AdController* ads = self.Get()) ads->OnInterstitialLoaded(result);
  });
}

void AdController::RequestRewardBasedVideo() {
  ApplyRequestConfiguration();
  engine::Ref<AdController> self(this);
  _adNetwork->LoadRewarded(_androidAdmobRewardBasedVideoId, [self](const AdNetwork::LoadResult& result) {
    if (AdController* ads = self.Get()) ads->OnRewardedLoaded(result);
  });
}

// A failed load leaves the ad held before in place.
void AdController::OnInterstitialLoaded(const AdNetwork::LoadResult& result) {
  LogLoad("Interstitial", result);
  if (!result.Loaded()) return;
  // Replaces the ad held before. The handlers below belong to the ad object, so they are set again
  // on each newly loaded one.
  _interstitialAd = result.ad;
  engine::Ref<AdController> self(this);
  _interstitialAd->SetOnClosed([self] {
    if (AdController* ads = self.Get()) ads->OnInterstitialClosed();
  });
  _interstitialAd->SetOnFailedToShow([self](const std::string& error) {
    if (AdController* ads = self.Get()) ads->OnInterstitialFailedToShow(error);
  });
}

void AdController::OnRewardedLoaded(const AdNetwork::LoadResult& result) {
  LogLoad("Rewarded", result);
  if (!result.Loaded()) return;
  // Kept for IsRewardBasedVideoAdLoaded and the next DisplayRewardBasedVideo; as with the
  // interstitial, its handlers have to be attached anew.
  _rewardBasedVideoAd = result.ad;
  engine::Ref<AdController> self(this);
  _rewardBasedVideoAd->SetOnClosed([self] {
    if (AdController* ads = self.Get()) ads->OnRewardedClosed();
  });
  _rewardBasedVideoAd->SetOnFailedToShow([self](const std::string& error) {
    if (AdController* ads = self.Get()) ads->OnRewardedFailedToShow(error);
  });
}

// Renews held ads that can no longer be shown. One that still can is left alone, so repeated calls
// do not throw away a good ad.
void AdController::CheckInternetConnectionAndRequest() {
  if (!NetworkAvailable()) return;
  if (_admobInterstitialAd && _interstitialAd && !_interstitialAd->CanShow()) RequestInterstitial();
  if (_admobRewardBasedVideoAd && _rewardBasedVideoAd && !_rewardBasedVideoAd->CanShow()) RequestRewardBasedVideo();
}

// Holding an ad is not enough, because one that was loaded may no longer be showable.
bool AdController::IsRewardBasedVideoAdLoaded() const { return _rewardBasedVideoAd && _rewardBasedVideoAd->CanShow(); }

bool AdController::IsInterstitialAdLoaded() const { return _interstitialAd && _interstitialAd->CanShow(); }

// The game controller's answer comes first; the platform's reachability is used while there is no
// such controller.
bool AdController::NetworkAvailable() const {
  const GameController* game = GameController::Instance();
  return game ? game->CheckInternetAvailability()
              : engine::Application::InternetReachability() != engine::Application::NetworkReachability::NotReachable;
}

void AdController::SetAdmobRewardBasedVideoRewardAmount(int amount) {
  // A negative amount becomes 0, so -5 gives no coins and a reward cannot take any away.
  _admobRewardBasedVideoRewardAmount = amount < 0 ? 0 : amount;
}

// ---- banners ------------------------------------------------------------------------

void AdController::SetPlaceholderBannerActive(bool active) {
  if (engine::GameObject* placeholder = _noWifiBannerAdvertisementGameObject.Get()) placeholder->SetActive(active);
}

bool AdController::PlaceholderShown() const {
  const engine::GameObject* placeholder = _noWifiBannerAdvertisementGameObject.Get();
  return placeholder && placeholder->ActiveSelf();
}

bool AdController::BannerShown() const { return _bannerView && _bannerView->Shown(); }

// Picks one banner in a fixed order: the placeholder when offline, then the house ad once it is
// set up, then the network's banner if it is allowed and exists. With none of these the
// placeholder comes back.
void AdController::DisplayBanner() {
  if (!_admobBannerAd) return Debug::LogError("AdController Error - Must enable admob banner ad.");
  if (!NetworkAvailable()) return SetPlaceholderBannerActive(true);
  SetPlaceholderBannerActive(false);
  if (_customAdInitialized)
    ShowHouseAdBanner();
  else if (_displayAdmobBannerAd && _bannerView)
    _bannerView->Show();
  else
    SetPlaceholderBannerActive(true);
}

void AdController::HideBanner() {
  if (!_admobBannerAd) return;
  SetPlaceholderBannerActive(false);
  if (_customAdInitialized) HideHouseAdBanner();
  if (_bannerView) _bannerView->Hide();
}

// Unlike HideBanner, this ignores the banner switch, so it clears the screen even when that format
// is turned off.
void AdController::HideAllAds() {
  SetPlaceholderBannerActive(false);
  if (_customAdInitialized) HideHouseAdBanner();
  if (_bannerView) _bannerView->Hide();
}

// ---- the interstitial ---------------------------------------------------------------

void AdController::DisplayInterstitial() {
  if (!_admobInterstitialAd) return Debug::LogError("AdController Error - Must enable admob interstitial ad.");
  if (!_interstitialReady) return;
  // The interval starts with the attempt, before the checks below. A call that finds no ad or no
  // network therefore uses up the turn as well.
  _interstitialReady = false;
  StartCoroutine(InterstitialInterval());
  if (!_interstitialAd || !NetworkAvailable() || !_interstitialAd->CanShow()) return;
  // Sound stops before the ad appears; OnInterstitialClosed or OnInterstitialFailedToShow restores
  // it.
  if (AudioController* audio = Audio()) audio->StopAudio();
  ++_counts.interstitialsShown;
  _interstitialAd->Show();
}

engine::Routine AdController::InterstitialInterval() {
  co_await engine::WaitForSeconds{_secondsUntilNextInterstitial};
  _interstitialReady = true;
}

void AdController::HideInterstitial() {
  if (!_admobInterstitialAd) Debug::LogError("AdController Error - Must enable admob interstitial ad.");
}

void AdController::OnInterstitialClosed() {
  // The next interstitial is requested right away, so it has the whole interval to load.
  RequestInterstitial();
  if (AudioController* audio = Audio()) audio->SetAudioToNormalValue();
}

// The audio was silenced for the show: it comes back, or the game would stay silent.
void AdController::OnInterstitialFailedToShow(const std::string& error) {
  Debug::Log("Interstitial ad failed to show: " + error);
  RequestInterstitial();
  if (AudioController* audio = Audio()) audio->SetAudioToNormalValue();
}

// ---- the rewarded video -------------------------------------------------------------

void AdController::DisplayRewardBasedVideo() {
  if (!_admobRewardBasedVideoAd)
    return Debug::LogError("AdController Error - Must enable admob reward based video ad.");
  AdScreens* screens = AdScreens::Current();
  // The network is checked before the ad, so an offline player is told about the connection and
  // not about a failed load.
  if (!NetworkAvailable()) {
    if (screens) screens->ShowFailedInternetConnection();
    return Debug::Log("Rewarded ad not shown: the network cannot be reached.");
  }
  if (!IsRewardBasedVideoAdLoaded()) {
    if (screens) screens->ShowFailedToLoadRewardBasedVideoAd();
    return Debug::Log("Rewarded ad not shown: none is loaded.");
  }
  if (AudioController* audio = Audio()) audio->StopAudio();
  ++_counts.rewardedShows;
  // One show earns one reward, however often the network reports it.
  auto earned = std::make_shared<bool>(false);
  // The flag is shared by all calls of this one callback, and a new show gets a new flag.
  engine::Ref<AdController> self(this);
  _rewardBasedVideoAd->Show([self, earned](const engine::FullScreenAd::Reward&) {
    AdController* ads = self.Get();
    // The exchange returns the old value while setting the flag: the first report sees false and
    // goes on, a second sees true and stops.
    if (!ads || std::exchange(*earned, true)) return;
    // Counted up before the delay and down in GrantReward, so the number covers rewards earned but
    // not yet paid.
    ++ads->_pendingRewards;
    ads->StartCoroutine(ads->GrantReward());
  });
}

// Pays one earned reward after the delay. The amount is read after the wait, so a change made
// through SetAdmobRewardBasedVideoRewardAmount in the meantime counts.
engine::Routine AdController::GrantReward() {
  co_await engine::WaitForSeconds{RewardDelaySeconds};
  --_pendingRewards;
  ++_counts.rewardsGranted;
  if (GameController* game = GameController::Instance())
    game->AddCoin(_admobRewardBasedVideoRewardAmount, RewardCountUpSeconds);
  else
    Debug::LogError("AdController Error - A reward of " + std::to_string(_admobRewardBasedVideoRewardAmount) +
                    " coins found no game controller to bank it.");
}

// The sound stays off while the game over screen is in front. Without any AdScreens it is
// restored.
void AdController::RestoreAudioUnlessGameOver() const {
  const AdScreens* screens = AdScreens::Current();
  if (screens && screens->GameOverScreenInFront()) return;
  if (AudioController* audio = Audio()) audio->SetAudioToNormalValue();
}

void AdController::OnRewardedClosed() {
  RestoreAudioUnlessGameOver();
  // Closing comes with or without a reward, so the next video is requested here and not in
  // GrantReward.
  RequestRewardBasedVideo();
}

// The player asked for this ad: they hear why nothing came, and get their sound back.
void AdController::OnRewardedFailedToShow(const std::string& error) {
  Debug::Log("Rewarded ad failed to show: " + error);
  RestoreAudioUnlessGameOver();
  if (AdScreens* screens = AdScreens::Current()) screens->ShowFailedToLoadRewardBasedVideoAd();
  // Asks for a replacement, so that the player can try again once it has loaded.
  RequestRewardBasedVideo();
}

}  // namespace game
