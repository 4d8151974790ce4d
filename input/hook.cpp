// The keyboard hook: six PC keys as chord keys, the key sets, the off
// switch, HQ mode, the switch key (input/switchkey.cpp) and the G/H mouse
// buttons.
//
// Every key event of the system passes through LowLevelKeyboardProc. The
// chord keys of the selected key set are swallowed and reported to chord
// recognition as presses and releases; the other keys pass, are swallowed,
// or switch chord input off until Esc, depending on the key set. The work
// per event is constant except in Simple mode, where the release of a chord
// key types the chord before the hook returns.
#include "input/input.h"

#include <cstdio>
#include <cstring>

#include "engine/engine.h"
#include "input/switchkey.h"
#include "output/output.h"
#include "platform/platform.h"

// Start values: ResetHookState.
int32_t QwertySet;
int32_t gVK_A, gVK_B, gVK_C, gVK_D, gVK_E, gVK_F;
uint8_t QwertyMode;
uint8_t VexaON;
uint8_t HQ;
int32_t qCode1;
uint8_t mLdown, mRdown;
uint8_t MouseHook;
uint8_t HookFailed;
uint8_t EscResumedChords;
uint8_t HookDetour;
uint8_t GhLetters;

namespace {

// Chord input was on when the focused program turned it off.
bool programWasOn;

// The keys whose last press of the user's went on to the system: it holds
// them down until their release comes.
uint8_t pressWentOn[256];

// Chord key indices as gKeyPressStep/gKeyReleaseStep take them.
constexpr int32_t kKeyA = 0, kKeyB = 1, kKeyC = 2, kKeyD = 3, kKeyE = 4, kKeyF = 5;

// What each virtual key is in each fixed key set, made once from the table
// of key sets: 1 + the index of the chord key it is, kSwallowedKey, or 0.
constexpr uint8_t kSwallowedKey = 7;
struct KeyRoles {
  uint8_t of[kKeySetCount][256];
};
constexpr KeyRoles MakeKeyRoles() {
  KeyRoles roles{};
  for (int32_t s = 0; s < kKeySetCount; ++s) {
    for (uint8_t key : kKeySets[s].swallowed)
      if (key != 0) roles.of[s][key] = kSwallowedKey;
    for (int32_t i = 0; i < 6; ++i) roles.of[s][kKeySets[s].vk[i]] = static_cast<uint8_t>(i + 1);
  }
  return roles;
}
constexpr KeyRoles kKeyRoles = MakeKeyRoles();

// The role of vk in the set (an index into kKeySets).
uint8_t RoleOf(int32_t set, uint32_t vk) { return vk < 256 ? kKeyRoles.of[set][vk] : 0; }
bool IsChordKey(uint8_t role) { return role >= 1 && role <= 6; }

// Set 9 compares with C, B, A, D, E, F in that order; the first match wins.
int32_t UserChordKeyOf(uint32_t vk) {
  const int32_t v = static_cast<int32_t>(vk);
  if (v == gVK_C) return kKeyC;
  if (v == gVK_B) return kKeyB;
  if (v == gVK_A) return kKeyA;
  if (v == gVK_D) return kKeyD;
  if (v == gVK_E) return kKeyE;
  if (v == gVK_F) return kKeyF;
  return -1;
}

// Press or release of a chord key; the system-key messages sent while Alt
// is held press nothing. A key that went down before Alt was held comes up
// as a system-key release, though: that release still counts, or the key
// would stay down in the chord state and no stretch would ever end. The
// event is always swallowed.
int32_t ChordKeyEvent(int32_t key, uint32_t message) {
  if (message == kWmKeyDown)
    gKeyPressStep(key);
  else if (message == kWmKeyUp || (message == kWmSysKeyUp && (gChordNow() & (1 << key))))
    gKeyReleaseStep(key);
  return 1;
}

// Chord input off; Q with the set's HQ key down enters HQ mode. The key
// still reaches the application.
int32_t OffSwitch(uint32_t vk, uint8_t hqKeyDown) {
  if (vk == 'Q' && hqKeyDown) HQ = 1;
  ChordInputOff();
  return 0;
}

// G and H of key set 1 as the left and right mouse button: one press per
// hold (the system's key repeats do not press again).
int32_t MouseButtonKey(uint32_t vk, uint32_t message) {
  if (vk == 'G') {
    if (message == kWmKeyDown) {
      if (mLdown == 0) LeftClickDown();
      mLdown = 1;
    } else if (message == kWmKeyUp) {
      mLdown = 0;
      LeftClickUp();
    }
  } else {
    if (message == kWmKeyDown) {
      if (mRdown == 0) RightClickDown();
      mRdown = 1;
    } else if (message == kWmKeyUp) {
      mRdown = 0;
      RightClickUp();
    }
  }
  return 1;
}

int32_t LetterKeys(int32_t set, uint32_t vk, uint32_t message) {
  if (!VexaON) return 0;
  const uint8_t role = RoleOf(set, vk);
  if (IsChordKey(role)) return ChordKeyEvent(role - 1, message);
  if ((vk == 'G' || vk == 'H') && !GhLetters) {
    if (QwertyMode) return 0;
    return MouseButtonKey(vk, message);
  }
  if (vk == kVkNoKey) return 0;
  if (QwertyMode) return 0;
  return OffSwitch(vk, Cdown);
}

// The chord keys count whether chord input is on or off, and every other
// key repeats the off switch (HQ key F).
int32_t OffAlwaysKeys(int32_t set, uint32_t vk, uint32_t message) {
  const uint8_t role = RoleOf(set, vk);
  if (IsChordKey(role)) return ChordKeyEvent(role - 1, message);
  return OffSwitch(vk, Fdown);
}

int32_t KeypadKeys(int32_t set, uint32_t vk, uint32_t message) {
  if (!VexaON) return 0;
  const uint8_t role = RoleOf(set, vk);
  if (IsChordKey(role)) return ChordKeyEvent(role - 1, message);
  return role == kSwallowedKey ? 1 : 0;
}

// Key sets 1 to 7, by their index in kKeySets.
int32_t FixedKeys(int32_t set, uint32_t vk, uint32_t message) {
  switch (kKeySets[set].kind) {
    case KeySetKind::kLetters: return LetterKeys(set, vk, message);
    case KeySetKind::kOffAlways: return OffAlwaysKeys(set, vk, message);
    case KeySetKind::kKeypad: return KeypadKeys(set, vk, message);
  }
  return 0;
}

int32_t UserKeys(uint32_t vk, uint32_t message) {
  if (!VexaON) return 0;
  int32_t key = UserChordKeyOf(vk);
  if (key >= 0) return ChordKeyEvent(key, message);
  if (vk == kVkNoKey) return 0;
  if (QwertyMode) return 1;
  return OffSwitch(vk, Cdown);
}

// While HookDetour is set: the keys go to the window that takes them
// (swallowed), or on to the focused program untouched (Esc too: it does not
// switch chord input back on there).
int32_t DetourDecide(uint32_t message, uint32_t vk) {
  if (HookDetour & kDetourHandKeys) {
    NoticeKeyHandedOn(vk, message == kWmKeyDown || message == kWmSysKeyDown);
    return 1;
  }
  return 0;
}

// What the hook does with an event of the user's (or of the typing
// demonstration): 1 swallows it, 0 lets it go on.
int32_t HookDecide(uint32_t message, uint32_t vk) {
  // The switch key, in every key set and mode, HQ mode too; not while a
  // window takes the keys or the focused program has chord input off
  // (there Esc does not switch chord input on either).
  if (SwitchKeyConcerns(vk)) {
    const int32_t switched = SwitchKeyEvent(message, vk, HookDetour == 0);
    if (switched >= 0) return switched;
  }
  // A window above takes every key, or the focused program has chord input
  // off: one test of one byte on every event, nothing more.
  if (HookDetour) return DetourDecide(message, vk);
  // Serial input is selected but no port is open (it could not be): no
  // input is selected, and every PC key is an ordinary key, Esc too. A
  // key-set command or a port that opens brings chords back.
  if (ComMode) return 0;
  // Esc switches chord input back on in every key set and mode, and
  // reaches the application too.
  if (vk == kVkEscape) {
    if (message == kWmKeyDown || message == kWmSysKeyDown)
      EscResumedChords = ChordInputIsOn() ? 0 : 1;
    ChordInputBackOn();
    return 0;
  }

  qCode1 = static_cast<int32_t>(vk);

  if (HQ) {
    VexaON = 0;
    DropHeldKeys();
    NoticeStatusText(1, "HQ L mode - Esc!");
    return 0;
  }

  if (QwertySet == 9) return UserKeys(vk, message);
  if (QwertySet >= 1 && QwertySet <= kKeySetCount) return FixedKeys(QwertySet - 1, vk, message);
  return 0;
}

}  // namespace

