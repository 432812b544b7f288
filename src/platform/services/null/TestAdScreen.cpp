/*
 * Draws the test ads as UI objects on a canvas of their own and plays the ad player's part: it
 * delays loads, counts down, and tells the ad of its reward and its closing. Create makes the
 * root, and Build adds a banner and a full-screen curtain, both hidden at first. Update then
 * drives the waiting loads, followed by the ad in _showing, which is null while no full-screen ad
 * is up. ShowFullScreen takes the game's input and CloseFullScreen gives it back, so the two
 * belong together.
 */
#include "platform/services/null/TestAdScreen.h"

#include <cmath>
#include <string>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/InputModule.h"
#include "platform/render/Screen.h"
#include "platform/services/null/TestFullScreenAd.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine {

namespace {

// Over every canvas a game may have.
constexpr int kSortingOrder = 32000;
const Color kBannerColor{0.12f, 0.45f, 0.85f, 1.0f};
const Color kCurtainColor{0.06f, 0.08f, 0.1f, 0.96f};
const Color kLabelColor{1.0f, 0.84f, 0.2f, 1.0f};

// The cast inside relies on CreateWith<RectTransform> having given the object that kind of
// transform.
RectTransform* MakeRect(const std::string& name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                        Vector2 position, Vector2 size) {
  GameObject* object = GameObject::CreateWith<RectTransform>(name, parent);
  auto* rect = static_cast<RectTransform*>(object->GetTransform());
  rect->SetAnchors(anchorMin, anchorMax);
  rect->SetPivot(pivot);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

RectTransform* MakeStretched(const std::string& name, Transform* parent) {
  // Anchors in opposite corners with no extra size or offset make the rect cover its parent.
  return MakeRect(name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
}

Text* MakeLabel(const std::string& name, Transform* parent, std::string_view words, float size, const Color& color,
                bool bold) {
  Text* text = MakeStretched(name, parent)->GetGameObject()->AddComponent<Text>();
  text->SetText(words);
  text->SetFontSize(size);
  text->SetColor(color);
  text->SetBold(bold);
  text->SetAlignment(TextAnchor::MiddleCenter);
  // Labels lie over the curtain and the close button; as raycast targets they would catch the taps
  // meant for what is beneath them.
  text->SetRaycastTarget(false);
  return text;
}

InputModule& Input() { return Engine::Current().Module<InputModule>(); }

}  // namespace

TestAdScreen* TestAdScreen::Create() {
  GameObject* root = GameObject::CreateWith<RectTransform>("Test Ads");
  // Keeps loads under way and a showing ad alive when the game changes scenes.
  GameObject::DontDestroyOnLoad(root);
  auto* screen = root->AddComponent<TestAdScreen>();
  screen->Build();
  return screen;
}

void TestAdScreen::Build() {
  GameObject* root = GetGameObject();
  static_cast<RectTransform*>(root->GetTransform())->Stretch();
  auto* canvas = root->AddComponent<Canvas>();
  canvas->SetSortingOrder(kSortingOrder);
  // Sized as a phone sizes its ads: in points of 1/160 inch.
  auto* scaler = root->AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
  // At 320 dpi the factor is 2, so the 320 by 50 banner covers 640 by 100 pixels.
  scaler->SetScaleFactor(Screen::Dpi() / 160.0f);
  _scaler = scaler;

  RectTransform* banner =
      MakeRect("Test Ad Banner", root->GetTransform(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0}, {320, 50});
  banner->GetGameObject()->AddComponent<Image>()->SetColor(kBannerColor);
  MakeLabel("Test Ad Banner Label", banner, "Test ad  \xC2\xB7  320 \xC3\x97 50 banner", 16, Color::White(), true);
  banner->GetGameObject()->SetActive(false);
  _banner = banner;

  // The curtain catches every tap that is not on the close button.
  RectTransform* full = MakeStretched("Test Ad Full Screen", root->GetTransform());
  full->GetGameObject()->AddComponent<Image>()->SetColor(kCurtainColor);
  RectTransform* label = MakeRect("Test Ad Label", full, {0, 1}, {1, 1}, {0.5f, 1}, {0, -80}, {0, 60});
  MakeLabel("Test Ad Label Text", label, "Test ad", 40, kLabelColor, true);
  RectTransform* title = MakeRect("Test Ad Title", full, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 40}, {0, 60});
  _title = MakeLabel("Test Ad Title Text", title, "", 30, Color::White(), false);
  RectTransform* countdown = MakeRect("Test Ad Countdown", full, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, -30}, {0, 50});
  _countdown = MakeLabel("Test Ad Countdown Text", countdown, "", 24, kLabelColor, false);
  // Anchor and pivot share the top right corner, so the offset of -16 on both axes moves the
  // button 16 units inwards from each edge.
  RectTransform* close = MakeRect(kCloseButtonName, full, {1, 1}, {1, 1}, {1, 1}, {-16, -16}, {110, 44});
  close->GetGameObject()->AddComponent<Image>()->SetColor(Color::White());
  auto* button = close->GetGameObject()->AddComponent<Button>();
  // The listener holds a Ref instead of `this`, so a click after the screen is destroyed does
  // nothing.
  Ref<TestAdScreen> self(this);
  button->OnClick().AddListener([self] {
    if (TestAdScreen* screen = self.Get()) screen->CloseFullScreen();
  });
  MakeLabel("Test Ad Close Text", close, "Close", 20, kCurtainColor, true);
  _closeButton = button;
  full->GetGameObject()->SetActive(false);
  _fullScreen = full->GetGameObject();
}

