/*
 * Keeps the newest messages as ready-made coloured lines and shows them joined in one label. `Add`
 * and `ClearScreen` change the list and then call `Show`, which rebuilds the whole text from it,
 * so the label never holds anything the list does not. Clicking the panel empties the list.
 */
#include "game/debug/DebugScreen.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

void DebugScreen::DeclareFields(engine::Fields<DebugScreen>& fields) {
  HF_FIELD(_anchor);
  HF_FIELD(_fontAsset).Font();
  HF_FIELD(_maxMessages).Range(1, 100);
  HF_FIELD(_fontSize).Min(0.1);
  HF_FIELD(_normalColor);
  HF_FIELD(_warningColor);
  HF_FIELD(_errorColor);
  HF_FIELD(_exceptionColor);
}

void DebugScreen::Awake() {
  if (!Enabled() || _panel.rectTransform) return;
  _previousAnchor = _anchor;
  _panel = DebugContentPanel::Make(*GetGameObject(), "Debug Screen", _fontAsset, _fontSize,
                                   GetComponent<DebugController>(), _anchor);
  // Sharing a panel with the performance text, the log keeps to the screen's edge side
  // of it: below at the top, above at the bottom.
  if (engine::RectTransform* rect = Rect()) {
    if (DebugController::IsBottom(_anchor))
      rect->SetAsFirstSibling();
    else
      rect->SetAsLastSibling();
  }
  if (engine::Button* button = _panel.button.Get()) {
    engine::Ref<DebugScreen> self(this);
    _clickListener = button->OnClick().AddListener([self] {
      if (DebugScreen* screen = self.Get()) screen->ClearScreen();
    });
  }
  // Messages added before the label existed are already in the list and appear now.
  Show();
}

void DebugScreen::OnDestroy() {
  if (engine::Button* button = _panel.button.Get()) button->OnClick().RemoveListener(_clickListener);
}

// Room is made before the new entry goes in: with a limit of 3 and A, B, C held, adding D drops A.
// Messages that arrive while disabled are lost, not queued.
void DebugScreen::Add(const std::string& color, std::string_view message) {
  if (!Enabled()) return;
  while (static_cast<int>(_textArray.size()) >= _maxMessages) _textArray.erase(_textArray.begin());
  std::string entry;
  // The 9 extra characters are the closing tag's 8 and the line break.
  entry.reserve(color.size() + message.size() + 9);
  entry.append(color).append(message).append("</color>\n");
  _textArray.push_back(std::move(entry));
  Show();
}

void DebugScreen::ClearScreen() {
  _textArray.clear();
  Show();
}

void DebugScreen::Show() {
  engine::Text* label = Label();
  if (!label) return;
  _shown.clear();
  for (const std::string& entry : _textArray) _shown += entry;
  label->SetText(_shown);
}

}  // namespace game
