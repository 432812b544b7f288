#pragma once

#include <string>
#include <string_view>

#include "game/debug/DebugContentPanel.h"
#include "game/debug/DebugController.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Component.h"
#include "platform/scene/Fields.h"

namespace game {

// The overlay's performance panel: frame rate and frame time, their running average,
// the memory the game holds and, by switch, facts of the device. Its text is rebuilt
// once per `_updateInterval` seconds of real time; between refreshes a frame only
// counts itself. Touching it moves it to the other side of its edge.
class DebugFPS : public engine::Cloneable<DebugFPS, engine::Behaviour> {
 public:
  HF_DESIGNER_FIELDS(DebugFPS);

  // What the device tells about itself; empty texts and zeros where it tells nothing.
  struct DeviceFacts {
    std::string operatingSystem;
    std::string platformName;
    std::string processorType;
    int processorCount = 0;
    std::string graphicsDeviceName;
    std::string graphicsDeviceVersion;
    std::string graphicsDeviceType;
    int graphicsShaderLevel = 0;
    int graphicsMemorySize = 0;  // MB
    int systemMemorySize = 0;    // MB
    std::string deviceModel;
  };

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Left and right swap along the same edge; the centres stay.
  void ChangeAnchorPosition();

  DebugController::AnchorType Anchor() const { return _anchor; }
  engine::Text* Label() const { return _panel.text.Get(); }
  engine::RectTransform* Rect() const { return _panel.rectTransform.Get(); }
  int Refreshes() const { return _framesAvgTick; }
  void SetDeviceFacts(DeviceFacts facts) { _device = std::move(facts); }

  // Number forms of the panel. Whole: rounded, "60". Up to two decimals: "16.67",
  // "2.5", ".25". Zero is written as nothing in both.
  static void AppendWhole(std::string& out, double value);
  static void AppendUpToTwoDecimals(std::string& out, double value);
  // 45 reads "4.5"; a level below 10 or above 99 reads "N/A".
  static void AppendShaderLevel(std::string& out, int level);
  // The colour tag of a frame rate: error below 10, warning below 30, else good.
  const std::string& FrameRateColor(double fps) const { return this->*FrameRateColorField(fps); }
  // Of the memory held: good under 25 MB, warning under 50 MB, else error.
  const std::string& MemoryColor(double megabytes) const { return this->*MemoryColorField(megabytes); }

 private:
  void Refresh(double now);
  void BuildText(double fps, double ms, double avg, double avgMs);
  void AppendDeviceLines();
  void AppendDrawingLines();
  using ColorField = std::string DebugFPS::*;
  static ColorField FrameRateColorField(double fps);
  static ColorField MemoryColorField(double megabytes);

  DebugController::AnchorType _anchor = DebugController::AnchorType::TopLeft;
  DebugController::AnchorType _previousAnchor = DebugController::AnchorType::TopLeft;
  std::string _fontAsset;
  float _updateInterval = 1.0f;
  double _lastInterval = 0.0;
  int _frames = 0;
  std::string _goodColor = "<#5BF96FFF>";
  std::string _warningColor = "<#ECE058FF>";
  std::string _errorColor = "<#F95B5BFF>";
  std::string _deviceColor = "<#C3C3C3FF>";
  // The colours chosen at the last refresh, as fields of this panel.
  ColorField _fpsColor = &DebugFPS::_goodColor;
  ColorField _fpsAvgColor = &DebugFPS::_goodColor;
  ColorField _memColor = &DebugFPS::_goodColor;
  double _framesAvg = 0.0;
  int _framesAvgTick = 0;
  float _primaryFontSize = 4.5f;
  float _secondaryFontSize = 4.5f;
  bool _fpsData = true;
  bool _memory = true;
  bool _platform = false;
  bool _cpuModel = false;
  bool _gpuModel = false;
  bool _gpuApi = false;
  bool _gpuSpec = false;
  bool _ramSize = false;
  bool _screenData = false;
  bool _deviceModel = false;
  DebugContentPanel _panel;
  std::string _stringBuilder;
  DeviceFacts _device;
  int _clickListener = 0;
};

}  // namespace game
