/*
 * Runs the tutorial as a screen of pages with index dots, page buttons and a play button.
 * DisplayTutorial asks UIController for the screen and counts the run as started only once that
 * screen is in front; EntireTutorialSuccessfullyComplete ends it and records that in the save.
 * Page changes go through MoveToPage or FirstTutorialPage and finish in RefreshPage, which sets
 * dots, buttons and animations. The page is held both in _currentTutorialPageIndex and in the
 * pager, so both have to move before that refresh. Checkpoint calls change the buttons only while
 * _tutorialInProgress is set.
 */
#include "game/ui/UITutorial.h"

#include <string>

#include "game/animators/UIImageColorAnimator.h"
#include "game/animators/UIImageSpriteAnimator.h"
#include "game/animators/UIRectTransformAnchoredPositionAnimator.h"
#include "game/animators/UIRectTransformDoubleScaleAnimator.h"
#include "game/animators/UIRectTransformPunchScaleAnimator.h"
#include "game/animators/UIRectTransformRotationAnimator.h"
#include "game/animators/UIRectTransformScaleAnimator.h"
#include "game/animators/UIRectTransformSizeDeltaAnimator.h"
#include "game/animators/UITextAlphaAnimator.h"
#include "game/animators/UITextColorAnimator.h"
#include "game/audio/AudioController.h"
#include "game/debug/Debug.h"
#include "game/save/SaveGameController.h"
#include "game/ui/UIGame.h"
#include "game/ui/UIScrollRectSnapScroll.h"
#include "game/world/GameController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace game {

namespace {
using ButtonDisplay = UITutorial::TutorialButtonDisplayType;

// The decorative animators a page may carry, in the order they are stopped and started.
template <class... Kinds>
struct PageAnimationKinds {
  // The fold runs the kinds from left to right, one pass over the page for each. The visitor has
  // to accept every kind, which is why callers pass a lambda with an auto parameter; a kind added
  // to the list needs StartAnimation and StopAnimation.
  template <class Visit>
  static void ForEach(const engine::GameObject& page, Visit visit) {
    (ForKind<Kinds>(page, visit), ...);
  }
  template <class Kind, class Visit>
  static void ForKind(const engine::GameObject& page, Visit& visit) {
    for (Kind* animator : page.GetComponentsInChildren<Kind>(true)) visit(*animator);
  }
};
using PageAnimations =
    PageAnimationKinds<UIImageColorAnimator, UIImageSpriteAnimator, UIRectTransformAnchoredPositionAnimator,
                       UIRectTransformDoubleScaleAnimator, UIRectTransformPunchScaleAnimator,
                       UIRectTransformRotationAnimator, UIRectTransformScaleAnimator, UIRectTransformSizeDeltaAnimator,
                       UITextAlphaAnimator, UITextColorAnimator>;

// An unset reference is skipped, so a tutorial may go without any of its buttons.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* go = object.Get()) go->SetActive(active);
}

void Paint(engine::Image& dot, const TutorialPageIndexData& look) {
  dot.SetSprite(look.Sprite);
  dot.SetColor(look.Color);
  dot.GetTransform()->SetLocalScale({look.Scale.x, look.Scale.y, 0.0f});
}
}  // namespace

void UITutorial::DeclareFields(engine::Fields<UITutorial>& fields) {
  using U = UITutorial;
  HF_FIELD(_tutorialEnabled);
  HF_FIELD(_pauseGameplayDuringTutorial);
  HF_FIELD(_displayUIBackgroundDuringTutorial);
  HF_FIELD(_displayTutorialPageIndex);
  HF_FIELD(_tutorialButtonDisplayType);
  HF_FIELD(_tutorialPageContainer);
  HF_FIELD(_tutorialPageIndexContainer);
  HF_FIELD(_previousTutorialPageButtonGameObject);
  HF_FIELD(_nextTutorialPageButtonGameObject);
  HF_FIELD(_playGameButtonGameObject);
  HF_FIELD(_tutorialPageIndexData);
  HF_FIELD(_selectedTutorialPageIndexData);
  fields.Action("NextTutorialPageUsingNextButton", &U::NextTutorialPageUsingNextButton);
  fields.Action("PreviousTutorialPageUsingPreviousButton", &U::PreviousTutorialPageUsingPreviousButton);
  fields.Action("FirstTutorialPage", &U::FirstTutorialPage);
  fields.Action("EntireTutorialSuccessfullyComplete", &U::EntireTutorialSuccessfullyComplete);
}

