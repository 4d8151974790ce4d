// The check marks of the menu bar: which view and picture, which input (a
// COM port, or a key set with its mode), which PC keyboard layout and which
// language are chosen now, and the options that are on. They follow the
// program's state however it changed: by a command, by a chord (the
// language toggle, the chart that follows the mode in the DRIVER view), or
// from the settings file.
#include <cstring>

#include "engine/engine.h"
#include "input/input.h"
#include "learn/learn.h"
#include "output/output.h"
#include "platform/platform.h"
#include "resources/resource.h"
#include "shell/desktop.h"
#include "shell/picture.h"
#include "shell/shell.h"

// The menu items that can carry a check mark, in menu order.
const int32_t kCheckableItems[] = {
    IDM_MONITOR,       IDM_DRIVER,         IDM_MINIMISE_TO_ICON,
    IDM_PICTURE,       IDM_LETTERS,        IDM_NUMBERS,
    IDM_SYMBOLS,       IDM_FUNCTIONS,      IDM_MOUSE,
    IDM_COM1,          IDM_COM2,           IDM_COM3,
    IDM_COM4,          IDM_COM5,           IDM_COM6,
    IDM_COM7,          IDM_QWERTY_FULL,    IDM_QWERTY_SIMPLE,
    IDM_NUMPAD_789,    IDM_NUMPAD_SPECIAL, IDM_NUMPAD_014,
    IDM_USER_FULL,     IDM_USER_SIMPLE,    IDM_USER_TEST,
    IDM_ENHANCED,      IDM_FINSWE,         IDM_USUK,
    IDM_FOLLOW_LAYOUT, IDM_ENGLISH,        IDM_FINNISH,
    IDM_SWEDISH,       IDM_GERMAN,         IDM_HINTS,
    IDM_SWITCH_SOUND,  IDM_CHART_KEYS,     IDM_START_HIDDEN,
    IDM_GH_LETTERS,
};
const size_t kCheckableItemCount = sizeof kCheckableItems / sizeof kCheckableItems[0];

namespace {

// The picture items of the View menu, by the BmpSelect value they show.
int32_t PictureItem() {
  switch (BmpSelect) {
    case 1: return IDM_PICTURE;
    case 2: return IDM_LETTERS;
    case 4: return IDM_NUMBERS;
    case 3: return IDM_SYMBOLS;
    case 5: return IDM_FUNCTIONS;
    case 6: return IDM_MOUSE;
    default: return 0;  // the information panel has no View item
  }
}

// The PC keyboard item, as the status bar names the layout: 2 and 3 are
// FIN/SWE, 4 is German (no item), 5 follows the layout, every other value
// US/UK.
int32_t LayoutItem() {
  switch (PCkeyboard) {
    case 2:
    case 3: return IDM_FINSWE;
    case 4: return 0;
    case kPCkeyboardFollow: return IDM_FOLLOW_LAYOUT;
    default: return IDM_USUK;
  }
}

// The language item, as the status bar names it: any other value is English.
int32_t LanguageItem() {
  switch (Language) {
    case 2: return IDM_FINNISH;
    case 3: return IDM_SWEDISH;
    case 4: return IDM_GERMAN;
    default: return IDM_ENGLISH;
  }
}

bool shownKnown = false;
bool shown[sizeof kCheckableItems / sizeof kCheckableItems[0]];

}  // namespace

int32_t InputMenuItem() {
  if (ComMode) {
    for (int32_t n = 1; n <= 7; ++n) {
      char name[8] = {'C', 'O', 'M', static_cast<char>('0' + n), 0};
      if (std::strcmp(PortNum, name) == 0) return IDM_COM1 + n - 1;
    }
    return 0;
  }
  switch (QwertySet) {
    case 1:
      if (SimpleMode) return IDM_QWERTY_SIMPLE;
      return QwertyMode ? IDM_ENHANCED : IDM_QWERTY_FULL;
    case 5: return IDM_NUMPAD_789;
    case 6: return IDM_NUMPAD_SPECIAL;
    case 7: return IDM_NUMPAD_014;
    case 9:
      if (TestMode) return IDM_USER_TEST;
      return SimpleMode ? IDM_USER_SIMPLE : IDM_USER_FULL;
    default: return 0;
  }
}

bool MenuItemChecked(int32_t id) {
  if (id == 0) return false;
  if (id == IDM_MINIMISE_TO_ICON) return MinimiseToIcon != 0;
  if (id == IDM_SWITCH_SOUND) return SwitchSoundOn != 0;
  if (id == IDM_GH_LETTERS) return GhLetters != 0;
  if (id == IDM_START_HIDDEN) return StartHiddenOption != 0;
  if (id == IDM_HINTS) return LearnHintsOn != 0;
  if (id == IDM_CHART_KEYS) return ChartKeysOn != 0;
  if (id == IDM_DRIVER) return gDriver == 1;
  if (id == IDM_MONITOR) return gDriver != 1;
  return id == PictureItem() || id == InputMenuItem() || id == LayoutItem() || id == LanguageItem();
}

void ShowMenuChecks() {
  for (size_t i = 0; i < kCheckableItemCount; ++i) {
    const bool on = MenuItemChecked(kCheckableItems[i]);
    if (shownKnown && shown[i] == on) continue;
    shown[i] = on;
    PlatCheckMenuItem(kCheckableItems[i], on);
  }
  shownKnown = true;
}

void ForgetMenuChecks() { shownKnown = false; }
