#pragma once

#include <string>
#include <string_view>

#include "platform/services/SystemServices.h"

namespace engine {

// The system of runs without a display (headless runs, tests): no window system is
// touched. The clipboard is a copy inside the process, so copy and paste still work
// within the game; text entry is only remembered; an address is "opened" by doing
// nothing (the application records every address it is asked to open). What the desktop
// itself answers is the desktop's: the network is read from its interfaces, a vibration
// is a log line, and private files go where the desktop keeps them ($XDG_DATA_HOME, else
// ~/.local/share), the same folder a window's run uses on Linux, so a headless run sees
// the player's save.
class NullSystemServices final : public SystemServices {
 public:
  bool HasDisplay() const override { return false; }
  void RequestQuit() override {}

  void SetClipboardText(const std::string& text) override { _clipboard = text; }
  std::string ClipboardText() override { return _clipboard; }

  void StartTextInput(const Rect& area) override {
    _textInput = true;
    _textInputArea = area;
  }
  void StopTextInput() override { _textInput = false; }
  bool TextInputActive() const { return _textInput; }
  const Rect& TextInputArea() const { return _textInputArea; }

  bool OpenUrl(const std::string&, std::string&) override { return true; }

  NetworkReachability InternetReachability() override;
  void Vibrate() override;

  std::string PrivateDataFolder(std::string_view productName, std::string& error) override;

 private:
  std::string _clipboard;
  bool _textInput = false;
  Rect _textInputArea;
};

}  // namespace engine
