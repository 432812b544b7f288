#pragma once

#include <string_view>

#include "platform/scene/FieldCodec.h"

namespace engine {
class Component;
}

namespace testing_support {

// Sets designer fields of a component made in code, as a scene file would (ranges and
// names checked, references by path from the top objects of its scene):
//
//   SetFields(*world, R"({"_totalGameTime": 10, "_spawnPoints": ["Spawn Point (0)"]})");
//
// A refused field fails the test with the loader's message.
void SetFields(engine::Component& component, std::string_view fields);
void SetFieldValues(engine::Component& component, const engine::SceneJson& fields);

}  // namespace testing_support
