/*
 * Drives the widgets the way a player would and checks what their listeners hear and where their
 * rectangles end up. Rectangles are placed in canvas units from the centre, but pointer positions
 * are screen pixels, so a widget at (x, y) on the fixture's canvas is tapped at (225 + x, 400 +
 * y). Taps and drags go straight to the event system; the tests of raw pointer, wheel and key
 * input push events to the input module and then call Step() so that a frame delivers them. Most
 * tests build their widgets and step once before touching them. The input field and scroll view
 * suites extend the same setup with a ready widget and a log of its events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/core/Engine.h"
#include "platform/input/InputModule.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/OnScreenKeyboard.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace {

using engine::Button;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

class WidgetTest : public ui_test::UiFixture {};

// ---- event system and buttons -------------------------------------------------------

TEST_F(WidgetTest, ATapGoesToTheTopMostRaycastTarget) {
  // Below spans x = 125 to 325 on the screen and Above 225 to 325, so x = 275 lies in both and x =
  // 145 only in Below.
  RectTransform* below = MakePanel("Below", {0, 0}, {200, 200});
  RectTransform* above = MakePanel("Above", {50, 0}, {100, 100});
  int belowClicks = 0, aboveClicks = 0;
  below->GetGameObject()->AddComponent<Button>()->OnClick().AddListener([&] { ++belowClicks; });
  above->GetGameObject()->AddComponent<Button>()->OnClick().AddListener([&] { ++aboveClicks; });
  Step();

  Events().ClickAt({225 + 50, 400});  // both cover it; the later sibling is drawn on top
  Events().ClickAt({225 - 80, 400});  // only the lower one
  EXPECT_EQ(1, aboveClicks);
  EXPECT_EQ(1, belowClicks);

  // A graphic that is not a raycast target lets the finger through; a hidden one too.
  above->GetGameObject()->GetComponent<engine::Image>()->SetRaycastTarget(false);
  Events().ClickAt({225 + 50, 400});
  EXPECT_EQ(2, belowClicks);
  above->GetGameObject()->GetComponent<engine::Image>()->SetRaycastTarget(true);
  // The image is a raycast target again here, so only the missing area can let the tap through to
  // the lower button.
  above->SetLocalScale({0, 0, 1});  // a screen scaled to nothing
  Events().ClickAt({225 + 50, 400});
  EXPECT_EQ(3, belowClicks);
  EXPECT_EQ(1, aboveClicks);
}

// Both panels cover the screen centre, so the canvas order alone decides which one the raycast
// returns.
TEST_F(WidgetTest, CanvasesStackBySortingOrderThenCreation) {
  RectTransform* low = MakePanel("Low Panel", {0, 0}, {100, 100});
  GameObject* overlayObject = GameObject::CreateWith<RectTransform>("Overlay Canvas");
  auto* overlay = overlayObject->AddComponent<engine::Canvas>();
  // The explicit parent matters: without it MakePanel would put the panel on the fixture's own
  // canvas and there would be nothing to compare.
  RectTransform* high = MakePanel("High Panel", {0, 0}, {100, 100}, overlayObject->GetTransform());
  engine::Canvas::ForceUpdateCanvases();
  EXPECT_EQ(high->GetGameObject(), Events().Raycast({225, 400}));  // made later, same order
  overlay->SetSortingOrder(-1);
  EXPECT_EQ(low->GetGameObject(), Events().Raycast({225, 400}));
  // Order 5 would bring the overlay back to the front, so getting the low panel shows that a
  // canvas that does not block raycasts is passed over whatever its order.
  overlay->SetBlocksRaycasts(false);
  overlay->SetSortingOrder(5);
  EXPECT_EQ(low->GetGameObject(), Events().Raycast({225, 400}));
}

// Checks both directions of the mapping: from world units to the screen through ScreenCenter(),
// and from a screen point back to a world-space rectangle through Raycast().
TEST_F(WidgetTest, AWorldSpaceCanvasIsPressedThroughTheCamera) {
  // 10 world units of height on 800 pixels: 80 pixels per unit, world (0, 0) at (225, 400).
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->GetTransform()->SetPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  GameObject* worldObject = GameObject::CreateWith<RectTransform>("World Canvas");
  auto* world = worldObject->AddComponent<engine::Canvas>();
  world->SetRenderMode(engine::Canvas::RenderMode::WorldSpace);
  world->SetWorldCamera(camera);
  auto* worldRect = static_cast<RectTransform*>(worldObject->GetTransform());
  worldRect->SetSizeDelta({4, 4});
  // One unit right of the centre and 2 x 1 units in size: on the screen that is x = 225 to 385 and
  // y = 360 to 440.
  RectTransform* label = MakePanel("Popup", {1, 0}, {2, 1}, worldRect);
  engine::Canvas::ForceUpdateCanvases();
  EXPECT_NEAR(225 + 80, label->ScreenCenter().x, 1e-3f);
  EXPECT_NEAR(400, label->ScreenCenter().y, 1e-3f);
  // (375, 430) is 10 pixels inside the right and top edges; (395, 400) below is 10 pixels past the
  // right edge. A wrong scale in either direction would fail one of the two.
  EXPECT_EQ(label->GetGameObject(), Events().Raycast({225 + 80 + 70, 400 + 30}));
  EXPECT_NE(label->GetGameObject(), Events().Raycast({225 + 80 + 90, 400}));
}

// A click needs a press and a release on the same button, while PointerDown is reported at the
// press. Counting the two separately shows which half of a tap got through.
TEST_F(WidgetTest, AButtonClicksOnlyWhenInteractableAndReleasedOnIt) {
  RectTransform* rect = MakePanel("Play Button", {0, 0}, {100, 60});
  auto* button = rect->GetGameObject()->AddComponent<Button>();
  int clicks = 0;
  std::vector<Vector2> downs;
  button->OnClick().AddListener([&] { ++clicks; });
  button->PointerDown().AddListener([&](Vector2 p) { downs.push_back(p); });
  Step();

  // The button covers x = 175 to 275 and y = 370 to 430. The point is off its centre so that the
  // listener's argument can be told apart from the button's own position.
  Down({230, 410});
  EXPECT_TRUE(button->IsPressed());
  Up({230, 410});
  EXPECT_EQ(1, clicks);
  ASSERT_EQ(1u, downs.size());
  EXPECT_EQ(Vector2(230, 410), downs[0]);

  // This press still reaches PointerDown, which makes two entries in downs; only the click is
  // lost.
  Down({230, 410});  // pressed, then lifted off the button
  Up({400, 700});
  EXPECT_EQ(1, clicks);

  button->SetInteractable(false);
  Events().ClickAt({230, 410});
  EXPECT_EQ(1, clicks);
  // Still the two earlier presses: a button that is not interactable reports no PointerDown
  // either.
  EXPECT_EQ(2u, downs.size());
  // ClickObject looks the button up by name and returns whether the click was taken, so a disabled
  // button and an unknown name both give false.
  EXPECT_FALSE(Events().ClickObject("Play Button"));

  button->SetInteractable(true);
  EXPECT_TRUE(Events().ClickObject("Play Button"));
  EXPECT_EQ(2, clicks);
  EXPECT_FALSE(Events().ClickObject("No Such Button"));
}

// Goes through the input module instead of the Down and Up helpers, so it covers the step from raw
// events to the event system that the other button tests skip.
TEST_F(WidgetTest, TheRealPointerComesFromTheEngineInput) {
  RectTransform* rect = MakePanel("Button", {0, 0}, {100, 60});
  int clicks = 0;
  rect->GetGameObject()->AddComponent<Button>()->OnClick().AddListener([&] { ++clicks; });
  auto& input = Engine().Module<engine::InputModule>();
  using Kind = engine::RawInputEvent::Kind;
  input.Push(engine::RawInputEvent::Pointer(Kind::PointerDown, 1, {225, 400}));
  // The press gets a frame of its own, so that the pointer can be checked while it is still held
  // down over the button.
  Step();
  EXPECT_TRUE(Events().IsPointerOverGameObject());
  input.Push(engine::RawInputEvent::Pointer(Kind::PointerUp, 1, {225, 400}));
  Step();
  EXPECT_EQ(1, clicks);
}

TEST_F(WidgetTest, AToggleFlipsAndShowsItsCheckMark) {
  RectTransform* rect = MakePanel("Vibrate Toggle", {0, 0}, {40, 40});
  RectTransform* check = MakePanel("Checkmark", {0, 0}, {30, 30}, rect);
  auto* toggle = rect->GetGameObject()->AddComponent<engine::Toggle>();
  auto* checkImage = check->GetGameObject()->GetComponent<engine::Image>();
  // The mark lies over the middle of the toggle, where the taps land; taken out of raycasting, it
  // leaves them to the toggle's own panel.
  checkImage->SetRaycastTarget(false);
  toggle->SetGraphic(checkImage);
  std::vector<bool> values;
  toggle->OnValueChanged().AddListener([&](bool on) { values.push_back(on); });
  Step();

  Events().ClickAt({225, 400});
  // A new toggle is on without being told so, which is why the first tap turns it off and hides
  // the mark.
  EXPECT_FALSE(toggle->IsOn());
  EXPECT_FALSE(checkImage->Enabled());
  Events().ClickAt({225, 400});
  EXPECT_TRUE(toggle->IsOn());
  // Changes the state without calling the listeners, so the log below holds only the two taps:
  // off, then on.
  toggle->SetIsOnWithoutNotify(false);
  EXPECT_EQ((std::vector<bool>{false, true}), values);
}

// ---- slider -------------------------------------------------------------------------

TEST_F(WidgetTest, ASliderFollowsAScriptedDrag) {
  // A 200-unit track from x = 125 to 325 on the screen, with fill and handle.
  RectTransform* sliderRect = MakePanel("Music Slider", {0, 0}, {200, 20});
  // Both areas start with no size and are stretched over the track. The slider then places fill
  // and handle by their anchors, as fractions of these areas, so an area that did not match the
  // track would shift them against the pointer.
  RectTransform* fillArea = MakeRect("Fill Area", {0, 0}, {0, 0}, sliderRect);
  fillArea->Stretch();
  RectTransform* fill = MakePanel("Fill", {0, 0}, {0, 0}, fillArea);
  RectTransform* handleArea = MakeRect("Handle Slide Area", {0, 0}, {0, 0}, sliderRect);
  handleArea->Stretch();
  RectTransform* handle = MakePanel("Handle", {0, 0}, {20, 30}, handleArea);
  auto* slider = sliderRect->GetGameObject()->AddComponent<engine::Slider>();
  slider->SetFillRect(fill);
  slider->SetHandleRect(handle);
  std::vector<float> values;
  slider->OnValueChanged().AddListener([&](float v) { values.push_back(v); });
  Step();
  EXPECT_EQ(0.0f, slider->Value());

  // Press the track at a quarter: the value jumps there.
  Down({175, 400});
  // (175 - 125) / 200 = 0.25. The press is well clear of the handle, which waits at the left end
  // around x = 125.
  EXPECT_NEAR(0.25f, slider->Value(), 1e-4f);
  // Drag on in steps to three quarters, then past the end.
  for (float x = 175; x <= 275; x += 20) Move({x, 405});
  // The last move is to x = 275, and (275 - 125) / 200 = 0.75. The moves are 5 pixels higher than
  // the press, which must not affect a horizontal slider.
  EXPECT_NEAR(0.75f, slider->Value(), 1e-4f);
  // The fill grows by its right anchor and the handle travels with its own, so both hold the value
  // itself; the handle's centre comes to 125 + 0.75 x 200 = 275.
  EXPECT_NEAR(0.75f, fill->AnchorMax().x, 1e-4f);
  EXPECT_NEAR(0.75f, handle->AnchorMin().x, 1e-4f);
  EXPECT_NEAR(275, handle->ScreenCenter().x, 1e-3f);
  // x = 400 is 75 pixels past the end of the track, and the value is held at 1.
  Move({400, 405});
  Up({400, 405});
  EXPECT_EQ(1.0f, slider->Value());
  // The first value reported is that of the press, so attaching the fill and the handle had
  // notified nobody.
  EXPECT_FLOAT_EQ(0.25f, values.front());
  EXPECT_FLOAT_EQ(1.0f, values.back());

  // Grabbing the handle off its centre does not make it jump.
  Down({335, 400});  // handle centre is 325; grab 10 to its right
  // The 10 pixels between finger and handle centre are kept for the whole drag: at x = 235 the
  // centre is at 225, and (225 - 125) / 200 = 0.5. Without that offset the result would be 0.55.
  EXPECT_EQ(1.0f, slider->Value());
  Move({235, 400});
  Up({235, 400});
  EXPECT_NEAR(0.5f, slider->Value(), 1e-4f);
}

// ---- input field --------------------------------------------------------------------

class InputFieldTest : public WidgetTest {
 protected:
  // The texts are made before the field because the field is handed pointers to them. The field
  // accepts integers unless a test changes its content type, and nothing has focus when a test
  // begins.
  void SetUp() override {
    WidgetTest::SetUp();
    RectTransform* rect = MakePanel("Year Input Field", {0, 0}, {160, 40});
    RectTransform* textRect = MakeRect("Text", {0, 0}, {0, 0}, rect);
    textRect->Stretch();
    _text = textRect->GetGameObject()->AddComponent<engine::Text>();
    RectTransform* placeholderRect = MakeRect("Placeholder", {0, 0}, {0, 0}, rect);
    placeholderRect->Stretch();
    _placeholder = placeholderRect->GetGameObject()->AddComponent<engine::Text>();
    _placeholder->SetText("Year");
    _field = rect->GetGameObject()->AddComponent<engine::InputField>();
    _field->SetTextComponent(_text);
    _field->SetPlaceholder(_placeholder);
    _field->SetContentType(engine::InputField::ContentType::IntegerNumber);
    _field->OnEndEdit().AddListener([this](const std::string& text) { _endEdits.push_back(text); });
    Step();
  }
  engine::InputField* _field = nullptr;
  engine::Text* _text = nullptr;
  engine::Text* _placeholder = nullptr;
  // One entry for each finished edit, in order; it stays empty while the player is still typing.
  std::vector<std::string> _endEdits;
};

// Follows one edit from the tap that opens it to the Return key that closes it, with the typed
// text coming through the input module.
TEST_F(InputFieldTest, AnIntegerFieldRefusesLettersAndEndsItsEditOnReturn) {
  auto& input = Engine().Module<engine::InputModule>();
  Events().ClickAt({225, 400});
  EXPECT_TRUE(_field->IsFocused());
  EXPECT_TRUE(engine::OnScreenKeyboard::IsVisible());
  // Focus alone does not hide the prompt; it goes once the field holds some text, as checked after
  // the typing below.
  EXPECT_TRUE(_placeholder->Enabled());

  input.PushText("19a9b-9");  // what a keyboard sends: letters and a late minus are dropped
  Step();
  EXPECT_EQ("1999", _field->GetText());
  EXPECT_EQ("1999", _text->GetText());
  EXPECT_FALSE(_placeholder->Enabled());
  EXPECT_TRUE(_endEdits.empty());

  // Removes the last digit, so 1999 becomes 199. Ending with a text that differs from the one
  // typed shows that the end of the edit reports the current content.
  input.Push(engine::RawInputEvent::Key(engine::RawInputEvent::Kind::KeyDown, engine::KeyCode::Backspace));
  Step();
  input.Push(engine::RawInputEvent::Key(engine::RawInputEvent::Kind::KeyUp, engine::KeyCode::Backspace));
  input.Push(engine::RawInputEvent::Key(engine::RawInputEvent::Kind::KeyDown, engine::KeyCode::Return));
  Step();
  EXPECT_FALSE(_field->IsFocused());
  EXPECT_FALSE(engine::OnScreenKeyboard::IsVisible());
  EXPECT_EQ((std::vector<std::string>{"199"}), _endEdits);
}

TEST_F(InputFieldTest, ScriptsTypeThroughTheKeyboardPath) {
  // One call finds the field by its object's name, types and ends the edit: the letter is dropped,
  // focus is gone and the listener has heard the result. An unknown name returns false.
  EXPECT_TRUE(engine::InputField::TypeInto("Year Input Field", "2o24"));
  EXPECT_EQ("224", _field->GetText());
  EXPECT_FALSE(_field->IsFocused());
  EXPECT_EQ((std::vector<std::string>{"224"}), _endEdits);
  EXPECT_FALSE(engine::InputField::TypeInto("Missing Field", "1"));

  // The minus is kept here because it comes first; after a digit, as in the typing test above, it
  // is refused.
  _field->SetText("-12x3");  // code is checked the same way
  EXPECT_EQ("-123", _field->GetText());
  // A new limit does not cut text that is already there: the four characters stay although two are
  // allowed. From an empty field the same typing stops after 45.
  _field->SetCharacterLimit(2);
  _field->Type("4567");
  EXPECT_EQ("-123", _field->GetText());  // full already: nothing more goes in
  _field->SetText("");
  _field->Type("4567");
  EXPECT_EQ("45", _field->GetText());
}

TEST_F(InputFieldTest, TappingElsewhereEndsTheEdit) {
  Events().ClickAt({225, 400});
  // Adds text without ending the edit, unlike TypeInto, so the one entry in the log must come from
  // the tap at (20, 20), outside the field's x = 145 to 305 and y = 380 to 420.
  _field->AppendTyped("12");
  Events().ClickAt({20, 20});
  EXPECT_FALSE(_field->IsFocused());
  EXPECT_EQ((std::vector<std::string>{"12"}), _endEdits);
  // Control characters never get in; broken UTF-8 comes in as U+FFFD.
  _field->SetContentType(engine::InputField::ContentType::Standard);
  // 0xFF can never occur in UTF-8 and 0xC3 opens a two-byte sequence that is cut off by the end,
  // so each becomes one U+FFFD. 0x01 and the newline are dropped without a replacement.
  _field->SetText(std::string("ok\xff\x01\n\xc3"));
  EXPECT_EQ("ok\uFFFD\uFFFD", _field->GetText());
}

// ---- scroll view --------------------------------------------------------------------

// Records the drag events a behaviour beside the scroll view receives (as a pager does).
class DragRecorder : public engine::Cloneable<DragRecorder, engine::Behaviour>,
                     public engine::BeginDragHandler,
                     public engine::DragHandler,
                     public engine::EndDragHandler {
 public:
  // Both pointers are borrowed and must be set before the first drag arrives, since the handlers
  // use them unchecked.
  std::vector<std::string>* log = nullptr;
  engine::ScrollRect* scroll = nullptr;
  void OnBeginDrag(engine::PointerEventData&) override { log->push_back("begin"); }
  void OnDrag(engine::PointerEventData& data) override {
    // Logs the content's place at the moment of the event, which shows whether the scroll view had
    // already moved it. The casts drop fractions, so the log compares as whole numbers.
    log->push_back("drag " + std::to_string(static_cast<int>(data.position.x)) + " content " +
                   std::to_string(static_cast<int>(scroll->Content()->AnchoredPosition().x)));
  }
  void OnEndDrag(engine::PointerEventData&) override { log->push_back("end"); }
};

class ScrollViewTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    _view = MakePanel("Scroll View", {0, 0}, {300, 200});
    _content = MakeRect("Content", {0, 0}, {900, 200}, _view);
    // With the pivot on the left edge, the anchored position is where the content's left edge
    // lies. The view is 300 wide, so its own left edge is at -150. Scrolling to later pages makes
    // x smaller.
    _content->SetPivot({0, 0.5f});
    _content->SetAnchoredPosition({-150, 0});  // left edges together
    // Children are placed from the middle of the 900-wide content, so the page centres are at
    // -300, 0 and 300 and page 0 fills its left third, the part in view at the start.
    for (int i = 0; i < 3; ++i) MakePanel("Page " + std::to_string(i), {-300.0f + 300.0f * i, 0}, {300, 200}, _content);
    _scroll = _view->GetGameObject()->AddComponent<engine::ScrollRect>();
    _scroll->SetContent(_content);
    _scroll->SetVertical(false);
    // Sits on the same object as the scroll view and is added after it; the first test below
    // expects the content to have moved by the time the recorder hears a drag.
    auto* recorder = _view->GetGameObject()->AddComponent<DragRecorder>();
    recorder->log = &_log;
    recorder->scroll = _scroll;
    Step();
  }
  RectTransform* _view = nullptr;
  RectTransform* _content = nullptr;
  engine::ScrollRect* _scroll = nullptr;
  std::vector<std::string> _log;
};

TEST_F(ScrollViewTest, ADragSendsBeginDragAndEndInOrderAndMovesTheContent) {
  // A button on a page does not keep the drag: the scroll view above it takes it.
  int clicks = 0;
  // After the drag page 0 covers x = -5 to 295, so the release at x = 200 is still over this
  // button. Only the drag itself keeps it from counting as a click.
  _content->GetChild(0)->GetGameObject()->AddComponent<Button>()->OnClick().AddListener([&] { ++clicks; });
  Down({300, 400});
  Move({295, 400});  // under the drag threshold: nothing yet
  EXPECT_TRUE(_log.empty());
  // The drag begins at x = 280, so this event moves nothing and logs -150. The next one is 80
  // pixels further left: -150 - 80 = -230.
  Move({280, 400});
  Move({200, 400});
  Up({200, 400});
  // The drag counts from where it began (past the threshold); the scroll view moved the
  // content before the recorder beside it heard each drag.
  EXPECT_EQ((std::vector<std::string>{"begin", "drag 280 content -150", "drag 200 content -230", "end"}), _log);
  EXPECT_EQ(0, clicks);
  EXPECT_NEAR(-230, _content->AnchoredPosition().x, 1e-3f);
  EXPECT_FALSE(_scroll->IsDragging());
}

TEST_F(ScrollViewTest, ReleasedContentGlidesAndSlowsDown) {
  Down({300, 400});
  // A frame passes after each 20-pixel move, giving the scroll view time over which to measure a
  // speed. Leftward motion is negative.
  for (int i = 1; i <= 5; ++i) {
    Move({300.0f - 20.0f * i, 400});
    Step();
  }
  EXPECT_LT(_scroll->Velocity().x, -100.0f);
  Up({200, 400});
  const float released = _content->AnchoredPosition().x;
  Step(10);
  EXPECT_LT(_content->AnchoredPosition().x, released);  // still going left
  const float speedAfter = std::abs(_scroll->Velocity().x);
  Step(10);
  EXPECT_LT(std::abs(_scroll->Velocity().x), speedAfter);
  // Compared exactly afterwards: once the velocity is cleared, even a slight remaining drift over
  // the five frames would fail.
  _scroll->SetVelocity({0, 0});
  const float stopped = _content->AnchoredPosition().x;
  Step(5);
  EXPECT_EQ(stopped, _content->AnchoredPosition().x);
}

TEST_F(ScrollViewTest, AnElasticViewSpringsBackInsideItsBounds) {
  Down({200, 400});
  Move({215, 400});  // the drag begins here
  Move({400, 400});  // pull the first page 185 units to the right, past the start
  Up({400, 400});
  // No frame has passed since the release, so this is the stretched position before the spring
  // acts: beyond the start at -150, yet short of the full 185 units.
  EXPECT_GT(_content->AnchoredPosition().x, -150.0f);
  EXPECT_LT(_content->AnchoredPosition().x, -150.0f + 185.0f);  // rubber band: less than the finger moved
  // The spring closes in on the edge gradually, hence many frames and a tolerance of a whole unit.
  Step(120);
  EXPECT_NEAR(-150.0f, _content->AnchoredPosition().x, 1.0f);
}

// The mouse wheel over a list moves it by the view's sensitivity a step, away from the
// player showing what is above, and stops at the list's ends; turned elsewhere, or over
// a paged view (horizontal only), it moves nothing.
TEST_F(WidgetTest, TheMouseWheelScrollsTheListUnderThePointerAndStopsAtItsEnds) {
  RectTransform* view = MakePanel("List View", {0, 0}, {200, 200});
  RectTransform* content = MakeRect("Content", {0, 0}, {200, 600}, view);
  // With the pivot on the top edge, y is the height of the list's top: 100 at the start, growing
  // as the list scrolls down.
  content->SetPivot({0.5f, 1.0f});
  content->SetAnchoredPosition({0, 100});  // its top at the view's top
  for (int i = 0; i < 6; ++i) MakePanel("Row " + std::to_string(i), {0, 50.0f - 100.0f * i}, {200, 100}, content);
  auto* scroll = view->GetGameObject()->AddComponent<engine::ScrollRect>();
  scroll->SetContent(content);
  scroll->SetHorizontal(false);
  scroll->SetScrollSensitivity(30);
  RectTransform* pager = MakePanel("Pager", {0, 250}, {200, 80});
  MakeRect("Pages", {0, 0}, {600, 80}, pager);
  auto* pages = pager->GetGameObject()->AddComponent<engine::ScrollRect>();
  pages->SetContent(dynamic_cast<RectTransform*>(pager->GetChild(0)));
  pages->SetVertical(false);
  Step();
  // Sends a purely vertical wheel turn at a screen point and lets one frame handle it.
  const auto turn = [&](engine::Vector2 at, float steps) {
    Engine().Module<engine::InputModule>().Push(engine::RawInputEvent::Scroll(at, {0, steps}));
    Step();
  };
  struct Case {
    const char* what;
    engine::Vector2 at;
    float steps, expectedY;
  };
  // The order matters, as each case starts where the one before left the list: 100 + 2 x 30 = 160,
  // then 160 - 30 = 130, then unchanged. The big turns are held at the ends: 600 units of content
  // in a view of 200 can travel 400, so y stays between 100 and 500.
  for (const Case& c :
       {Case{"two steps towards the player: further down the list", {225, 420}, -2, 160},
        Case{"one away: back up a step", {225, 380}, 1, 130}, Case{"beside the list: nothing", {20, 400}, -3, 130},
        Case{"far down: stops at the last row", {225, 400}, -40, 500},
        Case{"far up: stops at the first", {225, 400}, 40, 100}}) {
    SCOPED_TRACE(c.what);
    turn(c.at, c.steps);
    EXPECT_NEAR(content->AnchoredPosition().y, c.expectedY, 1e-3f);
  }
  const engine::Vector2 pagesAt = pages->Content()->AnchoredPosition();
  // The pager is centred 250 above the canvas centre, at y = 650. Its content is wider than the
  // view and could move sideways, so staying put shows that a vertical turn is not taken as a
  // horizontal one.
  turn({225, 650}, -3);
  EXPECT_EQ(pages->Content()->AnchoredPosition(), pagesAt) << "a paged view takes only a tilt";
}

// ---- dropdown -----------------------------------------------------------------------

TEST_F(WidgetTest, ADropdownOpensAListAndTakesTheChosenOption) {
  RectTransform* rect = MakePanel("Month Dropdown", {0, 100}, {200, 40});
  RectTransform* captionRect = MakeRect("Label", {0, 0}, {0, 0}, rect);
  captionRect->Stretch();
  auto* caption = captionRect->GetGameObject()->AddComponent<engine::Text>();
  caption->SetText("Month");
  auto* dropdown = rect->GetGameObject()->AddComponent<engine::Dropdown>();
  dropdown->SetCaptionText(caption);
  dropdown->SetOptions({"January", "February", "March"});
  engine::Dropdown::Style style;
  style.itemHeight = 30;
  dropdown->SetStyle(style);
  std::vector<int> picked;
  dropdown->OnValueChanged().AddListener([&](int index) { picked.push_back(index); });
  Step();
  EXPECT_EQ("Month", caption->GetText());  // the prompt stays until the player picks

  Events().ClickAt({225, 500});
  ASSERT_TRUE(dropdown->IsExpanded());
  // The list hangs below the dropdown: items 30 units high from y = 480 down.
  Events().ClickAt({225, 480 - 45});  // the second item
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(1, dropdown->Value());
  EXPECT_EQ("February", caption->GetText());
  EXPECT_EQ((std::vector<int>{1}), picked);

  // A tap beside the open list closes it without a choice.
  Events().ClickAt({225, 500});
  ASSERT_TRUE(dropdown->IsExpanded());
  Step();
  // Clear of both the dropdown and its list. The value stays at the February chosen before.
  Events().ClickAt({20, 780});
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(1, dropdown->Value());
  Step();  // the closed list's objects go at the end of the frame
  EXPECT_EQ(nullptr, GameObject::Find("Dropdown List"));
}

// A plain test without the fixture: the clipboard is reached through static calls, so no canvas is
// needed.
TEST(ClipboardTest, TextCopiedCanBePastedBack) {
  engine::Clipboard::SetText("Honey 123");
  EXPECT_EQ("Honey 123", engine::Clipboard::GetText());
  EXPECT_TRUE(engine::Clipboard::HasText());
}

}  // namespace
