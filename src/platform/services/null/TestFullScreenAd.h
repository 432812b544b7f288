#pragma once

#include <memory>
#include <string>

#include "platform/core/Object.h"
#include "platform/services/FullScreenAd.h"

namespace engine {

class TestAdScreen;

// An interstitial or a rewarded "video" of the desktop stand-in: shown by the test-ad
// screen over the game, once.
class TestFullScreenAd final : public FullScreenAd, public std::enable_shared_from_this<TestFullScreenAd> {
 public:
  enum class Kind { Interstitial, Rewarded };

  TestFullScreenAd(const std::shared_ptr<AdEventQueue>& events, Kind kind, Ref<TestAdScreen> screen)
      : FullScreenAd(events), _kind(kind), _screen(std::move(screen)) {}

  Kind GetKind() const { return _kind; }
  bool CanShow() const override;

  // The screen's reports.
  void Closed() { RaiseClosed(); }
  void RewardEarned() { RaiseRewardEarned({"coins", 1}); }

 protected:
  void Present() override;

 private:
  Kind _kind;
  Ref<TestAdScreen> _screen;
  bool _shown = false;
};

}  // namespace engine
