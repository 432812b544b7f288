#pragma once

#include <vector>

#include "game/ui/TutorialPageIndexData.h"
#include "game/ui/UIScreen.h"
#include "game/world/TutorialPages.h"
#include "platform/core/Object.h"
#include "platform/scene/EnumNames.h"
#include "platform/scene/Fields.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class UIScrollRectSnapScroll;

// The tutorial pages shown over the HUD at the start of a game while the in-game
// tutorial runs the matching practice stage: page i is stage i. Previous and next move
// between the pages (through the pager among the screen's children), a row of dots
// marks the current page, the current page's decorative animators play, the page
// buttons may wait for the stage's goal (its checkpoint), and the play-game button on
// the last page ends the tutorial and switches the player's setting off.
class UITutorial : public engine::Cloneable<UITutorial, UIScreen>, public TutorialPages {
 public:
  HF_DESIGNER_FIELDS(UITutorial);

  // Which of the previous and next buttons show, and when.
  enum class TutorialButtonDisplayType {
    AlwaysBothButtons,
    AlwaysNextButton,
    WhenCompleteBothButtons,
    WhenCompleteNextButton,
  };
  HF_DESCRIBE_NESTED_ENUM(TutorialButtonDisplayType, AlwaysBothButtons, AlwaysNextButton, WhenCompleteBothButtons,
                          WhenCompleteNextButton)

  void Awake() override;
  void Start() override;

  // The background is brought by the screen's own setting; the argument is ignored.
  void Display(bool displayUIBackground) override;
  void Hide(bool hideUIBackground) override;
  UIController::UIType ScreenType() const override { return UIController::UIType::Tutorial; }

  // Called by the HUD when it is shown: opens the pages when the tutorial is due.
  void DisplayTutorial();
  // The play-game button: the tutorial is over, the real game begins.
  void EntireTutorialSuccessfullyComplete();

  // The page buttons.
  void NextTutorialPageUsingNextButton();
  void PreviousTutorialPageUsingPreviousButton();
  void FirstTutorialPage();

  // Called by the in-game tutorial.
  void TutorialCheckpointComplete() override;
  void TutorialCheckpointNotComplete();
  void DisplayPlayGameButton() override;

  void SetPlayGameButtonGameObjectState(bool state);
  void StopAllTutorialPageAnimations();
  void StartAnimationsCurrentTutorialPage();

  bool TutorialInProgress() const override { return _tutorialInProgress; }
  bool TutorialCheckpointIsComplete() const { return _tutorialCheckpointIsComplete; }
  int MaxTutorialPages() const { return _maxTutorialPages; }
  int CurrentTutorialPageIndex() const override { return _currentTutorialPageIndex; }
  engine::RectTransform* TutorialPageContainer() const { return _tutorialPageContainer.Get(); }
  bool TutorialEnabled() const { return _tutorialEnabled; }

 private:
  void SetUpPages();
  void MakePageIndexDots();
  void PaintPageIndexDots();
  // What every page move ends with: the dots, the buttons, the page's animations.
  void RefreshPage();
  void MoveToPage(int page);
  void DisplayPlayGameButtonOnLastTutorialPage();
  bool OnLastTutorialPage() const;
  void SetPreviousAndNextButtons(bool previous, bool next) const;
  bool ButtonsWaitForCheckpoint() const;

  bool _tutorialEnabled = true;
  bool _pauseGameplayDuringTutorial = true;
  bool _displayUIBackgroundDuringTutorial = true;
  bool _displayTutorialPageIndex = true;
  TutorialButtonDisplayType _tutorialButtonDisplayType = TutorialButtonDisplayType::AlwaysBothButtons;
  engine::Ref<engine::RectTransform> _tutorialPageContainer;
  engine::Ref<engine::RectTransform> _tutorialPageIndexContainer;
  engine::Ref<engine::GameObject> _previousTutorialPageButtonGameObject;
  engine::Ref<engine::GameObject> _nextTutorialPageButtonGameObject;
  engine::Ref<engine::GameObject> _playGameButtonGameObject;
  TutorialPageIndexData _tutorialPageIndexData;
  TutorialPageIndexData _selectedTutorialPageIndexData;
  engine::Ref<UIScrollRectSnapScroll> _tutorialPageUIScrollRectSnapScroll;
  bool _tutorialInProgress = false;
  bool _tutorialCheckpointIsComplete = false;
  int _maxTutorialPages = 1;
  int _currentTutorialPageIndex = 0;
  std::vector<engine::Ref<engine::GameObject>> _tutorialPageList;
  std::vector<engine::Ref<engine::Image>> _tutorialPageIndexArray;
};

}  // namespace game
