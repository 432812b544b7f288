#pragma once

#include <cctype>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "platform/scene/ActionInfo.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/FieldInfo.h"
#include "platform/scene/FieldList.h"

// Declares, at the top of a component class's public part, the type name designer files
// use for it and the function that lists its designer fields:
//
//   class Hive : public engine::Cloneable<Hive, engine::Behaviour> {
//    public:
//     HF_DESIGNER_FIELDS(Hive);
//     ...
//   };
//
//   // Hive.cpp
//   void Hive::DeclareFields(engine::Fields<Hive>& fields) {
//     HF_FIELD(_minHP).Range(1, 100);
//     HF_FIELD(_sprite);
//     fields.Action("Break", &Hive::Break);
//   }
//
// Defaults are the class's own member initialisers; a file holds only what differs.
// docs/scene-files.md describes the kinds of fields and how files write them.
#define HF_DESIGNER_FIELDS(Class)                              \
  static constexpr std::string_view DesignerTypeName = #Class; \
  static void DeclareFields(::engine::Fields<Class>& fields)

// The same for a plain settings struct read as a nested object (no type name). A struct
// whose members are all public may use BOOST_DESCRIBE_STRUCT instead; its fields then
// have no ranges.
#define HF_DESIGNER_STRUCT(Struct) static void DeclareFields(::engine::Fields<Struct>& fields)

// Inside DeclareFields: the designer field of a member, keyed by the member's own name, so
// the key a file writes can never be spelled differently from the member it fills.
#define HF_FIELD(member) fields.Add(#member, &HF_FIELDS_OWNER::member)

