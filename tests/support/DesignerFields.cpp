/*
 * Lets tests fill component fields through the same designer-file reader that scenes use. Text is
 * parsed to JSON and handed on to the reader, while the other helpers produce the JSON values that
 * stand for objects and templates in those fields. Refused input becomes a test failure instead of
 * an exception.
 */
#include "support/DesignerFields.h"

#include <gtest/gtest.h>

#include "app/DesignerFiles.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/scene/SceneFiles.h"

namespace testing_support {

void SetFieldValues(engine::Component& component, const engine::SceneJson& fields) {
  try {
    app::DesignerFiles().ReadFields(component, fields, "test fields");
  } catch (const engine::SceneFileError& error) {
    // One error can carry several problems, and each is reported as its own failure. ADD_FAILURE
    // does not stop the test.
    for (const engine::SceneProblem& problem : error.Problems()) ADD_FAILURE() << problem.Text();
  }
}

void SetFields(engine::Component& component, std::string_view fields) {
  try {
    SetFieldValues(component, engine::SceneJson::parse(fields));
  } catch (const engine::SceneJson::parse_error& error) {
    ADD_FAILURE() << "the fields are not JSON: " << error.what();
  }
}

engine::SceneJson PathOf(const engine::GameObject* object) {
  if (!object) return nullptr;
  std::string path = object->Name();
  // Walks up to the top, putting each parent in front: "UI Pause" becomes "UI Canvas/UI Pause",
  // then "UI Controller/UI Canvas/UI Pause".
  for (const engine::Transform* up = object->GetTransform()->Parent(); up; up = up->Parent())
    path = up->GetGameObject()->Name() + "/" + path;
  return path;
}

engine::SceneJson PathOf(const engine::Component* component) {
  return component ? PathOf(component->GetGameObject()) : engine::SceneJson(nullptr);
}

engine::SceneJson TemplateNamed(const std::string& name, engine::GameObject* root) {
  app::DesignerFiles().AddTemplate(name, root);
  return name;
}

}  // namespace testing_support
