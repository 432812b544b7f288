#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/services/AdEventQueue.h"

namespace engine {

// A loaded interstitial or rewarded ad. The game asks whether it can still be shown
// (a network lets an ad go stale, and each shows once) and shows it; the ad tells,
// through its network's event queue, that it was closed, that it failed to show, and
// (a rewarded ad) that the reward was earned. Real networks send these in no fixed
// order and not always once: a reward may come after closed, or twice.
class FullScreenAd {
 public:
  struct Reward {
    std::string type;
    double amount = 0;
  };
  using Closed = std::function<void()>;
  using FailedToShow = std::function<void(const std::string& error)>;
  using RewardEarned = std::function<void(const Reward& reward)>;

  explicit FullScreenAd(const std::shared_ptr<AdEventQueue>& events) : _events(events) {}
  virtual ~FullScreenAd() = default;
  FullScreenAd(const FullScreenAd&) = delete;
  FullScreenAd& operator=(const FullScreenAd&) = delete;

  virtual bool CanShow() const = 0;
  // Shows the ad over the game; `onReward` hears of each reward the network reports.
  void Show(RewardEarned onReward = {}) {
    _onReward = std::move(onReward);
    Present();
  }

  void SetOnClosed(Closed handler) { _onClosed = std::move(handler); }
  void SetOnFailedToShow(FailedToShow handler) { _onFailedToShow = std::move(handler); }

 protected:
  virtual void Present() = 0;

  // The backend's reports. Each handler is taken as it stands now, so an event still
  // reaches the game after the ad itself has been let go; once the network and its
  // queue are gone, nobody is left to hear it.
  void RaiseClosed() {
    Post([handler = _onClosed] {
      if (handler) handler();
    });
  }
  void RaiseFailedToShow(std::string error) {
    Post([handler = _onFailedToShow, error = std::move(error)] {
      if (handler) handler(error);
    });
  }
  void RaiseRewardEarned(Reward reward) {
    Post([handler = _onReward, reward = std::move(reward)] {
      if (handler) handler(reward);
    });
  }

 private:
  void Post(AdEventQueue::Event event) const {
    if (const std::shared_ptr<AdEventQueue> events = _events.lock()) events->Post(std::move(event));
  }

  // Not owned: a queue waiting to deliver a loaded ad must not be kept alive by that ad.
  std::weak_ptr<AdEventQueue> _events;
  Closed _onClosed;
  FailedToShow _onFailedToShow;
  RewardEarned _onReward;
};

}  // namespace engine
