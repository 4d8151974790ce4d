// The tick timer of the simulated system, and sleeping: both only noted.
// The scenario runner delivers the ticks (WM_TIMER) itself, and only once a
// timer was started.
#include <string>

#include "platform/platform.h"
#include "platform/sim/sim.h"
#include "platform/sim/sim_internal.h"

namespace {

uint32_t timerPeriod = 0;
bool timerRunning = false;
uint32_t slept = 0;

}  // namespace

void SimResetTimer() {
  timerPeriod = 0;
  timerRunning = false;
  slept = 0;
}

uint32_t SimTimerPeriod() { return timerPeriod; }
bool SimTimerRunning() { return timerRunning; }
uint32_t SimSleptMs() { return slept; }

void PlatStartTimer(uint32_t ms) {
  timerPeriod = ms;
  timerRunning = true;
  if (SimRecording()) SimRecord("timer " + std::to_string(ms));
}

void PlatStopTimer() {
  if (!timerRunning) return;
  timerRunning = false;
  if (SimRecording()) SimRecord("timer stop");
}

void PlatSleep(uint32_t ms) { slept += ms; }
