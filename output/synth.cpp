// Keystroke synthesis: a reference becomes injected key events.
#include "output/output.h"

uint8_t bVk = 0, bScan = 0;
uint32_t dwFlags = 0, dwExtraInfo = 0;
int32_t pcKeyCode = 0;
int32_t XShifts = 0;
uint8_t Painting = 0;
uint8_t AccentedVovelsTEMP = 1, AccentedVovels = 1, AccentedVovelsSPACE = 1;

void gSK(int32_t) {}
void gPressKey(int32_t) {}
void gPressKey1() {}
void pcKeyDown(int32_t) {}
void pcKeyUp(int32_t) {}
void SetCapsLock(int32_t) {}
void SetNumLock(int32_t) {}
void SetScroll(int32_t) {}

void ResetSynthState() {
  bVk = bScan = 0;
  dwFlags = dwExtraInfo = 0;
  pcKeyCode = 0;
  XShifts = 0;
  Painting = 0;
  AccentedVovelsTEMP = AccentedVovels = AccentedVovelsSPACE = 1;
}