// ---- creation ------------------------------------------------------------------

void UITutorial::Awake() {
  UIScreen::Awake();
  _tutorialPageUIScrollRectSnapScroll = GetComponentInChildren<UIScrollRectSnapScroll>(true);
  SetUpPages();
}

void UITutorial::SetUpPages() {
  _tutorialPageList.clear();
  if (engine::RectTransform* container = _tutorialPageContainer.Get())
    for (int i = 0; i < container->ChildCount(); ++i)
      _tutorialPageList.emplace_back(container->GetChild(i)->GetGameObject());

  engine::GameObject* dots = _tutorialPageIndexContainer ? _tutorialPageIndexContainer->GetGameObject() : nullptr;
  if (_tutorialPageList.size() < 2) {
    if (dots) dots->SetActive(false);
    // Runs before _maxTutorialPages is set; with false for both, the result is the same whatever
    // that count is.
    SetPreviousAndNextButtons(false, false);
  } else if (dots) {
    dots->SetActive(true);
  }
  _currentTutorialPageIndex = 0;
  // Has to be known before the dots are made, since MakePageIndexDots copies the template up to
  // this number.
  _maxTutorialPages = static_cast<int>(_tutorialPageList.size());
  MakePageIndexDots();
  PaintPageIndexDots();
  // Leaves the animators idle until RefreshPage starts those of the page in view.
  StopAllTutorialPageAnimations();
}

void UITutorial::MakePageIndexDots() {
  _tutorialPageIndexArray.clear();
  engine::RectTransform* container = _tutorialPageIndexContainer.Get();
  if (!container) return;
  if (container->ChildCount() == 0) {
    Debug::LogWarning("UITutorial - the page-index container has no template dot; no dots are shown");
    return;
  }
  // The first child serves as the dot of page 1 and as the pattern for the rest: 4 pages make 3
  // copies. Existing dots are not counted, so a second run would add another set.
  const engine::GameObject& templateDot = *container->GetChild(0)->GetGameObject();
  for (int k = 2; k <= _maxTutorialPages; ++k) {
    engine::GameObject* dot = engine::GameObject::Instantiate(templateDot, container, true);
    dot->SetName("Tutorial Page Selected (" + std::to_string(k) + ")");
    // Keeps the dots in page order, which the array below relies on.
    dot->GetTransform()->SetAsLastSibling();
  }
  // PaintPageIndexDots takes the array index as the page index, so each dot must hold exactly one
  // Image; a second one inside a dot would shift the dots after it.
  for (engine::Image* image : container->GetGameObject()->GetComponentsInChildren<engine::Image>(true))
    _tutorialPageIndexArray.emplace_back(image);
}

void UITutorial::Start() {
  // The pages keep their own sizes; the container only holds them in a row.
  if (engine::RectTransform* container = _tutorialPageContainer.Get()) container->SetSizeDelta({0.0f, 0.0f});
}

// ---- the screen contract -------------------------------------------------------

void UITutorial::Display(bool /*displayUIBackground*/) {
  DisplayContract(_displayUIBackgroundDuringTutorial);
  if (_pauseGameplayDuringTutorial)
    if (GameController* game = GameController::Instance()) game->PauseGame();
  // Opens on page 0 whatever page was left, with the pager, dots, buttons and animations set to
  // match.
  FirstTutorialPage();
}

void UITutorial::Hide(bool hideUIBackground) {
  HideContract(hideUIBackground);
  // The same field that made Display pause, so a tutorial that did not pause the game does not
  // resume it either.
  if (_pauseGameplayDuringTutorial)
    if (GameController* game = GameController::Instance()) game->ResumeGame();
  StopAllTutorialPageAnimations();
  // On the first page for the next time.
  FirstTutorialPage();
}

// ---- starting and ending -------------------------------------------------------

void UITutorial::DisplayTutorial() {
  const SaveGameController* save = SaveGameController::Instance();
  // Two switches have to be on: the designers' field and the one in the save record. Completion
  // clears the second, so a finished tutorial is not started again from here.
  if (!_tutorialEnabled || !save || !save->GetSaveGameData().TutorialEnabled) return;
  UIController* ui = UIController::Instance();
  if (!ui) return;
  SetPlayGameButtonGameObjectState(false);
  ui->DisplayUITutorial();
  // Refused (the HUD is not in front): no tutorial runs, and the game goes on as usual.
  if (ui->ActiveUI() != UIController::UIType::Tutorial) return;
  // Set only once the screen is known to be in front. While it is false, the checkpoint calls and
  // the completion return without doing anything.
  _tutorialInProgress = true;
  // The pause button stays off for the whole run; EntireTutorialSuccessfullyComplete switches it
  // on again.
  if (UIGame* hud = ui->GetUIGame()) hud->SetPauseButtonInteractableState(false);
}

