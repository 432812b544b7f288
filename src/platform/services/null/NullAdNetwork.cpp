#include "platform/services/null/NullAdNetwork.h"

namespace engine {

void NullAdNetwork::SetRequestConfiguration(const RequestConfiguration& configuration) {
  _configuration = configuration;
}

void NullAdNetwork::Record(Format format, std::string_view adUnitId) {
  _requests.push_back({format, std::string(adUnitId), _configuration});
}

void NullAdNetwork::RequestBanner(std::string_view adUnitId, BannerPosition) {
  Record(Format::Banner, adUnitId);
  _bannerShown = false;
}

void NullAdNetwork::RequestInterstitial(std::string_view adUnitId, LoadDone done) {
  Record(Format::Interstitial, adUnitId);
  if (done) done({false, ""});
}

void NullAdNetwork::RequestRewarded(std::string_view adUnitId, LoadDone done) {
  Record(Format::Rewarded, adUnitId);
  if (done) done({false, ""});
}

}  // namespace engine
