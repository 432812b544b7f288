#pragma once

#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Object.h"
#include "platform/scene/Fields.h"
#include "platform/scene/PersistentCalls.h"
#include "platform/ui/Event.h"
#include "platform/ui/Selectable.h"

namespace engine {

class GameObject;
class Text;

// A choice among options. A tap opens the list below the dropdown (above it when there
// is no room), over everything on its canvas, scrolling when it is taller than
// ListMaxHeight(); a tap on an option selects it and closes the list, a tap anywhere
// else just closes it. The caption shows the selected option's text once one has been
// chosen (or after RefreshShownValue), so a designer's prompt such as "Month" stays
// until the player picks.
class Dropdown : public Cloneable<Dropdown, Selectable>, public PointerClickHandler {
 public:
  HF_DESIGNER_FIELDS(Dropdown);

  struct Style {
    float itemHeight = 0;     // canvas units; 0: the caption's font size x 2
    float listMaxHeight = 0;  // 0: five items
    Color listColor{1, 1, 1, 1};
    Color itemColor{1, 1, 1, 1};
    Color selectedItemColor{0.85f, 0.9f, 1.0f, 1.0f};
    Color itemTextColor{0.12f, 0.14f, 0.16f, 1.0f};
  };
  BOOST_DESCRIBE_CLASS(Style, (), (itemHeight, listMaxHeight, listColor, itemColor, selectedItemColor, itemTextColor),
                       (), ())

  const std::vector<std::string>& Options() const { return _options; }
  void SetOptions(std::vector<std::string> options);
  void AddOptions(const std::vector<std::string>& options);
  void ClearOptions();
  // The selected index (0 when there are no options).
  int Value() const { return _value; }
  void SetValue(int index);
  void SetValueWithoutNotify(int index);
  Text* CaptionText() const { return _captionText.Get(); }
  void SetCaptionText(Text* caption) { _captionText = caption; }
  void RefreshShownValue();
  const Style& GetStyle() const { return _style; }
  void SetStyle(const Style& style) { _style = style; }
  Event<int>& OnValueChanged() { return _onValueChangedListeners; }

  void Show();
  void Hide();
  bool IsExpanded() const { return static_cast<bool>(_list); }
  // The open list's object ("Dropdown List"), null while closed.
  GameObject* List() const { return _list.Get(); }

  void OnPointerClick(PointerEventData& eventData) override;
  void OnDisable() override;
  void OnDestroy() override;
  void RemapReferences(const ReferenceMap& map) override;

 private:
  // A player's pick tells the listeners even when it is the option already selected:
  // with a prompt in the caption, the first option is a choice too.
  void Select(int index, bool notify, bool picked);
  float ItemHeight() const;
  GameObject* MakeItem(Transform* content, int index, float width, float height, float fontSize);

  std::vector<std::string> _options;
  int _value = 0;
  Ref<Text> _captionText;
  Style _style;
  Event<int> _onValueChangedListeners;
  PersistentValueCalls<int> _onValueChanged;
  Ref<GameObject> _list;
  Ref<GameObject> _blocker;
};

}  // namespace engine
