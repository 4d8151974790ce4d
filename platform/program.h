// What the program offers the platform backends: the other side of the
// seam of platform.h.
//
// A backend calls the program only through these: its entry point starts
// the program and runs the main loop, its window procedure (or the
// simulated system's model of one) hands over the window's messages, and
// its keyboard hook hands over every key event. Both backends include this
// header and platform.h, and nothing else of the program.
#pragma once

#include <cstdint>

// ------------------------------------------------------------ start and loop
// Puts every subsystem to its start values. The globals hold none of their
// own, so an entry point runs this first.
void ResetAllState();
// Start-up: creates the main window (window creation runs ShellCreate) and
// shows it. False when creation failed (the user has then been told) or
// when the user's program runs already (PlatClaimInstance): the program
// ends.
bool ShellStart();
// One pass of the main loop. Keyboard input: waits for the next message and
// hands it on. Serial input: reads at most one byte from the port, then
// hands on at most one message that is already waiting; when no byte was
// waiting, it first sleeps until a byte or a message comes. Returns what the
// port poll returned (CheckCom: 0 nothing read), or -1 in keyboard input.
int32_t ShellLoopPass();
// Passes until the program is done.
void ShellMainLoop();

// ------------------------------------------------------- window messages
// WM_CREATE: the creation steps in order. Returns 0, or -1 when a picture
// could not be loaded (the window is then destroyed).
int32_t ShellCreate();
// WM_TIMER of the tick timer: one 10 ms tick (what the window shows follows
// the program's state, then the core's tick).
void ShellTick();
// WM_COMMAND with the command id in the low 16 bits.
void ShellCommand(int32_t id);
// WM_CLOSE: shut-down steps, then the window is destroyed.
void ShellOnClose();
// WM_DESTROY: shut-down steps, quit message posted, the loop ends.
void ShellOnDestroy();
// WM_PAINT: paints the chart picture shown now (nothing before every
// picture is loaded).
void gPaintBmp();

// ---------------------------------------------------------------- desktop
// WM_SIZE: the window's size changed; `minimised` when it went into the
// taskbar (it may then hide to the notification-area icon).
void ShellOnSize(bool minimised);
// The window's display scaling changed (it moved to a screen with other
// scaling, or the user changed it): fonts and sizes are the new ones now.
void ShellOnDpiChanged();
// A menu of the menu bar is about to open (WM_INITMENUPOPUP).
void ShellMenuOpening();
// The notification-area icon was clicked (left button), or its menu asked
// for (right button).
void ShellTrayClick();
void ShellTrayMenu();
// The shell started anew (the taskbar-created message): its notification
// area holds no icon of the program's.
void ShellTaskbarCreated();

// The user started the program again while it runs (the second start ends
// at once, PlatClaimInstance): the window comes to the front, also when it
// is hidden to the notification-area icon.
void ShellAnotherStart();

// -------------------------------------------------------- learning windows
// The windows of the learning aids (platform.h: kLookupWindow,
// kPracticeWindow): the text of the edit box changed (typed, chorded or
// set), in the Windows Western code page.
void ShellLearnText(int32_t window, const char* text);
// Enter or Esc pressed in the edit box; `chorded` when the key is the
// program's own output (a chord), not a key of the PC keyboard.
void ShellLearnKey(int32_t window, uint32_t vk, bool chorded);
// The user chose entry `index` of the window's list.
void ShellLearnChoice(int32_t window, int32_t index);
// The user chose entry `index` of list `list` of the window; the backends
// hand every choice on this way (for list 0 it does what ShellLearnChoice
// does).
void ShellLearnListChoice(int32_t window, int32_t list, int32_t index);
// The user clicked button `index` of the window.
void ShellLearnButton(int32_t window, int32_t index);
// The window became the active window, or stopped being it.
void ShellLearnActive(int32_t window, bool active);
// The close box of the window was clicked.
void ShellLearnClose(int32_t window);
// A link of the window's panel (kStyleLink) was clicked: its `action`.
void ShellLearnAction(int32_t window, int32_t action);

// -------------------------------------------------------------- programs
// While PlatWatchFocusedProgram is on: the program of the foreground window
// now (its executable's name, "" when unknown).
void ShellFocusedProgram(const char* program);

// ------------------------------------------------------------ keyboard hook
// The hook procedure, for every key event of the system: nonzero swallows
// the event; an event that goes on is handed to the next hook
// (PlatHookCallNext) and its answer returned. `message` is kWmKeyDown,
// kWmKeyUp, kWmSysKeyDown or kWmSysKeyUp, `flags` the event's flags
// (kHookEventInjected), `extra` its extra information.
int32_t LowLevelKeyboardProc(int32_t code, uint32_t message, uint32_t vk, uint32_t flags = 0,
                             uintptr_t extra = 0);
// The system passed on a key event that no hook swallowed (Windows: the
// raw input of the keyboard, WM_INPUT, which comes after the hooks). A hook
// that the system took out sees no key at all, and the tick may rest: this
// starts the hook watchdog's checks.
void SystemKeyEvent();
