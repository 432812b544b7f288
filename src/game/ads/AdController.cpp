#include "game/ads/AdController.h"

#include <utility>

#include "game/ads/AgeGate.h"
#include "game/debug/Debug.h"
#include "game/save/SaveGameController.h"
#include "platform/services/AdNetworkProvider.h"

namespace game {

namespace {
using AgeRange = AgeRangeType;

AgeRange CurrentAgeRange() {
  const AgeGate* gate = AgeGate::Current();
  return gate ? gate->AgeRange() : AgeRange::None;
}

// The ad network's answer to a load, in the log.
void LogLoad(const char* kind, const engine::AdNetwork::LoadResult& result) {
  const std::string name(kind);
  if (result.loaded)
    Debug::Log(name + " ad loaded.");
  else if (!result.error.empty())
    Debug::Log(name + " ad failed to load with error: " + result.error);
  else
    Debug::Log(name + " ad failed to load.");
}
}  // namespace

void AdController::DeclareFields(engine::Fields<AdController>& fields) {
  HF_FIELD(_customAdPosition);
  HF_FIELD(_admobBannerAd);
  HF_FIELD(_androidAdmobBannerId);
  HF_FIELD(_admobInterstitialAd);
  HF_FIELD(_androidAdmobInterstitialId);
  HF_FIELD(_admobRewardBasedVideoAd);
  HF_FIELD(_androidAdmobRewardBasedVideoId);
  HF_FIELD(_admobRewardBasedVideoRewardAmount).Min(0);
}

void AdController::OnControllerAwake() {
  if (!_adNetwork) _adNetwork = engine::AdNetworkProvider::Make();
}

void AdController::SetAdNetwork(std::shared_ptr<engine::AdNetwork> network) {
  if (network) _adNetwork = std::move(network);
}

// ---- requests, once the age range is known ------------------------------------------

engine::AdNetwork::RequestConfiguration AdController::RequestConfiguration() const {
  engine::AdNetwork::RequestConfiguration configuration;
  configuration.tagForUnderAgeOfConsent = true;
  if (CurrentAgeRange() == AgeRange::YoungerThanThirteen) {
    configuration.tagForChildDirectedTreatment = true;
    configuration.maxAdContentRating = engine::AdNetwork::MaxAdContentRating::G;
  } else {
    configuration.maxAdContentRating = engine::AdNetwork::MaxAdContentRating::T;
  }
  return configuration;
}

void AdController::ApplyRequestConfiguration() { _adNetwork->SetRequestConfiguration(RequestConfiguration()); }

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
  ApplyRequestConfiguration();
  _adNetwork->RequestBanner(_androidAdmobBannerId, _customAdPosition == CustomAdPosition::Top
                                                       ? engine::AdNetwork::BannerPosition::Top
                                                       : engine::AdNetwork::BannerPosition::Bottom);
}

void AdController::RequestInterstitial() {
  ApplyRequestConfiguration();
  _adNetwork->RequestInterstitial(_androidAdmobInterstitialId,
                                  [](const engine::AdNetwork::LoadResult& result) { LogLoad("Interstitial", result); });
}

void AdController::RequestRewardBasedVideo() {
  ApplyRequestConfiguration();
  _adNetwork->RequestRewarded(_androidAdmobRewardBasedVideoId,
                              [](const engine::AdNetwork::LoadResult& result) { LogLoad("Rewarded", result); });
}

void AdController::CustomBannerPrivacyCheck() {
  const AgeRange range = CurrentAgeRange();
  const SaveGameController* save = SaveGameController::Instance();
  const bool optedOut = save && save->GetSaveGameData().CCPAComplianceEnabled;
  if (range == AgeRange::YoungerThanThirteen || range == AgeRange::ThirteenToSeventeen || optedOut)
    _customAdInitialized = false;
}

// ---- showing ------------------------------------------------------------------------

void AdController::DisplayBanner() {
  if (!_admobBannerAd) return Debug::LogError("AdController Error - Must enable admob banner ad.");
  Debug::Log("AdController - DisplayBanner: no ad network on this build");
}

void AdController::HideBanner() {
  if (!_admobBannerAd) return;
  _adNetwork->HideBanner();
}

void AdController::DisplayInterstitial() {
  if (!_admobInterstitialAd) return Debug::LogError("AdController Error - Must enable admob interstitial ad.");
  Debug::Log("AdController - DisplayInterstitial: no ad network on this build");
}

void AdController::HideInterstitial() {
  if (!_admobInterstitialAd) Debug::LogError("AdController Error - Must enable admob interstitial ad.");
}

void AdController::CheckInternetConnectionAndRequest() {
  Debug::Log("AdController - CheckInternetConnectionAndRequest: no ad network on this build");
}

void AdController::DisplayRewardBasedVideo() {
  if (!_admobRewardBasedVideoAd)
    return Debug::LogError("AdController Error - Must enable admob reward based video ad.");
  Debug::Log("AdController - DisplayRewardBasedVideo: no ad network on this build");
}

}  // namespace game
