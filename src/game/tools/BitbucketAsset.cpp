/*
 * Makes the project's README as Markdown from the designer's credits and development log. Setup
 * has to run before READMEText, since it fills in the version, game name and store links printed
 * at the head of the page. READMEText then appends the parts to one string in page order. The
 * credit sections share one table form, and the sound effects table goes on with rows for the
 * game's own clips, matched by whole word against the clip credits.
 */
#include "game/tools/BitbucketAsset.h"

#include <algorithm>
#include <cctype>

#include "platform/scene/EnumNames.h"
#include "platform/services/TextFormat.h"

namespace game {

namespace {

using Credit = BitbucketAssetData;

constexpr std::string_view TableHeader =
    "| Asset Name | URL | License |\n"
    "| ---------- | --- | ------- |\n";

// The cast is needed because a char may be negative, and isalnum is undefined for negative values
// other than EOF.
bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Nothing but white space and line breaks.
bool IsBlank(std::string_view line) {
  return std::all_of(line.begin(), line.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

// Dashes go wherever they stand, not only at the start: "co-op mode" becomes "coop mode".
std::string WithoutDashes(std::string_view line) {
  std::string text(line);
  text.erase(std::remove(text.begin(), text.end(), '-'), text.end());
  return text;
}

void AppendRow(std::string& out, std::string_view name, std::string_view url, std::string_view license) {
  out.append("| ").append(name).append(" | ").append(url).append(" | ").append(license).append(" | \n");
}

// The heading and table header are written even when no credit has a row, and no blank line
// follows the last row. A caller may therefore append more rows to the same table, and adds the
// blank line itself.
void AppendSection(std::string& out, std::string_view heading, const std::vector<Credit>& credits) {
  out.append(heading).append("\n").append(TableHeader);
  for (const Credit& credit : credits)
    if (credit.HasRow())
      AppendRow(out, credit.Name, credit.URL, Credit::LicenseEnumToLicenseName(credit.License, credit.LicenseName));
}

void AppendLogEntry(std::string& out, const BitbucketDevelopmentLogData& entry) {
  // An entry whose first line is blank is not written, whatever follows.
  if (entry.LogList.empty() || IsBlank(entry.LogList.front())) return;
  out.append(engine::EnumName(entry.Month))
      .append(" ")
      .append(std::to_string(entry.Day))
      .append(", ")
      .append(BitbucketDevelopmentLogData::YearText(entry.Year))
      .append("\n\n");
  for (const std::string& line : entry.LogList)
    if (!IsBlank(line)) out.append("- ").append(WithoutDashes(line)).append("\n");
  // The empty line ends the Markdown list before the next entry's date.
  out.append("\n");
}

}  // namespace

// The members Setup fills are not declared here, so they are not among the designer's fields.
void BitbucketAsset::DeclareFields(engine::Fields<BitbucketAsset>& fields) {
  HF_FIELD(DeveloperFullName);
  HF_FIELD(WikiAddress);
  HF_FIELD(FontAssetList);
  HF_FIELD(BackgroundMusicAssetList);
  HF_FIELD(SoundEffectsAssetList);
  HF_FIELD(ArtAndGeneralAssetList);
  HF_FIELD(SoundClipCreditList);
  HF_FIELD(DevelopmentLogList);
}

std::string BitbucketAsset::GameNameFromFolder(std::string_view folderName) {
  std::string name(folderName);
  std::replace(name.begin(), name.end(), '-', ' ');
  return engine::TextFormat::TitleCase(name);
}

void BitbucketAsset::Setup(std::string_view projectFolderName, const std::optional<StoreLinks>& gameController) {
  FernlatticeVersion = Version;
  GameName = GameNameFromFolder(projectFolderName);
  // Without a game controller the store links stay as they were, which is empty in a new object.
  if (!gameController) return;
  AndroidURL = gameController->androidURL;
  IOSURL = gameController->appleID <= 0 ? "N/A" : gameController->iOSURL;
}

bool BitbucketAsset::ContainsWholeWord(std::string_view text, std::string_view word) {
  // The tests below read the word's first and last characters, so it must have one. A clip credit
  // with an empty name thus matches no clip.
  if (word.empty()) return false;
  // Later occurrences are tried too, as the first may sit inside a longer word: for "bee" in
  // "beehive bee" the one at 0 runs on into "h", and the one at 8 is whole. An underscore is a
  // word character, so "bee" is not found in "bee_buzz".
  for (size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
    const size_t end = at + word.size();
    // A boundary sits between a word character and anything else (or an end).
    const bool startsWord = at == 0 || IsWordCharacter(text[at - 1]) != IsWordCharacter(word.front());
    const bool endsWord = end == text.size() || IsWordCharacter(text[end]) != IsWordCharacter(word.back());
    if (startsWord && endsWord) return true;
  }
  return false;
}

// The pointer leads into SoundClipCreditList and holds only until that list changes.
const BitbucketAssetData* BitbucketAsset::FindClipCredit(std::string_view clipName) const {
  for (const Credit& credit : SoundClipCreditList)
    if (ContainsWholeWord(clipName, credit.Name)) return &credit;
  return nullptr;
}

std::string BitbucketAsset::READMEText(const std::vector<std::string>& soundEffectClipNames) const {
  std::string out;
  out.append("# [Fernlattice ").append(FernlatticeVersion).append("](");
  out.append(WikiAddress).append(FernlatticeVersion).append(")\n\n");
  out.append("# ").append(GameName).append("\n");
  out.append("Developer: ").append(DeveloperFullName).append("\n\n");
  out.append("Android: ").append(AndroidURL).append("\n\n");
  out.append("iOS: ").append(IOSURL).append("\n\n");

  AppendSection(out, "### Font Assets", FontAssetList);
  out.append("\n");
  AppendSection(out, "### Background Music Assets", BackgroundMusicAssetList);
  out.append("\n");
  AppendSection(out, "### Sound Effects Assets", SoundEffectsAssetList);
  // These rows continue the table just written, so nothing may come between. Each shows the clip's
  // name with the credit's URL and license; a clip without a credit gets no row.
  for (const std::string& clip : soundEffectClipNames)
    if (const Credit* credit = FindClipCredit(clip))
      AppendRow(out, clip, credit->URL, Credit::LicenseEnumToLicenseName(credit->License, credit->LicenseName));
  out.append("\n");
  AppendSection(out, "### Art And General Assets", ArtAndGeneralAssetList);

  out.append("\n### Development Log\n\n");
  for (const BitbucketDevelopmentLogData& entry : DevelopmentLogList) AppendLogEntry(out, entry);
  return out;
}

}  // namespace game
