// The shift and mode state machine, driven by chords through the keyboard
// hook (and by the references that only the serial keyboard or the word
// sender produce), checked through the key events, the status texts and
// the chart requests.
#include "tests/hook_fixture.h"

namespace {

using Shifts = HookTest;

// A logged key event is virtual key, scan code and flags. In the flags 1 marks an extended key and
// 2 a release, so 1 followed by 3 is one press and release of Caps Lock (0x14).
const std::vector<std::string> kCapsToggle = {"keybd 0x14 0x45 1", "keybd 0x14 0x45 3"};

// One chord walks through three states. The first press sends no key, the second trades the armed
// Shift for Caps Lock, the third toggles Caps Lock back and restores the layout text.
TEST_F(Shifts, ThreeShiftChordsArmShiftThenCapsThenNothing) {
  Chord(kChordShift);
  EXPECT_EQ(gShift, 1);
  EXPECT_EQ(SimStatus(0), " Shift: SHIFT   ");
  EXPECT_TRUE(Keys().empty());

  SimClearLog();
  Chord(kChordShift);
  EXPECT_EQ(Keys(), kCapsToggle);
  EXPECT_TRUE(SimToggle(0x14));
  EXPECT_EQ(gShift, 0);
  EXPECT_EQ(gCAPS, 1);
  EXPECT_EQ(SimStatus(0), " Shift: CAPS  ");

  SimClearLog();
  Chord(kChordShift);
  EXPECT_EQ(Keys(), kCapsToggle);  // Caps Lock is on already: only the off toggle
  EXPECT_FALSE(SimToggle(0x14));
  EXPECT_EQ(gCAPS, 0);
  EXPECT_EQ(SimStatus(0), kLayoutText);
}

TEST_F(Shifts, CapsUntilSpaceShowsItsTextAndEndsAtTheSpace) {
  // SpaceShift is set before the chords because the second one reads it when Caps Lock comes on
  // and then adds the CAPS>Space text.
  SpaceShift = 1;
  Chord(kChordShift);
  Chord(kChordShift);
  std::vector<std::string> st = LogLines("status 0");
  // The plain CAPS text is written first and overwritten at once, so the last two entries are
  // compared. The size check must stop the test here, or the index size - 2 would wrap around.
  ASSERT_GE(st.size(), 2u);
  EXPECT_EQ(st[st.size() - 2], "status 0 \" Shift: CAPS  \"");
  EXPECT_EQ(st.back(), "status 0 \" Shift: CAPS>Space  \"");
  ASSERT_TRUE(SimToggle(0x14));
  SimClearLog();
  Chord(8 | 16 | 32);  // space
  EXPECT_FALSE(SimToggle(0x14));
  EXPECT_EQ(gCAPS, 0);
  EXPECT_EQ(SpaceShift, 0);
  std::vector<std::string> k = Keys();
  // Two events switch Caps Lock off and two type the space. The space has to come last, at index 2
  // and 3.
  ASSERT_EQ(k.size(), 4u);
  EXPECT_EQ(k[2], "keybd 0x20 0x00 0");  // the space still goes out, after Caps Lock
  EXPECT_EQ(SimStatus(0), kLayoutText);
}

// With Shift armed, an arrow key marks text instead of using the Shift up: gShift stays 1 and
// Painting becomes 1. The next Shift chord then ends the marking, where it would otherwise go on
// to Caps Lock.
TEST_F(Shifts, ShiftRightRightShiftSelectsAndLeavesCapsOff) {
  Chord(kChordShift);
  SimClearLog();
  Chord(kChordRight);
  Chord(kChordRight);
  // Shift is pressed and released around each arrow key, not held from one to the next, so two
  // arrows give this group of four twice.
  const std::vector<std::string> shiftRight = {"keybd 0x10 0x00 0", "keybd 0x27 0x00 0",
                                               "keybd 0x27 0x00 2", "keybd 0x10 0x00 2"};
  std::vector<std::string> twice = shiftRight;
  twice.insert(twice.end(), shiftRight.begin(), shiftRight.end());
  EXPECT_EQ(Keys(), twice);
  EXPECT_EQ(Painting, 1);
  EXPECT_EQ(gShift, 1);
  SimClearLog();
  Chord(kChordShift);
  EXPECT_TRUE(Keys().empty());
  EXPECT_EQ(Painting, 0);
  EXPECT_EQ(gShift, 0);
  EXPECT_EQ(gCAPS, 0);
  EXPECT_FALSE(SimToggle(0x14));
  EXPECT_EQ(SimStatus(0), kLayoutText);
}

TEST_F(Shifts, PunctuationUnderShiftOrCtrlIsConsumedAndKeepsTheState) {
  Chord(kChordShift);
  SimClearLog();
  Chord(kChordFullStop);
  EXPECT_TRUE(Keys().empty());
  EXPECT_EQ(gShift, 1);
  // Shift is still armed after the full stop, so it takes two chords to get rid of it: one to CAPS
  // and one to nothing. Ctrl is then tested alone.
  Chord(kChordShift);
  Chord(kChordShift);  // CAPS off again
  Chord(kChordCtrl);
  SimClearLog();
  Chord(kChordFullStop);
  EXPECT_TRUE(Keys().empty());
  EXPECT_EQ(gCtrl, 1);
}

// The Ctrl chord only arms the state. The left Ctrl (0xA2) goes down with the next letter and up
// right after it, which also ends the state.
TEST_F(Shifts, CtrlThenCTypesCtrlCAndReleasesTheLeftCtrl) {
  Chord(kChordCtrl);
  EXPECT_EQ(gCtrl, 1);
  EXPECT_EQ(SimStatus(0), " Shift:  Ctrl  ");
  EXPECT_TRUE(Keys().empty());
  Chord(kChordC);
  EXPECT_EQ(Keys(), (std::vector<std::string>{"keybd 0xA2 0x00 0", "keybd 0x43 0x00 0",
                                              "keybd 0x43 0x00 2", "keybd 0xA2 0x00 2"}));
  EXPECT_EQ(gCtrl, 0);
  EXPECT_EQ(SimStatus(0), kLayoutText);
  ExpectNoModifierHeld();
}

// Arming Alt taps the Alt key at once, and 123 taps it a second time while it switches the
// language. The 123 chord is used up by this, so number mode stays off.
TEST_F(Shifts, AltThen123SwitchesTheLanguageBothWays) {
  Language = 1;
  NativeLang = 2;
  const std::vector<std::string> altTap = {"keybd 0x12 0x00 0", "keybd 0x12 0x00 2"};
  // Two rounds bring the language back to where it began: 1 to 2, then 2 to 1.
  for (int round = 0; round < 2; ++round) {
    SimClearLog();
    Chord(kChordAlt);
    EXPECT_EQ(Keys(), altTap);
    EXPECT_EQ(SimStatus(0), " Shift:  Alt  ");
    SimClearLog();
    Chord(kChord123);
    EXPECT_EQ(Keys(), altTap);
    EXPECT_EQ(gAlt, 0);
    EXPECT_EQ(g123abc, 0);
    EXPECT_EQ(SimStatus(0), kLayoutText);
  }
  // English -> Finnish -> English, shown in part 1 each time.
  EXPECT_EQ(Language, 1);
  EXPECT_EQ(SimStatus(1), " Lang: English");
  // The log was last cleared before the final 123 chord, so just the return to English is left in
  // it.
  std::vector<std::string> st = LogLines("status 1");
  EXPECT_EQ(st, (std::vector<std::string>{"status 1 \" Lang: English\""}));
}

TEST_F(Shifts, AltThen123FromEnglishShowsTheNativeLanguage) {
  Language = 1;
  NativeLang = 2;
  Chord(kChordAlt);
  Chord(kChord123);
  EXPECT_EQ(Language, 2);
  EXPECT_EQ(SimStatus(1), " Lang: Finnish");
}

// In this mode the letter G gives F10 (0x79). The mode lasts for one key, and its end asks for
// chart 2 and restores the layout text.
TEST_F(Shifts, FunctionKeyModeThenGTypesF10AndEnds) {
  Type(242);
  EXPECT_EQ(SimStatus(0), " Shift: F1-F12");
  SimClearLog();
  Chord(kChordG);
  EXPECT_EQ(Keys(), (std::vector<std::string>{"keybd 0x79 0x00 0", "keybd 0x79 0x00 2"}));
  EXPECT_EQ(gFUNC, 0);
  EXPECT_EQ(BmpSelectTEMP, 2);
  EXPECT_EQ(SimStatus(0), kLayoutText);

  // With Alt armed as well: Alt + F10.
  Chord(kChordAlt);
  Type(242);
  // Clearing here drops the tap that arming Alt sent, so the Alt events below belong to F10 alone.
  SimClearLog();
  Chord(kChordG);
  EXPECT_EQ(Keys(), (std::vector<std::string>{"keybd 0x12 0x00 0", "keybd 0x79 0x00 0",
                                              "keybd 0x79 0x00 2", "keybd 0x12 0x00 2"}));
  EXPECT_EQ(gAlt, 0);
  ExpectNoModifierHeld();
}

// A letter without a function key is typed as itself, yet it still ends the mode.
TEST_F(Shifts, FunctionKeyModePassesOtherLetters) {
  Type(242);
  SimClearLog();
  Chord(48);  // k (reference 11) has no function key
  EXPECT_EQ(Keys(), (std::vector<std::string>{"keybd 0x4B 0x00 0", "keybd 0x4B 0x00 2"}));
  EXPECT_EQ(gFUNC, 0);
}

// Each Esc undoes one thing. The first leaves SYMB and sets gESC, the second clears gESC, and just
// the third sends a real Esc key (0x1B).
TEST_F(Shifts, SymbThenEscThreeTimes) {
  Chord(kChordSymb);
  EXPECT_EQ(gSYMB, 1);
  EXPECT_EQ(BmpSelectTEMP, 3);
  EXPECT_EQ(SimStatus(0), " Shift: SYMB  ");
  SimClearLog();
  Chord(kChordEsc);
  EXPECT_TRUE(Keys().empty());
  EXPECT_EQ(gSYMB, 0);
  EXPECT_EQ(gESC, 1);
  EXPECT_EQ(BmpSelectTEMP, 2);
  EXPECT_EQ(SimStatus(0), kLayoutText);
  Chord(kChordEsc);
  EXPECT_TRUE(Keys().empty());
  EXPECT_EQ(gESC, 0);
  Chord(kChordEsc);
  EXPECT_EQ(Keys(), (std::vector<std::string>{"keybd 0x1B 0x00 0", "keybd 0x1B 0x00 2"}));
}

TEST_F(Shifts, SymbThenUpOrDownTurnsTheWheelOnceAndEndsSymb) {
  Chord(kChordSymb);
  SimClearLog();
  Chord(kChordUp);
  // 0x0800 is the wheel event and 120 one notch up; Down gives -120. SYMB ends after one turn, so
  // it has to be armed again for the second direction.
  EXPECT_EQ(LogLines("mouse"), (std::vector<std::string>{"mouse 0x0800 0 0 120"}));
  EXPECT_TRUE(Keys().empty());
  EXPECT_EQ(gSYMB, 0);
  EXPECT_EQ(BmpSelectTEMP, 2);
  EXPECT_EQ(SimStatus(0), kLayoutText);
  Chord(kChordSymb);
  SimClearLog();
  Chord(4 | 32);  // Down
  EXPECT_EQ(LogLines("mouse"), (std::vector<std::string>{"mouse 0x0800 0 0 -120"}));
}

TEST_F(Shifts, SymbWithAHeldUpKeepsScrolling) {
  Chord(kChordSymb);
  SimClearLog();
  Chord(kChordUp, 250);
  // A lower bound keeps the test independent of the exact repeat rate.
  EXPECT_GE(LogLines("mouse").size(), 3u);
  for (const std::string& l : LogLines("mouse")) EXPECT_EQ(l, "mouse 0x0800 0 0 120");
  EXPECT_EQ(gSYMB, 0);  // ended when the held chord was let go
  EXPECT_TRUE(Keys().empty());
}

TEST_F(Shifts, AutoRepeatOfCtrlRightTypesPlainRightKeys) {
  // Not repeated: the Ctrl comes from the state machine.
  Chord(kChordCtrlRight);
  EXPECT_EQ(Keys(), (std::vector<std::string>{"keybd 0xA2 0x00 0", "keybd 0x27 0x00 0",
                                              "keybd 0x27 0x00 2", "keybd 0xA2 0x00 2"}));
  SimClearLog();
  Chord(kChordCtrlRight, 250);
  std::vector<std::string> k = Keys();
  // Six events are three presses of Right, enough to show that the hold did repeat.
  ASSERT_GE(k.size(), 6u);
  // Even entries must be presses and odd ones releases of 0x27, so a single Ctrl event among them
  // fails the test.
  for (size_t i = 0; i < k.size(); ++i)
    EXPECT_EQ(k[i], i % 2 ? "keybd 0x27 0x00 2" : "keybd 0x27 0x00 0") << i;
  EXPECT_EQ(gCtrl, 0);
  ExpectNoModifierHeld();
}

// An armed Shift turns 123 into the switch for the mouse mode and is used up by it. Leaving takes
// a plain 123.
TEST_F(Shifts, ShiftThen123EntersAndLeavesTheMouseMode) {
  Chord(kChordShift);
  Chord(kChord123);
  EXPECT_EQ(gMouseMode, 1);
  EXPECT_EQ(gShift, 0);
  EXPECT_EQ(BmpSelectTEMP, 6);
  EXPECT_EQ(SimStatus(0), "Mode: VEXA Mouse ");
  Chord(kChord123);
  EXPECT_EQ(gMouseMode, 0);
  EXPECT_EQ(BmpSelectTEMP, 2);
  EXPECT_EQ(SimStatus(0), kLayoutText);
}

TEST_F(Shifts, NumberModeLocksAndEndsAtASpaceWhenAsked) {
  Chord(kChord123);
  EXPECT_EQ(g123abc, 1);
  EXPECT_EQ(BmpSelectTEMP, 4);
  EXPECT_EQ(SimStatus(0), " Mode: 123  ");
  Chord(1);  // digit 1
  Chord(2);  // digit 2
  EXPECT_EQ(g123abc, 1);
  // Set after the digits, which show that number mode locks. With Space123 at 1 the next space
  // ends the mode, is typed as well, and clears the request.
  Space123 = 1;
  Chord(8 | 16 | 32);  // space
  EXPECT_EQ(g123abc, 0);
  EXPECT_EQ(Space123, 0);
  EXPECT_EQ(BmpSelectTEMP, 4);  // the chart stays
  EXPECT_EQ(SimStatus(0), kLayoutText);
  EXPECT_EQ(SimTypedText(kLayout), "12 ");
}

TEST_F(Shifts, The123ChordClearsTheEscMarker) {
  Chord(kChordSymb);
  Chord(kChordEsc);
  ASSERT_EQ(gESC, 1);
  Chord(kChord123);
  EXPECT_EQ(gESC, 0);
  EXPECT_EQ(g123abc, 1);
}

// --------------------------------------------- the references of each state

struct StateCase {
  // Equal numbers mean that one reference toggles the state. Where they differ, off is on + 128,
  // such as 59 and 187.
  int32_t on, off;  // references that arm and disarm
  // Points at the live global, so the test reads the state as it is after each reference.
  uint8_t* flag;
  const char* text;  // status part 0 when armed, nullptr: untouched
  // The exact key events of arming and disarming; an empty list demands that none are sent.
  std::vector<std::string> keysOn, keysOff;
  bool oneShot;  // ended by the next typed key
};

class StateRefs : public HookTest, public ::testing::WithParamInterface<StateCase> {};

// Runs a row twice: arm and disarm by reference, then arm again and type a letter to see whether
// the state survives it.
TEST_P(StateRefs, ArmShowDisarmRestore) {
  const StateCase& c = GetParam();
  SimClearLog();
  Type(c.on);
  EXPECT_EQ(*c.flag, 1);
  EXPECT_EQ(SimStatus(0), c.text ? c.text : kLayoutText);
  // A row without a text must leave the status bar alone, not just show the same text again.
  if (!c.text) {
    EXPECT_TRUE(LogLines("status").empty());
  }
  EXPECT_EQ(Keys(), c.keysOn);
  SimClearLog();
  Type(c.off);
  EXPECT_EQ(*c.flag, 0);
  EXPECT_EQ(Keys(), c.keysOff);
  EXPECT_EQ(SimStatus(0), kLayoutText);
  ExpectNoModifierHeld();

  // A typed key ends the one-shot states and leaves the locking ones.
  Type(c.on);
  Type(24);  // x
  EXPECT_EQ(*c.flag, c.oneShot ? 0 : 1);
  if (c.oneShot) {
    EXPECT_EQ(SimStatus(0), kLayoutText);
  }
  // Locking states are still on here. The hook goes out before the shifts are cleared, the order
  // the shut-down uses.
  UnInstallHook();
  ClearShifts();
  ExpectNoModifierHeld();
}

const std::vector<std::string> kNone;
const std::vector<std::string> kAltTap = {"keybd 0x12 0x00 0", "keybd 0x12 0x00 2"};

// The rows pair some states with two ways out. Ctrl armed by 62 ends silently with 62, while 190
// also sends a release of the left Ctrl. The last column is false for CAPS, Num Lock, Scroll Lock
// and 123, which outlive a typed key.
INSTANTIATE_TEST_SUITE_P(
    Table, StateRefs,
    ::testing::Values(
        StateCase{242, 242, &gFUNC, " Shift: F1-F12", kNone, kNone, true},
        StateCase{243, 243, &gSPE, " Shift: SPECIAL", kNone, kNone, true},
        StateCase{245,
                  245,
                  &gWIN,
                  nullptr,
                  {"keybd 0x5D 0x00 0", "keybd 0x5D 0x00 2"},
                  {"keybd 0x5D 0x00 2"},
                  true},
        StateCase{244,
                  244,
                  &gWIN,
                  nullptr,
                  {"keybd 0x5B 0x00 0", "keybd 0x5B 0x00 2"},
                  {"keybd 0x5B 0x00 2"},
                  true},
        StateCase{60, 60, &gSYMB, " Shift: SYMB  ", kNone, kNone, true},
        StateCase{59, 187, &gShift, " Shift: SHIFT   ", kNone, kNone, true},
        StateCase{62, 62, &gCtrl, " Shift:  Ctrl  ", kNone, kNone, true},
        StateCase{62, 190, &gCtrl, " Shift:  Ctrl  ", kNone, {"keybd 0xA2 0x00 2"}, true},
        StateCase{63, 63, &gAlt, " Shift:  Alt  ", kAltTap, kAltTap, true},
        StateCase{63, 191, &gAlt, " Shift:  Alt  ", kAltTap, kAltTap, true},
        StateCase{118, 118, &gAltGr, " Shift:  AltGr  ", kNone, kNone, true},
        StateCase{118, 246, &gAltGr, " Shift:  AltGr  ", kNone, {"keybd 0x41 0x00 2"}, true},
        StateCase{119, 247, &gCAPS, " Shift:  CAPS  ", kCapsToggle, kCapsToggle, false},
        StateCase{120,
                  248,
                  &gNumLock,
                  " Num Lock ON ",
                  {"keybd 0x90 0x45 1", "keybd 0x90 0x45 3"},
                  {"keybd 0x90 0x45 1", "keybd 0x90 0x45 3"},
                  false},
        StateCase{124,
                  252,
                  &gScroll,
                  " Scroll Lock ON",
                  {"keybd 0x91 0x45 1", "keybd 0x91 0x45 3"},
                  {"keybd 0x91 0x45 1", "keybd 0x91 0x45 3"},
                  false},
        StateCase{61, 61, &g123abc, " Mode: 123  ", kNone, kNone, false}));

TEST_F(Shifts, ReferenceWithoutAKeyIsConsumedAndChangesNoState) {
  Chord(kChordShift);
  Chord(kChordCtrl);
  SimClearLog();
  // 255 has no key. It counts as handled, and the armed Shift and Ctrl wait for the next real key.
  Type(255);
  EXPECT_TRUE(Keys().empty());
  EXPECT_TRUE(LogLines("status").empty());
  EXPECT_EQ(gShift, 1);
  EXPECT_EQ(gCtrl, 1);
  // Codes outside the tables count as having no key.
  EXPECT_EQ(gCheckShifts(300), 1);
  EXPECT_EQ(gCheckShifts(-1), 1);
  EXPECT_EQ(pcKeyCode, 0);
}

TEST_F(Shifts, ShiftsOffLeavesLockingStatesAndPainting) {
  Type(119);
  Type(120);
  Type(124);
  Chord(kChord123);
  Painting = 1;
  SpaceShift = 1;
  Space123 = 1;
  gShiftsOFF();
  // Four flags of 1 each: a sum of 4 means that none of the locking states was dropped.
  EXPECT_EQ(gCAPS + gNumLock + gScroll + g123abc, 4);
  EXPECT_EQ(Painting, 1);
  EXPECT_EQ(SpaceShift, 1);
  EXPECT_EQ(Space123, 1);
}

}  // namespace
