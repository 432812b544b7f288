#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/ads/HouseAdFeed.h"
#include "game/base/Controller.h"
#include "platform/core/Routine.h"
#include "platform/core/Vector2.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/EnumNames.h"
#include "platform/scene/Fields.h"
#include "platform/services/AdNetwork.h"

namespace engine {
class WebView;
class CanvasScaler;
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

// The advertising controller: the banner, the interstitial at game over (at most once
// per interval of game time) and the rewarded video that grants coins, from the ad
// network, and the choice between the house-ad, ad-network and placeholder banners.
// The screens reach ads only through these calls. Nothing is requested until the age
// gate knows the player's age range (SetupAdmob); every request is tagged for that
// range. The network's answers arrive on the main thread, delivered at the start of
// this controller's Update. The house-ad feed fills the house-ad banner's part through
// the hooks in AdControllerHouseAd.cpp.
class AdController : public engine::Cloneable<AdController, Controller<AdController>> {
 public:
  HF_DESIGNER_FIELDS(AdController);

  enum class CustomAdPosition { Top, Bottom };
  HF_DESCRIBE_NESTED_ENUM(CustomAdPosition, Top, Bottom)

  // What a scripted run reads of the ads from outside.
  struct Counts {
    int interstitialsShown = 0;
    int rewardedShows = 0;
    int rewardsGranted = 0;
  };

  void Update() override;

  // ---- set-up -----------------------------------------------------------------
  // Called by the age gate once the age range is known: the banner is requested and
  // kept hidden, then the interstitial and the rewarded video, each kind only when it
  // is enabled.
  void SetupAdmob();
  // On a phone: forgets the initialisation and starts it again.
  void RetryInitialization();
  // Scales the ad canvas to the screen's density (dots per inch / 160).
  void UpdateAdCanvasScalar();
  // The house ad is withheld from players under eighteen and from those who refused
  // the use of their personal data.
  void CustomBannerPrivacyCheck();
  // How requests are tagged for the age range the age gate holds now.
  engine::AdNetwork::RequestConfiguration RequestConfiguration() const;

  // ---- the screens ------------------------------------------------------------
  // The house ad, else the ad-network banner when allowed, else the placeholder; the
  // placeholder alone while the network cannot be reached.
  void DisplayBanner();
  void HideBanner();
  // Every banner away, whether banners are enabled or not.
  void HideAllAds();
  // At game over: at most once per _secondsUntilNextInterstitial of game time.
  void DisplayInterstitial();
  // Only reports a disabled interstitial.
  void HideInterstitial();
  // Asks again for an interstitial or rewarded ad that is held but can no longer be
  // shown, when the network is reachable.
  void CheckInternetConnectionAndRequest();
  // Shows a rewarded video, which grants AdmobRewardBasedVideoRewardAmount coins 0.5 s of
  // game time after the reward; or tells the player why it cannot.
  void DisplayRewardBasedVideo();

  bool IsRewardBasedVideoAdLoaded() const;
  bool CheckForRewardedAd() const { return IsRewardBasedVideoAdLoaded(); }
  bool IsInterstitialAdLoaded() const;

  // ---- the house ad (its feed fills these) --------------------------------------
  // The house-ad banner is on screen: the back key is ignored meanwhile.
  bool CustomAdDisplaying() const { return _customAdDisplaying; }
  // A house ad is loaded and allowed for this player.
  bool CustomAdInitialized() const { return _customAdInitialized; }
  void SetCustomAdInitialized(bool initialized) { _customAdInitialized = initialized; }
  // The feed allows the ad-network banner.
  bool DisplayAdmobBannerAd() const { return _displayAdmobBannerAd; }
  void SetDisplayAdmobBannerAd(bool display) { _displayAdmobBannerAd = display; }

  // ---- the house-ad feed (AdControllerHouseAd.cpp) ------------------------------
  // The request address: the data object encrypted and escaped into _feedBaseURL.
  std::string GetFeedURL();
  // The data object: server id | product name | machine address | model | identifier.
  // The address and the identifier are empty unless the stored age range is eighteen
  // or over and the player has not refused the use of their data.
  std::string GetQueryStringParameter();
  // The text encrypted with _aesKey and _aesIvBase64, as Base64 (empty when they are
  // not 32 bytes each, with a log line).
  std::string EncryptAes(const std::string& queryString);
  // Sends the run's one request to the feed; its answer arrives in a later frame.
  void RequestFeed();
  // Puts the house-ad and placeholder banners at the point of the network's position.
  void SetCustomAdPosition();
  // The placeholder banner's button: the maker's page in the browser, but never for a
  // player under thirteen (a child's app opens no link out without a parent).
  void NoWifiBannerAdClicked();

