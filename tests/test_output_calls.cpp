// What one output costs in calls to the system: a chord typed on the PC
// keyboard, every Quickword of both tables and a mouse step each go to the
// system in one injection call, with the hook left in place; status texts
// go only when they change. These are the calls the real program pays.
#include <cstdio>

#include "quickword_fixture.h"

#include "shell/shell.h"
#include "tables/tables.h"

namespace {

class OutputCalls : public QuickwordTest {
 protected:
  // The calls made by `what`.
  template <typename F>
  static SimCallCounts Count(F what) {
    const SimCallCounts before = SimCounts();
    what();
    SimCallCounts after = SimCounts();
    after.injections -= before.injections;
    after.injectedEvents -= before.injectedEvents;
    after.hookInstalls -= before.hookInstalls;
    after.hookRemovals -= before.hookRemovals;
    after.hookCallNext -= before.hookCallNext;
    after.statusTexts -= before.statusTexts;
    after.keyboardStateReads -= before.keyboardStateReads;
    return after;
  }
  // A chord typed on the PC keys: pressed, held 12 ticks, released.
  static void Chord(int mask) {
    Down(mask);
    Ticks(12);
    Up(mask);
    Ticks(3);
  }
};

TEST_F(OutputCalls, AChordTypedOnThePcKeysIsOneInjectionAndNoHookChange) {
  const SimCallCounts c = Count([] { Chord(1 | 2 | 8); });  // p
  EXPECT_EQ(Text(), "p");
  EXPECT_EQ(c.injections, 1u);
  EXPECT_EQ(c.injectedEvents, 2u);
  EXPECT_EQ(c.hookInstalls + c.hookRemovals, 0u);
  EXPECT_EQ(c.statusTexts, 0u);
  // Each of the program's own events passes the hook on to the next one;
  // the chord keys themselves are swallowed.
  EXPECT_EQ(c.hookCallNext, 2u);
}

TEST_F(OutputCalls, StatusTextsGoOnlyWhenTheyChange) {
  // SHIFT shows its text and the capital letter puts the layout back; the
  // next letter changes nothing on the status bar.
  const SimCallCounts shifted = Count([] {
    Chord(2 | 16);  // SHIFT
    Chord(1);       // A
  });
  const SimCallCounts plain = Count([] { Chord(1); });
  EXPECT_EQ(Text(), "Aa");
  EXPECT_EQ(shifted.statusTexts, 2u);
  EXPECT_EQ(shifted.injections, 1u);
  EXPECT_EQ(plain.statusTexts, 0u);
  // Esc twice: the texts it puts back are already there.
  const SimCallCounts esc = Count([] {
    SimUserKey(kWmKeyDown, 27);
    SimUserKey(kWmKeyUp, 27);
  });
  EXPECT_EQ(esc.statusTexts, 0u);
}

TEST_F(OutputCalls, EveryQuickwordOfBothTablesIsOneInjection) {
  size_t longest = 0;
  int32_t longestPair[2] = {0, 0};
  for (int32_t language : {1, 2}) {
    for (int32_t first = 1; first <= 63; ++first) {
      for (int32_t second = 1; second <= 63; ++second) {
        Start(language, 1);
        const SimCallCounts c = Count([&] { Pair(first, second); });
        if (c.injectedEvents == 0) continue;  // a command that types nothing
        ASSERT_EQ(c.injections, 1u) << first << " " << second << " language " << language;
        ASSERT_EQ(c.hookInstalls + c.hookRemovals, 0u);
        if (c.injectedEvents > longest) {
          longest = c.injectedEvents;
          longestPair[0] = first;
          longestPair[1] = second;
        }
      }
    }
  }
  // The longest Quickword: a whole word of capitals and symbols in one call.
  std::printf("longest Quickword output: pair %d %d, %zu events\n", longestPair[0], longestPair[1],
              longest);
  EXPECT_GT(longest, 40u);
}

TEST_F(OutputCalls, AMouseStepIsOneInjection) {
  Chord(2 | 16);                   // SHIFT
  Chord(1 | 2 | 4 | 8 | 16 | 32);  // 123: the mouse mode
  ASSERT_EQ(gMouseMode, 1);
  SimClearLog();
  const SimCallCounts c = Count([] { Chord(1 | 2 | 8); });  // up-left 93
  EXPECT_EQ(LogLines("mouse"), (std::vector<std::string>{"mouse 0x0001 -93 -93 0"}));
  EXPECT_EQ(c.injections, 1u);
  EXPECT_EQ(c.hookInstalls + c.hookRemovals, 0u);
}

// A user who types on while the program outputs: the key of the next chord
// reaches the hook (never the application), however long the output.
TEST_F(OutputCalls, AChordKeyPressedDuringTheLongestQuickwordIsAChordKey) {
  Start(1, 1);
  Pair(46, 30);
  const std::string word = Text();
  ASSERT_GE(word.size(), 30u);
  Start(1, 1);
  SimUserKeyDuringNextOutput(kWmKeyDown, kKeySet1[0]);  // F: chord key A
  Pair(46, 30);
  EXPECT_EQ(Text(), word);
  EXPECT_EQ(Adown, 1);
  Ticks(12);
  Up(1);
  Ticks(3);
  EXPECT_EQ(Text(), word + "a");
}

// Keys another program injects are not chord keys: they pass to the
// application as they are, and the off switch does not see them either.
TEST_F(OutputCalls, KeysInjectedByAnotherProgramPassUntouched) {
  for (uintptr_t extra : {uintptr_t{0}, uintptr_t{12345}}) {
    Start(1, 1);
    for (uint8_t vk : {uint8_t{'F'}, uint8_t{'J'}, uint8_t{'X'}}) {
      SimInjectKey(vk, 0, 0, extra);
      SimInjectKey(vk, 0, kKeyEventUp, extra);
    }
    Ticks(3);
    EXPECT_EQ(Text(), "fjx");
    EXPECT_EQ(VexaON, 1);
    EXPECT_EQ(Adown + Ddown, 0);
    // The demonstration's mark makes them chord keys.
    SimInjectKey('F', 0, 0, kReadBackMark);
    EXPECT_EQ(Adown, 1);
  }
}

}  // namespace
