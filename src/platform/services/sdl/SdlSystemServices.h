#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/services/SystemServices.h"

namespace engine {

// The system as SDL2 reaches it: the desktop's (or phone's) clipboard, text input and
// on-screen keyboard, browser and per-user data folder, and SDL's quit event. What SDL
// does not reach is the desktop's own: the network from its interfaces, and a vibration
// only a log line (a phone's backend drives its vibrator). Open it after SDL_Init of
// video and events.
class SdlSystemServices final : public SystemServices {
 public:
  // Null when SDL's video has no real display (the offscreen or dummy driver, or not
  // started): such a run takes the null backend.
  static std::unique_ptr<SdlSystemServices> OpenIfDisplayed();

  bool HasDisplay() const override { return true; }
  void RequestQuit() override;

  void SetClipboardText(const std::string& text) override;
  std::string ClipboardText() override;

  void StartTextInput(const Rect& area) override;
  void StopTextInput() override;

  bool OpenUrl(const std::string& url, std::string& error) override;

  NetworkReachability InternetReachability() override;
  void Vibrate() override;

  std::string PrivateDataFolder(std::string_view productName, std::string& error) override;
  void ShowErrorMessage(const std::string& title, const std::string& text) override;

 private:
  SdlSystemServices() = default;
};

}  // namespace engine
