#include "platform/services/AdNetworkProvider.h"

#include <string>

#include "platform/core/LogStream.h"

namespace engine {

namespace {

// The network of a program that installed none: nothing is requested, and every load
// answers with the reason instead of pretending it was tried.
class NoAdNetwork final : public AdNetwork {
 public:
  NoAdNetwork() { LogStream::Emit(LogType::Error, std::string("Ads are unavailable: ") + kMissing); }
  void SetRequestConfiguration(const RequestConfiguration&) override {}
  void RequestBanner(std::string_view, BannerPosition) override {}
  void ShowBanner() override {}
  void HideBanner() override {}
  void RequestInterstitial(std::string_view, LoadDone done) override { Refuse(done); }
  void RequestRewarded(std::string_view, LoadDone done) override { Refuse(done); }

 private:
  static constexpr const char* kMissing = "the program installed no ad network";
  static void Refuse(const LoadDone& done) {
    if (done) done({false, kMissing});
  }
};

}  // namespace

std::shared_ptr<AdNetwork> AdNetworkProvider::Make() {
  if (const Maker& make = InstalledMaker())
    if (std::shared_ptr<AdNetwork> network = make()) return network;
  return std::make_shared<NoAdNetwork>();
}

}  // namespace engine
