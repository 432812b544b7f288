#pragma once

#include <array>

namespace game {

// The declared values of an enumeration, in declaration order, for code that picks or
// walks them. C++ cannot list an enumeration's values by itself, so each enumeration
// that needs it declares them once beside its definition:
//
//   template <>
//   struct EnumValues<AudioController::SoundEffectType> {
//     static constexpr std::array values{AudioController::SoundEffectType::ButtonClick, ...};
//   };
template <class T>
struct EnumValues;

}  // namespace game
