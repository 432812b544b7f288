/*
 * Counts frames and, once per interval of real time, turns the count into a frame rate, a running
 * mean and colour choices, then rebuilds the whole panel text in one reused string. `Awake` makes
 * the panel and reads the device facts once, since they are only printed afterwards. `Update` does
 * the counting and calls `Refresh`, which must choose the colours before `BuildText` reads them
 * and resets the count last. Clicking the panel moves it through the `DebugController` on the same
 * object.
 */
#include "game/debug/DebugFPS.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/services/Application.h"
#include "platform/services/SystemInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

using Anchor = DebugController::AnchorType;

constexpr double BytesPerMegabyte = 1048576.0;
// Floor for rates used as divisors: a rate of 0 gives 1000 / 0.00001 = 100000000 ms instead of
// infinity.
constexpr double SmallestRate = 0.00001;
// Far below anything the panel shows: 59.9999999 is lifted over 60, while 59.9 still floors to 59.
constexpr double MeanTolerance = 1e-6;

void AppendInt(std::string& out, long long value) {
  // The longest 64-bit value takes 20 characters with its sign, so the conversion cannot run out
  // of room and its error code is not checked.
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

// The shortest form that reads back as the same number: 4.5, 6, 0.25.
void AppendShortest(std::string& out, float value) {
  char digits[32];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

DebugFPS::DeviceFacts ReadDeviceFacts() {
  DebugFPS::DeviceFacts facts;
  facts.operatingSystem = engine::SystemInfo::OperatingSystem();
  facts.platformName = engine::Application::PlatformName(engine::Application::Platform());
  facts.processorType = engine::SystemInfo::ProcessorType();
  facts.processorCount = engine::SystemInfo::ProcessorCount();
  facts.systemMemorySize = engine::SystemInfo::SystemMemorySize();
  facts.deviceModel = engine::SystemInfo::DeviceModel();
  const engine::Renderer* renderer = engine::Renderer::Find();
  // Without a renderer or device the graphics texts stay empty and the numbers 0, which
  // `AppendDeviceLines` prints as "N/A" for shader level and video memory.
  if (renderer != nullptr && renderer->Device() != nullptr) {
    const engine::RenderDevice::GraphicsFacts graphics = renderer->Device()->Graphics();
    facts.graphicsDeviceName = graphics.deviceName;
    facts.graphicsDeviceVersion = graphics.deviceVersion;
    facts.graphicsDeviceType = graphics.apiName;
    facts.graphicsShaderLevel = graphics.shaderLevel;
    facts.graphicsMemorySize = graphics.memoryMegabytes;
  }
  return facts;
}

}  // namespace

void DebugFPS::DeclareFields(engine::Fields<DebugFPS>& fields) {
  using F = DebugFPS;
  HF_FIELD(_anchor);
  HF_FIELD(_fontAsset).Font();
  HF_FIELD(_updateInterval).Min(0.01);
  HF_FIELD(_goodColor);
  HF_FIELD(_warningColor);
  HF_FIELD(_errorColor);
  HF_FIELD(_deviceColor);
  HF_FIELD(_primaryFontSize).Min(0.1);
  HF_FIELD(_secondaryFontSize).Min(0.1);
  HF_FIELD(_fpsData);
  HF_FIELD(_memory);
  HF_FIELD(_platform);
  HF_FIELD(_cpuModel);
  HF_FIELD(_gpuModel);
  HF_FIELD(_gpuApi);
  HF_FIELD(_gpuSpec);
  HF_FIELD(_ramSize);
  HF_FIELD(_screenData);
  HF_FIELD(_deviceModel);
  fields.Action("ChangeAnchorPosition", &F::ChangeAnchorPosition);
}

// ---- number forms ------------------------------------------------------------

void DebugFPS::AppendWhole(std::string& out, double value) {
  // Halves round away from zero, so 59.5 gives "60"; 0.4 rounds to 0 and leaves `out` untouched.
  const long long rounded = std::llround(value);
  if (rounded != 0) AppendInt(out, rounded);
}

void DebugFPS::AppendUpToTwoDecimals(std::string& out, double value) {
  char digits[64];
  const auto result = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 2);
  // A number too long for the buffer is left out rather than written cut off.
  if (result.ec != std::errc()) return;
  // The fixed form always carries two decimals, so stripping zeros stops at the point at the
  // latest and whole digits survive: "100.00" becomes "100." and then "100", "2.50" becomes "2.5".
  std::string_view text(digits, static_cast<size_t>(result.ptr - digits));
  while (text.back() == '0') text.remove_suffix(1);
  if (text.back() == '.') text.remove_suffix(1);
  // The sign is set aside so that the leading zero can be dropped behind it: -0.25 ends as "-.25".
  // It is put back only after the zero test, so -0.001, which prints as "-0.00", writes nothing
  // instead of a lone minus.
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  if (text.size() > 1 && text.front() == '0') text.remove_prefix(1);  // "0.5" reads ".5"
  if (text.empty() || text == "0") return;
  if (negative) out += '-';
  out.append(text);
}

