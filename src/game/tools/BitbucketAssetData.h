#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Fields.h"

namespace game {

// One credit of the README: an asset's name, where it comes from and under which licence.
struct BitbucketAssetData {
  HF_DESIGNER_STRUCT(BitbucketAssetData);

  enum class LicenseType {
    EngineAssetStoreTermsOfServiceAndEULA,
    Fonts1001FreeForCommercialUseLicense,
    AdobeStockEnterpriseLicenseAgreement,
    ApacheLicenseV2,
    CreativeCommonsAttributionV3UnportedLicense,
    CreativeCommonsAttributionV4InternationalPublicLicense,
    CreativeCommonsCC0V1UniversalLicense,
    CreativeCommonsLicenseAttributionNoDerivsV3,
    DL_SoundsEULA,
    FontAwesomeFreeCommercialLicense,
    GameDeveloperStudioStandardLicense,
    K_TypeCommercialLicense,
    SF_ProFontLicense,
    ShutterStockLicenseAgreement,
    SIL_OpenFontLicense,
    GameDevMarketProLicense,
    Other,  // the entry's own LicenseName
  };
  HF_DESCRIBE_NESTED_ENUM(LicenseType, EngineAssetStoreTermsOfServiceAndEULA, Fonts1001FreeForCommercialUseLicense,
                          AdobeStockEnterpriseLicenseAgreement, ApacheLicenseV2,
                          CreativeCommonsAttributionV3UnportedLicense,
                          CreativeCommonsAttributionV4InternationalPublicLicense, CreativeCommonsCC0V1UniversalLicense,
                          CreativeCommonsLicenseAttributionNoDerivsV3, DL_SoundsEULA, FontAwesomeFreeCommercialLicense,
                          GameDeveloperStudioStandardLicense, K_TypeCommercialLicense, SF_ProFontLicense,
                          ShutterStockLicenseAgreement, SIL_OpenFontLicense, GameDevMarketProLicense, Other)

  std::string Name;
  std::string URL;
  LicenseType License = LicenseType::EngineAssetStoreTermsOfServiceAndEULA;
  // Written only with LicenseType::Other.
  std::string LicenseName;

  // The licence as the README writes it; `licenseName` for Other, "" for a value
  // outside the list.
  static std::string LicenseEnumToLicenseName(LicenseType license, std::string_view licenseName);
  // A credit with neither a name nor an address writes no row.
  bool HasRow() const { return !Name.empty() || !URL.empty(); }
};

}  // namespace game
