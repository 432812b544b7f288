#pragma once

#include <functional>
#include <string>
#include <typeindex>

#include "platform/scene/FieldCodec.h"

namespace engine {

class Component;

// A named action of a component that a persistent event (a button's click) may call,
// with no argument or one (a number, a text, a switch or an enumeration by name).
struct ActionInfo {
  using Call = std::function<void(Component&)>;

  std::string name;
  bool takesArgument = false;
  // Reads the argument written in the file and gives the call to make; reports a wrong
  // or missing argument.
  std::function<Call(const SceneJson* argument, ReadContext& context)> bind;
  // An action with one argument may instead take the value its event carries (a
  // slider's value, a toggle's state) when the file gives no argument: the argument's
  // type, and the call that passes a value of that type (pointed to).
  std::type_index argumentType = typeid(void);
  std::function<void(Component&, const void* value)> invokeWithValue;
};

}  // namespace engine
