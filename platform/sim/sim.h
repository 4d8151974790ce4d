// The simulated system behind platform.h: it records every service call in
// order as one line of an event log, and behaves like Windows where the
// program relies on it (injected keys pass through an installed hook first,
// toggle keys flip their toggle bit on a press, message boxes return at once).
//
// Used by vexa-sim and by the tests. Nothing here is thread-safe; the
// program has one thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

// Puts the simulated system back to its start state: empty log, no hook,
// keyboard state all zero, no serial port, no faults, empty application text.
void SimReset();

// ---------------------------------------------------------------- the log
// The log as text, one line per recorded call, each ending in '\n'.
// Formats (see docs/simulator.md):
//   keybd 0x41 0x00 0          key event: vk, scan (hex), flags (decimal)
//   mouse 0x0001 -3 -3 0       mouse event: flags (hex), dx, dy, data
//   status 0 " PC kbd: US/UK"  status-bar text of a part
//   box "caption" "text"       message box (\n written as \n)
//   hook on / hook off         the hook's installed state changed
//   pass down 0x47 / pass up 0x47   a PC key the hook let through
//   editbox, statusbar, toolbar, picture, timer, priority, close posted,
//   window destroyed, quit, serial ... lines: all listed in the document
std::string SimLogText();
// Number of log lines recorded so far.
size_t SimLogSize();
// Line i of the log without its line end.
std::string SimLogLine(size_t i);
// Forget the recorded lines (the system state stays).
void SimClearLog();
// When false, calls are still carried out but not recorded: no log lines,
// and no key history for SimTypedText (benchmarks and the allocation test
// use this; recording allocates). The key and toggle state is still kept.
void SimSetRecording(bool on);
// Whether the desktop's calls are logged too (lines of the kinds check, tray
// and desktop; docs/simulator.md). Off after SimReset: the log then holds
// the lines it always held.
void SimLogDesktop(bool on);
// Whether the file services' calls are logged too (lines of the kind file;
// docs/simulator.md). Off after SimReset.
void SimLogFiles(bool on);

// ------------------------------------------------------------ call counts
// How often the program called the system's services since SimReset: what
// the real program pays per chord or word.
struct SimCallCounts {
  size_t injections = 0;      // SendInput calls
  size_t injectedEvents = 0;  // events in them
  size_t hookInstalls = 0;    // SetWindowsHookEx calls
  size_t hookRemovals = 0;    // UnhookWindowsHookEx calls
  size_t hookCallNext = 0;    // CallNextHookEx calls
  size_t statusTexts = 0;     // status-bar texts sent
  size_t keyboardStateReads = 0;
  // Which layout the focused window has: on Windows five calls each
  // (GetForegroundWindow, GetWindowThreadProcessId, GetGUIThreadInfo,
  // GetWindowThreadProcessId, GetKeyboardLayout).
  size_t focusedLayoutQueries = 0;
  size_t picturePaints = 0;   // pictures painted into the window
  size_t pictureUploads = 0;  // of them, pictures with new content
};
SimCallCounts SimCounts();

// ---------------------------------------------------------------- input in
// A PC key event (message kWmKeyDown, kWmKeyUp, kWmSysKeyDown, kWmSysKeyUp)
// as the user types it: offered to the installed hook; when the hook lets it
// go on, it reaches the application ("pass down"/"pass up" in the log).
void SimUserKey(uint32_t message, uint32_t vk);
// A key event injected by another program (flagged injected; `extra` is
// its extra information): it goes to the installed hook like the program's
// own injected events.
void SimInjectKey(uint8_t vk, uint8_t scan, uint32_t flags, uintptr_t extra = 0);
// A PC key event the user makes while the program is sending its next
// output: it reaches the system right after that injection call's events
// (one call is never split), through the hook as SimUserKey.
void SimUserKeyDuringNextOutput(uint32_t message, uint32_t vk);
// A PC key event of the user's that no hook and no program sees, only the
// system's key state: Windows keeps the keys of Ctrl+Alt+Del's screen
// (the releases of Ctrl and Alt too) to itself.
void SimUserKeyOutOfSight(uint32_t message, uint32_t vk);
// Bytes arriving at the serial port (queued until read).
void SimSerialBytes(const uint8_t* bytes, size_t n);
size_t SimSerialPending();

