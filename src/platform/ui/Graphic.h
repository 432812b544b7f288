#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/scene/Fields.h"

namespace engine {

class RectTransform;
class UiPainter;
struct Affine2D;

// Something drawn on a canvas in its object's rectangle (an image, a text). Its colour
// tints the picture; a widget's state (pressed, disabled) multiplies a further tint
// over it without changing the colour the designer set. A raycast target can be hit
// by the pointer, which is how buttons and scroll views are found under the finger.
class Graphic : public Behaviour {
 public:
  // Fields every graphic has (no type name of its own: only its kinds are placed).
  static void DeclareFields(Fields<Graphic>& fields);

  Graphic() = default;
  Graphic(const Graphic& other);

  const Color& GetColor() const { return _color; }
  void SetColor(const Color& color) { _color = color; }
  // Opacity alone, keeping the colour.
  void SetAlpha(float alpha) { _color.a = alpha; }
  bool RaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool target) { _raycastTarget = target; }
  // The widget's state tint, multiplied over the colour when drawn.
  const Color& StateTint() const { return _stateTint; }
  void SetStateTint(const Color& tint) { _stateTint = tint; }
  Color DrawColor() const { return _color * _stateTint; }

  // Looked up once: an object keeps its Transform for life.
  RectTransform* GetRectTransform() const;

  // Draws the graphic; `localToPicture` maps the object's local space to picture pixels.
  virtual void Paint(UiPainter& painter, const Affine2D& localToPicture) = 0;

 private:
  Color _color = Color::White();
  Color _stateTint = Color::White();
  bool _raycastTarget = true;
  mutable Ref<RectTransform> _rect;
  mutable bool _rectLooked = false;
};

}  // namespace engine
