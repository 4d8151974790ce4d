// Chord engine: the tick driver, chord timing and recognition, and the
// interpreter that routes references and codes to the output.
#pragma once

#include <cstdint>

#include "platform/program.h"

// ------------------------------------------------------------ tick driver
constexpr int32_t AutoRptDelayF = 60;  // repeat delay in the Full modes
constexpr int32_t AutoRptDelayS = 50;  // repeat delay in Simple mode

extern uint8_t AutoRpt;   // a repeated reference is being output (this tick)
extern uint8_t AutoStop;  // a held chord repeated: its releases type nothing until all keys are up

// The auto-repeat delay (ticks from a chord's first output to its first
// repeat): the input mode's, or the mouse mode's while it runs.
void SetRepeatDelay(int32_t ticks);

// Every chord key held is let go without typing anything: key flags, hold
// times, the Simple mode's chord and any auto-repeat go, the repeat count
// starts afresh, and shifts armed by a repeating chord end. An input source
// that loses its keys calls it (DropHeldKeys, the serial port's loss).
void DropChordKeys();

// The tick timer runs only while something needs time. Window creation
// starts it (StartTicks, with its period); NeedTicks starts it again when it
// rests (a chord key, a key-state report, the demonstration, the hook's
// events for its watchdog, the shell's work); after each tick RestTicks
// stops it when neither the core (gTickNeeded) nor the caller
// (`othersNeed`: the shell's windows and texts) needs another tick.
constexpr uint8_t kTickTimerOff = 0;      // not started (no window)
constexpr uint8_t kTickTimerRunning = 1;  // it ticks
constexpr uint8_t kTickTimerResting = 2;  // stopped until something needs time
extern uint8_t TickTimer;                 // the tick timer's state
void StartTicks(uint32_t periodMs);
void RestartTicks();
void RestTicksIfIdle(bool othersNeed);
bool gTickNeeded();
// Cheap enough for every key event: one test while the timer runs.
inline void NeedTicks() {
  if (TickTimer == kTickTimerResting) RestartTicks();
}
inline void RestTicks(bool othersNeed) {
  if (TickTimer == kTickTimerRunning) RestTicksIfIdle(othersNeed);
}

void gKeymime();
void gKeymimeSub();
// The core's part of one 10 ms tick, in this order: the hook watchdog, the
// demonstration's key releases, auto-repeat, the timing step, the end of an
// armed Ctrl or Alt, and (in the Full modes) the evaluation, the all-keys-up
// step and the snapshot. The timer message runs it through ShellTick.
void gTick();
// One serial pass of the message loop: polls the port for one byte and,
// when nothing was waiting, waits for the next byte or message (a port
// that cannot be watched: sleeps 10 ms). Returns what CheckCom returned.
int32_t MainLoopSerialPass();
void ResetTickState();

// ------------------------------------------------------- chord recognition
extern uint8_t Adown, Bdown, Cdown, Ddown, Edown, Fdown;
extern int32_t TimerMin;    // the shortest hold that counts (8 ticks, 80 ms)
extern uint8_t AnyUp;       // a key was let go since the last evaluation
extern uint8_t AKUsent;     // the all-keys-up code went for this stretch
extern uint8_t AllUp;       // no key was down at the last tick
extern int32_t ChordValue;  // the keys of the chord being made (Simple mode: pressed so far)
extern int32_t KeyUpCode;   // the reference of the keys at the last release
extern int32_t gRef;        // the reference the last evaluation or release typed

int32_t gMinimumTime();
int32_t gChord();
int32_t gCheckFastHit();
void gCheckBack();
void ClearTimers();
// The keys pressed so far make no chord (ChordValue 0): a new input mode
// starts afresh.
void ForgetChord();
int32_t gChordNow();
// The tick's steps: timing T, evaluation E, all-keys-up U, snapshot S.
void gTimingStep();
void gEvaluate();
void gAllKeysUpStep();
void gSnapshot();
// Press and release steps of chord key `key` (0 = A ... 5 = F) as an input
// source reports them.
void gKeyPressStep(int32_t key);
void gKeyReleaseStep(int32_t key);
// A report of all six keys at once (the infrared keyboard's key-state
// mode): `keys` as the keyboard sent it (bits A = 1 ... F = 32, the other
// bits of the byte kept), `before` the keys of the report before. Sets the
// key flags and the chord value, starts the hold of each key pressed,
// marks a release; an all-up report cancels a release not yet evaluated.
// True when a key was let go (the caller then runs gSK1, after it has
// settled the mode).
bool gKeyStateStep(int32_t keys, int32_t before);
void ResetChordState();

// ------------------------------------------------------------ interpreter
extern int32_t MouseData;
extern int32_t MouseByte[5];      // slots 1..4
extern uint8_t MouseIRdata;       // a mouse packet from the infrared keyboard is being read
extern int32_t QuickwordByte[4];  // slots 1..3

void gSK1();
int32_t gSetRef(int32_t ref);
void gSK2(int32_t ref);
int32_t gCheckInput(int32_t code);
// A mouse packet from the infrared keyboard: its start byte 128, then every
// byte up to the 255 that ends it (the packet is taken through the
// interpreter; a 255 too early abandons it).
void gPortMouseStart();
void gPortMouseByte(int32_t b);
// The packet the mouse mode's chords make, for gSendMouse: button flags,
// the two moves (sign and magnitude) and the wheel.
void gSetMousePacket(int32_t flags, int32_t horizontal, int32_t vertical, int32_t wheel);
void ResetInterpState();
