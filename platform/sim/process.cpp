// The program as a process of the simulated system: whether a program of
// the same user runs already when it starts. Logged with the kind
// instance, which the event log shows only when it is asked for.
#include "platform/platform.h"
#include "platform/sim/sim.h"
#include "platform/sim/sim_internal.h"

namespace {

bool anotherRunning = false;

}  // namespace

void SimResetProcess() { anotherRunning = false; }

void SimSetAnotherInstance(bool running) { anotherRunning = running; }

bool PlatClaimInstance() {
  if (anotherRunning) {
    if (SimRecordingDesktop()) SimRecord("instance running: its window to the front");
    return false;
  }
  if (SimRecordingDesktop()) SimRecord("instance claimed");
  return true;
}
