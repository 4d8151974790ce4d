// The notification-area icon: its picture shows whether chord input is on
// or off, the mouse mode, and a chord source that is missing; its tooltip
// names the input and its mode and whether chord input is on; a click shows
// or hides the window; its menu
// brings the window back, switches chord input off and on (as the off
// switch and Esc do), chooses the input, sets the option of minimising to
// the icon, and exits. The icon goes with every exit, and comes back when
// the shell starts anew.
#include <cstdio>
#include <cstring>

#include "engine/engine.h"
#include "input/input.h"
#include "learn/options.h"
#include "output/output.h"
#include "platform/platform.h"
#include "platform/program.h"
#include "resources/resource.h"
#include "shell/desktop.h"
#include "shell/ownwin.h"
#include "shell/picture.h"
#include "shell/shell.h"

// Start values: ResetDesktopState.
uint8_t MinimiseToIcon;
uint8_t TrayIconShown;

namespace {

constexpr const char* kMinimiseKey = "minimise-to-icon";

// The tooltip and the picture as last sent.
char shownTip[128];
int32_t shownPicture = kTrayChordsOn;

// The inputs as the Input menu names them, with the commands that choose
// them (the same items, in the same order).
struct InputChoice {
  int32_t id;
  const char* menuText;  // as in the menu bar
  const char* tipText;   // in the icon's tooltip
};
constexpr InputChoice kInputChoices[] = {
    {IDM_COM1, "COM&1", nullptr},
    {IDM_COM2, "COM&2", nullptr},
    {IDM_COM3, "COM&3", nullptr},
    {IDM_COM4, "COM&4", nullptr},
    {IDM_COM5, "COM&5", nullptr},
    {IDM_COM6, "COM&6", nullptr},
    {IDM_COM7, "COM&7", nullptr},
    {0, nullptr, nullptr},  // separator
    {IDM_QWERTY_FULL, "QWERTY SDF/JKL &Full mode", "QWERTY Full mode"},
    {IDM_QWERTY_SIMPLE, "QWERTY SDF/JKL &Simple mode", "QWERTY Simple mode"},
    {IDM_NUMPAD_789, "&NumPad  789 123 Full mode", "NumPad 789 123 Full mode"},
    {IDM_NUMPAD_SPECIAL, "Num&Pad  Special Full mode", "NumPad Special Full mode"},
    {IDM_NUMPAD_014, "Num&Pad  014 -9/ Full mode", "NumPad 014 -9/ Full mode"},
    {IDM_USER_FULL, "User-defined keys Full mode", "User-defined keys Full mode"},
    {IDM_USER_SIMPLE, "User-defined keys Simple mode", "User-defined keys Simple mode"},
    {IDM_USER_TEST, "User-def.keys Simple TEST mode", "User-defined keys Simple TEST mode"},
    {IDM_ENHANCED, "Chord-enhanced QWERTY Kbd!", "Chord-enhanced QWERTY"},
};

void SaveMinimiseOption() {
  SetOptionInt(kMinimiseKey, MinimiseToIcon);
  SaveOptions();
}

void AddIcon() {
  char tip[sizeof shownTip];
  TrayTipText(tip, sizeof tip);
  const int32_t picture = TrayPictureNow();
  TrayIconShown = PlatTrayAdd(tip, picture) ? 1 : 0;
  std::memcpy(shownTip, tip, sizeof tip);
  shownPicture = picture;
}

}  // namespace

int32_t TrayPictureNow() {
  if (ComMode) {
    if (!PlatSerialIsOpen() || SerialPortLost()) return kTrayNoInput;
  } else {
    if (!PcKeysAsChords()) return kTrayNoInput;
    if (!ChordInputIsOn()) return kTrayChordsOff;
  }
  return gMouseMode ? kTrayMouseMode : kTrayChordsOn;
}

void ShowTrayPicture() {
  if (!TrayIconShown) return;
  const int32_t picture = TrayPictureNow();
  if (picture == shownPicture) return;
  shownPicture = picture;
  PlatTraySetPicture(picture);
}

