#pragma once

#include <string>

#include "platform/scene/FieldCodec.h"

namespace engine {

// The text of a designer file as a person would write it: two spaces of indent, short
// lists and small objects on one line, numbers as short as they read back the same.
std::string SceneFileText(const SceneJson& file);

}  // namespace engine
