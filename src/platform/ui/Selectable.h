#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Object.h"
#include "platform/scene/Fields.h"
#include "platform/ui/PointerHandlers.h"

namespace engine {

class Graphic;
class RectTransform;

// Base of the widgets a finger presses: an interactable switch and a target graphic
// tinted by the widget's state (normal, pressed, disabled).
class Selectable : public Behaviour, public PointerDownHandler, public PointerUpHandler {
 public:
  struct ColorBlock {
    Color normal = Color::White();
    Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
  };
  BOOST_DESCRIBE_CLASS(ColorBlock, (), (normal, pressed, disabled), (), ())

  // Fields every widget has.
  static void DeclareFields(Fields<Selectable>& fields);

  Selectable() = default;
  Selectable(const Selectable& other);

  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable);
  // Whether a press does something now: interactable, active and enabled.
  bool IsInteractable() const { return _interactable && IsActiveAndEnabled(); }
  Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
  void SetTargetGraphic(Graphic* graphic);
  const ColorBlock& Colors() const { return _colors; }
  void SetColors(const ColorBlock& colors);
  bool IsPressed() const { return _pressed; }
  RectTransform* GetRectTransform() const;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void RemapReferences(const ReferenceMap& map) override;

 protected:
  void RefreshTint();

 private:
  bool _interactable = true;
  Ref<Graphic> _targetGraphic;
  ColorBlock _colors;
  bool _pressed = false;
};

}  // namespace engine
