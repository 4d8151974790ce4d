// The input mode: the chord source (the PC keys or a serial port), the key
// set, Simple or Full recognition, chord-enhanced QWERTY and Simple TEST,
// with the auto-repeat delay that goes with them; the user-defined keys and
// the port as a settings file gives them.
#include <cstring>

#include "engine/engine.h"
#include "input/input.h"

// Start values: ResetInputModeState.
uint8_t ComMode;
uint8_t SimpleMode;
uint8_t TestMode;

namespace {

// The key sets the Input menu offers.
bool MenuKeySet(int32_t set) { return set == 1 || set == 5 || set == 6 || set == 7 || set == 9; }

}  // namespace

void SetInputMode(int32_t set, uint8_t simple, uint8_t qwerty, uint8_t test) {
  QwertySet = set;
  SimpleMode = simple;
  QwertyMode = qwerty;
  TestMode = test;
  // Simple mode on a fixed key set repeats sooner; the Full modes, and the
  // user-defined keys in every mode, take the Full modes' delay. A key set
  // that only a settings file chooses keeps the delay there is.
  if (simple && set != 9)
    SetRepeatDelay(AutoRptDelayS);
  else if (MenuKeySet(set))
    SetRepeatDelay(AutoRptDelayF);
}

void SetSavedInputMode(int32_t set, uint8_t simple, uint8_t qwerty, uint8_t test, uint8_t com) {
  QwertySet = set;
  SimpleMode = simple;
  QwertyMode = qwerty;
  TestMode = test;
  ComMode = com;
}

void SetUserKey(int32_t key, int32_t vk) {
  int32_t* const keys[6] = {&gVK_A, &gVK_B, &gVK_C, &gVK_D, &gVK_E, &gVK_F};
  if (key >= 0 && key < 6) *keys[key] = vk;
}

void SetSavedPort(const char* name) {
  // Longer names keep their first kPortNameRoom - 1 bytes; an empty one
  // leaves the port as it is.
  const size_t n = strnlen(name, kPortNameRoom - 1);
  if (n == 0) return;
  std::memcpy(PortNum, name, n);
  PortNum[n] = '\0';
}

void OpenSavedPort() {
  const size_t n = strnlen(PortNum, sizeof pcCommPort - 1);
  std::memcpy(pcCommPort, PortNum, n);
  pcCommPort[n] = '\0';
  OpenPort();
}

bool PcKeysAsChords() { return MouseHook != 0 && ComMode == 0; }

bool TakeEscResumedChords() {
  if (!EscResumedChords) return false;
  EscResumedChords = 0;
  return true;
}

void ResetInputModeState() {
  ComMode = 0;
  SimpleMode = 0;
  TestMode = 0;
}