void UITutorial::EntireTutorialSuccessfullyComplete() {
  // A second press finds the flag cleared and stops here, so the screen is not hidden twice.
  if (!_tutorialInProgress) return;
  _tutorialInProgress = false;
  _tutorialCheckpointIsComplete = false;
  UIController* ui = UIController::Instance();
  if (ui)
    if (UIGame* hud = ui->GetUIGame()) hud->SetPauseButtonInteractableState(true);
  // The flag is already false at this point, so a call back into the completion or a checkpoint
  // during the hide returns at once.
  if (ui) ui->UIHide();
  // Follows the hide because Hide goes back to the first page, and in a tutorial of one page that
  // is also the last, where RefreshPage can turn the play button on.
  SetPlayGameButtonGameObjectState(false);
  if (SaveGameController* save = SaveGameController::Instance()) {
    // DisplayTutorial reads this value; saving straight after makes it last beyond this session.
    save->GetSaveGameData().TutorialEnabled = false;
    save->SaveGame();
  }
}

// ---- page movement -------------------------------------------------------------

void UITutorial::NextTutorialPageUsingNextButton() { MoveToPage(_currentTutorialPageIndex + 1); }

void UITutorial::PreviousTutorialPageUsingPreviousButton() { MoveToPage(_currentTutorialPageIndex - 1); }

void UITutorial::MoveToPage(int page) {
  // The buttons keep within the pages; a press that would leave them changes nothing.
  if (page < 0 || page >= _maxTutorialPages) {
    Debug::LogWarning("UITutorial - there is no tutorial page " + std::to_string(page) + "; the page stays at " +
                      std::to_string(_currentTutorialPageIndex));
    return;
  }
  // A checkpoint reached on the old page does not count for the new one.
  _tutorialCheckpointIsComplete = false;
  // The pager is moved by this difference from its own current page: going from page 2 back to
  // page 1 gives -1.
  const int step = page - _currentTutorialPageIndex;
  _currentTutorialPageIndex = page;
  // Played here because the pager's jump makes no sound.
  if (AudioController* audio = AudioController::Instance())
    audio->PlaySoundEffect(AudioController::SoundEffectType::ButtonClick);
  if (UIScrollRectSnapScroll* pager = _tutorialPageUIScrollRectSnapScroll.Get())
    pager->SetPageNoAnimation(pager->CurrentPage() + step);
  // Comes after both counts have moved: the dots and animations follow _currentTutorialPageIndex,
  // while the play button asks the pager whether it is on its last page.
  RefreshPage();
}

void UITutorial::FirstTutorialPage() {
  _currentTutorialPageIndex = 0;
  // The pager goes back before RefreshPage for the same reason as in MoveToPage; otherwise the
  // play button would be judged by the page just left.
  if (UIScrollRectSnapScroll* pager = _tutorialPageUIScrollRectSnapScroll.Get()) pager->FirstPageNoAnimation();
  _tutorialCheckpointIsComplete = false;
  RefreshPage();
}

void UITutorial::RefreshPage() {
  if (engine::RectTransform* dots = _tutorialPageIndexContainer.Get()) {
    // One page or none has no dots to tell apart.
    const bool show = _displayTutorialPageIndex && _maxTutorialPages >= 2;
    dots->GetGameObject()->SetActive(show);
    if (show) PaintPageIndexDots();
  }
  // The two Always modes do not look at the first or last page when they show the page buttons, so
  // a press at either end reaches MoveToPage and is turned away there. The two WhenComplete modes
  // begin each page with no buttons and wait for TutorialCheckpointComplete.
  switch (_tutorialButtonDisplayType) {
    case ButtonDisplay::AlwaysBothButtons:
      SetPreviousAndNextButtons(true, true);
      DisplayPlayGameButtonOnLastTutorialPage();
      break;
    case ButtonDisplay::AlwaysNextButton:
      SetPreviousAndNextButtons(false, true);
      DisplayPlayGameButtonOnLastTutorialPage();
      break;
    case ButtonDisplay::WhenCompleteBothButtons:
    case ButtonDisplay::WhenCompleteNextButton:
      SetPreviousAndNextButtons(false, false);
      SetPlayGameButtonGameObjectState(false);
      break;
  }
  // Stopping every page first means that only the current page's animators run, whichever page was
  // left.
  StopAllTutorialPageAnimations();
  StartAnimationsCurrentTutorialPage();
}

