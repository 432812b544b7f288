#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/EnumNames.h"
#include "platform/services/AdEventQueue.h"
#include "platform/services/BannerAd.h"
#include "platform/services/FullScreenAd.h"

namespace engine {

// The ad network's SDK as the game uses it: initialisation, how every request is
// tagged, a banner object, and the loads of interstitial and rewarded ads, each of
// which answers with a loaded ad or an error (or, as some networks do, with neither).
//
// Every answer (a completed initialisation, a load, an ad's events) goes through the
// network's event queue. Once the game asks for them on the main thread
// (SetRaiseAdEventsOnMainThread), they wait there until it calls DeliverEvents at a
// fixed point of its frame. A phone build puts the network's SDK behind this class; the
// desktop stand-in and the null network (services/null) stand in everywhere else and
// never contact an ad service. The program installs which one a run gets
// (AdNetworkProvider).
class AdNetwork {
 public:
  enum class MaxAdContentRating { G, PG, T, MA };
  HF_DESCRIBE_NESTED_ENUM(MaxAdContentRating, G, PG, T, MA)
  enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
  HF_DESCRIBE_NESTED_ENUM(BannerPosition, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center)

  // Applied before each request.
  struct RequestConfiguration {
    // Unset: the request says nothing about child-directed treatment.
    std::optional<bool> tagForChildDirectedTreatment;
    bool tagForUnderAgeOfConsent = false;
    MaxAdContentRating maxAdContentRating = MaxAdContentRating::G;
    bool operator==(const RequestConfiguration&) const = default;
  };

  // What a finished initialisation reports; a network that gives no status failed.
  struct InitializationStatus {
    std::string description;
  };
  using InitializationDone = std::function<void(const std::optional<InitializationStatus>& status)>;

  // A load's outcome: the ad, or none with the network's error message (empty when it
  // gave none).
  struct LoadResult {
    std::shared_ptr<FullScreenAd> ad;
    std::string error;
    bool Loaded() const { return ad != nullptr; }
  };
  using LoadDone = std::function<void(const LoadResult& result)>;

  AdNetwork() : _events(std::make_shared<AdEventQueue>()) {}
  virtual ~AdNetwork() = default;
  AdNetwork(const AdNetwork&) = delete;
  AdNetwork& operator=(const AdNetwork&) = delete;

  // ---- the main thread --------------------------------------------------------
  void SetRaiseAdEventsOnMainThread(bool onMainThread) { _events->SetDeliverOnMainThread(onMainThread); }
  bool RaisesAdEventsOnMainThread() const { return _events->DeliversOnMainThread(); }
  // Runs the answers that arrived since the last call, in order.
  void DeliverEvents() { _events->Deliver(); }

  // ---- the SDK ----------------------------------------------------------------
  virtual void Initialize(InitializationDone done) = 0;
  virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;
  // A standard 320 x 50 banner at that edge, not loaded yet.
  virtual std::shared_ptr<BannerAd> CreateBanner(std::string_view adUnitId, BannerPosition position) = 0;
  virtual void LoadInterstitial(std::string_view adUnitId, LoadDone done) = 0;
  virtual void LoadRewarded(std::string_view adUnitId, LoadDone done) = 0;

 protected:
  // Where a backend posts its answers (and hands on to the ads it makes).
  const std::shared_ptr<AdEventQueue>& EventQueue() const { return _events; }
  void Answer(const LoadDone& done, LoadResult result) {
    _events->Post([done, result = std::move(result)] {
      if (done) done(result);
    });
  }
  void Answer(const InitializationDone& done, std::optional<InitializationStatus> status) {
    _events->Post([done, status = std::move(status)] {
      if (done) done(status);
    });
  }

 private:
  std::shared_ptr<AdEventQueue> _events;
};

}  // namespace engine
