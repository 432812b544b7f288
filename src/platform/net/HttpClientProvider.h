#pragma once

#include <functional>
#include <memory>

#include "platform/net/HttpClient.h"

namespace engine {

// Where the game gets its web client: the program installs how one is made before its
// engine. A program that installed none gets a client that refuses every request,
// saying so in the log.
class HttpClientProvider {
 public:
  using Maker = std::function<std::shared_ptr<HttpClient>()>;

  static void Install(Maker maker) { InstalledMaker() = std::move(maker); }
  static std::shared_ptr<HttpClient> Make();

 private:
  static Maker& InstalledMaker() {
    static Maker maker;
    return maker;
  }
};

}  // namespace engine
