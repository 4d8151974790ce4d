// The program as a process of the simulated system: its command line, its
// own file and version, the documents beside it, and whether a program of
// the same user runs already when it starts. A start is logged with the
// kind instance, which the event log shows only when it is asked for; a
// document opened with the kind document.
#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/platform.h"
#include "platform/sim/sim.h"
#include "platform/sim/sim_internal.h"

namespace {

bool anotherRunning = false;
std::string commandLine;
bool documentsMissing = false;
bool documentsUnopened = false;

// The release as the file version gives it: MAJOR.MINOR.PATCH, then the
// build number, which the simulated program does not have.
std::string SimulatedVersion() {
  std::string v = VEXA_VERSION;
  if (std::count(v.begin(), v.end(), '.') < 2) v += ".0";
  return v + ".0 (simulated)";
}

void Copy(const std::string& text, char* out, size_t cap) {
  if (out && cap > 0) std::snprintf(out, cap, "%s", text.c_str());
}

}  // namespace

void SimResetProcess() {
  anotherRunning = false;
  commandLine.clear();
  documentsMissing = false;
  documentsUnopened = false;
}

void SimSetDocumentsMissing(bool missing) { documentsMissing = missing; }
void SimSetDocumentsUnopened(bool unopened) { documentsUnopened = unopened; }

void PlatProgramFile(char* out, size_t cap) {
  Copy(std::string(kSimProgramFolder) + "\\vexaw.exe", out, cap);
}

void PlatProgramVersion(char* out, size_t cap) { Copy(SimulatedVersion(), out, cap); }

int32_t PlatOpenProgramDocument(const char* name, char* where, size_t cap) {
  const std::string path = std::string(kSimProgramFolder) + "\\" + (name ? name : "");
  Copy(path, where, cap);
  if (documentsMissing) {
    if (SimRecording()) SimRecord("document missing " + SimQuote(path.c_str()));
    return kDocumentMissing;
  }
  if (documentsUnopened) {
    if (SimRecording()) SimRecord("document open " + SimQuote(path.c_str()) + " failed");
    return kDocumentNotOpened;
  }
  if (SimRecording()) SimRecord("document open " + SimQuote(path.c_str()));
  return kDocumentOpened;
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
