/*
 * Asks for a date of birth while no age range is known, and holds back ads, music and the first
 * screen until there is one. Awake takes the range from the save, Start may replace it with the
 * designer's, and DisplayPrivacy then either releases the game or shows the form. The month, day
 * and year handlers end in SubmitCheck, which decides whether the form can be sent; SubmitPrivacy
 * turns the birth year into a range, saves it and releases the game. The range must be set before
 * SetupScene runs, because marked objects read it back through Instance.
 */
#include "game/privacy/UIPrivacyController.h"

#include <vector>

#include "game/ads/AdController.h"
#include "game/audio/AudioController.h"
#include "game/base/LoadedScenes.h"
#include "game/debug/Debug.h"
#include "game/privacy/GameObjectDisabledOnUnderAge.h"
#include "game/save/SaveGameController.h"
#include "game/ui/UIController.h"
#include "game/ui/UIOptions.h"
#include "game/util/StringExtension.h"
#include "game/world/GameController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/services/Application.h"
#include "platform/services/CalendarClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace game {

namespace {
using Month = UIPrivacyController::MonthType;

// The lowest birth year the form accepts; the year correction, the leap-year rule and the final
// check in SubmitPrivacy share it.
constexpr int FirstYear = 1900;

bool HasThirtyDays(int month) {
  return month == static_cast<int>(Month::April) || month == static_cast<int>(Month::June) ||
         month == static_cast<int>(Month::September) || month == static_cast<int>(Month::November);
}

bool IsFebruary(int month) { return month == static_cast<int>(Month::February); }

// A layout without the field reads as empty text, which the checks treat as a form not filled in.
std::string TextOf(const engine::InputField* field) { return field ? field->GetText() : std::string(); }

// "007" gives "7" and "20" stays as it is; text made only of zeros gives an empty string, which
// the day and year handlers treat differently.
std::string WithoutLeadingZeros(const std::string& text) {
  const size_t first = text.find_first_not_of('0');
  return first == std::string::npos ? std::string() : text.substr(first);
}

// The day as the day rule corrects it: into 1..31, and into the month's length.
int CorrectedDay(int day, int month, const std::string& yearText) {
  if (day <= 0) return 1;
  // Each month has these days, so neither the month nor the year text matters up to here.
  if (day <= 28) return day;
  if (IsFebruary(month)) {
    // Without a readable year February ends at 28: day 30 becomes 29 with the year text "2024",
    // but 28 with "2023" or an empty text.
    const std::optional<int> year = StringExtension::TryParseInt(yearText);
    return year && UIPrivacyController::IsLeapYear(*year) ? 29 : 28;
  }
  if (HasThirtyDays(month)) return day >= 31 ? 30 : day;
  return day >= 32 ? 31 : day;
}
}  // namespace

void UIPrivacyController::DeclareFields(engine::Fields<UIPrivacyController>& fields) {
  using P = UIPrivacyController;
  HF_GROUP_FIELD(_portrait, containerGameObject);
  HF_GROUP_FIELD(_landscape, containerGameObject);
  HF_GROUP_FIELD(_portrait, productNameText);
  HF_GROUP_FIELD(_landscape, productNameText);
  HF_GROUP_FIELD(_portrait, monthText);
  HF_GROUP_FIELD(_landscape, monthText);
  HF_GROUP_FIELD(_portrait, monthDropdown);
  HF_GROUP_FIELD(_landscape, monthDropdown);
  HF_GROUP_FIELD(_portrait, dayInputField);
  HF_GROUP_FIELD(_landscape, dayInputField);
  HF_GROUP_FIELD(_portrait, yearInputField);
  HF_GROUP_FIELD(_landscape, yearInputField);
  HF_GROUP_FIELD(_portrait, personalDataToggle);
  HF_GROUP_FIELD(_landscape, personalDataToggle);
  HF_GROUP_FIELD(_portrait, submitButton);
  HF_GROUP_FIELD(_landscape, submitButton);
  HF_FIELD(_debugAgeRangeType);
  HF_FIELD(_monthPickedColor);
  HF_FIELD(_privacyPolicyURL);
  // The form's handlers are registered under these strings, so renaming a method must not change
  // the name beside it.
  fields.Action("MonthTextOnValidate", &P::MonthTextOnValidate);
  fields.Action("DayTextOnValidate", &P::DayTextOnValidate);
  fields.Action("YearTextOnValidate", &P::YearTextOnValidate);
  fields.Action("SwitchCCPACompliance", &P::SwitchCCPACompliance);
  fields.Action("SubmitPrivacy", &P::SubmitPrivacy);
  fields.Action("CorvellPrivacyPolicyURL", &P::CorvellPrivacyPolicyURL);
}

