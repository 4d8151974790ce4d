// The user keys set by pressing them: which keys may be chord keys, their
// names, and the six presses in turn.
#include "learn/keycapture.h"

#include <cstdio>
#include <cstring>

#include "input/switchkey.h"
#include "platform/vkeys.h"

// Collects six key presses into KeyCapture, one for each chord key from A to F. KeyCaptureStart
// clears the state, then each key event goes through KeyCaptureKey, which asks ChordKeyRefusal for
// a verdict and either stores the key or leaves the reason in KeyCapture.message. KeyName supplies
// the key names for those reasons. Once KeyCaptureDone is true, further presses change no chosen
// key until a reset.
KeyCaptureState KeyCapture;

namespace {

// In the order of KeyCapture.vk, so one index serves both.
constexpr const char* kPlaces[kCaptureKeys] = {
    "A (left index finger)",  "B (left middle finger)",  "C (left ring finger)",
    "D (right index finger)", "E (right middle finger)", "F (right ring finger)",
};

struct Named {
  uint8_t vk;
  const char* name;
};
// clang-format off
constexpr Named kNames[] = {
    {kVkBack, "Backspace"}, {kVkTab, "Tab"}, {0x0C, "Clear"}, {kVkReturn, "Enter"},
    {kVkShift, "Shift"}, {kVkControl, "Ctrl"}, {kVkMenu, "Alt"}, {kVkPause, "Pause"},
    {kVkCapital, "Caps Lock"}, {kVkEscape, "Esc"}, {kVkSpace, "Space"}, {kVkPrior, "Page Up"},
    {kVkNext, "Page Down"}, {kVkEnd, "End"}, {kVkHome, "Home"}, {kVkLeft, "Left"},
    {kVkUp, "Up"}, {kVkRight, "Right"}, {kVkDown, "Down"}, {kVkSnapshot, "Print Screen"},
    {kVkInsert, "Insert"}, {kVkDelete, "Delete"}, {kVkLWin, "Left Windows"},
    {kVkRWin, "Right Windows"}, {kVkApps, "Menu"}, {kVkMultiply, "Num *"}, {kVkAdd, "Num +"},
    {kVkSeparator, "Num Separator"}, {kVkSubtract, "Num -"}, {kVkDecimal, "Num ."},
    {kVkDivide, "Num /"}, {kVkNumLock, "Num Lock"}, {kVkScroll, "Scroll Lock"},
    {kVkLShift, "Left Shift"}, {kVkRShift, "Right Shift"}, {kVkLControl, "Left Ctrl"},
    {kVkRControl, "Right Ctrl"}, {kVkLMenu, "Left Alt"}, {kVkRMenu, "Right Alt (AltGr)"},
    {0xBA, "; (OEM 0xBA)"}, {0xBB, "= (OEM 0xBB)"}, {0xBC, ","}, {0xBD, "-"}, {0xBE, "."},
    {0xBF, "/ (OEM 0xBF)"}, {0xC0, "` (OEM 0xC0)"}, {0xDB, "[ (OEM 0xDB)"},
    {0xDC, "\\ (OEM 0xDC)"}, {0xDD, "] (OEM 0xDD)"}, {0xDE, "' (OEM 0xDE)"},
    {0xE2, "< > (OEM 0xE2)"},
};
// clang-format on

}  // namespace

// Reasons that name a key are built in one static buffer, which the next such refusal overwrites;
// a caller that keeps the text must copy it, as KeyCaptureKey does.
const char* ChordKeyRefusal(uint32_t vk, uint8_t mods, const uint32_t* taken, int32_t n) {
  static char why[160];
  char name[32];
  KeyName(vk, name, sizeof name);
  if (vk == 0 || vk > 0xFE || vk == kVkNoKey || vk == kVkPacket) {
    std::snprintf(why, sizeof why, "%s cannot be a chord key: the program cannot tell it apart.",
                  name);
    return why;
  }
  if (vk == kVkEscape) return "Esc cannot be a chord key: it switches chord input back on.";
  if (ModifierKeyBit(vk) != 0) {
    std::snprintf(why, sizeof why,
                  "%s is a modifier: it stays free for shortcuts such as Ctrl+C, so it cannot be "
                  "a chord key.",
                  name);
    return why;
  }
  if (IsSwitchKey(vk, mods)) {
    char key[32];
    FormatSwitchKey(SwitchKeyVk, SwitchKeyMods, true, key, sizeof key);
    std::snprintf(why, sizeof why,
                  "%s is the switch key: it turns chord input off and on, so it cannot be a "
                  "chord key.",
                  key);
    return why;
  }
  // The index gives the letter: a match at taken[2] is reported as chord key C.
  for (int32_t i = 0; i < n; ++i)
    if (taken[i] == vk) {
      std::snprintf(why, sizeof why, "%s is chord key %c already: press another key.", name,
                    static_cast<char>('A' + i));
      return why;
    }
  return nullptr;
}

// Letter and digit key codes equal their ASCII characters, so they print directly. The ranges come
// next, then the table, and a code found in none of them is shown in hex, 0x99 as "key 0x99".
void KeyName(uint32_t vk, char* out, size_t cap) {
  if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) {
    std::snprintf(out, cap, "%c", static_cast<char>(vk));
    return;
  }
  if (vk >= kVkNumpad0 && vk <= kVkNumpad0 + 9) {
    std::snprintf(out, cap, "Num %d", static_cast<int>(vk - kVkNumpad0));
    return;
  }
  // Covers F1 to F24: kVkF1 + 4 gives "F5".
  if (vk >= kVkF1 && vk < kVkF1 + 24u) {
    std::snprintf(out, cap, "F%d", static_cast<int>(vk - kVkF1 + 1));
    return;
  }
  for (const Named& k : kNames)
    if (k.vk == vk) {
      std::snprintf(out, cap, "%s", k.name);
      return;
    }
  std::snprintf(out, cap, "key 0x%02X", static_cast<unsigned>(vk & 0xFF));
}

const char* ChordKeyPlace(int32_t key) {
  return key >= 0 && key < kCaptureKeys ? kPlaces[key] : "";
}

void KeyCaptureStart() { ResetKeyCaptureState(); }

int32_t KeyCaptureKey(uint32_t vk, bool down) {
  // Modifier bits follow every press and release, even those that return -1 below, so the switch
  // key test gets the modifiers as they are now.
  if (const uint8_t bit = ModifierKeyBit(vk)) {
    KeyCapture.modKeys =
        static_cast<uint8_t>(down ? KeyCapture.modKeys | bit : KeyCapture.modKeys & ~bit);
  }
  if (!down) {
    if (vk == KeyCapture.held) KeyCapture.held = 0;
    return -1;
  }
  // The system repeats a key held down: one press is one key.
  if (vk == KeyCapture.held || KeyCapture.count >= kCaptureKeys) return -1;
  // Set before the verdict, so that holding a refused key down does not refuse it again at each
  // repeat.
  KeyCapture.held = vk;
  const char* why =
      ChordKeyRefusal(vk, ModifiersOfKeys(KeyCapture.modKeys), KeyCapture.vk, KeyCapture.count);
  // A refusal leaves count as it is, so the next press is tried for the same chord key.
  if (why) {
    std::snprintf(KeyCapture.message, sizeof KeyCapture.message, "%s", why);
    return 0;
  }
  KeyCapture.vk[KeyCapture.count++] = vk;
  KeyCapture.message[0] = '\0';
  return 1;
}

bool KeyCaptureDone() { return KeyCapture.count == kCaptureKeys; }

void ResetKeyCaptureState() { KeyCapture = KeyCaptureState{}; }
