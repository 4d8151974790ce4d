// The simulated system: records every service call and models what the
// program relies on (hook chain, keyboard state, serial port).
#include "platform/sim/sim.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "input/input.h"
#include "shell/shell.h"
#include "platform/platform.h"
#include "platform/vkeys.h"
#include "platform/sim/sim_internal.h"

namespace {

struct SimState {
  std::vector<std::string> log;
  bool recording = true;
  bool hookInstalled = false;
  bool hookFails = false;
  uint8_t keys[256] = {};  // 0x80 held, 0x01 toggled
  bool programPressed[256] = {};  // the last press that reached the application was injected
  std::vector<SimAppKey> appKeys;
  std::string status[3];
  size_t boxes = 0;
  int32_t shownPicture = 0;
  bool highPriority = false;
  uint32_t slept = 0;
  uint32_t timer = 0;
  // serial
  std::vector<std::string> devices;
  std::vector<uint8_t> serialQueue;
  size_t serialHead = 0;
  bool serialOpen = false;
  bool failOpen = false, failGet = false, failSet = false, failTimeouts = false;
  bool failReadOnce = false, vanished = false;
  PlatSerialSettings settings = {};
  std::vector<std::string> failCreate;
  SimCallCounts counts;
  std::vector<std::pair<uint32_t, uint32_t>> keysDuringOutput;  // message, vk
};

SimState& S() {
  static SimState s;
  return s;
}

void DefaultDevices(SimState& s) {
  s.devices.clear();
  for (int i = 1; i <= 7; ++i) s.devices.push_back("COM" + std::to_string(i));
}

std::string Quote(const char* text) {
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

bool Recording() { return S().recording; }

// Callers test Recording() first, so that nothing is built or stored while
// recording is off.
void Record(const std::string& line) { S().log.push_back(line); }

bool Failing(const std::string& what) {
  const auto& f = S().failCreate;
  return std::find(f.begin(), f.end(), what) != f.end();
}

bool IsToggleKey(uint8_t vk) { return vk == kVkCapital || vk == kVkNumLock || vk == kVkScroll; }

// The generic entry of a modifier pair is held while either side is.
void UpdateGeneric(SimState& s) {
  const uint8_t pairs[3][3] = {{kVkShift, kVkLShift, kVkRShift},
                               {kVkControl, kVkLControl, kVkRControl},
                               {kVkMenu, kVkLMenu, kVkRMenu}};
  for (const auto& p : pairs) {
    bool held = ((s.keys[p[1]] | s.keys[p[2]]) & 0x80) != 0;
    if (held)
      s.keys[p[0]] |= 0x80;
    else
      s.keys[p[0]] &= static_cast<uint8_t>(~0x80);
  }
}

// A key event reaches the application: key state, toggle bit, typed text.
void Deliver(uint8_t vk, bool up, bool injected = false) {
  SimState& s = S();
  uint8_t key = PhysicalKey(vk);
  s.programPressed[key] = !up && injected;
  if (up) {
    s.keys[key] &= static_cast<uint8_t>(~0x80);
  } else {
    // a toggle key flips on its press, not on the repeats of a held key
    if (IsToggleKey(key) && !(s.keys[key] & 0x80)) s.keys[key] ^= 0x01;
    s.keys[key] |= 0x80;
  }
  UpdateGeneric(s);
  if (s.recording) s.appKeys.push_back(SimAppKey{vk, up, (s.keys[kVkCapital] & 0x01) != 0});
}

}  // namespace

void SimDeliverUnicode(char32_t ch, bool up) {
  SimState& s = S();
  SimNoteInput(true);
  if (s.recording) s.appKeys.push_back(SimAppKey{kVkPacket, up, (s.keys[kVkCapital] & 0x01) != 0, ch});
}

namespace {

bool IsAltKey(uint8_t vk) { return vk == kVkMenu || vk == kVkLMenu || vk == kVkRMenu; }
bool IsCtrlKey(uint8_t vk) { return vk == kVkControl || vk == kVkLControl || vk == kVkRControl; }

// The message a hook receives for an injected key: a system-key message
// while Alt is held without Ctrl (the Alt key itself included), and for F10.
uint32_t InjectedMessage(uint8_t vk, bool up) {
  const SimState& s = S();
  bool alt = (s.keys[kVkMenu] & 0x80) != 0 || IsAltKey(vk);
  bool ctrl = (s.keys[kVkControl] & 0x80) != 0 || (IsCtrlKey(vk) && !up);
  constexpr uint8_t kVkF10 = kVkF1 + 9;
  bool sys = (alt && !ctrl) || (vk == kVkF10 && !ctrl);
  if (sys) return up ? kWmSysKeyUp : kWmSysKeyDown;
  return up ? kWmKeyUp : kWmKeyDown;
}

std::string Upper(const char* name) {
  std::string n = name ? name : "";
  for (auto& c : n) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return n;
}

}  // namespace

// ------------------------------------------------------------- control

void SimReset() {
  SimState& s = S();
  s = SimState();
  DefaultDevices(s);
  SimResetClock();
  SimResetLayouts();
}

std::string SimLogText() {
  std::string out;
  for (const auto& l : S().log) {
    out += l;
    out += '\n';
  }
  return out;
}
size_t SimLogSize() { return S().log.size(); }
std::string SimLogLine(size_t i) { return i < S().log.size() ? S().log[i] : std::string(); }
void SimClearLog() { S().log.clear(); }
void SimSetRecording(bool on) { S().recording = on; }

void SimUserKey(uint32_t message, uint32_t vk) {
  vk &= 0xFF;
  bool up = message == kWmKeyUp || message == kWmSysKeyUp;
  SimNoteInput(true);
  int32_t swallowed = 0;
  if (S().hookInstalled) swallowed = LowLevelKeyboardProc(0, message, vk);
  if (swallowed) return;
  if (Recording()) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "pass %s 0x%02X", up ? "up" : "down", static_cast<unsigned>(vk));
    Record(buf);
  }
  Deliver(static_cast<uint8_t>(vk), up);
}