void ChordInputOff() {
  // Key sets 2 to 4 work the off switch at every other key, also while
  // chord input is off already: the shell is told only of a change.
  const bool wasOn = VexaON != 0;
  VexaON = 0;
  DropHeldKeys();
  NoticeStatusText(0, "   VEXA is OFF   ");
  NoticeStatusText(1, "  Press Esc key! ");
  if (wasOn) NoticeStateChanged();
}

void HookHandsKeysOn(bool on) {
  if (on && !(HookDetour & kDetourHandKeys)) DropHeldKeys();
  HookDetour =
      static_cast<uint8_t>(on ? HookDetour | kDetourHandKeys : HookDetour & ~kDetourHandKeys);
}

void ChordInputOffForProgram(bool off) {
  const bool isOff = (HookDetour & kDetourProgram) != 0;
  if (off == isOff) return;
  if (off) {
    programWasOn = ChordInputIsOn();
    HookDetour |= kDetourProgram;
    ChordInputOff();
    return;
  }
  HookDetour = static_cast<uint8_t>(HookDetour & ~kDetourProgram);
  // Back as it was before the program had the focus.
  if (programWasOn)
    ChordInputBackOn();
  else
    ChordInputOff();
}

void ChordInputBackOn() {
  // Esc does this at its press and its release, whether chord input was
  // off or not: the shell is told only of a change.
  const bool wasOn = ChordInputIsOn();
  VexaON = 1;
  HQ = 0;
  SetLanguage(Language);
  SetPCkeyboard(PCkeyboard);
  if (!wasOn) NoticeStateChanged();
}