// ------------------------------------------------------------- the system
bool SimHookInstalled();
// Whether the application sees key vk as held down now (injected and passed
// key events). The generic modifier codes 0x10, 0x11, 0x12 are the left keys
// 0xA0, 0xA2, 0xA4, and a generic entry is held while either side is.
// SimToggle: the toggle bit of the keyboard state.
bool SimKeyHeld(uint8_t vk);
bool SimToggle(uint8_t vk);
void SimSetToggle(uint8_t vk, bool on);
// When on, the system's answer to whether a key is down (PlatKeyHeld, as
// GetAsyncKeyState) lags the key events, as Wine's copy of the key state
// may for up to 50 ms: it tells the state as it was when the clock last
// moved (or when this went on). Off (the default) it is the state now.
void SimKeyStateLags(bool on);
// Text of status part 0..2, as last set.
std::string SimStatus(int part);
// Counts of calls, for tests.
size_t SimBoxCount();
int32_t SimShownPicture();  // resource number of the last painted picture, 0 if none
bool SimHighPriority();
uint32_t SimSleptMs();      // total sleep time requested
uint32_t SimTimerPeriod();  // period of the started tick timer in ms, 0 if none
bool SimTimerRunning();     // the tick timer runs (started and not stopped since)
// Waits of the main loop for the port's next byte or a message (the port
// open and answering); the loop's polls of a port it cannot watch sleep.
size_t SimSerialWaits();

// ------------------------------------------------------------------ faults
void SimFailHookInstall(bool fail);
// Serial faults: the port cannot be opened, its settings cannot be read or
// written, time-outs cannot be set, a read fails (once per call to arm it),
// the port vanished (queries fail, reads fail) or came back.
void SimFailSerialOpen(bool fail);
void SimFailSerialGetState(bool fail);
void SimFailSerialSetState(bool fail);
void SimFailSerialTimeouts(bool fail);
void SimFailSerialReadOnce();
void SimClearSerialReadFault();  // disarms SimFailSerialReadOnce
void SimSerialVanish(bool gone);
// Names of the devices that exist; "COM1".."COM7" by default. A name not in
// the list cannot be opened.
void SimSetSerialDevices(const std::vector<std::string>& names);
// File faults: the working folder takes no new file, no rename and no
// removal (its files can still be rewritten in place); the file `name` in
// it cannot be written (it reads as ever).
void SimFolderReadOnly(bool on);
void SimFileReadOnly(const std::string& name, bool on);
// The working folder's name as the simulated system gives it to the
// program (PlatWorkingFolder), whatever the host's folder is.
constexpr const char* kSimWorkingFolder = "C:\\vexaw";
// Window parts that cannot be created: "smalledit", "largeedit",
// "statusbar", "toolbar", or a picture resource number as text ("912").
void SimFailCreate(const std::string& what, bool fail);

// ------------------------------------------------------------- the clock
// The virtual clock behind PlatNowMs; it moves only when told. Every key
// event the system receives (typed or injected) and every mouse event
// moves the last-input time behind PlatLastSystemInputMs to now.
void SimAdvanceMs(uint32_t ms);
void SimSetNowMs(uint32_t ms);
// The user moves the mouse: input that no keyboard hook sees.
void SimUserMouse();
// When on, the last-input time counts keyboard events only, as a keyboard
// signal of the system does; off (the default) it counts mouse events too.
void SimLastInputKeyboardOnly(bool on);
// The system takes the hook out without telling the program (as Windows
// does with a hook whose callback took too long): user keys then reach the
// application directly, while the program still believes its hook is in.
void SimRemoveHookSilently();
// Whether the application sees key vk as held down now by a press that the
// program injected (and no release has reached it since). Generic modifier
// codes name the left key of their pair.
bool SimProgramHeld(uint8_t vk);

