#pragma once

#include <string>

#include "game/debug/DebugController.h"
#include "platform/core/Object.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

// The label of one of the overlay's content panels: a rectangle with a button and a
// one-line-per-entry rich-text label drawn over everything, placed by the overlay host
// in the panel of its anchor.
class DebugContentPanel {
 public:
  engine::Ref<engine::RectTransform> rectTransform;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Text> text;

  // Makes the object `name` under `owner` and has `host` place it; an empty font is the
  // label's default font.
  static DebugContentPanel Make(engine::GameObject& owner, const std::string& name, const std::string& fontAsset,
                                float fontSize, DebugController* host, DebugController::AnchorType anchor);
};

}  // namespace game
