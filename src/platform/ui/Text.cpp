/*
 * Lays out a styled string, composes it on the CPU into an RGBA buffer, and draws that buffer as
 * one textured rectangle. Paint runs the chain: Rasterise builds the layout and pixels, Composite
 * writes the letters, AddOutline puts a border under them, and UploadTexture hands the result to
 * the device. Measuring uses a layout of its own, so asking for a size does not disturb the drawn
 * pixels. The parsed runs, the measurements and the raster key are all checked against `_version`,
 * so a change to the content has to raise it.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/RenderDevice.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/UiModule.h"
#include "platform/ui/UiPainter.h"

namespace engine {

void Text::DeclareFields(Fields<Text>& fields) {
  fields.Inherit<Graphic>();
  HF_FIELD(_text);
  HF_FIELD(_font).Font();
  HF_FIELD(_fontSize).Min(0);
  HF_FIELD(_bold);
  HF_FIELD(_alignment);
  HF_FIELD(_wordWrapping);
  HF_FIELD(_richText);
  HF_FIELD(_lineSpacing).Min(0);
  HF_FIELD(_overlay);
  HF_FIELD(_outlineColor);
  HF_FIELD(_outlineWidth).Min(0);
}

namespace {
// Rounds up to a multiple of `step`: 33 with a step of 32 gives 64.
int RoundUp(int value, int step) { return (value + step - 1) / step * step; }
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

Text::Text() = default;

// Copies the settings only; the runs, measurements, pixels and texture are left for the copy to
// build itself.
Text::Text(const Text& other)
    : Cloneable(other),
      _text(other._text),
      _font(other._font),
      _fontSize(other._fontSize),
      _bold(other._bold),
      _alignment(other._alignment),
      _wordWrapping(other._wordWrapping),
      _richText(other._richText),
      _lineSpacing(other._lineSpacing),
      _overlay(other._overlay),
      _outlineColor(other._outlineColor),
      _outlineWidth(other._outlineWidth) {}

Text::~Text() = default;

void Text::SetText(std::string_view text) {
  if (text == _text) return;
  _text.assign(text);
  Changed();
}

// The floor matters because measuring and rasterising divide by the font size.
void Text::SetFontSize(float size) { Change(_fontSize, std::max(size, 0.01f)); }
void Text::SetFont(std::string file) { Change(_font, std::move(file)); }
void Text::SetBold(bool bold) { Change(_bold, bold); }
void Text::SetAlignment(TextAnchor alignment) { Change(_alignment, alignment); }
void Text::SetWordWrapping(bool wrap) { Change(_wordWrapping, wrap); }
void Text::SetRichText(bool rich) { Change(_richText, rich); }
void Text::SetLineSpacing(float spacing) { Change(_lineSpacing, spacing); }

void Text::SetOutline(const Color& color, float width) {
  _outlineColor = color;
  Change(_outlineWidth, std::max(width, 0.0f));
  ++_version;  // the colour alone changes the pixels too
}

const std::vector<RichTextRun>& Text::Runs() const {
  // Parsing is put off until the runs are needed and done once per version, so several setters in
  // a row cost one parse.
  if (_runsVersion != _version) {
    RichText::Parse(_text, _fontSize, _runs, _richText);
    _runsVersion = _version;
  }
  return _runs;
}

bool Text::HasColorTags() const {
  for (const RichTextRun& run : Runs())
    if (run.hasColor) return true;
  return false;
}

FontLibrary* Text::Fonts() {
  UiModule* ui = UiModule::Find();
  return ui ? &ui->Fonts() : nullptr;
}

// ---- measuring -----------------------------------------------------------------------

float Text::MeasureScale() const {
  const RectTransform* rect = GetRectTransform();
  const Canvas* canvas = rect ? rect->RootCanvas() : nullptr;
  const float canvasScale = canvas && canvas->IsScreenSpace() ? canvas->ScaleFactor() : 1.0f;
  // Measured at the size it is drawn on a screen-space canvas (hinting makes small
  // text relatively wider); tiny fonts (a world-space label) are measured larger, as the
  // metrics of a 2-pixel font are mostly rounding.
  const float wanted = std::max(canvasScale, 8.0f / _fontSize);
  // The ratio comes from the quantized pixel size, not the wanted one, so dividing a layout's
  // pixels by it gives true canvas units.
  return static_cast<float>(FontLibrary::QuantizePixelSize(_fontSize * wanted)) / _fontSize;
}

// Without fonts the size is zero and nothing is cached, so a later call can still measure.
// `keepLayout` is for callers that go on to read `_measureLayout`: a remembered size is not enough
// for them, the layout itself must be the one for this width.
void Text::Measure(float maxWidthUnits, float& width, float& height, bool keepLayout) const {
  width = height = 0;
  FontLibrary* fonts = Fonts();
  if (!fonts) return;
  const float scale = MeasureScale();
  auto matches = [&](const Measured& m) {
    return m.version == _version && m.scale == scale && m.maxWidth == maxWidthUnits;
  };
  // `_layoutMeasured` describes what `_measureLayout` holds now; the two `_measured` slots
  // remember sizes only.
  if (matches(_layoutMeasured) || (!keepLayout && (matches(_measured[0]) || matches(_measured[1])))) {
    const Measured& hit =
        matches(_layoutMeasured) ? _layoutMeasured : (matches(_measured[0]) ? _measured[0] : _measured[1]);
    width = hit.width;
    height = hit.height;
    return;
  }
  TextLayout::Settings settings{_font, _bold, _fontSize, scale, maxWidthUnits * scale, _lineSpacing};
  _measureLayout.Build(Runs(), *fonts, settings);
  width = _measureLayout.Width() / scale;
  height = _measureLayout.Height() / scale;
  const Measured result{_version, scale, maxWidthUnits, width, height};
  _layoutMeasured = result;
  // One slot for unwrapped and one for wrapped text, so asking for width and height in turn does
  // not rebuild the layout each time.
  _measured[maxWidthUnits > 0 ? 1 : 0] = result;
}

float Text::PreferredSize(int axis) const {
  float width = 0, height = 0;
  const RectTransform* rect = GetRectTransform();
  // The preferred width ignores wrapping, while the height depends on the rectangle's present
  // width, so the width has to be settled before the height is asked for.
  const float wrapWidth = axis == 1 && _wordWrapping && rect ? std::max(rect->Size().x, 0.0f) : 0.0f;
  Measure(wrapWidth, width, height);
  return axis == 0 ? width : height;
}

// Gives the point at the right end of the last line, halfway up it, in the rectangle's local
// units.
Vector2 Text::EndOfTextPosition() const {
  const RectTransform* rect = GetRectTransform();
  if (!rect) return {};
  const Rect local = rect->GetRect();
  float width = 0, height = 0;
  // The layout has to be kept here because its lines are read below.
  Measure(_wordWrapping ? local.width : 0.0f, width, height, true);
  const float scale = MeasureScale();
  const float hf = HorizontalFraction(_alignment), vf = VerticalFraction(_alignment);
  // The fraction shares out the free height: a 40-high text in a 100-high rectangle starts 30
  // below the top at 0.5, and at the very top at 1.
  const float top = local.YMax() - (local.height - height) * (1.0f - vf);
  if (_measureLayout.Lines().empty()) return {local.x + local.width * hf, top - height * 0.5f};
  const TextLayout::Line& last = _measureLayout.Lines().back();
  const float blockLeft = local.x + (local.width - width) * hf;
  // A line shorter than the block is aligned inside it: 40 wide in a block of 80 at a fraction of
  // 0.5 starts 20 further right.
  const float lineLeft = blockLeft + (width - last.width / scale) * hf;
  // Layout positions count downwards from the block's top, local y counts upwards, hence the
  // subtraction.
  return {lineLeft + last.width / scale, top - (last.top + last.height * 0.5f) / scale};
}

// ---- drawing -------------------------------------------------------------------------

void Text::Paint(UiPainter& painter, const Affine2D& localToPicture) {
  const RectTransform* rect = GetRectTransform();
  if (!rect || _text.empty()) return;
  const Color tint = DrawColor();
  if (tint.a <= 0.0f) return;
  // On the ordinary pass an overlay label only hands itself over; it is drawn when the painter is
  // at its overlays.
  if (_overlay && !painter.DrawingOverlays()) {
    painter.DeferOverlay(this, localToPicture);
    return;
  }
  const Rect local = rect->GetRect();
  // Text may run past its rectangle: cull on a generous box around it.
  const float margin = std::max({local.width, local.height, _fontSize * 8.0f});
  if (!painter.IsVisible({local.x - margin, local.y - margin, local.width + 2 * margin, local.height + 2 * margin},
                         localToPicture))
    return;
  const float pixelsPerUnit = UiPainter::PixelScale(localToPicture).y;
  if (pixelsPerUnit <= 0.0f) return;
  const int pixelSize = FontLibrary::QuantizePixelSize(_fontSize * pixelsPerUnit);
  const float rasterScale = static_cast<float>(pixelSize) / _fontSize;
  // A whole number of pixels, as it is part of the raster key: tiny changes of the width then do
  // not cause a new raster. 0 stands for no wrapping.
  const int maxWidth = _wordWrapping ? static_cast<int>(std::lround(local.width * rasterScale)) : 0;
  // Colours written into the pixels (tags, or an outline of its own colour) are drawn
  // untinted; a plain label's white pixels take its colour as they are drawn.
  const bool bakedColors = HasColorTags() || HasOutline();
  // The alpha stays out of the baked colour and goes into the quad's tint, so fading a label never
  // needs new pixels. Changing the colour does, but only for labels with baked colours.
  const Color baked = bakedColors ? Color{tint.r, tint.g, tint.b, 1.0f} : Color::White();
  const Color quadTint = bakedColors ? Color{1, 1, 1, tint.a} : tint;

  const RasterKey key{_version, pixelSize, maxWidth, baked};
  // The key holds what the pixels depend on, so an unchanged label goes straight to drawing its
  // texture.
  if (!(key == _rasterKey) || _textureDevice != &painter.TextureDevice()) {
    Rasterise(painter.Fonts(), pixelSize, static_cast<float>(maxWidth), baked);
    _rasterKey = key;
  }
  // A label too large for one texture was rasterised smaller (see Rasterise).
  const float drawnScale = _rasterScale;
  if (_pixelWidth == 0 || _pixelHeight == 0) return;
  UploadTexture(painter);
  if (!_texture) return;

  const float blockWidth = static_cast<float>(_pixelWidth) / drawnScale;
  const float blockHeight = static_cast<float>(_pixelHeight) / drawnScale;
  // Aligned by the letters; the outline stands around them.
  const float outline = static_cast<float>(_outlinePixels) / drawnScale;
  const float hf = HorizontalFraction(_alignment), vf = VerticalFraction(_alignment);
  // With a 100-wide rectangle, a 64-wide block and an outline of 2, centred letters of 60 start at
  // 20 and the block at 18.
  const float left = local.x + (local.width - (blockWidth - 2 * outline)) * hf - outline;
  const float top = local.YMax() - (local.height - (blockHeight - 2 * outline)) * (1.0f - vf) + outline;
  // The texture is usually larger than the block, so only the used corner is sampled: 100 pixels
  // of 128 end at 0.78.
  const Rect uv{0, 0, static_cast<float>(_pixelWidth) / static_cast<float>(_textureWidth),
                static_cast<float>(_pixelHeight) / static_cast<float>(_textureHeight)};
  // The rectangle is given by its lower left corner, so the block's height is taken off the top.
  painter.DrawRect(_texture.get(), {left, top - blockHeight, blockWidth, blockHeight}, uv, quadTint, localToPicture);
}

void Text::Rasterise(FontLibrary& fonts, int pixelSize, float maxWidthPixels, const Color& baked) {
  ++_rasterCount;
  const float wanted = static_cast<float>(pixelSize) / _fontSize;
  TextLayout::Settings settings{_font, _bold, _fontSize, wanted, maxWidthPixels, _lineSpacing};
  _rasterLayout.Build(Runs(), fonts, settings);
  // Textures have a largest size: a label beyond it (a long credits text on a large
  // screen) is rasterised at a smaller size and drawn stretched, slightly soft. Runs
  // with a size of their own are capped at the font's largest size and only shrink once
  // the label's scale brings them under it, so this takes a few rounds at most.
  float scale = wanted;
  for (int round = 0; round < kShrinkRounds && RasterLargest() > static_cast<float>(kMaxTextureSize); ++round) {
    // Aims 8 pixels under the limit; a layout twice the limit gets a little less than half its
    // scale.
    scale *= static_cast<float>(kMaxTextureSize - 8) / RasterLargest();
    // The label's own text at a whole pixel size while there is one, so it stays crisp.
    const int basePixels = FontLibrary::QuantizePixelSize(_fontSize * scale);
    // Quantizing could round the size up again; taking the smaller scale keeps each round
    // shrinking.
    if (_fontSize * scale >= 1.0f) scale = std::min(scale, static_cast<float>(basePixels) / _fontSize);
    settings.pixelsPerUnit = scale;
    // The wrap width shrinks along with the letters, so the lines break in about the same places:
    // 800 pixels become 400 at half the scale.
    settings.maxWidth = maxWidthPixels * (scale / wanted);
    _rasterLayout.Build(Runs(), fonts, settings);
  }
  _rasterScale = scale;
  // One pixel more for the antialiased edge of the last glyph. What still does not fit
  // (a word of thousands of letters at one pixel) is cut off at the texture's edge.
  _outlinePixels = HasOutline() ? std::max(1, static_cast<int>(std::lround(_outlineWidth * scale))) : 0;
  // The outline needs its room on both sides, hence twice; text without width gets no pixels, and
  // Paint then draws nothing.
  _pixelWidth =
      _rasterLayout.Width() > 0
          ? std::min(kMaxTextureSize, static_cast<int>(std::ceil(_rasterLayout.Width())) + 1 + 2 * _outlinePixels)
          : 0;
  _pixelHeight = std::min(kMaxTextureSize, static_cast<int>(std::ceil(_rasterLayout.Height())) + 2 * _outlinePixels);
  _pixelsUploaded = false;
  if (_pixelWidth <= 0 || _pixelHeight <= 0) return;
  // A smaller block keeps the texture it has. Otherwise both sides are sized anew: a block 100
  // wide asks for 125 and gets 128.
  if (_pixelWidth > _textureWidth || _pixelHeight > _textureHeight) {
    // Room to grow, so a counter that gains a digit keeps its texture.
    _textureWidth = std::min(kMaxTextureSize, RoundUp(_pixelWidth + _pixelWidth / 4, 32));
    _textureHeight = std::min(kMaxTextureSize, RoundUp(_pixelHeight, 16));
    _textureTooSmall = true;
  }
  // Starts from fully transparent pixels. Rows are as long as the texture, not the block, so every
  // index into the buffer has to use `_textureWidth`.
  _pixels.assign(static_cast<size_t>(_textureWidth) * static_cast<size_t>(_textureHeight) * 4, 0);
  // The letters come first because the outline is grown from their alpha.
  Composite(_rasterLayout, baked);
  if (_outlinePixels > 0) AddOutline();
}

void Text::AddOutline() {
  // Every pixel within the outline's reach of a letter gets the outline's colour, as
  // strong as the strongest letter pixel there, under the letters.
  const int reach = _outlinePixels, width = _pixelWidth, height = _pixelHeight;
  // A copy of the letters' alpha, since the loop below changes the buffer: reading from there
  // would let the outline grow out of itself.
  std::vector<std::uint8_t> letters(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      letters[static_cast<size_t>(y * width + x)] = _pixels[(static_cast<size_t>(y) * _textureWidth + x) * 4 + 3];
  const float r = _outlineColor.r, g = _outlineColor.g, b = _outlineColor.b;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      int strongest = 0;
      for (int dy = -reach; dy <= reach && strongest < 255; ++dy) {
        const int sy = y + dy;
        if (sy < 0 || sy >= height) continue;
        for (int dx = -reach; dx <= reach; ++dx) {
          const int sx = x + dx;
          // The extra `reach` rounds the disc generously: a reach of 1 takes in the diagonals (2
          // <= 2), a reach of 2 takes (2, 1) but not (2, 2), as 8 > 6.
          if (sx < 0 || sx >= width || dx * dx + dy * dy > reach * reach + reach) continue;
          strongest = std::max(strongest, static_cast<int>(letters[static_cast<size_t>(sy * width + sx)]));
        }
      }
      if (strongest == 0) continue;
      std::uint8_t* p = _pixels.data() + (static_cast<size_t>(y) * _textureWidth + x) * 4;
      // Lays the letter over the outline: a letter alpha of 0.5 on a solid outline gives alpha 1
      // and an even mix of both colours. Dividing by the result keeps the stored colour free of
      // its alpha.
      const float ta = static_cast<float>(p[3]) / 255.0f;
      const float oa = static_cast<float>(strongest) / 255.0f * _outlineColor.a;
      const float outA = ta + oa * (1.0f - ta);
      if (outA <= 0.0f) continue;
      auto mix = [&](std::uint8_t letter, float line) {
        return ToByte((static_cast<float>(letter) / 255.0f * ta + line * oa * (1.0f - ta)) / outA);
      };
      p[0] = mix(p[0], r);
      p[1] = mix(p[1], g);
      p[2] = mix(p[2], b);
      p[3] = ToByte(outA);
    }
}

void Text::Composite(const TextLayout& layout, const Color& baked) {
  // A piece refers to its run by index, so these must be the same runs the layout was built from.
  const auto& runs = Runs();
  const float hf = HorizontalFraction(_alignment);
  for (const TextLayout::Piece& piece : layout.Pieces()) {
    const engine::Font* font = layout.FontOf(piece.run);
    const RichTextRun& run = runs[static_cast<size_t>(piece.run)];
    if (!font || piece.end <= piece.begin) continue;
    const TextLayout::Line& line = layout.Lines()[static_cast<size_t>(piece.line)];
    // Each line is aligned within the block here, then moved in by the outline's margin.
    const float left = (layout.Width() - line.width) * hf + piece.x + static_cast<float>(_outlinePixels);
    // Puts every piece of a line on one baseline: with a line ascent of 30, a font with an ascent
    // of 20 starts 10 lower.
    const float top = line.top + line.ascent - static_cast<float>(font->Ascent()) + static_cast<float>(_outlinePixels);
    // Pieces past a cut-off edge are not rendered at all.
    if (left >= static_cast<float>(_pixelWidth) || line.top >= static_cast<float>(_pixelHeight)) continue;
    _pieceScratch.assign(run.text, piece.begin, piece.end - piece.begin);
    if (_pieceScratch.find_first_not_of(" \t") == std::string::npos) continue;
    if (!font->Render(_pieceScratch.c_str(), _pieceCoverage)) continue;
    // A tagged colour replaces the label's colour instead of being multiplied by it; only the
    // label's alpha still reaches it, through the quad's tint.
    const Color color = run.hasColor ? run.color : baked;
    const float r = color.r, g = color.g, b = color.b;
    const int x0 = static_cast<int>(std::lround(left));
    const int y0 = static_cast<int>(std::lround(top));
    for (int y = 0; y < _pieceCoverage.height; ++y) {
      const int ty = y0 + y;
      if (ty < 0 || ty >= _pixelHeight) continue;
      const std::uint8_t* source =
          _pieceCoverage.alpha.data() + static_cast<size_t>(y) * static_cast<size_t>(_pieceCoverage.width);
      std::uint8_t* target = _pixels.data() + (static_cast<size_t>(ty) * static_cast<size_t>(_textureWidth)) * 4;
      for (int x = 0; x < _pieceCoverage.width; ++x) {
        const int tx = x0 + x;
        if (tx < 0 || tx >= _pixelWidth) continue;
        const float coverage = static_cast<float>(source[x]) / 255.0f * color.a;
        // Skipping empty pixels also keeps `outA` above zero for the division in `mix`.
        if (coverage <= 0.0f) continue;
        std::uint8_t* p = target + static_cast<size_t>(tx) * 4;
        const float da = static_cast<float>(p[3]) / 255.0f;
        // Overlapping glyphs build up instead of overwriting each other: 0.5 over 0.5 gives 0.75.
        const float outA = coverage + da * (1.0f - coverage);
        auto mix = [&](std::uint8_t dest, float src) {
          return ToByte((src * coverage + static_cast<float>(dest) / 255.0f * da * (1.0f - coverage)) / outA);
        };
        p[0] = mix(p[0], r);
        p[1] = mix(p[1], g);
        p[2] = mix(p[2], b);
        p[3] = ToByte(outA);
      }
    }
  }
}

void Text::UploadTexture(UiPainter& painter) {
  RenderDevice& device = painter.TextureDevice();
  if (_pixelsUploaded && _textureDevice == &device) return;
  // A texture belongs to the device that made it, so another device needs a new one, as does a
  // block that outgrew the old size. Otherwise the pixels are replaced in place.
  if (!_texture || _textureTooSmall || _textureDevice != &device) {
    _texture = device.CreateTexture(_textureWidth, _textureHeight, _pixels.data(), _textureWidth * 4);
    _textureDevice = &device;
    _textureTooSmall = false;
  } else {
    device.UpdateTexture(*_texture, _pixels.data(), _textureWidth * 4);
  }
  _pixelsUploaded = true;
}

}  // namespace engine