// ---- creation and start ---------------------------------------------------------

void UIPrivacyController::Awake() {
  // The newest gate takes over Instance, even while an earlier one still exists.
  _instance = this;
  Provide(*this);
  SetLayoutsActive(false, false);
  for (const Layout* layout : {&_portrait, &_landscape})
    if (engine::Text* month = layout->monthText.Get()) month->SetText(MonthPrompt);
  SilenceAudio();
  // The save must be loaded by now. Without a save controller the range stays None and a publish
  // build shows the form; the same happens after a change of game version, since loading such a
  // save resets its range to None.
  if (const SaveGameController* save = SaveGameController::Instance())
    _ageRangeType = save->GetSaveGameData().AgeRangeType;
}

void UIPrivacyController::Start() {
  // The game controller comes after the screens in the scene, so the build type is
  // read here rather than at creation: nothing reads the range in between.
  if (const GameController* game = GameController::Instance())
    if (game->Build() != GameController::BuildType::PublishBuild) _ageRangeType = _debugAgeRangeType;
  // Stops whatever began to play after Awake; SetupScene starts the music again once the range is
  // known.
  SilenceAudio();
  DisplayPrivacy();
}

void UIPrivacyController::OnDestroy() {
  // A newer gate may already have replaced this one, and destroying the old gate must not clear
  // the new one's entry.
  if (_instance.Get() == this) _instance.Reset();
  Withdraw();
}

void UIPrivacyController::SilenceAudio() const {
  if (AudioController* audio = AudioController::Instance()) audio->StopAudio();
}

// Without a screen controller the portrait layout is the one in use.
bool UIPrivacyController::Landscape() const {
  const UIController* ui = UIController::Instance();
  return ui && ui->DeviceOrientation() == UIController::DeviceOrientationType::Landscape;
}

void UIPrivacyController::SetLayoutsActive(bool portrait, bool landscape) {
  if (engine::GameObject* container = _portrait.containerGameObject.Get()) container->SetActive(portrait);
  if (engine::GameObject* container = _landscape.containerGameObject.Get()) container->SetActive(landscape);
}

// ---- showing the gate, releasing the game ------------------------------------------

void UIPrivacyController::DisplayPrivacy() {
  // When Start gets here with a known range, the form was never pushed and Awake has already
  // switched both layouts off, so there is nothing to hide.
  if (_ageRangeType != AgeRangeType::None) {
    SetupScene();
    ShowFirstUI();
    return;
  }
  SetLayoutsActive(!Landscape(), Landscape());
  if (UIController* ui = UIController::Instance()) ui->PushUI(UIController::UIType::Privacy);
  SetupPrivacy();
}

void UIPrivacyController::SetupPrivacy() {
  // The range reads as unknown for as long as the form is open, so marked objects that start
  // meanwhile stay active.
  _ageRangeType = AgeRangeType::None;
  const Layout& layout = Current();
  if (engine::Text* name = layout.productNameText.Get()) name->SetText(engine::Application::ProductName());
  if (engine::Button* submit = layout.submitButton.Get()) submit->SetInteractable(false);
  // The toggle on means the player allows the use of their data, which matches the false stored
  // below. It is set without notifying, so the record has to be written separately.
  if (engine::Toggle* toggle = layout.personalDataToggle.Get()) toggle->SetIsOnWithoutNotify(true);
  if (SaveGameController* save = SaveGameController::Instance()) save->GetSaveGameData().CCPAComplianceEnabled = false;
}

void UIPrivacyController::HidePrivacy() {
  if (UIController* ui = UIController::Instance()) ui->PopUI();
  SetLayoutsActive(false, false);
}

// Runs the steps that waited for the range, both for a range known at start and for one just
// submitted.
void UIPrivacyController::SetupScene() {
  if (_ageRangeType == AgeRangeType::YoungerThanThirteen) {
    // The interface kept across scene loads holds marked objects too, not only the garden.
    std::vector<GameObjectDisabledOnUnderAge*> marked;
    CollectFromLoadedScenes(marked);
    for (GameObjectDisabledOnUnderAge* switcher : marked) switcher->DisabledOnUnderAge();
  }
  // Ad set-up must not run before there is a range to tag the ads by.
  if (_ageRangeType != AgeRangeType::None)
    if (AdController* ads = AdController::Instance()) {
      ads->SetupAdmob();
      ads->CustomBannerPrivacyCheck();
    }
  UIController* ui = UIController::Instance();
  AudioController* audio = AudioController::Instance();
  if (UIOptions* options = ui ? ui->GetUIOptions() : nullptr)
    options->UpdateGameUI();
  else if (audio)
    audio->SetAudioToNormalValue();  // a scene without options still gets the player's volumes back
  if (audio) {
    // The old tracks stop first, so the first track does not play over them.
    audio->StopAllBackgroundMusic();
    audio->PlayBackgroundMusic(audio->FirstBackgroundMusicToPlay());
  }
}

