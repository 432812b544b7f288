#pragma once

namespace app {

// Designer tool (`honeyflick validate-data`): loads every scene under assets/scenes and
// every template under assets/prefabs, every data table under assets/data with the
// loader the game reads it with, decodes every sound under assets/audio and reads every
// picture under assets/sprites, and lists every problem found, one line each naming the
// file and the place ("scenes/Game.json: /children/4/...: problem"): a picture or a
// sound a file names that is not there, a sound nothing names, a key written twice in
// one object. Returns 0 when there is none, else 1.
int RunValidateData();

}  // namespace app
