/*
 * Answers ad loads on a desktop, either with an error or with a test ad once the shared
 * TestAdScreen has run its delay. Both kinds of load meet in LoadTestAd, which asks Screen()
 * first, as CreateBanner does; a null screen leads to the no-fill error or to an EmptyBannerAd.
 * The network holds the screen through a Ref and looks it up again at each use.
 */
#include "platform/services/null/DesktopAdNetwork.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/services/EmptyBannerAd.h"
#include "platform/services/null/TestAdScreen.h"
#include "platform/services/null/TestBannerAd.h"
#include "platform/services/null/TestFullScreenAd.h"

namespace engine {

DesktopAdNetwork::~DesktopAdNetwork() {
  // The screen's root is marked DontDestroyOnLoad, so a scene change does not remove it and the
  // network has to.
  if (TestAdScreen* screen = _screen.Get()) GameObject::Destroy(screen->GetGameObject());
}

TestAdScreen* DesktopAdNetwork::Screen() {
  if (_fill != Fill::TestAds || !Engine::Exists()) return nullptr;
  // Also makes a new screen when the earlier one has been destroyed.
  if (!_screen.Get()) _screen = TestAdScreen::Create();
  return _screen.Get();
}

void DesktopAdNetwork::Initialize(InitializationDone done) { Answer(done, InitializationStatus{"desktop stand-in"}); }

std::shared_ptr<BannerAd> DesktopAdNetwork::CreateBanner(std::string_view, BannerPosition position) {
  if (TestAdScreen* screen = Screen()) return std::make_shared<TestBannerAd>(screen, position);
  return std::make_shared<EmptyBannerAd>();
}

void DesktopAdNetwork::LoadInterstitial(std::string_view, LoadDone done) { LoadTestAd(false, std::move(done)); }

void DesktopAdNetwork::LoadRewarded(std::string_view, LoadDone done) { LoadTestAd(true, std::move(done)); }

void DesktopAdNetwork::LoadTestAd(bool rewarded, LoadDone done) {
  TestAdScreen* screen = Screen();
  if (!screen) return Answer(done, {nullptr, kNoFillError});
  const auto kind = rewarded ? TestFullScreenAd::Kind::Rewarded : TestFullScreenAd::Kind::Interstitial;
  // The answer goes through the queue even when this network is gone by then.
  screen->AfterLoadDelay([events = EventQueue(), done = std::move(done), kind, screenRef = Ref<TestAdScreen>(screen)] {
    // Built from captured values only, without `this`.
    auto ad = std::make_shared<TestFullScreenAd>(events, kind, screenRef);
    events->Post([done, ad] {
      if (done) done({ad, ""});
    });
  });
}

}  // namespace engine
