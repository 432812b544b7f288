#pragma once

namespace app {

// F5: the active scene read again from its files, so a designer sees an edit without
// restarting. Its file (assets/scenes/<Scene>.json) and the templates it places are
// checked first: with any problem the running scene stays as it is, and every problem
// is logged and shown in a box when there is a window. The controllers that outlive a
// scene take the new one's objects, as on any scene change; the interface (the UI
// template and the screens it places) is the new one's too, so an edit to a screen
// shows (UIController). Objects kept for the run (the debug object) stay the ones kept.
// A scene whose file is gone since it was built from it is not reloaded either, with a
// log line naming the file. A scene that has no file (made in code) is built again. Returns whether
// the reload was asked for; it happens at the next frame's scene-load step.
bool ReloadActiveScene();

}  // namespace app
