#pragma once

namespace engine {

// The screen the game draws on: size in pixels (the window's picture), dots per inch,
// and the display's current resolution and refresh rate (the whole display's mode). The renderer keeps it up to date
// from its device; with no device (headless runs without a picture) it reads as a 450 x 800 phone at 160 dpi and 60 Hz.
// Screen positions are pixels from the bottom-left corner, y upwards.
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
  static void Reset() { Set(kDefaultWidth, kDefaultHeight, kDefaultDpi, kDefaultRefreshRate); }

  static constexpr int kDefaultWidth = 450;
  static constexpr int kDefaultHeight = 800;
  static constexpr float kDefaultDpi = 160.0f;
  static constexpr int kDefaultRefreshRate = 60;

 private:
  static inline int _width = kDefaultWidth;
  static inline int _height = kDefaultHeight;
  static inline float _dpi = kDefaultDpi;
  static inline Resolution _resolution{kDefaultWidth, kDefaultHeight, kDefaultRefreshRate};
};

}  // namespace engine
