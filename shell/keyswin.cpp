// The user keys set by pressing them: while the window is active the
// keyboard hook hands every key to it (nothing reaches a program, nothing is
// chorded), and the six chord keys are pressed in turn. Save makes them the
// user-defined key set (the vexaw.ini lines 24 to 29, saved at once) and
// chooses it; Cancel, Esc and the close box change nothing. The logic is
// learn/keycapture.
#include <cstdio>
#include <cstring>

#include "engine/engine.h"
#include "input/input.h"
#include "input/switchkey.h"
#include "learn/keycapture.h"
#include "platform/platform.h"
#include "platform/program.h"
#include "shell/learnwin.h"
#include "shell/ownwin.h"
#include "shell/shell.h"

uint8_t KeysWindowOpen;

namespace {

enum Button : int32_t { kSave = 0, kAgain = 1, kCancel = 2 };
constexpr const char* kButtons[] = {"Save", "Start over", "Cancel"};

bool active;
char message[200];
PlatPanel panel;

void Line(const char* text, uint8_t style = kStylePlain) {
  PanelText(&panel, text, style);
  PanelMark(&panel, kPanelLine);
}

// The hook hands the keys on while the window is open and active and keys
// are still wanted, and until the last key chosen comes up (its release
// must not reach the chords).
void Hand() {
  HookHandsKeysOn(KeysWindowOpen && active && (!KeyCaptureDone() || KeyCapture.held != 0));
}

void Show() {
  char t[256];
  PanelClear(&panel);
  if (KeyCaptureDone()) {
    Line("All six chord keys are chosen. Save to type chords on them.", kStyleHeading);
  } else {
    std::snprintf(t, sizeof t, "Press the key for chord key %s.", ChordKeyPlace(KeyCapture.count));
    Line(t, kStyleHeading);
  }
  for (int32_t i = 0; i < kCaptureKeys; ++i) {
    char name[32] = "-";
    if (i < KeyCapture.count) KeyName(KeyCapture.vk[i], name, sizeof name);
    // the left hand's three, a wider gap, the right hand's
    std::snprintf(t, sizeof t, "%c: %s%s", static_cast<char>('A' + i), name,
                  i == 2                 ? "      "
                  : i + 1 < kCaptureKeys ? "   "
                                         : "");
    PanelText(&panel, t, i == KeyCapture.count ? kStyleNext : kStylePlain);
  }
  PanelMark(&panel, kPanelLine);
  if (KeyCapture.message[0]) Line(KeyCapture.message, kStyleHeading);
  if (message[0]) Line(message, kStyleHeading);
  if (!MouseHook)
    Line(
        "The PC keys are not read now (serial input): choose a PC key set in the Input menu "
        "first.",
        kStyleHeading);
  else if (!active && !KeyCaptureDone())
    Line("Click into this window to go on pressing keys.", kStyleNote);
  char sw[32];
  FormatSwitchKey(SwitchKeyVk, SwitchKeyMods, true, sw, sizeof sw);
  std::snprintf(t, sizeof t,
                "Modifiers (Shift, Ctrl, Alt, AltGr, Windows), Esc%s%s and a key chosen already "
                "cannot be chord keys. While this window is active the keys reach no program.",
                sw[0] ? ", the switch key " : "", sw);
  Line(t, kStyleNote);
  char now[6][32];
  const int32_t keys[6] = {gVK_A, gVK_B, gVK_C, gVK_D, gVK_E, gVK_F};
  for (int32_t i = 0; i < 6; ++i) KeyName(static_cast<uint32_t>(keys[i]), now[i], sizeof now[i]);
  std::snprintf(t, sizeof t, "The user-defined keys now: %s %s %s  %s %s %s%s", now[0], now[1],
                now[2], now[3], now[4], now[5], QwertySet == 9 ? " (in use)" : "");
  Line(t, kStyleNote);
  PlatShowLearnPanel(kKeysWindow, panel);
}

void Save() {
  if (!KeyCaptureDone()) {
    std::snprintf(message, sizeof message, "Press all six keys first (%d of 6 so far).",
                  static_cast<int>(KeyCapture.count));
    Show();
    return;
  }
  int32_t keys[kCaptureKeys];
  for (int32_t i = 0; i < kCaptureKeys; ++i) keys[i] = static_cast<int32_t>(KeyCapture.vk[i]);
  CloseKeysWindow();
  for (int32_t i = 0; i < kCaptureKeys; ++i) SetUserKey(i, keys[i]);
  // What shows the keys follows them (the open lookup window).
  WakeShellTick();
  // The user-defined key set, in the mode in use, as its command chooses it.
  if (QwertySet != 9) ShellCommand(SimpleMode ? IDM_USER_SIMPLE : IDM_USER_FULL);
  // Written at once, the whole settings file as the program holds it now
  // (the one safe save: the file is replaced whole or left as it was). A
  // failure is told once a run, as for every file; the program's end saves
  // again.
  SaveParamsTelling(
      "The keys are in use now. vexaw tries again to save them when it ends; until a save "
      "succeeds, the next start uses the keys saved before.");
}

}  // namespace

void OpenKeysWindow() {
  if (KeysWindowOpen) {
    PlatOpenLearnWindow(kKeysWindow, kKeysTitle);
    return;
  }
  KeyCaptureStart();
  message[0] = '\0';
  if (!PlatOpenLearnWindow(kKeysWindow, kKeysTitle)) {
    PlatMessageBox("User Keys Window Failed.", "Error", kBoxIconError);
    return;
  }
  KeysWindowOpen = 1;
  active = true;
  PlatSetLearnButtons(kKeysWindow, kButtons, 3);
  Show();
  Hand();
}

void CloseKeysWindow() {
  if (!KeysWindowOpen) return;
  KeysWindowOpen = 0;
  active = false;
  Hand();
  PlatCloseLearnWindow(kKeysWindow);
}

void KeysWindowButton(int32_t index) {
  message[0] = '\0';
  if (index == kSave) Save();
  if (index == kAgain) {
    KeyCaptureStart();
    Show();
    Hand();
  }
  if (index == kCancel) CloseKeysWindow();
}

void KeysWindowActive(bool isActive) {
  active = isActive;
  Hand();
  Show();
}

void KeysWindowKey(uint32_t vk, bool down) {
  if (!KeysWindowOpen) return;
  // Esc closes the window as Cancel does, as it closes every learning
  // window; it could not be a chord key in any case.
  if (vk == kVkEscape) {
    if (down) CloseKeysWindow();
    return;
  }
  const int32_t took = KeyCaptureKey(vk, down);
  // the release of the sixth key chosen ends the handing on: the keys go
  // their usual way again (Tab, Enter and Esc to the window's buttons)
  Hand();
  if (took < 0) return;
  message[0] = '\0';
  Show();
}

void ResetKeysWindowState() {
  KeysWindowOpen = 0;
  active = false;
  message[0] = '\0';
  panel.n = 0;
  ResetKeyCaptureState();
}