void DebugFPS::AppendShaderLevel(std::string& out, int level) {
  // Both parts must be single digits, as each is written as one character: 45 splits into 4 and 5.
  if (level < 10 || level > 99) {
    out.append("N/A");
    return;
  }
  out += static_cast<char>('0' + level / 10);
  out += '.';
  out += static_cast<char>('0' + level % 10);
}

// Returns a pointer to a member, not to a string, so a copied panel reads its own colours and an
// edited tag is picked up by the next text. The limits belong to the better class: exactly 10 is a
// warning, exactly 30 is good.
DebugFPS::ColorField DebugFPS::FrameRateColorField(double fps) {
  if (fps < 10.0) return &DebugFPS::_errorColor;
  if (fps < 30.0) return &DebugFPS::_warningColor;
  return &DebugFPS::_goodColor;
}

// Here the limits belong to the worse class: exactly 25 MB is a warning, exactly 50 MB an error.
DebugFPS::ColorField DebugFPS::MemoryColorField(double megabytes) {
  if (megabytes < 25.0) return &DebugFPS::_goodColor;
  if (megabytes < 50.0) return &DebugFPS::_warningColor;
  return &DebugFPS::_errorColor;
}

// ---- the panel -----------------------------------------------------------------

void DebugFPS::Awake() {
  // A panel that already exists is kept, so a second call neither builds another nor adds a second
  // click listener.
  if (!Enabled() || _panel.rectTransform) return;
  _previousAnchor = _anchor;
  // Replaces whatever `SetDeviceFacts` stored before, so facts supplied from outside must be set
  // after this.
  _device = ReadDeviceFacts();
  // Room for every line, so a refresh writes into the same buffer.
  _stringBuilder.reserve(1024);
  _panel = DebugContentPanel::Make(*GetGameObject(), "Debug FPS", _fontAsset, _primaryFontSize,
                                   GetComponent<DebugController>(), _anchor);
  if (engine::Button* button = _panel.button.Get()) {
    // The listener captures a `Ref` instead of `this` and checks it at each click.
    engine::Ref<DebugFPS> self(this);
    _clickListener = button->OnClick().AddListener([self] {
      if (DebugFPS* panel = self.Get()) panel->ChangeAnchorPosition();
    });
  }
}

void DebugFPS::OnDestroy() {
  if (engine::Button* button = _panel.button.Get()) button->OnClick().RemoveListener(_clickListener);
}

// From the top left, the anchor becomes the top right, and the host realigns the label, moves the
// rect and hides the old panel if nothing else is in it. Centre anchors return before the host is
// asked. Without a `DebugController` on the object only the stored anchor changes.
void DebugFPS::ChangeAnchorPosition() {
  switch (_anchor) {
    case Anchor::TopLeft:
      _anchor = Anchor::TopRight;
      break;
    case Anchor::TopRight:
      _anchor = Anchor::TopLeft;
      break;
    case Anchor::BottomLeft:
      _anchor = Anchor::BottomRight;
      break;
    case Anchor::BottomRight:
      _anchor = Anchor::BottomLeft;
      break;
    case Anchor::TopCenter:
    case Anchor::BottomCenter:
      return;
  }
  // The player touched it to get it out of the way: it goes where its anchor now says.
  if (DebugController* host = GetComponent<DebugController>()) host->SetAnchorPosition(_anchor, Rect(), Label());
}

void DebugFPS::Update() {
  engine::Text* label = Label();
  if (!label) return;
  // Set every frame, so a changed size field shows without waiting for the next refresh.
  label->SetFontSize(_primaryFontSize);
  // Counted before the time test, so the frame that triggers a refresh belongs to the interval it
  // closes.
  ++_frames;
  const double now = engine::Time::RealtimeSinceStartup();
  // Passing this test means that more time than the interval has gone by, which keeps the divisor
  // in `Refresh` above zero.
  if (now <= _lastInterval + _updateInterval) return;
  Refresh(now);
}

void DebugFPS::Refresh(double now) {
  // 60 frames in 1.2 seconds give 50 per second and 20 ms a frame.
  const double fps = _frames / (now - _lastInterval);
  const double ms = 1000.0 / std::max(fps, SmallestRate);
  // The mean weighs each refresh equally, whatever its length: readings of 60 and 30 give 45, and
  // so 22.22 ms.
  _framesAvg += fps;
  ++_framesAvgTick;
  // The whole part of the mean; a hair is added first, as summed frame times make a
  // steady 60 come out at 59.9999999 and the panel would read 59.
  const double avg = std::floor(_framesAvg / _framesAvgTick + MeanTolerance);
  const double avgMs = 1000.0 / std::max(avg, SmallestRate);
  _fpsColor = FrameRateColorField(fps);
  _fpsAvgColor = FrameRateColorField(avg);
  _memColor = MemoryColorField(static_cast<double>(engine::SystemInfo::TotalReservedMemory()) / BytesPerMegabyte);
  BuildText(fps, ms, avg, avgMs);
  if (engine::Text* label = Label()) label->SetText(_stringBuilder);
  _frames = 0;
  _lastInterval = now;
}

