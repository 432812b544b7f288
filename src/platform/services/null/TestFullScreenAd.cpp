/*
 * Hands the ad to the shared screen at most once, reporting each refusal through
 * RaiseFailedToShow.
 */
#include "platform/services/null/TestFullScreenAd.h"

#include "platform/services/null/TestAdScreen.h"

namespace engine {

bool TestFullScreenAd::CanShow() const { return !_shown && _screen.Get() != nullptr; }

void TestFullScreenAd::Present() {
  TestAdScreen* screen = _screen.Get();
  if (_shown || !screen) {
    RaiseFailedToShow(_shown ? "this test ad was shown already" : "the test-ad screen is gone");
    return;
  }
  if (screen->ShowingFullScreen()) {
    RaiseFailedToShow("another test ad is on screen");
    return;
  }
  // Set only past both refusals, so being turned away by another ad does not use this one up.
  _shown = true;
  screen->ShowFullScreen(shared_from_this());
}

}  // namespace engine