void UIPrivacyController::ShowFirstUI() const {
  UIController* ui = UIController::Instance();
  if (!ui) return;
  if (ui->FirstUI() == UIController::FirstUIType::Game)
    ui->DisplayUIGame();
  else
    ui->DisplayUIMainMenu();
}

// ---- the current layout ----------------------------------------------------------

engine::GameObject* UIPrivacyController::CurrentContainer() const { return Current().containerGameObject.Get(); }
// These accessors look up the orientation on each call, so a rotation between two calls can give
// widgets of different layouts; a handler that reads and then writes a field should keep the
// pointer.
engine::Text* UIPrivacyController::CurrentMonthText() const { return Current().monthText.Get(); }
engine::Dropdown* UIPrivacyController::CurrentMonthDropdown() const { return Current().monthDropdown.Get(); }
engine::InputField* UIPrivacyController::CurrentDayInputField() const { return Current().dayInputField.Get(); }
engine::InputField* UIPrivacyController::CurrentYearInputField() const { return Current().yearInputField.Get(); }
engine::Toggle* UIPrivacyController::CurrentPersonalDataToggle() const { return Current().personalDataToggle.Get(); }
engine::Button* UIPrivacyController::CurrentSubmitButton() const { return Current().submitButton.Get(); }

// The list index counts from 0 and MonthType from 1, so index 3 is April (4). A missing dropdown
// counts as January.
int UIPrivacyController::CurrentMonth() const {
  const engine::Dropdown* dropdown = CurrentMonthDropdown();
  return (dropdown ? dropdown->Value() : 0) + 1;
}

int UIPrivacyController::CurrentYear() const {
  const engine::CalendarClock& clock = _clock ? *_clock : engine::CalendarClock::System();
  return clock.Today().year;
}

// Keeps a corrected day the same in both layouts, so a rotation does not bring back the rejected
// one.
void UIPrivacyController::WriteDayIntoBoth(const std::string& day) {
  for (const Layout* layout : {&_portrait, &_landscape})
    if (engine::InputField* field = layout->dayInputField.Get()) field->SetTextWithoutNotify(day);
}

void UIPrivacyController::WriteYearIntoBoth(const std::string& year) {
  for (const Layout* layout : {&_portrait, &_landscape})
    if (engine::InputField* field = layout->yearInputField.Get()) field->SetTextWithoutNotify(year);
}

// ---- the form's rules ------------------------------------------------------------

bool UIPrivacyController::IsLeapYear(int year) { return year > FirstYear && year % 4 == 0; }

bool UIPrivacyController::ValidDay(int month, std::string_view dayText, std::string_view yearText) {
  const std::optional<int> day = StringExtension::TryParseInt(dayText);
  if (!day || *day < 1 || *day > 31) return false;
  if (HasThirtyDays(month) && *day > 30) return false;
  const std::optional<int> year = StringExtension::TryParseInt(yearText);
  // Without a usable year February is held only to the general limit of 31. SubmitPrivacy tests
  // the year itself, so such a date still cannot be submitted.
  if (!year || *year < FirstYear) return true;
  // 29 February passes for 2024 and fails for 2023.
  if (IsFebruary(month)) return *day <= (IsLeapYear(*year) ? 29 : 28);
  return true;
}

// Reads the layout in use but sets both submit buttons, so they agree after a rotation. The month
// counts as picked once its caption no longer shows the prompt, because the list's index alone
// cannot tell an untouched list from January.
void UIPrivacyController::SubmitCheck() {
  const engine::Text* month = CurrentMonthText();
  const std::string day = TextOf(CurrentDayInputField());
  const std::string year = TextOf(CurrentYearInputField());
  const bool valid =
      month && month->GetText() != MonthPrompt && !day.empty() && !year.empty() && ValidDay(CurrentMonth(), day, year);
  for (const Layout* layout : {&_portrait, &_landscape})
    if (engine::Button* submit = layout->submitButton.Get()) submit->SetInteractable(valid);
}

void UIPrivacyController::MonthTextOnValidate() {
  for (const Layout* layout : {&_portrait, &_landscape})
    if (engine::Text* month = layout->monthText.Get()) month->SetColor(_monthPickedColor);
  SubmitCheck();
}