void DebugFPS::BuildText(double fps, double ms, double avg, double avgMs) {
  std::string& out = _stringBuilder;
  out.clear();
  // Bold is used only when no font asset is named.
  const bool bold = _fontAsset.empty();
  if (bold) out.append("<b>");
  if (_fpsData) {
    out.append(this->*_fpsColor).append("FPS: ");
    AppendWhole(out, fps);
    out.append(" [");
    AppendUpToTwoDecimals(out, ms);
    out.append(" MS]\n");
    out.append(this->*_fpsAvgColor).append("AVG: ");
    AppendWhole(out, avg);
    out.append(" [");
    AppendUpToTwoDecimals(out, avgMs);
    out.append(" MS]\n");
  }
  if (_memory) {
    out.append(this->*_memColor).append("MEM TOTAL: ");
    AppendUpToTwoDecimals(out, static_cast<double>(engine::SystemInfo::TotalReservedMemory()) / BytesPerMegabyte);
    out.append(" MB\n");
    out.append(this->*_memColor).append("MEM ALLOC: ");
    AppendUpToTwoDecimals(out, static_cast<double>(engine::SystemInfo::TotalAllocatedMemory()) / BytesPerMegabyte);
    out.append(" MB\n");
    AppendDrawingLines();
  }
  // One colour and one size tag cover all the device lines, so `AppendDeviceLines` writes plain
  // text.
  out.append(_deviceColor).append("<size=");
  AppendShortest(out, _secondaryFontSize);
  out.append(">");
  AppendDeviceLines();
  if (bold) out.append("</b>");
}

// What the pictures cost: the textures held, and how many screens' worth of pixels the
// last frame filled (a pixel drawn over three times counts three times).
void DebugFPS::AppendDrawingLines() {
  const engine::Renderer* renderer = engine::Renderer::Find();
  if (renderer == nullptr || renderer->Device() == nullptr) return;
  std::string& out = _stringBuilder;
  out.append(_deviceColor).append("MEM TEXTURES: ");
  AppendUpToTwoDecimals(out, static_cast<double>(renderer->TextureBytes()) / BytesPerMegabyte);
  out.append(" MB\n");
  out.append(_deviceColor).append("FILL: ");
  AppendUpToTwoDecimals(out, renderer->FillRatio());
  out.append(" SCREENS\n");
}

void DebugFPS::AppendDeviceLines() {
  std::string& out = _stringBuilder;
  const DeviceFacts& d = _device;
  if (_platform) out.append("OS: ").append(d.operatingSystem).append(" [").append(d.platformName).append("]\n");
  if (_cpuModel) {
    out.append("CPU: ").append(d.processorType).append(" [");
    AppendInt(out, d.processorCount);
    out.append(" cores]\n");
  }
  if (_gpuModel) out.append("GPU: ").append(d.graphicsDeviceName).append("\n");
  if (_gpuApi)
    out.append("GPU: ").append(d.graphicsDeviceVersion).append(" [").append(d.graphicsDeviceType).append("]\n");
  if (_gpuSpec) {
    out.append("GPU: SM: ");
    AppendShaderLevel(out, d.graphicsShaderLevel);
    out.append(", VRAM: ");
    // Unknown video memory reads "N/A" because the line is shared with the shader level; unknown
    // system memory drops its whole line.
    if (d.graphicsMemorySize > 0) {
      AppendInt(out, d.graphicsMemorySize);
      out.append(" MB\n");
    } else {
      out.append("N/A\n");
    }
  }
  if (_ramSize && d.systemMemorySize > 0) {
    out.append("RAM: ");
    AppendInt(out, d.systemMemorySize);
    out.append(" MB\n");
  }
  if (_screenData) {
    // Resolution and window size are read at each refresh rather than kept in `_device`, as they
    // can change while the game runs.
    const engine::Screen::Resolution resolution = engine::Screen::CurrentResolution();
    out.append("SCR: ");
    AppendInt(out, resolution.width);
    out.append("x");
    AppendInt(out, resolution.height);
    out.append("@");
    AppendInt(out, resolution.refreshRate);
    out.append("Hz [window size: ");
    AppendInt(out, engine::Screen::Width());
    out.append("x");
    AppendInt(out, engine::Screen::Height());
    if (engine::Screen::Dpi() > 0.0f) {
      out.append(", DPI: ");
      AppendUpToTwoDecimals(out, engine::Screen::Dpi());
    }
    out.append("]\n");
  }
  if (_deviceModel) out.append("Model: ").append(d.deviceModel).append("\n");
}

}  // namespace game