void SimSerialBytes(const uint8_t* bytes, size_t n) {
  SimState& s = S();
  s.serialQueue.insert(s.serialQueue.end(), bytes, bytes + n);
}
size_t SimSerialPending() { return S().serialQueue.size() - S().serialHead; }

bool SimHookInstalled() { return S().hookInstalled; }
void SimRemoveHookSilently() {
  if (S().hookInstalled && Recording()) Record("hook lost");
  S().hookInstalled = false;
}
bool SimProgramHeld(uint8_t vk) {
  uint8_t key = PhysicalKey(vk);
  if (vk == kVkShift || vk == kVkControl || vk == kVkMenu) {
    // the generic entry: either key of the pair
    return SimProgramHeld(key) || SimProgramHeld(static_cast<uint8_t>(key + 1));
  }
  return S().programPressed[key] && (S().keys[key] & 0x80) != 0;
}
bool SimKeyHeld(uint8_t vk) { return (S().keys[vk] & 0x80) != 0; }
bool SimToggle(uint8_t vk) { return (S().keys[vk] & 0x01) != 0; }
void SimSetToggle(uint8_t vk, bool on) {
  if (on)
    S().keys[vk] |= 0x01;
  else
    S().keys[vk] &= static_cast<uint8_t>(~0x01);
}
std::string SimStatus(int part) { return part >= 0 && part < 3 ? S().status[part] : std::string(); }
size_t SimBoxCount() { return S().boxes; }
int32_t SimShownPicture() { return S().shownPicture; }
bool SimHighPriority() { return S().highPriority; }
uint32_t SimSleptMs() { return S().slept; }
uint32_t SimTimerPeriod() { return S().timer; }

