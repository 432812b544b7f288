/*
 * Declares a credit's fields and turns its license into the text shown in the README's tables. The
 * listed licenses have fixed names, and only Other uses the name the designer entered, so for the
 * rest licenseName does not affect the result.
 */
#include "game/tools/BitbucketAssetData.h"

namespace game {

void BitbucketAssetData::DeclareFields(engine::Fields<BitbucketAssetData>& fields) {
  HF_FIELD(Name);
  HF_FIELD(URL);
  HF_FIELD(License);
  HF_FIELD(LicenseName);
}

std::string BitbucketAssetData::LicenseEnumToLicenseName(LicenseType license, std::string_view licenseName) {
  // There is no default case, so a compiler that warns about unhandled enumerators can point to a
  // license added without a name here.
  switch (license) {
    case LicenseType::EngineAssetStoreTermsOfServiceAndEULA:
      return "Engine Asset Store Terms of Service and EULA";
    case LicenseType::Fonts1001FreeForCommercialUseLicense:
      return "1001Fonts Free for Commercial Use License";
    case LicenseType::AdobeStockEnterpriseLicenseAgreement:
      return "Adobe Stock Enterprise License Agreement";
    case LicenseType::ApacheLicenseV2:
      return "Apache License 2.0";
    case LicenseType::CreativeCommonsAttributionV3UnportedLicense:
      return "Creative Commons Attribution 3.0 Unported License";
    case LicenseType::CreativeCommonsAttributionV4InternationalPublicLicense:
      return "Creative Commons Attribution 4.0 International Public License";
    case LicenseType::CreativeCommonsCC0V1UniversalLicense:
      return "Creative Commons CC0 1.0 Universal License";
    case LicenseType::CreativeCommonsLicenseAttributionNoDerivsV3:
      return "Creative Commons License Attribution-NoDerivs 3.0";
    case LicenseType::DL_SoundsEULA:
      return "DL Sounds EULA";
    case LicenseType::FontAwesomeFreeCommercialLicense:
      return "Font Awesome Free Commercial License";
    case LicenseType::GameDeveloperStudioStandardLicense:
      return "Game Developer Studio Standard License";
    case LicenseType::K_TypeCommercialLicense:
      return "K-Type Commercial License";
    case LicenseType::SF_ProFontLicense:
      return "SF Pro Font License";
    case LicenseType::ShutterStockLicenseAgreement:
      return "ShutterStock License Agreement";
    case LicenseType::SIL_OpenFontLicense:
      return "SIL Open Font License (OFL)";
    case LicenseType::GameDevMarketProLicense:
      return "GameDevMarket Pro License";
    case LicenseType::Other:
      // Copied, since licenseName is only a view of the caller's text. An empty name gives an
      // empty result.
      return std::string(licenseName);
  }
  // Reached when license holds a value with no case above, such as a number cast to the enum; the
  // license cell is then empty.
  return {};
}

}  // namespace game
