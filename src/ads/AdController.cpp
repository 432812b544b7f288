/*
 * Each display, hide and request call writes one line to the debug log and returns, changing no
 * field of the controller. The reward amount is the one value offered to designers.
 */
#include "ads/AdController.h"

#include "debug/Debug.h"

namespace game {

void AdController::DeclareFields(engine::Fields<AdController>& fields) {
  // The minimum of 0 admits a reward of no coins but not a negative one.
  fields.Add("_admobRewardBasedVideoRewardAmount", &AdController::_admobRewardBasedVideoRewardAmount).Min(0);
}

void AdController::DisplayBanner() { Debug::Log("AdController - DisplayBanner: no ad network on this build"); }

void AdController::HideBanner() { Debug::Log("AdController - HideBanner: no ad network on this build"); }

void AdController::DisplayInterstitial() {
  Debug::Log("AdController - DisplayInterstitial: no ad network on this build");
}

void AdController::CheckInternetConnectionAndRequest() {
  Debug::Log("AdController - CheckInternetConnectionAndRequest: no ad network on this build");
}

void AdController::DisplayRewardBasedVideo() {
  Debug::Log("AdController - DisplayRewardBasedVideo: no ad network on this build");
}

}  // namespace game
