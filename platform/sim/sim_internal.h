// Shared between the files of the simulated system: the event log, the call
// counts, the key events that reached the application, and each file's
// reset.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sim/sim.h"
#include "platform/vkeys.h"

// ---------------------------------------------------------------- the log
// Whether calls are recorded now (SimSetRecording). Callers test it before
// they build a line, so that nothing is built or stored while it is off.
extern bool simRecording;
inline bool SimRecording() { return simRecording; }
void SimRecord(const std::string& line);
// The desktop's lines (kinds check, tray, desktop) are recorded only when
// asked for (SimLogDesktop).
extern bool simDesktopLog;
inline bool SimRecordingDesktop() { return simRecording && simDesktopLog; }
// The file services' lines (kind file) likewise (SimLogFiles).
extern bool simFileLog;
inline bool SimRecordingFiles() { return simRecording && simFileLog; }
// A text in double quotes, with \n, \", \\ and \xNN escapes.
std::string SimQuote(const char* text);
// The calls counted so far (SimCounts).
extern SimCallCounts simCounts;

// ------------------------------------------------- keys the application saw
// One key event that reached the focused application.
struct SimAppKey {
  uint8_t vk;
  bool up;
  bool caps;  // Caps Lock toggle state once the event was delivered
  // A Unicode character event (vk is kVkPacket): the character it types
  // whatever the layout; 0 for a key event.
  char32_t unicode = 0;
};
const std::vector<SimAppKey>& SimAppKeys();
// What an edit box shows that held `start` (UTF-8, the cursor at its end)
// and then received `keys`, by the rules of the text model on `layout`.
std::string SimEditText(const std::string& start, const std::vector<SimAppKey>& keys,
                        SimLayout layout);

// The program's texts are single bytes of the Windows Western code page:
// as UTF-8 for the log, and the UTF-8 of the text model back (characters
// the code page lacks become '?').
std::string SimUtf8(const char* cp1252);
std::string SimCp1252(const std::string& utf8);
// One character appended as UTF-8, and the length of the UTF-8 sequence a
// byte leads (1 for an ASCII or a stray continuation byte).
void SimAppendUtf8(std::string& out, char32_t c);
size_t SimUtf8Length(unsigned char lead);

// A Unicode character event reaches the focused application, as an injected
// KEYEVENTF_UNICODE event does once no hook swallowed it: a press types `ch`
// on every layout, a release types nothing. No log line (the injection that
// sends it logs it).
void SimDeliverUnicode(char32_t ch, bool up);
// A key event that no hook swallowed reaches the application: key state,
// toggle bit, typed text. `injected`: the program's own (or another
// program's) injected event, not the user's.
void SimDeliverKey(uint8_t vk, bool up, bool injected);

// Whether the program's hook is installed now (SimHookInstalled).
extern bool simHookInstalled;

// The system received an input event: a key (user or injected) when
// keyboard is true, else a mouse event (clock.cpp).
void SimNoteInput(bool keyboard);

// A key event reaches the focused window: when that is a learning window,
// its edit box takes the key and the answer is true; else false (the
// application has the focus).
bool SimLearnKey(uint8_t vk, bool up, bool caps, bool injected, char32_t unicode);
// The clock moved (clock.cpp tells inject.cpp): a lagging answer of the
// key state catches up (SimKeyStateLags).
void SimClockMoved();
// --------------------------------------------------------------- resets
// Each file's part of SimReset.
void SimResetInput();         // inject.cpp: keyboard state, keys delivered
void SimResetHook();          // hook.cpp
void SimResetWindow();        // window.cpp: boxes, priority
void SimResetControls();      // controls.cpp: status texts, pictures, failures
void SimResetTimer();         // timer.cpp
void SimResetClock();         // clock.cpp
void SimResetSerial();        // serial.cpp
void SimResetLayouts();       // layouts.cpp
void SimResetDesktop();       // desktop.cpp
void SimResetLearnWindows();  // learnwin.cpp
void SimResetFiles();         // files.cpp
void SimResetProcess();       // process.cpp: another instance, the command line
void SimResetPicture();       // picture.cpp: the window's size and place, the screens

// The width of the window's client area (picture.cpp), which its status bar
// spans.
int32_t SimClientWidth();
void SimResetPrograms();  // programs.cpp
// The focus may have moved between the application and a learning window:
// the foreground program is told again when it changed.
void SimFocusMaybeChanged();

// Whether a window part (SimFailCreate's names, "tray" for the
// notification area) fails now (controls.cpp).
bool SimFailing(const std::string& what);
// A picture was painted (picture.cpp tells controls.cpp).
void SimPicturePainted(int32_t resource);
// A large edit box was made (controls.cpp tells desktop.cpp).
void SimLargeEditCreated();
