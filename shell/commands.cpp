// The menu and toolbar commands: views and chart pictures, the input source
// and its mode, PC keyboard layout and language, the typing demonstration,
// About and Exit.
#include <cstdio>

#include "engine/engine.h"
#include "input/input.h"
#include "output/output.h"
#include "platform/platform.h"
#include "shell/desktop.h"
#include "shell/learnwin.h"
#include "shell/ownwin.h"
#include "shell/picture.h"
#include "shell/shell.h"

namespace {

// A view command: the view (-1 leaves gDriver as it is), the requested and
// the shown picture.
struct ViewCommand {
  // RunCommand scans the table for this id and takes the first match, so an id must stand here
  // once only. Ids 1083 to 1088 and 1091 carry the same values as 1020 to 1025 and 1060.
  int32_t id;
  int32_t driver;
  int32_t request;  // BmpSelectTEMP
  // With 0, as for 1010 and 1011, a chart chosen earlier stays in BmpSelect, which SmallEditPlace
  // also reads.
  int32_t select;   // BmpSelect, 0 = unchanged
};

// The picture numbers do not follow the command order: 1022 (numbers) selects 4 and 1023 (symbols)
// selects 3.
constexpr ViewCommand kViews[] = {
    {1010, 1, 1, 0},  {1011, 0, 1, 0},  {1020, 1, 1, 1},  {1021, -1, 2, 2}, {1022, -1, 4, 4},
    {1023, -1, 3, 3}, {1024, -1, 5, 5}, {1025, -1, 6, 6}, {1060, -1, 9, 9}, {1082, 0, 1, 1},
    {1083, 1, 1, 1},  {1084, -1, 2, 2}, {1085, -1, 4, 4}, {1086, -1, 3, 3}, {1087, -1, 5, 5},
    {1088, -1, 6, 6}, {1091, -1, 9, 9},
};

// A keyboard input command and what it selects.
struct KeyboardCommand {
  int32_t id;
  int32_t qwertySet;
  uint8_t simple, qwerty, test;  // its repeat delay comes with them (SetInputMode)
  const char* caption;
  const char* text;
  const char* status;
};

constexpr KeyboardCommand kKeyboardModes[] = {
    {1039, 1, 0, 0, 0, "QWERTY Full Mode",
     "Type on QWERTY SDF/JKL keys. This mode supports character\n\n  overlap, Quickwords and "
     "Quickword Shotcuts (781 words).\n\n    You can use keys G and H as Mouse Buttons!\n\n    "
     "    --- Note: Num Lock must be OFF ---",
     "Input: QWERTY Full mode"},
    {1040, 1, 1, 0, 0, "QWERTY Simple Mode",
     "Type on QWERTY SDF/JKL keys. This mode supports\n\nfast entering of single characters "
     "without overlap.\n\n You can use keys G and H as Mouse Buttons!",
     "Input: QWERTY Simple"},
    {1041, 5, 0, 0, 0, "NumPad Full Mode",
     "Type on NumPad 789 123 keys. This mode supports character\n\n  overlap, Quickwords and "
     "Quickword Shotcuts (781 "
     "words).\n\n *** NOTE that you must have NumLock ON! ***",
     "Input: NumPad 789 123"},
    {1042, 6, 0, 0, 0, "NumPad Full Mode",
     "Type on special modified NumPad -+ENTER  741 keys. This mode supports character\n\n  "
     "overlap, Quickwords and Quickword Shotcuts (781 "
     "words).\n\n *** NOTE that you must have NumLock ON! ***",
     "Input: Special NumPad"},
    {1043, 7, 0, 0, 0, "NumPad Full Mode",
     "Type on NumPad 014 -91 keys. This mode supports character\n\n  overlap, Quickwords and "
     "Quickword Shotcuts (781 "
     "words).\n\n *** NOTE that you must have NumLock ON! ***",
     "Input: NumPad 014 -9/"},
    {1044, 9, 0, 0, 0, "User-defined Full Mode",
     "Type on six user-defined keys (virtual key codes in vexaw.ini). This mode\n\n supports "
     "character overlap, Quickwords and Quickword Shotcuts (781 words).\n",
     "Input: 6 user-def keys"},
    {1045, 1, 0, 1, 0, "QWERTY KEYBOARD",
     "Any SINGLE keys are QWERTY. This mode supports all\n\n Chords, Quickwords and Quickword "
     "Shotcuts (781 words).\n",
     "Enhanced QWERTY Kbd!"},
    {1046, 9, 1, 1, 0, "User-defined Simple Mode",
     "Type on six user-defined keys (virtual key codes in vexaw.ini).\n\n This mode supports "
     "simple typing.\n",
     "Input: 6 user-def keys"},
    {1047, 9, 1, 1, 1, "User-defined Simple TEST Mode",
     "Type on six user-defined keys (virtual key codes in vexaw.ini).\n\n Very limited set of "
     "characters.\n",
     "Input: Simple TEST Mode"},
};

void Repaint() { gPaintBmp(); }

void View(const ViewCommand& v) {
  if (v.driver >= 0) gDriver = v.driver;
  BmpSelectTEMP = v.request;
  if (v.select) BmpSelect = v.select;
  // The picture globals are set before Repaint because the paint call takes no arguments.
  Repaint();
  // MONITOR and "M" bring the large edit box up; every other view puts the
  // picture in front of it.
  if (v.id == 1011)
    ShowLargeEditBox(ComMode ? kEditPromptSerial : kEditPrompt);
  else if (v.id == 1082)
    ShowLargeEditBox(kEditPrompt);
  else
    LargeEditShown = 0;
}

void SerialInput(int32_t port) {
  char name[8];
  std::snprintf(name, sizeof name, "COM%d", static_cast<int>(port));
  SwitchInputSource(name);
  ShowSerialInputStatus();
}

void KeyboardInput(const KeyboardCommand& k) {
  SwitchInputSource(nullptr);
  SetInputMode(k.qwertySet, k.simple, k.qwerty, k.test);
  PlatMessageBox(k.text, k.caption, kBoxIconInfo);
  StatusText(2, k.status);
  if (k.id == 1039 || k.id == 1040) ForgetChord();
}

// A PC kbd layout command: the setting, its status text and its box.
void PCkeyboardCommand(int32_t layout, const char* text) {
  ChoosePCkeyboard(layout);
  PlatMessageBox(text, "VEXA - PC kbd layout", kBoxIconInfo);
}

void RunCommand(int32_t id) {
  if (DesktopCommand(id)) return;
  if (PictureCommand(id)) return;
  if (LearnWindowCommand(id)) return;
  if (OwnWindowCommand(id)) return;
  if (KeyOptionCommand(id)) return;
  for (const ViewCommand& v : kViews) {
    if (v.id == id) {
      View(v);
      return;
    }
  }
  for (const KeyboardCommand& k : kKeyboardModes) {
    if (k.id == id) {
      KeyboardInput(k);
      return;
    }
  }
  if (id >= 1031 && id <= 1037) {
    SerialInput(id - 1030);
    return;
  }
  switch (id) {
    case 1000:
      ShellShutdown();
      PlatPostClose();
      Done = 1;
      break;
    case 1050: PCkeyboardCommand(2, "The PC keyboard shall have FIN/SWE layout."); break;
    case 1051:
      PCkeyboardCommand(1, "The PC keyboard shall have US/UK layout.");
      ChooseLanguage(1);
      break;
    case 1052:
    case 1053:
    case 1054:
    case 1055: ChooseLanguage(id - 1051); break;
    case 1056:
      PCkeyboardCommand(kPCkeyboardFollow,
                        "The PC keyboard may have any layout: every character is typed\n\nas "
                        "the layout of the window it goes to has it.");
      break;
    case 1061: ShowAbout(); break;
    case IDM_USER_GUIDE: OpenUserGuide(); break;
    case 1089: gKeymime(); break;
    case 1090: OpenSpeedTest(); break;  // the clock button: the speed test
    default: break;  // every other id, the grayed Tools items and edit-box notifications
  }
}

}  // namespace

void ShellCommand(int32_t command) {
  RunCommand(command & 0xFFFF);
  PictureAfterCommand();
  // A view chosen shows at the next tick.
  WakeShellTick();
  // What the command changed shows in the menus and at the icon at once.
  ShowDesktopState();
}
