#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/EnumNames.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/web/HtmlDocument.h"

namespace engine {

class Texture;

// An HTML page shown over its object's rectangle: laid out at the rectangle's own size
// (one CSS pixel per canvas unit) and painted at the screen's pixels, again only when
// the page or the size in pixels changes. The page never scrolls, zooms or is dragged;
// what does not fit is clipped. A tap on a link opens it in the system's browser when
// it is an http or https address and links open outside; nothing else is opened.
class WebView : public Cloneable<WebView, Graphic>, public PointerClickHandler {
 public:
  HF_DESIGNER_FIELDS(WebView);

  enum class Edge { None, Top, Bottom, Left, Right };
  HF_DESCRIBE_NESTED_ENUM(Edge, None, Top, Bottom, Left, Right)

  // The web view's behaviour switches (a page's host sets them before showing it).
  struct Switches {
    bool horizontalScrollBar = false;
    bool verticalScrollBar = false;
    bool credentialsPopup = false;
    bool linkCallouts = false;
    bool bounces = false;
    bool userResizable = false;
    bool dragInteraction = false;
    bool handlesBackButton = false;
    bool opensLinksExternally = true;
    bool loadsInOverviewMode = false;
    bool operator==(const Switches&) const = default;
  };
  // How it appears or goes (a fade, an edge it slides from, the seconds it takes).
  struct Transition {
    bool fade = false;
    Edge edge = Edge::None;
    float duration = 0.4f;
    bool operator==(const Transition&) const = default;
  };

  WebView() = default;
  WebView(const WebView& other);
  ~WebView() override;

  void LoadHTMLString(std::string_view html);
  const std::string& Html() const { return _html; }
  // The page (laid out at the rectangle's size once painted or asked for).
  const HtmlDocument& Document();
  HtmlDocument& MutableDocument();

  void SetSwitches(const Switches& switches) { _switches = switches; }
  const Switches& GetSwitches() const { return _switches; }

  // Shown and hidden with a transition; it is drawn only while shown (and enabled).
  void Show(const Transition& transition);
  void Hide(const Transition& transition);
  bool IsShown() const { return _shown; }
  const Transition& LastTransition() const { return _lastTransition; }

  // Pictures fetched for the page: the page is laid out again.
  std::vector<std::string> PendingImages();
  void SetImage(const std::string& url, std::string_view bytes);
  // Times the page was painted into its texture (for checking it is not repainted idly).
  int PaintCount() const { return _paintCount; }

  void Paint(UiPainter& painter, const Affine2D& localToPicture) override;
  void OnPointerClick(PointerEventData& eventData) override;
  // The link under a point of the rectangle's local space, opened as a tap would.
  bool TapAt(const Vector2& localPoint);

 private:
  HtmlDocument& EnsureDocument();
  void LayoutAtRectangle();

  std::unique_ptr<HtmlDocument> _document;
  std::string _html;
  Switches _switches;
  Transition _lastTransition;
  bool _shown = false;
  bool _dirty = true;
  std::shared_ptr<Texture> _texture;
  int _textureWidth = 0;
  int _textureHeight = 0;
  int _layoutWidth = 0;
  int _layoutHeight = 0;
  int _paintCount = 0;
  std::vector<uint8_t> _pixels;
};

}  // namespace engine
