/*
 * Lets the player pick one of several texts from a list that is built when opened and destroyed
 * when closed. A click leads to Show, which creates a blocker and a scrolling list directly under
 * the root canvas, with one button per option. Pressing an item goes through Select, which stores
 * the index, updates the caption and tells the listeners, and then through Hide. Weak spots in
 * timing are avoided by keeping both objects in references that Hide resets, so closing twice does
 * nothing more.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace engine {

void Dropdown::DeclareFields(Fields<Dropdown>& fields) {
  fields.Inherit<Selectable>();
  HF_FIELD(_options);
  HF_FIELD(_value).Min(0);
  HF_FIELD(_captionText);
  HF_FIELD(_style);
  HF_FIELD(_onValueChanged);
}

namespace {
RectTransform* RectOf(GameObject* object) { return static_cast<RectTransform*>(object->GetTransform()); }
}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
  _options = std::move(options);
  // The inner max keeps the upper bound at 0 for an empty list, where size - 1 would be -1 and the
  // clamp's range invalid.
  _value = std::clamp(_value, 0, std::max(0, static_cast<int>(_options.size()) - 1));
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
  _options.insert(_options.end(), options.begin(), options.end());
}

void Dropdown::ClearOptions() {
  _options.clear();
  _value = 0;
}

void Dropdown::SetValue(int index) { Select(index, true, false); }
void Dropdown::SetValueWithoutNotify(int index) { Select(index, false, false); }

// The value and caption are updated before the listeners run, so they see the new state. A pick
// from the list notifies even when the option was already chosen, while SetValue with the current
// index stays silent. With no options, nothing happens at all.
void Dropdown::Select(int index, bool notify, bool picked) {
  if (_options.empty()) return;
  index = std::clamp(index, 0, static_cast<int>(_options.size()) - 1);
  const bool changed = index != _value || picked;
  _value = index;
  RefreshShownValue();
  if (!notify || !changed) return;
  _onValueChangedListeners.Invoke(_value);
  _onValueChanged.Invoke(_value);
}

void Dropdown::RefreshShownValue() {
  // With no options the caption keeps its last text, as there is no entry to index.
  if (_captionText && !_options.empty()) _captionText->SetText(_options[static_cast<size_t>(_value)]);
}

void Dropdown::RemapReferences(const ReferenceMap& map) {
  Selectable::RemapReferences(map);
  map.Remap(_captionText);
}

// A style height of zero or less means automatic: a caption font size of 14 gives 28 units, and no
// caption gives 30.
float Dropdown::ItemHeight() const {
  if (_style.itemHeight > 0) return _style.itemHeight;
  return _captionText ? _captionText->FontSize() * 2.0f : 30.0f;
}

void Dropdown::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) Show();
}

void Dropdown::OnDisable() {
  Hide();
  Selectable::OnDisable();
}

void Dropdown::OnDestroy() { Hide(); }

void Dropdown::Hide() {
  if (GameObject* list = _list.Get()) GameObject::Destroy(list);
  if (GameObject* blocker = _blocker.Get()) GameObject::Destroy(blocker);
  _list.Reset();
  _blocker.Reset();
}

void Dropdown::Show() {
  if (IsExpanded() || _options.empty()) return;
  Canvas::ForceUpdateCanvases();  // the list is placed by the canvas's current size
  RectTransform* own = GetRectTransform();
  Canvas* canvas = own ? own->RootCanvas() : nullptr;
  RectTransform* canvasRect = canvas ? canvas->GetRectTransform() : nullptr;
  if (!canvasRect) return;

  // A full-screen catcher under the list: a tap beside the list closes it.
  GameObject* blocker = GameObject::CreateWith<RectTransform>("Blocker", canvasRect);
  RectOf(blocker)->Stretch();
  blocker->AddComponent<Image>()->SetColor(Color::Clear());
  blocker->AddComponent<Button>()->OnClick().AddListener([this] { Hide(); });
  _blocker = Ref<GameObject>(blocker);

  // The dropdown's lower-left and upper-right corners in canvas units.
  const auto corners = own->GetWorldCorners();
  // The corners come in world space, which is scaled on a fitted canvas, while the list is sized
  // and placed in the canvas's local units.
  const Vector3 bottomLeft = canvasRect->InverseTransformPoint(corners[0]);
  const Vector3 topRight = canvasRect->InverseTransformPoint(corners[2]);
  const float width = topRight.x - bottomLeft.x;
  const float itemHeight = ItemHeight();
  const float maxHeight = _style.listMaxHeight > 0 ? _style.listMaxHeight : itemHeight * 5.0f;
  const float contentHeight = itemHeight * static_cast<float>(_options.size());
  // Short lists shrink to their content. With eight options of 30 units and no maximum set, the
  // content is 240 and the list shows 150, so the rest scrolls.
  const float listHeight = std::min(contentHeight, maxHeight);
  const Rect canvasArea = canvasRect->GetRect();
  // With the dropdown's lower edge at -350, a 150-unit list would reach -500; if the canvas ends
  // at -400, it opens upwards instead.
  const bool roomBelow = bottomLeft.y - listHeight >= canvasArea.YMin();

  GameObject* list = GameObject::CreateWith<RectTransform>("Dropdown List", canvasRect);
  RectTransform* listRect = RectOf(list);
  // The pivot is the corner that touches the dropdown: the list's top-left corner hangs from the
  // lower edge, or its bottom-left corner stands on the upper edge.
  listRect->SetPivot({0, roomBelow ? 1.0f : 0.0f});
  listRect->SetSizeDelta({width, listHeight});
  listRect->SetLocalPosition({bottomLeft.x, roomBelow ? bottomLeft.y : topRight.y, 0});
  list->AddComponent<Image>()->SetColor(_style.listColor);
  list->AddComponent<RectMask2D>();
  auto* scroll = list->AddComponent<ScrollRect>();
  scroll->SetHorizontal(false);
  scroll->SetMovementType(ScrollRect::MovementType::Clamped);
  _list = Ref<GameObject>(list);

  GameObject* content = GameObject::CreateWith<RectTransform>("Content", listRect);
  RectTransform* contentRect = RectOf(content);
  contentRect->SetAnchors({0, 1}, {1, 1});
  contentRect->SetPivot({0.5f, 1.0f});
  // With anchors stretched across the list, a width delta of 0 means exactly the list's width.
  contentRect->SetSizeDelta({0, contentHeight});
  contentRect->SetAnchoredPosition({0, 0});
  scroll->SetContent(contentRect);

  const float fontSize = _captionText ? _captionText->FontSize() : 14.0f;
  for (int i = 0; i < static_cast<int>(_options.size()); ++i) MakeItem(contentRect, i, width, itemHeight, fontSize);
  // The chosen option in view.
  const float selectedTop = itemHeight * static_cast<float>(_value);
  const float scrollRoom = std::max(0.0f, contentHeight - listHeight);
  // A positive offset moves the content up. For option 6 at 30 units the top is at 180, but 240 of
  // content in a 150 list leaves only 90 to scroll, so 90 is used and the list ends flush.
  contentRect->SetAnchoredPosition({0, std::min(selectedTop, scrollRoom)});
}

GameObject* Dropdown::MakeItem(Transform* content, int index, float width, float height, float fontSize) {
  GameObject* item = GameObject::CreateWith<RectTransform>(
      "Item " + std::to_string(index) + ": " + _options[static_cast<size_t>(index)], content);
  RectTransform* rect = RectOf(item);
  rect->SetAnchors({0, 1}, {1, 1});
  rect->SetPivot({0.5f, 1.0f});
  rect->SetSizeDelta({0, height});
  // Items stack downwards from the content's top edge: at a height of 30, item 2 sits at -60.
  rect->SetAnchoredPosition({0, -height * static_cast<float>(index)});
  item->AddComponent<Image>()->SetColor(index == _value ? _style.selectedItemColor : _style.itemColor);
  // The index is captured by value, so each button keeps its own option after the loop moves on.
  item->AddComponent<Button>()->OnClick().AddListener([this, index] {
    Select(index, true, true);
    Hide();
  });

  GameObject* label = GameObject::CreateWith<RectTransform>("Item Label", rect);
  RectTransform* labelRect = RectOf(label);
  labelRect->Stretch();
  // The text is inset by 0.6 of the font size on both sides, 8.4 units at size 14.
  labelRect->SetOffsetMin({fontSize * 0.6f, 0});
  labelRect->SetOffsetMax({-fontSize * 0.6f, 0});
  auto* text = label->AddComponent<Text>();
  // The label covers the whole item, so it must not take the pointer from the button beneath.
  text->SetRaycastTarget(false);
  text->SetFontSize(fontSize);
  text->SetAlignment(TextAnchor::MiddleLeft);
  text->SetWordWrapping(false);
  text->SetColor(_style.itemTextColor);
  text->SetText(_options[static_cast<size_t>(index)]);
  (void)width;
  return item;
}

}  // namespace engine
