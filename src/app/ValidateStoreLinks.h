#pragma once

#include "game/tools/StoreLinkValidator.h"

namespace app {

// The store addresses and the package prefix of assets/data/store.json; throws
// engine::DesignerDataError naming the file and the key when one is missing, of the
// wrong kind or misspelt.
game::StoreLinkValidator::StoreAddresses ReadStoreAddresses();

// The designer command behind `honeyflick validate-store-links`. Without test flags it
// rebuilds the store links in the game controller of assets/scenes/Game.json from assets/data/store.json, the
// project's folder and the iOS app id (a negative id becomes 0) and writes the file
// back. With a test flag it only tests the link stored there: an empty link prints its
// "Build Error - " line, a set one is copied to the clipboard. A project folder that
// gives no package name (see StoreLinkValidator::ProjectFolderName) prints its
// "Build Error - " line and leaves the file untouched.
// Returns the process exit code: 0, or 1 when the data could not be read or written
// or a tested link is empty.
int RunValidateStoreLinks(bool testAndroidURL, bool testIOSURL);

}  // namespace app
