// The mouse mode played on the PC keyboard (key set 1) through the hook and
// the 10 ms tick: entering with SHIFT then 123, moving, the repeat of a held
// movement chord, and leaving with 123.
#include "tests/hook_fixture.h"

namespace {

class MouseChords : public HookTest {
 protected:
  static void Enter() {
    Chord(kChordShift);
    Chord(kChord123);
    ASSERT_EQ(gMouseMode, 1);
    SimClearLog();
  }
};

TEST_F(MouseChords, EnterMoveAndLeave) {
  Chord(kChordShift);
  Chord(kChord123);
  EXPECT_EQ(gMouseMode, 1);
  EXPECT_EQ(SimStatus(0), "Mode: VEXA Mouse ");
  SimClearLog();
  Chord(1);                    // A
  Chord(1 | 2 | 8);            // A B D
  Chord(2 | 4 | 8 | 16 | 32);  // B C D E F
  Chord(kChordSymb);           // scroll mode
  Chord(kChordUp);             // A D: a wheel notch
  Chord(2);                    // B: scroll off, left
  EXPECT_EQ(LogLines("mouse"),
            (std::vector<std::string>{"mouse 0x0001 -3 -3 0", "mouse 0x0001 -93 -93 0",
                                      "mouse 0x0001 0 132 0", "mouse 0x0800 0 0 120",
                                      "mouse 0x0001 -4 0 0"}));
  EXPECT_TRUE(Keys().empty()) << "the mouse mode types nothing";
  Chord(kChordCtrl);
  EXPECT_TRUE(SimKeyHeld(0xA2));
  Chord(kChord123);
  EXPECT_EQ(gMouseMode, 0);
  EXPECT_EQ(SimStatus(0), kLayoutText);
  ExpectNoModifierHeld();
  Chord(kChordC);
  EXPECT_EQ(SimTypedText(kLayout), "c");
}

TEST_F(MouseChords, HeldMoveRepeatsEveryFiveTicksAfterTheMouseDelay) {
  Enter();
  Chord(1);  // the mouse mode's delay of 26 ticks is in force from here on
  Chord(1);
  SimClearLog();
  Down(kKeySet1[0]);                       // hold A
  std::vector<std::pair<int, size_t>> at;  // tick, moves sent on it
  for (int t = 1; t <= 90; ++t) {
    size_t before = LogLines("mouse").size();
    ShellTick();
    if (LogLines("mouse").size() > before) at.push_back({t, LogLines("mouse").size() - before});
  }
  Up(kKeySet1[0]);
  Ticks(3);
  // The count starts on the second tick of the hold: armed after one delay
  // (tick 27), repeating after the second (tick 53). The repeats pass the
  // Quickword sequencer like typed chords, so the first two of the stretch
  // are held and go out with the third (tick 63); then one every 5 ticks.
  ASSERT_GE(at.size(), 3u);
  EXPECT_EQ(at[0], (std::pair<int, size_t>{63, 3}));
  for (size_t i = 1; i < at.size(); ++i) {
    EXPECT_EQ(at[i].first - at[i - 1].first, 5) << i;
    EXPECT_EQ(at[i].second, 1u) << i;
  }
  for (const auto& l : LogLines("mouse")) EXPECT_EQ(l, "mouse 0x0001 -3 -3 0");
}

}  // namespace