// `done` is not called from here but from a later Update, even if the delay were zero.
void TestAdScreen::AfterLoadDelay(std::function<void()> done) { _loads.push_back({kLoadSeconds, std::move(done)}); }

void TestAdScreen::SetBannerVisible(bool visible, AdNetwork::BannerPosition position) {
  RectTransform* banner = _banner.Get();
  if (!banner) return;
  // Only top or not top matters: left and right variants are centred, and any other position goes
  // to the bottom.
  const bool top = position == AdNetwork::BannerPosition::Top || position == AdNetwork::BannerPosition::TopLeft ||
                   position == AdNetwork::BannerPosition::TopRight;
  const float y = top ? 1.0f : 0.0f;
  banner->SetAnchors({0.5f, y}, {0.5f, y});
  // The pivot follows the anchor, so the banner's own edge touches the screen's edge and the whole
  // banner stays in view.
  banner->SetPivot({0.5f, y});
  banner->SetAnchoredPosition({0, 0});
  banner->GetGameObject()->SetActive(visible);
}

bool TestAdScreen::BannerVisible() const {
  const RectTransform* banner = _banner.Get();
  return banner && banner->GetGameObject()->ActiveSelf();
}

// `ad` must not be null, and its kind is read before the move that empties the pointer.
void TestAdScreen::ShowFullScreen(std::shared_ptr<TestFullScreenAd> ad) {
  const bool rewarded = ad->GetKind() == TestFullScreenAd::Kind::Rewarded;
  _showing = std::move(ad);
  _shownFor = 0;
  _rewardSent = false;
  if (Text* title = _title.Get()) title->SetText(rewarded ? "Rewarded video" : "Interstitial");
  if (Text* countdown = _countdown.Get()) countdown->SetText("");
  ShowClose(false);
  if (GameObject* full = _fullScreen.Get()) full->SetActive(true);
  Input().SetGameInputTaken(true);
  // A tick of zero seconds writes the first countdown text and sets the close button at once,
  // without waiting for the next Update.
  TickFullScreen(0);
}

bool TestAdScreen::ShowingRewarded() const {
  return _showing && _showing->GetKind() == TestFullScreenAd::Kind::Rewarded;
}

// A rewarded ad can be closed only once its reward has been sent, an interstitial after a fixed
// time on screen. Both the button's visibility and CloseFullScreen go by this answer.
bool TestAdScreen::CloseAvailable() const {
  if (!_showing) return false;
  if (_showing->GetKind() == TestFullScreenAd::Kind::Rewarded) return _rewardSent;
  return _shownFor >= kInterstitialCloseDelaySeconds;
}

void TestAdScreen::ShowClose(bool show) const {
  if (Button* button = _closeButton.Get()) button->GetGameObject()->SetActive(show);
}

bool TestAdScreen::CloseFullScreen() {
  if (!CloseAvailable()) return false;
  // _showing is emptied before Closed() runs, so a handler that shows the next ad from there does
  // not have it wiped afterwards. The local pointer keeps the closing ad alive through the call.
  const std::shared_ptr<TestFullScreenAd> ad = std::exchange(_showing, nullptr);
  if (GameObject* full = _fullScreen.Get()) full->SetActive(false);
  Input().SetGameInputTaken(false);
  ad->Closed();
  return true;
}

void TestAdScreen::Update() {
  // Unscaled time keeps loads and countdowns going while the game is paused with a time scale of
  // zero.
  const float dt = Time::UnscaledDeltaTime();
  TickLoads(dt);
  TickFullScreen(dt);
  // Escape takes the same path as the button, so it has no effect until closing is allowed.
  if (_showing && Input().TakenKeyDown(KeyCode::Escape)) CloseFullScreen();
}

void TestAdScreen::TickLoads(float dt) {
  // Callbacks are collected first and run last, because one that calls AfterLoadDelay again
  // appends to _loads, which could invalidate the loop over it.
  std::vector<std::function<void()>> ready;
  for (PendingLoad& load : _loads) {
    load.remaining -= dt;
    if (load.remaining <= 0) ready.push_back(std::move(load.done));
  }
  // The condition has to match the one in the loop: it removes exactly the entries whose callback
  // was moved out.
  std::erase_if(_loads, [](const PendingLoad& load) { return load.remaining <= 0; });
  for (std::function<void()>& done : ready) done();
}

void TestAdScreen::TickFullScreen(float dt) {
  if (!_showing) return;
  _shownFor += dt;
  if (_showing->GetKind() == TestFullScreenAd::Kind::Rewarded && !_rewardSent) {
    const float left = kRewardedCountdownSeconds - _shownFor;
    if (left <= 0) {
      // The reward comes as the video ends, before the player closes it.
      _rewardSent = true;
      if (Text* countdown = _countdown.Get()) countdown->SetText("Reward earned");
      // _rewardSent is already set here, so the reward is reported once per showing.
      _showing->RewardEarned();
    } else if (Text* countdown = _countdown.Get()) {
      // Rounded up, so 4.2 seconds left reads "5 s" and the text does not reach "0 s" before the
      // reward comes.
      countdown->SetText("Reward in " + std::to_string(static_cast<int>(std::ceil(left))) + " s");
    }
  }
  // Asked again on every tick, since elapsed time or the reward just sent may have made closing
  // possible.
  ShowClose(CloseAvailable());
}

}  // namespace engine
