#include "platform/services/AdNetworkProvider.h"

#include <string>

#include "platform/core/LogStream.h"
#include "platform/services/EmptyBannerAd.h"

namespace engine {

namespace {

// The network of a program that installed none: nothing is requested, and every load
// answers with the reason instead of pretending it was tried.
class NoAdNetwork final : public AdNetwork {
 public:
  NoAdNetwork() { LogStream::Emit(LogType::Error, std::string("Ads are unavailable: ") + kMissing); }
  void Initialize(InitializationDone done) override { Answer(done, std::nullopt); }
  void SetRequestConfiguration(const RequestConfiguration&) override {}
  std::shared_ptr<BannerAd> CreateBanner(std::string_view, BannerPosition) override {
    return std::make_shared<EmptyBannerAd>();
  }
  void LoadInterstitial(std::string_view, LoadDone done) override { Answer(done, {nullptr, kMissing}); }
  void LoadRewarded(std::string_view, LoadDone done) override { Answer(done, {nullptr, kMissing}); }

 private:
  static constexpr const char* kMissing = "the program installed no ad network";
};

}  // namespace

std::shared_ptr<AdNetwork> AdNetworkProvider::Make() {
  if (const Maker& make = InstalledMaker())
    if (std::shared_ptr<AdNetwork> network = make()) return network;
  return std::make_shared<NoAdNetwork>();
}

}  // namespace engine
