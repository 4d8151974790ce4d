// The program as a process of the simulated system: its command line, and
// whether a program of the same user runs already when it starts. Logged
// with the kind instance, which the event log shows only when it is asked
// for.
#include <string>

#include "platform/platform.h"
#include "platform/sim/sim.h"
#include "platform/sim/sim_internal.h"

namespace {

bool anotherRunning = false;
std::string commandLine;

}  // namespace

void SimResetProcess() {
  anotherRunning = false;
  commandLine.clear();
}

void SimSetCommandLine(const std::string& text) { commandLine = text; }

const char* PlatCommandLine() { return commandLine.c_str(); }

void SimSetAnotherInstance(bool running) { anotherRunning = running; }

bool PlatClaimInstance() {
  if (anotherRunning) {
    if (SimRecordingDesktop()) SimRecord("instance running: its window to the front");
    return false;
  }
  if (SimRecordingDesktop()) SimRecord("instance claimed");
  return true;
}
