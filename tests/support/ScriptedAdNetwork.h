#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/AdNetwork.h"

namespace testing_support {

// An ad network a test plays: each load succeeds, fails with an error or fails without
// one, as the test set it for that format; the test then fires the ads' events in any
// order and number (a reward twice, a reward after closed, closed without a reward,
// failed to show) and completes the initialisation with or without a status. Every
// answer goes through the network's event queue, as a real SDK's does.
class ScriptedAdNetwork final : public engine::AdNetwork {
 public:
  enum class Format { Banner, Interstitial, Rewarded };
  enum class Outcome { Loads, FailsWithError, FailsWithoutError };

  class Ad final : public engine::FullScreenAd {
   public:
    explicit Ad(const std::shared_ptr<engine::AdEventQueue>& events) : FullScreenAd(events) {}
    bool CanShow() const override { return _canShow; }
    void SetCanShow(bool canShow) { _canShow = canShow; }
    int Shows() const { return _shows; }
    // A network shows each ad once.
    void Present() override {
      ++_shows;
      _canShow = false;
    }
    void FireClosed() { RaiseClosed(); }
    void FireFailedToShow(std::string error = "the ad could not be presented") { RaiseFailedToShow(std::move(error)); }
    void FireRewardEarned() { RaiseRewardEarned({"coins", 1}); }

   private:
    bool _canShow = true;
    int _shows = 0;
  };

  class Banner final : public engine::BannerAd {
   public:
    explicit Banner(std::function<void()> onLoad) : _onLoad(std::move(onLoad)) {}
    void Load() override {
      ++loads;
      _onLoad();
    }
    void Show() override { shown = true; }
    void Hide() override { shown = false; }
    bool Shown() const override { return shown; }
    int loads = 0;
    bool shown = false;

   private:
    std::function<void()> _onLoad;
  };

  struct Request {
    Format format = Format::Banner;
    std::string adUnitId;
    RequestConfiguration configuration;
  };

  static constexpr const char* kError = "no fill";

  void SetOutcome(Format format, Outcome outcome) { _outcomes[format] = outcome; }

  // ---- the SDK ----------------------------------------------------------------
  void Initialize(InitializationDone done) override {
    ++_initializationsStarted;
    _initializations.push_back(std::move(done));
  }
  void SetRequestConfiguration(const RequestConfiguration& configuration) override { _configuration = configuration; }
  std::shared_ptr<engine::BannerAd> CreateBanner(std::string_view adUnitId, BannerPosition position) override {
    // The banner's request is made as it loads, with the configuration in force then.
    _banner = std::make_shared<Banner>([this, id = std::string(adUnitId)] {
      _requests.push_back({Format::Banner, id, _configuration});
    });
    _bannerPosition = position;
    return _banner;
  }
  void LoadInterstitial(std::string_view adUnitId, LoadDone done) override {
    Load(Format::Interstitial, adUnitId, done);
  }
  void LoadRewarded(std::string_view adUnitId, LoadDone done) override { Load(Format::Rewarded, adUnitId, done); }

  // ---- what the test reads and does ----------------------------------------------
  // Completes the oldest initialisation still running.
  void CompleteInitialization(bool withStatus) {
    if (_initializations.empty()) return;
    InitializationDone done = std::move(_initializations.front());
    _initializations.erase(_initializations.begin());
    Answer(done, withStatus ? std::optional<InitializationStatus>(InitializationStatus{"ready"}) : std::nullopt);
  }
  int InitializationsRunning() const { return static_cast<int>(_initializations.size()); }
  int InitializationsStarted() const { return _initializationsStarted; }

  const std::vector<Request>& Requests() const { return _requests; }
  int RequestCount(Format format) const {
    int count = 0;
    for (const Request& request : _requests) count += request.format == format ? 1 : 0;
    return count;
  }
  // The last ad a load of that format handed out, or null.
  Ad* LastAd(Format format) const {
    auto found = _lastAds.find(format);
    return found == _lastAds.end() ? nullptr : found->second.get();
  }
  Banner* LastBanner() const { return _banner.get(); }
  BannerPosition LastBannerPosition() const { return _bannerPosition; }

 private:
  void Load(Format format, std::string_view adUnitId, const LoadDone& done) {
    _requests.push_back({format, std::string(adUnitId), _configuration});
    const auto set = _outcomes.find(format);
    const Outcome outcome = set == _outcomes.end() ? Outcome::Loads : set->second;
    if (outcome == Outcome::Loads) {
      auto ad = std::make_shared<Ad>(EventQueue());
      _lastAds[format] = ad;
      Answer(done, {ad, ""});
    } else {
      Answer(done, {nullptr, outcome == Outcome::FailsWithError ? kError : ""});
    }
  }

  RequestConfiguration _configuration;
  std::map<Format, Outcome> _outcomes;
  std::vector<InitializationDone> _initializations;
  int _initializationsStarted = 0;
  std::vector<Request> _requests;
  std::map<Format, std::shared_ptr<Ad>> _lastAds;
  std::shared_ptr<Banner> _banner;
  BannerPosition _bannerPosition = BannerPosition::Bottom;
};

}  // namespace testing_support
