#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "game/ads/AdController.h"
#include "game/privacy/UIPrivacyController.h"
#include "platform/services/Application.h"
#include "platform/services/Base64.h"
#include "platform/services/Url.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/WebView.h"
#include "support/GameLaunch.h"
#include "support/LoopbackServer.h"
#include "support/Rijndael256Decryptor.h"

namespace testing_support {

// The shipped game with its house-ad feed pointed at a server of the test's own on
// 127.0.0.1 (the scene's key and vector kept), launched from a fresh data folder on
// 2 January 2025: the age gate is up, the feed request already on its way.
class HouseAdFixture : public GameLaunch {
 protected:
  using Scheme = test::LoopbackServer::Scheme;
  using State = game::HouseAdFeed::State;

  // The network is there (a local one), so the banner may come from the feed.
  void SetUp() override {
    GameLaunch::SetUp();
    engine::Application::SetInternetReachabilityOverride(
        engine::Application::NetworkReachability::ReachableViaLocalAreaNetwork);
  }
  void TearDown() override {
    GameLaunch::TearDown();
    engine::Application::SetInternetReachabilityOverride(std::nullopt);
  }

  // The scene with the feed's address, its timeout and the file of certificates it trusts.
  void LaunchWithFeed(const std::string& baseUrl, double requestTimeout = 30, const std::string& caFile = "") {
    struct {
      std::string baseUrl;
      double requestTimeout;
      std::string caFile;
    } feed{baseUrl, requestTimeout, caFile};
    Launch(EditedScene([this, feed](engine::SceneJson& scene) {
      for (auto& top : scene["children"]) {
        if (top.value("name", "") != "Ad Controller") continue;
        auto& ads = top["components"][0];
        ads["_feedBaseURL"] = feed.baseUrl;
        ads["_feedRequestTimeout"] = feed.requestTimeout;
        ads["_feedCaFile"] = feed.caFile;
        _key = ads["_aesKey"].get<std::string>();
        _iv = ads["_aesIvBase64"].get<std::string>();
      }
    }));
    game::UIPrivacyController::Instance()->SetCalendarClock(&_clock);
  }
  void LaunchWithServer(const test::LoopbackServer& server) {
    LaunchWithFeed(server.Url("/adb?d={dataobject}&p=u&size=320x50&type=1"));
  }

  game::AdController& Ads() { return *game::AdController::Instance(); }
  engine::WebView& View() { return *Ads().CustomAdWebView(); }

  // Frames until the feed's request has ended, each after a moment of real time (the
  // server answers from its own thread).
  int RunUntilFeedEnds(int maxFrames = 3000) {
    int frames = 0;
    while (Ads().Feed().GetState() == State::Sending && frames < maxFrames) {
      Step();
      ++frames;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_NE(Ads().Feed().GetState(), State::Sending) << "the feed never ended";
    return frames;
  }

  // The age gate answered as a player does.
  void EnterAge(int birthYear) {
    auto& gate = *game::UIPrivacyController::Instance();
    engine::Dropdown* dropdown = gate.CurrentMonthDropdown();
    dropdown->Show();
    const std::string item = "Item 5: " + dropdown->Options()[5];
    ASSERT_NE(engine::GameObject::Find(item), nullptr) << item;
    engine::GameObject::Find(item)->GetComponent<engine::Button>()->Press();
    Step();
    ASSERT_TRUE(engine::InputField::TypeInto("Year Input Field", std::to_string(birthYear)));
    Step();
    ASSERT_TRUE(engine::InputField::TypeInto("Day Input Field", "10"));
    Step();
    ASSERT_TRUE(Click("Submit Button"));
  }
  void EnterAdultAge() { EnterAge(1990); }

  // The data object of a request, as the server reads it (its query already unescaped):
  // Base64, decrypted by the tests' own decryptor and by libmcrypt, which must agree.
  std::string DecryptData(const std::string& base64) {
    const auto cipher = engine::Base64::Decode(base64);
    EXPECT_TRUE(cipher.has_value());
    const auto key = test::KeyOfText(_key);
    const auto iv = test::BlockOfBase64(_iv);
    const std::string ours = test::Rijndael256Decryptor(key).DecryptText(iv, cipher.value_or(std::vector<uint8_t>{}));
    const std::vector<uint8_t> theirs =
        test::McryptRijndael256::Decrypt(key, iv, cipher.value_or(std::vector<uint8_t>{}))
            .value_or(std::vector<uint8_t>{});
    std::string mcryptText(theirs.begin(), theirs.end());
    while (!mcryptText.empty() && mcryptText.back() == '\0') mcryptText.pop_back();
    EXPECT_EQ(ours, mcryptText);
    return ours;
  }
  static std::vector<std::string> Fields(const std::string& dataObject) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t bar = dataObject.find('|'); bar != std::string::npos; bar = dataObject.find('|', start)) {
      fields.push_back(dataObject.substr(start, bar - start));
      start = bar + 1;
    }
    fields.push_back(dataObject.substr(start));
    return fields;
  }

  FixedCalendarClock _clock{{2025, 1, 2}};
  std::string _key;
  std::string _iv;
};

}  // namespace testing_support
