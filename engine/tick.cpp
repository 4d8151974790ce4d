// The tick driver: auto-repeat, the typing demonstration, and the order of
// the chord-recognition steps within one 10 ms tick.
#include "engine/engine.h"

#include "input/input.h"
#include "output/output.h"
#include "platform/platform.h"
#include "tables/refs.h"
#include "tables/tables.h"

// Start values: ResetTickState.
uint8_t TickTimer;
int32_t AutoRptCnt;
int32_t AutoRptDelay;
uint8_t AutoRpt;
uint8_t AutoStop;
uint8_t AutoShiftsCleared;
int32_t RptCharRef;

int32_t KeymimeCnt;

namespace {

// The demonstration's chord keys A..F held (1) or not (0).
int32_t KeymimeA, KeymimeB, KeymimeC, KeymimeD, KeymimeE, KeymimeF;

// The demonstration plays chord keys A..F on the PC keys of key set 1.
int32_t* const kKeymimeFlag[6] = {&KeymimeA, &KeymimeB, &KeymimeC, &KeymimeD, &KeymimeE, &KeymimeF};

uint32_t tickPeriodMs = 10;  // the tick timer's period, as window creation started it

// Interval of the repeated output once a held chord repeats.
constexpr int32_t kRepeatInterval = 5;
// References above this one (Ctrl + Right) are never repeated.
constexpr int32_t kLastRepeatable = ref::kWordRight;

// The demonstration's keys carry the read-back mark: the program's own hook
// reads them as chord keys, as it would a user's.
void KeymimeKeys(uint32_t flags) {
  OutputBegin();
  for (int32_t k = 0; k < 6; ++k)
    if (*kKeymimeFlag[k] == 1) InjectKey(kKeySet1[k], 0, flags, kReadBackMark);
  OutputEnd();
}

}  // namespace

void StartTicks(uint32_t periodMs) {
  TickTimer = kTickTimerRunning;
  tickPeriodMs = periodMs;
  PlatStartTimer(periodMs);
}

void RestartTicks() { StartTicks(tickPeriodMs); }

bool gTickNeeded() {
  // A key held (its hold and the auto-repeat count), a release not yet
  // evaluated, the stretch's all-keys-up code still to come (Full mode; the
  // Quickword pair waits for it), the demonstration's keys to let go, the
  // hook watchdog's checks after the hook's last event.
  if (AllUp == 0 || gChordNow() != 0 || AnyUp != 0) return true;
  if (!SimpleMode && AKUsent == 0) return true;
  if (KeymimeCnt != 0) return true;
  return HookWatchdogNeedsTicks();
}

void RestTicksIfIdle(bool othersNeed) {
  if (othersNeed || gTickNeeded()) return;
  TickTimer = kTickTimerResting;
  PlatStopTimer();
}

void gKeymime() {
  NeedTicks();
  KeymimeA = KeymimeB = KeymimeD = 1;
  KeymimeC = KeymimeE = KeymimeF = 0;
  gKeymimeSub();
}

void gKeymimeSub() {
  KeymimeCnt = 2;
  KeymimeKeys(0);
}

void gTick() {
  HookWatchdogTick();  // before the Simple mode's early return

  if (KeymimeCnt != 0) {
    --KeymimeCnt;
    if (KeymimeCnt == 0) KeymimeKeys(kKeyEventUp);
  }

  // Auto-repeat count: only while the previous tick saw a key down.
  if (AllUp == 0) {
    if (AutoRpt == 1) AutoRpt = 0;
    --AutoRptCnt;
    if (AutoRptCnt == 0) {
      AutoStop = 1;
      AutoShiftsCleared = 0;
      AutoRpt = 1;
      AutoRptCnt = kRepeatInterval;
      const int32_t r = gCharRef[gChordNow()];
      if (r != RptCharRef) {
        // a different chord: arm it first, repeat after another delay
        AutoRpt = 0;
        RptCharRef = r;
        AutoRptCnt = AutoRptDelay;
      }
    }
  }

  if (AutoRpt == 1) {
    RptCharRef = gCharRef[gChordNow()];
    if (RptCharRef <= kLastRepeatable) {
      gSK2(RptCharRef);
      AutoRpt = 0;
    }
  }

  gTimingStep();

  if (AnyUp == 1) {
    AutoRptCnt = AutoRptDelay;
    if (AutoShiftsCleared == 0) {
      // Ending an armed Ctrl or Alt sends its key release: one batch.
      OutputBegin();
      gShiftsOFF();
      OutputEnd();
      AutoShiftsCleared = 1;
    }
    if (AutoRpt == 1) AutoRpt = 0;
  }

  if (SimpleMode == 1) {
    AnyUp = 0;
    return;
  }

  if (AnyUp == 1) gEvaluate();
  gAllKeysUpStep();
  gSnapshot();
}

void SetRepeatDelay(int32_t ticks) { AutoRptDelay = ticks; }

void DropChordKeys() {
  // The dropped keys never send their releases, so do here what the tick
  // does after a release. The repeat count starts afresh; otherwise the
  // first chord after Esc would count out early and type nothing. A chord
  // held past the repeat delay leaves the armed Ctrl (and, with the FIN/SWE
  // tables, Alt) down between its repeats: end the shifts (they read the
  // repeat flag, so before it is cleared).
  AutoRptCnt = AutoRptDelay;
  if (AutoShiftsCleared == 0) {
    AutoShiftsCleared = 1;
    OutputBegin();
    gShiftsOFF();
    OutputEnd();
  }
  AutoRpt = 0;
  AllUp = 1;
  Adown = Bdown = Cdown = Ddown = Edown = Fdown = 0;
  // The keys gathered for the Simple mode's chord go with them.
  ChordValue = 0;
  // The hold times of the dropped keys go with them. A released key's timer
  // keeps its hold until the next evaluation; left standing, the first chord
  // after Esc would be judged together with the keys dropped here (and in
  // key sets 2 to 4 the dropped key's own release would type it after all).
  ClearTimers();
}

int32_t MainLoopSerialPass() {
  const int32_t r = CheckCom();
  // Nothing waiting: sleep until a byte or a message comes; a port that
  // cannot be watched is polled every 10 ms.
  if (r == 0 && !PlatSerialWaitForInput()) PlatSleep(10);
  return r;
}

void ResetTickState() {
  AutoRptCnt = 50;
  AutoRptDelay = 70;
  AutoRpt = 0;
  AutoStop = 0;
  AutoShiftsCleared = 1;
  RptCharRef = 0;
  KeymimeA = KeymimeB = KeymimeC = KeymimeD = KeymimeE = KeymimeF = 0;
  KeymimeCnt = 0;
  TickTimer = kTickTimerOff;
  tickPeriodMs = 10;
}
