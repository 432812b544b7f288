#pragma once

#include <string>
#include <string_view>

#include "platform/scene/FieldCodec.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace testing_support {

// Sets designer fields of a component made in code, as a scene file would (ranges and
// names checked, references by path from the top objects of its scene):
//
//   SetFields(*world, R"({"_totalGameTime": 10, "_spawnPoints": ["Spawn Point (0)"]})");
//
// A refused field fails the test with the loader's message.
void SetFields(engine::Component& component, std::string_view fields);
void SetFieldValues(engine::Component& component, const engine::SceneJson& fields);

// A reference as a scene file writes it: the path of the object from the top objects of
// its scene ("UI Controller/UI Canvas/UI Pause"), or null for none. A component stands
// for its object; the field takes that object's component of its own type.
//
//   SetFieldValues(*ui, {{"_uiPause", PathOf(pause)}, {"_uiShop", PathOf(shop)}});
engine::SceneJson PathOf(const engine::GameObject* object);
engine::SceneJson PathOf(const engine::Component* component);

// A template made in code, named as a template field names one ("UI Background"): the
// object (of the template scene) becomes the designer files' template of that name.
//
//   SetFieldValues(*ui, {{"_uiBackgroundPrefab", TemplateNamed("UI Background", made)}});
engine::SceneJson TemplateNamed(const std::string& name, engine::GameObject* root);

}  // namespace testing_support
