// The main window of the simulated system: its creation runs the program's
// window creation at once, message boxes return at once (counted and
// logged), and closing, destroying and quitting are logged. The scenario
// runner hands the program its messages itself, so no message is ever
// waiting for the pump.
#include <string>

#include "platform/platform.h"
#include "platform/program.h"
#include "platform/sim/sim.h"
#include "platform/sim/sim_internal.h"

namespace {

size_t boxes = 0;
bool highPriority = false;

}  // namespace

void SimResetWindow() {
  boxes = 0;
  highPriority = false;
}

size_t SimBoxCount() { return boxes; }
bool SimHighPriority() { return highPriority; }

bool PlatCreateMainWindow(int32_t, int32_t) {
  if (ShellCreate() == 0) return true;
  // WM_CREATE failed: the system destroys the window (WM_DESTROY).
  PlatDestroyWindow();
  return false;
}

void PlatShowMainWindow() {}

// The only messages that wait are those of the learning windows.
bool PlatDispatchMessage(bool) { return SimPumpMessages(); }

void PlatMessageBox(const char* text, const char* caption, uint32_t, bool) {
  ++boxes;
  if (SimRecording()) SimRecord("box " + SimQuote(caption) + " " + SimQuote(text));
}

void PlatSetHighPriority(bool high) {
  highPriority = high;
  if (SimRecording()) SimRecord(high ? "priority high" : "priority normal");
}

void PlatPostClose() {
  if (SimRecording()) SimRecord("close posted");
}

void PlatDestroyWindow() {
  if (SimRecording()) SimRecord("window destroyed");
  ShellOnDestroy();
}

void PlatPostQuit(int32_t code) {
  if (SimRecording()) SimRecord("quit " + std::to_string(code));
}
