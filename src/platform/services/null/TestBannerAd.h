#pragma once

#include "platform/core/Object.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/BannerAd.h"

namespace engine {

class TestAdScreen;

// The desktop stand-in's banner: a labelled 320 x 50 test banner at its edge, drawn by
// the test-ad screen once it has loaded and while the game shows it.
class TestBannerAd final : public BannerAd {
 public:
  TestBannerAd(Ref<TestAdScreen> screen, AdNetwork::BannerPosition position)
      : _screen(std::move(screen)), _position(position) {}
  ~TestBannerAd() override;

  void Load() override;
  void Show() override;
  void Hide() override;
  bool Shown() const override { return _shown; }

 private:
  void Refresh() const;

  Ref<TestAdScreen> _screen;
  AdNetwork::BannerPosition _position;
  bool _shown = false;
  bool _loaded = false;
  // Lets the load that finishes after this banner is gone know it.
  std::shared_ptr<TestBannerAd*> _self = std::make_shared<TestBannerAd*>(this);
};

}  // namespace engine
