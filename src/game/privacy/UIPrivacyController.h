#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/ads/AgeGate.h"
#include "game/save/AgeRangeType.h"
#include "game/ui/AgeGateScreen.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Object.h"
#include "platform/scene/EnumNames.h"
#include "platform/scene/Fields.h"

namespace engine {
class Button;
class CalendarClock;
class Dropdown;
class GameObject;
class InputField;
class Text;
class Toggle;
}  // namespace engine

namespace game {

// The age gate. Before the first game the player gives a date of birth and may refuse
// the use of their personal data; the birth year sorts them into an age range, which is
// kept in the save record and from then on decides how ads are tagged, whether the
// house ad shows and which scene objects a young child sees. The game's start waits for
// the range: the ads' set-up, the player's sound settings and the music come after it.
// The screen has a portrait and a landscape layout; the gate works on the one of the
// screen controller's orientation. Debug and QA builds use a designer-set range.
class UIPrivacyController : public engine::Cloneable<UIPrivacyController, AgeGateScreen>, public AgeGate {
 public:
  HF_DESIGNER_FIELDS(UIPrivacyController);

  // Kept in the save record, so it lives with the save (save/AgeRangeType.h).
  using AgeRangeType = game::AgeRangeType;

  // The month list holds the months in this order: the month is the selected index + 1.
  enum class MonthType {
    January = 1,
    February,
    March,
    April,
    May,
    June,
    July,
    August,
    September,
    October,
    November,
    December
  };
  HF_DESCRIBE_NESTED_ENUM(MonthType, January, February, March, April, May, June, July, August, September, October,
                          November, December)

  // What the month caption reads until a month is picked.
  static constexpr std::string_view MonthPrompt = "Month";

  // The age gate created last: the one of the interface read last (F5 reads it again,
  // and the one before leaves).
  static UIPrivacyController* Instance() { return _instance.Get(); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  AgeRangeType AgeRange() const override { return _ageRangeType; }
  AgeRangeType DebugAgeRangeType() const { return _debugAgeRangeType; }
  // Today's date comes from the device unless a clock is set (tests, tools); the clock
  // must outlive the gate.
  void SetCalendarClock(const engine::CalendarClock* clock) { _clock = clock; }

  // Shows the gate while the range is unknown, else releases the game.
  void DisplayPrivacy();
  void HidePrivacy();

  // The form's handlers.
  void MonthTextOnValidate();
  void DayTextOnValidate();
  void YearTextOnValidate();
  void SwitchCCPACompliance();
  void SubmitPrivacy();
  // Opens the privacy policy in the browser.
  void CorvellPrivacyPolicyURL();

  // The day check: the day text is a day of that month (of that year when the year
  // text is a year from 1900 on).
  static bool ValidDay(int month, std::string_view dayText, std::string_view yearText);
  // Years above 1900 divisible by 4.
  static bool IsLeapYear(int year);
  // Age by calendar years (month and day do not count) and its range.
  static AgeRangeType AgeRangeForBirthYear(int birthYear, int currentYear);

  // The layout in use and its widgets (null when the scene has none).
  engine::GameObject* CurrentContainer() const;
  engine::Text* CurrentMonthText() const;
  engine::Dropdown* CurrentMonthDropdown() const;
  engine::InputField* CurrentDayInputField() const;
  engine::InputField* CurrentYearInputField() const;
  engine::Toggle* CurrentPersonalDataToggle() const;
  engine::Button* CurrentSubmitButton() const;

 private:
  // One layout of the screen.
  struct Layout {
    engine::Ref<engine::GameObject> containerGameObject;
    engine::Ref<engine::Text> productNameText;
    engine::Ref<engine::Text> monthText;
    engine::Ref<engine::Dropdown> monthDropdown;
    engine::Ref<engine::InputField> dayInputField;
    engine::Ref<engine::InputField> yearInputField;
    engine::Ref<engine::Toggle> personalDataToggle;
    engine::Ref<engine::Button> submitButton;
  };

  bool Landscape() const;
  const Layout& Current() const { return Landscape() ? _landscape : _portrait; }
  void SetupPrivacy();
  void SetupScene();
  void ShowFirstUI() const;
  void SubmitCheck();
  int CurrentMonth() const;
  int CurrentYear() const;
  void WriteDayIntoBoth(const std::string& day);
  void WriteYearIntoBoth(const std::string& year);
  void SetLayoutsActive(bool portrait, bool landscape);
  void SilenceAudio() const;

  static inline engine::Ref<UIPrivacyController> _instance;

  AgeRangeType _ageRangeType = AgeRangeType::None;
  Layout _portrait;
  Layout _landscape;
  AgeRangeType _debugAgeRangeType = AgeRangeType::EighteenAndOlder;
  // The caption's colour once a month is picked (the prompt has its own look).
  engine::Color _monthPickedColor{0x1F / 255.0f, 0x24 / 255.0f, 0x28 / 255.0f, 1.0f};
  // The maker's privacy-policy page: an http or https address.
  std::string _privacyPolicyURL;
  const engine::CalendarClock* _clock = nullptr;
};

}  // namespace game
