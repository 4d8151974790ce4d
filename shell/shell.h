// Application shell: main window logic, settings file, status line and the
// menu and toolbar commands. The window itself is the platform's; this is
// what the program does with it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/program.h"

// ------------------------------------------------------------ main window
extern int32_t BmpSelect;           // the chart picture shown (PictureResource)
extern int32_t BmpSelectTEMP;       // the chart a mode wants; the tick shows it in the DRIVER view
extern int32_t gDriver;             // the view: 1 DRIVER (the charts), 0 MONITOR
extern int32_t gWinPosX, gWinPosY;  // where the window opens, from the settings file
extern uint8_t StartComplete;       // window creation ran to its end
extern uint8_t FirstStart;          // this start found no settings file (the first-start box)
extern uint8_t ExitSaving;          // the shut-down steps are saving the settings and the place
extern uint8_t Done;                // the program ends: the message loop stops

// Start-up, the main loop and the window messages (ShellStart,
// ShellLoopPass, ShellMainLoop, ShellCreate, ShellCommand, ShellOnClose,
// ShellOnDestroy, gPaintBmp) are declared in platform/program.h.
// Help > User guide: the guide beside the program opens, or a box says
// where it was looked for. Help > About: the box of the program's name,
// version, build, licence and file.
void OpenUserGuide();
void ShowAbout();
// The shut-down steps (harmless when repeated).
void ShellShutdown();
// Picture follow, run first in the shell's part of the tick.
void gPictureFollow();
// The shell's part of the next tick has work (tick.cpp): a chart wanted, a
// state shown that may have changed, a hint. Anything that gives the shell
// work to do at a tick calls it; the shell's part sleeps otherwise.
void WakeShellTick();
void ResetShellTickState();  // tick.cpp
// Resource number of the picture with BmpSelect value `select` (1 905,
// 2 906, 3 909, 4 908, 5 907, 6 912, 9 910), 0 for any other value.
int32_t PictureResource(int32_t select);

// ---------------------------------------------------------- settings file
// gReadParams returns 1 when there is no readable file (the first-run box is
// shown), else 0. gSaveParams returns 0, or 1 when the file could not be
// written (the file written before then stays as it was).
int32_t gReadParams();
int32_t gSaveParams();
// gSaveParams, telling of a failure (once a run, as every file) with `after`
// in place of the words of an exit's save, what the user is to know then.
int32_t SaveParamsTelling(const char* after);
// The settings of a first start, from the system: the PC keyboard setting
// from the system's keyboard layout (US/UK for the US and UK layouts,
// FIN/SWE for the Finnish and Swedish ones, "follow the layout" for every
// other) and the language from the user's (Finnish, Swedish, German, else
// English) when it has words (LanguageWithWords). gReadParams calls it when
// there is no settings file.
void gSystemParams();
// A language "has words" when at least this many of its 781 pairs type a
// word rather than a placeholder (English has 590 built in, Finnish 242,
// Swedish and German none without a user file).
constexpr int32_t kLanguageWordsMin = 100;
// The language itself when it has words, else the closest one that has
// (German and Swedish: English first), else the language itself. A first
// start takes it, and its box says so.
int32_t LanguageWithWords(int32_t language);
// Reads settings from `len` bytes of file text and applies them exactly as
// gReadParams does with the file's contents.
int32_t gReadParamsText(const char* text, size_t len);
// Writes the settings file's text into out (cap bytes, always ended).
// Returns its length, or 0 when it does not fit.
size_t gFormatParams(char* out, size_t cap);

// ------------------------------------------------------------ status line

// Sets the text of status part 0, 1 or 2; a text the part already shows is
// not sent again.
void StatusText(int32_t part, const char* text);
// Forgets what the parts show (a new status bar shows nothing yet).
void ForgetStatusTexts();

// Installs the shell's handlers of the core's notices (output/notices.h);
// ResetAllState does it last.
void InstallShellNotices();  // notices.cpp

// ResetAllState (platform/program.h) puts every subsystem back to its start
// state: each file's Reset function, here and in the other subsystems'
// headers, holds the start values of the globals that file defines (their
// definitions hold none).
void ResetShellState();   // window.cpp
void ResetStatusState();  // status.cpp
