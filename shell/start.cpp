// Start-up and the main loop, as the Windows program's entry point and the
// simulator's scenario runner both run them, and a second start of the
// program while it runs.
#include "engine/engine.h"
#include "input/input.h"
#include "platform/platform.h"
#include "platform/program.h"
#include "shell/desktop.h"
#include "shell/shell.h"

bool ShellStart() {
  // A second start of the same user's program only brings the running
  // one's window to the front: it reads and writes nothing.
  if (!PlatClaimInstance()) return false;
  if (!PlatCreateMainWindow(gWinPosX, gWinPosY)) {
    PlatMessageBox("Main Window Creation Failed.", "Error", kBoxOk | kBoxIconError);
    return false;
  }
  // A quiet start leaves the window hidden to the icon.
  if (StartsHidden())
    PlatHideMainWindow();
  else
    PlatShowMainWindow();
  Done = 0;
  return true;
}

void ShellAnotherStart() {
  // During the start the first-start box is in front already.
  if (!StartComplete || Done) return;
  PlatRestoreMainWindow();
}

int32_t ShellLoopPass() {
  // A command handed on in a pass may switch between the two inputs.
  int32_t polled = -1;
  if (ComMode) {
    polled = MainLoopSerialPass();
    PlatDispatchMessage(false);
  }
  if (!ComMode) PlatDispatchMessage(true);
  return polled;
}

void ShellMainLoop() {
  do {
    ShellLoopPass();
  } while (!Done);
}
