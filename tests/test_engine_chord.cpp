// Chord timing and recognition, auto-repeat and the typing demonstration.
#include "engine_fixture.h"

#include <algorithm>

namespace {

// ------------------------------------------------------------ evaluation

// One evaluation from given hold timers: what paramC, the chord and the
// split-off earlier chord come out as.
struct EvalCase {
  const char* name;
  int32_t timers[6];
  int32_t maxTimer;   // gMaximumTimer before the evaluation
  int32_t chordNow0;  // ChordValue0: keys down at the end of the last tick
  int32_t paramC, chord2, chord1, maxAfter;
};

const EvalCase kEvalCases[] = {
    {"A held 20", {20, 0, 0, 0, 0, 0}, 21, 0, 20, 1, 0, 21},
    {"overlap within allowance", {30, 0, 0, 6, 0, 0}, 31, 9, 30, 1, 0, 31},
    {"long-held key split off", {33, 0, 0, 12, 0, 0}, 33, 9, 12, 9, 1, 33},
    {"overlap too long", {30, 0, 0, 15, 0, 0}, 31, 9, 15, 9, 1, 31},
    // 26 - 15 = 11 is not above 11.25
    {"overlap just short of a split", {26, 0, 0, 15, 0, 0}, 27, 9, 15, 9, 0, 27},
    // paramC 12: the split needs the lowered hold strictly above 9
    {"split boundary at exactly 0.75", {21, 0, 0, 12, 0, 0}, 22, 9, 12, 9, 0, 22},
    {"split boundary one above", {22, 0, 0, 12, 0, 0}, 22, 9, 12, 9, 1, 22},
    {"short key above half the reference", {0, 5, 0, 0, 0, 9}, 10, 34, 9, 34, 0, 10},
    {"short key at half the reference", {0, 4, 0, 0, 0, 9}, 10, 34, 9, 32, 0, 10},
    {"TimerMin itself is not significant", {8, 0, 0, 0, 0, 0}, 20, 1, 255, 0, 0, 20},
    {"fast hit takes the last snapshot", {5, 6, 0, 0, 0, 0}, 6, 3, 255, 3, 0, 100},
    {"fast hit only once per stretch", {0, 1, 0, 0, 0, 0}, 100, 2, 255, 0, 0, 100},
    {"fast hit boundary at TimerMin", {3, 0, 0, 0, 0, 0}, 8, 1, 255, 1, 0, 100},
    {"no fast hit above TimerMin", {3, 0, 0, 0, 0, 0}, 9, 1, 255, 0, 0, 9},
    {"saturated hold", {256, 0, 0, 0, 0, 0}, 256, 1, 255, 1, 0, 256},
    {"all six, one long", {40, 12, 12, 12, 12, 12}, 40, 63, 12, 63, 1, 40},
};

class Evaluation : public EngineTest, public ::testing::WithParamInterface<EvalCase> {};

TEST_P(Evaluation, ChordAndSplit) {
  const EvalCase& c = GetParam();
  int32_t* timers[6] = {&TimerA, &TimerB, &TimerC, &TimerD, &TimerE, &TimerF};
  for (int k = 0; k < 6; ++k) *timers[k] = c.timers[k];
  gMaximumTimer = c.maxTimer;
  ChordValue0 = c.chordNow0;
  AnyUp = 1;
  gEvaluate();
  EXPECT_EQ(paramC, c.paramC);
  EXPECT_EQ(ChordValue2, c.chord2);
  EXPECT_EQ(ChordValue1, c.chord1);
  EXPECT_EQ(gMaximumTimer, c.maxAfter);
  EXPECT_EQ(AnyUp, 0);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(*timers[k], 0) << "timer " << k << " not cleared";
}

INSTANTIATE_TEST_SUITE_P(Cases, Evaluation, ::testing::ValuesIn(kEvalCases), CaseName());

// ------------------------------------------------------ whole stretches

// Key scripts played from start-up; the keys go down before the first tick,
// so the first stretch passes each reference straight to the keystrokes and
// its order is visible in the typed text.
struct StretchCase {
  const char* name;
  const char* script;
  const char* text;
};

const StretchCase kStretchCases[] = {
    {"A held 20", "A+ 20 A- 2", "a"},
    {"overlap within allowance", "A+ 25 D+ 5 A- 10 D- 2", "ad"},
    {"long-held key split, rest short", "A+ 20 D+ 12 D- 5 A- 2", "a<Up>"},
    {"long-held key split, rest typed again", "A+ 20 D+ 12 D- 15 A- 2", "a<Up>a"},
    {"overlap too long", "A+ 15 D+ 15 A- 10 D- 2", "a<Up>d"},
    {"fast hit", "AB+ 5 A- 1 B- 2", "o"},
    {"two releases between two ticks", "AB+ 12 AB- 2", "o"},
    {"released one after another", "AB+ 12 B- 10 A- 2", "oa"},
    {"three keys rolled, two split off", "A+ 10 D+ 10 E+ 10 ADE- 2", "<Up>h"},
};

class Stretch : public EngineTest, public ::testing::WithParamInterface<StretchCase> {};

TEST_P(Stretch, TypesTheChords) {
  const StretchCase& c = GetParam();
  Play(c.script);
  EXPECT_EQ(Text(), c.text) << c.script;
  // the all-keys-up code ended the stretch exactly once
  EXPECT_EQ(AKUsent, 1);
  EXPECT_EQ(QuickwordData, 2);
  EXPECT_EQ(gMaximumTimer, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, Stretch, ::testing::ValuesIn(kStretchCases), CaseName());

TEST_F(EngineTest, AllKeysUpCodeOnFirstTickAndOncePerStretch) {
  Ticks(1);
  EXPECT_EQ(QuickwordData, 2);  // the start-up 253
  Ticks(5);
  EXPECT_EQ(QuickwordData, 2);  // no second one while nothing happens
  Play("A+ 12 A- 1");
  // held in slot 1 at the evaluation and typed by the 253 of the same tick
  EXPECT_EQ(Text(), "a");
  EXPECT_EQ(QuickwordData, 2);
  Play("4 B+ 12 B- 1");
  EXPECT_EQ(Text(), "ab");
}

TEST_F(EngineTest, TapBetweenTwoTicksIsNeverSeen) {
  Ticks(3);
  SimClearLog();
  Play("A+ A- 3");
  EXPECT_EQ(Text(), "");
  EXPECT_EQ(KeyLines().size(), 0u);  // not even the 0x99 of a 253
  EXPECT_EQ(QuickwordData, 2);
  EXPECT_EQ(AnyUp, 0);
}

TEST_F(EngineTest, LongHoldSaturatesAt256) {
  Play("A+ 300");
  EXPECT_EQ(TimerA, 256);
  EXPECT_EQ(gMaximumTimer, 256);
  EXPECT_EQ(AutoStop, 1);
  Play("A- 1");
  EXPECT_EQ(paramC, 255);
  EXPECT_EQ(ChordValue2, 1);  // still the key, but AutoStop keeps it from being typed
  EXPECT_EQ(AutoStop, 0);     // cleared after the 253
}

TEST_F(EngineTest, AutoStopEvaluatesButSendsNothing) {
  // Esc (reference 56) never repeats, so nothing at all is typed.
  Play("ABCDE+ 60 ABCDE- 1");
  EXPECT_EQ(ChordValue2, 31);
  EXPECT_EQ(TimerA, 0);
  EXPECT_EQ(Text(), "");
  EXPECT_EQ(AutoStop, 0);
  Play("C+ 12 C- 2");
  EXPECT_EQ(Text(), "c");
}

struct SimpleCase {
  const char* name;
  const char* script;
  const char* text;
};

const SimpleCase kSimpleCases[] = {
    {"typed at the first release", "A+ 3 B+ 3 B- 3 A- 3", "o"},
    {"same key twice", "A+ 3 A- 3 A+ 3 A- 3", "aa"},
    {"new key while one is held forms the next chord", "A+ 3 B+ 3 B- 3 C+ 3 C- A- 3", "oc"},
    {"press and release between ticks", "D+ D- 2", "d"},
};

class Simple : public EngineTest, public ::testing::WithParamInterface<SimpleCase> {};

TEST_P(Simple, TypesAtTheRelease) {
  SimpleMode = 1;
  Play(GetParam().script);
  EXPECT_EQ(Text(), GetParam().text);
  EXPECT_EQ(QuickwordData, 0);  // no 253 in Simple mode
}

INSTANTIATE_TEST_SUITE_P(Cases, Simple, ::testing::ValuesIn(kSimpleCases));

TEST_F(EngineTest, SimpleModeTypesBeforeTheNextTick) {
  SimpleMode = 1;
  Play("A+ 3 B+ 3 B-");
  EXPECT_EQ(Text(), "o");
}

// ------------------------------------------------------------ auto-repeat

class AutoRepeat : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    AutoRptDelay = AutoRptDelayF;
    AutoRptCnt = AutoRptDelayF;
  }
  // Ticks until a reference is sent (KeyCode set); returns the tick count,
  // or -1 if none within `limit` ticks.
  static int TicksUntilSend(int limit) {
    KeyCode = 0;
    for (int t = 1; t <= limit; ++t) {
      ShellTick();
      if (KeyCode != 0) return t;
    }
    return -1;
  }
  static size_t CountOf(const std::string& text, char ch) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), ch));
  }
};

