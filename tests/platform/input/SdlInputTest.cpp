/*
 * Checks the translation from SDL events to the engine's input. Small builders fill in SDL events
 * by hand, HandleEvent translates them and pushes the result, and a Step makes it readable through
 * Input. The return value tells whether the event was used. Positions flip vertically on the way,
 * since SDL measures y from the top and the engine from the bottom.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "InputTestFixture.h"
#include "platform/input/sdl/SdlInput.h"

using namespace engine;

namespace {

// Events as SDL reports them without a window (windowID 0), so the input module's
// screen size gives the pixel scale: 400 x 800.
class SdlInputTest : public InputTestFixture {
 protected:
  // The expected positions below depend on this size; it is set after the base fixture has done
  // its own set-up.
  void SetUp() override {
    InputTestFixture::SetUp();
    Module().SetScreenSize(400, 800);
  }

  // The which field names the mouse, and SDL puts a special value there for a mouse it emulates
  // from touches.
  static SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  // state is the mask of buttons held during the motion, which decides whether the motion is a
  // drag.
  static SDL_Event MouseMotion(int x, int y, Uint32 state) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.state = state;
    e.motion.x = x;
    e.motion.y = y;
    return e;
  }
  // SDL gives finger positions as fractions of the window from 0 to 1, unlike the pixels of mouse
  // events.
  static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 3) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  static SDL_Event KeyEvent(Uint32 type, SDL_Keycode sym, SDL_Scancode scancode, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.type = type;
    e.key.repeat = repeat;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = scancode;
    return e;
  }
};

TEST_F(SdlInputTest, TheLeftMouseButtonIsTheFirstFingerWithYFromTheBottom) {
  EXPECT_TRUE(SdlInput::HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 200)));
  Step();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Phase0(), TouchPhase::Began);
  // 200 from the top of an 800 high screen is 600 from the bottom.
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 600));

  EXPECT_FALSE(SdlInput::HandleEvent(MouseMotion(300, 300, 0)));  // hovering is not a touch
  EXPECT_TRUE(SdlInput::HandleEvent(MouseMotion(120, 150, SDL_BUTTON_LMASK)));
  Step();
  EXPECT_EQ(Phase0(), TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(120, 650));

  // Another button's release must not end the touch held by the left one.
  EXPECT_FALSE(SdlInput::HandleEvent(MouseButton(SDL_MOUSEBUTTONUP, 0, 0, 0, SDL_BUTTON_RIGHT)));
  SdlInput::HandleEvent(MouseButton(SDL_MOUSEBUTTONUP, 120, 150));
  Step();
  EXPECT_EQ(Phase0(), TouchPhase::Ended);
}

TEST_F(SdlInputTest, TouchScreenFingersCountOnceEvenWhenSdlAlsoEmulatesTheMouse) {
  SdlInput::HandleEvent(Finger(SDL_FINGERDOWN, 11, 0.25f, 0.25f));
  // SDL's mouse made up from that finger, and a finger made up from the mouse.
  EXPECT_FALSE(SdlInput::HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 200, SDL_TOUCH_MOUSEID)));
  // Both made-up events are refused, otherwise one physical press would count as two touches.
  EXPECT_FALSE(SdlInput::HandleEvent(Finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)));
  // Finger ids are unique only within a device, so device and finger together identify a touch.
  SdlInput::HandleEvent(Finger(SDL_FINGERDOWN, 11, 0.75f, 0.5f, 4));  // same finger id, another device
  Step();
  ASSERT_EQ(Input::TouchCount(), 2);
  // A quarter of 400 is 100, and a quarter of 800 from the top leaves 600. The other finger lands
  // at 300 and 400.
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 600));
  EXPECT_EQ(Input::GetTouch(1).position, Vector2(300, 400));

  // Comes from the default device 3, so it ends the first touch and leaves its namesake on device
  // 4 resting.
  SdlInput::HandleEvent(Finger(SDL_FINGERUP, 11, 0.25f, 0.25f));
  Step();
  EXPECT_EQ(Phase0(), TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
}

TEST_F(SdlInputTest, EscapeAndTheAndroidBackButtonAreTheBackKey) {
  struct Case {
    SDL_Keycode sym;
    SDL_Scancode scancode;
  };
  // The last case has no usable key symbol, so the scancode alone must be enough to recognise the
  // button.
  for (const Case& c : {Case{SDLK_ESCAPE, SDL_SCANCODE_ESCAPE}, Case{SDLK_AC_BACK, SDL_SCANCODE_AC_BACK},
                        Case{SDLK_UNKNOWN, SDL_SCANCODE_AC_BACK}}) {
    SCOPED_TRACE(c.sym);
    EXPECT_TRUE(SdlInput::HandleEvent(KeyEvent(SDL_KEYDOWN, c.sym, c.scancode)));
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    SdlInput::HandleEvent(KeyEvent(SDL_KEYDOWN, c.sym, c.scancode, 1));  // auto-repeat
    // The release also prepares the next case: with the key still held, its press would not count
    // as new.
    SdlInput::HandleEvent(KeyEvent(SDL_KEYUP, c.sym, c.scancode));
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  }
  // A key without a mapping is reported as unused.
  EXPECT_FALSE(SdlInput::HandleEvent(KeyEvent(SDL_KEYDOWN, SDLK_F13, SDL_SCANCODE_F13)));
}

TEST_F(SdlInputTest, LosingTheWindowFocusCancelsTheHeldMouse) {
  SdlInput::HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
  Step();
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  // The release may go to another window once focus is lost, so the touch has to be closed here.
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  EXPECT_TRUE(SdlInput::HandleEvent(focus));
  Step();
  EXPECT_EQ(Phase0(), TouchPhase::Canceled);
}

TEST_F(SdlInputTest, TypedTextReachesTheInputString) {
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // SDL keeps typed text in a fixed array inside the event, so the copy is bounded by its size and
  // ends with a null.
  SDL_strlcpy(text.text.text, "é7", sizeof(text.text.text));
  SdlInput::HandleEvent(text);
  Step();
  // The accented letter takes more than one byte in UTF-8, so this also shows that multi-byte text
  // comes through whole.
  EXPECT_EQ(Input::InputString(), "é7");
}

}  // namespace
