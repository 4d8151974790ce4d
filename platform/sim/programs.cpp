// The programs of the simulated system: which program the application the
// keys go to belongs to (a scenario's focus-program, "vexaw.exe" at start:
// the program's own edit box), the programs with a window on the screen
// (running-programs), and the watch of the focused program. While the
// program watches, it is told of every change of the foreground program:
// the application's program, or vexaw.exe while one of its learning
// windows has the focus. Log lines `program watch on`, `program watch off`.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/program.h"
#include "platform/sim/sim.h"
#include "platform/sim/sim_internal.h"

namespace {

constexpr const char* kOwnProgram = "vexaw.exe";
std::string appProgram = kOwnProgram;  // cp1252
std::vector<std::string> runningPrograms;
bool watching = false;
std::string told;  // what the program was told last
size_t tellings = 0;

// The foreground program now.
std::string Foreground() { return SimLearnFocus() >= 0 ? kOwnProgram : appProgram; }

void Tell() {
  if (!watching) return;
  const std::string now = Foreground();
  if (now == told) return;
  told = now;
  ++tellings;
  ShellFocusedProgram(now.c_str());
}

}  // namespace

void SimResetPrograms() {
  appProgram = kOwnProgram;
  runningPrograms.clear();
  watching = false;
  told.clear();
  tellings = 0;
}

void SimSetFocusedProgram(const std::string& utf8) {
  appProgram = SimCp1252(utf8);
  Tell();
}

void SimSetRunningPrograms(const std::vector<std::string>& utf8) {
  runningPrograms.clear();
  for (const auto& name : utf8) runningPrograms.push_back(SimCp1252(name));
}

void SimFocusMaybeChanged() { Tell(); }

bool SimWatchingPrograms() { return watching; }
size_t SimProgramTellings() { return tellings; }

void PlatWatchFocusedProgram(bool on) {
  if (on == watching) return;
  watching = on;
  told.clear();
  if (SimRecording()) SimRecord(on ? "program watch on" : "program watch off");
  if (on) Tell();
}

int32_t PlatRunningPrograms(char (*names)[64], int32_t cap) {
  int32_t n = 0;
  for (const auto& name : runningPrograms) {
    if (n >= cap) break;
    if (name == kOwnProgram) continue;
    bool twice = false;
    for (int32_t i = 0; i < n; ++i) twice = twice || name == names[i];
    if (twice) continue;
    std::snprintf(names[n++], 64, "%s", name.c_str());
  }
  return n;
}
