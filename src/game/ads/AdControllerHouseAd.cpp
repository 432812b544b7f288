// The house-ad half of the advertising controller: the feed's request and answer, the
// web view that shows the house ad, the placeholder banner and where both banners sit.
#include <cmath>

#include "game/ads/AdController.h"
#include "game/ads/AgeGate.h"
#include "game/ads/HouseAdAnswer.h"
#include "game/ads/HouseAdRequest.h"
#include "game/debug/Debug.h"
#include "game/save/SaveGameController.h"
#include "platform/net/HttpClientProvider.h"
#include "platform/services/Application.h"
#include "platform/services/SystemInfo.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/WebView.h"

namespace game {

namespace {

// The house ad appears and goes at once: no fade, no slide from an edge.
constexpr engine::WebView::Transition kCustomAdTransition{false, engine::WebView::Edge::None, 0.4f};

// This reads the live age gate, while the request's fields use the range stored in the save, so
// the two can differ. Without a gate the range is None, which the checks in this file do not count
// as under age.
AgeRangeType CurrentAgeRange() {
  const AgeGate* gate = AgeGate::Current();
  return gate ? gate->AgeRange() : AgeRangeType::None;
}

// The pointer looks into the save controller's own data and is null when there is no controller.
// Callers then take the age range as None and the use of data as not refused.
const SaveGameData* StoredSave() {
  const SaveGameController* save = SaveGameController::Instance();
  return save ? &save->GetSaveGameData() : nullptr;
}

// Rounds to the nearest millisecond instead of cutting off: 0.7f is stored slightly below 0.7, so
// truncation would give 699 where this gives 700.
long Milliseconds(float seconds) { return std::lround(static_cast<double>(seconds) * 1000.0); }

bool IsWebAddress(const std::string& url) { return url.starts_with("https://") || url.starts_with("http://"); }

}  // namespace

engine::Vector2 AdController::BannerAnchorPivot(engine::AdNetwork::BannerPosition position) {
  using Position = engine::AdNetwork::BannerPosition;
  // There is no default case; Center and any value outside the enum leave the switch and get the
  // centre point.
  switch (position) {
    case Position::Top:
      return _bannerAnchorPivotTop;
    case Position::Bottom:
      return _bannerAnchorPivotBottom;
    case Position::TopLeft:
      return _bannerAnchorPivotTopLeft;
    case Position::TopRight:
      return _bannerAnchorPivotTopRight;
    case Position::BottomLeft:
      return _bannerAnchorPivotBottomLeft;
    case Position::BottomRight:
      return _bannerAnchorPivotBottomRight;
    case Position::Center:
      break;
  }
  return _bannerAnchorPivotCenter;
}

engine::WebView* AdController::CustomAdWebView() const {
  engine::GameObject* banner = _customBannerAdvertisementGameObject.Get();
  return banner ? banner->GetComponent<engine::WebView>() : nullptr;
}

// ---- the request --------------------------------------------------------------------

// The data object's fields as this player may send them; the machine's address is
// looked up only for the request itself (RequestFeed).
static HouseAdRequest::Fields RequestFields(int serverId) {
  const SaveGameData* save = StoredSave();
  HouseAdRequest::Fields fields;
  fields.serverId = serverId;
  fields.productName = std::string(engine::Application::ProductName());
  fields.deviceModel = engine::SystemInfo::DeviceModel();
  fields.deviceIdentifier = engine::SystemInfo::DeviceUniqueIdentifier();
  // All fields are filled first and Withheld then decides what stays, by the stored age range and
  // refusal. With no save it is given None and false.
  return HouseAdRequest::Withheld(fields, save ? save->AgeRangeType : AgeRangeType::None,
                                  save && save->CCPAComplianceEnabled);
}

std::string AdController::GetQueryStringParameter() {
  return HouseAdRequest::GetQueryStringParameter(RequestFields(_androidQuorbelId));
}

std::string AdController::EncryptAes(const std::string& queryString) {
  std::string error;
  const std::optional<std::string> encrypted = HouseAdRequest::EncryptAes(queryString, _aesKey, _aesIvBase64, error);
  // A failure shows to the caller only as an empty text; the reason goes to the log.
  if (!encrypted) Debug::LogError("AdController - the house-ad request cannot be encrypted: " + error);
  return encrypted.value_or("");
}

std::string AdController::GetFeedURL() {
  std::string error;
  const std::optional<std::string> url =
      HouseAdRequest::GetFeedURL(_feedBaseURL, RequestFields(_androidQuorbelId), _aesKey, _aesIvBase64, error);
  if (!url) Debug::LogError("AdController - the house-ad request cannot be built: " + error);
  // The stored address is replaced on failure too, so FeedURL() turns empty and does not keep an
  // earlier address.
  _feedURL = url.value_or("");
  return _feedURL;
}

void AdController::RequestFeed() {
  // A client set beforehand is kept. The same client later fetches the ad's pictures, which is why
  // it stays in the member.
  if (!_httpClient) _httpClient = engine::HttpClientProvider::Make();
  const SaveGameData* save = StoredSave();
  HouseAdFeed::Request request;
  request.feedBaseURL = _feedBaseURL;
  request.aesKey = _aesKey;
  request.aesIvBase64 = _aesIvBase64;
  request.serverId = _androidQuorbelId;
  request.productName = std::string(engine::Application::ProductName());
  request.deviceModel = engine::SystemInfo::DeviceModel();
  request.deviceIdentifier = engine::SystemInfo::DeviceUniqueIdentifier();
  // Unlike in RequestFields, the identifier goes into this request unfiltered, and this flag
  // travels with it to say whether it may be used. Both must be set before Start, which takes the
  // request over.
  request.mayIdentifyDevice = HouseAdRequest::MaySendWhoTheDeviceIs(save ? save->AgeRangeType : AgeRangeType::None,
                                                                    save && save->CCPAComplianceEnabled);
  request.limits.connectTimeoutMs = Milliseconds(_feedConnectTimeout);
  request.limits.totalTimeoutMs = Milliseconds(_feedRequestTimeout);
  request.limits.extraCaFile = _feedCaFile;
  // The callback holds a bare pointer to this controller, so it must not run after the controller
  // is gone; the feed is a member and shares its lifetime.
  _feed.Start(std::move(request), _httpClient,
              [this](const engine::HttpClient::Response& response) { HandleFeedAnswer(response); });
  _feedURL = _feed.FeedURL();
}

// ---- the answer ---------------------------------------------------------------------

void AdController::HandleFeedAnswer(const engine::HttpClient::Response& response) {
  _feedURL = _feed.FeedURL();
  const SaveGameData* stored = StoredSave();
  // The age range comes from the gate as it is now, not as it was when the request left, so an age
  // given in between counts. The refusal is read from the save.
  const HouseAdAnswer answer =
      HouseAdAnswer::Decide(response, CurrentAgeRange(), stored && stored->CCPAComplianceEnabled);
  // How a request without an answer ended is in the log already.
  if (!answer.reason.empty() && response.outcome == engine::HttpClient::Outcome::Answered)
    Debug::Log("AdController - no house ad: " + answer.reason);
  // A discarded answer carries no action, so the save keeps its earlier one. A readable answer is
  // stored even when it leads to no house ad.
  if (answer.adAction) {
    if (SaveGameController* save = SaveGameController::Instance()) {
      save->GetSaveGameData().AdAction = *answer.adAction;
      save->SaveGame();
    }
  }
  // Each case changes only its own flag: the ad-network answer leaves _customAdInitialized alone,
  // and a house ad leaves _displayAdmobBannerAd alone.
  switch (answer.kind) {
    case HouseAdAnswer::Kind::HouseAd:
      return LoadCustomAd(answer.body);
    case HouseAdAnswer::Kind::AdNetworkBanner:
      _displayAdmobBannerAd = true;
      return;
    case HouseAdAnswer::Kind::Discarded:
    case HouseAdAnswer::Kind::NoHouseAd:
      _customAdInitialized = false;
      return;
  }
}

void AdController::LoadCustomAd(const std::string& body) {
  engine::WebView* view = CustomAdWebView();
  if (!view) {
    Debug::LogError("AdController - the house ad has no web view to show it in");
    _customAdInitialized = false;
    return;
  }
  view->LoadHTMLString(body);
  ApplyWebViewSwitches();
  // Loading does not put the ad on screen; the view stays hidden until ShowHouseAdBanner.
  view->Hide(kCustomAdTransition);
  _customAdInitialized = true;
  // This must follow the line that sets the flag: the check can only clear it, and in the other
  // order a barred player's ad would count as ready.
  CustomBannerPrivacyCheck();
}

// ---- the web view -------------------------------------------------------------------

void AdController::ApplyWebViewSwitches() {
  if (engine::WebView* view = CustomAdWebView()) view->SetSwitches(engine::WebView::Switches{});
}

// Set-up's part for the house ad: the web view, the feed's request, both banners placed.
void AdController::SetupHouseAd() {
  PrepareWebView();
  RequestFeed();
  SetCustomAdPosition();
}

// The check only withdraws the ad. Once the flag is cleared, a later change of age or consent does
// not bring it back; something must set it again, as LoadCustomAd does.
void AdController::CustomBannerPrivacyCheck() {
  const AgeRangeType range = CurrentAgeRange();
  const SaveGameData* save = StoredSave();
  const bool optedOut = save && save->CCPAComplianceEnabled;
  if (range == AgeRangeType::YoungerThanThirteen || range == AgeRangeType::ThirteenToSeventeen || optedOut) {
    // A house ad already on screen goes with it.
    if (_customAdDisplaying) HideHouseAdBanner();
    _customAdInitialized = false;
  }
}

void AdController::PrepareWebView() {
  engine::GameObject* banner = _customBannerAdvertisementGameObject.Get();
  if (!banner) return;
  // The object is active only while its web view is set up. Both are left off, and
  // ShowHouseAdBanner turns both on again.
  banner->SetActive(true);
  // The web view sits on the banner's own object, so it follows that rectangle.
  ApplyWebViewSwitches();
  if (engine::WebView* view = CustomAdWebView()) view->SetEnabled(false);
  banner->SetActive(false);
}

void AdController::ShowHouseAdBanner() {
  engine::GameObject* banner = _customBannerAdvertisementGameObject.Get();
  engine::WebView* view = CustomAdWebView();
  // Without the object or its web view the displaying flag stays false, so the back key is not
  // blocked by a banner nobody sees.
  if (!banner || !view) return;
  banner->SetActive(true);
  view->SetEnabled(true);
  view->Show(kCustomAdTransition);
  _customAdDisplaying = true;
  FetchCustomAdImages();
}

// Undoes ShowHouseAdBanner in reverse order. A missing object or view is skipped, and the flag is
// cleared in any case, so a repeated call does no harm to it.
void AdController::HideHouseAdBanner() {
  engine::GameObject* banner = _customBannerAdvertisementGameObject.Get();
  if (engine::WebView* view = CustomAdWebView()) {
    view->Hide(kCustomAdTransition);
    view->SetEnabled(false);
  }
  if (banner) banner->SetActive(false);
  _customAdDisplaying = false;
}

void AdController::FetchCustomAdImages() {
  engine::WebView* view = CustomAdWebView();
  // The requested flag is set only after these conditions hold, so a call that comes too early
  // does not use up the single fetch.
  if (_customAdImagesRequested || !view || !_httpClient || !_customAdInitialized) return;
  _customAdImagesRequested = true;
  engine::HttpClient::Limits limits;
  limits.connectTimeoutMs = Milliseconds(_feedConnectTimeout);
  limits.totalTimeoutMs = Milliseconds(_feedRequestTimeout);
  limits.extraCaFile = _feedCaFile;
  for (const std::string& url : view->PendingImages()) {
    // The answer may come after the view is destroyed, so the callback keeps a Ref and looks it up
    // again. The address is captured by copy because the loop's list is gone by then.
    engine::Ref<engine::WebView> target(view);
    _httpClient->Get(url, limits, [target, url](const engine::HttpClient::Response& response) {
      engine::WebView* live = target.Get();
      if (!live) return;
      const bool good = response.outcome == engine::HttpClient::Outcome::Answered && response.status == 200;
      // A failed fetch or a status other than 200 still reaches the view, with empty data for that
      // address.
      live->SetImage(url, good ? response.body : std::string());
    });
  }
}

// ---- the placeholder banner and where the banners sit -------------------------------

void AdController::NoWifiBannerAdClicked() {
  // The age is checked before the address, so a player under thirteen gets no further even with a
  // valid page. ThirteenToSeventeen goes on to the address check.
  if (CurrentAgeRange() == AgeRangeType::YoungerThanThirteen) {
    Debug::Log("AdController - the placeholder banner opens nothing for a player under thirteen");
    return;
  }
  if (!IsWebAddress(_noWifiBannerAdURL)) {
    Debug::LogWarning("AdController - the placeholder banner's page is not a web address: \"" + _noWifiBannerAdURL +
                      "\"");
    return;
  }
  engine::Application::OpenURL(_noWifiBannerAdURL);
}

// Uses _adPosition as it stands now; a later change of position needs another call. Either banner
// may be missing without stopping the other.
void AdController::SetCustomAdPosition() {
  const engine::Vector2 point = BannerAnchorPivot(_adPosition);
  for (engine::GameObject* banner :
       {_customBannerAdvertisementGameObject.Get(), _noWifiBannerAdvertisementGameObject.Get()}) {
    if (!banner) continue;
    auto* rect = dynamic_cast<engine::RectTransform*>(banner->GetTransform());
    if (!rect) continue;
    // Equal minimum and maximum anchors pin the banner to one point instead of stretching it. For
    // Bottom all three are (0.5, 0), so the middle of its lower edge is measured from the middle
    // of the parent's lower edge.
    rect->SetAnchorMin(point);
    rect->SetAnchorMax(point);
    rect->SetPivot(point);
  }
}

}  // namespace game
