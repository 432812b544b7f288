#pragma once

#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <boost/preprocessor/seq/for_each.hpp>
#include <boost/preprocessor/variadic/to_seq.hpp>

// Enumeration names come from one place: the enumeration's own description, written
// beside it. A nested enumeration:
//
//   enum class BuildType { DebugBuild, QABuild, PublishBuild };
//   HF_DESCRIBE_NESTED_ENUM(BuildType, DebugBuild, QABuild, PublishBuild)
//
// A set of flags (powers of two, combined with |) says so on the next line, so designer
// files write it as a list of names:
//
//   enum class FlickBehaviourFlags { None = 0, FireWhenThresholdExceeded = 1, FireWhenFingerIsReleased = 2 };
//   HF_DESCRIBE_NESTED_ENUM(FlickBehaviourFlags, None, FireWhenThresholdExceeded, FireWhenFingerIsReleased)
//   HF_NESTED_FLAG_SET(FlickBehaviourFlags)
//
// At namespace scope use HF_DESCRIBE_ENUM and HF_FLAG_SET.
//
// HF_DESCRIBE_(NESTED_)ENUM is Boost.Describe's description plus a check the compiler
// makes: a switch over the described names with no default, in which a value the
// description leaves out is an error (-Wswitch, made an error whatever the build's
// warning options). So a value added to an enumeration without its name, or a name
// dropped from a description, stops the build instead of reading and writing as "".
#define HF_DESCRIBE_NESTED_ENUM(E, ...) \
  BOOST_DESCRIBE_NESTED_ENUM(E, __VA_ARGS__) HF_DESCRIBED_ENUM_CHECK(friend, E, __VA_ARGS__)
#define HF_DESCRIBE_ENUM(E, ...) BOOST_DESCRIBE_ENUM(E, __VA_ARGS__) HF_DESCRIBED_ENUM_CHECK(, E, __VA_ARGS__)

#define HF_NESTED_FLAG_SET(E) \
  friend constexpr bool HfIsFlagSet(E*) { return true; }
#define HF_FLAG_SET(E) \
  constexpr bool HfIsFlagSet(E*) { return true; }

#define HF_DESCRIBED_ENUM_CASE(r, E, name) case E::name:
#define HF_DESCRIBED_ENUM_CHECK(friend_, E, ...)                                                     \
  _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic error \"-Wswitch\"") friend_ constexpr bool \
  HfDescribesEveryValue(E value) {                                                                   \
    switch (value) {                                                                                 \
      BOOST_PP_SEQ_FOR_EACH(HF_DESCRIBED_ENUM_CASE, E, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__))        \
      return true;                                                                                   \
    }                                                                                                \
    return false;                                                                                    \
  }                                                                                                  \
  _Pragma("GCC diagnostic pop")

namespace engine {

template <class E>
concept NamedEnum = std::is_enum_v<E> && boost::describe::has_describe_enumerators<E>::value;

template <class E>
concept FlagSet = NamedEnum<E> && requires(E* e) {
  HfIsFlagSet(e);
};

// The described enumerators of an enumeration whose description is checked complete.
template <NamedEnum E>
struct CheckedEnumerators {
  static_assert(
      requires(E value) { HfDescribesEveryValue(value); },
      "describe the enumeration with HF_DESCRIBE_ENUM or HF_DESCRIBE_NESTED_ENUM "
      "(platform/scene/EnumNames.h), which checks that its names cover every value");
  using List = boost::describe::describe_enumerators<E>;
};
template <NamedEnum E>
using Enumerators = typename CheckedEnumerators<E>::List;

// The declared name of a value, or "" when the value has none (a combination of flags,
// or a number outside the enumeration).
template <NamedEnum E>
std::string_view EnumName(E value) {
  std::string_view name;
  boost::mp11::mp_for_each<Enumerators<E>>([&](auto d) {
    if (name.empty() && d.value == value) name = d.name;
  });
  return name;
}

template <NamedEnum E>
bool TryParseEnum(std::string_view name, E& value) {
  bool found = false;
  boost::mp11::mp_for_each<Enumerators<E>>([&](auto d) {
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
  boost::mp11::mp_for_each<Enumerators<E>>([&](auto d) {
    if (!list.empty()) list += ", ";
    list += d.name;
  });
  return list;
}

// Every declared value, in declaration order.
template <NamedEnum E>
std::vector<E> EnumValueList() {
  std::vector<E> values;
  boost::mp11::mp_for_each<Enumerators<E>>([&](auto d) { values.push_back(d.value); });
  return values;
}

template <NamedEnum E>
constexpr size_t EnumCount() {
  return boost::mp11::mp_size<Enumerators<E>>::value;
}

// Every declared value, in declaration order, made at compile time (no allocation).
template <NamedEnum E>
constexpr std::array<E, EnumCount<E>()> EnumValueArray() {
  std::array<E, EnumCount<E>()> values{};
  size_t next = 0;
  boost::mp11::mp_for_each<Enumerators<E>>([&](auto d) { values[next++] = d.value; });
  return values;
}

// The names of the flags set in `value`, in declaration order (zero-valued names such
// as None are never listed).
template <FlagSet E>
std::vector<std::string_view> FlagNames(E value) {
  using U = std::underlying_type_t<E>;
  std::vector<std::string_view> names;
  boost::mp11::mp_for_each<Enumerators<E>>([&](auto d) {
    const U bit = static_cast<U>(d.value);
    if (bit != 0 && (static_cast<U>(value) & bit) == bit) names.push_back(d.name);
  });
  return names;
}

}  // namespace engine
