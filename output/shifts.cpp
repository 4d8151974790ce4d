// The shift and mode state machine.
#include "output/output.h"

uint8_t gShift = 0, gCAPS = 0, gCtrl = 0, gAlt = 0, gAltGr = 0, gSYMB = 0, g123abc = 0,
        gFUNC = 0, gSPE = 0, gWIN = 0, gESC = 0, gNumLock = 0, gScroll = 0, gMouseMode = 0;
int32_t SpaceShift = 0, Space123 = 0;

int32_t gCheckShifts(int32_t) { return 0; }
void gShiftON() {}
void gShiftOFF() {}
void gShiftsOFF() {}
void ClearShifts() {}

void ResetShiftState() {
  gShift = gCAPS = gCtrl = gAlt = gAltGr = gSYMB = g123abc = gFUNC = gSPE = gWIN = gESC =
      gNumLock = gScroll = gMouseMode = 0;
  SpaceShift = Space123 = 0;
}
