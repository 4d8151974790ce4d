// The input-code interpreter: plane shift, the Quickword sequencer, the
// QWERTY single-key replacement, mouse packets and the Simple-mode sender.
#include "engine_fixture.h"

namespace {

// ------------------------------------------------------------ plane shift

struct PlaneCase {
  uint8_t numbers, symbols;
  int32_t ref, expected;
};

// clang-format off
const PlaneCase kPlaneCases[] = {
    {0, 0, 1, 1},     {0, 0, 41, 41},   {0, 0, 0, 0},
    {1, 0, 1, 64},    {1, 0, 30, 93},   {1, 0, 31, 31},   {1, 0, 0, 0},
    {0, 1, 1, 64},    {0, 1, 41, 104},  {0, 1, 42, 42},   {0, 1, 188, 188},
    {1, 1, 30, 30},   {1, 1, 31, 94},   {1, 1, 41, 104},  {1, 1, 42, 42},
    {1, 1, 1, 1},
};
// clang-format on

class Planes : public EngineTest, public ::testing::WithParamInterface<PlaneCase> {};

// As the cases show, the numbers plane moves references 1 to 30 up by 63 (30 becomes 93, 31 stays)
// and the symbols plane 1 to 41 (41 becomes 104, 42 stays). With both on, the shared range 1 to 30
// stays unshifted and just 31 to 41 move.
TEST_P(Planes, ShiftBy63) {
  const PlaneCase& c = GetParam();
  g123abc = c.numbers;
  gSYMB = c.symbols;
  EXPECT_EQ(gSetRef(c.ref), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, Planes, ::testing::ValuesIn(kPlaneCases));

TEST_F(EngineTest, NumbersPlaneChordTypesDigit) {
  g123abc = 1;
  Play("A+ 12 A- 1 B+ 12 B- 1 DEF+ 12 DEF- 1");
  EXPECT_EQ(Text(), "12 ");  // space is not shifted
}

// ------------------------------------------------------- Quickword sequencer

struct SeqCase {
  // QuickwordData tells where the next code goes: at 0 it passes straight through, at 2, 3 or 4 it
  // is stored in slot 1, 2 or 3. A 253 arriving at 0, 3 or 4 leads back to 2; a third chord leads
  // to 0.
  int32_t before;
  int32_t code;
  int32_t after;
  int slot;          // slot that must hold the code afterwards, 0 none
  const char* text;  // typed text, nullptr when the word sender decides
};

// clang-format off
const SeqCase kSeqCases[] = {
    {0, 253, 2, 0, ""},
    {0, 3, 0, 0, "c"},
    {2, 5, 3, 1, ""},
    {2, 253, 3, 1, ""},
    {3, 253, 2, 2, "a"},   // slot 1 holds a
    {3, 7, 4, 2, ""},
    {4, 253, 2, 3, nullptr},
    {4, 9, 0, 3, nullptr},
};
// clang-format on

class Sequencer : public EngineTest, public ::testing::WithParamInterface<SeqCase> {};

TEST_P(Sequencer, Transition) {
  const SeqCase& c = GetParam();
  QuickwordData = c.before;
  // Starting at 3 or 4 skips the codes that would have filled the earlier slots, so they are put
  // in by hand. The case of 253 at state 3 types its "a" from this 1.
  QuickwordByte[1] = 1;
  QuickwordByte[2] = 2;
  QuickwordByte[3] = 0;
  gCheckInput(c.code);
  EXPECT_EQ(QuickwordData, c.after);
  if (c.slot) {
    EXPECT_EQ(QuickwordByte[c.slot], c.code);
  }
  if (c.text) {
    EXPECT_EQ(Text(), c.text);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Sequencer, ::testing::ValuesIn(kSeqCases));

TEST_F(EngineTest, TwoChordsInOneStretchWaitForTheWord) {
  Ticks(1);  // start-up 253
  // B has been down for about 6 ticks when A is let go, which is not above the TimerMin of 8, so
  // the evaluation yields A alone and clears the timers. B needs the further ticks below to count
  // as a chord of its own.
  Play("A+ 25 B+ 5 A- 1");
  EXPECT_EQ(QuickwordData, 3);
  Play("10 B- 1");  // B's evaluation, then 253
  EXPECT_EQ(QuickwordData, 2);
  EXPECT_EQ(QuickwordByte[1], 1);
  EXPECT_EQ(QuickwordByte[2], 2);
  EXPECT_EQ(QuickwordByte[3], 253);
}

TEST_F(EngineTest, ThreeChordsInOneStretchAreTypedInOrder) {
  // each key is let go shortly after the next one goes down
  Ticks(1);
  Play("A+ 25 B+ 5 A- 1");
  EXPECT_EQ(Text(), "");
  Play("20 C+ 5 B- 1");
  EXPECT_EQ(Text(), "");
  Play("20 D+ 5 C- 1");
  EXPECT_EQ(Text(), "abc");  // at the third, all three
  // Three chords are no longer held back as a possible word: the sequencer stays at 0 until the
  // next 253, which is why d and e appear without waiting.
  EXPECT_EQ(QuickwordData, 0);
  Play("20 E+ 5 D- 1");
  EXPECT_EQ(Text(), "abcd");  // further chords pass straight through
  Play("20 E- 1");
  EXPECT_EQ(Text(), "abcde");
  EXPECT_EQ(QuickwordData, 2);  // the 253 starts the next stretch
}

TEST_F(EngineTest, EmptyStretchesHoldTheAllKeysUpCode) {
  QuickwordData = 2;
  // With no chord before it, a 253 is stored in slot 1 like a chord, so the reference 1 that
  // follows lands in slot 2.
  gCheckInput(253);
  gCheckInput(1);
  EXPECT_EQ(QuickwordData, 4);
  EXPECT_EQ(QuickwordByte[1], 253);
  EXPECT_EQ(QuickwordByte[2], 1);
  gCheckInput(253);
  EXPECT_EQ(QuickwordData, 2);

  // two empty stretches in a row: gSK(253), which taps the no-key marker
  SimClearLog();
  gCheckInput(253);
  gCheckInput(253);
  EXPECT_EQ(Keys(), "d99 u99");
  EXPECT_EQ(QuickwordData, 2);
}

TEST_F(EngineTest, OutputGoesOutInOneCallPastTheHookInPlace) {
  InstallHook();
  SimClearLog();
  // The counters are compared as differences, and the first reading comes after InstallHook so
  // that its own installation does not count.
  const SimCallCounts before = SimCounts();
  gCheckInput(3);
  // Flag 0 is key down and 2 is key up; both events leave in the single injection counted below.
  EXPECT_EQ(SimLogText(), "keybd 0x43 0x00 0\nkeybd 0x43 0x00 2\n");
  EXPECT_EQ(SimTypedText(SimLayout::US), "c");
  EXPECT_TRUE(SimHookInstalled());
  const SimCallCounts after = SimCounts();
  EXPECT_EQ(after.injections - before.injections, 1u);
  EXPECT_EQ(after.hookInstalls - before.hookInstalls, 0u);
  EXPECT_EQ(after.hookRemovals - before.hookRemovals, 0u);
}

// --------------------------------------------------- QWERTY replacement

struct QwertyCase {
  int32_t ref;
  const char* text;
};

// clang-format off
const QwertyCase kQwertyCases[] = {
    {1, "f"}, {2, "d"}, {3, "s"}, {4, "j"}, {5, "k"}, {6, "l"},
    {7, "g"}, {15, "o"}, {50, " "},
};
// clang-format on

class Qwerty : public EngineTest, public ::testing::WithParamInterface<QwertyCase> {};

// References 1 to 6, the single chord keys A to F, become the PC letters these keys sit on, F D S
// J K L. Chords of several keys, such as 7 (g) and 15 (o), keep their own letter.
TEST_P(Qwerty, SingleKeyTypesItsPcLetter) {
  QwertyMode = 1;
  QuickwordData = 2;
  gCheckInput(GetParam().ref);
  gCheckInput(253);
  EXPECT_EQ(Text(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, Qwerty, ::testing::ValuesIn(kQwertyCases));

TEST_F(EngineTest, QwertyReplacementThroughChords) {
  QwertyMode = 1;
  Ticks(1);
  // The tick before has armed the sequencer, so each chord waits in slot 1 until the 253 of its
  // stretch: F gives l, A+B stays o, A gives f.
  Play("F+ 12 F- 1 AB+ 12 AB- 1 A+ 12 A- 1");
  EXPECT_EQ(Text(), "lof");
}

TEST_F(EngineTest, QwertyReplacementOffInMouseMode) {
  QwertyMode = 1;
  gMouseMode = 1;
  QuickwordData = 2;
  gCheckInput(1);
  gCheckInput(253);
  // Still 1 and not 6, the reference of f.
  EXPECT_EQ(QuickwordByte[1], 1);
  EXPECT_EQ(KeyLines().size(), 0u);  // the mouse mode took it
}

TEST_F(EngineTest, QwertyReplacementNeedsQwertyMode) {
  QuickwordData = 2;
  gCheckInput(1);
  gCheckInput(253);
  EXPECT_EQ(Text(), "a");
}

// ------------------------------------------------------------ mouse packets

class MousePacket : public EngineTest {
 protected:
  static size_t MouseLines() { return LogLines("mouse ").size(); }
  static void Feed(std::initializer_list<int32_t> codes) {
    for (int32_t c : codes) gCheckInput(c);
  }
};

TEST_F(MousePacket, CollectsFourCodesAndSendsOnce) {
  QuickwordData = 2;
  MouseIRdata = 1;
  // The four data codes must not reach the sequencer, where 10 or 20 would be taken for
  // references.
  Feed({128, 10, 20, 30, 40});
  EXPECT_EQ(MouseLines(), 0u);
  EXPECT_EQ(QuickwordData, 2);  // nothing reached the output path yet
  Feed({255});
  EXPECT_EQ(MouseByte[1], 10);
  EXPECT_EQ(MouseByte[2], 20);
  EXPECT_EQ(MouseByte[3], 30);
  EXPECT_EQ(MouseByte[4], 40);
  EXPECT_EQ(MouseLines(), 1u);
  EXPECT_EQ(MouseData, 0);
  EXPECT_EQ(MouseIRdata, 0);
  // the end code goes through the output path
  EXPECT_EQ(QuickwordData, 3);
  EXPECT_EQ(QuickwordByte[1], 255);
}

TEST_F(MousePacket, StartCodeRestartsPacket) {
  QuickwordData = 2;
  // The second 128 comes where the third data code is due. It is not stored but starts the
  // collection over, so 1 and 2 overwrite 10 and 20.
  Feed({128, 10, 20, 128, 1, 2, 3, 4, 255});
  EXPECT_EQ(MouseByte[1], 1);
  EXPECT_EQ(MouseByte[2], 2);
  EXPECT_EQ(MouseByte[3], 3);
  EXPECT_EQ(MouseByte[4], 4);
  EXPECT_EQ(MouseLines(), 1u);
  EXPECT_EQ(QuickwordByte[1], 255);
}

TEST_F(MousePacket, WrongSixthCodeDropsPacket) {
  QuickwordData = 2;
  // With 7 in place of the closing 255, MouseData still returns to 0, so the collection does not
  // stay half open.
  Feed({128, 1, 2, 3, 4, 7});
  EXPECT_EQ(MouseLines(), 0u);
  EXPECT_EQ(MouseData, 0);
  EXPECT_EQ(QuickwordData, 3);
  EXPECT_EQ(QuickwordByte[1], 7);  // handled as an ordinary code
}

// ------------------------------------------------------------ key sets

struct SetCase {
  int32_t set;
  bool sends;
};

const SetCase kSetCases[] = {
    {1, true}, {2, true}, {3, true},  {4, true},  {5, true},   {6, true},
    {7, true}, {9, true}, {0, false}, {8, false}, {10, false}, {-1, false},
};

class KeySets : public EngineTest, public ::testing::WithParamInterface<SetCase> {};

TEST_P(KeySets, OnlyKnownSetsSend) {
  QwertySet = GetParam().set;
  gSK2(3);
  EXPECT_EQ(Text(), GetParam().sends ? "c" : "");
  // An unknown set also leaves KeyCode at 0, so the reference is not recorded as sent.
  EXPECT_EQ(KeyCode, GetParam().sends ? 3 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, KeySets, ::testing::ValuesIn(kSetCases));

TEST_F(EngineTest, Sk2DropsReferenceZeroAndStoresKey) {
  ChordValue = 5;
  gSK2(0);
  // Reference 0 is dropped before ChordValue is cleared; the real reference below does clear it.
  EXPECT_EQ(ChordValue, 5);
  EXPECT_EQ(KeyLines().size(), 0u);
  g123abc = 1;
  gSK2(1);
  // KeyCode holds the reference after the plane shift, 1 + 63 = 64.
  EXPECT_EQ(KeyCode, 64);
  EXPECT_EQ(ChordValue, 0);
  EXPECT_EQ(Text(), "1");
}

// ------------------------------------------------------- Simple TEST mode

struct TestFilterCase {
  int32_t ref;
  bool typed;
};

const TestFilterCase kTestFilterCases[] = {
    {1, true}, {30, true}, {46, true}, {50, true}, {31, false}, {45, false}, {188, false},
};

class TestFilter : public EngineTest, public ::testing::WithParamInterface<TestFilterCase> {};

TEST_P(TestFilter, OnlyLettersBackspaceAndSpace) {
  SimpleMode = 1;
  TestMode = 1;
  KeyUpCode = GetParam().ref;
  ChordValue = 7;
  // gSK1 takes its reference from KeyUpCode, which gKeyReleaseStep sets in normal use.
  gSK1();
  EXPECT_EQ(KeyCode, GetParam().typed ? GetParam().ref : 0);
  // Cleared for a rejected reference too, so a refused chord leaves nothing behind for the next
  // release.
  EXPECT_EQ(ChordValue, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, TestFilter, ::testing::ValuesIn(kTestFilterCases));

TEST_F(EngineTest, TestFilterLeavesAutoStop) {
  SimpleMode = 1;
  TestMode = 1;
  AutoStop = 1;
  KeyUpCode = 31;
  gSK1();
  EXPECT_EQ(AutoStop, 1);  // rejected: not cleared though no key is down
  KeyUpCode = 1;
  gSK1();
  EXPECT_EQ(AutoStop, 0);  // accepted but held back, then cleared
  EXPECT_EQ(KeyCode, 0);
}

TEST_F(EngineTest, TestModeThroughChords) {
  SimpleMode = 1;
  TestMode = 1;
  // No ticks are needed, since Simple mode sends inside the release step. DEF- lets go of three
  // keys but types one space: the first release sends the chord and clears ChordValue.
  Play("BF+ BF- A+ A- DEF+ DEF- B+ B-");
  EXPECT_EQ(Text(), "a b");
}

TEST_F(EngineTest, Sk1DoesNothingInFullMode) {
  KeyUpCode = 1;
  ChordValue = 1;
  // Full mode sends its chords from the evaluation in the tick, so here gSK1 must leave ChordValue
  // alone.
  gSK1();
  EXPECT_EQ(ChordValue, 1);
  EXPECT_EQ(KeyCode, 0);
}

TEST_F(EngineTest, Sk1ClearsAutoStopOnlyWhenNoKeyIsDown) {
  SimpleMode = 1;
  AutoStop = 1;
  // A is still down after B-, so the release is held back and AutoStop remains set; the last key
  // up then clears it without typing.
  Play("A+ B+ B-");
  EXPECT_EQ(AutoStop, 1);
  Play("A-");
  EXPECT_EQ(AutoStop, 0);
  EXPECT_EQ(Text(), "");
}

}  // namespace
