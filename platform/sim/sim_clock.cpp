// The simulated system's clock and its record of the last input: a virtual
// millisecond clock that only moves when a test or scenario moves it, and
// the time of the latest key or mouse event the system received.
#include "platform/platform.h"
#include "platform/sim/sim.h"
#include "platform/sim/sim_internal.h"

namespace {

uint32_t gNowMs = 0;
uint32_t gLastInputMs = 0;
bool gHaveInput = false;
bool gKeyboardOnly = false;

}  // namespace

void SimResetClock() {
  gNowMs = 0;
  gLastInputMs = 0;
  gHaveInput = false;
  gKeyboardOnly = false;
}

void SimNoteInput(bool keyboard) {
  if (!keyboard && gKeyboardOnly) return;
  gLastInputMs = gNowMs;
  gHaveInput = true;
}

void SimAdvanceMs(uint32_t ms) { gNowMs += ms; }
void SimSetNowMs(uint32_t ms) { gNowMs = ms; }
uint32_t SimNowMs() { return gNowMs; }
void SimUserMouse() { SimNoteInput(false); }
void SimLastInputKeyboardOnly(bool on) { gKeyboardOnly = on; }

uint32_t PlatNowMs() { return gNowMs; }

bool PlatLastSystemInputMs(uint32_t* ms) {
  // Before any input the system reports its start, which is no later than
  // anything the program saw.
  *ms = gHaveInput ? gLastInputMs : 0;
  return gHaveInput;
}
