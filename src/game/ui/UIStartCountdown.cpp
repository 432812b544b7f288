/*
 * Each frame picks the word for the countdown time left and shows or hides the label's object to
 * match. It keeps no state of its own, so leaving the game screen or the start state hides it on
 * the next Update.
 */
#include "game/ui/UIStartCountdown.h"

#include "game/ui/UIController.h"
#include "game/world/WorldController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace game {

void UIStartCountdown::DeclareFields(engine::Fields<UIStartCountdown>& fields) {
  HF_FIELD(_shown);
  HF_FIELD(_label);
  HF_FIELD(_readyText);
  HF_FIELD(_goText);
  HF_FIELD(_goSeconds).Min(0);
}

void UIStartCountdown::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(_shown);
  map.Remap(_label);
}

std::string UIStartCountdown::WordFor(float secondsLeft) const {
  if (secondsLeft <= 0) return {};
  // With the default of 0.7, 1.5 seconds left give the ready word, exactly 0.7 already gives the
  // go word, and 0 gives nothing.
  return secondsLeft > _goSeconds ? _readyText : _goText;
}

void UIStartCountdown::Update() {
  engine::Text* label = _label.Get();
  engine::GameObject* shown = _shown.Get();
  if (!label || !shown) return;
  const WorldController* world = WorldController::Instance();
  const UIController* ui = UIController::Instance();
  // The countdown runs only with the game screen in front (the tutorial holds it).
  const bool counting = world && ui && ui->ActiveUI() == UIController::UIType::Game &&
                        world->CurrentGameState() == WorldController::GameStateType::GameStartAnimation;
  const std::string word = counting ? WordFor(world->CurrentGameStartAnimationTime()) : std::string();
  if (word.empty()) {
    if (shown->ActiveSelf()) shown->SetActive(false);
    return;
  }
  // The word is set before the object is shown, so it never appears with the previous one.
  if (label->GetText() != word) label->SetText(word);
  if (!shown->ActiveSelf()) shown->SetActive(true);
}

}  // namespace game
