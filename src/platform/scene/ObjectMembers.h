#pragma once

#include <string_view>

#include "platform/scene/FieldCodec.h"

namespace engine {

class GameObject;

// The members a designer file gives a scene object itself: name, active, tag, layer,
// position, rotation, scale, and the rect of a UI rectangle.
class ObjectMembers {
 public:
  static bool IsMember(std::string_view key);
  // "name, active, tag, layer, position, rotation, scale, rect" for messages.
  static const char* NameList();

  // Reads one member onto the object; `rect` needs a UI rectangle.
  static void Read(std::string_view key, const SceneJson& value, GameObject& object, ReadContext& context);
  // The members that differ from a new object's; `base` (may be null) is another object
  // to compare with instead, such as the template an object was copied from.
  static void Write(const GameObject& object, const GameObject* base, SceneJson& out);
};

}  // namespace engine
