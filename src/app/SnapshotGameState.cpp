/*
 * Copies the game's live state into JSON for the state snapshot. AddGameState runs its sections
 * one after another; they look up their controllers through Instance() and share only the output
 * object. When a controller is absent its section still writes its keys, so the top-level keys are
 * the same whatever the scene holds. AddVisualState stands apart from them and puts the components
 * of one scene object into that object's own entry.
 */
#include "app/SnapshotGameState.h"

#include <cctype>
#include <string>

#include "game/ads/AdController.h"
#include "game/audio/AudioController.h"
#include "game/input/InputController.h"
#include "game/save/SaveGameController.h"
#include "game/ui/UIController.h"
#include "game/ui/UITutorial.h"
#include "game/world/WorldController.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/EnumNames.h"
#include "platform/services/null/DesktopAdNetwork.h"
#include "platform/services/null/TestAdScreen.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace app {

using Json = nlohmann::ordered_json;

namespace {

// A channel at or below this level counts as silent: -80 does, -79.5 does not.
constexpr float kSilentDecibels = -79.9f;

Json VectorJson(const engine::Vector3& v) { return Json::array({v.x, v.y, v.z}); }
Json ColorJson(const engine::Color& c) { return Json::array({c.r, c.g, c.b, c.a}); }

void AddScreens(Json& out) {
  const auto* ui = game::UIController::Instance();
  out["activeUI"] = ui ? Json(engine::EnumName(ui->ActiveUI())) : Json(nullptr);
  // Made an array at once, so that without a UI controller the dump holds [] here; a default Json
  // would be null.
  Json stack = Json::array();
  if (ui)
    for (auto type : ui->UIStack()) stack.push_back(engine::EnumName(type));
  out["uiStack"] = std::move(stack);
}

void AddWorld(Json& out) {
  const auto* world = game::WorldController::Instance();
  // Both arms are made Json so that the conditional has one type for a value and for null.
  out["gameState"] = world ? Json(engine::EnumName(world->CurrentGameState())) : Json(nullptr);
  out["gameTimer"] = world ? Json(world->GameTimer()) : Json(nullptr);
}

// What the save record holds, straight from the live record.
void AddSave(Json& out) {
  const auto* save = game::SaveGameController::Instance();
  const game::SaveGameData* record = save ? &save->GetSaveGameData() : nullptr;
  out["score"] = record ? Json(record->Score) : Json(nullptr);
  out["coins"] = record ? Json(record->Coin) : Json(nullptr);
  out["highScore"] = record ? Json(record->HighScore) : Json(nullptr);
  out["hacked"] = save ? Json(save->Hacked()) : Json(nullptr);
  out["ageRange"] = record ? Json(engine::EnumName(record->AgeRangeType)) : Json(nullptr);
}

void AddTutorial(Json& out) {
  const auto* ui = game::UIController::Instance();
  const game::UITutorial* tutorial = ui ? ui->GetUITutorial() : nullptr;
  if (!tutorial) {
    // A braced list whose items are all pairs starting with a string becomes a JSON object. This
    // branch serves both a missing UI controller and one without a tutorial, and it writes no
    // "checkpointComplete".
    out["tutorial"] = {{"inProgress", nullptr}, {"page", nullptr}};
    return;
  }
  out["tutorial"] = {{"inProgress", tutorial->TutorialInProgress()},
                     {"page", tutorial->CurrentTutorialPageIndex()},
                     {"checkpointComplete", tutorial->TutorialCheckpointIsComplete()}};
}

// Without the controller "flick" itself is null, not an object of nulls, so a reader must test it
// before looking inside.
void AddFlick(Json& out) {
  const auto* input = game::InputController::Instance();
  if (!input) {
    out["flick"] = nullptr;
    return;
  }
  out["flick"] = {{"state", engine::EnumName(input->FlickState())},
                  {"start", VectorJson(input->FlickStartPosition())},
                  {"end", VectorJson(input->FlickEndPosition())},
                  {"direction", VectorJson(input->FlickDirection())},
                  {"distance", input->FlickDistance()}};
}

// "TimedOut" -> "timed out": an enumeration's name as the dump's words.
std::string Words(std::string_view name) {
  std::string words;
  for (char c : name) {
    // A capital gets a space before it unless it comes first, so a run of capitals is split:
    // "HTTPError" gives "h t t p error".
    if (std::isupper(static_cast<unsigned char>(c)) && !words.empty()) words += ' ';
    words += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return words;
}

// The child-directed tag may be unset, and then it is null, which a reader must keep apart from
// false.
Json RequestConfigurationJson(const engine::AdNetwork::RequestConfiguration& configuration) {
  return {
      {"tagForChildDirectedTreatment",
       configuration.tagForChildDirectedTreatment ? Json(*configuration.tagForChildDirectedTreatment) : Json(nullptr)},
      {"tagForUnderAgeOfConsent", configuration.tagForUnderAgeOfConsent},
      {"maxAdContentRating", engine::EnumName(configuration.maxAdContentRating)}};
}

// The desktop stand-in's test ad on screen, if any: "Interstitial", "Rewarded" or null.
Json TestAdOnScreen(const engine::AdNetwork& network) {
  // On a pointer dynamic_cast gives null for another kind of network, so the dump then shows null
  // instead of failing.
  const auto* desktop = dynamic_cast<const engine::DesktopAdNetwork*>(&network);
  const engine::TestAdScreen* screen = desktop ? desktop->ExistingScreen() : nullptr;
  if (!screen || !screen->ShowingFullScreen()) return nullptr;
  return screen->ShowingRewarded() ? "Rewarded" : "Interstitial";
}

// Both channels at the silence an ad plays in.
bool AudioSilenced() {
  const auto* audio = game::AudioController::Instance();
  // The levels start at 0, which is above the threshold, so a level that stays unset counts as
  // heard. Both must be down: music at -80 with effects at -10 is not silence. Without a
  // controller or a mixer the answer is false, not null.
  float music = 0, effects = 0;
  if (!audio || !audio->AudioMixer()) return false;
  audio->AudioMixer()->GetFloat(game::AudioController::BackgroundMusicVolumeParameter, music);
  audio->AudioMixer()->GetFloat(game::AudioController::SoundEffectsVolumeParameter, effects);
  return music <= kSilentDecibels && effects <= kSilentDecibels;
}

// The ads: the network's state, the banner slot and the house-ad feed (how its one
// request went and what it allowed).
void AddAds(Json& out) {
  const auto* ads = game::AdController::Instance();
  // Needed for "adAction" alone: without it that one key is null, while a missing ad controller
  // makes the whole of "ads" null.
  const auto* save = game::SaveGameController::Instance();
  if (!ads) {
    out["ads"] = nullptr;
    return;
  }
  const auto& last = ads->LastRequestConfiguration();
  const game::AdController::Counts& counts = ads->GetCounts();
  // Under "loaded" the banner's value is BannerRequested(), while the other two come from the ads'
  // loaded checks.
  out["ads"] = {{"initialized", ads->IsInitialized()},
                {"interstitialReady", ads->InterstitialReady()},
                {"bannerShown", ads->BannerShown()},
                {"placeholderShown", ads->PlaceholderShown()},
                {"customAdDisplaying", ads->CustomAdDisplaying()},
                {"customAdInitialized", ads->CustomAdInitialized()},
                {"displayAdmobBannerAd", ads->DisplayAdmobBannerAd()},
                {"lastRequestConfiguration", last ? RequestConfigurationJson(*last) : Json(nullptr)},
                {"loaded",
                 {{"banner", ads->BannerRequested()},
                  {"interstitial", ads->IsInterstitialAdLoaded()},
                  {"rewarded", ads->IsRewardBasedVideoAdLoaded()}}},
                {"interstitialsShown", counts.interstitialsShown},
                {"rewardedShows", counts.rewardedShows},
                {"rewardsGranted", counts.rewardsGranted},
                {"rewardAmount", ads->AdmobRewardBasedVideoRewardAmount()},
                {"testAdOnScreen", TestAdOnScreen(ads->Network())},
                {"audioSilenced", AudioSilenced()},
                {"feedState", Words(engine::EnumName(ads->Feed().GetState()))},
                {"feedStatus", ads->Feed().Status()},
                {"adAction", save ? Json(save->GetSaveGameData().AdAction) : Json(nullptr)}};
}

}  // namespace

// The order of the calls is the order of the keys in the dump, because the JSON type keeps
// insertion order.
void AddGameState(Json& out) {
  AddScreens(out);
  AddWorld(out);
  AddSave(out);
  AddTutorial(out);
  AddFlick(out);
  AddAds(out);
}

// Components are read in turn and a later one overwrites shared keys. With a Text and an Image,
// "color" is the image's and "text" stays; with an Image and a SpriteRenderer, "sprite" and
// "color" are the renderer's and "fillAmount" is the image's. An object with none of the three
// leaves the entry as it was.
void AddVisualState(Json& entry, const engine::GameObject& object) {
  if (const auto* text = object.GetComponent<engine::Text>()) {
    entry["text"] = text->GetText();
    entry["color"] = ColorJson(text->GetColor());
  }
  if (const auto* image = object.GetComponent<engine::Image>()) {
    entry["sprite"] = image->GetSprite().Name();
    entry["color"] = ColorJson(image->GetColor());
    entry["fillAmount"] = image->FillAmount();
  }
  if (const auto* sprite = object.GetComponent<engine::SpriteRenderer>()) {
    entry["sprite"] = sprite->GetSprite().Name();
    entry["color"] = ColorJson(sprite->GetColor());
  }
}

}  // namespace app
