// Shared between the files of the simulated system: the event log, the call
// counts, the key events that reached the application, and each file's
// reset.
#pragma once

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

// --------------------------------------------------------------- resets
// Each file's part of SimReset.
void SimResetInput();     // inject.cpp: keyboard state, keys delivered
void SimResetHook();      // hook.cpp
void SimResetWindow();    // window.cpp: boxes, priority
void SimResetControls();  // controls.cpp: status texts, pictures, failures
void SimResetTimer();     // timer.cpp
void SimResetClock();     // clock.cpp
void SimResetSerial();    // serial.cpp
void SimResetLayouts();   // layouts.cpp
void SimResetDesktop();   // desktop.cpp

// Whether a window part (SimFailCreate's names, "tray" for the
// notification area) fails now (controls.cpp).
bool SimFailing(const std::string& what);
// A large edit box was made (controls.cpp tells desktop.cpp).
void SimLargeEditCreated();
