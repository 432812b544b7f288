/*
 * Runs the editing of a text field: focus, character checks, display, caret and change events. A
 * click or Type calls ActivateInputField; while focused, Update feeds the frame's keys to
 * AppendTyped and Backspace, and DeactivateInputField ends the edit. Text set from code goes
 * through Assign instead and needs no focus. Both routes filter with Accepts and refresh the
 * display before telling the listeners, so a listener finds the new text already in place.
 */
#include "platform/ui/InputField.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/LogStream.h"
#include "platform/core/Time.h"
#include "platform/core/Utf8.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/OnScreenKeyboard.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine {

namespace {
bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
}  // namespace

// The caret and the focus state are left out: they are made and kept at run time.
void InputField::DeclareFields(Fields<InputField>& fields) {
  fields.Inherit<Selectable>();
  HF_FIELD(_text);
  HF_FIELD(_contentType);
  HF_FIELD(_characterLimit).Min(0);
  HF_FIELD(_textComponent);
  HF_FIELD(_placeholder);
  HF_FIELD(_onValueChanged);
  HF_FIELD(_onEndEdit);
}

void InputField::NotifyValueChanged() {
  _onValueChangedListeners.Invoke(_text);
  _onValueChanged.Invoke(_text);
}

// `text` is what already stands before the character, so a minus passes just at the start and a
// point just once: "-.5" is a valid decimal entry, "1-" is not.
bool InputField::Accepts(ContentType type, std::string_view text, char32_t c) {
  // Control characters stay out; broken UTF-8 comes in as U+FFFD (see Utf8), which only
  // a plain text field takes.
  if (c < 0x20 || c == 0x7F) return false;
  switch (type) {
    case ContentType::Standard:
      return true;
    case ContentType::IntegerNumber:
      return IsDigit(c) || (c == '-' && text.empty());
    case ContentType::DecimalNumber:
      return IsDigit(c) || (c == '-' && text.empty()) || (c == '.' && text.find('.') == std::string_view::npos);
    case ContentType::Alphanumeric:
      return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  }
  return false;
}

// Counts code points, not bytes, so a two-byte letter uses up one character of the limit.
int InputField::CharacterCount() const {
  int count = 0;
  for (size_t i = 0; i < _text.size();) {
    Utf8::Next(_text, i);
    ++count;
  }
  return count;
}

void InputField::Assign(std::string_view text, bool notify) {
  std::string accepted;
  accepted.reserve(text.size());
  int count = 0;
  for (size_t i = 0; i < text.size();) {
    const char32_t c = Utf8::Next(text, i);
    if (_characterLimit > 0 && count >= _characterLimit) break;
    // Checked against the text built so far, not the old one. Refused characters are skipped
    // without counting: "1a2" in an integer field with limit 2 gives "12".
    if (!Accepts(_contentType, accepted, c)) continue;
    Utf8::Append(accepted, c);
    ++count;
  }
  // An equal result fires no event, but the display is still brought up to date.
  if (accepted == _text) {
    RefreshDisplay();
    return;
  }
  _text = std::move(accepted);
  RefreshDisplay();
  if (notify) NotifyValueChanged();
}

void InputField::SetText(std::string_view text) { Assign(text, true); }
void InputField::SetTextWithoutNotify(std::string_view text) { Assign(text, false); }

void InputField::AppendTyped(std::string_view utf8) {
  if (!_focused || utf8.empty()) return;
  bool changed = false;
  for (size_t i = 0; i < utf8.size();) {
    const char32_t c = Utf8::Next(utf8, i);
    // Counted afresh for each character because _text grows in the loop. The listeners are told
    // once per call, however many characters went in.
    if (_characterLimit > 0 && CharacterCount() >= _characterLimit) break;
    if (!Accepts(_contentType, _text, c)) continue;
    Utf8::Append(_text, c);
    changed = true;
  }
  if (!changed) return;
  RefreshDisplay();
  NotifyValueChanged();
}

void InputField::Backspace() {
  if (!_focused || _text.empty()) return;
  // Steps back over UTF-8 continuation bytes (binary 10xxxxxx) to the lead byte, so the last
  // character goes as a whole: for the bytes C3 A9 the cut is at C3.
  size_t end = _text.size() - 1;
  while (end > 0 && (static_cast<unsigned char>(_text[end]) & 0xC0) == 0x80) --end;
  _text.erase(end);
  RefreshDisplay();
  NotifyValueChanged();
}

void InputField::ActivateInputField() {
  if (_focused || !IsInteractable()) return;
  // Set before the selection changes, so a call back into this method from there returns at once.
  _focused = true;
  _focusTime = Time::RealtimeSinceStartup();
  if (EventSystem* events = EventSystem::Current()) events->SetSelectedGameObject(GetGameObject());
  if (RectTransform* rect = GetRectTransform()) {
    // Corners 0 and 2 lie opposite each other. The minimum and the absolute differences give a
    // rectangle of positive size whichever way the axes run.
    const auto corners = rect->GetWorldCorners();
    const Vector2 a = rect->RootCanvas() ? rect->RootCanvas()->WorldToScreenPoint(corners[0]) : Vector2(corners[0]);
    const Vector2 b = rect->RootCanvas() ? rect->RootCanvas()->WorldToScreenPoint(corners[2]) : Vector2(corners[2]);
    OnScreenKeyboard::Show({std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)});
  } else {
    OnScreenKeyboard::Show({});
  }
  UpdateCaret();
}

