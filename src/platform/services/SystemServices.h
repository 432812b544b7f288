#pragma once

#include <string>
#include <string_view>

#include "platform/core/Rect.h"

namespace engine {

// What the game needs of the system around it, apart from the picture, the sound and
// the input devices: the window system, the clipboard, text entry, the browser, the
// network, the vibrator and the folder for the game's private files. The SDL backend
// (services/sdl) serves a game in a window; the null backend (services/null) serves
// runs without a display, and keeps everything in the process. Both read the desktop's
// own network interfaces. `Application`, `Clipboard` and `OnScreenKeyboard` reach the
// system only through the backend the program installed.
class SystemServices {
 public:
  enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

  virtual ~SystemServices() = default;

  // ---- the window system ------------------------------------------------------
  // Whether the player sees a window (false for offscreen and headless runs).
  virtual bool HasDisplay() const = 0;
  // Asks the window system to end the program: a window gets a quit event.
  virtual void RequestQuit() = 0;

  // ---- the clipboard ----------------------------------------------------------
  virtual void SetClipboardText(const std::string& text) = 0;
  virtual std::string ClipboardText() = 0;

  // ---- text entry -------------------------------------------------------------
  // Text typed from now on arrives as text events; a phone shows its keyboard so that
  // `area` (pixels, top-left origin: the field being edited) stays in view.
  virtual void StartTextInput(const Rect& area) = 0;
  virtual void StopTextInput() = 0;

  // ---- the browser ------------------------------------------------------------
  // Opens an address the caller has already checked. False with `error` set when the
  // system could not.
  virtual bool OpenUrl(const std::string& url, std::string& error) = 0;

  // ---- the network ------------------------------------------------------------
  // Whether the device has a network it could reach the internet through, and which:
  // a phone tells its mobile data from Wi-Fi; a desktop's network counts as the
  // local-area one. Asked when the game is about to request something (an ad), not
  // every frame.
  virtual NetworkReachability InternetReachability() = 0;

  // ---- the vibrator -------------------------------------------------------------
  // Shakes the device for a moment (a phone's vibrator; a desktop has none and says so
  // in the log).
  virtual void Vibrate() = 0;

  // ---- messages ---------------------------------------------------------------
  // Shows a problem in a box the player closes (a designer's file refused on reload). A
  // system without a display shows nothing: the caller logs the message as well.
  virtual void ShowErrorMessage(const std::string& /*title*/, const std::string& /*text*/) {}

  // ---- files ------------------------------------------------------------------
  // The folder for `productName`'s private files, made when missing, without a trailing
  // separator. Empty with `error` set when there is none.
  virtual std::string PrivateDataFolder(std::string_view productName, std::string& error) = 0;
};

}  // namespace engine
