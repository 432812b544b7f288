#pragma once

#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

// Enumeration names come from one place: the enumeration's own Boost.Describe line,
// written beside it. A nested enumeration:
//
//   enum class BuildType { DebugBuild, QABuild, PublishBuild };
//   BOOST_DESCRIBE_NESTED_ENUM(BuildType, DebugBuild, QABuild, PublishBuild)
//
// A set of flags (powers of two, combined with |) says so on the next line, so designer
// files write it as a list of names:
//
//   enum class FlickBehaviourFlags { None = 0, FireWhenThresholdExceeded = 1, FireWhenFingerIsReleased = 2 };
//   BOOST_DESCRIBE_NESTED_ENUM(FlickBehaviourFlags, None, FireWhenThresholdExceeded, FireWhenFingerIsReleased)
//   HF_NESTED_FLAG_SET(FlickBehaviourFlags)
//
// At namespace scope use BOOST_DESCRIBE_ENUM and HF_FLAG_SET.
#define HF_NESTED_FLAG_SET(E) \
  friend constexpr bool HfIsFlagSet(E*) { return true; }
#define HF_FLAG_SET(E) \
  constexpr bool HfIsFlagSet(E*) { return true; }

namespace engine {

template <class E>
concept NamedEnum = std::is_enum_v<E> && boost::describe::has_describe_enumerators<E>::value;

template <class E>
concept FlagSet = NamedEnum<E> && requires(E* e) {
  HfIsFlagSet(e);
};

// The declared name of a value, or "" when the value has none (a combination of flags,
// or a number outside the enumeration).
template <NamedEnum E>
std::string_view EnumName(E value) {
  std::string_view name;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto d) {
    if (name.empty() && d.value == value) name = d.name;
  });
  return name;
}

template <NamedEnum E>
bool TryParseEnum(std::string_view name, E& value) {
  bool found = false;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto d) {
    if (!found && name == d.name) {
      value = d.value;
      found = true;
    }
  });
  return found;
}

// "DebugBuild, QABuild, PublishBuild": the valid names for a message.
template <NamedEnum E>
std::string EnumNameList() {
  std::string list;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto d) {
    if (!list.empty()) list += ", ";
    list += d.name;
  });
  return list;
}

// Every declared value, in declaration order.
template <NamedEnum E>
std::vector<E> EnumValueList() {
  std::vector<E> values;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto d) { values.push_back(d.value); });
  return values;
}

template <NamedEnum E>
constexpr size_t EnumCount() {
  return boost::mp11::mp_size<boost::describe::describe_enumerators<E>>::value;
}

// Every declared value, in declaration order, made at compile time (no allocation).
template <NamedEnum E>
constexpr std::array<E, EnumCount<E>()> EnumValueArray() {
  std::array<E, EnumCount<E>()> values{};
  size_t next = 0;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto d) { values[next++] = d.value; });
  return values;
}

// The names of the flags set in `value`, in declaration order (zero-valued names such
// as None are never listed).
template <FlagSet E>
std::vector<std::string_view> FlagNames(E value) {
  using U = std::underlying_type_t<E>;
  std::vector<std::string_view> names;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto d) {
    const U bit = static_cast<U>(d.value);
    if (bit != 0 && (static_cast<U>(value) & bit) == bit) names.push_back(d.name);
  });
  return names;
}

}  // namespace engine
