// The shell's tick (WM_TIMER of the tick timer): what the window shows
// follows the program's state first, then the core's own tick runs.
//
// The shell's part runs only when it has work: a chart wanted, a state the
// menus or the icon show that may have changed, a hint to show, the hint
// line's time running out, the speed test's minute. Whatever gives it work
// wakes it (WakeShellTick): every command and notice does, so the open
// lookup window follows a changed setting at the tick after the change. An
// idle tick costs the shell one test, and one more while the hint line
// counts down.
#include "engine/engine.h"
#include "platform/program.h"
#include "shell/desktop.h"
#include "shell/learnwin.h"
#include "shell/shell.h"

namespace {

bool shellWork = true;  // the shell's part of the next tick may have something to do

}  // namespace

void WakeShellTick() {
  shellWork = true;
  NeedTicks();
}

void ShellTick() {
  // A box of the settings' save at exit is up: nothing is shown or typed
  // behind it.
  if (ExitSaving) return;
  if (shellWork) {
    gPictureFollow();
    ShowStaleDesktopState();
    ShowLearnHints();
    SpeedTestTick();
    // The speed test's clock counts at every tick while its minute runs.
    shellWork = SpeedTestCounting();
  } else if (HintLineTicks > 0 && --HintLineTicks == 0) {
    // Nothing new to show: only the hint line's time runs (as in
    // ShowLearnHints).
    CloseHintLine();
  }
  gTick();
  // No tick at rest: the timer stops once nothing needs time.
  RestTicks(shellWork || HintLineTicks > 0);
}

void ResetShellTickState() { shellWork = true; }
