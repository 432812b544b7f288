#pragma once

#include <memory>
#include <string>

#include "platform/core/Object.h"
#include "platform/scene/EnumNames.h"
#include "platform/services/AdNetwork.h"

namespace engine {

class TestAdScreen;

// The ad network of desktop runs, windowed or headless, which have no ad network's
// SDK: it never contacts an ad service. Its fill setting decides what a load gets:
// NoFill answers every load with the error "no fill on this platform"; TestAds loads a
// test ad after kLoadSeconds of unscaled time and draws it through the engine, over
// everything and labelled "Test ad" (TestAdScreen). The initialisation completes at
// once with a status.
class DesktopAdNetwork final : public AdNetwork {
 public:
  enum class Fill { NoFill, TestAds };
  HF_DESCRIBE_NESTED_ENUM(Fill, NoFill, TestAds)

  static constexpr const char* kNoFillError = "no fill on this platform";

  explicit DesktopAdNetwork(Fill fill) : _fill(fill) {}
  ~DesktopAdNetwork() override;

  Fill GetFill() const { return _fill; }
  const RequestConfiguration& Configuration() const { return _configuration; }

  void Initialize(InitializationDone done) override;
  void SetRequestConfiguration(const RequestConfiguration& configuration) override { _configuration = configuration; }
  std::shared_ptr<BannerAd> CreateBanner(std::string_view adUnitId, BannerPosition position) override;
  void LoadInterstitial(std::string_view adUnitId, LoadDone done) override;
  void LoadRewarded(std::string_view adUnitId, LoadDone done) override;

  // The screen the test ads are drawn on (made on first use), or null with NoFill.
  TestAdScreen* Screen();
  const TestAdScreen* ExistingScreen() const { return _screen.Get(); }

 private:
  void LoadTestAd(bool rewarded, LoadDone done);

  Fill _fill;
  RequestConfiguration _configuration;
  Ref<TestAdScreen> _screen;
};

}  // namespace engine
