/*
 * Plays the age gate through the launched game: a birth date is entered as a player would,
 * submitted, and the effects are read from the interface stack, the music, the save file and the
 * recorded ad requests. The clock is set to 2 January 2025, so ages and the latest allowed year do
 * not depend on the day of the run. Several tests launch a second time to see what the saved age
 * does. The mapping from birth year to age range is also checked alone, without a launch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ads/AdController.h"
#include "game/privacy/GameObjectDisabledOnUnderAge.h"
#include "game/privacy/UIPrivacyController.h"
#include "game/util/ColorExtension.h"
#include "game/world/BubbleHandler.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/render/ParticleSystem.h"
#include "platform/services/null/NullAdNetwork.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "support/GameLaunch.h"

namespace {

using AgeRange = game::UIPrivacyController::AgeRangeType;
using engine::AdNetwork;

// The shipped game from a fresh data folder on 2 January 2025: the gate is up.
class AgeGateTest : public testing_support::GameLaunch {
 protected:
  void SetUp() override {
    GameLaunch::SetUp();
    Launch();
    // The gate exists only once the game has been launched, so the clock is set after that and
    // before any date is entered.
    Gate().SetCalendarClock(&_clock);
  }

  game::UIPrivacyController& Gate() { return *game::UIPrivacyController::Instance(); }

  // The month as a player picks it: the list opened, the month's entry tapped.
  void PickMonth(int month) {
    // Months count from 1 and the list from 0, so April, month 4, is the entry whose name starts
    // with "Item 3: ". The entry is looked up only after the list has been opened.
    engine::Dropdown* dropdown = Gate().CurrentMonthDropdown();
    dropdown->Show();
    const std::string item = "Item " + std::to_string(month - 1) + ": " + dropdown->Options()[month - 1];
    engine::GameObject* entry = engine::GameObject::Find(item);
    ASSERT_NE(entry, nullptr) << item;
    entry->GetComponent<engine::Button>()->Press();
    Step();
  }
  // Typed into the field of that name as the keyboard does: focus, the keys, the edit ended.
  void Type(const char* field, const std::string& text) {
    ASSERT_TRUE(engine::InputField::TypeInto(field, text)) << field;
    Step();
  }
  // Empties a field between cases without the focus and end of edit that Type goes through.
  void Clear(engine::InputField* field) { field->SetTextWithoutNotify(""); }
  std::string Day() { return Gate().CurrentDayInputField()->GetText(); }
  std::string Year() { return Gate().CurrentYearInputField()->GetText(); }
  bool SubmitOn() { return Gate().CurrentSubmitButton()->Interactable(); }
  // The day goes in last because it is corrected when it is entered, against the month and year
  // known by then. A later change of month would leave it as it is.
  void EnterBirthDate(int month, const std::string& day, const std::string& year) {
    PickMonth(month);
    Type("Year Input Field", year);
    Type("Day Input Field", day);
  }
  // Needs the ad network that records its requests. With a different one the check fails and an
  // empty list comes back, so the caller goes on without a null pointer.
  std::vector<engine::NullAdNetwork::Request> AdRequests() {
    const auto* network = dynamic_cast<const engine::NullAdNetwork*>(&game::AdController::Instance()->Network());
    EXPECT_NE(network, nullptr) << "the program installs the null ad network";
    return network ? network->Requests() : std::vector<engine::NullAdNetwork::Request>{};
  }

  // The gate is given this member's address, so the clock lives in the fixture and lasts for the
  // whole test.
  testing_support::FixedCalendarClock _clock{{2025, 1, 2}};
};

// Follows a first launch from gate to menu and then a second launch. Until the age is submitted
// there must be neither music nor an ad request; afterwards both start, and the next launch takes
// the age from the save and goes straight to the menu.
TEST_F(AgeGateTest, ANewPlayerMeetsTheGateFirstInSilenceThenTheMenuWithMusicAndNeverAgain) {
  EXPECT_EQ(UI().UIStack(), (std::vector<UIType>{UIType::Display, UIType::Privacy}));
  EXPECT_TRUE(Gate().CurrentContainer()->ActiveInHierarchy());
  EXPECT_FALSE(engine::GameObject::Find("Landscape")) << "the portrait layout only";
  EXPECT_EQ(Gate().CurrentMonthText()->GetText(), "Month");
  EXPECT_EQ(engine::GameObject::Find("Product Name Text")->GetComponent<engine::Text>()->GetText(), "Honey Flick");
  EXPECT_FALSE(SubmitOn());
  EXPECT_TRUE(Gate().CurrentPersonalDataToggle()->IsOn());
  EXPECT_TRUE(MusicPlayed().empty());
  EXPECT_TRUE(AdRequests().empty()) << "no ad before the age is known";
  // Waits for 600 frames, so that music which merely started late would be noticed too.
  Step(600);
  EXPECT_TRUE(MusicPlayed().empty()) << "the music waits for the gate";

  EnterBirthDate(4, "12", "1990");
  ASSERT_TRUE(SubmitOn());
  ASSERT_TRUE(Click("Submit Button"));
  EXPECT_EQ(UI().UIStack(), (std::vector<UIType>{UIType::Display, UIType::MainMenu}));
  EXPECT_FALSE(Gate().CurrentContainer()->ActiveSelf());
  EXPECT_EQ(Gate().AgeRange(), AgeRange::EighteenAndOlder);
  EXPECT_EQ(MusicPlayed(), std::vector<std::string>{"BackgroundMusic1"});
  EXPECT_EQ(ChannelDecibels("BGMControllerVolume"), 0.0f) << "the player's volume is back";
  EXPECT_EQ(AdRequests().size(), 3u) << "banner, interstitial and rewarded video, once the age is known";

  // No date is entered this time: the adult range checked below can only come from what the first
  // launch stored.
  Launch();
  EXPECT_EQ(UI().UIStack(), (std::vector<UIType>{UIType::Display, UIType::MainMenu}));
  EXPECT_EQ(game::UIPrivacyController::Instance()->AgeRange(), AgeRange::EighteenAndOlder);
  EXPECT_EQ(MusicPlayed(), std::vector<std::string>{"BackgroundMusic1"});
}

// The garden's bubbles float under the gate while it is up and over everything once the
// player is through, as the scene wires them to the gate.
TEST_F(AgeGateTest, TheBubblesStayUnderTheGateWhileItIsUp) {
  std::vector<game::BubbleHandler*> handlers;
  engine::Engine::Current().Scenes().ActiveScene().FindObjectsOfType(handlers);
  // Exactly one handler is expected, since the checks below look at the first and would overlook
  // another.
  ASSERT_EQ(handlers.size(), 1u);
  const engine::ParticleSystem* bubbles = handlers[0]->GetComponent<engine::ParticleSystem>();
  ASSERT_NE(bubbles, nullptr);
  // A frame runs before each look at the sorting order, so that the handler has had its turn with
  // the gate's current state.
  Step();
  EXPECT_EQ(bubbles->SortingOrder(), game::BubbleHandler::SortingOrderUnderPrivacy);
  EnterBirthDate(4, "12", "1990");
  ASSERT_TRUE(Click("Submit Button"));
  Step();
  EXPECT_EQ(bubbles->SortingOrder(), game::BubbleHandler::SortingOrderOnTop);
}

// The cases run one after another on the same gate. Those without a month must come first, because
// a picked month stays picked. A typed 7 is padded to 07, whereas a day replaced by the first of
// the month reads 1.
TEST_F(AgeGateTest, TheDayIsShownWithTwoDigitsAndCorrectedIntoTheMonth) {
  struct Case {
    int month;  // 0: none picked yet
    const char* year;
    const char* typed;
    const char* shown;
    bool submit;
  };
  const Case cases[] = {
      {0, "", "7", "07", false},      // the caption still reads "Month"
      {0, "", "0", "1", false},       // 0 becomes the first
      {4, "", "00031", "30", false},  // April has thirty days; no year yet
      {2, "2024", "31", "29", true},  // a leap year's February
      {2, "2023", "31", "28", true},  // and another year's
      {1, "1999", "-5", "1", true},   // below the first of the month
      {1, "1999", "45", "31", true},  // beyond January's last day
      {6, "1999", "30", "30", true},  // June's last day stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " in month " + std::to_string(c.month) + " of " + c.year);
    // Both fields are emptied so that the year of one case cannot limit the day of the next or
    // switch the submit button on.
    Clear(Gate().CurrentDayInputField());
    Clear(Gate().CurrentYearInputField());
    if (c.month) PickMonth(c.month);
    if (*c.year) Type("Year Input Field", c.year);
    Type("Day Input Field", c.typed);
    EXPECT_EQ(Day(), c.shown);
    EXPECT_EQ(SubmitOn(), c.submit);
  }
}

TEST_F(AgeGateTest, TheYearIsKeptFrom1900ToThisYearAndZerosEmptyIt) {
  // The 15th of March exists in every year, so the submit button depends on the year field alone
  // in these cases.
  PickMonth(3);
  Type("Day Input Field", "15");
  // The upper limit is the year of the test's clock: 2031 becomes 2025, and 2025 itself is kept.
  // Leading zeros go, so 02010 reads 2010, and nothing but zeros leaves the field empty and the
  // button off.
  const std::pair<const char*, const char*> cases[] = {
      {"1850", "1900"}, {"2031", "2025"}, {"02010", "2010"}, {"2025", "2025"}, {"0000", ""}};
  for (const auto& [typed, shown] : cases) {
    SCOPED_TRACE(typed);
    Clear(Gate().CurrentYearInputField());
    Type("Year Input Field", typed);
    EXPECT_EQ(Year(), shown);
    EXPECT_EQ(SubmitOn(), *shown != '\0');
  }
}

// The caption decides whether a month has been chosen, not the list's selection, which stands on
// January from the start. With no month to limit it, the 31st is kept.
TEST_F(AgeGateTest, SubmitStaysOffWhileTheCaptionReadsMonthAndAMonthChangeLeavesTheDay) {
  Type("Year Input Field", "2001");
  Type("Day Input Field", "31");
  EXPECT_EQ(Day(), "31");
  EXPECT_FALSE(SubmitOn()) << "no month picked";
  PickMonth(1);  // January: already the list's selection, still a pick
  EXPECT_NE(Gate().CurrentMonthText()->GetText(), "Month");
  EXPECT_EQ(Gate().CurrentMonthText()->GetColor(), game::ColorExtension::HexToColor("#1F2428FF"));
  EXPECT_TRUE(SubmitOn());
  // Correction happens when a day is entered, so the 31 stays on display. The date as a whole is
  // still checked, which keeps the button off.
  PickMonth(4);
  EXPECT_EQ(Day(), "31") << "a month change does not correct the day";
  EXPECT_FALSE(SubmitOn()) << "but the 31st of April cannot be submitted";
}

// The gate's ranges by the years between birth and now, each boundary from both sides.
TEST(AgeGateRangeTest, EachAgeFallsInItsRange) {
  // Only the difference in years counts. 2013 gives 12 and 2012 gives 13, the first boundary; 2008
  // gives 17 and 2007 gives 18, the second.
  const struct {
    int birthYear;
    AgeRange range;
  } cases[] = {
      {2025, AgeRange::YoungerThanThirteen}, {2013, AgeRange::YoungerThanThirteen},
      {2012, AgeRange::ThirteenToSeventeen}, {2008, AgeRange::ThirteenToSeventeen},
      {2007, AgeRange::EighteenAndOlder},    {2006, AgeRange::EighteenAndOlder},
      {1900, AgeRange::EighteenAndOlder},
  };
  for (const auto& c : cases)
    EXPECT_EQ(game::UIPrivacyController::AgeRangeForBirthYear(c.birthYear, 2025), c.range)
        << "born " << c.birthYear << ", " << 2025 - c.birthYear << " in 2025";
}

// By the calendar this player is still 12 for most of the year. The gate counts 2025 - 2012 = 13,
// and that range must reach the record and be written to the save file as 2.
TEST_F(AgeGateTest, OnTheSecondOfJanuary2025NewYearsEve2012CountsAsThirteen) {
  EnterBirthDate(12, "31", "2012");
  ASSERT_TRUE(Click("Submit Button"));
  EXPECT_EQ(Gate().AgeRange(), AgeRange::ThirteenToSeventeen);
  EXPECT_EQ(Record().AgeRangeType, AgeRange::ThirteenToSeventeen);
  EXPECT_NE(SaveFileText().find("\"AgeRangeType\": 2"), std::string::npos) << SaveFileText();
}

// One day later in birth than the case above, but 2025 - 2013 = 12 puts the player in the youngest
// range. That has to take effect at once in the running game and again from the save at the next
// launch.
TEST_F(AgeGateTest, OnTheSecondOfJanuary2025NewYearsDay2013CountsAsTwelveHidesMarkedObjectsAndTagsAds) {
  // One marked object in the garden's scene, one in the scene kept across loads (where
  // the interface lives).
  engine::GameObject* marked = engine::GameObject::Create("Chat Button");
  marked->AddComponent<game::GameObjectDisabledOnUnderAge>();
  engine::GameObject* keptMarked = engine::GameObject::Create("Kept Chat Button");
  keptMarked->AddComponent<game::GameObjectDisabledOnUnderAge>();
  engine::GameObject::DontDestroyOnLoad(keptMarked);
  Step();
  ASSERT_TRUE(marked->ActiveSelf()) << "shown while the age is not known";
  ASSERT_TRUE(keptMarked->ActiveSelf()) << "shown while the age is not known";
  // Switched on by hand, so that finding it off after the submit shows that the gate's answer
  // turned it off.
  game::AdController::Instance()->SetCustomAdInitialized(true);

  EnterBirthDate(1, "1", "2013");
  ASSERT_TRUE(Click("Submit Button"));
  EXPECT_EQ(Gate().AgeRange(), AgeRange::YoungerThanThirteen);
  EXPECT_FALSE(marked->ActiveSelf());
  EXPECT_FALSE(keptMarked->ActiveSelf()) << "hidden in every loaded scene";
  EXPECT_FALSE(game::AdController::Instance()->CustomAdInitialized()) << "no house ad for a child";
  // The count is required first, because the loop below would pass without a single check on an
  // empty list.
  ASSERT_EQ(AdRequests().size(), 3u);
  for (const auto& request : AdRequests()) {
    EXPECT_EQ(request.configuration.tagForChildDirectedTreatment, std::optional<bool>(true));
    EXPECT_TRUE(request.configuration.tagForUnderAgeOfConsent);
    EXPECT_EQ(request.configuration.maxAdContentRating, AdNetwork::MaxAdContentRating::G);
  }

  // The next launch hides it from its start on.
  Launch();
  engine::GameObject* later = engine::GameObject::Create("Chat Button");
  later->AddComponent<game::GameObjectDisabledOnUnderAge>();
  Step();
  EXPECT_FALSE(later->ActiveSelf());
}

// The toggle starts on, so one click withdraws consent. The save holds the opposite sense: toggle
// off is stored as CCPAComplianceEnabled true. The house ad goes as it does for a child, but the
// ad requests carry no child tag and the rating T instead of G.
TEST_F(AgeGateTest, AnAdultWhoRefusesTheUseOfTheirDataIsSavedAsOptedOutAndGetsNoHouseAd) {
  ASSERT_TRUE(Click("Personal Data Toggle"));
  EXPECT_FALSE(Gate().CurrentPersonalDataToggle()->IsOn());
  game::AdController::Instance()->SetCustomAdInitialized(true);
  EnterBirthDate(7, "4", "1980");
  ASSERT_TRUE(Click("Submit Button"));
  EXPECT_EQ(Gate().AgeRange(), AgeRange::EighteenAndOlder);
  EXPECT_NE(SaveFileText().find("\"CCPAComplianceEnabled\": true"), std::string::npos) << SaveFileText();
  EXPECT_FALSE(game::AdController::Instance()->CustomAdInitialized());
  for (const auto& request : AdRequests()) {
    EXPECT_EQ(request.configuration.tagForChildDirectedTreatment, std::nullopt);
    EXPECT_TRUE(request.configuration.tagForUnderAgeOfConsent);
    EXPECT_EQ(request.configuration.maxAdContentRating, AdNetwork::MaxAdContentRating::T);
  }
}

// A child's age is saved first, the case in which a build that trusted the save would give itself
// away. Both builds must report an adult and open the menu.
TEST_F(AgeGateTest, ADebugOrQABuildNeverShowsTheGateWhateverTheSaveHolds) {
  EnterBirthDate(5, "5", "2020");
  ASSERT_TRUE(Click("Submit Button"));
  ASSERT_EQ(Record().AgeRangeType, AgeRange::YoungerThanThirteen);
  for (BuildType build : {BuildType::DebugBuild, BuildType::QABuild}) {
    Launch(build);
    EXPECT_EQ(UI().UIStack(), (std::vector<UIType>{UIType::Display, UIType::MainMenu}));
    EXPECT_EQ(game::UIPrivacyController::Instance()->AgeRange(), AgeRange::EighteenAndOlder);
  }
  // Without the save file there is no stored age at all, the state in which a normal launch shows
  // the gate.
  std::filesystem::remove(_dataDir / "GameData.dat");
  Launch(BuildType::DebugBuild);
  EXPECT_EQ(UI().ActiveUI(), UIType::MainMenu) << "a new save too";
}

TEST_F(AgeGateTest, InLandscapeTheLandscapeLayoutTakesTheDate) {
  // Switches the orientation in the scene data before launch, on the child built from the UI
  // prefab. Children without a prefab entry read as an empty name and are passed over.
  Launch(EditedScene([](engine::SceneJson& scene) {
    for (engine::SceneJson& object : scene["children"])
      if (object.value("prefab", "") == "UI")
        object["overrides"][""]["UIController"]["_deviceOrientationType"] = "Landscape";
  }));
  // The clock was given to the gate of the first launch, so the gate of this one gets it again
  // before a date is entered.
  Gate().SetCalendarClock(&_clock);
  EXPECT_TRUE(engine::GameObject::Find("Landscape"));
  EXPECT_FALSE(engine::GameObject::Find("Portrait"));
  EnterBirthDate(2, "30", "2000");
  // 2000 was a leap year, being divisible by 400, so the 30th of February is corrected to the
  // 29th.
  EXPECT_EQ(Day(), "29");
  ASSERT_TRUE(Click("Submit Button"));
  EXPECT_EQ(UI().ActiveUI(), UIType::MainMenu);
}

TEST_F(AgeGateTest, ThePrivacyPolicyOpensOnlyAWebAddress) {
  // The list of opened addresses is emptied first, so the single entry expected below comes from
  // this click.
  engine::Application::ClearOpenedURLs();
  ASSERT_TRUE(Click("Privacy Policy Button"));
  ASSERT_EQ(engine::Application::OpenedURLs().size(), 1u);
  EXPECT_TRUE(engine::Application::OpenedURLs()[0].starts_with("https://"));
}

}  // namespace