// ------------------------------------------------------------ typed text
// Layout models for the text the focused application shows: US and
// Finnish/Swedish (the simulator's own), and German, French, Finnish and US
// generated from the X keyboard database.
enum class SimLayout { US, FIN, DE, FR, FI, US_XKB };
// Runs every key event that reached the application (injected events that
// no hook swallowed, and user keys that the hook passed) through the layout
// model and an edit-box model, and returns the resulting text. Keys that an
// edit box does not turn into text appear as tokens such as <Up>, <C-c>.
std::string SimTypedText(SimLayout layout);

// The layout of a name as the command line and scenarios give it: "us",
// "fin", "de", "fr", "fi", "us-xkb". False for any other name.
bool SimLayoutFromName(const std::string& name, SimLayout* layout);
const char* SimLayoutName(SimLayout layout);

// ------------------------------------------------------- system layouts
// The layout of the window that has the focus (PlatFocusedLayout), from now
// on; FIN (a Finnish system) after SimReset.
void SimSetFocusedLayout(SimLayout layout);
SimLayout SimFocusedLayout();
// No window has the focus: PlatFocusedLayout answers 0 (until the next
// SimSetFocusedLayout).
void SimSetNoFocus(bool none);
// The system's layout at start (PlatSystemLayout); FIN after SimReset.
void SimSetStartLayout(SimLayout layout);
// The user's interface language (PlatUserLanguage); 0, the default, is the
// language of the layout at start.
void SimSetUserLanguage(uint16_t language);

// ------------------------------------------------------------ the desktop
// The main window: shown, minimised into the taskbar, or hidden (to the
// notification-area icon).
enum class SimWindowState { Shown, Minimised, Hidden };
SimWindowState SimWindow();
// The menu bar's items that carry a check mark now, in increasing order.
std::vector<int32_t> SimCheckedItems();
// The text the program gave menu bar item `id` (UTF-8; "" when it gave
// none: the item keeps its text of the resources).
std::string SimMenuItemText(int32_t id);
// The notification-area icon: whether it is there, its tooltip (UTF-8), and
// the entries of its menu as last shown, one line each as the log gives them.
bool SimTrayShown();
std::string SimTrayTip();
std::vector<std::string> SimTrayMenu();
// The icon's picture (PlatTrayPicture) as last given, and its name as the
// log gives it: "on", "off", "mouse", "no-input".
int32_t SimTrayPicture();
const char* SimTrayPictureName(int32_t picture);
// The small edit box's place (0 over the device's display, 1 under the
// picture, 2 hidden), whether the large edit box is in front, and how many
// large edit boxes were made.
int32_t SimSmallEditPlace();
bool SimLargeEditShown();
size_t SimLargeEditBoxes();
// The right edges of status parts 0 and 1.
void SimStatusEdges(int32_t* edge0, int32_t* edge1);
// The user minimises the window, or brings it back from the taskbar; makes
// the window `width` pixels wide (its status bar as wide); the shell starts
// anew with an empty notification area (the taskbar-created message).
void SimMinimise();
void SimRestore();
void SimResizeWindow(int32_t width);
void SimShellRestarts();

// ------------------------------------------------------------- the process
// A program of the same user runs already (or no more): the next start
// asks it to bring its window to the front and ends (PlatClaimInstance).
void SimSetAnotherInstance(bool running);
// ------------------------------------------------ the window's geometry
// The window's client area (344 x 186 at start, its status bar as wide),
// its frame on the desktop (at 100, 100 at start; the frame is 12 pixels
// wider and 54 higher than the client area at 100 %), its display scaling
// (96 dpi at start) and the screens (one, 1920 x 1040 pixels of work area
// at 96 dpi, at start). The toolbar takes 30 pixels at the top of the
// client area and the status bar 22 at the bottom, two lines of the edit
// box 36, all at 100 % and scaled with the display.
// The user makes the client area width x height (height -1: as it is),
// moves the frame's corner to x, y, or the window comes onto a screen of
// another scaling (its size scales with it, and the program hears of it).
void SimResizeWindow(int32_t width, int32_t height);
void SimMoveWindow(int32_t x, int32_t y);
// The user maximises the window (its frame the work area of its screen,
// its normal place kept), or takes it back from maximised to its normal
// place (false: it was not maximised). Resizing or moving it by hand also
// ends the maximised state.
void SimMaximise();
bool SimUnmaximise();
void SimSetDpi(int32_t dpi);
void SimSetScreens(const std::vector<PlatScreen>& screens);
PlatRect SimWindowPlace();
PlatRect SimClientSize();  // w and h only
int32_t SimDpi();
// The picture painted last: its size and its check values (of its pixels,
// and of its texts with their places, sizes and colours).
struct SimPainted {
  int32_t resource = 0;
  int32_t width = 0, height = 0;
  int32_t texts = 0;
  uint32_t pixelSum = 0, textSum = 0;
  std::vector<std::string> textList;  // its texts, in order
  std::vector<PlatRect> textBoxes;    // and their boxes
  std::vector<uint32_t> pixels;       // its pixels, 0x00RRGGBB, rows from the top
};
SimPainted SimLastPainted();
// How many times the program said the picture shown is out of date
// (PlatPictureStale, logged as "chart stale"); the simulated system does
// not paint by itself: a test paints as WM_PAINT does, with gPaintBmp.
size_t SimPictureStaleCount();
// The layout the program gave the window last.
PlatWindowLayout SimLastLayout();

