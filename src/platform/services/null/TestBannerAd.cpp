/*
 * Keeps two flags, shown and loaded, and asks the screen for the banner only when both are set, so
 * Show and Load may come in either order.
 */
#include "platform/services/null/TestBannerAd.h"

#include "platform/services/null/TestAdScreen.h"

namespace engine {

TestBannerAd::~TestBannerAd() {
  *_self = nullptr;
  if (_shown)
    if (TestAdScreen* screen = _screen.Get()) screen->SetBannerVisible(false, _position);
}

void TestBannerAd::Load() {
  TestAdScreen* screen = _screen.Get();
  if (!screen) return;
  std::weak_ptr<TestBannerAd*> self = _self;
  screen->AfterLoadDelay([self] {
    const std::shared_ptr<TestBannerAd*> banner = self.lock();
    // The destructor nulls the pointer inside _self, so a late load stops on an expired lock or a
    // null banner.
    if (!banner || !*banner) return;
    (*banner)->_loaded = true;
    (*banner)->Refresh();
  });
}

void TestBannerAd::Show() {
  _shown = true;
  Refresh();
}

void TestBannerAd::Hide() {
  _shown = false;
  Refresh();
}

void TestBannerAd::Refresh() const {
  if (TestAdScreen* screen = _screen.Get()) screen->SetBannerVisible(_shown && _loaded, _position);
}

}  // namespace engine
