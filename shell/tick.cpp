// The shell's tick (WM_TIMER of the tick timer): what the window shows
// follows the program's state first, then the core's own tick runs.
#include "engine/engine.h"
#include "platform/program.h"
#include "shell/desktop.h"
#include "shell/learnwin.h"
#include "shell/shell.h"

void ShellTick() {
  // A box of the settings' save at exit is up: nothing is shown or typed
  // behind it.
  if (ExitSaving) return;
  gPictureFollow();
  ShowDesktopState();
  ShowLearnHints();
  SpeedTestTick();
  gTick();
}
