// Test fixture for the Quickword sender: the program as window creation
// leaves it (tables built in a temporary working directory, key set 1, hook
// in place, the start-up all-keys-up code sent), driven either through the
// interpreter or through PC key events and ticks.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "fixture.h"
#include "input/input.h"
#include "output/output.h"
#include "platform/platform.h"
#include "words_fixture.h"

class QuickwordTest : public WordsDirTest {
 protected:
  void SetUp() override {
    WordsDirTest::SetUp();
    SetTables();
    Start();
  }

 public:
  // The start state again, the tables as they were built.
  static void Start(int32_t language = 2, int32_t pcKeyboard = 2) {
    ResetProgram();
    Language = language;
    PCkeyboard = pcKeyboard;
    SetPCkeyboard(PCkeyboard);
    SetLanguage(Language);
    InstallHook();
    gCheckInput(253);  // what the first tick sends: the sequencer is armed
    SimClearLog();
  }

  static SimLayout Layout() { return USmode ? SimLayout::US : SimLayout::FIN; }
  static std::string Text() { return SimTypedText(Layout()); }

  // Chords as chord recognition hands them on: a stretch with one chord,
  // and a stretch with two chords rolled into one another.
  static void One(int32_t ref) {
    gSK2(ref);
    gCheckInput(253);
  }
  static void Pair(int32_t first, int32_t second) {
    gSK2(first);
    gSK2(second);
    gCheckInput(253);
  }
  static void Word(const char* letters) {
    for (const char* p = letters; *p; ++p) One(*p == ' ' ? 50 : *p - 'a' + 1);
  }

  // PC key events of key set 1 (chord keys A..F are F D S J K L).
  static void Down(int mask) { ChordKeys(kWmKeyDown, mask); }
  static void Up(int mask) { ChordKeys(kWmKeyUp, mask); }
  // The key event lines of the log.
  static std::vector<std::string> Keys() { return LogLines("keybd"); }
};

// Chord values (A = 1 ... F = 32).
inline constexpr int kA = 1, kB = 2, kC = 4, kD = 8, kE = 16, kF = 32;
