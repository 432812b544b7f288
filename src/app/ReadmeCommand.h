#pragma once

#include <filesystem>
#include <optional>

#include "game/tools/BitbucketAsset.h"

namespace app {

// The credits as assets/data/credits.json holds them; refused whole, with every problem
// (engine::SceneFileError), when a name, a licence or a date is wrong.
game::BitbucketAsset ReadCredits();

// The designer command behind `honeyflick readme [FOLDER]`: writes the credits page
// (template version, game name, developer, store links, the four credit tables, the
// credited sound clips of the game's sound table and the development log) from
// assets/data/credits.json, the game controller's links in assets/scenes/Game.json and
// the sound table assets/data/sounds.json.
//
// With a folder it writes that folder's README.md (the folder made when missing), titled
// after the folder's name. Without one it writes docs/credits.md of the project, titled
// after the project's folder: the repository's own README.md is its front page and is
// never rewritten by this command. Only that one file is written; a file that is a link
// or not a plain file is refused, and so is one this command did not write (each page
// it writes ends with a mark saying so) unless `force`.
// Returns the exit code: 0, or 1 when the data could not be read or the page written.
int RunReadme(const std::optional<std::filesystem::path>& folder, bool force = false);

}  // namespace app