  const HouseAdFeed& Feed() const { return _feed; }
  const std::string& FeedURL() const { return _feedURL; }
  engine::GameObject* CustomBannerAdvertisementGameObject() const { return _customBannerAdvertisementGameObject.Get(); }
  engine::GameObject* NoWifiBannerAdvertisementGameObject() const { return _noWifiBannerAdvertisementGameObject.Get(); }
  engine::WebView* CustomAdWebView() const;
  // The web client the feed uses: the program's unless one was set before waking.
  void SetHttpClient(std::shared_ptr<engine::HttpClient> client) { _httpClient = std::move(client); }

  static constexpr engine::Vector2 _bannerAnchorPivotTop{0.5f, 1.0f};
  static constexpr engine::Vector2 _bannerAnchorPivotBottom{0.5f, 0.0f};
  static constexpr engine::Vector2 _bannerAnchorPivotTopLeft{0.0f, 1.0f};
  static constexpr engine::Vector2 _bannerAnchorPivotTopRight{1.0f, 1.0f};
  static constexpr engine::Vector2 _bannerAnchorPivotBottomLeft{0.0f, 0.0f};
  static constexpr engine::Vector2 _bannerAnchorPivotBottomRight{1.0f, 0.0f};
  static constexpr engine::Vector2 _bannerAnchorPivotCenter{0.5f, 0.5f};
  // The anchor and pivot of both banners for an ad-network position.
  static engine::Vector2 BannerAnchorPivot(engine::AdNetwork::BannerPosition position);

  // ---- reads ------------------------------------------------------------------
  // The network's SDK: the one the program installed (engine::AdNetworkProvider) unless
  // one was set before the controller woke.
  engine::AdNetwork& Network() const { return *_adNetwork; }
  void SetAdNetwork(std::shared_ptr<engine::AdNetwork> network);

  bool IsInitialized() const { return _isInitialized; }
  bool IsInitializing() const { return _isInitializing; }
  bool InterstitialReady() const { return _interstitialReady; }
  bool BannerShown() const;
  // The ad-network banner was made and asked to load.
  bool BannerRequested() const { return _bannerView != nullptr; }
  bool PlaceholderShown() const;
  // The configuration applied before the last request, if any was made.
  const std::optional<engine::AdNetwork::RequestConfiguration>& LastRequestConfiguration() const {
    return _lastRequestConfiguration;
  }
  const Counts& GetCounts() const { return _counts; }
  CustomAdPosition GetCustomAdPosition() const { return _customAdPosition; }
  engine::AdNetwork::BannerPosition AdPosition() const { return _adPosition; }

  bool AdmobBannerAd() const { return _admobBannerAd; }
  bool AdmobInterstitialAd() const { return _admobInterstitialAd; }
  bool AdmobRewardBasedVideoAd() const { return _admobRewardBasedVideoAd; }
  int AdmobRewardBasedVideoRewardAmount() const { return _admobRewardBasedVideoRewardAmount; }
  void SetAdmobRewardBasedVideoRewardAmount(int amount);
  float SecondsUntilNextInterstitial() const { return _secondsUntilNextInterstitial; }
  const std::string& AndroidAdmobAppId() const { return _androidAdmobAppId; }
  const std::string& AndroidAdmobBannerId() const { return _androidAdmobBannerId; }
  const std::string& AndroidAdmobInterstitialId() const { return _androidAdmobInterstitialId; }
  const std::string& AndroidAdmobRewardBasedVideoId() const { return _androidAdmobRewardBasedVideoId; }
  const std::string& IOSAdmobAppId() const { return _iOSAdmobAppId; }
  const std::string& IOSAdmobBannerId() const { return _iOSAdmobBannerId; }
  const std::string& IOSAdmobInterstitialId() const { return _iOSAdmobInterstitialId; }
  const std::string& IOSAdmobRewardBasedVideoId() const { return _iOSAdmobRewardBasedVideoId; }
  int AndroidQuorbelId() const { return _androidQuorbelId; }
  void SetAndroidQuorbelId(int id) { _androidQuorbelId = id; }
  int IOSQuorbelId() const { return _iOSQuorbelId; }

 protected:
  void OnControllerAwake() override;
  void OnFieldsRead(std::string& problem) override;

