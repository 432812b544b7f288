/*
 * Writes down what the game asks for and answers loads with an empty result. The network and its
 * banners add to one shared Record, which copies the current configuration into each request, so a
 * later SetRequestConfiguration changes only the requests that follow.
 */
#include "platform/services/null/NullAdNetwork.h"

namespace engine {

// Records its load as a banner request; never fills.
class NullAdNetwork::Banner final : public BannerAd {
 public:
  Banner(std::shared_ptr<Record> record, std::string adUnitId)
      : _record(std::move(record)), _adUnitId(std::move(adUnitId)) {}
  // A banner counts as a request at each Load, not when it is created.
  void Load() override { _record->Add(Format::Banner, _adUnitId); }
  void Show() override { _shown = true; }
  void Hide() override { _shown = false; }
  bool Shown() const override { return _shown; }

 private:
  std::shared_ptr<Record> _record;
  std::string _adUnitId;
  bool _shown = false;
};

void NullAdNetwork::SetRequestConfiguration(const RequestConfiguration& configuration) {
  _record->configuration = configuration;
}

std::shared_ptr<BannerAd> NullAdNetwork::CreateBanner(std::string_view adUnitId, BannerPosition) {
  auto banner = std::make_shared<Banner>(_record, std::string(adUnitId));
  // Held weakly, so BannerShown turns false once the game drops its banner.
  _banner = banner;
  return banner;
}

bool NullAdNetwork::BannerShown() const {
  const std::shared_ptr<BannerAd> banner = _banner.lock();
  return banner && banner->Shown();
}

void NullAdNetwork::LoadInterstitial(std::string_view adUnitId, LoadDone done) {
  // Recorded before answering, so the callback already finds its own request in the list.
  _record->Add(Format::Interstitial, adUnitId);
  Answer(done, {});
}

void NullAdNetwork::LoadRewarded(std::string_view adUnitId, LoadDone done) {
  _record->Add(Format::Rewarded, adUnitId);
  Answer(done, {});
}

}  // namespace engine
