// Input of the simulated system: the program's injected events, the user's
// keys and another program's, each offered to the installed hook first, and
// the keyboard state that the events that got through leave behind.
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "platform/program.h"
#include "platform/sim/sim.h"
#include "platform/sim/sim_internal.h"
#include "platform/vkeys.h"

namespace {

struct InputState {
  uint8_t keys[256] = {};          // 0x80 held, 0x01 toggled
  bool programPressed[256] = {};   // the last press that reached the application was injected
  std::vector<SimAppKey> appKeys;  // recorded only while recording
  std::vector<std::pair<uint32_t, uint32_t>> keysDuringOutput;  // message, vk
  char16_t highSurrogate[2] = {};  // of a press, of a release: waiting for its low half
  // While the system's answer lags (SimKeyStateLags): the key state as it
  // was when the clock last moved, which PlatKeyHeld answers from.
  bool lags = false;
  uint8_t lagged[256] = {};
};

InputState& S() {
  static InputState s;
  return s;
}

bool IsToggleKey(uint8_t vk) { return vk == kVkCapital || vk == kVkNumLock || vk == kVkScroll; }

// The generic entry of a modifier pair is held while either side is.
void UpdateGeneric(InputState& s) {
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

bool IsAltKey(uint8_t vk) { return vk == kVkMenu || vk == kVkLMenu || vk == kVkRMenu; }
bool IsCtrlKey(uint8_t vk) { return vk == kVkControl || vk == kVkLControl || vk == kVkRControl; }

// The message a hook receives for an injected key: a system-key message
// while Alt is held without Ctrl (the Alt key itself included), and for F10.
uint32_t InjectedMessage(uint8_t vk, bool up) {
  const InputState& s = S();
  bool alt = (s.keys[kVkMenu] & 0x80) != 0 || IsAltKey(vk);
  bool ctrl = (s.keys[kVkControl] & 0x80) != 0 || (IsCtrlKey(vk) && !up);
  constexpr uint8_t kVkF10 = kVkF1 + 9;
  bool sys = (alt && !ctrl) || (vk == kVkF10 && !ctrl);
  if (sys) return up ? kWmSysKeyUp : kWmSysKeyDown;
  return up ? kWmKeyUp : kWmKeyDown;
}

// One injected key event: logged, offered to the installed hook as an
// injected event with its extra information, delivered unless swallowed.
void InjectedKey(uint8_t vk, uint8_t scan, uint32_t flags, uintptr_t extra) {
  if (SimRecording()) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "keybd 0x%02X 0x%02X %u", vk, scan, flags);
    SimRecord(buf);
  }
  bool up = (flags & kKeyEventUp) != 0;
  SimNoteInput(true);
  if (simHookInstalled) {
    if (LowLevelKeyboardProc(0, InjectedMessage(vk, up), vk, kHookEventInjected, extra)) return;
  }
  SimDeliverKey(vk, up, true);
}

// One injected Unicode character event, carrying one UTF-16 unit: logged,
// offered to the installed hook as the packet key (as Windows offers it),
// and delivered as its character unless swallowed. The two units of a
// surrogate pair make one character.
void InjectedUnicode(uint16_t unit, uint32_t flags, uintptr_t extra) {
  if (SimRecording()) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "unicode 0x%04X %u", unit, flags);
    SimRecord(buf);
  }
  const bool up = (flags & kKeyEventUp) != 0;
  if (simHookInstalled) {
    SimNoteInput(true);
    if (LowLevelKeyboardProc(0, InjectedMessage(kVkPacket, up), kVkPacket, kHookEventInjected,
                             extra))
      return;
  }
  char16_t& high = S().highSurrogate[up ? 1 : 0];
  if (unit >= 0xD800 && unit <= 0xDBFF) {
    high = unit;
    return;
  }
  char32_t ch = unit;
  if (unit >= 0xDC00 && unit <= 0xDFFF) {
    if (high == 0) return;  // a low surrogate alone is no character
    ch = 0x10000 + ((static_cast<char32_t>(high) - 0xD800) << 10) + (unit - 0xDC00);
  }
  high = 0;
  SimDeliverUnicode(ch, up);
}

