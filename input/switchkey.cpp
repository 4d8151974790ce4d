// The switch key (input/switchkey.h).
//
// The hook keeps which modifiers the user holds from the key events it
// sees of the user's (the program's own output, which may hold a Ctrl of
// its own, is not among them), and decides from that record. The system's
// answer (whether the key is down) only makes it forget a modifier whose
// release it never saw (Windows keeps Ctrl and Alt of Ctrl+Alt+Del from
// it), and only once the hook's last sight of that modifier's press is a
// while old: the answer may lag the hook's own events (Wine answers from a
// copy of the key state up to 50 ms old), so that a Ctrl pressed a moment
// ago would read as up.
//
// In the key sets where every other key works the off switch, the
// combination's modifiers have switched chord input off by the time its
// key comes: which way the switch goes is decided by the state before the
// first of them went down.
#include "input/switchkey.h"

#include <cstdio>
#include <cstring>

#include "input/input.h"
#include "output/output.h"
#include "platform/platform.h"
#include "platform/vkeys.h"

// Start values: ResetSwitchKeyState.
uint8_t SwitchKeyVk;
uint8_t SwitchKeyMods;
uint8_t SwitchKeyConcern[256];

namespace {

// The modifier keys by side, one bit each.
struct SidedModifier {
  uint8_t vk;
  uint8_t mod;
};
constexpr SidedModifier kSided[] = {
    {kVkLShift, kModShift},  {kVkRShift, kModShift}, {kVkLControl, kModCtrl},
    {kVkRControl, kModCtrl}, {kVkLMenu, kModAlt},    {kVkRMenu, kModAlt},
    {kVkLWin, kModWin},      {kVkRWin, kModWin},
};
constexpr int32_t kSidedCount = static_cast<int32_t>(sizeof kSided / sizeof kSided[0]);

// How long after the hook saw a modifier go down (or repeat) it stands
// whatever the system answers: far longer than the system's answer lags,
// far shorter than a trip to Ctrl+Alt+Del's screen and back.
constexpr uint32_t kTrustPressMs = 1000;

uint8_t sidedHeld = 0;                 // bit i: kSided[i] is down, as far as the hook saw
uint32_t pressedMs[kSidedCount] = {};  // when the hook last saw kSided[i] go down or repeat
uint8_t switchMods = 0;                // the modifiers of the switch just made, until they go up
bool switchKeyDown = false;     // the switch key's press was taken: its repeats and release too
bool onBeforeModifiers = true;  // chord input was on before the modifiers held now went down

// The bit of a modifier key in sidedHeld (its index in kSided); -1 for any
// other key. The generic codes stand for the left key. Asked of every key
// event: one jump.
int32_t SidedIndex(uint32_t vk) {
  switch (vk) {
    case kVkShift:
    case kVkLShift: return 0;
    case kVkRShift: return 1;
    case kVkControl:
    case kVkLControl: return 2;
    case kVkRControl: return 3;
    case kVkMenu:
    case kVkLMenu: return 4;
    case kVkRMenu: return 5;
    case kVkLWin: return 6;
    case kVkRWin: return 7;
    default: return -1;
  }
}

// The modifiers held now: those the hook saw go down and not up. One whose
// press is a while old and that the system does not have down any more is
// forgotten.
uint8_t ModifiersHeld() {
  uint8_t mods = 0;
  const uint32_t now = PlatNowMs();
  for (int32_t i = 0; i < kSidedCount; ++i) {
    const uint8_t bit = static_cast<uint8_t>(1u << i);
    if (!(sidedHeld & bit)) continue;
    if (now - pressedMs[i] < kTrustPressMs || PlatKeyHeld(kSided[i].vk))
      mods = static_cast<uint8_t>(mods | kSided[i].mod);
    else
      sidedHeld = static_cast<uint8_t>(sidedHeld & ~bit);
  }
  return mods;
}

// SwitchKeyConcern for the switch key now: the modifier keys, generic and
// sided, and its own key.
void MarkConcernedKeys() {
  std::memset(SwitchKeyConcern, 0, sizeof SwitchKeyConcern);
  for (uint32_t vk = 0; vk < 256; ++vk)
    if (SidedIndex(vk) >= 0) SwitchKeyConcern[vk] = 1;
  SwitchKeyConcern[SwitchKeyVk] = 1;
}

bool IsPress(uint32_t message) { return message == kWmKeyDown || message == kWmSysKeyDown; }
bool IsRelease(uint32_t message) { return message == kWmKeyUp || message == kWmSysKeyUp; }

// ------------------------------------------------------------ names

struct KeyName {
  const char* name;   // as the options file has it, small letters
  const char* shown;  // as the menu shows it
  uint8_t vk;
};
constexpr KeyName kKeyNames[] = {
    {"space", "Space", kVkSpace},
    {"tab", "Tab", kVkTab},
    {"enter", "Enter", kVkReturn},
    {"return", "Enter", kVkReturn},
    {"backspace", "Backspace", kVkBack},
    {"insert", "Insert", kVkInsert},
    {"delete", "Delete", kVkDelete},
    {"home", "Home", kVkHome},
    {"end", "End", kVkEnd},
    {"pageup", "PageUp", kVkPrior},
    {"pagedown", "PageDown", kVkNext},
    {"up", "Up", kVkUp},
    {"down", "Down", kVkDown},
    {"left", "Left", kVkLeft},
    {"right", "Right", kVkRight},
    {"pause", "Pause", kVkPause},
    {"scrolllock", "ScrollLock", kVkScroll},
    {"scroll", "ScrollLock", kVkScroll},
};

struct ModName {
  const char* name;
  uint8_t mod;
};
constexpr ModName kModNames[] = {{"ctrl", kModCtrl},
                                 {"control", kModCtrl},
                                 {"alt", kModAlt},
                                 {"shift", kModShift},
                                 {"win", kModWin}};

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsModifierKey(uint32_t vk) {
  return SidedIndex(vk) >= 0 || vk == kVkCapital || vk == kVkNumLock;
}

// A key that types or edits text: the switch key needs Ctrl, Alt or Win with it.
bool TypesText(uint8_t vk) {
  return (vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z') || vk == kVkSpace || vk == kVkTab ||
         vk == kVkReturn || vk == kVkBack || (vk >= kVkNumpad0 && vk <= kVkDivide) || vk >= 0xBA;
}

// One part of a combination (blanks around it dropped), in small letters.
bool Part(const char* from, const char* to, char (&out)[16]) {
  while (from < to && (*from == ' ' || *from == '\t')) ++from;
  while (to > from && (to[-1] == ' ' || to[-1] == '\t')) --to;
  const size_t n = static_cast<size_t>(to - from);
  if (n == 0 || n >= sizeof out) return false;
  for (size_t i = 0; i < n; ++i) out[i] = Lower(from[i]);
  out[n] = '\0';
  return true;
}

bool KeyOfName(const char* name, uint8_t* vk) {
  const size_t n = std::strlen(name);
  if (n == 1 && ((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= '0' && name[0] <= '9'))) {
    *vk = static_cast<uint8_t>(name[0] >= 'a' ? name[0] - 'a' + 'A' : name[0]);
    return true;
  }
  unsigned value = 0;
  char extra = 0;
  if (name[0] == 'f' && std::sscanf(name + 1, "%u%c", &value, &extra) == 1 && value >= 1 &&
      value <= 24 && name[1] != '0') {
    *vk = static_cast<uint8_t>(kVkF1 + value - 1);
    return true;
  }
  if (std::strncmp(name, "numpad", 6) == 0 && n == 7 && name[6] >= '0' && name[6] <= '9') {
    *vk = static_cast<uint8_t>(kVkNumpad0 + (name[6] - '0'));
    return true;
  }
  if (std::strncmp(name, "0x", 2) == 0 && n > 2 && n <= 4 &&
      std::sscanf(name + 2, "%x%c", &value, &extra) == 1 && value > 0 && value < 0xFF) {
    *vk = static_cast<uint8_t>(value);
    return true;
  }
  for (const KeyName& k : kKeyNames)
    if (std::strcmp(name, k.name) == 0) {
      *vk = k.vk;
      return true;
    }
  return false;
}

}  // namespace

uint8_t ModifierKeyBit(uint32_t vk) {
  const int32_t side = SidedIndex(vk);
  return side >= 0 ? static_cast<uint8_t>(1u << side) : 0;
}

uint8_t ModifiersOfKeys(uint8_t keys) {
  uint8_t mods = 0;
  for (int32_t i = 0; i < kSidedCount; ++i)
    if (keys & (1u << i)) mods = static_cast<uint8_t>(mods | kSided[i].mod);
  return mods;
}

bool IsSwitchKey(uint32_t vk, uint8_t mods) {
  return SwitchKeyVk != 0 && vk == SwitchKeyVk && mods == SwitchKeyMods;
}

SwitchKeyText ReadSwitchKey(const char* text, uint8_t* vk, uint8_t* mods) {
  char part[16];
  const char* p = text ? text : "";
  const char* end = p + std::strlen(p);
  // nothing but blanks, or a word for none
  const bool whole = Part(p, end, part);
  if (!whole && end - p < static_cast<ptrdiff_t>(sizeof part)) return SwitchKeyText::kOff;
  if (whole && (std::strcmp(part, "off") == 0 || std::strcmp(part, "none") == 0))
    return SwitchKeyText::kOff;
  uint8_t m = 0, key = 0;
  bool haveKey = false;
  while (p <= end) {
    const char* plus = static_cast<const char*>(std::memchr(p, '+', static_cast<size_t>(end - p)));
    const char* stop = plus ? plus : end;
    if (!Part(p, stop, part) || haveKey) return SwitchKeyText::kInvalid;
    bool isMod = false;
    for (const ModName& mn : kModNames)
      if (std::strcmp(part, mn.name) == 0) {
        if (m & mn.mod) return SwitchKeyText::kInvalid;  // named twice
        m = static_cast<uint8_t>(m | mn.mod);
        isMod = true;
      }
    if (!isMod) {
      if (!KeyOfName(part, &key)) return SwitchKeyText::kInvalid;
      haveKey = true;
    }
    if (!plus) break;
    p = plus + 1;
  }
  if (!haveKey || key == kVkEscape || IsModifierKey(key)) return SwitchKeyText::kInvalid;
  if (TypesText(key) && !(m & (kModCtrl | kModAlt | kModWin))) return SwitchKeyText::kInvalid;
  *vk = key;
  *mods = m;
  return SwitchKeyText::kKey;
}

size_t FormatSwitchKey(uint8_t vk, uint8_t mods, bool forMenu, char* out, size_t cap) {
  if (!out || cap == 0) return 0;
  out[0] = '\0';
  if (vk == 0) return 0;
  char key[16];
  if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))
    std::snprintf(key, sizeof key, "%c",
                  forMenu ? static_cast<char>(vk) : Lower(static_cast<char>(vk)));
  else if (vk >= kVkF1 && vk < kVkF1 + 24)
    std::snprintf(key, sizeof key, "%s%d", forMenu ? "F" : "f", vk - kVkF1 + 1);
  else if (vk >= kVkNumpad0 && vk <= kVkNumpad0 + 9)
    std::snprintf(key, sizeof key, "%s%d", forMenu ? "NumPad" : "numpad", vk - kVkNumpad0);
  else
    std::snprintf(key, sizeof key, "0x%02X", vk);
  for (const KeyName& k : kKeyNames)
    if (k.vk == vk) {
      std::snprintf(key, sizeof key, "%s", forMenu ? k.shown : k.name);
      break;
    }
  const int n =
      std::snprintf(out, cap, "%s%s%s%s%s", (mods & kModCtrl) ? (forMenu ? "Ctrl+" : "ctrl+") : "",
                    (mods & kModAlt) ? (forMenu ? "Alt+" : "alt+") : "",
                    (mods & kModShift) ? (forMenu ? "Shift+" : "shift+") : "",
                    (mods & kModWin) ? (forMenu ? "Win+" : "win+") : "", key);
  if (n < 0) return 0;
  return static_cast<size_t>(n) < cap ? static_cast<size_t>(n) : cap - 1;
}

