// The operating-system services the program takes, declared once.
//
// Everything outside platform/ talks to the system only through these
// functions. Two backends implement them: platform/win32 (the real Windows
// program) and platform/sim (records every call and feeds input, for the
// simulator and the tests). What the backends call in the program is the
// other side of the seam, platform/program.h. Results that the program
// never examines (key and mouse injection, status texts) are void.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

// ---------------------------------------------------------------- messages
// Window messages the keyboard hook receives.
constexpr uint32_t kWmKeyDown = 0x0100;
constexpr uint32_t kWmKeyUp = 0x0101;
constexpr uint32_t kWmSysKeyDown = 0x0104;
constexpr uint32_t kWmSysKeyUp = 0x0105;

// Key event flags.
constexpr uint32_t kKeyEventExtended = 1;  // KEYEVENTF_EXTENDEDKEY
constexpr uint32_t kKeyEventUp = 2;        // KEYEVENTF_KEYUP
// A Unicode character event (KEYEVENTF_UNICODE): no virtual key; the scan
// field carries one UTF-16 unit of the character, which arrives as typed
// whatever the layout.
constexpr uint32_t kKeyEventUnicode = 4;

// Flag of a key event the hook receives: it was injected by a program
// (LLKHF_INJECTED), not typed.
constexpr uint32_t kHookEventInjected = 0x10;

// Mouse event flags.
constexpr uint32_t kMouseMove = 0x0001;
constexpr uint32_t kMouseLeftDown = 0x0002;
constexpr uint32_t kMouseLeftUp = 0x0004;
constexpr uint32_t kMouseRightDown = 0x0008;
constexpr uint32_t kMouseRightUp = 0x0010;
constexpr uint32_t kMouseMiddleDown = 0x0020;
constexpr uint32_t kMouseMiddleUp = 0x0040;
constexpr uint32_t kMouseWheel = 0x0800;

// Message box styles (the Win32 values).
constexpr uint32_t kBoxOk = 0x00000000;
constexpr uint32_t kBoxIconError = 0x00000010;
constexpr uint32_t kBoxIconWarning = 0x00000030;
constexpr uint32_t kBoxIconInfo = 0x00000040;

// ---------------------------------------------------------------- input out
// One injected input event (an INPUT record): a key event, or a pointer
// event with its relative move, buttons and wheel.
struct PlatInputEvent {
  bool mouse;  // false: key event (vk, scan); true: pointer event (dx, dy, data)
  uint8_t vk;
  uint16_t scan;   // a scan code; with kKeyEventUnicode a UTF-16 unit (vk 0)
  uint32_t flags;  // KEYEVENTF_* or MOUSEEVENTF_*
  int32_t dx, dy, data;
  uintptr_t extra;  // the event's extra information, which low-level hooks see
};
// Hands `n` events to the system's input stream in one call (SendInput):
// they arrive in this order, and no other input falls between them.
void PlatSendInput(const PlatInputEvent* events, size_t n);
// The thread's 256-byte keyboard state; the low bit of an entry is the
// toggle state of that key (GetKeyboardState).
void PlatGetKeyboardState(uint8_t state[256]);
// Whether the system has key `vk` down now (GetAsyncKeyState): from inside
// the keyboard hook, as it was before the event the hook is deciding on.
bool PlatKeyHeld(uint8_t vk);

// ---------------------------------------------------------------- hook
// Installs the system-wide low-level keyboard hook whose events go to
// LowLevelKeyboardProc (platform/program.h). Returns false when the system refuses.
bool PlatHookInstall();
// Removes the hook installed by PlatHookInstall.
void PlatHookRemove();
// What the next hook in the chain says about an event (CallNextHookEx).
int32_t PlatHookCallNext(int32_t code, uint32_t message, uint32_t vk);