// Tidies the typed day, then corrects it against the month and year as they stand now. "5" and
// "005" become "05"; "45" in March becomes "31". A later change of month or year does not correct
// the day again: SubmitCheck only switches the button off if the date no longer exists.
void UIPrivacyController::DayTextOnValidate() {
  engine::InputField* field = CurrentDayInputField();
  if (!field) return;
  std::string day = WithoutLeadingZeros(field->GetText());
  // An empty or all-zero text becomes "0", which CorrectedDay raises to 1.
  if (day.empty()) day = "0";
  if (day.size() == 1 && day[0] >= '1' && day[0] <= '9') day = "0" + day;
  field->SetTextWithoutNotify(day);
  if (const std::optional<int> parsed = StringExtension::TryParseInt(day)) {
    const int corrected = CorrectedDay(*parsed, CurrentMonth(), TextOf(CurrentYearInputField()));
    // Only a changed value goes to both layouts; a valid day stays in the field it was typed in,
    // with its leading zero.
    if (corrected != *parsed) WriteDayIntoBoth(std::to_string(corrected));
  }
  SubmitCheck();
}

// Holds the year between FirstYear and the clock's current year: "1850" becomes 1900, and so does
// "95", since short years are not expanded. Empty or all-zero text stays empty and keeps the
// submit button off.
void UIPrivacyController::YearTextOnValidate() {
  engine::InputField* field = CurrentYearInputField();
  if (!field) return;
  const std::string year = WithoutLeadingZeros(field->GetText());
  field->SetTextWithoutNotify(year);
  if (const std::optional<int> parsed = StringExtension::TryParseInt(year)) {
    const int thisYear = CurrentYear();
    const int corrected = *parsed < FirstYear ? FirstYear : (*parsed > thisYear ? thisYear : *parsed);
    if (corrected != *parsed) WriteYearIntoBoth(std::to_string(corrected));
  }
  SubmitCheck();
}

// Stores the opposite of the toggle, in the live record only; the SaveGame call in SubmitPrivacy
// writes it to the file together with the range.
void UIPrivacyController::SwitchCCPACompliance() {
  const engine::Toggle* toggle = CurrentPersonalDataToggle();
  if (!toggle) return;
  if (SaveGameController* save = SaveGameController::Instance())
    save->GetSaveGameData().CCPAComplianceEnabled = !toggle->IsOn();
}

UIPrivacyController::AgeRangeType UIPrivacyController::AgeRangeForBirthYear(int birthYear, int currentYear) {
  // With 2025 as the current year, 2013 gives 12 and YoungerThanThirteen, 2012 gives 13 and 2007
  // gives 18, the first EighteenAndOlder.
  const int age = currentYear - birthYear;
  if (age <= 12) return AgeRangeType::YoungerThanThirteen;
  if (age <= 17) return AgeRangeType::ThirteenToSeventeen;
  return AgeRangeType::EighteenAndOlder;
}

void UIPrivacyController::SubmitPrivacy() {
  const std::string day = TextOf(CurrentDayInputField());
  const std::string yearText = TextOf(CurrentYearInputField());
  const std::optional<int> year = StringExtension::TryParseInt(yearText);
  // The submit button is only on for a valid date; a call from elsewhere with a form
  // that is not complete changes nothing.
  if (!year || !ValidDay(CurrentMonth(), day, yearText) || *year < FirstYear || *year > CurrentYear()) {
    Debug::LogWarning("UIPrivacyController - the date of birth is not complete: nothing submitted");
    return;
  }
  // Set before the save and SetupScene, which both use it.
  _ageRangeType = AgeRangeForBirthYear(*year, CurrentYear());
  if (SaveGameController* save = SaveGameController::Instance()) {
    save->GetSaveGameData().AgeRangeType = _ageRangeType;
    // A tampered save is not written, so the range then holds for this run only.
    save->SaveGame();
  }
  SetupScene();
  // The form leaves the screen stack before the first screen is shown, so the pop is meant for the
  // form and not for that screen.
  HidePrivacy();
  ShowFirstUI();
}

void UIPrivacyController::CorvellPrivacyPolicyURL() {
  const std::string_view url = _privacyPolicyURL;
  // The prefix test is case-sensitive; an address that fails it, an empty one included, is logged
  // and not opened.
  const bool web = url.starts_with("https://") || url.starts_with("http://");
  if (!web) {
    Debug::LogWarning("UIPrivacyController - the privacy policy address is not a web address: \"" + _privacyPolicyURL +
                      "\"");
    return;
  }
  engine::Application::OpenURL(url);
}

}  // namespace game
