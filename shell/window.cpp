// The main window's logic: creation and shut-down order, painting the chart
// pictures and letting the picture follow the mode in the DRIVER view.
#include "engine/engine.h"
#include "input/input.h"
#include "learn/learn.h"
#include "learn/options.h"
#include "output/output.h"
#include "platform/platform.h"
#include "shell/desktop.h"
#include "shell/learnwin.h"
#include "shell/ownwin.h"
#include "shell/picture.h"
#include "shell/shell.h"
#include "tables/tables.h"

// Start values: ResetShellState.
int32_t BmpSelect;
int32_t BmpSelectTEMP;
int32_t gDriver;
int32_t gWinPosX, gWinPosY;
uint8_t PicturesLoaded;
uint8_t StartComplete;
uint8_t FirstStart;
uint8_t ExitSaving;
uint8_t Done;

namespace {

int32_t nTimerDelay;  // the tick's interval in ms

constexpr const char* kErrorCaption = "Error";
// After "vexa-shortcuts.dat could not be saved: <reason>.": the words work
// all the same, only the copy for the user to edit is missing or old.
constexpr const char* kShortcutsCopyText =
    "The Quickwords work as ever in this run; only their copy in that file, to rename to "
    "vexa-shortcuts.usr and edit, is missing or out of date.";
// The settings were saved by the shut-down steps (the close and the
// destroy both run them): once is enough, and a failure is told once.
bool savedAtExit;

// The chart pictures in load order, with the warning shown when one of them
// cannot be loaded.
constexpr int32_t kPictureCount = 7;
constexpr int32_t kPictureResource[kPictureCount] = {905, 906, 907, 908, 909, 912, 910};
constexpr const char* kPictureFailure[kPictureCount] = {
    "Load of BMP 1 resource failed.",   "Load of BMP A resource failed.",
    "Load of BMP Ctr resource failed.", "Load of BMP Num resource failed.",
    "Load of BMP Sym resource failed.", "Load of BMP Mouse resource failed.",
    "Load of BMP Info resource failed."};

void ErrorBox(const char* text) { PlatMessageBox(text, kErrorCaption, kBoxIconError); }

}  // namespace

int32_t PictureResource(int32_t select) {
  switch (select) {
    case 1: return 905;
    case 2: return 906;
    case 3: return 909;
    case 4: return 908;
    case 5: return 907;
    case 6: return 912;
    case 9: return 910;
    default: return 0;
  }
}

int32_t ShellCreate() {
  if (!PlatCreateSmallEditBox(kEditPrompt)) ErrorBox("Small Edit Box Failed.");

  if (!PlatCreateStatusBar()) {
    ErrorBox("Failed To Create The Status Bar");
    return 0;
  }
  ForgetStatusTexts();
  ResetStatusParts();
  LayStatusParts();
  StatusText(0, "PC Kbd: FIN/SWE");
  StatusText(1, "Lang: English");
  StatusText(2, SimpleMode ? "Input: QWERTY  Simple" : "Input: QWERTY Full mode");

  if (!PlatCreateToolBar()) {
    ErrorBox("Tool Bar Failed.");
    return 0;
  }

  for (int32_t i = 0; i < kPictureCount; ++i) {
    if (!PlatLoadPicture(kPictureResource[i])) {
      PlatMessageBox(kPictureFailure[i], kErrorCaption, kBoxIconWarning, true);
      return -1;
    }
  }
  PicturesLoaded = 1;

  ClearTimers();
  StartTicks(static_cast<uint32_t>(nTimerDelay));
  FirstStart = gReadParams() != 0 ? 1 : 0;
  SetTables();
  TellSaveResult(kShortcutsCopyName, ShortcutsCopyResult, kShortcutsCopyText);
  SetLanguage(Language);
  SetPCkeyboard(PCkeyboard);
  PlatSetHighPriority(true);
  InstallHook();
  StartComplete = 1;
  // The learning aids for the tables just built; they read the options
  // file. Then the icon, the check marks and the edit box's place for the
  // settings.
  LearnStart();
  StartProgramRules();
  DesktopStart();
  PictureStart();
  ForgetDesktopState();
  ShowDesktopState();
  return 0;
}

void ShellShutdown() {
  UnInstallHook();
  StopProgramRules();
  RemoveTrayIcon();
  CloseLearnWindows();
  // After a start that stopped early the globals still hold the built-in
  // values, never the stored ones: saving them would throw the user's
  // settings away. A failed save tells the user in a box before the
  // program ends, and the program ends all the same; while that box is up
  // its message loop runs the timer, and the ticks wait (ShellTick). The
  // window's place goes into the options file in the same way.
  if (StartComplete && !savedAtExit) {
    savedAtExit = true;
    ExitSaving = 1;
    gSaveParams();
    RememberWindowPlace();
    ExitSaving = 0;
  }
  ClearShifts();
  PlatSetHighPriority(false);
}

void ShellOnClose() {
  ShellShutdown();
  PlatDestroyWindow();
}

void ShellOnDestroy() {
  ShellShutdown();
  PlatPostQuit(0);
  Done = 1;
}

void gPaintBmp() {
  if (!PicturesLoaded) return;
  if (PictureResource(BmpSelect) != 0) PaintPicture(BmpSelect);
}

void gPictureFollow() {
  if (BmpSelectTEMP != BmpSelect && gDriver == 1) {
    BmpSelect = BmpSelectTEMP;
    MarkDesktopStale();
    gPaintBmp();
  }
}

void ResetShellState() {
  BmpSelect = 1;
  BmpSelectTEMP = 1;
  gDriver = 0;
  gWinPosX = gWinPosY = 100;
  nTimerDelay = 10;
  PicturesLoaded = 0;
  StartComplete = 0;
  FirstStart = 0;
  ExitSaving = 0;
  savedAtExit = false;
  Done = 0;
  ResetPictureState();
}