void InjectedMouse(uint32_t flags, int32_t dx, int32_t dy, int32_t data) {
  if (SimRecording()) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "mouse 0x%04X %d %d %d", flags, dx, dy, data);
    SimRecord(buf);
  }
  SimNoteInput(false);
}

}  // namespace

void SimResetInput() { S() = InputState(); }

void SimDeliverKey(uint8_t vk, bool up, bool injected) {
  InputState& s = S();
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
  const bool caps = (s.keys[kVkCapital] & 0x01) != 0;
  // An open learning window with the focus takes the key into its edit box.
  if (SimLearnKey(vk, up, caps, injected, 0)) return;
  if (SimRecording()) s.appKeys.push_back(SimAppKey{vk, up, caps});
}

void SimDeliverUnicode(char32_t ch, bool up) {
  InputState& s = S();
  SimNoteInput(true);
  const bool caps = (s.keys[kVkCapital] & 0x01) != 0;
  if (SimLearnKey(kVkPacket, up, caps, true, ch)) return;
  if (SimRecording()) s.appKeys.push_back(SimAppKey{kVkPacket, up, caps, ch});
}

const std::vector<SimAppKey>& SimAppKeys() { return S().appKeys; }

void SimUserKey(uint32_t message, uint32_t vk) {
  vk &= 0xFF;
  bool up = message == kWmKeyUp || message == kWmSysKeyUp;
  SimNoteInput(true);
  int32_t swallowed = 0;
  if (simHookInstalled) swallowed = LowLevelKeyboardProc(0, message, vk);
  if (swallowed) return;
  if (SimRecording()) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "pass %s 0x%02X", up ? "up" : "down", static_cast<unsigned>(vk));
    SimRecord(buf);
  }
  // What the hook let go on reaches the system's raw input too.
  SystemKeyEvent();
  SimDeliverKey(static_cast<uint8_t>(vk), up, false);
}

void SimUserKeyOutOfSight(uint32_t message, uint32_t vk) {
  InputState& s = S();
  const uint8_t key = PhysicalKey(static_cast<uint8_t>(vk));
  if (message == kWmKeyUp || message == kWmSysKeyUp)
    s.keys[key] &= static_cast<uint8_t>(~0x80);
  else
    s.keys[key] |= 0x80;
  s.programPressed[key] = false;
  UpdateGeneric(s);
  SimNoteInput(true);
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

void PlatSendInput(const PlatInputEvent* events, size_t n) {
  ++simCounts.injections;
  simCounts.injectedEvents += n;
  for (size_t i = 0; i < n; ++i) {
    const PlatInputEvent& e = events[i];
    if (e.mouse)
      InjectedMouse(e.flags, e.dx, e.dy, e.data);
    else if (e.flags & kKeyEventUnicode)
      InjectedUnicode(e.scan, e.flags, e.extra);
    else
      InjectedKey(e.vk, static_cast<uint8_t>(e.scan), e.flags, e.extra);
  }
  // The user's keys of that moment come after the whole call.
  std::vector<std::pair<uint32_t, uint32_t>> keys;
  keys.swap(S().keysDuringOutput);
  for (const auto& k : keys) SimUserKey(k.first, k.second);
}

void PlatGetKeyboardState(uint8_t state[256]) {
  ++simCounts.keyboardStateReads;
  std::memcpy(state, S().keys, 256);
}

void SimKeyStateLags(bool on) {
  InputState& s = S();
  s.lags = on;
  std::memcpy(s.lagged, s.keys, sizeof s.lagged);
}

void SimClockMoved() {
  InputState& s = S();
  if (s.lags) std::memcpy(s.lagged, s.keys, sizeof s.lagged);
}

bool PlatKeyHeld(uint8_t vk) {
  const InputState& s = S();
  return s.lags ? (s.lagged[vk] & 0x80) != 0 : SimKeyHeld(vk);
}
