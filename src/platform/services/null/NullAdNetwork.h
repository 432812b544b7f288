#pragma once

#include <string>
#include <vector>

#include "platform/services/AdNetwork.h"

namespace engine {

// The ad network of builds without one (desktop, headless runs, tests): nothing is
// sent anywhere and no ad ever loads. It keeps each request with the configuration in
// force when it was made, so what the game would have asked for can be read back.
class NullAdNetwork final : public AdNetwork {
 public:
  enum class Format { Banner, Interstitial, Rewarded };

  struct Request {
    Format format = Format::Banner;
    std::string adUnitId;
    RequestConfiguration configuration;
  };

  void SetRequestConfiguration(const RequestConfiguration& configuration) override;
  void RequestBanner(std::string_view adUnitId, BannerPosition position) override;
  void ShowBanner() override { _bannerShown = true; }
  void HideBanner() override { _bannerShown = false; }
  void RequestInterstitial(std::string_view adUnitId, LoadDone done) override;
  void RequestRewarded(std::string_view adUnitId, LoadDone done) override;

  const std::vector<Request>& Requests() const { return _requests; }
  bool BannerShown() const { return _bannerShown; }

 private:
  void Record(Format format, std::string_view adUnitId);

  RequestConfiguration _configuration;
  std::vector<Request> _requests;
  bool _bannerShown = false;
};

}  // namespace engine
