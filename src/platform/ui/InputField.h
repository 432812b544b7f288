#pragma once

#include <string>
#include <string_view>

#include "platform/core/Object.h"
#include "platform/scene/Fields.h"
#include "platform/scene/PersistentCalls.h"
#include "platform/ui/Event.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Graphic;
class RectTransform;
class Text;

// A one-line text entry. A tap focuses it and asks the platform for the keyboard; what
// is typed (the engine's Input text, Backspace) goes in, checked character by
// character against the content type, up to the character limit; Return, a tap
// elsewhere or disabling it ends the edit and fires OnEndEdit with the text. The text
// component shows the text, the placeholder shows while it is empty.
//
// Scripts and tests type through the same path: Type("1999") focuses the field, types
// each character as the keyboard would, and ends the edit; TypeInto finds the field by
// its object's name.
class InputField : public Cloneable<InputField, Selectable>, public PointerClickHandler, public DeselectHandler {
 public:
  HF_DESIGNER_FIELDS(InputField);

  enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };
  HF_DESCRIBE_NESTED_ENUM(ContentType, Standard, IntegerNumber, DecimalNumber, Alphanumeric)

  const std::string& GetText() const { return _text; }
  // Sets the text (characters the content type refuses are dropped) and tells the
  // value listeners when it changed.
  void SetText(std::string_view text);
  void SetTextWithoutNotify(std::string_view text);
  ContentType GetContentType() const { return _contentType; }
  void SetContentType(ContentType type) { _contentType = type; }
  // Most characters (0: no limit).
  int CharacterLimit() const { return _characterLimit; }
  void SetCharacterLimit(int limit) { _characterLimit = limit < 0 ? 0 : limit; }
  Text* TextComponent() const { return _textComponent.Get(); }
  void SetTextComponent(Text* text);
  Graphic* Placeholder() const { return _placeholder.Get(); }
  void SetPlaceholder(Graphic* placeholder);

  Event<const std::string&>& OnValueChanged() { return _onValueChangedListeners; }
  Event<const std::string&>& OnEndEdit() { return _onEndEditListeners; }

  bool IsFocused() const { return _focused; }
  void ActivateInputField();
  void DeactivateInputField();

  // Keyboard input while focused: UTF-8 text (each character validated) and Backspace.
  void AppendTyped(std::string_view utf8);
  void Backspace();
  // Focus, type the text, end the edit.
  void Type(std::string_view text);
  static bool TypeInto(std::string_view objectName, std::string_view text);
  // Whether the content type takes this character at the end of `text`.
  static bool Accepts(ContentType type, std::string_view text, char32_t character);

  void OnPointerClick(PointerEventData& eventData) override;
  void OnDeselect() override;
  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void RemapReferences(const ReferenceMap& map) override;

 private:
  void Assign(std::string_view text, bool notify);
  void RefreshDisplay();
  void NotifyValueChanged();
  void UpdateCaret();
  int CharacterCount() const;

  std::string _text;
  ContentType _contentType = ContentType::Standard;
  int _characterLimit = 0;
  Ref<Text> _textComponent;
  Ref<Graphic> _placeholder;
  Ref<RectTransform> _caret;
  bool _focused = false;
  double _focusTime = 0.0;
  Event<const std::string&> _onValueChangedListeners;
  Event<const std::string&> _onEndEditListeners;
  PersistentValueCalls<std::string> _onValueChanged;
  PersistentValueCalls<std::string> _onEndEdit;
};

}  // namespace engine
