#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/core/Engine.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiModule.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::RenderDevice;
using engine::Texture;
using engine::Vector2;

// A device that paints axis-aligned rectangles into float pixels (a texture counts as
// plain white under its tint), with layer targets that keep premultiplied colour the way
// the window's graphics do: enough to see whether a canvas drawn from the cache shows
// what drawing it live shows.
class PaintingDevice final : public RenderDevice {
 public:
  using Pixel = std::array<float, 4>;
  struct Picture final : Texture {
    Picture(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w * h), Pixel{}) {}
    int Width() const override { return width; }
    int Height() const override { return height; }
    int width, height;
    std::vector<Pixel> pixels;
  };

  explicit PaintingDevice(bool offscreen) : _offscreen(offscreen), _screen(kWidth, kHeight) {}

  static constexpr int kWidth = 90, kHeight = 160;
  int PixelWidth() const override { return _screen.width; }
  int PixelHeight() const override { return _screen.height; }
  int WindowWidth() const override { return _screen.width; }
  int WindowHeight() const override { return _screen.height; }
  float Dpi() const override { return 160; }
  int RefreshRate() const override { return 60; }
  bool IsOffscreen() const override { return _offscreen; }
  void SetWindowSize(int width, int height) override {
    _screen.width = width, _screen.height = height;
    _screen.pixels.assign(static_cast<std::size_t>(width * height), Pixel{});
  }
  std::shared_ptr<Texture> CreateTexture(int w, int h, const std::uint8_t*, int) override {
    return std::make_shared<Picture>(w, h);
  }
  void UpdateTexture(Texture& texture, const std::uint8_t*, int) override { texture.MarkContentChanged(); }
  void Clear(const Color& color) override {
    std::fill(Target().pixels.begin(), Target().pixels.end(), Pixel{color.r, color.g, color.b, color.a});
  }
  void DrawQuad(const Texture*, const Quad& quad) override {
    float x0 = quad.corners[0].x, x1 = x0, y0 = quad.corners[0].y, y1 = y0;
    for (const Vector2& p : quad.corners)
      x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    FillRect({x0, y0, x1 - x0, y1 - y0}, quad.tint);
    if (_layer == nullptr) ++liveCalls;
  }
  void FillRect(const Rect& r, const Color& c) override {
    Picture& target = Target();
    for (int y = 0; y < target.height; ++y)
      for (int x = 0; x < target.width; ++x) {
        const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
        if (cx < r.XMin() || cx >= r.XMax() || cy < r.YMin() || cy >= r.YMax() || !InClip(cx, cy)) continue;
        Pixel& d = target.pixels[static_cast<std::size_t>(y * target.width + x)];
        for (int k = 0; k < 3; ++k) d[k] = (&c.r)[k] * c.a + d[k] * (1 - c.a);
        d[3] = _layer ? c.a + d[3] * (1 - c.a) : d[3];
      }
  }
  void DrawGeometry(const Texture*, std::span<const Vertex>, std::span<const int>) override { ++liveCalls; }
  void SetClipRect(const std::optional<Rect>& pixels) override { _clip = pixels; }
  void Present() override {}
  bool SaveScreenshot(const std::string&) override { return false; }
  std::shared_ptr<Texture> CreateLayerTarget(int w, int h) override { return std::make_shared<Picture>(w, h); }
  bool SetLayerTarget(Texture* layer) override {
    _layer = static_cast<Picture*>(layer);
    if (_layer) std::fill(_layer->pixels.begin(), _layer->pixels.end(), Pixel{});
    return true;
  }
  void DrawLayer(const Texture& layer, const Rect& r) override {
    const auto& picture = static_cast<const Picture&>(layer);
    for (int y = 0; y < _screen.height; ++y)
      for (int x = 0; x < _screen.width; ++x) {
        const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
        if (cx < r.XMin() || cx >= r.XMax() || cy < r.YMin() || cy >= r.YMax()) continue;
        const Pixel& s = picture.pixels[static_cast<std::size_t>(y * picture.width + x)];
        Pixel& d = _screen.pixels[static_cast<std::size_t>(y * _screen.width + x)];
        for (int k = 0; k < 3; ++k) d[k] = s[k] + d[k] * (1 - s[3]);
      }
  }

  const Picture& Screen() const { return _screen; }
  int liveCalls = 0;

 private:
  Picture& Target() { return _layer ? *_layer : _screen; }
  bool InClip(float x, float y) const {
    return !_clip || (x >= _clip->XMin() && x < _clip->XMax() && y >= _clip->YMin() && y < _clip->YMax());
  }

  bool _offscreen;
  Picture _screen;
  Picture* _layer = nullptr;
  std::optional<Rect> _clip;
};