// ---------------------------------------------------------------- clock
// Milliseconds on the system's tick count (GetTickCount); wraps after about
// 49.7 days, so times are compared by their difference.
uint32_t PlatNowMs();
// Time, on the PlatNowMs clock, of the latest input event the system
// received: the keyboard's own signal where the system offers one, else
// the last input of any kind (GetLastInputInfo, which counts the mouse and
// injected events too). False when the system cannot tell.
bool PlatLastSystemInputMs(uint32_t* ms);

// ---------------------------------------------------------------- window
// Creates the main window with its top left corner at (x, y). Its creation
// runs ShellCreate (WM_CREATE); when that fails, the window is destroyed at
// once (ShellOnDestroy runs) and the answer is false.
bool PlatCreateMainWindow(int32_t x, int32_t y);
// Shows the main window and paints it.
void PlatShowMainWindow();
// Takes the next message of the thread and hands it to the program (the
// window procedure, or the active dialog). When `wait` is true it waits for
// one; otherwise it takes only a message already waiting. False when none
// was taken.
bool PlatDispatchMessage(bool wait);
// Status bar text of part 0, 1 or 2 (SB_SETTEXT).
void PlatStatusText(int32_t part, const char* text);
// Modal message box without owner window (or owned by the main window when
// owned is true). Returns when the user has closed it.
void PlatMessageBox(const char* text, const char* caption, uint32_t style, bool owned = false);
// Sleep for ms milliseconds (SleepEx, not alertable).
void PlatSleep(uint32_t ms);
// Raise the own process to high priority (true) or put it back to normal.
void PlatSetHighPriority(bool high);

// Child controls and pictures of the main window. Each returns false when the
// system could not create or load it.
bool PlatCreateSmallEditBox(const char* text);
bool PlatCreateLargeEditBox(const char* text);
bool PlatCreateStatusBar();
bool PlatCreateToolBar();
// Makes the chart picture with the given resource number (905..912) ready
// to be painted.
bool PlatLoadPicture(int32_t resource);

// A picture the program drew: its shapes as pixels, and its texts, which
// the system sets in its own font over them. A text is `size` pixels high
// (the font's em), in the box x, y, w, h, centred up and down, left-aligned
// or centred across; a text wider than its box is set in a smaller size.
struct PlatPictureText {
  int32_t x, y, w, h;
  int32_t size;
  uint32_t colour;  // 0xRRGGBB
  uint8_t centred;
  uint8_t bold;
  const char* text;  // Windows Western code page
};
struct PlatPicture {
  int32_t resource;  // which picture: 905 ... 912
  int32_t width, height;
  // width x height, 0x00RRGGBB, rows from the top; null when the picture is
  // the one given last (its serial), which the system keeps
  const uint32_t* pixels;
  const PlatPictureText* texts;
  int32_t textCount;
  uint32_t serial;  // a new number whenever the content is new
};
// Paints the picture into the picture's place in the window now (the
// place of the last PlatLayWindow), its texts over its pixels.
void PlatPaintPicture(const PlatPicture& picture);
// The picture shown is out of date: the system asks the program to paint it
// (gPaintBmp) soon, not from inside this call.
void PlatPictureStale();
// The toolbar's button images: `count` square images side by side in
// the picture, each picture.height pixels.
void PlatToolbarImages(const PlatPicture& strip, int32_t count);
// The colour of the toolbar's buttons (0xRRGGBB), the images' background.
uint32_t PlatButtonFaceColour();
// Starts the tick timer with a period of ms milliseconds. Again after
// PlatStopTimer, its first tick comes when a timer that had run on since
// the stop would have given it, not one whole period after the start.
void PlatStartTimer(uint32_t ms);
// Stops the tick timer: no tick until PlatStartTimer. On Windows the raised
// system timer resolution goes with it.
void PlatStopTimer();
// Posts WM_CLOSE to the main window.
void PlatPostClose();
// Destroys the main window (WM_DESTROY follows at once: ShellOnDestroy).
void PlatDestroyWindow();
// Posts the quit message with the given exit code.
void PlatPostQuit(int32_t code);