TEST_F(AutoRepeat, ReleasedBeforeCountOutIsTyped) {
  Play("A+ 59 A- 2");
  EXPECT_EQ(Text(), "a");
}

TEST_F(AutoRepeat, HeldToCountOutTypesNothing) {
  // the count runs out on the tick that follows the release
  Play("A+ 60 A- 2");
  EXPECT_EQ(Text(), "");
  Play("B+ 61");
  EXPECT_EQ(AutoStop, 1);
  EXPECT_EQ(RptCharRef, 2);  // armed, not yet repeating
  Play("B- 2");
  EXPECT_EQ(Text(), "");
  EXPECT_EQ(AutoStop, 0);
}

TEST_F(AutoRepeat, SameChordTwiceRepeatsAfterOneDelay) {
  gKeyPressStep(0);
  // armed after one delay, repeats after the second
  EXPECT_EQ(TicksUntilSend(400), 1 + 2 * AutoRptDelayF);
  EXPECT_EQ(TicksUntilSend(400), 5);
  EXPECT_EQ(TicksUntilSend(400), 5);
  Play("A- 3");
  gKeyPressStep(0);
  EXPECT_EQ(TicksUntilSend(400), 1 + AutoRptDelayF);
  EXPECT_EQ(KeyCode, 1);
}