// A menu in small: a see-through panel on its shadow, a button on it, a bee that moves
// every frame over the panel and a badge on its ring drawn after the bee, beside its path.
// The panel and the badge cover their pixels about twice, so keeping them pays; a lone
// rectangle would be drawn live.
class CanvasPictureCacheTest : public ui_test::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    auto device = std::make_unique<PaintingDevice>(false);
    _window = device.get();
    Renderer().SetDevice(std::move(device));
    _shadow = Panel("Shadow", {2, -2}, {70, 120}, {0, 0, 0, 0.3f});
    _panel = Panel("Panel", {0, 0}, {70, 120}, {0.9f, 0.8f, 0.5f, 0.7f});
    _button = Panel("Button", {0, -20}, {40, 16}, {0.2f, 0.5f, 0.9f, 0.9f}, _panel);
    _bee = Panel("Bee", {-30, 40}, {12, 12}, {1, 0.8f, 0.1f, 0.8f});
    _ring = Panel("Badge Ring", {30, 60}, {16, 16}, {1, 1, 1, 0.5f});
    _badge = Panel("Badge", {30, 60}, {16, 16}, {0.9f, 0.2f, 0.2f, 0.6f});
  }

  engine::Renderer& Renderer() { return Engine().Module<engine::Renderer>(); }
  engine::UiModule& Ui() { return *engine::UiModule::Find(); }
  const engine::CanvasPictureCache& Cache() { return Ui().Pictures(); }

  engine::RectTransform* Panel(const std::string& name, Vector2 at, Vector2 size, Color color,
                               engine::Transform* parent = nullptr) {
    engine::RectTransform* rect = MakePanel(name, at, size, parent);
    rect->GetGameObject()->GetComponent<engine::Image>()->SetColor(color);
    return rect;
  }

  // Frames in which the bee moves (or, with `beeMoves` off, everything holds still).
  void Play(int frames, bool beeMoves = true) {
    for (int i = 0; i < frames; ++i) {
      if (beeMoves) _bee->SetAnchoredPosition({-30.0f + static_cast<float>(++_beeStep % 40), 40});
      Step();
    }
  }

  // The largest difference of any channel between the window's picture (the renderer's
  // frame, from the cache) and the same canvases painted live on an offscreen device.
  float LargestDifferenceFromLive() {
    PaintingDevice live(true);
    live.SetWindowSize(_window->PixelWidth(), _window->PixelHeight());
    live.Clear(Color::Black());
    Ui().Draw(live);
    float largest = 0;
    for (std::size_t i = 0; i < live.Screen().pixels.size(); ++i)
      for (int k = 0; k < 3; ++k)
        largest = std::max(largest, std::fabs(live.Screen().pixels[i][k] - _window->Screen().pixels[i][k]));
    return largest;
  }

  PaintingDevice* _window = nullptr;
  engine::RectTransform *_shadow = nullptr, *_ring = nullptr, *_panel = nullptr, *_button = nullptr, *_bee = nullptr,
                        *_badge = nullptr;
  int _beeStep = 0;
};

TEST_F(CanvasPictureCacheTest, StillPanelsComeFromThePictureAndLookAsDrawnLive) {
  Play(45);
  // The panel with its shadow and button, and the badge the bee never reaches, are in the
  // picture; the bee is drawn live over it.
  EXPECT_EQ(5u, Cache().CachedCount());
  EXPECT_EQ(1, Cache().Redraws());
  _window->liveCalls = 0;
  Play(10);
  EXPECT_EQ(10, _window->liveCalls);
  EXPECT_LT(LargestDifferenceFromLive(), 1e-5f);
  EXPECT_GT(Renderer().TextureBytes(), Cache().TextureBytes());
  EXPECT_GT(Cache().TextureBytes(), 0u);
}

// Every change to something in the picture shows in the very frame it is made.
TEST_F(CanvasPictureCacheTest, ChangesShowAtOnce) {
  auto image = [](engine::RectTransform* rect) { return rect->GetGameObject()->GetComponent<engine::Image>(); };
  const std::vector<std::pair<std::string, std::function<void()>>> changes{
      {"the panel moves",
       [&] {
         _panel->SetAnchoredPosition({4, 3});
       }},
      {"the button takes another colour",
       [&] {
         image(_button)->SetColor({0.1f, 0.9f, 0.1f, 1});
       }},
      {"the button is pressed",
       [&] {
         image(_button)->SetStateTint({0.6f, 0.6f, 0.6f, 1});
       }},
      {"the button is hidden", [&] { _button->GetGameObject()->SetActive(false); }},
      {"the button shows again", [&] { _button->GetGameObject()->SetActive(true); }},
      {"the button's image is turned off", [&] { image(_button)->SetEnabled(false); }},
      {"the panel grows",
       [&] {
         image(_button)->SetEnabled(true), _panel->SetSizeDelta({80, 140});
       }},
      {"the badge goes before the bee", [&] { _badge->SetSiblingIndex(0); }},
      {"the bee flies onto the badge",
       [&] {
         _bee->SetAnchoredPosition({30, 58});
       }},
      {"the window is resized", [&] { _window->SetWindowSize(100, 150); }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    Play(40);
    ASSERT_GT(Cache().CachedCount(), 0u);
    const std::vector<PaintingDevice::Pixel> before = _window->Screen().pixels;
    change();
    Step();
    EXPECT_LT(LargestDifferenceFromLive(), 1e-5f);
    EXPECT_NE(before, _window->Screen().pixels);
  }
}

TEST_F(CanvasPictureCacheTest, APartThatChangesEveryFrameStaysLiveAndIsNeverRedrawn) {
  _bee->SetSiblingIndex(0);  // painted first, under everything it flies through
  Play(120);
  EXPECT_EQ(0u, Cache().CachedCount());
  EXPECT_EQ(0, Cache().Redraws());
  EXPECT_LT(LargestDifferenceFromLive(), 1e-5f);
}

// Laying the picture over the screen costs a fill of its own: panels that barely cover
// one another are cheaper drawn as they are.
TEST_F(CanvasPictureCacheTest, PanelsThatDoNotPileUpAreDrawnLive) {
  _shadow->GetGameObject()->SetActive(false);
  _ring->GetGameObject()->SetActive(false);
  Play(45);
  EXPECT_EQ(0u, Cache().CachedCount());
  EXPECT_EQ(0, Cache().Redraws());
}

TEST_F(CanvasPictureCacheTest, WithoutCachingEveryCallIsLive) {
  Renderer().SetLayerCaching(false);
  Play(45, false);
  EXPECT_EQ(0u, Cache().CachedCount());
  _window->liveCalls = 0;
  Play(1, false);
  EXPECT_EQ(6, _window->liveCalls);
}

}  // namespace