// ------------------------------------------------------- window layout
// A rectangle in pixels: client pixels of the main window, or screen
// pixels for places on the desktop.
struct PlatRect {
  int32_t x, y, w, h;
};
// The main window's sizes now: its client area, where the toolbar ends and
// the status bar begins, its display scaling (dots per inch, 96 at 100 %)
// and the height of two lines of the edit boxes' font with their margins.
struct PlatWindowMetrics {
  int32_t width, height;
  int32_t top, bottom;
  int32_t dpi;
  int32_t twoLines;
};
void PlatGetWindowMetrics(PlatWindowMetrics* metrics);
// Where the picture and the edit boxes go (client pixels): the picture's
// place; the small edit box over the device's display and in the strip
// under a chart (PlatPlaceSmallEditBox chooses between them); the large
// edit box. And the smallest client area the user can size the window to.
struct PlatWindowLayout {
  PlatRect picture;
  PlatRect display;
  PlatRect strip;
  PlatRect large;
  int32_t minWidth, minHeight;
};
// Puts the edit boxes in their places; a picture whose place changed is
// painted anew (WM_PAINT).
void PlatLayWindow(const PlatWindowLayout& layout);
// The main window's client area becomes width x height (its place stays).
void PlatSetClientSize(int32_t width, int32_t height);

// The screens: the work area of each (screen pixels, without the taskbar)
// and its display scaling. Returns how many were written (at most cap).
struct PlatScreen {
  PlatRect work;
  int32_t dpi;
};
int32_t PlatScreens(PlatScreen* out, int32_t cap);
// The main window's place on the desktop (its frame, screen pixels) when it
// is neither minimised nor maximised: as the user left it last.
PlatRect PlatMainWindowPlace();
// Moves and sizes the main window's frame to `place`.
void PlatPlaceMainWindow(const PlatRect& place);
// Whether the main window is maximised, also while it is minimised or
// hidden from its maximised state (it comes back maximised).
bool PlatMainWindowMaximised();
// Maximises the main window on the screen it stands on; its place when
// not maximised (PlatMainWindowPlace) stays, for the user's restore. A
// window not on the screen yet is maximised when it is first shown.
void PlatMaximiseMainWindow();

// ---------------------------------------------------------------- desktop
// The main window on the desktop: hidden (no taskbar button; the
// notification-area icon stays), or back on the screen (out of the taskbar
// or from hidden) and in front.
void PlatHideMainWindow();
void PlatRestoreMainWindow();
// Whether the main window is on the screen now: shown and not minimised.
bool PlatMainWindowOnScreen();
// The menu bar's item `id` gets or loses its check mark, or takes the text
// `text` (an & before the access key, a tab before a key to press).
void PlatCheckMenuItem(int32_t id, bool checked);
void PlatSetMenuItemText(int32_t id, const char* text);

// The notification-area icon: a picture of the state the user must see
// before typing, with the tooltip `tip` (Windows Western code page). Add is
// false when the shell has no notification area now; it says so when it
// has one again (ShellTaskbarCreated). A change of the picture or the
// tooltip may come from inside the keyboard hook: it never waits for the
// shell.
enum PlatTrayPicture : int32_t {
  kTrayChordsOn = 0,   // chord input on
  kTrayChordsOff = 1,  // chord input off (the off switch, HQ mode)
  kTrayMouseMode = 2,  // the mouse mode
  kTrayNoInput = 3,    // no chord source: serial input with no port open, or no hook
};
bool PlatTrayAdd(const char* tip, int32_t picture);
void PlatTraySetTip(const char* tip);
void PlatTraySetPicture(int32_t picture);
void PlatTrayRemove();
// A short sound, played without waiting for it to end: chord input went
// off, or on.
enum PlatSound : int32_t {
  kSoundChordsOff = 0,
  kSoundChordsOn = 1,
};
void PlatPlaySound(int32_t sound);
// One entry of a pop-up menu: an item (its command `id`, its text with an
// & before the access key, a check mark, grayed, the default item drawn
// bold), a separator, or a submenu: the entries up to its kMenuSubmenuEnd.
constexpr uint8_t kMenuItem = 0;
constexpr uint8_t kMenuSeparator = 1;
constexpr uint8_t kMenuSubmenu = 2;
constexpr uint8_t kMenuSubmenuEnd = 3;
struct PlatMenuEntry {
  uint8_t kind;
  int32_t id;
  const char* text;
  bool checked;
  bool grayed;
  bool isDefault;
};
// Shows the icon's menu at the pointer; the item chosen arrives as a
// command (ShellCommand). Returns when the menu has closed.
void PlatTrayMenu(const PlatMenuEntry* entries, size_t n);

