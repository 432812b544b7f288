#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/FieldInfo.h"

namespace engine {

// The designer fields of one class or struct, in declaration order.
class FieldList {
 public:
  void Add(std::shared_ptr<FieldInfo> field) { _fields.push_back(std::move(field)); }
  const std::vector<std::shared_ptr<FieldInfo>>& All() const { return _fields; }
  const FieldInfo* Find(std::string_view name) const;
  // "_minHP, _maxHP, _sprite"
  std::string NameList() const;

  // Reads the members of a JSON object onto `owner`. An unknown member, a value of the
  // wrong kind or (with `requireAll`) a missing required field is a problem. Members named
  // in `others` belong to the reader, not to a field, and are passed over.
  void ReadObject(const SceneJson& object, void* owner, ReadContext& context, bool requireAll,
                  std::initializer_list<std::string_view> others = {}) const;
  // Every field.
  SceneJson WriteObject(const void* owner, WriteContext& context) const;
  // The fields whose values differ from `base`'s; nothing when none does.
  std::optional<SceneJson> Delta(const void* owner, const void* base, WriteContext& ownerContext,
                                 WriteContext& baseContext) const;
  void Remap(void* owner, const ReferenceMap& map) const;
  // Every field of `from` onto `owner`.
  void Copy(void* owner, const void* from) const;

 private:
  std::vector<std::shared_ptr<FieldInfo>> _fields;
};

}  // namespace engine
