// The learning windows' commands and what their windows hand back: the
// Help menu's items, the edit boxes' texts and keys, the practice window's
// list, and the close boxes.
#include "shell/learnwin.h"
#include "input/input.h"
#include "learn/learn.h"
#include "platform/program.h"
#include "platform/vkeys.h"

bool LearnWindowCommand(int32_t id) {
  switch (id) {
    case kCmdLookup: OpenLookup(); return true;
    case kCmdPractice: OpenPractice(); return true;
    case kCmdHints: SetHintsOption(!LearnHintsOn); return true;
    case kCmdSpeedTest: OpenSpeedTest(); return true;
    default: return false;
  }
}

void ShellLearnText(int32_t window, const char* text) {
  if (window == kLookupWindow && LookupOpen) LookupText(text);
  if (window == kPracticeWindow && PracticeOpen) PracticeText(text);
  if (window == kSpeedWindow && SpeedOpen) SpeedText(text);
}

void ShellLearnKey(int32_t window, uint32_t vk, bool chorded) {
  if (vk == kVkEscape) {
    // An Esc of the PC keyboard that switched chord input back on (after
    // typing there on the PC keys) is for the chords; the next one closes.
    if (!chorded && TakeEscResumedChords()) return;
    ShellLearnClose(window);
    return;
  }
  if (window == kPracticeWindow && PracticeOpen) PracticeKey(vk, chorded);
  if (window == kSpeedWindow && SpeedOpen) SpeedKey(vk);
}

void ShellLearnChoice(int32_t window, int32_t index) {
  if (window == kPracticeWindow && PracticeOpen) PracticeChoice(index);
}

void ShellLearnClose(int32_t window) {
  if (window == kLookupWindow) CloseLookup();
  if (window == kPracticeWindow) ClosePractice();
  if (window == kHintLine) CloseHintLine();
  if (window == kSpeedWindow) CloseSpeedTest();
}

void CloseLearnWindows() {
  CloseLookup();
  ClosePractice();
  CloseSpeedTest();
  if (HintLineTicks > 0) CloseHintLine();
}

void ResetLearnWindowState() {
  ResetLookupState();
  ResetHintLineState();
  ResetPracticeWindowState();
  ResetSpeedWindowState();
}