void SimFailHookInstall(bool fail) { S().hookFails = fail; }
void SimFailSerialOpen(bool fail) { S().failOpen = fail; }
void SimFailSerialGetState(bool fail) { S().failGet = fail; }
void SimFailSerialSetState(bool fail) { S().failSet = fail; }
void SimFailSerialTimeouts(bool fail) { S().failTimeouts = fail; }
void SimFailSerialReadOnce() { S().failReadOnce = true; }
void SimClearSerialReadFault() { S().failReadOnce = false; }
void SimSerialVanish(bool gone) { S().vanished = gone; }
void SimSetSerialDevices(const std::vector<std::string>& names) {
  S().devices.clear();
  for (const auto& n : names) S().devices.push_back(Upper(n.c_str()));
}
void SimFailCreate(const std::string& what, bool fail) {
  auto& f = S().failCreate;
  f.erase(std::remove(f.begin(), f.end(), what), f.end());
  if (fail) f.push_back(what);
}

const std::vector<SimAppKey>& SimAppKeys() { return S().appKeys; }

SimCallCounts SimCounts() { return S().counts; }

// ------------------------------------------------------------ services

namespace {

// One injected key event: logged, offered to the installed hook as an
// injected event with its extra information, delivered unless swallowed.
void InjectedKey(uint8_t vk, uint8_t scan, uint32_t flags, uintptr_t extra) {
  if (Recording()) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "keybd 0x%02X 0x%02X %u", vk, scan, flags);
    Record(buf);
  }
  bool up = (flags & kKeyEventUp) != 0;
  SimNoteInput(true);
  if (S().hookInstalled) {
    if (LowLevelKeyboardProc(0, InjectedMessage(vk, up), vk, kHookEventInjected, extra)) return;
  }
  Deliver(vk, up, true);
}

void InjectedMouse(uint32_t flags, int32_t dx, int32_t dy, int32_t data) {
  if (Recording()) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "mouse 0x%04X %d %d %d", flags, dx, dy, data);
    Record(buf);
  }
  SimNoteInput(false);
}

}  // namespace

void PlatSendInput(const PlatInputEvent* events, size_t n) {
  ++S().counts.injections;
  S().counts.injectedEvents += n;
  for (size_t i = 0; i < n; ++i) {
    const PlatInputEvent& e = events[i];
    if (e.mouse)
      InjectedMouse(e.flags, e.dx, e.dy, e.data);
    else
      InjectedKey(e.vk, e.scan, e.flags, e.extra);
  }
  // The user's keys of that moment come after the whole call.
  std::vector<std::pair<uint32_t, uint32_t>> keys;
  keys.swap(S().keysDuringOutput);
  for (const auto& k : keys) SimUserKey(k.first, k.second);
}

void SimUserKeyDuringNextOutput(uint32_t message, uint32_t vk) {
  S().keysDuringOutput.emplace_back(message, vk);
}

void SimInjectKey(uint8_t vk, uint8_t scan, uint32_t flags, uintptr_t extra) {
  PlatInputEvent e{};
  e.vk = vk;
  e.scan = scan;
  e.flags = flags;
  e.extra = extra;
  PlatSendInput(&e, 1);
}

void PlatGetKeyboardState(uint8_t state[256]) {
  ++S().counts.keyboardStateReads;
  std::memcpy(state, S().keys, 256);
}

bool PlatHookInstall() {
  SimState& s = S();
  if (s.hookInstalled) return true;
  ++s.counts.hookInstalls;
  if (s.hookFails) {
    if (Recording()) Record("hook failed");
    return false;
  }
  if (!s.hookInstalled) {
    s.hookInstalled = true;
    if (Recording()) Record("hook on");
  }
  return true;
}

void PlatHookRemove() {
  SimState& s = S();
  if (s.hookInstalled) {
    ++s.counts.hookRemovals;
    s.hookInstalled = false;
    if (Recording()) Record("hook off");
  }
}

int32_t PlatHookCallNext(int32_t, uint32_t, uint32_t) {
  ++S().counts.hookCallNext;
  return 0;
}

void PlatStatusText(int32_t part, const char* text) {
  ++S().counts.statusTexts;
  if (part >= 0 && part < 3) S().status[part] = text ? text : "";
  if (Recording()) Record("status " + std::to_string(part) + " " + Quote(text));
}

void PlatMessageBox(const char* text, const char* caption, uint32_t, bool) {
  ++S().boxes;
  if (Recording()) Record("box " + Quote(caption) + " " + Quote(text));
}