void SetSwitchKey(uint8_t vk, uint8_t mods) {
  SwitchKeyVk = vk;
  SwitchKeyMods = vk ? mods : 0;
  switchKeyDown = false;
  MarkConcernedKeys();
}

int32_t SwitchKeyEvent(uint32_t message, uint32_t vk, bool active) {
  const int32_t side = SidedIndex(vk);
  if (side >= 0) {
    const uint8_t bit = static_cast<uint8_t>(1u << side);
    if (IsPress(message)) {
      // The first modifier of what may become the switch key: the state
      // it finds is the one the switch toggles.
      if (!(sidedHeld & bit) && ModifiersHeld() == 0) onBeforeModifiers = ChordInputIsOn();
      sidedHeld = static_cast<uint8_t>(sidedHeld | bit);
      pressedMs[side] = PlatNowMs();
    } else if (IsRelease(message)) {
      sidedHeld = static_cast<uint8_t>(sidedHeld & ~bit);
    }
    const uint8_t mod = kSided[side].mod;
    if (!active) switchMods = static_cast<uint8_t>(switchMods & ~mod);
    if (!(switchMods & mod)) return -1;
    // A modifier of the switch just made: it goes on, and switches nothing
    // off (its release would otherwise undo the switch at once).
    if (IsRelease(message)) switchMods = static_cast<uint8_t>(switchMods & ~mod);
    return 0;
  }
  if (!active) {
    // its release goes elsewhere now; the next press is a press again
    if (vk == SwitchKeyVk && IsRelease(message)) switchKeyDown = false;
    return -1;
  }
  if (SwitchKeyVk == 0 || vk != SwitchKeyVk || ComMode) return -1;
  if (switchKeyDown) {
    // its repeats and its release, whatever the modifiers do meanwhile
    if (IsRelease(message)) switchKeyDown = false;
    return 1;
  }
  if (!IsPress(message)) return -1;
  const uint8_t mods = ModifiersHeld();
  if (mods != SwitchKeyMods) return -1;
  switchKeyDown = true;
  switchMods = mods;
  // Alt or Win let go with no key between that the program saw would open
  // its menu bar or the Start menu: the no-key marker comes between.
  if (mods & (kModAlt | kModWin)) {
    OutputBegin();
    InjectKey(kVkNoKey, 0, 0, kOwnInputMark);
    InjectKey(kVkNoKey, 0, kKeyEventUp, kOwnInputMark);
    OutputEnd();
  }
  const bool wasOn = mods ? onBeforeModifiers : ChordInputIsOn();
  if (wasOn)
    ChordInputOff();
  else
    ChordInputBackOn();
  // the next switch with the modifiers still held goes the other way
  onBeforeModifiers = !wasOn;
  return 1;
}

void SwitchKeyHookPlaced() {
  // What the hook saw before is no proof of what is down now: the system's
  // answer decides about those modifiers from now on.
  const uint32_t old = PlatNowMs() - kTrustPressMs;
  for (uint32_t& ms : pressedMs) ms = old;
}

void ResetSwitchKeyState() {
  SwitchKeyVk = kDefaultSwitchVk;
  SwitchKeyMods = kDefaultSwitchMods;
  MarkConcernedKeys();
  sidedHeld = 0;
  for (uint32_t& ms : pressedMs) ms = 0;
  switchMods = 0;
  switchKeyDown = false;
  onBeforeModifiers = true;
}