// The command line the program is started with (PlatCommandLine); "" after
// SimReset.
void SimSetCommandLine(const std::string& text);
// The folder of the program's own file, vexaw.exe (the working folder, as
// for a program started from its zip's folder).
constexpr const char* kSimProgramFolder = "C:\\vexaw";
// The documents beside the program (the user guide) are missing, or there;
// no program opens them (no browser), or the system's does.
void SimSetDocumentsMissing(bool missing);
void SimSetDocumentsUnopened(bool unopened);

// ------------------------------------------------------ learning windows
// The lookup window, the practice window and the hint line (platform.h:
// kLookupWindow, kPracticeWindow, kHintLine). What a window's panel shows
// as its plain text (PlatPanelText, UTF-8), its edit box's text, its list:
// all "" or empty while it is not open.
bool SimLearnWindowOpen(int32_t window);
std::string SimLearnPanel(int32_t window);
std::string SimLearnEdit(int32_t window);
std::string SimLearnTitle(int32_t window);
std::vector<std::string> SimLearnChoices(int32_t window);
int32_t SimLearnChosen(int32_t window);  // the entry chosen, from 0
// Any list of a window (0 .. kLearnLists - 1), its chosen entry (-1 none),
// and the window's buttons.
std::vector<std::string> SimLearnList(int32_t window, int32_t list);
int32_t SimLearnListChosen(int32_t window, int32_t list);
std::vector<std::string> SimLearnButtons(int32_t window);
// The window with the keyboard focus: an open learning window other than
// the hint line, or -1, the application. Opening one of them gives it the
// focus, closing it gives the focus back to the application; a window that
// gets or loses the focus otherwise is told (ShellLearnActive).
int32_t SimLearnFocus();
void SimSetLearnFocus(int32_t window);
// The user puts a text into the window's edit box (as pasted: the box holds
// exactly it), chooses entry `index` of its list, or clicks its close box.
void SimLearnTypeText(int32_t window, const std::string& utf8);
void SimLearnChoose(int32_t window, int32_t index);
void SimLearnChooseIn(int32_t window, int32_t list, int32_t index);
// The user clicks the window's button of that label (UTF-8); false when it
// has none.
bool SimLearnClick(int32_t window, const std::string& label);
void SimLearnCloseBox(int32_t window);
// The user clicks the link of the window's panel whose words are `text`
// (UTF-8); false when the panel has no such link.
bool SimLearnClickLink(int32_t window, const std::string& text);
// "lookup", "practice", "hint", "speed", "words", "keys", "programs".
bool SimLearnWindowFromName(const std::string& name, int32_t* window);
// ---------------------------------------------------------------- programs
// The program that the application belongs to from now on (vexaw.exe at
// start), and the programs with a window on the screen; whether the program
// watches the focused program, and how often it was told of a change.
void SimSetFocusedProgram(const std::string& utf8);
void SimSetRunningPrograms(const std::vector<std::string>& utf8);
bool SimWatchingPrograms();
size_t SimProgramTellings();

// Hands the program the learning windows' messages that wait (their edit
// boxes' changes, Enter and Esc), as the main loop does; true when there
// were any.
bool SimPumpMessages();
