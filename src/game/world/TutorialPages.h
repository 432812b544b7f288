#pragma once

namespace game {

// What the in-game tutorial asks of the tutorial pages above the world: page i is
// practice stage i. The tutorial screen answers.
class TutorialPages {
 public:
  virtual bool TutorialInProgress() const = 0;
  virtual int CurrentTutorialPageIndex() const = 0;
  // The current stage's goal is met: the page buttons may move on.
  virtual void TutorialCheckpointComplete() = 0;
  // The last stage is over: the play-game button shows.
  virtual void DisplayPlayGameButton() = 0;

 protected:
  ~TutorialPages() = default;
};

}  // namespace game
