// The main window's controls and pictures on the simulated system: each
// creation is logged and can be made to fail, the status texts are kept per
// part, and a painted picture is logged and remembered.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/sim/sim.h"
#include "platform/sim/sim_internal.h"

namespace {

std::string status[3];
int32_t shownPicture = 0;
// Window parts that cannot be created (SimFailCreate).
std::vector<std::string> failCreate;

}  // namespace

bool SimFailing(const std::string& what) {
  return std::find(failCreate.begin(), failCreate.end(), what) != failCreate.end();
}

void SimResetControls() {
  for (auto& s : status) s.clear();
  shownPicture = 0;
  failCreate.clear();
}

std::string SimStatus(int part) { return part >= 0 && part < 3 ? status[part] : std::string(); }
int32_t SimShownPicture() { return shownPicture; }

void SimFailCreate(const std::string& what, bool fail) {
  failCreate.erase(std::remove(failCreate.begin(), failCreate.end(), what), failCreate.end());
  if (fail) failCreate.push_back(what);
}

void PlatStatusText(int32_t part, const char* text) {
  ++simCounts.statusTexts;
  if (part >= 0 && part < 3) status[part] = text ? text : "";
  if (SimRecording()) SimRecord("status " + std::to_string(part) + " " + SimQuote(text));
}

bool PlatCreateSmallEditBox(const char* text) {
  if (SimFailing("smalledit")) return false;
  if (SimRecording()) SimRecord("editbox small " + SimQuote(text));
  return true;
}

bool PlatCreateLargeEditBox(const char* text) {
  if (SimFailing("largeedit")) return false;
  SimLargeEditCreated();
  if (SimRecording()) SimRecord("editbox large " + SimQuote(text));
  return true;
}

bool PlatCreateStatusBar() {
  if (SimFailing("statusbar")) return false;
  if (SimRecording()) SimRecord("statusbar");
  return true;
}

bool PlatCreateToolBar() {
  if (SimFailing("toolbar")) return false;
  if (SimRecording()) SimRecord("toolbar");
  return true;
}

bool PlatLoadPicture(int32_t resource) { return !SimFailing(std::to_string(resource)); }

void SimPicturePainted(int32_t resource) { shownPicture = resource; }
