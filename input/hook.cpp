// The keyboard hook: six PC keys as chord keys, the key sets, the off
// switch, HQ mode and the G/H mouse buttons.
#include "input/input.h"

int32_t QwertySet = 1;
int32_t gVK_A = 84, gVK_B = 71, gVK_C = 66, gVK_D = 79, gVK_E = 75, gVK_F = 77;
uint8_t QwertyMode = 0;
uint8_t VexaON = 1;
uint8_t HQ = 0;
int32_t qCode1 = 0;
uint8_t mLdown = 0, mRdown = 0;
uint8_t MouseHook = 0;
uint8_t HookFailed = 0;

int32_t LowLevelKeyboardProc(int32_t, uint32_t, uint32_t) { return 0; }
void InstallHook() {}
void UnInstallHook() {}

void ResetHookState() {
  QwertySet = 1;
  gVK_A = 84; gVK_B = 71; gVK_C = 66; gVK_D = 79; gVK_E = 75; gVK_F = 77;
  QwertyMode = 0;
  VexaON = 1;
  HQ = 0;
  qCode1 = 0;
  mLdown = mRdown = 0;
  MouseHook = 0;
  HookFailed = 0;
}
