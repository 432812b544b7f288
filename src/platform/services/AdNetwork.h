#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/EnumNames.h"

namespace engine {

// The ad network's SDK as the game uses it: how every request is tagged, and the
// banner, interstitial and rewarded loads. A phone build puts the network's SDK behind
// it; the null one (services/null) stands in everywhere else and never contacts an ad
// service. The program installs which one a run gets (AdNetworkProvider).
class AdNetwork {
 public:
  enum class MaxAdContentRating { G, PG, T, MA };
  HF_DESCRIBE_NESTED_ENUM(MaxAdContentRating, G, PG, T, MA)
  enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
  HF_DESCRIBE_NESTED_ENUM(BannerPosition, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center)

  // Applied before each request.
  struct RequestConfiguration {
    // Unset: the request says nothing about child-directed treatment.
    std::optional<bool> tagForChildDirectedTreatment;
    bool tagForUnderAgeOfConsent = false;
    MaxAdContentRating maxAdContentRating = MaxAdContentRating::G;
    bool operator==(const RequestConfiguration&) const = default;
  };

  // A load's outcome, told on the main thread: loaded, or not with the network's error
  // message (empty when it gave none).
  struct LoadResult {
    bool loaded = false;
    std::string error;
  };
  using LoadDone = std::function<void(const LoadResult&)>;

  virtual ~AdNetwork() = default;

  virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;
  // A standard 320 x 50 banner at that edge, loaded and kept hidden until shown.
  virtual void RequestBanner(std::string_view adUnitId, BannerPosition position) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void RequestInterstitial(std::string_view adUnitId, LoadDone done) = 0;
  virtual void RequestRewarded(std::string_view adUnitId, LoadDone done) = 0;
};

}  // namespace engine
