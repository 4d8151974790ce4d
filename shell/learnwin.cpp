// The learning windows' commands and what their windows hand back: the
// Help menu's items, the edit boxes' texts and keys, the practice window's
// list, and the close boxes.
#include "shell/learnwin.h"

#include "input/input.h"
#include "learn/learn.h"
#include "platform/program.h"
#include "platform/vkeys.h"
#include "shell/desktop.h"
#include "shell/ownwin.h"

// Routes menu commands and window events to the learning window they belong to. Each event handler
// compares the window id and, except when closing, also tests that window's open flag, so an event
// for a window already closed is dropped. The handlers keep no state of their own: the flags and
// texts live with the windows.
bool LearnWindowCommand(int32_t id) {
  switch (id) {
    case kCmdLookup: OpenLookup(); return true;
    case kCmdPractice: OpenPractice(); return true;
    // Passes the opposite of the present option, so the same menu item switches hints on and off.
    case kCmdHints: SetHintsOption(!LearnHintsOn); return true;
    case kCmdSpeedTest: OpenSpeedTest(); return true;
    default: return false;
  }
}

void ShellLearnText(int32_t window, const char* text) {
  MarkDesktopStale();
  if (window == kLookupWindow && LookupOpen) LookupText(text);
  if (window == kPracticeWindow && PracticeOpen) PracticeText(text);
  if (window == kSpeedWindow && SpeedOpen) SpeedText(text);
  if (window == kWordsWindow && WordEditorOpen) WordEditorText(text);
  if (window == kProgramsWindow && ProgramsWindowOpen) ProgramsWindowText(text);
}

void ShellLearnKey(int32_t window, uint32_t vk, bool chorded) {
  MarkDesktopStale();
  // Esc is settled before the windows' own key handlers, which therefore never get it from here.
  // As `chorded` is tested first, an Esc made as a chord closes the window without calling
  // TakeEscResumedChords.
  if (vk == kVkEscape) {
    // An Esc of the PC keyboard that switched chord input back on (after
    // typing there on the PC keys) is for the chords; the next one closes.
    if (!chorded && TakeEscResumedChords()) return;
    ShellLearnClose(window);
    return;
  }
  if (window == kPracticeWindow && PracticeOpen) PracticeKey(vk, chorded);
  if (window == kSpeedWindow && SpeedOpen) SpeedKey(vk);
  if (window == kWordsWindow && WordEditorOpen) WordEditorKey(vk, chorded);
  if (window == kProgramsWindow && ProgramsWindowOpen) ProgramsWindowKey(vk, chorded);
}

void ShellLearnChoice(int32_t window, int32_t index) {
  MarkDesktopStale();
  if (window == kPracticeWindow && PracticeOpen) PracticeChoice(index);
}

void ShellLearnListChoice(int32_t window, int32_t list, int32_t index) {
  // List 0 is also the practice window's single list. For another window this call only marks the
  // desktop stale, and the lines below still deliver the choice.
  if (list == 0) ShellLearnChoice(window, index);
  if (window == kWordsWindow && WordEditorOpen) WordEditorList(list, index);
  if (window == kProgramsWindow && ProgramsWindowOpen) ProgramsWindowList(list, index);
}

void ShellLearnButton(int32_t window, int32_t index) {
  if (window == kLookupWindow && LookupOpen) LookupButton(index);
  if (window == kWordsWindow && WordEditorOpen) WordEditorButton(index);
  if (window == kKeysWindow && KeysWindowOpen) KeysWindowButton(index);
  if (window == kProgramsWindow && ProgramsWindowOpen) ProgramsWindowButton(index);
}

void ShellLearnActive(int32_t window, bool active) {
  if (window == kWordsWindow && WordEditorOpen) WordEditorActive(active);
  if (window == kKeysWindow && KeysWindowOpen) KeysWindowActive(active);
  if (window == kProgramsWindow && ProgramsWindowOpen) ProgramsWindowActive(active);
}

void ShellLearnAction(int32_t window, int32_t action) {
  if (window == kPracticeWindow && PracticeOpen) PracticeAction(action);
}

// No open flag is tested here: CloseLookup, for one, returns at once when its window is not open.
void ShellLearnClose(int32_t window) {
  MarkDesktopStale();
  if (window == kLookupWindow) CloseLookup();
  if (window == kPracticeWindow) ClosePractice();
  if (window == kHintLine) CloseHintLine();
  if (window == kSpeedWindow) CloseSpeedTest();
  if (window == kWordsWindow) CloseWordEditor();
  if (window == kKeysWindow) CloseKeysWindow();
  if (window == kProgramsWindow) CloseProgramsWindow();
}

void CloseLearnWindows() {
  CloseLookup();
  ClosePractice();
  CloseSpeedTest();
  if (HintLineTicks > 0) CloseHintLine();
  CloseOwnWindows();
}

// Close the windows first: ResetLookupState clears LookupOpen without closing anything, and
// CloseLookup would then return early and leave its window standing.
void ResetLearnWindowState() {
  ResetLookupState();
  ResetHintLineState();
  ResetPracticeWindowState();
  ResetSpeedWindowState();
  ResetOwnWindowState();
}
