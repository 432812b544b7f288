#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Vector2.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Font.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutSource.h"
#include "platform/ui/RichTextRun.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/TextLayout.h"

namespace engine {

class FontLibrary;
class Texture;

// A label: text in its object's rectangle, with the rich-text tags of RichText (colour,
// bold, size), aligned by Alignment() and wrapped at spaces unless word wrapping is off
// (text that does not fit runs past the rectangle). The font size is in canvas units.
//
// The whole label is rasterised once into a texture of its own and drawn as one quad;
// it is rasterised again only when its text, size, font, wrapping width, alignment,
// or (for labels with colour tags) colour changes. An opacity change never rasterises,
// and neither does a colour change of a label without colour tags.
// An overlay label is drawn after everything else of the frame, on top of every canvas.
// An outline (`_outlineWidth` canvas units of `_outlineColor` around every letter) keeps
// coloured words readable on any background.
class Text : public Cloneable<Text, Graphic>, public LayoutSource {
 public:
  HF_DESIGNER_FIELDS(Text);

  static constexpr int kMaxTextureSize = 4096;
  Text();
  Text(const Text& other);
  ~Text() override;

  const std::string& GetText() const { return _text; }
  void SetText(std::string_view text);
  float FontSize() const { return _fontSize; }
  void SetFontSize(float size);
  // A font file under assets/ (empty: the game's default font).
  const std::string& Font() const { return _font; }
  void SetFont(std::string file);
  bool Bold() const { return _bold; }
  void SetBold(bool bold);
  TextAnchor Alignment() const { return _alignment; }
  void SetAlignment(TextAnchor alignment);
  bool WordWrapping() const { return _wordWrapping; }
  void SetWordWrapping(bool wrap);
  bool RichTextEnabled() const { return _richText; }
  void SetRichText(bool rich);
  float LineSpacing() const { return _lineSpacing; }
  void SetLineSpacing(float spacing);
  bool IsOverlay() const { return _overlay; }
  void SetOverlay(bool overlay) { _overlay = overlay; }
  const Color& OutlineColor() const { return _outlineColor; }
  float OutlineWidth() const { return _outlineWidth; }
  void SetOutline(const Color& color, float width);
  bool HasOutline() const { return _outlineWidth > 0 && _outlineColor.a > 0; }

  // The text as parsed into runs of one style.
  const std::vector<RichTextRun>& Runs() const;
  // Preferred width: the text on one line; preferred height: the text wrapped at the
  // rectangle's width. Canvas units.
  float PreferredSize(int axis) const override;
  // Where a caret after the last character stands, in local units (its vertical middle).
  Vector2 EndOfTextPosition() const;
  // How often the label has been rasterised (for tests and benchmarks).
  int RasterCount() const { return _rasterCount; }
  // The size of the label's texture in pixels, never above kMaxTextureSize a side.
  int TextureWidth() const { return _textureWidth; }
  int TextureHeight() const { return _textureHeight; }

  void Paint(UiPainter& painter, const Affine2D& localToPicture) override;

 private:
  struct RasterKey {
    std::uint64_t version = 0;
    int pixelSize = 0;
    int maxWidth = 0;
    Color bakedColor;
    bool operator==(const RasterKey&) const = default;
  };
  // A new shape of the text: drawn and measured anew, and the layouts around it redone.
  void Changed() {
    ++_version;
    MarkChanged();
  }
  // Sets a field that shapes the drawn text; a new value means a new rasterisation.
  template <class T>
  void Change(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    Changed();
  }
  static FontLibrary* Fonts();
  // Pixels per canvas unit used for measuring (not drawing).
  float MeasureScale() const;
  // The text's size in canvas units when wrapped at `maxWidthUnits` (0: one line).
  // Remembered for the last two widths asked (layout asks for the unwrapped width and
  // the wrapped height every frame); `keepLayout` also leaves _measureLayout built for it.
  void Measure(float maxWidthUnits, float& width, float& height, bool keepLayout = false) const;
  bool HasColorTags() const;
  void Rasterise(FontLibrary& fonts, int pixelSize, float maxWidthPixels, const Color& baked);
  void Composite(const TextLayout& layout, const Color& baked);
  void UploadTexture(UiPainter& painter);
  void AddOutline();
  float RasterLargest() const { return std::max(_rasterLayout.Width(), _rasterLayout.Height()); }

  std::string _text;
  std::string _font;
  float _fontSize = 14.0f;
  bool _bold = false;
  TextAnchor _alignment = TextAnchor::UpperLeft;
  bool _wordWrapping = true;
  bool _richText = true;
  float _lineSpacing = 1.0f;
  bool _overlay = false;
  Color _outlineColor{0, 0, 0, 0};
  float _outlineWidth = 0.0f;

  std::uint64_t _version = 1;
  mutable std::uint64_t _runsVersion = 0;
  mutable std::vector<RichTextRun> _runs;
  mutable TextLayout _measureLayout;
  struct Measured {
    std::uint64_t version = 0;
    float scale = 0;
    float maxWidth = -1;
    float width = 0;
    float height = 0;
  };
  mutable Measured _measured[2];
  mutable Measured _layoutMeasured;  // what _measureLayout was last built for

  RasterKey _rasterKey;
  TextLayout _rasterLayout;
  std::vector<std::uint8_t> _pixels;
  static constexpr int kShrinkRounds = 6;
  float _rasterScale = 1.0f;                  // texture pixels per canvas unit
  int _pixelWidth = 0, _pixelHeight = 0;      // the text's pixels, its outline's included
  int _outlinePixels = 0;                     // the outline's width in them
  int _textureWidth = 0, _textureHeight = 0;  // the texture's (at least as large)
  bool _pixelsUploaded = false;
  bool _textureTooSmall = true;
  std::shared_ptr<Texture> _texture;
  const void* _textureDevice = nullptr;
  int _rasterCount = 0;
  std::string _pieceScratch;
  engine::Font::Coverage _pieceCoverage;  // the piece being drawn, reused
};

}  // namespace engine
