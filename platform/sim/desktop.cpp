// The main window on the desktop of the simulated system: whether it is
// shown, minimised or hidden, the check marks of its menu bar, its
// notification-area icon with its picture, tooltip and menu, the places of
// its edit boxes and the parts of its status bar, and the sounds. Each call
// but the sounds is logged with one of the kinds check, tray, icon and
// desktop, which the event log shows only when they are asked for (vexa-sim
// --log).
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/program.h"
#include "platform/sim/sim.h"
#include "platform/sim/sim_internal.h"

namespace {

SimWindowState window = SimWindowState::Shown;
// The check marks by item id; fixed room, so that a check mark that
// changes in a tick allocates nothing.
bool checked[0x10000];
bool trayShown = false;
char trayTip[256];  // as the program gave it (Windows Western code page)
std::vector<std::string> trayMenu;
int32_t trayPicture = kTrayChordsOn;
std::map<int32_t, std::string> menuTexts;  // items that took a text of the program's
int32_t smallPlace = 0;
bool largeShown = false;
size_t largeBoxes = 0;
int32_t edges[2] = {100, 200};

constexpr int32_t kGrip = 16;

void SetTip(const char* tip) { std::snprintf(trayTip, sizeof trayTip, "%s", tip ? tip : ""); }

const char* PlaceName(int32_t place) {
  switch (place) {
    case 1: return "below-picture";
    case 2: return "hidden";
    default: return "over-display";
  }
}

}  // namespace

void SimResetDesktop() {
  window = SimWindowState::Shown;
  for (bool& c : checked) c = false;
  trayShown = false;
  trayTip[0] = 0;
  trayMenu.clear();
  trayPicture = kTrayChordsOn;
  menuTexts.clear();
  smallPlace = 0;
  largeShown = false;
  largeBoxes = 0;
  edges[0] = 100;
  edges[1] = 200;
}

SimWindowState SimWindow() { return window; }
std::vector<int32_t> SimCheckedItems() {
  std::vector<int32_t> ids;
  for (int32_t id = 0; id < 0x10000; ++id)
    if (checked[id]) ids.push_back(id);
  return ids;
}
bool SimTrayShown() { return trayShown; }
std::string SimTrayTip() { return trayShown ? SimUtf8(trayTip) : std::string(); }
std::vector<std::string> SimTrayMenu() { return trayMenu; }
int32_t SimTrayPicture() { return trayPicture; }
const char* SimTrayPictureName(int32_t picture) {
  switch (picture) {
    case kTrayChordsOn: return "on";
    case kTrayChordsOff: return "off";
    case kTrayMouseMode: return "mouse";
    case kTrayNoInput: return "no-input";
    default: return "unknown";
  }
}
int32_t SimSmallEditPlace() { return smallPlace; }
bool SimLargeEditShown() { return largeShown; }
size_t SimLargeEditBoxes() { return largeBoxes; }
void SimStatusEdges(int32_t* edge0, int32_t* edge1) {
  *edge0 = edges[0];
  *edge1 = edges[1];
}

void SimMinimise() {
  window = SimWindowState::Minimised;
  ShellOnSize(true);
}
void SimRestore() {
  // as the restore button: a maximised window on the screen goes back to
  // its normal place; from the taskbar it comes back as it was
  if (window == SimWindowState::Shown && SimUnmaximise()) return;
  window = SimWindowState::Shown;
  ShellOnSize(false);
}
void SimShellRestarts() {
  trayShown = false;
  ShellTaskbarCreated();
}

void SimLargeEditCreated() {
  ++largeBoxes;
  largeShown = true;
  // The new box lies in front; the small one stays where it was.
}

void PlatHideMainWindow() {
  window = SimWindowState::Hidden;
  if (SimRecordingDesktop()) SimRecord("desktop window hidden");
}

void PlatRestoreMainWindow() {
  window = SimWindowState::Shown;
  if (SimRecordingDesktop()) SimRecord("desktop window restored");
}

bool PlatMainWindowOnScreen() { return window == SimWindowState::Shown; }

