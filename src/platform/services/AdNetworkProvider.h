#pragma once

#include <functional>
#include <memory>

#include "platform/services/AdNetwork.h"

namespace engine {

// Where the game gets its ad network: the program installs how one is made (the
// network's SDK on a phone, a desktop stand-in elsewhere) before its engine, and
// the game's ad controller makes its own when it wakes. Kept across engines.
class AdNetworkProvider {
 public:
  using Maker = std::function<std::shared_ptr<AdNetwork>()>;

  static void Install(Maker maker) { InstalledMaker() = std::move(maker); }
  // A new network from the installed maker. A program that installed none gets one
  // whose every load fails, saying so, and whose banner never shows.
  static std::shared_ptr<AdNetwork> Make();

 private:
  static Maker& InstalledMaker() {
    static Maker maker;
    return maker;
  }
};

}  // namespace engine