// ---------------------------------------------------------------- process
// One running program per user: takes the user's place for it (one place
// per user in each sign-in session, so another user signed in at the same
// time runs a program of their own). False when a program of the same user
// holds the place already: that one has been asked to bring its window to
// the front (ShellAnotherStart), and this one is to end without a window,
// a hook or an icon. Where the system cannot tell, the answer is true.
bool PlatClaimInstance();
// The switches the program was started with: its command line after the
// program's own name, "" for none.
const char* PlatCommandLine();
// The full name of the program's own file (vexaw.exe), and its version as
// the file carries it ("0.71.0.104 (6e75aa4)": the release, the build
// number and the commit), for the user's eyes (always ended; "" when it
// cannot be told).
void PlatProgramFile(char* out, size_t cap);
void PlatProgramVersion(char* out, size_t cap);
// Opens the document `name` that lies beside the program's own file (the
// user guide) with the program the system opens such files with. `where`
// gets the full name it has or would have there (always ended).
enum PlatDocumentResult : int32_t {
  kDocumentOpened = 0,
  kDocumentMissing = 1,    // there is no such file there
  kDocumentNotOpened = 2,  // the file is there, but no program opened it
};
int32_t PlatOpenProgramDocument(const char* name, char* where, size_t cap);

// The large edit box back in front of the picture: with `newText` it takes
// `text`, otherwise it keeps what it holds. Hidden again by
// PlatHideLargeEditBox.
void PlatRaiseLargeEditBox(const char* text, bool newText);
void PlatHideLargeEditBox();
// Where the small edit box lies: 0 over the device's display in the picture
// (where it is made), 1 in a strip under the picture, the window growing to
// hold the strip when it is too short (and shrinking back by as much when
// the box returns over the display), 2 hidden.
void PlatPlaceSmallEditBox(int32_t place);

// The status bar's parts: how wide a part must be to show `text` whole (in
// the bar's font, with its borders and margins), the width the parts can
// fill (the bar less its size grip; 0 without a bar), and the right edges
// of parts 0 and 1 (part 2 reaches to the right end).
int32_t PlatStatusTextWidth(const char* text);
int32_t PlatStatusBarRoom();
void PlatStatusParts(int32_t edge0, int32_t edge1);

// -------------------------------------------------------- learning windows
// The windows of the learning aids beside the main window: the lookup, the
// practice window and the speed test, each with an edit box that takes
// what the user types (the program's own chords included) and a panel; the
// practice window has a list of its lessons too; and the
// hint line, a small window that shows one line of panel without taking the
// focus from the window the user types in. The lookup stays on top of other
// windows while it is open.
constexpr int32_t kLookupWindow = 0;
constexpr int32_t kPracticeWindow = 1;
constexpr int32_t kHintLine = 2;
constexpr int32_t kSpeedWindow = 3;  // the speed test: an edit box and a panel
// The windows of the user's own settings, made the same way: the Quickword
// editor (an edit box for the word, lists of languages, pairs and own
// words, buttons), the user keys set by pressing them (buttons, no edit
// box: the keys come through the keyboard hook), and the programs in which
// chord input is off (an edit box for a name, lists of the running
// programs and of the rules, buttons).
constexpr int32_t kWordsWindow = 4;
constexpr int32_t kKeysWindow = 5;
constexpr int32_t kProgramsWindow = 6;
constexpr int32_t kLearnWindowCount = 7;
// Lists and buttons a window may have.
constexpr int32_t kLearnLists = 3;
constexpr int32_t kLearnButtons = 4;

