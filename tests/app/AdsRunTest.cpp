/*
 * Plays scripted sessions of the whole program and checks the ads through JSON dumps taken at
 * chosen frames. Each test builds a list of clicks, typed text and dumps, runs it to a fixed last
 * frame, asserts a zero exit code and only then reads the dumps. The frame numbers carry the
 * timing: a dump must fall after the click it observes has taken effect and before the next click
 * changes the screen.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/HoneyflickRun.h"

namespace {

using Json = nlohmann::json;

// The ads as a player meets them, in the real program, headless, on the desktop
// stand-in, with the network fixed so the machine's does not count.
class AdsRunTest : public app_test::HoneyflickRunTest {
 protected:
  // Writes the script into the test's folder, replacing an earlier one, and runs the program with
  // a fixed seed, so the same frames meet the same game. The data folder is kept between calls; a
  // test that needs a new player must remove it.
  app_test::RunResult Play(const std::string& arguments, const Json& script) const {
    std::ofstream(Path("script.json")) << script.dump();
    return Run("--headless --seed 7 --data-dir " + Path("data") + " --script " + Path("script.json") + " " + arguments);
  }
  // Parsing throws when the dump was never written, which is why the tests assert the exit code
  // first.
  Json Dump(const std::string& name) const { return Json::parse(std::ifstream(Path(name))); }
  Json At(int frame, const std::string& name) const { return {{"frame", frame}, {"dump", Path(name)}}; }
  static Json Click(int frame, const std::string& name) { return {{"frame", frame}, {"click", name}}; }
  // What the scene object at that path shows.
  static std::string TextOf(const Json& dump, const std::string& path) {
    for (const Json& object : dump["scene"])
      if (object["path"] == path && object.contains("text")) return object["text"];
    // Returned in place of an empty text, so a failed comparison shows which path had nothing to
    // read.
    return "(no text at " + path + ")";
  }
  // A fresh data folder in a published build: an adult answers the age gate, then Free
  // and Yes on the main menu.
  static Json FreeCoins() {
    // Yes at frame 590 must stay the last event: one test inserts a dump just before it, and the
    // others' later events are appended after it.
    return Json::array({Click(330, "Month Dropdown"),
                        Click(350, "Item 0: January"),
                        {{"frame", 370}, {"type", "15"}, {"into", "Day Input Field"}},
                        {{"frame", 390}, {"type", "1990"}, {"into", "Year Input Field"}},
                        Click(410, "Submit Button"),
                        Click(530, "Reward Video Ad Button"),
                        Click(590, "Yes Button")});
  }
  static constexpr const char* kInfoText = "UI Controller/UI Canvas/UI Info/Content/Panel/Info Content Text";
};

TEST_F(AdsRunTest, YesOnFreeCoinsWithoutAnAdToShowTellsThePlayerWhy) {
  struct Case {
    const char* arguments;
    const char* notice;
  };
  const Case cases[] = {
      {"--network reachable", "Rewarded ad is not available. Please try again later!"},
      {"--network unreachable", "Please check your internet connection and try again."},
  };
  for (const Case& test : cases) {
    // Each case needs a new player, or the age gate clicks would find no gate and the coins might
    // not start at 0.
    std::filesystem::remove_all(Path("data"));
    Json script = FreeCoins();
    // Taken 60 frames after Yes, which gives the notice time to open, and 10 frames before the run
    // ends.
    script.push_back(At(650, "notice.json"));
    const app_test::RunResult run =
        Play(std::string("--build-type PublishBuild --frames 660 ") + test.arguments, script);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Json notice = Dump("notice.json");
    EXPECT_EQ(notice["activeUI"], "Info") << test.arguments;
    EXPECT_EQ(TextOf(notice, kInfoText), test.notice) << test.arguments;
    EXPECT_EQ(notice["coins"], 0);
    // Comparing with nullptr matches a JSON null, which stands for no test ad on screen.
    EXPECT_EQ(notice["ads"]["testAdOnScreen"], nullptr) << "a published build shows no test ad";
  }
}

TEST_F(AdsRunTest, TestAdsInAPublishedBuildGrantTheAmountTheQuestionNamedEachTimeAndSaveIt) {
  Json script = FreeCoins();
  // Goes in before the final Yes, at frame 580 against 590, so the events stay in frame order and
  // the question is still open when dumped.
  script.insert(script.end() - 1, At(580, "question.json"));
  // Two full rounds. The first ad is dumped 110 frames after Yes, closed at 910 and its coins read
  // at 960; the second is confirmed at 1050, closed at 1400 and read at 1460.
  for (const Json& event : {At(700, "countdown.json"), Click(910, "Test Ad Close Button"), At(960, "first.json"),
                            Click(1000, "Reward Video Ad Button"), Click(1050, "Yes Button"),
                            Click(1400, "Test Ad Close Button"), At(1460, "second.json")})
    script.push_back(event);
  const app_test::RunResult run =
      Play("--build-type PublishBuild --network reachable --ads test --frames 1470", script);
  ASSERT_EQ(run.exitCode, 0) << run.output;

  const Json question = Dump("question.json");
  // Read from the dump rather than written here, so the test still holds when the reward is
  // changed.
  const int amount = question["ads"]["rewardAmount"];
  // The closing bracket of the colour tag must come right before the number, so an amount of 50
  // would not be found in a text that says 150.
  EXPECT_NE(TextOf(question, "UI Controller/UI Canvas/UI Confirm/Content/Panel/Confirm Content Text")
                .find(">" + std::to_string(amount) + " coins</color>?"),
            std::string::npos);
  const Json countdown = Dump("countdown.json");
  EXPECT_EQ(countdown["ads"]["testAdOnScreen"], "Rewarded");
  EXPECT_TRUE(countdown["ads"]["audioSilenced"]);
  // Nothing is granted while the ad is still up; the coins are expected only in the dump taken
  // after it is closed.
  EXPECT_EQ(countdown["coins"], 0);
  const Json first = Dump("first.json");
  EXPECT_EQ(first["coins"], amount);
  EXPECT_FALSE(first["ads"]["audioSilenced"]);
  const Json second = Dump("second.json");
  EXPECT_EQ(second["coins"], 2 * amount) << "a second ad, a second grant";
  EXPECT_EQ(second["ads"]["rewardedShows"], 2);
  EXPECT_EQ(second["ads"]["rewardsGranted"], 2);
  std::ifstream save(Path("data") + "/GameData.dat");
  // A record without a coin entry reads as -1, which can never equal twice a whole amount.
  EXPECT_EQ(Json::parse(save, nullptr, false).value("Coin", -1), 2 * amount) << "the coins are saved";
}

TEST_F(AdsRunTest, AWholeGameWithTestAdsShowsThePlaceholderAndOneInterstitialPerInterval) {
  // The tutorial setting is toggled before play because an open tutorial locks the pause button,
  // which this script needs at frame 1000. Two games follow, with the first interstitial closed
  // before Replay is clicked.
  const Json script =
      Json::array({Click(320, "Options Button"), Click(380, "Tutorial Toggle"), Click(420, "Options Back Button"),
                   At(460, "menu.json"), Click(480, "Play Button"), At(900, "hud.json"), Click(1000, "Pause Button"),
                   At(1060, "pause.json"), Click(1080, "Resume Button"), At(3990, "over1.json"),
                   Click(4000, "Test Ad Close Button"), At(4040, "closed.json"), Click(4060, "Replay Button"),
                   At(7700, "over2.json"), Click(7720, "Game Over Home Button"), At(7800, "home.json")});
  const app_test::RunResult run = Play("--build-type DebugBuild --network reachable --ads test --frames 7810", script);
  ASSERT_EQ(run.exitCode, 0) << run.output;

  // The main menu has no placeholder; it belongs to the screens of a running game, and the last
  // check expects it gone again after going home.
  EXPECT_FALSE(Dump("menu.json")["ads"]["placeholderShown"]);
  for (const char* name : {"hud.json", "pause.json"}) {
    const Json during = Dump(name);
    EXPECT_TRUE(during["ads"]["placeholderShown"]) << name << ": no banner may show, so the placeholder does";
    EXPECT_FALSE(during["ads"]["bannerShown"]) << name;
  }
  const Json over1 = Dump("over1.json");
  // Asserted, not just expected: if the game were not over by frame 3990, the interstitial checks
  // below would mean nothing.
  ASSERT_EQ(over1["activeUI"], "GameOver");
  EXPECT_EQ(over1["ads"]["testAdOnScreen"], "Interstitial");
  EXPECT_TRUE(over1["ads"]["audioSilenced"]);
  EXPECT_EQ(over1["ads"]["interstitialsShown"], 1);
  const Json closed = Dump("closed.json");
  EXPECT_EQ(closed["ads"]["testAdOnScreen"], nullptr);
  EXPECT_FALSE(closed["ads"]["audioSilenced"]) << "closed: the sound is back";
  EXPECT_TRUE(closed["ads"]["placeholderShown"]);
  const Json over2 = Dump("over2.json");
  ASSERT_EQ(over2["activeUI"], "GameOver");
  // Guards the test's own premise: both game overs must lie less than 120 seconds apart, or a
  // second interstitial could rightly appear.
  EXPECT_LT(over2["time"].get<double>() - over1["time"].get<double>(), 120.0);
  // The count covers the whole run, so it stays at 1 when the second game over shows no ad.
  EXPECT_EQ(over2["ads"]["interstitialsShown"], 1) << "the second game over is within the interval";
  EXPECT_EQ(over2["ads"]["testAdOnScreen"], nullptr);
  EXPECT_FALSE(Dump("home.json")["ads"]["placeholderShown"]);
}

}  // namespace
