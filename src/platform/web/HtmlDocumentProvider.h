#pragma once

#include <functional>
#include <memory>

#include "platform/web/HtmlDocument.h"

namespace engine {

// Where web views get their pages: the program installs how one is made before its
// engine. Without one, pages are laid out by the null document.
class HtmlDocumentProvider {
 public:
  using Maker = std::function<std::unique_ptr<HtmlDocument>()>;

  static void Install(Maker maker) { InstalledMaker() = std::move(maker); }
  static std::unique_ptr<HtmlDocument> Make();

 private:
  static Maker& InstalledMaker() {
    static Maker maker;
    return maker;
  }
};

}  // namespace engine
