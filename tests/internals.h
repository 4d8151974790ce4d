// The state that one file of the program alone uses, for the tests: each
// of these is defined in the file named and written only there; no other
// file of the program declares it. The tests read it (and set it to build
// a case) through this header.
#pragma once

#include <cstdint>

// ------------------------------------------------------- engine/chord.cpp
extern int32_t TimerA, TimerB, TimerC, TimerD, TimerE, TimerF;  // hold of each key, in ticks
extern int32_t paramC;         // the measure of the last evaluation: its shortest counted hold
extern int32_t gMaximumTimer;  // the stretch's longest hold so far (100: no more fast hits)
extern int32_t ChordValue0;    // snapshot: the keys down at the last tick
extern int32_t ChordValue1;    // the chord before of the last evaluation
extern int32_t ChordValue2;    // the chord of the last evaluation

// -------------------------------------------------------- engine/tick.cpp
extern int32_t AutoRptCnt;         // ticks left until the next repeat step
extern int32_t AutoRptDelay;       // the repeat delay in force (SetRepeatDelay)
extern uint8_t AutoShiftsCleared;  // the armed Ctrl or Alt of a repeat was let go
extern int32_t RptCharRef;         // the reference being repeated
extern int32_t KeymimeCnt;         // ticks until the demonstration lets its keys go

// ------------------------------------------------------ engine/interp.cpp
extern int32_t KeyCode;        // the last reference handed to the interpreter
extern int32_t QuickwordData;  // the Quickword sequencer's state (0 idle ... 4)

// -------------------------------------------------------- input/hook.cpp
extern int32_t qCode1;          // the virtual key of the hook's last event
extern uint8_t mLdown, mRdown;  // G or H holds the left or right button

// ------------------------------------------------------ input/serial.cpp
extern uint8_t Chords2COM;    // the keyboard sends key states (after byte 192)
extern char tempstring[128];  // part 2's text for serial input

// -------------------------------------------------------- input/hook.cpp
extern uint8_t HookDetour;  // the hook's detours (kDetourHandKeys, kDetourProgram)

// ---------------------------------------------------- input/watchdog.cpp
extern uint32_t WatchdogRestarts;  // reinstalls of the hook so far

// ----------------------------------------------------- output/synth.cpp
extern uint8_t bVk, bScan;             // the last key event: its key and scan code
extern uint32_t dwFlags, dwExtraInfo;  // and its flags and mark

// ---------------------------------------------------- output/quickword.cpp
extern int32_t sc1, sc2;  // the pair's Quickword: slot sc1 + sc2
extern char A[64];        // the word of the slot, as it is typed

// -------------------------------------------------------- output/mouse.cpp
extern int32_t dx, dy;  // the last packet's move as it arrived (sign and magnitude)

// -------------------------------------------------------- shell/window.cpp
extern uint8_t PicturesLoaded;  // every chart picture is loaded

// -------------------------------------------------------- tables/words.cpp
extern uint8_t UsrSlotRead[802];  // slots whose line of the user file was read in full
extern int32_t UsrBadLine;   // first slot line of the last text read that was not complete; 0: none
extern uint8_t UsrFileRead;  // "vexa-shortcuts.usr" was found and read at the last start-up
extern char Chrd[802][5];    // the label of each slot
extern int32_t Lc, Le, Lf, Lx, Ly;  // lengths of the label and the four words of the line last read

// ------------------------------------------------------- learn/progress.cpp
struct LearnProgress;
extern LearnProgress LearnProgressList[];  // each lesson tried, as kept
extern int32_t LearnProgressCount;         // how many are kept
