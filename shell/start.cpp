// Start-up and the main loop, as the Windows program's entry point and the
// simulator's scenario runner both run them.
#include "engine/engine.h"
#include "platform/platform.h"
#include "platform/program.h"
#include "shell/shell.h"

bool ShellStart() {
  if (!PlatCreateMainWindow(gWinPosX, gWinPosY)) {
    PlatMessageBox("Main Window Creation Failed.", "Error", kBoxOk | kBoxIconError);
    return false;
  }
  PlatShowMainWindow();
  Done = 0;
  return true;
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
