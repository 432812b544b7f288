/*
 * Supplies physics tests with tagged objects, colliders and a record of trigger contacts. A test
 * builds an object, gives it a collider and a ContactRecorder, moves it and steps the engine, then
 * reads what was heard.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "support/EngineFixture.h"

// Writes down every trigger contact its object hears of: the other collider and its tag.
class ContactRecorder : public engine::Cloneable<ContactRecorder, engine::Behaviour> {
 public:
  struct Heard {
    engine::Collider2D* other;
    // A copy taken when the contact is delivered, so later tag changes do not alter the record.
    std::string tag;
  };
  // Grows for the recorder's whole life; counts in the tests are therefore totals, not contacts
  // since the last step.
  std::vector<Heard> heard;
  void OnTriggerEnter2D(engine::Collider2D* other) override { heard.push_back({other, other->Tag()}); }
  size_t Count() const { return heard.size(); }
};

class PhysicsTestFixture : public testing_support::EngineFixture {
 protected:
  engine::GameObject* Object(const std::string& name, engine::Vector2 position, const std::string& tag = "Untagged") {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->GetTransform()->SetPosition(position);
    go->SetTag(tag);
    return go;
  }
  engine::CircleCollider2D* Circle(engine::GameObject* go, float radius, bool trigger) {
    auto* c = go->AddComponent<engine::CircleCollider2D>();
    c->SetRadius(radius);
    c->SetIsTrigger(trigger);
    return c;
  }
  engine::BoxCollider2D* Box(engine::GameObject* go, engine::Vector2 size, bool trigger) {
    auto* c = go->AddComponent<engine::BoxCollider2D>();
    c->SetSize(size);
    c->SetIsTrigger(trigger);
    return c;
  }
  // Sets only the Transform. Trigger contacts follow from the next step.
  static void MoveTo(engine::GameObject* go, engine::Vector2 position) { go->GetTransform()->SetPosition(position); }
};
