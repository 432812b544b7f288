#include <gtest/gtest.h>
#include <netdb.h>
#include <unistd.h>

#include <arpa/inet.h>

#include "app/SnapshotGameState.h"
#include "game/ads/HouseAdFixture.h"
#include "game/ui/UIController.h"
#include "platform/input/InputModule.h"
#include "platform/input/RawInputEvent.h"
#include "platform/services/SystemInfo.h"
#include "platform/services/null/NullAdNetwork.h"

namespace {

using testing_support::HouseAdFixture;
using Answer = test::LoopbackServer::Answer;

constexpr const char* kBackfill = R"({"Action":"backfill","Body":"<h1>Honey Hop</h1><p>Try our <b>new</b> game</p>"})";

class HouseAdFeedTest : public HouseAdFixture {
 protected:
  // Into the game, where the banner is asked for.
  void Play() {
    Record().TutorialEnabled = false;
    ASSERT_TRUE(Click("Play Button"));
    ASSERT_EQ(UI().UIStack().back(), UIType::Game);
  }
  bool PlaceholderShown() { return Ads().NoWifiBannerAdvertisementGameObject()->ActiveInHierarchy(); }
  bool AdNetworkBannerShown() { return dynamic_cast<const engine::NullAdNetwork&>(Ads().Network()).BannerShown(); }
  std::vector<std::string> LastRequestFields(const test::LoopbackServer& server) {
    const auto data = server.DataParameters();
    EXPECT_FALSE(data.empty());
    return data.empty() ? std::vector<std::string>{} : Fields(DecryptData(data.back()));
  }

  test::LoopbackServer _server;
};

// The machine's address as its host name resolves (the last IPv4 one), looked up here
// the plain way.
std::string LocalAddress() {
  char name[256] = {};
  gethostname(name, sizeof name - 1);
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* list = nullptr;
  std::string last;
  if (getaddrinfo(name, nullptr, &hints, &list) == 0) {
    for (addrinfo* i = list; i; i = i->ai_next) {
      char text[INET_ADDRSTRLEN] = {};
      inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(i->ai_addr)->sin_addr, text, sizeof text);
      last = text;
    }
    freeaddrinfo(list);
  }
  return last;
}

// The request's data object decrypts, both ways, to its five fields; who the device is
// (the address and the identifier) goes out only once an adult is known and has not
// refused the use of their data.
TEST_F(HouseAdFeedTest, TheDataObjectNamesTheDeviceOnlyForAnAdultWhoAllowsIt) {
  struct Case {
    int birthYear;
    bool refusesDataUse;
    bool identifies;
  };
  for (const Case c :
       {Case{1990, false, true}, Case{2015, false, false}, Case{2010, false, false}, Case{1990, true, false}}) {
    SCOPED_TRACE(testing::Message() << c.birthYear << (c.refusesDataUse ? " refusing" : ""));
    std::filesystem::remove(_dataDir / "GameData.dat");
    _server.SetAnswer({404, "none"});
    LaunchWithServer(_server);
    RunUntilFeedEnds();
    const std::vector<std::string> first = LastRequestFields(_server);
    const std::vector<std::string> expectedFirst = {"0", "honey flick", "", engine::SystemInfo::DeviceModel(), ""};
    EXPECT_EQ(first, expectedFirst) << "nothing about the device before the age is known";
    // In the address the Base64 is escaped: letters, digits and lower-case escapes only.
    const std::string url = Ads().FeedURL();
    const std::string data = url.substr(url.find("d=") + 2, url.find('&') - url.find("d=") - 2);
    for (size_t i = 0; i < data.size(); ++i) {
      if (data[i] == '%') {
        const std::string escape = data.substr(i, 3);
        EXPECT_TRUE(escape == "%2b" || escape == "%2f" || escape == "%3d") << url;
      } else {
        EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(data[i]))) << url;
      }
    }

    if (c.refusesDataUse) {
      ASSERT_TRUE(Click("Personal Data Toggle"));
    }
    EnterAge(c.birthYear);
    LaunchWithServer(_server);
    RunUntilFeedEnds();
    const std::vector<std::string> later = LastRequestFields(_server);
    ASSERT_EQ(later.size(), 5u);
    EXPECT_EQ(later[0], "0");
    EXPECT_EQ(later[1], "honey flick");
    EXPECT_EQ(later[2], c.identifies ? LocalAddress() : "");
    EXPECT_EQ(later[3], engine::SystemInfo::DeviceModel());
    EXPECT_EQ(later[4], c.identifies ? engine::SystemInfo::DeviceUniqueIdentifier() : "");
  }
}

