/*
 * Records each ad request and answers load requests at once with failure, so the game's ad flow
 * runs without a network.
 */
#include "platform/services/DesktopAdNetwork.h"

namespace engine {

void DesktopAdNetwork::SetRequestConfiguration(const RequestConfiguration& configuration) {
  _configuration = configuration;
}

void DesktopAdNetwork::Record(Format format, std::string_view adUnitId) {
  _requests.push_back({format, std::string(adUnitId), _configuration});
}

void DesktopAdNetwork::RequestBanner(std::string_view adUnitId, BannerPosition) {
  Record(Format::Banner, adUnitId);
  // A new request hides the banner until ShowBanner is called.
  _bannerShown = false;
}

void DesktopAdNetwork::RequestInterstitial(std::string_view adUnitId, LoadDone done) {
  Record(Format::Interstitial, adUnitId);
  // Runs before the request returns, so the callback must cope with being called from inside it.
  if (done) done({false, ""});
}

void DesktopAdNetwork::RequestRewarded(std::string_view adUnitId, LoadDone done) {
  Record(Format::Rewarded, adUnitId);
  if (done) done({false, ""});
}

}  // namespace engine