void InputField::DeactivateInputField() {
  if (!_focused) return;
  // Cleared first: dropping the selection can lead to OnDeselect, which calls this method again,
  // and the guard above then keeps the end-edit events to one round.
  _focused = false;
  OnScreenKeyboard::Hide();
  // The selection is cleared just when it is still this object, so a newly selected one keeps it.
  if (EventSystem* events = EventSystem::Current(); events && events->CurrentSelectedGameObject() == GetGameObject())
    events->SetSelectedGameObject(nullptr);
  UpdateCaret();
  _onEndEditListeners.Invoke(_text);
  _onEndEdit.Invoke(_text);
}

void InputField::Type(std::string_view text) {
  // A field that was already being edited stays in its edit afterwards. The text is added to what
  // the field holds, not put in its place.
  const bool wasFocused = _focused;
  ActivateInputField();
  if (!_focused) {
    LogStream::Emit(LogType::Warning, "\"" + GetGameObject()->Name() + "\" does not take text now (not interactable)");
    return;
  }
  AppendTyped(text);
  if (!wasFocused) DeactivateInputField();
}

// True means that an active field was found; one that is not interactable refuses the text with a
// warning and still gives true.
bool InputField::TypeInto(std::string_view objectName, std::string_view text) {
  GameObject* object = GameObject::Find(objectName);
  InputField* field = object ? object->GetComponent<InputField>() : nullptr;
  if (!field || !field->IsActiveAndEnabled()) {
    LogStream::Emit(LogType::Warning, "No active input field named \"" + std::string(objectName) + "\" to type into");
    return false;
  }
  field->Type(text);
  return true;
}

void InputField::SetTextComponent(Text* text) {
  _textComponent = text;
  RefreshDisplay();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
  _placeholder = placeholder;
  RefreshDisplay();
}

void InputField::RefreshDisplay() {
  if (_textComponent) {
    _textComponent->SetRichText(false);  // what the player types is shown as typed
    _textComponent->SetText(_text);
  }
  if (_placeholder) _placeholder->SetEnabled(_text.empty());
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnDeselect() { DeactivateInputField(); }

void InputField::Awake() {
  Selectable::Awake();
  // An existing caret is kept, so a second one is not made. It is no raycast target, which lets a
  // tap on it reach the field beneath.
  if (!_caret) {
    GameObject* caret = GameObject::CreateWith<RectTransform>("Caret", GetTransform());
    _caret = static_cast<RectTransform*>(caret->GetTransform());
    auto* image = caret->AddComponent<Image>();
    image->SetRaycastTarget(false);
    caret->SetActive(false);
  }
  RefreshDisplay();
}

void InputField::OnDisable() {
  // Ends the edit while the base class has not yet handled the disabling; a focused field
  // therefore hides the keyboard and fires its end-edit events here.
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::RemapReferences(const ReferenceMap& map) {
  Selectable::RemapReferences(map);
  map.Remap(_textComponent);
  map.Remap(_placeholder);
  map.Remap(_caret);
}

void InputField::Update() {
  if (!_focused) return;
  if (!IsInteractable()) {
    DeactivateInputField();
    return;
  }
  // Typed text goes in before Backspace and Return are looked at, so characters arriving in the
  // same frame as Return are part of the final text.
  AppendTyped(Input::InputString());
  if (Input::GetKeyDown(KeyCode::Backspace)) Backspace();
  if (Input::GetKeyDown(KeyCode::Return)) {
    DeactivateInputField();
    return;
  }
  UpdateCaret();
}

void InputField::UpdateCaret() {
  if (!_caret) return;
  // Blinks about twice a second while the field is being edited.
  const bool show = _focused && _textComponent && std::fmod(Time::RealtimeSinceStartup() - _focusTime, 1.06) < 0.53;
  // Counted from the moment of focus, the caret shows for 0.53 seconds and hides for the next
  // 0.53, so it is visible as soon as editing starts. The active state is touched just when it
  // changes.
  if (_caret->GetGameObject()->ActiveSelf() != show) _caret->GetGameObject()->SetActive(show);
  if (!show) return;
  const Vector2 end = _textComponent->EndOfTextPosition();
  const float height = _textComponent->FontSize() * 1.1f;
  // The end of the text is in the text component's local space and is turned into a world
  // position. At font size 40 the caret is 44 high, about 3.5 wide and 2.2 to the right of the
  // text.
  _caret->SetPosition(_textComponent->GetTransform()->TransformPoint({end.x + height * 0.05f, end.y, 0}));
  _caret->SetSizeDelta({std::max(1.0f, height * 0.08f), height});
  if (auto* image = _caret->GetGameObject()->GetComponent<Image>()) image->SetColor(_textComponent->GetColor());
}

}  // namespace engine
