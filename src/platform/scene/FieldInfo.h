#pragma once

#include <optional>
#include <string>

#include "platform/core/ReferenceMap.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/FieldOptions.h"

namespace engine {

// One designer field of a class or struct, its C++ type hidden behind its codec. The
// owner pointer is the object of the class that declared the field.
class FieldInfo {
 public:
  FieldInfo(std::string name, FieldOptions options) : _name(std::move(name)), _options(options) {}
  virtual ~FieldInfo() = default;

  const std::string& Name() const { return _name; }
  const FieldOptions& Options() const { return _options; }
  FieldOptions& MutableOptions() { return _options; }

  virtual void Read(const SceneJson& value, void* owner, ReadContext& context) const = 0;
  virtual SceneJson Write(const void* owner, WriteContext& context) const = 0;
  // What to write so that reading it onto `base` gives `owner`'s value; nothing when the
  // two are equal. Structs give only their differing members.
  virtual std::optional<SceneJson> Delta(const void* owner, const void* base, WriteContext& ownerContext,
                                         WriteContext& baseContext) const = 0;
  virtual void Remap(void* owner, const ReferenceMap& map) const = 0;
  // Gives `owner` the value `from` has (both of the declaring class).
  virtual void Copy(void* owner, const void* from) const = 0;

 private:
  std::string _name;
  FieldOptions _options;
};

// Whether a type is read member by member onto its current value (structs), rather
// than replaced whole.
template <class V>
concept MergingValue = requires {
  FieldCodec<V>::Merges;
};

// Writes a value as its field's options say (a layer by name, for one).
template <class V>
SceneJson WriteValue(const V& value, WriteContext& context, const FieldOptions& options) {
  if constexpr (requires { FieldCodec<V>::Write(value, context, options); })
    return FieldCodec<V>::Write(value, context, options);
  else
    return FieldCodec<V>::Write(value, context);
}

template <class V>
std::optional<SceneJson> FieldDelta(const V& value, const V& base, WriteContext& valueContext,
                                    WriteContext& baseContext, const FieldOptions& options) {
  if constexpr (MergingValue<V>) {
    return FieldCodec<V>::Delta(value, base, valueContext, baseContext);
  } else {
    SceneJson written = WriteValue(value, valueContext, options);
    if (written == WriteValue(base, baseContext, options)) return std::nullopt;
    return written;
  }
}

// A member `V T::*`.
template <class T, class V>
class MemberField final : public FieldInfo {
 public:
  MemberField(std::string name, V T::*member) : FieldInfo(std::move(name), {}), _member(member) {}

  void Read(const SceneJson& value, void* owner, ReadContext& context) const override {
    FieldCodec<V>::Read(value, Of(owner), context, Options());
  }
  SceneJson Write(const void* owner, WriteContext& context) const override {
    return WriteValue(Of(owner), context, Options());
  }
  std::optional<SceneJson> Delta(const void* owner, const void* base, WriteContext& ownerContext,
                                 WriteContext& baseContext) const override {
    return FieldDelta<V>(Of(owner), Of(base), ownerContext, baseContext, Options());
  }
  void Remap(void* owner, const ReferenceMap& map) const override { FieldCodec<V>::Remap(Of(owner), map); }
  void Copy(void* owner, const void* from) const override { Of(owner) = Of(from); }

 private:
  V& Of(void* owner) const { return static_cast<T*>(owner)->*_member; }
  const V& Of(const void* owner) const { return static_cast<const T*>(owner)->*_member; }
  V T::*_member;
};

// A member of a member struct, `V S::*` inside `S T::*`, written as a field of T of its own.
template <class T, class S, class V>
class NestedMemberField final : public FieldInfo {
 public:
  NestedMemberField(std::string name, S T::*outer, V S::*inner)
      : FieldInfo(std::move(name), {}), _outer(outer), _inner(inner) {}

  void Read(const SceneJson& value, void* owner, ReadContext& context) const override {
    FieldCodec<V>::Read(value, Of(owner), context, Options());
  }
  SceneJson Write(const void* owner, WriteContext& context) const override {
    return WriteValue(Of(owner), context, Options());
  }
  std::optional<SceneJson> Delta(const void* owner, const void* base, WriteContext& ownerContext,
                                 WriteContext& baseContext) const override {
    return FieldDelta<V>(Of(owner), Of(base), ownerContext, baseContext, Options());
  }
  void Remap(void* owner, const ReferenceMap& map) const override { FieldCodec<V>::Remap(Of(owner), map); }
  void Copy(void* owner, const void* from) const override { Of(owner) = Of(from); }

 private:
  V& Of(void* owner) const { return (static_cast<T*>(owner)->*_outer).*_inner; }
  const V& Of(const void* owner) const { return (static_cast<const T*>(owner)->*_outer).*_inner; }
  S T::*_outer;
  V S::*_inner;
};

// A field declared by a base class, used on objects of a derived class.
template <class Derived, class Base>
class InheritedField final : public FieldInfo {
 public:
  explicit InheritedField(std::shared_ptr<FieldInfo> field)
      : FieldInfo(field->Name(), field->Options()), _field(std::move(field)) {}

  void Read(const SceneJson& value, void* owner, ReadContext& context) const override {
    _field->Read(value, Up(owner), context);
  }
  SceneJson Write(const void* owner, WriteContext& context) const override { return _field->Write(Up(owner), context); }
  std::optional<SceneJson> Delta(const void* owner, const void* base, WriteContext& ownerContext,
                                 WriteContext& baseContext) const override {
    return _field->Delta(Up(owner), Up(base), ownerContext, baseContext);
  }
  void Remap(void* owner, const ReferenceMap& map) const override { _field->Remap(Up(owner), map); }
  void Copy(void* owner, const void* from) const override { _field->Copy(Up(owner), Up(from)); }

 private:
  static void* Up(void* owner) { return static_cast<Base*>(static_cast<Derived*>(owner)); }
  static const void* Up(const void* owner) { return static_cast<const Base*>(static_cast<const Derived*>(owner)); }
  std::shared_ptr<FieldInfo> _field;
};

}  // namespace engine