 private:
  // Set-up.
  void Setup();
  void InitializeMobileAds();
  void OnInitializationComplete(const std::optional<engine::AdNetwork::InitializationStatus>& status);
  void TickRetryTimer();
  // Requests.
  void ApplyRequestConfiguration();
  void RequestBanner();
  void RequestInterstitial();
  void RequestRewardBasedVideo();
  void OnInterstitialLoaded(const engine::AdNetwork::LoadResult& result);
  void OnRewardedLoaded(const engine::AdNetwork::LoadResult& result);
  // Interstitial and rewarded events.
  void OnInterstitialClosed();
  void OnInterstitialFailedToShow(const std::string& error);
  void OnRewardedClosed();
  void OnRewardedFailedToShow(const std::string& error);
  void RestoreAudioUnlessGameOver() const;
  engine::Routine InterstitialInterval();
  engine::Routine GrantReward();
  // Banners.
  void SetPlaceholderBannerActive(bool active);
  bool NetworkAvailable() const;
  // The house ad's part of the banners (AdControllerHouseAd.cpp).
  void SetupHouseAd();
  void ShowHouseAdBanner();
  void HideHouseAdBanner();
  void PrepareWebView();
  void ApplyWebViewSwitches();
  void HandleFeedAnswer(const engine::HttpClient::Response& response);
  void LoadCustomAd(const std::string& body);
  // Pictures of the house ad come only once it may show, and then once.
  void FetchCustomAdImages();

  // Designer-set.
  CustomAdPosition _customAdPosition = CustomAdPosition::Bottom;
  engine::Ref<engine::GameObject> _customBannerAdvertisementGameObject;
  engine::Ref<engine::GameObject> _noWifiBannerAdvertisementGameObject;
  bool _displayAdmobBannerAd = false;
  int _androidQuorbelId = 0;
  int _iOSQuorbelId = 0;
  std::string _androidAdmobAppId;
  std::string _iOSAdmobAppId;
  bool _admobBannerAd = true;
  std::string _androidAdmobBannerId;
  std::string _iOSAdmobBannerId;
  bool _admobInterstitialAd = true;
  float _secondsUntilNextInterstitial = 120.0f;
  std::string _androidAdmobInterstitialId;
  std::string _iOSAdmobInterstitialId;
  bool _admobRewardBasedVideoAd = true;
  std::string _androidAdmobRewardBasedVideoId;
  std::string _iOSAdmobRewardBasedVideoId;
  int _admobRewardBasedVideoRewardAmount = 20;
  float _retryInterval = 1.0f;

  // Found at set-up.
  engine::Ref<engine::CanvasScaler> _advertismentCanvasScaler;
  engine::Ref<engine::RectTransform> _customBannerAdvertisementRectTransform;
  engine::Ref<engine::RectTransform> _noWifiBannerAdvertisementRectTransform;

  // The run's state.
  engine::AdNetwork::BannerPosition _adPosition = engine::AdNetwork::BannerPosition::Bottom;
  bool _customAdInitialized = false;
  bool _customAdDisplaying = false;
  bool _interstitialReady = true;
  bool _isInitializing = false;
  bool _isInitialized = false;
  float _retryTimer = 0.0f;
  // Rewards earned and waiting for their 0.5 s of game time.
  int _pendingRewards = 0;
  std::optional<engine::AdNetwork::RequestConfiguration> _lastRequestConfiguration;
  Counts _counts;
  std::shared_ptr<engine::AdNetwork> _adNetwork;

  // The house-ad feed's settings. The shipped address is a placeholder that leads
  // nowhere; a publisher sets the maker's own, with its key and vector.
  std::string _feedBaseURL;
  std::string _feedURL;
  std::string _aesKey;
  std::string _aesIvBase64;
  // Seconds to reach the feed, and for the whole request.
  float _feedConnectTimeout = 10.0f;
  float _feedRequestTimeout = 30.0f;
  // A certificate file trusted besides the system's (empty for none).
  std::string _feedCaFile;
  // The page the placeholder banner opens.
  std::string _noWifiBannerAdURL;
  std::shared_ptr<engine::HttpClient> _httpClient;
  HouseAdFeed _feed;
  bool _customAdImagesRequested = false;
  std::shared_ptr<engine::BannerAd> _bannerView;
  std::shared_ptr<engine::FullScreenAd> _interstitialAd;
  std::shared_ptr<engine::FullScreenAd> _rewardBasedVideoAd;
};

}  // namespace game