// What the feed answers decides the banner the game screen shows and the action kept.
TEST_F(HouseAdFeedTest, TheAnswerChoosesTheBannerAndIsKept) {
  enum class Banner { HouseAd, AdNetwork, Placeholder };
  struct Case {
    const char* what;
    Answer answer;
    Banner banner;
    const char* adAction;
  };
  const Case cases[] = {
      {"backfill with a body", {200, kBackfill}, Banner::HouseAd, "backfill"},
      {"lower-case keys", {200, R"({"action":"normal","body":"<p>hi</p>"})"}, Banner::HouseAd, "normal"},
      {"error with a body", {200, R"({"Action":"error","Body":"<p>x</p>"})"}, Banner::HouseAd, "error"},
      {"admob", {200, R"({"Action":"admob"})"}, Banner::AdNetwork, "admob"},
      {"another word", {200, R"({"Action":"Backfill","Body":"<p>x</p>"})"}, Banner::Placeholder, "Backfill"},
      {"no body", {200, R"({"Action":"normal","Body":""})"}, Banner::Placeholder, "normal"},
      {"not found", {404, kBackfill}, Banner::Placeholder, ""},
      {"garbage", {200, "<html>oops"}, Banner::Placeholder, ""},
      {"a JSON array", {200, R"([{"Action":"normal","Body":"<p>x</p>"}])"}, Banner::Placeholder, ""},
      {"a body that is not text", {200, R"({"Action":"normal","Body":7})"}, Banner::Placeholder, ""},
      {"a mebibyte", {200, std::string(1 << 20, ' ') + kBackfill}, Banner::Placeholder, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(_dataDir / "GameData.dat");
    _server.SetAnswer(c.answer);
    LaunchWithServer(_server);
    RunUntilFeedEnds();
    EnterAdultAge();
    EXPECT_EQ(Record().AdAction, c.adAction);
    Play();
    EXPECT_EQ(Ads().CustomAdDisplaying(), c.banner == Banner::HouseAd);
    EXPECT_EQ(View().IsShown(), c.banner == Banner::HouseAd);
    EXPECT_EQ(AdNetworkBannerShown(), c.banner == Banner::AdNetwork);
    EXPECT_EQ(PlaceholderShown(), c.banner == Banner::Placeholder);
    // The action is saved with the game, for the next launch.
    EXPECT_NE(SaveFileText().find("\"AdAction\": \"" + std::string(c.adAction) + "\""), std::string::npos);
    // A scripted run's dump tells the same.
    nlohmann::ordered_json dump;
    app::AddGameState(dump);
    EXPECT_EQ(dump["ads"]["feedState"], c.answer.body.size() > (1 << 20) ? "failed" : "answered");
    EXPECT_EQ(dump["ads"]["feedStatus"], c.answer.body.size() > (1 << 20) ? 200 : c.answer.status);
    EXPECT_EQ(dump["ads"]["customAdInitialized"], c.banner == Banner::HouseAd);
    EXPECT_EQ(dump["ads"]["customAdDisplaying"], c.banner == Banner::HouseAd);
    EXPECT_EQ(dump["ads"]["displayAdmobBannerAd"], c.banner == Banner::AdNetwork);
    EXPECT_EQ(dump["ads"]["adAction"], c.adAction);
  }
}

// A server that takes the connection and never answers: frames keep coming at the
// fixed rate, the request ends at its timeout and the slot falls to the placeholder.
TEST_F(HouseAdFeedTest, AServerThatNeverAnswersEndsAtTheTimeoutWhileTheGameRuns) {
  test::SilentServer silent;
  LaunchWithFeed(silent.Url("/adb?d={dataobject}"), 0.5);
  const int frames = RunUntilFeedEnds();
  EXPECT_EQ(Ads().Feed().GetState(), State::TimedOut);
  nlohmann::ordered_json dump;
  app::AddGameState(dump);
  EXPECT_EQ(dump["ads"]["feedState"], "timed out");
  EXPECT_GT(frames, 20) << "the frames went on while the request waited";
  EnterAdultAge();
  Play();
  EXPECT_TRUE(PlaceholderShown());
}

// An answer meant for an adult is not used for a player known to be under eighteen or
// who refused the use of their data, and the action kept stays as it was.
TEST_F(HouseAdFeedTest, AMinorOrARefusalDiscardsTheAnswer) {
  struct Case {
    int birthYear;
    bool refusesDataUse;
  };
  for (const Case c : {Case{2010, false}, Case{2015, false}, Case{1990, true}}) {
    SCOPED_TRACE(c.birthYear);
    std::filesystem::remove(_dataDir / "GameData.dat");
    _server.SetAnswer({404, ""});
    LaunchWithServer(_server);
    RunUntilFeedEnds();
    if (c.refusesDataUse) {
      ASSERT_TRUE(Click("Personal Data Toggle"));
    }
    EnterAge(c.birthYear);
    _server.SetAnswer({200, kBackfill});
    LaunchWithServer(_server);
    RunUntilFeedEnds();
    EXPECT_EQ(Ads().Feed().GetState(), State::Answered);
    EXPECT_FALSE(Ads().CustomAdInitialized());
    EXPECT_EQ(Record().AdAction, "");
    Play();
    EXPECT_FALSE(Ads().CustomAdDisplaying());
  }
}

// The answer came while the age was not known; the player then enters fifteen.
TEST_F(HouseAdFeedTest, AnAgeOfFifteenEnteredAfterTheAnswerClearsTheHouseAd) {
  _server.SetAnswer({200, kBackfill});
  LaunchWithServer(_server);
  RunUntilFeedEnds();
  ASSERT_TRUE(Ads().CustomAdInitialized()) << "an unknown age range accepts the answer";
  EnterAge(2009);
  EXPECT_FALSE(Ads().CustomAdInitialized());
  Play();
  EXPECT_FALSE(Ads().CustomAdDisplaying());
  EXPECT_TRUE(PlaceholderShown());
}

TEST_F(HouseAdFeedTest, TheBackKeyDoesNothingWhileTheHouseAdShows) {
  _server.SetAnswer({200, kBackfill});
  LaunchWithServer(_server);
  RunUntilFeedEnds();
  EnterAdultAge();
  Play();
  ASSERT_TRUE(Ads().CustomAdDisplaying());
  // It appears at once: no fade, no slide from an edge, 0.4 s; nothing scrolls or zooms.
  EXPECT_EQ(View().LastTransition(), (engine::WebView::Transition{false, engine::WebView::Edge::None, 0.4f}));
  EXPECT_EQ(View().GetSwitches(), engine::WebView::Switches{});
  EXPECT_FALSE(View().GetSwitches().verticalScrollBar || View().GetSwitches().dragInteraction ||
               View().GetSwitches().handlesBackButton);
  const auto stack = UI().UIStack();
  for (auto kind : {engine::RawInputEvent::Kind::KeyDown, engine::RawInputEvent::Kind::KeyUp}) {
    engine::RawInputEvent key;
    key.kind = kind;
    key.key = engine::KeyCode::Escape;
    Engine().Module<engine::InputModule>().Push(key);
    Step(5);
  }
  EXPECT_EQ(UI().UIStack(), stack) << "the back key changed the screens";
  // Leaving the game screen hides it the same way.
  Ads().HideBanner();
  EXPECT_FALSE(Ads().CustomAdDisplaying());
  EXPECT_FALSE(View().IsShown());
  EXPECT_FALSE(Ads().CustomBannerAdvertisementGameObject()->ActiveSelf());
}

// The feed over https: a server with a certificate of its own is refused until its
// certificate file is configured as trusted.
TEST_F(HouseAdFeedTest, AnHttpsFeedIsTrustedOnlyWithItsCertificateConfigured) {
  test::LoopbackServer secure(Scheme::Https);
  secure.SetAnswer({200, kBackfill});
  const std::string url = secure.Url("/adb?d={dataobject}");
  LaunchWithFeed(url);
  RunUntilFeedEnds();
  EXPECT_EQ(Ads().Feed().GetState(), State::Failed);
  EXPECT_FALSE(Ads().CustomAdInitialized());

  std::filesystem::remove(_dataDir / "GameData.dat");
  LaunchWithFeed(url, 30, test::LoopbackServer::CertificateFile());
  RunUntilFeedEnds();
  EXPECT_EQ(Ads().Feed().GetState(), State::Answered);
  EXPECT_EQ(Ads().Feed().Status(), 200);
  EXPECT_TRUE(Ads().CustomAdInitialized());
}

// A house ad's picture on the web is fetched only when the ad first shows, after the
// privacy check allowed it; for a child, never.
TEST_F(HouseAdFeedTest, APictureIsFetchedOnlyWhenTheHouseAdMayShow) {
  test::LoopbackServer secure(Scheme::Https);
  const std::string picture = secure.Url("/pic.svg");
  secure.SetAnswerFor("/pic.svg",
                      {200, R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40"/>)", "image/svg+xml"});
  const std::string body = "<p>Look</p><img src=\\\"" + picture + "\\\">";
  secure.SetAnswer({200, R"({"Action":"normal","Body":")" + body + "\"}"});
  for (int birthYear : {1990, 2015}) {
    SCOPED_TRACE(birthYear);
    std::filesystem::remove(_dataDir / "GameData.dat");
    LaunchWithFeed(secure.Url("/adb?d={dataobject}"), 30, test::LoopbackServer::CertificateFile());
    RunUntilFeedEnds();
    Step(30);
    const size_t before = secure.Paths().size();
    EnterAge(birthYear);
    Step(30);
    EXPECT_EQ(secure.Paths().size(), before) << "nothing fetched before the ad shows";
    Play();
    for (int i = 0; i < 300 && secure.Paths().size() == before; ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const auto paths = secure.Paths();
    const bool fetched = std::count(paths.begin() + static_cast<long>(before), paths.end(), "/pic.svg") > 0;
    EXPECT_EQ(fetched, birthYear == 1990);
  }
}

// The placeholder's button opens the maker's page, except for a child.
TEST_F(HouseAdFeedTest, ThePlaceholderOpensItsPageButNotForAChild) {
  for (int birthYear : {1990, 2015}) {
    SCOPED_TRACE(birthYear);
    std::filesystem::remove(_dataDir / "GameData.dat");
    engine::Application::ClearOpenedURLs();
    _server.SetAnswer({404, ""});
    LaunchWithServer(_server);
    RunUntilFeedEnds();
    EnterAge(birthYear);
    Play();
    ASSERT_TRUE(PlaceholderShown());
    Click("Placeholder Banner");
    const auto& opened = engine::Application::OpenedURLs();
    EXPECT_EQ(opened.size(), birthYear == 1990 ? 1u : 0u);
    if (!opened.empty()) {
      EXPECT_TRUE(opened.back().starts_with("https://")) << opened.back();
    }
  }
}

}  // namespace
