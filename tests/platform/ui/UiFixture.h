#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace ui_test {

// An engine with one screen-space canvas covering the headless 450 x 800 screen at a
// scale factor of 1, so canvas units are pixels and the canvas centre is (225, 400).
class UiFixture : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::GameObject* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    _canvas = canvas->AddComponent<engine::Canvas>();
    _canvasRect = static_cast<engine::RectTransform*>(canvas->GetTransform());
    engine::Canvas::ForceUpdateCanvases();
  }

  // A rectangle of that size centred at `position` (canvas units from the centre).
  engine::RectTransform* MakeRect(const std::string& name, engine::Vector2 position, engine::Vector2 size,
                                  engine::Transform* parent = nullptr) {
    engine::GameObject* object =
        engine::GameObject::CreateWith<engine::RectTransform>(name, parent ? parent : _canvasRect);
    auto* rect = static_cast<engine::RectTransform*>(object->GetTransform());
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
  }

  // The same with an image that catches the pointer.
  engine::RectTransform* MakePanel(const std::string& name, engine::Vector2 position, engine::Vector2 size,
                                   engine::Transform* parent = nullptr) {
    engine::RectTransform* rect = MakeRect(name, position, size, parent);
    rect->GetGameObject()->AddComponent<engine::Image>();
    return rect;
  }

  engine::EventSystem& Events() { return *engine::EventSystem::Current(); }
  void Down(engine::Vector2 p) { Events().InjectPointer(engine::EventSystem::PointerPhase::Down, p); }
  void Move(engine::Vector2 p) { Events().InjectPointer(engine::EventSystem::PointerPhase::Move, p); }
  void Up(engine::Vector2 p) { Events().InjectPointer(engine::EventSystem::PointerPhase::Up, p); }

  engine::Canvas* _canvas = nullptr;
  engine::RectTransform* _canvasRect = nullptr;
};

}  // namespace ui_test
