#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/services/AdNetwork.h"

namespace engine {

class Button;
class CanvasScaler;
class GameObject;
class RectTransform;
class TestFullScreenAd;
class Text;

// Where the desktop stand-in draws its test ads: a canvas over everything, kept across
// scenes, with a labelled 320 x 50 test banner and a full-screen test ad. An
// interstitial offers its close button after 2 s; a rewarded "video" counts 5 s down,
// reports the reward at its end and then offers its close button. While a full-screen
// ad is up it takes the pointer and the back key (which closes it once the close button
// shows). Loads, the close delay and the countdown run on unscaled time, as a network's
// do while the game is paused: real time in a window, the fixed frame time headless.
class TestAdScreen final : public Cloneable<TestAdScreen, Behaviour> {
 public:
  static constexpr float kLoadSeconds = 0.3f;
  static constexpr float kInterstitialCloseDelaySeconds = 2.0f;
  static constexpr float kRewardedCountdownSeconds = 5.0f;
  static constexpr const char* kCloseButtonName = "Test Ad Close Button";

  // Builds the screen on a new object of its own in the active scene's engine.
  static TestAdScreen* Create();

  // `done` runs once kLoadSeconds of unscaled time have passed.
  void AfterLoadDelay(std::function<void()> done);
  void SetBannerVisible(bool visible, AdNetwork::BannerPosition position);
  bool BannerVisible() const;
  void ShowFullScreen(std::shared_ptr<TestFullScreenAd> ad);
  bool ShowingFullScreen() const { return _showing != nullptr; }
  bool ShowingRewarded() const;
  // Closes the ad on screen as its close button does; false while it may not be closed.
  bool CloseFullScreen();

  void Update() override;

 private:
  struct PendingLoad {
    float remaining = 0;
    std::function<void()> done;
  };

  void Build();
  void TickLoads(float dt);
  void TickFullScreen(float dt);
  bool CloseAvailable() const;
  void ShowClose(bool show) const;

  std::vector<PendingLoad> _loads;
  std::shared_ptr<TestFullScreenAd> _showing;
  float _shownFor = 0;
  bool _rewardSent = false;
  Ref<CanvasScaler> _scaler;
  Ref<RectTransform> _banner;
  Ref<GameObject> _fullScreen;
  Ref<Text> _title;
  Ref<Text> _countdown;
  Ref<Button> _closeButton;
};

}  // namespace engine
