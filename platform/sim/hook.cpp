// The keyboard hook of the simulated system: installed or not, a refused
// installation, and a hook the system took out without telling the program.
// While it is installed, the input (inject.cpp) offers it every key event.
#include "platform/platform.h"
#include "platform/sim/sim.h"
#include "platform/sim/sim_internal.h"

bool simHookInstalled = false;

namespace {

bool hookFails = false;

}  // namespace

void SimResetHook() {
  simHookInstalled = false;
  hookFails = false;
}

bool SimHookInstalled() { return simHookInstalled; }
void SimFailHookInstall(bool fail) { hookFails = fail; }

void SimRemoveHookSilently() {
  if (simHookInstalled && SimRecording()) SimRecord("hook lost");
  simHookInstalled = false;
}

bool PlatHookInstall() {
  if (simHookInstalled) return true;
  ++simCounts.hookInstalls;
  if (hookFails) {
    if (SimRecording()) SimRecord("hook failed");
    return false;
  }
  simHookInstalled = true;
  if (SimRecording()) SimRecord("hook on");
  return true;
}

void PlatHookRemove() {
  if (simHookInstalled) {
    ++simCounts.hookRemovals;
    simHookInstalled = false;
    if (SimRecording()) SimRecord("hook off");
  }
}

int32_t PlatHookCallNext(int32_t, uint32_t, uint32_t) {
  ++simCounts.hookCallNext;
  return 0;
}
