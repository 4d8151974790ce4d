// The shell's handlers of the core's notices (output/notices.h): status
// texts go to the status line, a wanted chart to the picture follow of the
// next tick, typed references and Quickwords to the hint line, a state the
// user must see to the icon's picture and tooltip and to the sound, a
// split chord to the practice.
#include "output/notices.h"
#include "learn/learn.h"
#include "shell/desktop.h"
#include "shell/ownwin.h"
#include "shell/shell.h"

namespace {

// Each wakes the shell's part of the tick, which shows what follows.
void WantChart(int32_t select) {
  BmpSelectTEMP = select;
  WakeShellTick();
}
void TypedRef(int32_t ref) {
  LearnTypedRef(ref);
  WakeShellTick();
}
void TypedQuickword(int32_t slot) {
  LearnTypedQuickword(slot);
  WakeShellTick();
}

}  // namespace

void InstallShellNotices() {
  CoreNotices n{};
  n.statusText = StatusText;
  n.chartWanted = WantChart;
  n.typedRef = TypedRef;
  n.typedQuickword = TypedQuickword;
  n.stateChanged = DesktopStateChanged;
  n.pairRolled = WordEditorTakesPair;
  n.keyHandedOn = KeysWindowKey;
  n.chordSplit = LearnChordSplit;
  InstallNotices(n);
}