void PlatCheckMenuItem(int32_t id, bool on) {
  if (id >= 0 && id < 0x10000) checked[id] = on;
  if (SimRecordingDesktop()) SimRecord("check " + std::to_string(id) + (on ? " on" : " off"));
}

void PlatSetMenuItemText(int32_t id, const char* text) {
  menuTexts[id] = text ? text : "";
  if (SimRecordingDesktop())
    SimRecord("menu " + std::to_string(id) + " " + SimQuote(SimUtf8(text).c_str()));
}

std::string SimMenuItemText(int32_t id) {
  const auto it = menuTexts.find(id);
  return it == menuTexts.end() ? std::string() : SimUtf8(it->second.c_str());
}

bool PlatTrayAdd(const char* tip, int32_t picture) {
  if (SimFailing("tray")) {
    if (SimRecordingDesktop()) SimRecord("tray add failed");
    return false;
  }
  trayShown = true;
  SetTip(tip);
  if (SimRecordingDesktop()) SimRecord("tray add " + SimQuote(SimUtf8(trayTip).c_str()));
  trayPicture = picture;
  if (SimRecordingDesktop()) SimRecord(std::string("icon ") + SimTrayPictureName(picture));
  return true;
}

void PlatTraySetPicture(int32_t picture) {
  trayPicture = picture;
  if (SimRecordingDesktop()) SimRecord(std::string("icon ") + SimTrayPictureName(picture));
}

void PlatPlaySound(int32_t sound) {
  if (SimRecording()) SimRecord(sound == kSoundChordsOn ? "sound on" : "sound off");
}

void PlatTraySetTip(const char* tip) {
  SetTip(tip);
  if (SimRecordingDesktop()) SimRecord("tray tip " + SimQuote(SimUtf8(trayTip).c_str()));
}

void PlatTrayRemove() {
  trayShown = false;
  if (SimRecordingDesktop()) SimRecord("tray remove");
}

void PlatTrayMenu(const PlatMenuEntry* entries, size_t n) {
  trayMenu.clear();
  for (size_t i = 0; i < n; ++i) {
    const PlatMenuEntry& e = entries[i];
    std::string line;
    switch (e.kind) {
      case kMenuSeparator: line = "separator"; break;
      case kMenuSubmenu: line = "submenu " + SimQuote(SimUtf8(e.text).c_str()); break;
      case kMenuSubmenuEnd: line = "end"; break;
      default:
        line = "item " + std::to_string(e.id) + " " + SimQuote(SimUtf8(e.text).c_str());
        if (e.checked) line += " checked";
        if (e.grayed) line += " grayed";
        if (e.isDefault) line += " default";
        break;
    }
    trayMenu.push_back(line);
  }
  if (SimRecordingDesktop()) {
    SimRecord("tray menu");
    for (const auto& l : trayMenu) SimRecord("tray " + l);
  }
}

void PlatRaiseLargeEditBox(const char* text, bool) {
  largeShown = true;
  // The box comes up again as it came up when it was made.
  if (SimRecording()) SimRecord("editbox large " + SimQuote(text));
}

void PlatHideLargeEditBox() {
  largeShown = false;
  if (SimRecordingDesktop()) SimRecord("desktop editbox large hidden");
}

void PlatPlaceSmallEditBox(int32_t place) {
  smallPlace = place;
  if (SimRecordingDesktop()) SimRecord(std::string("desktop editbox small ") + PlaceName(place));
}

int32_t PlatStatusTextWidth(const char* text) {
  // A font of 5 pixels a character, and 8 pixels of edges and margins.
  return static_cast<int32_t>(std::string(text ? text : "").size()) * 5 + 8;
}

int32_t PlatStatusBarRoom() {
  // the bar is as wide as the window's client area
  const int32_t barWidth = SimClientWidth();
  return barWidth > kGrip ? barWidth - kGrip : 0;
}

void PlatStatusParts(int32_t edge0, int32_t edge1) {
  edges[0] = edge0;
  edges[1] = edge1;
  if (SimRecordingDesktop())
    SimRecord("desktop parts " + std::to_string(edge0) + " " + std::to_string(edge1));
}
