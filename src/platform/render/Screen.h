#pragma once

namespace engine {

// The screen the game draws on: size in pixels (the window's picture), dots per inch,
// and the display's current resolution and refresh rate (the whole display's mode). The
// renderer keeps it up to date from its device; with no device (headless runs without a
// picture) it reads as the layout size the program set (SetLayoutSize) at 160 dpi and
// 60 Hz. Screen positions are pixels from the bottom-left corner, y upwards.
class Screen {
 public:
  struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;
  };

  static int Width() { return _width; }
  static int Height() { return _height; }
  static float Dpi() { return _dpi; }
  static Resolution CurrentResolution() { return _resolution; }

  // Renderer side.
  static void Set(int width, int height, float dpi, Resolution display) {
    _width = width > 0 ? width : 1;
    _height = height > 0 ? height : 1;
    _dpi = dpi;
    _resolution = display;
  }
  // A screen that fills its display (a phone, an offscreen picture).
  static void Set(int width, int height, float dpi, int refreshRate) {
    Set(width, height, dpi, Resolution{width, height, refreshRate});
  }
  static void Reset() { Set(_layoutWidth, _layoutHeight, kDefaultDpi, kDefaultRefreshRate); }

  // The screen the program's scenes are laid out for (the app's setting): the size a
  // window opens at, the picture of a headless run, and the shape cameras keep unless
  // told otherwise. Kept across engines.
  static void SetLayoutSize(int width, int height) {
    _layoutWidth = width > 0 ? width : 1;
    _layoutHeight = height > 0 ? height : 1;
    Reset();
  }
  static int LayoutWidth() { return _layoutWidth; }
  static int LayoutHeight() { return _layoutHeight; }
  static float LayoutAspect() { return static_cast<float>(_layoutWidth) / static_cast<float>(_layoutHeight); }

  static constexpr float kDefaultDpi = 160.0f;
  static constexpr int kDefaultRefreshRate = 60;

 private:
  // Until the program says otherwise, a plain desktop window. Constants only, so all
  // of this is set before any code runs and a program may set its layout before main.
  static constexpr int kUnsetLayoutWidth = 640;
  static constexpr int kUnsetLayoutHeight = 480;
  static inline int _layoutWidth = kUnsetLayoutWidth;
  static inline int _layoutHeight = kUnsetLayoutHeight;
  static inline int _width = kUnsetLayoutWidth;
  static inline int _height = kUnsetLayoutHeight;
  static inline float _dpi = kDefaultDpi;
  static inline Resolution _resolution{kUnsetLayoutWidth, kUnsetLayoutHeight, kDefaultRefreshRate};
};

}  // namespace engine