TEST_F(AutoRepeat, RepeatsTypeTheChord) {
  // first stretch: repeats pass straight to the keys
  Play("A+ 200 A- 2");
  // sends at ticks 121, 126, ... 196; the release types nothing
  EXPECT_EQ(Text(), std::string(16, 'a'));
}

TEST_F(AutoRepeat, ChangedChordIsArmedFirst) {
  gKeyPressStep(0);
  EXPECT_EQ(TicksUntilSend(400), 1 + 2 * AutoRptDelayF);
  gKeyPressStep(1);  // A+B (o) from now on
  // the repeat that follows the change arms o; o repeats one delay later
  EXPECT_EQ(TicksUntilSend(400), 5 + AutoRptDelayF);
  EXPECT_EQ(KeyCode, 15);
}

TEST_F(AutoRepeat, ReferenceAbove52NeverRepeats) {
  // Enter is reference 54
  gKeyPressStep(0);
  gKeyPressStep(1);
  gKeyPressStep(3);
  gKeyPressStep(4);
  gKeyPressStep(5);
  EXPECT_EQ(TicksUntilSend(400), -1);
  EXPECT_EQ(AutoStop, 1);
  Play("ABDEF- 2");
  EXPECT_EQ(Text(), "");
}

TEST_F(AutoRepeat, Reference52Repeats) {
  // word right (B+D+E+F) is the last repeatable reference
  Play("BDEF+");
  EXPECT_EQ(TicksUntilSend(400), 1 + 2 * AutoRptDelayF);
  EXPECT_EQ(KeyCode, 52);
}

TEST_F(AutoRepeat, ArmedReleaseClearsShiftsOnce) {
  gCtrl = 1;
  Play("A+ 61");
  EXPECT_EQ(AutoShiftsCleared, 0);
  SimClearLog();
  Play("A- 1");
  EXPECT_EQ(gCtrl, 0);
  EXPECT_EQ(Keys(), "uA2");
  EXPECT_EQ(AutoShiftsCleared, 1);
}

