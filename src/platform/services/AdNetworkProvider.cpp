#include "platform/services/AdNetworkProvider.h"

#include <string>

#include "platform/core/LogStream.h"

namespace engine {

namespace {

// A banner that never shows anything.
class NoBanner final : public BannerAd {
 public:
  void Load() override {}
  void Show() override { _shown = true; }
  void Hide() override { _shown = false; }
  bool Shown() const override { return _shown; }

 private:
  bool _shown = false;
};

// The network of a program that installed none: nothing is requested, and every load
// answers with the reason instead of pretending it was tried.
class NoAdNetwork final : public AdNetwork {
 public:
  NoAdNetwork() { LogStream::Emit(LogType::Error, std::string("Ads are unavailable: ") + kMissing); }
  void Initialize(InitializationDone done) override { Answer(done, std::nullopt); }
  void SetRequestConfiguration(const RequestConfiguration&) override {}
  std::shared_ptr<BannerAd> CreateBanner(std::string_view, BannerPosition) override {
    return std::make_shared<NoBanner>();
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
