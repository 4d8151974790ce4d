// Test fixture for the Quickword sender: the program as window creation
// leaves it (tables built in a temporary working directory, key set 1, hook
// in place, the start-up all-keys-up code sent), driven either through the
// interpreter or through PC key events and ticks.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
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
    SimReset();
    ResetAllState();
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
  static constexpr uint32_t kVk[6] = {70, 68, 83, 74, 75, 76};
  static void Down(int mask) {
    for (int k = 0; k < 6; ++k)
      if (mask & (1 << k)) SimUserKey(kWmKeyDown, kVk[k]);
  }
  static void Up(int mask) {
    for (int k = 0; k < 6; ++k)
      if (mask & (1 << k)) SimUserKey(kWmKeyUp, kVk[k]);
  }
  static void Ticks(int n) {
    for (int i = 0; i < n; ++i) gTick();
  }

  // The log lines that start with `prefix`.
  static std::vector<std::string> Lines(const std::string& prefix) {
    std::vector<std::string> out;
    for (size_t i = 0; i < SimLogSize(); ++i) {
      std::string l = SimLogLine(i);
      if (l.compare(0, prefix.size(), prefix) == 0) out.push_back(l);
    }
    return out;
  }
  static std::vector<std::string> Keys() { return Lines("keybd"); }
};

// Chord values (A = 1 ... F = 32).
inline constexpr int kA = 1, kB = 2, kC = 4, kD = 8, kE = 16, kF = 32;
