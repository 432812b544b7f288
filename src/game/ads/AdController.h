#pragma once

#include <memory>
#include <string>

#include "game/base/Controller.h"
#include "platform/scene/EnumNames.h"
#include "platform/scene/Fields.h"
#include "platform/services/AdNetwork.h"

namespace game {

// The advertising controller: the banner, the interstitial at game over and the
// rewarded video that grants coins, from the ad network, and the house-ad banner. The
// screens reach ads only through these calls. Nothing is requested until the age gate
// knows the player's age range (SetupAdmob); every request is tagged for that range.
// Builds without an ad network get the program's stand-in, which never loads an ad, and
// the display calls only write a log line.
class AdController : public engine::Cloneable<AdController, Controller<AdController>> {
 public:
  HF_DESIGNER_FIELDS(AdController);

  enum class CustomAdPosition { Top, Bottom };
  HF_DESCRIBE_NESTED_ENUM(CustomAdPosition, Top, Bottom)

  // Called by the age gate once the age range is known: the banner is requested and
  // kept hidden, then the interstitial and the rewarded video, each kind only when it
  // is enabled.
  void SetupAdmob();
  // The house ad is withheld from players under eighteen and from those who refused
  // the use of their personal data.
  void CustomBannerPrivacyCheck();
  // How requests are tagged for the age range the age gate holds now.
  engine::AdNetwork::RequestConfiguration RequestConfiguration() const;

  void DisplayBanner();
  void HideBanner();
  // At most once per interval; none is loaded yet.
  void DisplayInterstitial();
  // Only reports a disabled interstitial.
  void HideInterstitial();
  // Asks for the ads that are not loaded yet, when the network is reachable.
  void CheckInternetConnectionAndRequest();
  // Shows a rewarded video, which later grants AdmobRewardBasedVideoRewardAmount coins.
  void DisplayRewardBasedVideo();

  // The network's SDK: the one the program installed (engine::AdNetworkProvider) unless
  // one was set before the controller woke.
  engine::AdNetwork& Network() const { return *_adNetwork; }
  void SetAdNetwork(std::shared_ptr<engine::AdNetwork> network);

  // The house-ad banner is on screen: the back key is ignored meanwhile.
  bool CustomAdDisplaying() const { return _customAdDisplaying; }
  // A house ad is loaded and allowed for this player.
  bool CustomAdInitialized() const { return _customAdInitialized; }
  void SetCustomAdInitialized(bool initialized) { _customAdInitialized = initialized; }
  bool AdmobBannerAd() const { return _admobBannerAd; }
  bool AdmobInterstitialAd() const { return _admobInterstitialAd; }
  int AdmobRewardBasedVideoRewardAmount() const { return _admobRewardBasedVideoRewardAmount; }

 protected:
  void OnControllerAwake() override;

 private:
  void ApplyRequestConfiguration();
  void RequestBanner();
  void RequestInterstitial();
  void RequestRewardBasedVideo();

  CustomAdPosition _customAdPosition = CustomAdPosition::Bottom;
  bool _admobBannerAd = true;
  std::string _androidAdmobBannerId;
  bool _admobInterstitialAd = true;
  std::string _androidAdmobInterstitialId;
  bool _admobRewardBasedVideoAd = true;
  std::string _androidAdmobRewardBasedVideoId;
  int _admobRewardBasedVideoRewardAmount = 20;
  bool _customAdInitialized = false;
  bool _customAdDisplaying = false;
  std::shared_ptr<engine::AdNetwork> _adNetwork;
};

}  // namespace game
