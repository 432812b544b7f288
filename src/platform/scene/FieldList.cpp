/*
 * Carries designer fields between a live object and JSON. The list knows no C++ types: it passes
 * untyped owner pointers on to its fields, so a caller must hand over an object of the class the
 * list was made for. Reading follows the members of the JSON, while writing, comparing, remapping
 * and copying go through the declared fields in order.
 */
#include "platform/scene/FieldList.h"

#include <algorithm>

namespace engine {

// Searches in declaration order, so the first of two fields with one name wins.
const FieldInfo* FieldList::Find(std::string_view name) const {
  for (const auto& field : _fields)
    if (field->Name() == name) return field.get();
  return nullptr;
}

std::string FieldList::NameList() const {
  std::string list;
  for (const auto& field : _fields) list += (list.empty() ? "" : ", ") + field->Name();
  return list.empty() ? "(none)" : list;
}

void FieldList::ReadObject(const SceneJson& object, void* owner, ReadContext& context, bool requireAll,
                           std::initializer_list<std::string_view> others) const {
  if (!object.is_object()) return scene_detail::Expected(context, "an object {...}", object);
  // Fields the object leaves out are not visited and keep the value the owner already has.
  for (const auto& [name, value] : object.items()) {
    if (std::find(others.begin(), others.end(), name) != others.end()) continue;
    PlaceGuard at(context, name);
    if (const FieldInfo* field = Find(name))
      field->Read(value, owner, context);
    else
      context.Problem("unknown field \"" + name + "\"; the fields here are " + NameList());
  }
  if (!requireAll) return;
  // Presence alone counts here: a required field whose value was refused above is not reported
  // again as missing.
  for (const auto& field : _fields)
    if (field->Options().required && !object.contains(field->Name()))
      context.Problem("the field \"" + field->Name() + "\" must be set");
}

SceneJson FieldList::WriteObject(const void* owner, WriteContext& context) const {
  SceneJson object = SceneJson::object();
  for (const auto& field : _fields) object[field->Name()] = field->Write(owner, context);
  return object;
}

std::optional<SceneJson> FieldList::Delta(const void* owner, const void* base, WriteContext& ownerContext,
                                          WriteContext& baseContext) const {
  SceneJson object = SceneJson::object();
  for (const auto& field : _fields)
    if (std::optional<SceneJson> value = field->Delta(owner, base, ownerContext, baseContext))
      object[field->Name()] = std::move(*value);
  if (object.empty()) return std::nullopt;
  return object;
}

void FieldList::Remap(void* owner, const ReferenceMap& map) const {
  for (const auto& field : _fields) field->Remap(owner, map);
}

void FieldList::Copy(void* owner, const void* from) const {
  for (const auto& field : _fields) field->Copy(owner, from);
}

}  // namespace engine
