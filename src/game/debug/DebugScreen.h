#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/debug/DebugContentPanel.h"
#include "game/debug/DebugController.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Component.h"
#include "platform/scene/Fields.h"

namespace game {

// The overlay's log panel: the last few messages, oldest first, each in its level's
// colour. The exception hook feeds it; touching the panel clears it.
class DebugScreen : public engine::Cloneable<DebugScreen, engine::Behaviour> {
 public:
  HF_DESIGNER_FIELDS(DebugScreen);

  void Awake() override;
  void OnDestroy() override;

  void Log(std::string_view message) { Add(_normalColor, message); }
  void LogWarning(std::string_view message) { Add(_warningColor, message); }
  void LogError(std::string_view message) { Add(_errorColor, message); }
  void LogException(std::string_view message) { Add(_exceptionColor, message); }
  void ClearScreen();

  // The entries shown, oldest first, each "<#colour>message</color>" and a line break.
  const std::vector<std::string>& Entries() const { return _textArray; }
  engine::Text* Label() const { return _panel.text.Get(); }
  engine::RectTransform* Rect() const { return _panel.rectTransform.Get(); }
  DebugController::AnchorType Anchor() const { return _anchor; }

 private:
  void Add(const std::string& color, std::string_view message);
  void Show();

  DebugController::AnchorType _anchor = DebugController::AnchorType::TopLeft;
  DebugController::AnchorType _previousAnchor = DebugController::AnchorType::TopLeft;
  std::string _fontAsset;
  int _maxMessages = 4;
  float _fontSize = 6.0f;
  std::string _normalColor = "<#FFFFFFFF>";
  std::string _warningColor = "<#ECE058FF>";
  std::string _errorColor = "<#F95B5BFF>";
  std::string _exceptionColor = "<#E35BF9FF>";
  DebugContentPanel _panel;
  std::vector<std::string> _textArray;
  std::string _shown;
  int _clickListener = 0;
};

}  // namespace game
