// The simulated system: its event log, its counts of the program's calls,
// and SimReset. The services themselves are in one file each, along the
// same lines as the Windows ones: inject.cpp, hook.cpp, window.cpp,
// controls.cpp, timer.cpp, clock.cpp, serial.cpp, files.cpp, layouts.cpp;
// textmodel.cpp turns the keys the application saw into its text.
#include "platform/sim/sim.h"

#include <cstdio>
#include <string>
#include <vector>

#include "platform/sim/sim_internal.h"

bool simRecording = true;
bool simDesktopLog = false;
SimCallCounts simCounts;

namespace {

std::vector<std::string> lines;

}  // namespace

void SimRecord(const std::string& line) { lines.push_back(line); }

std::string SimQuote(const char* text) {
  std::string out = "\"";
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text ? text : ""); *p; ++p) {
    unsigned char c = *p;
    if (c == '\n') {
      out += "\\n";
    } else if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c == 0x7f) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  out += '"';
  return out;
}

void SimReset() {
  lines.clear();
  simRecording = true;
  simDesktopLog = false;
  simCounts = SimCallCounts();
  SimResetInput();
  SimResetHook();
  SimResetWindow();
  SimResetControls();
  SimResetTimer();
  SimResetClock();
  SimResetSerial();
  SimResetLayouts();
  SimResetDesktop();
}

std::string SimLogText() {
  std::string out;
  for (const auto& l : lines) {
    out += l;
    out += '\n';
  }
  return out;
}
size_t SimLogSize() { return lines.size(); }
std::string SimLogLine(size_t i) { return i < lines.size() ? lines[i] : std::string(); }
void SimClearLog() { lines.clear(); }
void SimSetRecording(bool on) { simRecording = on; }
void SimLogDesktop(bool on) { simDesktopLog = on; }

SimCallCounts SimCounts() { return simCounts; }
