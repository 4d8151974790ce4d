// Chord timing and recognition: hold timers, the evaluation of released
// chords (overlap split, fast hit) and the all-keys-up code.
#include "engine/engine.h"

uint8_t Adown = 0, Bdown = 0, Cdown = 0, Ddown = 0, Edown = 0, Fdown = 0;
int32_t TimerA = 0, TimerB = 0, TimerC = 0, TimerD = 0, TimerE = 0, TimerF = 0;
int32_t TimerMin = 8;
int32_t paramC = 0;
int32_t gMaximumTimer = 0;
uint8_t AnyUp = 0;
uint8_t AllUp = 1;
uint8_t AKUsent = 0;
int32_t ChordValue = 0;
int32_t ChordValue0 = 0;
int32_t ChordValue1 = 0;
int32_t ChordValue2 = 0;
int32_t KeyUpCode = 0;
int32_t gRef = 0;

int32_t gMinimumTime() { return 255; }
int32_t gChord() { return 0; }
int32_t gCheckFastHit() { return 0; }
void gCheckBack() {}
void ClearTimers() {}
int32_t gChordNow() { return 0; }
void gTimingStep() {}
void gEvaluate() {}
void gAllKeysUpStep() {}
void gSnapshot() {}
void gKeyPressStep(int32_t) {}
void gKeyReleaseStep(int32_t) {}

void ResetChordState() {
  Adown = Bdown = Cdown = Ddown = Edown = Fdown = 0;
  TimerA = TimerB = TimerC = TimerD = TimerE = TimerF = 0;
  TimerMin = 8;
  paramC = 0;
  gMaximumTimer = 0;
  AnyUp = 0;
  AllUp = 1;
  AKUsent = 0;
  ChordValue = ChordValue0 = ChordValue1 = ChordValue2 = 0;
  KeyUpCode = 0;
  gRef = 0;
}