void UITutorial::PaintPageIndexDots() {
  // All dots get the plain look first and the current one is painted over it, so there is no need
  // to remember which was selected before.
  for (const engine::Ref<engine::Image>& dot : _tutorialPageIndexArray)
    if (dot) Paint(*dot, _tutorialPageIndexData);
  const size_t current = static_cast<size_t>(_currentTutorialPageIndex);
  // Fails when there are no dots, or fewer than pages; then none is marked.
  if (current < _tutorialPageIndexArray.size())
    if (engine::Image* dot = _tutorialPageIndexArray[current].Get()) Paint(*dot, _selectedTutorialPageIndexData);
}

// ---- buttons -------------------------------------------------------------------

void UITutorial::SetPreviousAndNextButtons(bool previous, bool next) const {
  // A single page has nowhere to go.
  const bool pages = _maxTutorialPages >= 2;
  SetActive(_previousTutorialPageButtonGameObject, previous && pages);
  SetActive(_nextTutorialPageButtonGameObject, next && pages);
}

bool UITutorial::ButtonsWaitForCheckpoint() const {
  return _tutorialButtonDisplayType == ButtonDisplay::WhenCompleteBothButtons ||
         _tutorialButtonDisplayType == ButtonDisplay::WhenCompleteNextButton;
}

void UITutorial::DisplayPlayGameButtonOnLastTutorialPage() { SetPlayGameButtonGameObjectState(OnLastTutorialPage()); }

bool UITutorial::OnLastTutorialPage() const {
  // The pager's answer comes first; the own index is used only without one. With 4 pages index 3
  // is the last, and with no pages at all neither way reports a last page.
  if (const UIScrollRectSnapScroll* pager = _tutorialPageUIScrollRectSnapScroll.Get()) return pager->OnLastPage();
  return _currentTutorialPageIndex + 1 == _maxTutorialPages;
}

void UITutorial::SetPlayGameButtonGameObjectState(bool state) { SetActive(_playGameButtonGameObject, state); }

// ---- checkpoints ---------------------------------------------------------------

void UITutorial::TutorialCheckpointComplete() {
  // Checkpoints reported outside a running tutorial are ignored, so callers need not ask whether
  // one is running.
  if (!_tutorialInProgress) return;
  _tutorialCheckpointIsComplete = true;
  if (_tutorialButtonDisplayType == ButtonDisplay::WhenCompleteNextButton) SetPreviousAndNextButtons(false, true);
  if (_tutorialButtonDisplayType == ButtonDisplay::WhenCompleteBothButtons) SetPreviousAndNextButtons(true, true);
  // Applies in every button mode, so reaching the checkpoint on the last page brings up the play
  // button beside whatever page buttons the mode shows.
  DisplayPlayGameButtonOnLastTutorialPage();
}

void UITutorial::TutorialCheckpointNotComplete() {
  if (!_tutorialInProgress) return;
  _tutorialCheckpointIsComplete = false;
  // The Always modes keep their page buttons here; the play button below goes in every mode.
  if (ButtonsWaitForCheckpoint()) SetPreviousAndNextButtons(false, false);
  SetPlayGameButtonGameObjectState(false);
}

// Offers the play button on whatever page is in view, without asking for the last page or a
// checkpoint. Next is hidden and previous stays as it was; the next RefreshPage sets them all
// again by the mode.
void UITutorial::DisplayPlayGameButton() {
  if (!_tutorialInProgress) return;
  SetPlayGameButtonGameObjectState(true);
  SetActive(_nextTutorialPageButtonGameObject, false);
}

// ---- page animations -----------------------------------------------------------

void UITutorial::StopAllTutorialPageAnimations() {
  for (const engine::Ref<engine::GameObject>& page : _tutorialPageList)
    if (page) PageAnimations::ForEach(*page, [](auto& animator) { animator.StopAnimation(); });
}

void UITutorial::StartAnimationsCurrentTutorialPage() {
  const size_t current = static_cast<size_t>(_currentTutorialPageIndex);
  // Also covers a tutorial without pages, where index 0 is already past the end of the empty list.
  if (current >= _tutorialPageList.size()) return;
  if (const engine::GameObject* page = _tutorialPageList[current].Get())
    PageAnimations::ForEach(*page, [](auto& animator) { animator.StartAnimation(); });
}

}  // namespace game
