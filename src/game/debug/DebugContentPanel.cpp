/*
 * Builds one text panel of the debug overlay entirely in code and returns references to its parts.
 */
#include "game/debug/DebugContentPanel.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

DebugContentPanel DebugContentPanel::Make(engine::GameObject& owner, const std::string& name,
                                          const std::string& fontAsset, float fontSize, DebugController* host,
                                          DebugController::AnchorType anchor) {
  engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(name, owner.GetTransform());
  auto* rect = static_cast<engine::RectTransform*>(go->GetTransform());
  auto* button = go->AddComponent<engine::Button>();
  auto* text = go->AddComponent<engine::Text>();
  if (!fontAsset.empty()) text->SetFont(fontAsset);
  text->SetWordWrapping(false);
  text->SetFontSize(fontSize);
  text->SetOverlay(true);
  text->SetRichText(true);
  // The label doubles as the button's graphic, so the panel needs no separate image.
  button->SetTargetGraphic(text);
  // Comes last, so the host gets the label with its font, size and wrapping already set. Without a
  // host the panel is still made, but nothing here positions it.
  if (host) host->SetAnchorPosition(anchor, rect, text);
  return {rect, button, text};
}

}  // namespace game