// What a panel shows: items laid out left to right, line by line, as the
// chord charts draw them: a chord is a six-key dot pattern (A B C down the
// left column, D E F down the right one, a filled dot a key of the chord)
// with a short label under it.
enum PlatPanelKind : uint8_t {
  kPanelText = 0,    // `text` in `style`
  kPanelChord = 1,   // the dot pattern of `chord`; `text` its label
  kPanelThen = 2,    // between two chords typed one after the other
  kPanelRoll = 3,    // between two chords rolled into one another, the first first
  kPanelColumn = 4,  // on to the next column of the panel
  kPanelLine = 5,    // the end of a line
};
enum PlatPanelStyle : uint8_t {
  kStylePlain = 0,
  kStyleHeading = 1,    // a word looked up, a title
  kStyleNote = 2,       // an explanation, smaller and grey
  kStyleTarget = 3,     // a character of a practice line not typed yet
  kStyleRight = 4,      // typed right at the first attempt
  kStyleWrong = 5,      // typed wrong
  kStyleCorrected = 6,  // wrong at first, right now
  kStyleNext = 7,       // the character to type next
  kStyleMissing = 8,    // a character of a practice line left out
  kStyleExtra = 9,      // a character typed that the practice line does not have
  kStyleLink = 10,      // a text the user can click: its item's `action` (ShellLearnAction)
};
constexpr int32_t kPanelTextMax = 60;
constexpr int32_t kPanelKeysMax = 63;
struct PlatPanelItem {
  uint8_t kind;
  uint8_t style;
  uint8_t chord;                 // kPanelChord: A = 1 ... F = 32
  char text[kPanelTextMax + 1];  // Windows Western code page
  // kPanelChord: the PC keys that type the chord ("D+S+J"), drawn beside
  // its dots; "" when the chords come from elsewhere (the serial port)
  char keys[kPanelKeysMax + 1];
  uint8_t action;  // kStyleLink: what a click on it does (1 and up, the window's own)
};
constexpr int32_t kPanelMaxItems = 512;
struct PlatPanel {
  int32_t n;
  PlatPanelItem item[kPanelMaxItems];
};
// The panel as plain text, as the windows give it to a screen reader (their
// window text) and the simulated system logs it: text as it is, a chord as
// "label (A+C+E)" or, with its PC keys, "label (A+C+E, keys F+S+K)";
// " then " and " rolled into " between chords, two blanks for a column, a
// line feed at each line end; under a line with marked practice characters
// a line of their marks: = right, x wrong, ~ corrected, - left out, + extra;
// a link in brackets, "[Switch to the Simple mode]".
// Returns the length; out is always ended.
size_t PlatPanelText(const PlatPanel& panel, char* out, size_t cap);

// Opens a learning window with its title (or brings it to the front when it
// is open). The lookup, the practice and the speed test window become the active window,
// their edit box empty and with the focus; the hint line is shown without
// taking the focus, beside the main window (or in a corner of the screen
// while that is not on the screen). False when it cannot be created.
bool PlatOpenLearnWindow(int32_t window, const char* title);
// Closes it (nothing when it is not open).
void PlatCloseLearnWindow(int32_t window);
bool PlatLearnWindowIsOpen(int32_t window);
// What its panel shows from now on.
void PlatShowLearnPanel(int32_t window, const PlatPanel& panel);
// Sets the text of its edit box (the change comes back as ShellLearnText).
void PlatSetLearnEditText(int32_t window, const char* text);
// The entries of its list (the practice window's lessons), entry `selected`
// chosen; a choice of the user's comes back as ShellLearnChoice.
void PlatSetLearnChoices(int32_t window, const char* const* entries, int32_t n, int32_t selected);
// The entries of its list `list` (0 .. kLearnLists - 1; list 0 is the one
// PlatSetLearnChoices sets), entry `selected` chosen (-1: none); a choice
// of the user's comes back as ShellLearnListChoice.
void PlatSetLearnList(int32_t window, int32_t list, const char* const* entries, int32_t n,
                      int32_t selected);
