// Test fixture for the keyboard hook and the shift state machine: the
// program as window creation leaves it, with key set 1 and the hook in
// place, driven through PC key events and 10 ms ticks on the simulated
// system.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "fixture.h"
#include "input/input.h"
#include "output/output.h"
#include "platform/platform.h"
#include "platform/sim/sim.h"
#include "shell/shell.h"
#include "tables/tables.h"

// The layout text of status part 0 with the start-up layout (FIN/SWE).
inline const char* const kLayoutText = " PC kbd: FIN/SWE";
inline constexpr SimLayout kLayout = SimLayout::FIN;

class HookTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(false); }

  // The start state; with `simple` Simple mode is on from the start (as a
  // saved setting would have it), so no tick sends the start-up 253.
  static void Start(bool simple) {
    ResetProgram();
    SimpleMode = simple ? 1 : 0;
    SetTables();
    SetPCkeyboard(PCkeyboard);
    InstallHook();
    Ticks(2);  // the start-up 253 in Full mode
    SimClearLog();
  }

  static void Down(uint32_t vk) { SimUserKey(kWmKeyDown, vk); }
  static void Up(uint32_t vk) { SimUserKey(kWmKeyUp, vk); }
  static void Tap(uint32_t vk) {
    Down(vk);
    Up(vk);
  }
  // Presses the set-1 PC keys of chord value `mask` together, holds them
  // `hold` ticks, releases them together and lets the stretch end.
  static void Chord(int mask, int hold = 12) {
    ChordKeys(kWmKeyDown, mask);
    Ticks(hold);
    ChordKeys(kWmKeyUp, mask);
    Ticks(3);
  }

  // A reference typed the way the interpreter types it: one batch.
  static void Type(int32_t ref) {
    OutputBegin();
    gSK(ref);
    OutputEnd();
  }

  // The key event lines of the log.
  static std::vector<std::string> Keys() { return LogLines("keybd"); }

  // No modifier that the program can press is seen as held.
  static void ExpectNoModifierHeld() {
    for (uint8_t vk : {kVkShift, kVkControl, kVkMenu, kVkLShift, kVkRShift, kVkLControl,
                       kVkRControl, kVkLMenu, kVkRMenu, kVkLWin, kVkApps})
      EXPECT_FALSE(SimKeyHeld(vk)) << "vk 0x" << std::hex << int(vk) << " held";
  }
};

// Chord values of the chords the tests use (key set 1 keys in brackets).
inline constexpr int kChordUp = 1 | 8;                   // A+D (F J) -> Up
inline constexpr int kChordShift = 2 | 16;               // B+E (D K) -> SHIFT
inline constexpr int kChordRight = 1 | 8 | 16 | 32;      // A+D+E+F -> Right
inline constexpr int kChordCtrlRight = 2 | 8 | 16 | 32;  // B+D+E+F -> Ctrl + Right
inline constexpr int kChordCtrl = 1 | 2 | 4 | 8 | 32;    // Ctrl
inline constexpr int kChordAlt = 1 | 2 | 4 | 16 | 32;    // Alt
inline constexpr int kChord123 = 63;
inline constexpr int kChordSymb = 1 | 4 | 8 | 32;     // SYMB
inline constexpr int kChordEsc = 1 | 2 | 4 | 8 | 16;  // Esc
inline constexpr int kChordC = 4;                     // c
inline constexpr int kChordG = 8 | 16;                // g
inline constexpr int kChordFullStop = 2 | 32;         // .
