// Chord timing and recognition: hold timers, the evaluation of released
// chords (overlap split, fast hit) and the all-keys-up code.
#include "engine/engine.h"

#include "input/input.h"
#include "output/notices.h"
#include "tables/refs.h"
#include "tables/tables.h"

// Start values: ResetChordState.
uint8_t Adown, Bdown, Cdown, Ddown, Edown, Fdown;
int32_t TimerA, TimerB, TimerC, TimerD, TimerE, TimerF;
int32_t TimerMin;
int32_t paramC;
int32_t gMaximumTimer;
uint8_t AnyUp;
uint8_t AllUp;
uint8_t AKUsent;
int32_t ChordValue;
int32_t ChordValue0;
int32_t ChordValue1;
int32_t ChordValue2;
int32_t KeyUpCode;
int32_t gRef;

namespace {

// The six keys in the order A to F, the order every step visits them in.
uint8_t* const kDown[6] = {&Adown, &Bdown, &Cdown, &Ddown, &Edown, &Fdown};
int32_t* const kTimer[6] = {&TimerA, &TimerB, &TimerC, &TimerD, &TimerE, &TimerF};

// Hold timers and the stretch counter stop here.
constexpr int32_t kTimerCap = 256;

}  // namespace

int32_t gMinimumTime() {
  int32_t shortest = 255;
  for (int32_t k = 0; k < 6; ++k) {
    const int32_t t = *kTimer[k];
    if (t > TimerMin && t < shortest) shortest = t;
  }
  return shortest;
}

int32_t gChord() {
  const int32_t threshold = paramC / 2;
  int32_t chord = 0;
  for (int32_t k = 0; k < 6; ++k)
    if (*kTimer[k] > threshold) chord |= 1 << k;
  return chord;
}

int32_t gCheckFastHit() {
  if (gMaximumTimer <= TimerMin) {
    gMaximumTimer = 100;  // no later release of this stretch is a fast hit
    return ChordValue0;
  }
  return 0;
}

void gCheckBack() {
  ChordValue1 = 0;
  const double limit = 0.75 * static_cast<double>(paramC);
  for (int32_t k = 0; k < 6; ++k) {
    int32_t& t = *kTimer[k];
    if (t > TimerMin) {
      t -= paramC;
      if (static_cast<double>(t) > limit) ChordValue1 |= 1 << k;
    }
  }
}

void ClearTimers() {
  for (int32_t k = 0; k < 6; ++k) *kTimer[k] = 0;
}

void ForgetChord() { ChordValue = 0; }

int32_t gChordNow() {
  int32_t chord = 0;
  for (int32_t k = 0; k < 6; ++k)
    if (*kDown[k] == 1) chord |= 1 << k;
  return chord;
}

void gTimingStep() {
  AllUp = 1;
  for (int32_t k = 0; k < 6; ++k) {
    if (*kDown[k] == 1) {
      AllUp = 0;
      if (*kTimer[k] < kTimerCap) ++*kTimer[k];
    }
  }
  if (AllUp == 0) {
    AKUsent = 0;
    if (gMaximumTimer < kTimerCap) ++gMaximumTimer;
  }
}

void gEvaluate() {
  paramC = gMinimumTime();
  ChordValue = gChord();
  uint8_t fastHit = 0;
  if (ChordValue == 0) {
    ChordValue = gCheckFastHit();
    fastHit = ChordValue != 0 ? 1 : 0;
  }
  ChordValue2 = ChordValue;
  ChordSplit split{
      0, ChordValue2, {TimerA, TimerB, TimerC, TimerD, TimerE, TimerF}, paramC, fastHit};
  gCheckBack();
  ClearTimers();
  AnyUp = 0;
  if (ChordValue1 > 0 || fastHit) {
    split.before = ChordValue1;
    NoticeChordSplit(split);
  }
  if (ChordValue1 > 0) {
    gRef = gCharRef[ChordValue1];
    if (!AutoStop) gSK2(gRef);
  }
  gRef = gCharRef[ChordValue2];
  if (!AutoStop) gSK2(gRef);
}

void gAllKeysUpStep() {
  if (AllUp == 1 && AKUsent == 0) {
    AKUsent = 1;
    gCheckInput(ref::kAllKeysUp);
    AutoStop = 0;
  }
  if (AllUp == 1) gMaximumTimer = 0;
}

void gSnapshot() { ChordValue0 = gChordNow(); }

void gKeyPressStep(int32_t key) {
  if (key < 0 || key > 5) return;
  NeedTicks();
  // A key already down adds nothing: the system's repeats of a held key must
  // not start a new Simple-mode chord after the chord was typed without it.
  if (*kDown[key] == 0) ChordValue |= 1 << key;
  *kDown[key] = 1;
  *kTimer[key] = 0;
  AutoRpt = 0;
}

void gKeyReleaseStep(int32_t key) {
  if (key < 0 || key > 5) return;
  NeedTicks();
  *kDown[key] = 0;
  AnyUp = 1;
  AutoRpt = 0;
  KeyUpCode = gCharRef[ChordValue & 63];
  gSK1();
}

bool gKeyStateStep(int32_t keys, int32_t before) {
  NeedTicks();
  for (int32_t k = 0; k < 6; ++k) *kDown[k] = static_cast<uint8_t>((keys >> k) & 1);
  ChordValue = keys & 0x3F;
  // The all-up report cancels a release that no tick has evaluated yet.
  // When it only repeats an all-up state, the hold times of that cancelled
  // release are dropped too: left standing they would join the next chord's
  // evaluation and turn it into another chord.
  if (keys == 0) {
    AnyUp = 0;
    if ((before & 0x3F) == 0) ClearTimers();
  }
  bool released = false;
  for (int32_t k = 0; k < 6; ++k) {
    if (*kDown[k] == ((before >> k) & 1)) continue;
    if (*kDown[k]) {
      *kTimer[k] = 0;
      AutoRpt = 0;
    } else {
      AnyUp = 1;
      KeyUpCode = gCharRef[ChordValue];
      AutoRpt = 0;
      released = true;
    }
  }
  return released;
}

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
