#pragma once

#include <functional>
#include <string>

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
};

}  // namespace engine
