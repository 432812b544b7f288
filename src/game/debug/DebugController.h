#pragma once

#include <array>
#include <string_view>

#include "game/base/Controller.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Vector2.h"
#include "platform/scene/Fields.h"
#include "platform/ui/TextAnchor.h"

namespace engine {
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

// The host of the on-screen debug overlay: six panels, one in each corner and at the
// middle of the top and bottom edges, each stacking what is put into it from its top
// with a little margin, sized to its content, on a dim background. A panel shows only
// while it holds something. The performance panel (DebugFPS) and the log panel
// (DebugScreen) sit on the same debug object and place themselves in the panel their
// anchor names.
class DebugController : public engine::Cloneable<DebugController, Controller<DebugController>> {
 public:
  HF_DESIGNER_FIELDS(DebugController);

  enum class AnchorType { TopLeft, TopCenter, TopRight, BottomLeft, BottomCenter, BottomRight };
  HF_DESCRIBE_NESTED_ENUM(AnchorType, TopLeft, TopCenter, TopRight, BottomLeft, BottomCenter, BottomRight)

  static constexpr int AnchorCount = 6;

  // Moves `rect` into the anchor's panel, keeping its local values, and shows only the
  // panels that hold something. With a label, first aligns its text for that corner.
  void SetAnchorPosition(AnchorType anchor, engine::RectTransform* rect);
  void SetAnchorPosition(AnchorType anchor, engine::RectTransform* rect, engine::Text* label);

  // The panel of an anchor ("Top Left", ...); made on first use.
  engine::RectTransform* Panel(AnchorType anchor);
  static std::string_view PanelName(AnchorType anchor);
  static engine::Vector2 AnchorPoint(AnchorType anchor);
  static engine::TextAnchor TextAlignment(AnchorType anchor);
  static bool IsBottom(AnchorType anchor) { return AnchorPoint(anchor).y == 0.0f; }

 protected:
  void OnControllerAwake() override;

 private:
  struct AnchorPanel {
    engine::Ref<engine::GameObject> go;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Image> image;
  };

  void MakePanels();
  AnchorPanel MakePanel(AnchorType anchor, engine::RectTransform* root) const;
  engine::RectTransform* Root();
  void HideEmptyPanels();

  bool _displayBackgrounds = true;
  float _backgroundAlpha = 0.35f;
  engine::Ref<engine::RectTransform> _debugGO;
  engine::Ref<engine::Canvas> _debugCanvas;
  std::array<AnchorPanel, AnchorCount> _panels;
  bool _panelsMade = false;
};

}  // namespace game
