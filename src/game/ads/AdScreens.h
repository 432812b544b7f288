#pragma once

#include "game/base/Provided.h"

namespace game {

// What the ads ask of the screens above them; the screen controller answers. Without
// one, no game-over screen is in front and the rewarded ad's notices have nowhere to go
// (they are logged instead).
class AdScreens : public Provided<AdScreens> {
 public:
  // The game-over screen is the active screen: it keeps the audio as it set it.
  virtual bool GameOverScreenInFront() const = 0;
  // The notice that the network cannot be reached.
  virtual void ShowFailedInternetConnection() = 0;
  // The notice that no rewarded ad is available now.
  virtual void ShowFailedToLoadRewardBasedVideoAd() = 0;

 protected:
  ~AdScreens() = default;
};

}  // namespace game