// The window's buttons, left to right (at most kLearnButtons; n 0: none);
// a click comes back as ShellLearnButton.
void PlatSetLearnButtons(int32_t window, const char* const* labels, int32_t n);

// ---------------------------------------------------------------- programs
// Starts (true) or stops telling the program which program has the focus:
// while on, the executable's name of the foreground window's program
// ("notepad.exe", Windows Western code page; "" when it cannot be told)
// comes as ShellFocusedProgram at once and then at every change of the
// foreground window, never more often.
void PlatWatchFocusedProgram(bool on);
// The executable names of the programs with a window on the screen now,
// each once, the program's own left out; at most cap, returns how many.
int32_t PlatRunningPrograms(char (*names)[64], int32_t cap);

// ---------------------------------------------------------------- files
// Saves a file so that a failure never costs the old one: `write` writes the
// whole text into a new file "PATH.tmp" (created afresh: a leftover of that
// name is removed first, and a link of that name is never followed), whose
// data are written through to the disk before it takes the place of PATH in
// one step, itself written through. Where the folder takes no new
// file but PATH can be updated, PATH is rewritten in place instead, and put
// back as it was when that fails. An existing PATH that cannot be updated
// (read-only, a directory) is left alone. `text`: the platform's line ends.
// Anything but kSaved: nothing was saved, PATH is as it was, and the answer
// says why.
enum class PlatSaveResult : int32_t {
  kSaved = 0,
  kFolderNotWritable,  // the folder takes no new file, and PATH is not there to rewrite
  kFileReadOnly,       // PATH is there but cannot be written
  kNotAFile,           // a folder (or anything but a file) has the name PATH
  kWriteFailed,        // writing, flushing or closing failed: the disk is full or failing
  kReplaceFailed,      // another program holds PATH: the new file could not take its place,
                       // or PATH could not be opened
};
PlatSaveResult PlatSaveFile(const char* path, bool text, bool (*write)(std::FILE* f));

// What is there under a name, as far as a save is concerned.
enum class PlatFileState : int32_t {
  kNoFile = 0,  // nothing of that name
  kWritable,    // a file that can be opened for update
  kReadOnly,    // a file that cannot be written (read-only, or refused to this user)
  kNotAFile,    // a folder, a device, anything but a file
  kHeld,        // a file another program holds open without sharing it
};
PlatFileState PlatProbeFile(const char* path);
// The full name of the working folder, where the program keeps its files,
// for the user's eyes (always ended; "" when it cannot be told).
void PlatWorkingFolder(char* out, size_t cap);

// The file services PlatSaveFile is built on.
// Creates a new file for writing; fails when anything of that name exists
// (a file, a directory, a link, even one that points nowhere).
std::FILE* PlatCreateNewFile(const char* path, bool text);
// Removes a file of that name, or a link of that name itself (never what
// it points to). True when nothing of that name is left.
bool PlatRemoveFileNoLink(const char* path);
// Opens an existing file for reading and writing without following a link.
std::FILE* PlatOpenFileNoLink(const char* path, bool text);
// Cuts an open file at `length` bytes.
bool PlatTruncateFile(std::FILE* f, long length);
// Hands what was written into `f` to the system and has the system write
// the file's data through to the disk: once it returns true, a power cut no
// longer loses them. False when either step failed.
bool PlatFlushFile(std::FILE* f);
// Puts file `from` in the place of file `to` in one step, replacing `to` if
// it exists, so that `to` is always either the old or the complete new file.
// The replace is written through: when it returns true, the new name is on
// the disk too. False when it cannot (then `to` is unchanged).
bool PlatReplaceFile(const char* from, const char* to);

