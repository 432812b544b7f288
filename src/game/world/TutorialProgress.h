#pragma once

namespace game {

// Whether the tutorial pages are up with a tutorial running. While it is, the actors
// count what the practice stages ask for (hive strikes, honey caught, acorns flicked)
// and the world controller steps the stages instead of the timed game.
bool TutorialInProgress();

}  // namespace game
