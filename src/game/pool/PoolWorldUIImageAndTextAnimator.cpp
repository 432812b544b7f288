/*
 * Writes the label before starting the shared timeline, and adds no designer fields.
 */
#include "game/pool/PoolWorldUIImageAndTextAnimator.h"

#include "platform/ui/Text.h"

namespace game {

void PoolWorldUIImageAndTextAnimator::DeclareFields(engine::Fields<PoolWorldUIImageAndTextAnimator>& fields) {
  fields.Inherit<PoolWorldUIAnimator>();
}

void PoolWorldUIImageAndTextAnimator::StartAnimation(std::string_view textContent) {
  // Checked before the text is set, so a playing pop-up keeps its label.
  if (Animating()) return;
  if (engine::Text* label = Label()) label->SetText(textContent);
  BeginAnimation();
}

}  // namespace game
