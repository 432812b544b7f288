#pragma once

#include "core/Controller.h"
#include "platform/scene/Fields.h"

namespace game {

// The advertising controller: the banner, the interstitial at game over and the
// rewarded video that grants coins. The screens reach ads only through these calls.
// No ad network is wired in yet: each call writes a log line and shows nothing, and no
// house ad is ever on screen.
class AdController : public engine::Cloneable<AdController, Controller<AdController>> {
 public:
  HF_DESIGNER_FIELDS(AdController);

  void DisplayBanner();
  void HideBanner();
  // At most once per interval; none is loaded yet.
  void DisplayInterstitial();
  // Asks for the ads that are not loaded yet, when the network is reachable.
  void CheckInternetConnectionAndRequest();
  // Shows a rewarded video, which later grants AdmobRewardBasedVideoRewardAmount coins.
  void DisplayRewardBasedVideo();

  // The house-ad banner is on screen: the back key is ignored meanwhile.
  bool CustomAdDisplaying() const { return _customAdDisplaying; }
  int AdmobRewardBasedVideoRewardAmount() const { return _admobRewardBasedVideoRewardAmount; }
  void SetAdmobRewardBasedVideoRewardAmount(int amount) { _admobRewardBasedVideoRewardAmount = amount; }

 private:
  bool _customAdDisplaying = false;
  int _admobRewardBasedVideoRewardAmount = 20;
};

}  // namespace game
