/*
 * Builds a demo scene that shows the UI widgets side by side on one canvas, entirely from code.
 * Small helpers make a rectangle and put a picture or label on it; the section builders combine
 * them into widgets at fixed positions around the canvas centre. A readout behaviour ties the
 * parts together: it is created first, the builders store their labels, slider and dial in it, and
 * its per-frame update then reads them. The builders must therefore all have run before the first
 * update, and their order also decides what is drawn on top.
 */
#include "app/WidgetShowcase.h"

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace app {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Sprite;
using engine::Text;
using engine::TextAnchor;
using engine::Vector2;

constexpr Color kInk{0.12f, 0.14f, 0.16f, 1.0f};
constexpr Color kCream{1.0f, 0.96f, 0.86f, 1.0f};

// The cast is unchecked: the object must have been created with a RectTransform, as Place and the
// canvas do.
RectTransform* RectOf(GameObject* object) { return static_cast<RectTransform*>(object->GetTransform()); }

// A rectangle of that size; `position` is its centre relative to the parent's centre.
RectTransform* Place(const std::string& name, RectTransform* parent, Vector2 position, Vector2 size) {
  // Callers that stretch the rectangle or leave its size to a layout pass {0, 0} for position and
  // size, as those values are replaced afterwards.
  RectTransform* rect = RectOf(GameObject::CreateWith<RectTransform>(name, parent));
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

Image* AddImage(RectTransform* rect, const std::string& sprite, Color color = Color::White()) {
  auto* image = rect->GetGameObject()->AddComponent<Image>();
  // Names come without folder and ending: "panel_header" loads ui/panel_header.svg. With an empty
  // name no sprite is set and the image is a plain rectangle in `color`.
  if (!sprite.empty()) image->SetSprite(Sprite("ui/" + sprite + ".svg"));
  image->SetColor(color);
  return image;
}

Text* AddText(RectTransform* rect, const std::string& text, float size, TextAnchor alignment = TextAnchor::MiddleCenter,
              Color color = kInk) {
  auto* label = rect->GetGameObject()->AddComponent<Text>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetAlignment(alignment);
  label->SetColor(color);
  // Labels stay out of hit testing, so a tap on a caption reaches the widget picture beneath it.
  label->SetRaycastTarget(false);
  return label;
}

// A label filling its parent.
Text* Caption(RectTransform* parent, const std::string& text, float size,
              TextAnchor alignment = TextAnchor::MiddleCenter, Color color = kInk) {
  RectTransform* rect = Place("Text", parent, {0, 0}, {0, 0});
  rect->Stretch();
  return AddText(rect, text, size, alignment, color);
}

// The picture sits on the button's own object and the caption on a child, so the caption follows
// the button and is drawn over it.
engine::Button* MakeButton(const std::string& name, RectTransform* parent, Vector2 position, const std::string& sprite,
                           const std::string& label) {
  RectTransform* rect = Place(name, parent, position, {150, 50});
  AddImage(rect, sprite);
  auto* button = rect->GetGameObject()->AddComponent<engine::Button>();
  Caption(rect, label, 20, TextAnchor::MiddleCenter, Color::White())->SetBold(true);
  return button;
}

// Counts taps on the play button and shows the slider's value, so the screen answers.
class ShowcaseReadout : public engine::Cloneable<ShowcaseReadout, engine::Behaviour> {
 public:
  // The pointers are filled in by BuildButtons, BuildControls and BuildFills. Tap and Update use
  // them without a null check, so a builder that is dropped from the scene leaves a crash behind
  // unless its use here goes too.
  Text* taps = nullptr;
  Text* volume = nullptr;
  engine::Slider* slider = nullptr;
  Image* radial = nullptr;
  int tapCount = 0;

  void Tap() {
    ++tapCount;
    taps->SetText("Taps: <color=#FFC700><b>" + std::to_string(tapCount) + "</b></color>");
  }
  void Update() override {
    // Adding 0.5 before the cut to int rounds to the nearest percent: 0.596 gives 60.1 and shows
    // 60, where a plain cut would show 59.
    volume->SetText("Music " + std::to_string(static_cast<int>(slider->Value() * 100.0f + 0.5f)) + "%");
    // The clock sweeps once every four seconds of real time.
    const double cycle = engine::Time::RealtimeSinceStartup() / 4.0;
    // Taking the whole part away leaves the position within the current sweep: after 10 seconds
    // the cycle is 2.5, so the dial is half full. The subtraction is done in double, so the
    // fraction stays fine even after a long run.
    radial->SetFillAmount(static_cast<float>(cycle - static_cast<double>(static_cast<long long>(cycle))));
  }
  // Each pointer to another component is passed to the map, so that a cloned readout can refer to
  // the cloned widgets. A pointer field added to this class needs its line here; tapCount is a
  // plain value and needs none.
  void RemapReferences(const engine::ReferenceMap& map) override {
    map.Remap(taps);
    map.Remap(volume);
    map.Remap(slider);
    map.Remap(radial);
  }
};

void BuildHeader(RectTransform* root) {
  // In the 450 by 800 reference size the top edge is at 400; the header reaches from 310 to 390
  // and leaves 10 units free above it and at each side.
  RectTransform* header = Place("Header", root, {0, 350}, {430, 80});
  AddImage(header, "panel_header");
  Caption(header, "<b>Widgets</b>", 34, TextAnchor::MiddleCenter, Color::White());
}

void BuildButtons(RectTransform* root, ShowcaseReadout& readout) {
  // Script events address objects by name, and "Play Button" is the name a click event uses, so
  // renaming an object here breaks scripts that refer to it.
  engine::Button* play = MakeButton("Play Button", root, {-110, 270}, "button_wide_green", "Play");
  // The listener holds a reference to the readout, which must live as long as the button can be
  // clicked. Both belong to the same canvas, the readout sitting on the backdrop.
  play->OnClick().AddListener([&readout] { readout.Tap(); });
  engine::Button* locked = MakeButton("Locked Button", root, {60, 270}, "button_wide_grey", "Locked");
  locked->SetInteractable(false);
  RectTransform* taps = Place("Taps Label", root, {175, 270}, {90, 40});
  // Same markup as Tap writes, with the count at 0, so the label does not change its look on the
  // first tap.
  readout.taps = AddText(taps, "Taps: <color=#FFC700><b>0</b></color>", 16);
}

void BuildRichText(RectTransform* root) {
  RectTransform* bubble = Place("Rich Text Panel", root, {0, 170}, {430, 120});
  AddImage(bubble, "", Color{1, 1, 1, 0.85f});
  RectTransform* text = Place("Rich Text", bubble, {0, 0}, {0, 0});
  text->Stretch();
  // The insets leave 406 by 104 of the 430 by 120 panel for the text.
  text->SetOffsetMin({12, 8});
  text->SetOffsetMax({-12, -8});
  // The sample covers named, hash and short-form colours, bold, and sizes above and below the
  // label's own 17, plus an unknown tag.
  AddText(text,
          "Hit <color=green>2</color> <color=#FFC700>hives</color> with the <color=#FFC700>bee</color>!\n"
          "Would you like to <#F95B5BFF>exit the game</color>?\n"
          "<b>Bold</b>, <size=26>big</size>, <size=12>small</size> and a <broken tag> drawn as text.",
          17, TextAnchor::UpperLeft);
}

// Makes the slider with its value label, the toggle and the year field. Each widget component is
// added after its child parts, because it has to be handed them. The slider and its label go into
// the readout, which reads both every frame.
void BuildControls(RectTransform* root, ShowcaseReadout& readout) {
  // Slider: a track, a fill stretched to the value and a handle standing at it.
  RectTransform* slider = Place("Music Slider", root, {-60, 80}, {260, 30});
  AddImage(slider, "slider_track");
  RectTransform* fillArea = Place("Fill Area", slider, {0, 0}, {0, 0});
  // Stretched to the track and then inset, the area is 248 by 20 inside the 260 by 30 track, so
  // the fill stays within the track's border.
  fillArea->Stretch();
  fillArea->SetOffsetMin({6, 5});
  fillArea->SetOffsetMax({-6, -5});
  RectTransform* fill = Place("Fill", fillArea, {0, 0}, {0, 0});
  AddImage(fill, "slider_fill")->SetRaycastTarget(false);
  RectTransform* handleArea = Place("Handle Slide Area", slider, {0, 0}, {0, 0});
  handleArea->Stretch();
  // 15 units less at each end leave a slide area 230 wide for the handle, which is 40 wide and so
  // needs room at both ends.
  handleArea->SetOffsetMin({15, 0});
  handleArea->SetOffsetMax({-15, 0});
  RectTransform* handle = Place("Handle", handleArea, {0, 0}, {40, 40});
  AddImage(handle, "slider_handle");
  auto* sliderWidget = slider->GetGameObject()->AddComponent<engine::Slider>();
  sliderWidget->SetFillRect(fill);
  sliderWidget->SetHandleRect(handle);
  // Sets the starting value without telling change listeners. It matches the "Music 60%" label
  // below, which stands until the first Update.
  sliderWidget->SetValueWithoutNotify(0.6f);
  readout.slider = sliderWidget;
  RectTransform* volume = Place("Volume Label", root, {140, 80}, {120, 30});
  readout.volume = AddText(volume, "Music 60%", 18, TextAnchor::MiddleLeft);

  // Toggle: a switch whose "on" picture is the check graphic over the "off" one.
  RectTransform* toggle = Place("Vibration Toggle", root, {-150, 20}, {80, 40});
  AddImage(toggle, "toggle_off");
  RectTransform* on = Place("On", toggle, {0, 0}, {0, 0});
  on->Stretch();
  // Covers the whole "off" picture but takes no taps, so they go to the toggle beneath it.
  AddImage(on, "toggle_on")->SetRaycastTarget(false);
  auto* toggleWidget = toggle->GetGameObject()->AddComponent<engine::Toggle>();
  toggleWidget->SetGraphic(on->GetGameObject()->GetComponent<Image>());
  RectTransform* toggleLabel = Place("Toggle Label", root, {-40, 20}, {130, 30});
  AddText(toggleLabel, "Vibration", 18, TextAnchor::MiddleLeft);

  // Input field for a year: digits only.
  RectTransform* field = Place("Year Input Field", root, {130, 20}, {140, 42});
  AddImage(field, "input_field");
  RectTransform* fieldText = Place("Text", field, {0, 0}, {0, 0});
  fieldText->Stretch();
  fieldText->SetOffsetMin({12, 0});
  fieldText->SetOffsetMax({-12, 0});
  Text* typed = AddText(fieldText, "", 20, TextAnchor::MiddleLeft);
  RectTransform* hint = Place("Placeholder", field, {0, 0}, {0, 0});
  hint->Stretch();
  // The same left inset as the typed text, so the hint and the digits start at the same place.
  hint->SetOffsetMin({12, 0});
  Text* placeholder = AddText(hint, "Year", 20, TextAnchor::MiddleLeft, Color{0.5f, 0.5f, 0.5f, 1});
  auto* input = field->GetGameObject()->AddComponent<engine::InputField>();
  input->SetTextComponent(typed);
  input->SetPlaceholder(placeholder);
  input->SetContentType(engine::InputField::ContentType::IntegerNumber);
  // The starting text "1999" uses up the limit exactly.
  input->SetCharacterLimit(4);
  input->SetText("1999");
}

engine::Dropdown* MakeDropdown(const std::string& name, RectTransform* root, Vector2 position,
                               const std::string& prompt) {
  RectTransform* rect = Place(name, root, position, {190, 40});
  AddImage(rect, "input_field");
  RectTransform* arrow = Place("Arrow", rect, {-20, 0}, {22, 22});
  // Both anchors go to the middle of the right edge, so the arrow keeps its distance from that
  // edge whatever the dropdown's width.
  arrow->SetAnchors({1, 0.5f}, {1, 0.5f});
  // Now measured from the right edge: the arrow, 22 wide, covers 9 to 31 units inside it. The
  // label below ends at 40, which keeps a long month name clear of the arrow.
  arrow->SetAnchoredPosition({-20, 0});
  AddImage(arrow, "dropdown_arrow")->SetRaycastTarget(false);
  RectTransform* label = Place("Label", rect, {0, 0}, {0, 0});
  label->Stretch();
  label->SetOffsetMin({12, 0});
  label->SetOffsetMax({-40, 0});
  Text* caption = AddText(label, prompt, 18, TextAnchor::MiddleLeft);
  auto* dropdown = rect->GetGameObject()->AddComponent<engine::Dropdown>();
  dropdown->SetCaptionText(caption);
  dropdown->SetOptions({"January", "February", "March", "April", "May", "June", "July", "August", "September",
                        "October", "November", "December"});
  // Twelve rows of 32 units need 384, more than the 160 allowed, so five rows fit at a time and
  // the list has to scroll.
  engine::Dropdown::Style style;
  style.itemHeight = 32;
  style.listMaxHeight = 160;
  dropdown->SetStyle(style);
  return dropdown;
}

// Shows its dropdown's list once the scene runs, so the open look is on screen too.
class OpenOnStart : public engine::Cloneable<OpenOnStart, engine::Behaviour> {
 public:
  void Start() override {
    // Does nothing on an object without a dropdown.
    if (auto* dropdown = GetComponent<engine::Dropdown>()) dropdown->Show();
  }
};

void BuildDropdowns(RectTransform* root) {
  MakeDropdown("Month Dropdown", root, {-110, -40}, "Month");
  engine::Dropdown* open = MakeDropdown("Open Month Dropdown", root, {105, -40}, "Month");
  // Set while the scene is being built, before Start opens the list, so the list opens with a
  // month already chosen.
  open->SetValue(4);
  open->GetGameObject()->AddComponent<OpenOnStart>();
}

void BuildScrollView(RectTransform* root) {
  RectTransform* view = Place("Scroll View", root, {-110, -150}, {200, 120});
  AddImage(view, "", Color{0.25f, 0.2f, 0.12f, 0.9f});
  // Cuts the pages off at the view's edges; the content is 600 wide and the view only 200.
  view->GetGameObject()->AddComponent<engine::RectMask2D>();
  RectTransform* content = Place("Content", view, {0, 0}, {600, 120});
  // With the pivot on the left edge, the content's x is the position of that edge. -100 puts it on
  // the view's left edge, as the view reaches from -100 to 100.
  content->SetPivot({0, 0.5f});
  content->SetAnchoredPosition({-100, 0});
  const Color pages[3] = {{1.0f, 0.78f, 0.0f, 1}, {0.36f, 0.98f, 0.44f, 1}, {0.98f, 0.55f, 0.55f, 1}};
  for (int i = 0; i < 3; ++i) {
    // Centres at -200, 0 and 200 from the content's middle give each page a slot of 200; at 184
    // wide, neighbours are 16 apart.
    RectTransform* page = Place("Page " + std::to_string(i + 1), content, {-200.0f + 200.0f * i, 0}, {184, 104});
    AddImage(page, "", pages[i]);
    Caption(page, "Page <b>" + std::to_string(i + 1) + "</b>", 22);
  }
  auto* scroll = view->GetGameObject()->AddComponent<engine::ScrollRect>();
  scroll->SetContent(content);
  scroll->SetVertical(false);
  // The content's left edge is now 60 units left of the view, which shows 60 to 260 of it: the
  // rest of page 1 (up to 192), the gap, and the first 52 units of page 2 (from 208).
  content->SetAnchoredPosition({-160, 0});  // part-way to page 2, to show the clipping
}

void BuildFills(RectTransform* root, ShowcaseReadout& readout) {
  RectTransform* frame = Place("Timer Bar", root, {-110, -250}, {200, 22});
  AddImage(frame, "timer_bar_frame");
  RectTransform* fill = Place("Timer Fill", frame, {0, 0}, {0, 0});
  fill->Stretch();
  fill->SetOffsetMin({5, 4});
  fill->SetOffsetMax({-5, -4});
  Image* bar = AddImage(fill, "timer_bar_fill");
  bar->SetImageType(Image::Type::Filled);
  // A fixed sample value: the readout drives the round dial only, not this bar.
  bar->SetFillAmount(0.65f);

  // The grey dial and the yellow one over it use the same picture at the same size, so grey shows
  // wherever the sweep has not reached.
  RectTransform* dial = Place("Clock Face", root, {105, -290}, {80, 80});
  AddImage(dial, "page_dot", Color{0.8f, 0.8f, 0.8f, 1});
  RectTransform* clock = Place("Radial Fill", dial, {0, 0}, {80, 80});
  Image* radial = AddImage(clock, "page_dot", Color{1.0f, 0.78f, 0.0f, 1});
  radial->SetImageType(Image::Type::Filled);
  radial->SetFillMethod(Image::FillMethod::Radial360);
  radial->SetFillOrigin(2);
  // Seen only until the readout's first Update, which sets the amount from the clock.
  radial->SetFillAmount(0.7f);
  readout.radial = radial;
  RectTransform* icon = Place("Timer Icon", clock, {0, 0}, {36, 36});
  AddImage(icon, "icon_timer")->SetRaycastTarget(false);
}

// The debug overlay's kind of panel: a vertical layout sized by a fitter.
void BuildFittedPanel(RectTransform* root) {
  RectTransform* panel = Place("Bottom Left", root, {0, 0}, {0, 0});
  // Anchors and pivot in the lower left corner make the panel grow up and to the right as its
  // lines get longer, its corner staying 8 units inside the canvas.
  panel->SetAnchors({0, 0}, {0, 0});
  panel->SetPivot({0, 0});
  panel->SetAnchoredPosition({8, 8});
  AddImage(panel, "", Color{0, 0, 0, 0.35f});
  auto* group = panel->GetGameObject()->AddComponent<engine::VerticalLayoutGroup>();
  group->SetPadding(4);
  group->SetSpacing(1);
  auto* fitter = panel->GetGameObject()->AddComponent<engine::ContentSizeFitter>();
  // The panel was placed with no size of its own; fitting both directions gives it that of its
  // lines plus padding.
  fitter->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  fitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  // Fixed sample texts, not measurements.
  const char* lines[] = {"<#5BF96FFF>FPS: 60 [16.67 MS]</color>", "<#ECE058FF>MEM TOTAL: 31.5 MB</color>"};
  for (const char* line : lines) {
    RectTransform* rect = Place("Line", panel, {0, 0}, {0, 0});
    Text* text = AddText(rect, line, 12, TextAnchor::UpperLeft, Color::White());
    // Without wrapping a line asks for its full width, which is what the fitter then sizes the
    // panel to.
    text->SetWordWrapping(false);
    text->SetOverlay(true);
  }
}

// The camera comes first because the canvas needs it, and the backdrop is the first child so that
// everything built later is drawn over it.
void BuildWidgetShowcase(engine::Scene&) {
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->GetTransform()->SetPosition({0, 0, -10});
  cameraObject->AddComponent<engine::Camera>()->SetBackgroundColor({0.55f, 0.78f, 0.45f, 1});

  GameObject* canvasObject = GameObject::CreateWith<RectTransform>("Canvas");
  auto* canvas = canvasObject->AddComponent<engine::Canvas>();
  canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(cameraObject->GetComponent<engine::Camera>());
  auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
  scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  // Positions in the builders count from the canvas centre in these units, so on a screen of this
  // shape x runs from -225 to 225 and y from -400 to 400. The match value of 0.5 weighs width and
  // height equally on other shapes.
  scaler->SetReferenceResolution({450, 800});
  scaler->SetMatchWidthOrHeight(0.5f);
  RectTransform* root = RectOf(canvasObject);

  RectTransform* backdrop = Place("Backdrop", root, {0, 0}, {0, 0});
  backdrop->Stretch();
  AddImage(backdrop, "", kCream);
  // Created before the sections because three of the builders below write into it.
  auto* readout = backdrop->GetGameObject()->AddComponent<ShowcaseReadout>();

  BuildHeader(root);
  BuildButtons(root, *readout);
  BuildRichText(root);
  BuildControls(root, *readout);
  BuildScrollView(root);
  BuildFills(root, *readout);
  BuildFittedPanel(root);
  BuildDropdowns(root);  // last: the open list stands over everything else
}

}  // namespace

// Only registers the builder under its scene name; the widgets are made when the scene manager
// calls it.
void RegisterWidgetShowcase(engine::SceneManager& scenes) {
  scenes.Register("Widgets", {nullptr, BuildWidgetShowcase});
}

}  // namespace app
