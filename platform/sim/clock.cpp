// The simulated system's clock and its record of the last input: a virtual
// millisecond clock that only moves when a test or scenario moves it, and
// the time of the latest key or mouse event the system received.
#include "platform/platform.h"
#include "platform/sim/sim.h"
#include "platform/sim/sim_internal.h"

namespace {

uint32_t nowMs = 0;
uint32_t lastInputMs = 0;
bool haveInput = false;
bool keyboardOnly = false;

}  // namespace

void SimResetClock() {
  nowMs = 0;
  lastInputMs = 0;
  haveInput = false;
  keyboardOnly = false;
}

void SimNoteInput(bool keyboard) {
  if (!keyboard && keyboardOnly) return;
  lastInputMs = nowMs;
  haveInput = true;
}

void SimAdvanceMs(uint32_t ms) {
  nowMs += ms;
  if (ms) SimClockMoved();
}
void SimSetNowMs(uint32_t ms) {
  if (ms != nowMs) SimClockMoved();
  nowMs = ms;
}
void SimUserMouse() { SimNoteInput(false); }
void SimLastInputKeyboardOnly(bool on) { keyboardOnly = on; }

uint32_t PlatNowMs() { return nowMs; }

bool PlatLastSystemInputMs(uint32_t* ms) {
  // Before any input the system reports its start, which is no later than
  // anything the program saw.
  *ms = haveInput ? lastInputMs : 0;
  return haveInput;
}
