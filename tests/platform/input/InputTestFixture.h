#pragma once

#include "platform/input/Input.h"
#include "platform/input/InputModule.h"
#include "platform/input/RawInputEvent.h"
#include "support/EngineFixture.h"

// An engine with its input module, and shorthands for pushing raw events the way a
// backend does between frames.
class InputTestFixture : public testing_support::EngineFixture {
 protected:
  using Kind = engine::RawInputEvent::Kind;

  engine::InputModule& Module() { return Engine().Module<engine::InputModule>(); }
  void Down(int64_t id, engine::Vector2 p) { Module().Push(engine::RawInputEvent::Pointer(Kind::PointerDown, id, p)); }
  void Move(int64_t id, engine::Vector2 p) { Module().Push(engine::RawInputEvent::Pointer(Kind::PointerMove, id, p)); }
  void Up(int64_t id, engine::Vector2 p) { Module().Push(engine::RawInputEvent::Pointer(Kind::PointerUp, id, p)); }
  void Key(Kind kind, engine::KeyCode key) { Module().Push(engine::RawInputEvent::Key(kind, key)); }

  engine::TouchPhase Phase0() { return engine::Input::GetTouch(0).phase; }
};