// ---------------------------------------------------------------- serial
// Line settings of a serial port, the fields the program reads or writes.
struct PlatSerialSettings {
  uint32_t baudRate;
  uint8_t byteSize;
  uint8_t parity;
  uint8_t stopBits;
  uint8_t fBinary;
  uint8_t fDtrControl;
  uint8_t fRtsControl;
};
struct PlatSerialTimeouts {
  uint32_t readInterval;
  uint32_t readTotalMultiplier;
  uint32_t readTotalConstant;
  uint32_t writeTotalMultiplier;
  uint32_t writeTotalConstant;
};
// Opens the port device (read/write, not shared, existing only). `device` is
// the already validated port name such as "COM3". False when it cannot.
bool PlatSerialOpen(const char* device);
bool PlatSerialIsOpen();
bool PlatSerialGetState(PlatSerialSettings* settings);
bool PlatSerialSetState(const PlatSerialSettings& settings);
bool PlatSerialSetTimeouts(const PlatSerialTimeouts& timeouts);
// Error and queue status (ClearCommError): false when the port cannot be
// queried; otherwise *waiting holds the bytes in the input queue.
bool PlatSerialQueueStatus(uint32_t* waiting);
// Reads exactly one byte; false on a read error.
bool PlatSerialReadByte(uint8_t* byte);
// Waits until a byte arrives at the open port or a message comes for the
// thread (one already waiting ends it at once; the tick timer's are
// messages too), with no time limit, so the loop sleeps while nothing
// happens. A port that fails or goes away ends the wait as well. False at
// once, without waiting, when the port cannot be watched (not open, or its
// last watch ended without a byte): the caller then polls as before.
bool PlatSerialWaitForInput();
void PlatSerialClose();

// ---------------------------------------------------------------- layouts
// A keyboard layout of the system, as an opaque id: on Windows the low 32
// bits of the layout handle (HKL), whose low word is the layout's language
// id. 0: no layout could be found.
using PlatLayoutId = uint32_t;
inline uint16_t PlatLayoutLanguage(PlatLayoutId layout) {
  return static_cast<uint16_t>(layout & 0xFFFF);
}

// Modifier bits of a key stroke on a layout; AltGr is Ctrl + Alt.
constexpr uint8_t kLayoutShift = 1;
constexpr uint8_t kLayoutCtrl = 2;
constexpr uint8_t kLayoutAlt = 4;
constexpr uint8_t kLayoutAltGr = kLayoutCtrl | kLayoutAlt;

// One key of a layout with the modifiers held around it.
struct PlatKeyStroke {
  uint8_t vk;
  uint8_t mods;  // kLayoutShift, kLayoutCtrl, kLayoutAlt
};
// How a character is typed on a layout: count 1, the key keys[0] types it;
// count 2, keys[0] is a dead key and keys[1] the key after it: the base
// letter it composes with, or Space where the layout has the character only
// as the dead key's accent.
struct PlatCharKeys {
  uint8_t count;
  PlatKeyStroke keys[2];
};

// The layout of the window that has the keyboard focus now (the layout of
// its thread), or 0 when there is no such window.
PlatLayoutId PlatFocusedLayout();
// How `ch` (a Unicode code point) is typed on `layout`. False when the
// layout has no key for it. Answers are kept per layout: after the first
// question about a layout no call allocates, and the common answers cost a
// table look-up.
bool PlatLayoutCharKeys(PlatLayoutId layout, uint32_t ch, PlatCharKeys* keys);
// The dead key of `layout` whose accent is `accent` (such as the key of ^,
// which puts a circumflex on the next letter). False when it has none.
bool PlatLayoutDeadKey(PlatLayoutId layout, uint32_t accent, PlatKeyStroke* key);
// The layout the system gives a new window at start (the default input
// layout), and the language of the user's interface (a Windows language id,
// such as 0x040B Finnish).
PlatLayoutId PlatSystemLayout();
uint16_t PlatUserLanguage();