TEST_F(AutoRepeat, SimpleModeReleaseReloadsCounter) {
  SimpleMode = 1;
  AutoRptDelay = AutoRptDelayS;
  AutoRptCnt = AutoRptDelayS;
  Play("A+ 30");
  EXPECT_EQ(AutoRptCnt, AutoRptDelayS - 29);
  Play("A- 1");
  EXPECT_EQ(Text(), "a");
  EXPECT_EQ(AutoRptCnt, AutoRptDelayS);
  EXPECT_EQ(AnyUp, 0);
  EXPECT_EQ(AKUsent, 0);  // no all-keys-up step
  EXPECT_EQ(QuickwordData, 0);
}

TEST_F(AutoRepeat, SimpleModeArmedReleaseClearsShiftsAndAutoStop) {
  SimpleMode = 1;
  AutoRptDelay = AutoRptDelayS;
  AutoRptCnt = AutoRptDelayS;
  Play("A+ 55");
  EXPECT_EQ(AutoStop, 1);
  gCtrl = 1;
  Play("A- 1");
  EXPECT_EQ(Text(), "");
  EXPECT_EQ(AutoStop, 0);
  EXPECT_EQ(gCtrl, 0);
  Play("B+ 3 B- 1");
  EXPECT_EQ(Text(), "b");
}

// ------------------------------------------------------------ demonstration

TEST_F(EngineTest, KeymimePressesAndReleasesTheSet1Keys) {
  gKeymime();
  EXPECT_EQ(Keys(), "d46 d44 d4A");
  Ticks(1);
  EXPECT_EQ(KeymimeCnt, 1);
  SimClearLog();
  Ticks(1);
  EXPECT_EQ(KeymimeCnt, 0);
  const auto lines = KeyLines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "keybd 0x46 0x00 2");
  EXPECT_EQ(lines[1], "keybd 0x44 0x00 2");
  EXPECT_EQ(lines[2], "keybd 0x4A 0x00 2");
}

TEST_F(EngineTest, KeymimeIsReadBackByTheHook) {
  InstallHook();
  ASSERT_TRUE(SimHookInstalled());
  gKeymime();
  EXPECT_EQ(gChordNow(), 1 + 2 + 8);
  Ticks(4);
  // A+B+D decided as a fast hit: p
  EXPECT_EQ(Text(), "p");
  EXPECT_TRUE(SimHookInstalled());
}

// ------------------------------------------------------------ main loop

TEST_F(EngineTest, SerialPassWaitsOnlyWhenPortIsEmpty) {
  ComMode = 1;
  EXPECT_EQ(MainLoopSerialPass(), 0);  // no port: nothing waiting, polled
  EXPECT_EQ(SimSleptMs(), 10u);
  EXPECT_EQ(SimSerialWaits(), 0u);
  ASSERT_TRUE(PlatSerialOpen("COM1"));
  const uint8_t bytes[] = {1, 253};
  SimSerialBytes(bytes, 2);
  EXPECT_EQ(MainLoopSerialPass(), 2);
  EXPECT_EQ(MainLoopSerialPass(), 2);
  EXPECT_EQ(SimSleptMs(), 10u);
  EXPECT_EQ(SimSerialWaits(), 0u);
  // the open port emptied: a wait for its next byte, no sleep
  EXPECT_EQ(MainLoopSerialPass(), 0);
  EXPECT_EQ(SimSleptMs(), 10u);
  EXPECT_EQ(SimSerialWaits(), 1u);
}

// ------------------------------------------------------------ key steps

TEST_F(EngineTest, KeyStepsKeepStateInRange) {
  // out-of-range keys are ignored
  gKeyPressStep(6);
  gKeyPressStep(-1);
  gKeyReleaseStep(9);
  EXPECT_EQ(gChordNow(), 0);
  EXPECT_EQ(ChordValue, 0);
  EXPECT_EQ(AnyUp, 0);
  // a press restarts the timer and ends an auto-repeat output
  TimerC = 40;
  AutoRpt = 1;
  gKeyPressStep(2);
  EXPECT_EQ(TimerC, 0);
  EXPECT_EQ(Cdown, 1);
  EXPECT_EQ(ChordValue, 4);
  EXPECT_EQ(AutoRpt, 0);
  AutoRpt = 1;
  gKeyReleaseStep(2);
  EXPECT_EQ(Cdown, 0);
  EXPECT_EQ(AnyUp, 1);
  EXPECT_EQ(AutoRpt, 0);
  EXPECT_EQ(KeyUpCode, 3);
}

}  // namespace