void PlatSleep(uint32_t ms) { S().slept += ms; }

void PlatSetHighPriority(bool high) {
  S().highPriority = high;
  if (Recording()) Record(high ? "priority high" : "priority normal");
}

bool PlatCreateSmallEditBox(const char* text) {
  if (Failing("smalledit")) return false;
  if (Recording()) Record("editbox small " + Quote(text));
  return true;
}
bool PlatCreateLargeEditBox(const char* text) {
  if (Failing("largeedit")) return false;
  if (Recording()) Record("editbox large " + Quote(text));
  return true;
}
bool PlatCreateStatusBar() {
  if (Failing("statusbar")) return false;
  if (Recording()) Record("statusbar");
  return true;
}
bool PlatCreateToolBar() {
  if (Failing("toolbar")) return false;
  if (Recording()) Record("toolbar");
  return true;
}
bool PlatLoadPicture(int32_t resource) {
  if (Failing(std::to_string(resource))) return false;
  return true;
}
void PlatPaintPicture(int32_t resource) {
  S().shownPicture = resource;
  if (Recording()) Record("picture " + std::to_string(resource));
}
void PlatStartTimer(uint32_t ms) {
  S().timer = ms;
  if (Recording()) Record("timer " + std::to_string(ms));
}
void PlatPostClose() { if (Recording()) Record("close posted"); }
void PlatDestroyWindow() {
  if (Recording()) Record("window destroyed");
  ShellOnDestroy();
}
void PlatPostQuit(int32_t code) { if (Recording()) Record("quit " + std::to_string(code)); }

bool PlatSerialOpen(const char* device) {
  SimState& s = S();
  std::string name = Upper(device);
  bool exists = std::find(s.devices.begin(), s.devices.end(), name) != s.devices.end();
  if (s.failOpen || !exists || s.vanished) {
    if (Recording()) Record("serial open " + name + " failed");
    return false;
  }
  s.serialOpen = true;
  s.settings = PlatSerialSettings{1200, 7, 2, 2, 0, 0, 0};
  if (Recording()) Record("serial open " + name);
  return true;
}
bool PlatSerialIsOpen() { return S().serialOpen; }
bool PlatSerialGetState(PlatSerialSettings* settings) {
  if (S().failGet) return false;
  *settings = S().settings;
  return true;
}
bool PlatSerialSetState(const PlatSerialSettings& st) {
  if (Recording()) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "serial state %u %u %u %u %u %u %u", st.baudRate, st.byteSize,
                  st.parity, st.stopBits, st.fBinary, st.fDtrControl, st.fRtsControl);
    Record(buf);
  }
  if (S().failSet) return false;
  S().settings = st;
  return true;
}
bool PlatSerialSetTimeouts(const PlatSerialTimeouts& t) {
  if (Recording()) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "serial timeouts %u %u %u %u %u", t.readInterval,
                  t.readTotalMultiplier, t.readTotalConstant, t.writeTotalMultiplier,
                  t.writeTotalConstant);
    Record(buf);
  }
  return !S().failTimeouts;
}
bool PlatSerialQueueStatus(uint32_t* waiting) {
  SimState& s = S();
  if (!s.serialOpen || s.vanished) return false;
  *waiting = static_cast<uint32_t>(s.serialQueue.size() - s.serialHead);
  return true;
}
bool PlatSerialReadByte(uint8_t* byte) {
  SimState& s = S();
  if (!s.serialOpen || s.vanished || s.failReadOnce || s.serialHead >= s.serialQueue.size()) {
    // a failed read loses the byte it would have read
    if (s.failReadOnce && s.serialHead < s.serialQueue.size()) ++s.serialHead;
    s.failReadOnce = false;
    if (Recording()) Record("serial read failed");
    return false;
  }
  *byte = s.serialQueue[s.serialHead++];
  if (s.serialHead == s.serialQueue.size()) {
    s.serialQueue.clear();
    s.serialHead = 0;
  }
  return true;
}
void PlatSerialClose() {
  SimState& s = S();
  if (s.serialOpen) {
    s.serialOpen = false;
    if (Recording()) Record("serial close");
  }
}