// Inside DeclareFields: a member of a settings struct the class keeps, as a field of the
// class's own. Its key is the struct member's name after an underscore, as the class's
// own members are named:
//   HF_SETTINGS_FIELD(_settings, duration).Min(0);        // "_duration"
#define HF_SETTINGS_FIELD(settings, member)                                   \
  fields.Add(::engine::SettingsFieldKey(#member), &HF_FIELDS_OWNER::settings, \
             &decltype(HF_FIELDS_OWNER::settings)::member)

// Inside DeclareFields: a member of one of several groups of the same shape (a screen's
// portrait and landscape layouts). Its key is the group's name followed by the member's,
// capitalised:
//   HF_GROUP_FIELD(_portrait, submitButton);               // "_portraitSubmitButton"
#define HF_GROUP_FIELD(group, member)                                           \
  fields.Add(::engine::GroupFieldKey(#group, #member), &HF_FIELDS_OWNER::group, \
             &decltype(HF_FIELDS_OWNER::group)::member)

// The class whose DeclareFields this is.
#define HF_FIELDS_OWNER std::remove_reference_t<decltype(fields)>::Owner

namespace engine {

// "_" + member: the key of a settings struct's member (HF_SETTINGS_FIELD).
inline std::string SettingsFieldKey(std::string_view member) { return "_" + std::string(member); }

// group + Member: the key of a group's member (HF_GROUP_FIELD).
inline std::string GroupFieldKey(std::string_view group, std::string_view member) {
  std::string key(group);
  key += member;
  if (!member.empty()) key[group.size()] = static_cast<char>(std::toupper(static_cast<unsigned char>(member[0])));
  return key;
}

// Sets the options of a field just declared.
class FieldDeclaration {
 public:
  explicit FieldDeclaration(FieldOptions& options) : _options(options) {}
  // Numbers outside are refused as designer errors; for vectors and lists, every number.
  FieldDeclaration& Range(double min, double max) {
    _options.min = min;
    _options.max = max;
    return *this;
  }
  FieldDeclaration& Min(double min) {
    _options.min = min;
    return *this;
  }
  FieldDeclaration& Max(double max) {
    _options.max = max;
    return *this;
  }
  // A file that makes this component must set the field.
  FieldDeclaration& Required() {
    _options.required = true;
    return *this;
  }
  // A text naming a font file.
  FieldDeclaration& Font() {
    _options.hint = FieldHint::Font;
    return *this;
  }
  // A whole number that is a physics layer (written by name), or a mask of layers
  // (written as a list of names).
  FieldDeclaration& Layer() {
    _options.hint = FieldHint::Layer;
    return *this;
  }
  FieldDeclaration& LayerMask() {
    _options.hint = FieldHint::LayerMask;
    return *this;
  }
  // A scene object that is a template, named by its file under assets/prefabs.
  FieldDeclaration& Template() {
    _options.hint = FieldHint::Template;
    return *this;
  }

 private:
  FieldOptions& _options;
};

// The list a class fills in its DeclareFields.
template <class T>
class Fields {
 public:
  using Owner = T;

  template <class V>
  FieldDeclaration Add(std::string name, V T::*member) {
    auto field = std::make_shared<MemberField<T, V>>(std::move(name), member);
    FieldOptions& options = field->MutableOptions();
    _list.Add(std::move(field));
    return FieldDeclaration(options);
  }

  // A member of a struct the class keeps, as a field of the class's own (declared with
  // HF_SETTINGS_FIELD or HF_GROUP_FIELD, which derive the key from the member's name).
  template <class S, class V>
  FieldDeclaration Add(std::string name, S T::*outer, V S::*inner) {
    auto field = std::make_shared<NestedMemberField<T, S, V>>(std::move(name), outer, inner);
    FieldOptions& options = field->MutableOptions();
    _list.Add(std::move(field));
    return FieldDeclaration(options);
  }

  // The fields and actions a base class declares.
  template <class Base>
  void Inherit() {
    static_assert(std::is_base_of_v<Base, T>);
    Fields<Base> base;
    Base::DeclareFields(base);
    for (const auto& field : base.List().All()) _list.Add(std::make_shared<InheritedField<T, Base>>(field));
    // A base's action casts the component to the base, which any derived object is.
    for (const ActionInfo& action : base.Actions()) _actions.push_back(action);
  }

  // An action without argument, for persistent events.
  void Action(std::string name, void (T::*method)()) {
    ActionInfo action;
    action.name = std::move(name);
    action.bind = [method](const SceneJson* argument, ReadContext& context) -> ActionInfo::Call {
      if (argument) context.Problem("this action takes no argument");
      return [method](Component& target) { (static_cast<T&>(target).*method)(); };
    };
    _actions.push_back(std::move(action));
  }

  // An action with one argument, which the file gives as "argument".
  template <class A>
  void Action(std::string name, void (T::*method)(A)) {
    using Value = std::remove_cvref_t<A>;
    ActionInfo action;
    action.name = std::move(name);
    action.takesArgument = true;
    action.bind = [method](const SceneJson* argument, ReadContext& context) -> ActionInfo::Call {
      Value value{};
      if (!argument) {
        context.Problem("this action needs an \"argument\"");
      } else {
        PlaceGuard at(context, "argument");
        FieldCodec<Value>::Read(*argument, value, context, FieldOptions{});
      }
      return [method, value](Component& target) { (static_cast<T&>(target).*method)(value); };
    };
    action.argumentType = typeid(Value);
    action.invokeWithValue = [method](Component& target, const void* value) {
      (static_cast<T&>(target).*method)(*static_cast<const Value*>(value));
    };
    _actions.push_back(std::move(action));
  }

  const FieldList& List() const { return _list; }
  const std::vector<ActionInfo>& Actions() const { return _actions; }

 private:
  FieldList _list;
  std::vector<ActionInfo> _actions;
};

// ---- nested settings structs -------------------------------------------------

template <class S>
concept DeclaredStruct = requires(Fields<S>& fields) {
  S::DeclareFields(fields);
};

template <class S>
concept DescribedStruct = boost::describe::has_describe_members<S>::value && !DeclaredStruct<S>;

// The field list of a struct, made once.
template <class S>
const FieldList& StructFields() {
  static const FieldList list = [] {
    Fields<S> fields;
    if constexpr (DeclaredStruct<S>) {
      S::DeclareFields(fields);
    } else {
      using Members = boost::describe::describe_members<S, boost::describe::mod_public>;
      boost::mp11::mp_for_each<Members>([&](auto member) { fields.Add(member.name, member.pointer); });
    }
    return fields.List();
  }();
  return list;
}

// A struct as a JSON object of its members, read member by member onto its current
// value; written with only the members that differ from a default struct.
template <class S>
requires((DeclaredStruct<S> || DescribedStruct<S>)&&!std::is_base_of_v<Component, S>) struct FieldCodec<S> {
  static constexpr bool Merges = true;
  static void Read(const SceneJson& j, S& v, ReadContext& c, const FieldOptions&) {
    StructFields<S>().ReadObject(j, &v, c, false);
  }
  static SceneJson Write(const S& v, WriteContext& c) {
    const S base{};
    return Delta(v, base, c, c).value_or(SceneJson::object());
  }
  static std::optional<SceneJson> Delta(const S& v, const S& base, WriteContext& vc, WriteContext& bc) {
    return StructFields<S>().Delta(&v, &base, vc, bc);
  }
  static void Remap(S& v, const ReferenceMap& map) { StructFields<S>().Remap(&v, map); }
};

// Every designer field `from` has, onto `to`: a controller that outlives its scene takes
// the next scene's values so.
template <class T>
void CopyDesignerFields(T& to, const T& from) {
  StructFields<T>().Copy(&to, &from);
}

template <class S>
SceneJson StructInFull(const S& value, WriteContext& context) {
  return StructFields<S>().WriteObject(&value, context);
}

}  // namespace engine
