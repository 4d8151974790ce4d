// The tick driver: auto-repeat, the typing demonstration, and the order of
// the chord-recognition steps within one 10 ms tick.
#include "engine/engine.h"

uint8_t Done = 0;
uint8_t ComMode = 0;
uint8_t SimpleMode = 0;
uint8_t TestMode = 0;

int32_t AutoRptCnt = 50;
int32_t AutoRptDelay = 70;
uint8_t AutoRpt = 0;
uint8_t AutoStop = 0;
uint8_t AutoShiftsCleared = 1;
int32_t RptCharRef = 0;

int32_t KeymimeA = 0, KeymimeB = 0, KeymimeC = 0, KeymimeD = 0, KeymimeE = 0, KeymimeF = 0;
int32_t KeymimeCnt = 0;

void gKeymime() {}
void gKeymimeSub() {}
void gTick() {}
int32_t MainLoopSerialPass() { return 0; }

void ResetTickState() {
  Done = 0;
  ComMode = 0;
  SimpleMode = 0;
  TestMode = 0;
  AutoRptCnt = 50;
  AutoRptDelay = 70;
  AutoRpt = 0;
  AutoStop = 0;
  AutoShiftsCleared = 1;
  RptCharRef = 0;
  KeymimeA = KeymimeB = KeymimeC = KeymimeD = KeymimeE = KeymimeF = 0;
  KeymimeCnt = 0;
}
