#pragma once

#include "platform/scene/EnumNames.h"

namespace game {

// The items, by page: ShopItemN is page, owned-array entry and basket N - 1.
enum class ShopItemType {
  ShopItem1,
  ShopItem2,
  ShopItem3,
  ShopItem4,
  ShopItem5,
  ShopItem6,
  ShopItem7,
  ShopItem8,
  ShopItem9,
  ShopItem10,
  ShopItem11,
  ShopItem12,
  ShopItem13,
  ShopItem14,
  ShopItem15,
  ShopItem16,
  ShopItem17,
  ShopItem18,
  ShopItem19,
  ShopItem20,
  ShopItem21,
  ShopItem22,
  ShopItem23,
  ShopItem24,
  ShopItem25,
  ShopItem26,
  ShopItem27,
  ShopItem28,
  ShopItem29,
  ShopItem30,
  ShopItem31,
  ShopItem32,
  ShopItem33,
  ShopItem34,
  ShopItem35,
  ShopItem36,
  ShopItem37,
  ShopItem38,
  ShopItem39,
  ShopItem40,
  ShopItem41,
  ShopItem42,
  ShopItem43,
  ShopItem44,
  ShopItem45,
  ShopItem46,
  ShopItem47,
  ShopItem48,
  ShopItem49,
  ShopItem50,
};
HF_DESCRIBE_ENUM(ShopItemType, ShopItem1, ShopItem2, ShopItem3, ShopItem4, ShopItem5, ShopItem6, ShopItem7, ShopItem8,
                 ShopItem9, ShopItem10, ShopItem11, ShopItem12, ShopItem13, ShopItem14, ShopItem15, ShopItem16,
                 ShopItem17, ShopItem18, ShopItem19, ShopItem20, ShopItem21, ShopItem22, ShopItem23, ShopItem24,
                 ShopItem25, ShopItem26, ShopItem27, ShopItem28, ShopItem29, ShopItem30, ShopItem31, ShopItem32,
                 ShopItem33, ShopItem34, ShopItem35, ShopItem36, ShopItem37, ShopItem38, ShopItem39, ShopItem40,
                 ShopItem41, ShopItem42, ShopItem43, ShopItem44, ShopItem45, ShopItem46, ShopItem47, ShopItem48,
                 ShopItem49, ShopItem50)
inline constexpr int ShopItemTypeCount = 50;

// Default: each page shows its item's picture. Custom: the pictures are hidden and the
// item of the current page stands in the garden as a copy of its template.
enum class ShopItemDisplayType { Default, Custom };
HF_DESCRIBE_ENUM(ShopItemDisplayType, Default, Custom)

}  // namespace game