void DropHeldKeys() {
  OutputBegin();
  DropChordKeys();
  gMouseShiftOFF();
  gMouseCtrlOFF();
  gMouseAltOFF();
  // A button pressed by G or H would otherwise stay down: its key release
  // now passes to the application and never reaches the click code.
  ReleaseHookButtons();
  OutputEnd();
}

void SetGhLetters(bool letters) {
  // A button held by G or H now: its key's release would never reach the
  // click code.
  if (letters) {
    OutputBegin();
    ReleaseHookButtons();
    OutputEnd();
  }
  GhLetters = letters ? 1 : 0;
}

void ReleaseHookButtons() {
  if (mLdown) {
    mLdown = 0;
    LeftClickUp();
  }
  if (mRdown) {
    mRdown = 0;
    RightClickUp();
  }
}

int32_t LowLevelKeyboardProc(int32_t code, uint32_t message, uint32_t vk, uint32_t flags,
                             uintptr_t extra) {
  // For the hook watchdog: the hook is alive. One clock read; the tick
  // starts if it rests.
  HookAlive();
  // The program's own output goes on untouched. So do keys that another
  // program injected: read as chord keys, they would let a program of
  // lower privilege type at this program's level. The typing
  // demonstration's keys are read as the user's.
  //
  // A key of the user's that goes on, goes on at once, also while an output
  // batch of the program's is still on its way: Windows never puts other
  // input among the events of one SendInput call, so it arrives after the
  // batch. Wine does not keep that rule and may put the key among the
  // batch's events; holding it back here would mean typing it again as an
  // injected event, which other programs treat differently, and a key left
  // held whenever the end of a batch never came by. Left as Wine's
  // (docs/reliability.md).
  const bool own = extra == kOwnInputMark;
  const bool foreign = (flags & kHookEventInjected) != 0 && extra != kReadBackMark;
  if (code != 0 || own || foreign) return PlatHookCallNext(code, message, vk);
  bool swallow = HookDecide(message, vk) != 0;
  // A key held since its press went on goes up in the system too, whatever
  // its release does here now: chord input may have come back on, or a
  // program's rule or the window that takes the keys begun or ended, while
  // it was held. Swallowed, its release would leave it held there.
  uint8_t& wentOn = pressWentOn[vk & 0xFF];
  if (message == kWmKeyUp || message == kWmSysKeyUp) {
    swallow = swallow && !wentOn;
    wentOn = 0;
  } else if (!swallow) {
    wentOn = 1;
  }
  if (!swallow) return PlatHookCallNext(code, message, vk);
  return 1;
}

void InstallHook() {
  // Out while the serial port is open: the PC keyboard is then no chord
  // source. When the port could not be opened the hook stays in, so that
  // the PC keys still work.
  if (MouseHook || HookFailed || (ComMode && PlatSerialIsOpen())) return;
  if (PlatHookInstall()) {
    MouseHook = 1;
    // Whatever was typed before (the program's own output included) is
    // not the new hook's to see.
    HookPlacedMs = PlatNowMs();
    SwitchKeyHookPlaced();
    WatchdogArm();
    return;
  }
  // Marked before the box: the box pumps messages, and a command or a tick's
  // watchdog handled meanwhile would otherwise try again.
  HookFailed = 1;
  // The PC keys are no chord source any more.
  NoticeStateChanged();
  PlatMessageBox("Failed to install QWERTY Keyboard Hook.\nOnly COM port input can be used.",
                 "Windows XP preferred.", kBoxOk);
}

void UnInstallHook() {
  if (MouseHook) PlatHookRemove();
  MouseHook = 0;
}

void SwitchInputSource(const char* port) {
  DropHeldKeys();
  // A port that opens takes the PC keyboard's place as the chord source.
  if (port) UnInstallHook();
  ClosePort();
  ComMode = port ? 1 : 0;
  if (port) {
    std::snprintf(pcCommPort, sizeof pcCommPort, "%s", port);
    OpenPort();
  }
  // No port to read: the PC keys are back.
  InstallHook();
  NoticeStateChanged();
}

void ResetHookState() {
  QwertySet = 1;
  gVK_A = 84;
  gVK_B = 71;
  gVK_C = 66;
  gVK_D = 79;
  gVK_E = 75;
  gVK_F = 77;
  QwertyMode = 0;
  VexaON = 1;
  HQ = 0;
  qCode1 = 0;
  mLdown = mRdown = 0;
  MouseHook = 0;
  HookFailed = 0;
  EscResumedChords = 0;
  HookDetour = 0;
  programWasOn = false;
  std::memset(pressWentOn, 0, sizeof pressWentOn);
  GhLetters = 0;
  ResetSwitchKeyState();
}
