#pragma once

#include "platform/services/BannerAd.h"

namespace engine {

// A banner that never gets an ad to show: the network of a program that installed none,
// or a stand-in that fills nothing. It remembers only whether the game asked for it.
class EmptyBannerAd final : public BannerAd {
 public:
  void Load() override {}
  void Show() override { _shown = true; }
  void Hide() override { _shown = false; }
  bool Shown() const override { return _shown; }

 private:
  bool _shown = false;
};

}  // namespace engine
