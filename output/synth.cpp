// Keystroke synthesis: a reference becomes injected key events.
#include "output/output.h"

#include "engine/engine.h"
#include "input/input.h"
#include "platform/platform.h"
#include "platform/vkeys.h"
#include "tables/tables.h"

// Start values: ResetSynthState.
uint8_t bVk, bScan;
uint32_t dwFlags, dwExtraInfo;
int32_t pcKeyCode;
int32_t XShifts;
uint8_t Painting;
uint8_t AccentedVovelsTEMP, AccentedVovels, AccentedVovelsSPACE;

namespace {

// Per physical key, the code of a press the program sent and has not
// released yet (0 when it holds nothing there).
uint8_t pcKeyHeld[256];

constexpr uint8_t kLockScan = 0x45;

constexpr int32_t kLangEnglish = 1;
constexpr int32_t kLangFinnish = 2;
constexpr int32_t kWordChordCode = 9;

// The short English words the word chords type, as references.
struct WordChord {
  int32_t ref;
  int32_t n;
  int32_t refs[5];
};
// clang-format off
constexpr WordChord kWordChords[] = {
    {27, 2, {20, 8}},              // th
    {28, 5, {20, 8, 1, 20, 50}},   // that + space
    {29, 4, {20, 8, 5, 50}},       // the + space
    {30, 3, {15, 6, 50}},          // of + space
    {39, 4, {1, 14, 4, 50}},       // and + space
    {41, 3, {20, 15, 50}},         // to + space
};
// clang-format on

// Navigation keys that keep SHIFT armed, so the next one extends a selection.
bool IsNavigation(int32_t ref) {
  switch (ref) {
    case 42:
    case 43:
    case 44:
    case 45:
    case 47:
    case 48:
    case 49:
    case 51:
    case 52:
    case 53: return true;
    default: return false;
  }
}

void KeyEvent(int32_t vk, uint8_t scan, uint32_t flags) {
  uint8_t key = PhysicalKey(static_cast<uint8_t>(vk));
  pcKeyHeld[key] = (flags & kKeyEventUp) ? 0 : static_cast<uint8_t>(vk);
  bVk = static_cast<uint8_t>(vk);
  bScan = scan;
  dwFlags = flags;
  dwExtraInfo = static_cast<uint32_t>(kOwnInputMark);
  InjectKey(bVk, bScan, dwFlags, kOwnInputMark);
}

// Brings the toggle of a lock key to `on` with an extended press and release.
void SetLock(int32_t vk, int32_t on) {
  uint8_t state[256];
  ReadKeyboardState(state);
  const bool toggled = (state[vk] & 1) != 0;
  if ((on != 0) != toggled) {
    KeyEvent(vk, kLockScan, kKeyEventExtended);
    KeyEvent(vk, kLockScan, kKeyEventExtended | kKeyEventUp);
  }
}

// After a key: SHIFT ends (it stays across navigation keys, which extend a
// selection), and so do the other one-shot states; not during auto-repeat.
void EndOneShotStates(int32_t ref) {
  if (gShift == 1 && AutoRpt == 0) {
    if (IsNavigation(ref))
      Painting = 1;
    else
      gShiftOFF();
  }
  if (AutoRpt == 0) gShiftsOFF();
}

void TypeWordChord(int32_t ref) {
  for (const auto& w : kWordChords) {
    if (w.ref != ref) continue;
    for (int32_t i = 0; i < w.n; ++i) gSK(w.refs[i]);
    break;
  }
}

}  // namespace

void gSK(int32_t ref) {
  // References come from bytes; anything outside the tables types nothing.
  if (ref <= 0 || ref >= 260) return;

  if (gMouseMode == 1) {
    VEXAmouse(ref);
    return;
  }

  if (gCheckShifts(ref) == 1) return;

  if (Language == kLangFinnish) {
    if (AccentedVovelsSPACE == 1) {
      AccentedVovelsSPACE = 0;
      AccentedVovelsTEMP = 1;
    }
    if (ref == 1 || ref == 15 || ref == 21) AccentedVovelsTEMP = 0;
    if (ref == 50) {
      AccentedVovels = AccentedVovelsTEMP;
      AccentedVovelsSPACE = 1;
    }
  }

  if (iShiftsUS[ref] == kWordChordCode && Language == kLangEnglish) {
    TypeWordChord(ref);
    return;
  }

  bool us = USmode == 1;
  if (FollowMode == 1) {
    if (TypeOnLayout(ref)) {
      EndOneShotStates(ref);
      return;
    }
    TypeWaitingAccent();
    us = FollowUsesUsTables();
  } else {
    DropWaitingAccent();
  }
  const int32_t* keys = us ? iCharUS : iChar;
  const int32_t s = us ? iShiftsUS[ref] : iShifts[ref];

  if (s == 8) {
    gShift = 1;
    gAltGr = 1;
  }
  const bool shift = s == 1 || gShift == 1;
  const bool altGr = s == 2 || XShifts == 2 || gAltGr == 1;
  const bool second = us && s == 8;

  if (gAlt == 1) pcKeyDown(kVkMenu);
  if (gCtrl == 1) pcKeyDown(kVkLControl);
  if (shift) pcKeyDown(kVkShift);
  if (altGr) {
    pcKeyDown(kVkControl);
    pcKeyDown(kVkMenu);
  }
  if (second) {
    pcKeyDown(kVkShift);
    pcKeyDown(kVkControl);
    pcKeyDown(kVkMenu);
  }
  pcKeyCode = keys[ref];
  gPressKey1();
  if (altGr) {
    pcKeyUp(kVkControl);
    pcKeyUp(kVkMenu);
  }
  if (shift) pcKeyUp(kVkShift);
  if (us && gAlt == 1) pcKeyUp(kVkMenu);
  if (second) {
    pcKeyUp(kVkShift);
    pcKeyUp(kVkControl);
    pcKeyUp(kVkMenu);
  }

  EndOneShotStates(ref);
}

void gPressKey(int32_t vk) {
  pcKeyDown(vk);
  pcKeyUp(vk);
}

void gPressKey1() { gPressKey(pcKeyCode); }

void gSetKeyCode(int32_t ref) {
  // A code outside the tables has no key.
  pcKeyCode = (ref >= 0 && ref < 260) ? iChar[ref] : 0;
}

void pcKeyDown(int32_t vk) { KeyEvent(vk, 0, 0); }

void pcKeyUp(int32_t vk) { KeyEvent(vk, 0, kKeyEventUp); }

void ReleaseHeldKeys() {
  OutputBegin();
  for (int32_t key = 0; key < 256; ++key)
    if (pcKeyHeld[key]) pcKeyUp(pcKeyHeld[key]);
  OutputEnd();
}

void SetCapsLock(int32_t on) { SetLock(kVkCapital, on); }
void SetNumLock(int32_t on) { SetLock(kVkNumLock, on); }
void SetScroll(int32_t on) { SetLock(kVkScroll, on); }

void ResetSynthState() {
  bVk = bScan = 0;
  dwFlags = dwExtraInfo = 0;
  pcKeyCode = 0;
  XShifts = 0;
  Painting = 0;
  AccentedVovelsTEMP = AccentedVovels = AccentedVovelsSPACE = 1;
  for (auto& k : pcKeyHeld) k = 0;
}
