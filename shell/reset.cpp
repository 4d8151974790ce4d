// Puts the whole program back to its start state.
#include "engine/engine.h"
#include "input/input.h"
#include "learn/learn.h"
#include "output/output.h"
#include "shell/desktop.h"
#include "shell/learnwin.h"
#include "shell/shell.h"

void ResetAllState() {
  ResetTickState();
  ResetChordState();
  ResetInterpState();
  ResetInputModeState();
  ResetHookState();
  ResetWatchdogState();
  ResetSerialState();
  ResetInjectState();
  ResetSynthState();
  ResetFollowState();
  ResetShiftState();
  ResetQuickwordState();
  ResetMouseState();
  ResetShellState();
  ResetLanguageState();
  ResetStatusState();
  ResetDesktopState();
  ResetLearnState();
  ResetLearnWindowState();
  ResetShellTickState();
  InstallShellNotices();
}
