#pragma once

namespace app {

// Designer tool (`honeyflick validate-data`): loads every scene under assets/scenes and
// every template under assets/prefabs and lists every problem found, one line each
// ("scenes/Game.json: /children/4/...: problem"). Returns 0 when there is none, else 1.
int RunValidateData();

}  // namespace app
