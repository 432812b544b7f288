#pragma once

namespace engine {

// A banner of the ad network: made for an ad unit, a size and an edge, then loaded,
// and shown or hidden by the game. Its own events (loaded, failed, opened) are the
// network's business; the game never waits on them.
class BannerAd {
 public:
  virtual ~BannerAd() = default;

  // Asks the network for a banner with the request configuration now in force.
  virtual void Load() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // Whether the game asked for it to be on screen (it shows once it has an ad).
  virtual bool Shown() const = 0;
};

}  // namespace engine
