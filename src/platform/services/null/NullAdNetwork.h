#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/services/AdNetwork.h"

namespace engine {

// The ad network of runs that want none (tests, tools): nothing is sent anywhere and
// no ad ever loads; each load answers with neither an ad nor an error, and the
// initialisation never completes. It keeps each request with the configuration in force
// when it was made, so what the game would have asked for can be read back.
class NullAdNetwork final : public AdNetwork {
 public:
  enum class Format { Banner, Interstitial, Rewarded };

  struct Request {
    Format format = Format::Banner;
    std::string adUnitId;
    RequestConfiguration configuration;
  };

  void Initialize(InitializationDone) override { ++_initializations; }
  void SetRequestConfiguration(const RequestConfiguration& configuration) override;
  std::shared_ptr<BannerAd> CreateBanner(std::string_view adUnitId, BannerPosition position) override;
  void LoadInterstitial(std::string_view adUnitId, LoadDone done) override;
  void LoadRewarded(std::string_view adUnitId, LoadDone done) override;

  const std::vector<Request>& Requests() const { return _record->requests; }
  int Initializations() const { return _initializations; }
  // The last banner made was asked to show.
  bool BannerShown() const;

 private:
  class Banner;
  // Shared with the banners it made, which may outlive it.
  struct Record {
    RequestConfiguration configuration;
    std::vector<Request> requests;
    void Add(Format format, std::string_view adUnitId) {
      requests.push_back({format, std::string(adUnitId), configuration});
    }
  };

  std::shared_ptr<Record> _record = std::make_shared<Record>();
  std::weak_ptr<BannerAd> _banner;
  int _initializations = 0;
};

}  // namespace engine