size_t TrayTipText(char* out, size_t cap) {
  if (!out || cap == 0) return 0;
  char input[96] = "";
  if (ComMode) {
    if (std::strcmp(PortNum, kNoInputSelected) == 0)
      std::snprintf(input, sizeof input, "%s", kNoInputSelected);
    else
      std::snprintf(input, sizeof input, "%s %s", PortNum,
                    SimpleMode ? "Simple mode" : "Full mode");
  } else {
    const int32_t item = InputMenuItem();
    for (const InputChoice& c : kInputChoices)
      if (c.tipText && c.id == item) std::snprintf(input, sizeof input, "%s", c.tipText);
    if (!input[0])
      std::snprintf(input, sizeof input, "key set %d %s", static_cast<int>(QwertySet),
                    SimpleMode ? "Simple mode" : "Full mode");
  }
  int n;
  if (PcKeysAsChords() && ChordsOffProgram())
    n = std::snprintf(out, cap, "vexaw \x97 %s, chord input off in %s", input, ChordsOffProgram());
  else if (PcKeysAsChords())
    n = std::snprintf(out, cap, "vexaw \x97 %s, chord input %s", input,
                      ChordInputIsOn() ? "on" : "off");
  else
    n = std::snprintf(out, cap, "vexaw \x97 %s", input);
  if (n < 0) return 0;
  return static_cast<size_t>(n) < cap ? static_cast<size_t>(n) : cap - 1;
}

size_t TrayMenuEntries(PlatMenuEntry* out, size_t cap) {
  size_t n = 0;
  auto add = [&](uint8_t kind, int32_t id, const char* text, bool checked, bool grayed,
                 bool isDefault) {
    if (n < cap) out[n++] = PlatMenuEntry{kind, id, text, checked, grayed, isDefault};
  };
  add(kMenuItem, kCmdShowWindow, "&Show window", false, false, true);
  add(kMenuSeparator, 0, nullptr, false, false, false);
  add(kMenuItem, kCmdChordInput, ChordInputItemText(), PcKeysAsChords() && ChordInputIsOn(),
      !PcKeysAsChords(), false);
  add(kMenuSubmenu, 0, "&Input", false, false, false);
  for (const InputChoice& c : kInputChoices) {
    if (c.id == 0)
      add(kMenuSeparator, 0, nullptr, false, false, false);
    else
      add(kMenuItem, c.id, c.menuText, MenuItemChecked(c.id), false, false);
  }
  add(kMenuSubmenuEnd, 0, nullptr, false, false, false);
  add(kMenuItem, kCmdMinimiseToIcon, "&Minimise to notification area", MinimiseToIcon != 0, false,
      false);
  add(kMenuSeparator, 0, nullptr, false, false, false);
  add(kMenuItem, IDM_EXIT, "E&xit", false, false, false);
  return n;
}

void DesktopStart() {
  MinimiseToIcon = OptionInt(kMinimiseKey, 0) != 0 ? 1 : 0;
  SwitchSoundStart();
  QuietStartOption();
  KeyOptionsStart();
  AddIcon();
}

void DesktopStateChanged() {
  MarkDesktopStale();
  ShowTrayPicture();
  ShowTrayTip();
  PictureFollowsState();
  SwitchSoundFollows();
}

void ShowTrayTip() {
  if (!TrayIconShown) return;
  char tip[sizeof shownTip];
  TrayTipText(tip, sizeof tip);
  if (std::strcmp(tip, shownTip) == 0) return;
  std::memcpy(shownTip, tip, sizeof tip);
  PlatTraySetTip(tip);
}

void RemoveTrayIcon() {
  if (!TrayIconShown) return;
  PlatTrayRemove();
  TrayIconShown = 0;
}

bool DesktopCommand(int32_t id) {
  switch (id) {
    case kCmdMinimiseToIcon:
      MinimiseToIcon = MinimiseToIcon ? 0 : 1;
      SaveMinimiseOption();
      return true;
    case kCmdSwitchSound: SetSwitchSoundOption(!SwitchSoundOn); return true;
    case kCmdStartHidden: SetStartHiddenOption(!StartHiddenOption); return true;
    case kCmdShowWindow: PlatRestoreMainWindow(); return true;
    case kCmdChordInput:
      if (!PcKeysAsChords()) return true;
      if (ChordInputIsOn())
        ChordInputOff();
      else
        ChordInputBackOn();
      return true;
    default: return false;
  }
}

void ShellTrayClick() {
  MarkDesktopStale();
  if (PlatMainWindowOnScreen() && TrayIconShown)
    PlatHideMainWindow();
  else
    PlatRestoreMainWindow();
}

void ShellTrayMenu() {
  ShowDesktopState();
  PlatMenuEntry entries[kTrayMenuMax];
  const size_t n = TrayMenuEntries(entries, kTrayMenuMax);
  PlatTrayMenu(entries, n);
}

void ShellTaskbarCreated() {
  MarkDesktopStale();
  // The new shell's notification area is empty, whatever the old one held.
  if (!StartComplete || Done) return;
  AddIcon();
}

void ShellOnSize(bool minimised) {
  MarkDesktopStale();
  if (minimised) {
    // Only to an icon that is there: a hidden window without one could not
    // be brought back.
    if (MinimiseToIcon && TrayIconShown) PlatHideMainWindow();
    return;
  }
  LayStatusParts();
  LayWindow();
}

void ShellMenuOpening() { ShowDesktopState(); }
