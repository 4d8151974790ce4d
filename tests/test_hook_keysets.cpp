// The keyboard hook: key sets, the off switch, HQ mode, G/H as mouse
// buttons, system-key messages, Simple-mode typing and the installation.
#include "tests/hook_fixture.h"

namespace {

using HookSet1 = HookTest;

TEST_F(HookSet1, FAndJTogetherTypeChordADAndNeitherReachesTheApp) {
  Down('F');
  Down('J');
  Ticks(12);
  Up('F');
  Up('J');
  Ticks(3);
  // Chord A+D is Up.
  EXPECT_EQ(Keys(), (std::vector<std::string>{"keybd 0x26 0x00 0", "keybd 0x26 0x00 2"}));
  EXPECT_EQ(LogLines("pass").size(), 0u);
  EXPECT_EQ(SimTypedText(kLayout), "<Up>");
  EXPECT_EQ(VexaON, 1);
  EXPECT_TRUE(SimHookInstalled());
}

TEST_F(HookSet1, OtherLetterSwitchesOffAndEscSwitchesBackOn) {
  Down('F');  // a chord key is down when the off switch comes
  Down('X');
  EXPECT_EQ(VexaON, 0);
  EXPECT_EQ(SimStatus(0), "   VEXA is OFF   ");
  EXPECT_EQ(SimStatus(1), "  Press Esc key! ");
  EXPECT_EQ(Adown, 0);
  EXPECT_EQ(AllUp, 1);
  EXPECT_EQ(AnyUp, 0);
  Up('X');
  Up('F');  // passes now: chord input is off
  Tap('F');
  Ticks(3);
  EXPECT_EQ(Keys().size(), 0u) << "the dropped chord key typed something";
  EXPECT_EQ(SimTypedText(kLayout), "xf");

  Tap(27);
  EXPECT_EQ(VexaON, 1);
  EXPECT_EQ(SimStatus(0), kLayoutText);
  EXPECT_EQ(SimStatus(1), " Lang: Finnish");
  EXPECT_EQ(LogCount("pass down 0x1B"), 1u);  // Esc reaches the application
  SimClearLog();
  Down('F');
  EXPECT_EQ(Adown, 1);
  EXPECT_EQ(LogLines("pass").size(), 0u);
}

TEST_F(HookSet1, SHeldAndQEntersHqModeUntilEsc) {
  Down('S');
  Down('Q');
  EXPECT_EQ(HQ, 1);
  EXPECT_EQ(LogCount("pass down 0x51"), 1u);
  EXPECT_EQ(Cdown, 0);
  // Later keys all pass, chord keys included, and show the HQ notice.
  Up('Q');
  Up('S');
  Tap('F');
  Tap('G');
  EXPECT_EQ(SimStatus(1), "HQ L mode - Esc!");
  EXPECT_EQ(Adown, 0);
  EXPECT_EQ(LogLines("mouse").size(), 0u);
  EXPECT_EQ(SimTypedText(kLayout), "qfg");
  Tap(27);
  EXPECT_EQ(HQ, 0);
  EXPECT_EQ(VexaON, 1);
  EXPECT_EQ(SimStatus(1), " Lang: Finnish");
  Down('F');
  EXPECT_EQ(Adown, 1);
}

TEST_F(HookSet1, QWithoutTheHqKeyOnlySwitchesOff) {
  Down('D');  // chord key B, not the HQ key C
  Down('Q');
  EXPECT_EQ(VexaON, 0);
  EXPECT_EQ(HQ, 0);
}

TEST_F(HookSet1, QwertyModePassesOtherLettersAndGHButKeepsChordKeys) {
  QwertyMode = 1;
  for (uint32_t vk : {uint32_t('X'), uint32_t('G'), uint32_t('H'), 0x12u}) Tap(vk);
  EXPECT_EQ(VexaON, 1);
  EXPECT_EQ(LogLines("mouse").size(), 0u);
  EXPECT_EQ(LogLines("pass").size(), 8u);
  for (uint32_t vk : kKeySet1) {
    SimClearLog();
    Down(vk);
    EXPECT_EQ(LogLines("pass").size(), 0u) << vk;
    Up(vk);
  }
}

TEST_F(HookSet1, GHeldPressesTheLeftButtonOncePerHold) {
  Down('G');
  Down('G');  // the system's key repeats
  Down('G');
  Up('G');
  Down('H');
  Down('H');
  Up('H');
  EXPECT_EQ(LogLines("mouse"),
            (std::vector<std::string>{"mouse 0x0002 0 0 0", "mouse 0x0004 0 0 0",
                                      "mouse 0x0008 0 0 0", "mouse 0x0010 0 0 0"}));
  EXPECT_EQ(LogLines("pass").size(), 0u);
  EXPECT_EQ(VexaON, 1);
}

// A mouse button held by G must not stay down when another key switches
// chord input off: G's release then passes to the application.
TEST_F(HookSet1, OffSwitchLetsGoOfAButtonHeldByG) {
  Down('G');
  Down('H');
  Down('X');
  Up('G');
  Up('H');
  EXPECT_EQ(LogLines("mouse"),
            (std::vector<std::string>{"mouse 0x0002 0 0 0", "mouse 0x0008 0 0 0",
                                      "mouse 0x0004 0 0 0", "mouse 0x0010 0 0 0"}));
  EXPECT_EQ(mLdown, 0);
  EXPECT_EQ(mRdown, 0);
  // After Esc a new hold presses the button again.
  Tap(27);
  SimClearLog();
  Down('G');
  EXPECT_EQ(LogLines("mouse"), (std::vector<std::string>{"mouse 0x0002 0 0 0"}));
}

// With the option G and H are ordinary keys: the first switches chord
// input off like every other key and both type their letters; in the
// other key sets and in the QWERTY mode they are what they always were.
TEST_F(HookSet1, GAndHAsLettersWorkTheOffSwitchAndTypeTheirLetters) {
  SetGhLetters(true);
  Tap('H');
  EXPECT_EQ(VexaON, 0);
  EXPECT_EQ(SimStatus(0), "   VEXA is OFF   ");
  Tap('E');
  Tap('G');
  EXPECT_TRUE(LogLines("mouse").empty());
  EXPECT_EQ(SimTypedText(kLayout), "heg");
  // Esc: chord input on, and the chord keys type chords again
  Tap(27);
  Down('G');
  EXPECT_EQ(VexaON, 0);
  EXPECT_TRUE(LogLines("mouse").empty());
}

// Turning the option on while G holds the left button lets go of it: the
// key's release would go past the click code from then on.
TEST_F(HookSet1, GAndHBecomingLettersLetGoOfAButtonTheyHold) {
  Down('G');
  ASSERT_EQ(mLdown, 1);
  SetGhLetters(true);
  EXPECT_EQ(mLdown, 0);
  EXPECT_EQ(LogLines("mouse"),
            (std::vector<std::string>{"mouse 0x0002 0 0 0", "mouse 0x0004 0 0 0"}));
  Up('G');  // works the off switch now, and goes on
  EXPECT_EQ(LogLines("mouse").size(), 2u);
  // and back: G is the left button again
  Tap(27);
  SetGhLetters(false);
  SimClearLog();
  Down('G');
  EXPECT_EQ(LogLines("mouse"), (std::vector<std::string>{"mouse 0x0002 0 0 0"}));
  EXPECT_EQ(VexaON, 1);
}

TEST_F(HookSet1, NoKeyMarker153PassesWithoutSwitchingOff) {
  Tap(153);
  EXPECT_EQ(VexaON, 1);
  EXPECT_EQ(LogCount("pass down 0x99"), 1u);
  EXPECT_EQ(SimStatus(0), kLayoutText);
}

TEST_F(HookSet1, AltSwitchesChordInputOff) {
  Down(0x12);
  EXPECT_EQ(VexaON, 0);
  EXPECT_EQ(LogCount("pass down 0x12"), 1u);
}

// The off switch lets go of the mouse mode's held modifiers.
TEST_F(HookSet1, OffSwitchReleasesMouseModifiers) {
  Chord(kChordShift);
  Chord(kChord123);
  ASSERT_EQ(gMouseMode, 1);
  Chord(kChordShift);  // mouse Shift held
  Chord(kChordCtrl);   // mouse Ctrl held
  ASSERT_TRUE(SimKeyHeld(0x10));
  ASSERT_TRUE(SimKeyHeld(0xA2));
  Tap('X');
  EXPECT_FALSE(SimKeyHeld(0x10));
  EXPECT_FALSE(SimKeyHeld(0xA2));
  EXPECT_EQ(gMouseSHIFT, 0);
  EXPECT_EQ(gMouseCtrl, 0);
}

// Key set 2 reads every other key as the off switch: the releases the off
// switch itself sends must not come back into the hook.
TEST_F(HookTest, OffSwitchSendsItsReleasesInOneCallThatTheHookLetsPass) {
  Chord(kChordShift);
  Chord(kChord123);
  Chord(kChordShift);
  Chord(kChordAlt);
  ASSERT_TRUE(SimKeyHeld(0x10));
  QwertySet = 2;
  SimClearLog();
  const size_t calls = SimCounts().injections;
  Down('A');
  EXPECT_EQ(SimLogText(),
            "status 0 \" Mouse: Alt \"\n"
            "status 0 \"Mode: VEXA Mouse \"\n"
            "keybd 0x10 0x00 2\n"
            "keybd 0x12 0x00 0\n"
            "keybd 0x12 0x00 2\n"
            "status 0 \"   VEXA is OFF   \"\n"
            "status 1 \"  Press Esc key! \"\n"
            "pass down 0x41\n");
  EXPECT_EQ(SimCounts().injections - calls, 1u);
  EXPECT_TRUE(SimHookInstalled());
  ExpectNoModifierHeld();
}

TEST_F(HookTest, KeyRepeatRestartsTheHoldTimer) {
  Down('F');
  Ticks(5);
  EXPECT_EQ(TimerA, 5);
  Down('F');
  EXPECT_EQ(TimerA, 0);
  EXPECT_EQ(ChordValue, 1);
}

TEST_F(HookTest, SimpleModeTypesAtTheFirstReleaseFromInsideTheHook) {
  Start(true);
  Down('F');
  Down('F');  // repeats add nothing to the chord
  Down('J');
  Down('J');
  Up('J');  // no tick in between: the hook itself types
  EXPECT_EQ(Keys(), (std::vector<std::string>{"keybd 0x26 0x00 0", "keybd 0x26 0x00 2"}));
  EXPECT_TRUE(SimHookInstalled());
  Up('F');  // the chord's other key types nothing
  Down('K');
  Up('K');  // chord E alone
  EXPECT_EQ(SimTypedText(kLayout), "<Up>e");
}

// A chord key that arrives as a system-key message (Alt held) is
// swallowed and does not count as a press or release.
TEST_F(HookTest, SystemKeyMessageIsSwallowedWithoutAPress) {
  QwertySet = 5;
  Down(0x12);  // Alt passes in set 5
  EXPECT_EQ(VexaON, 1);
  SimClearLog();
  SimUserKey(kWmSysKeyDown, 103);
  EXPECT_EQ(Adown, 0);
  EXPECT_EQ(ChordValue, 0);
  Ticks(3);
  SimUserKey(kWmSysKeyUp, 103);
  EXPECT_EQ(AnyUp, 0);
  Ticks(12);
  Up(0x12);
  EXPECT_EQ(LogLines("pass"), (std::vector<std::string>{"pass up 0x12"}));
  EXPECT_EQ(Keys().size(), 0u);
  // Set 1: the same for G, the mouse button.
  QwertySet = 1;
  SimUserKey(kWmSysKeyDown, 'G');
  SimUserKey(kWmSysKeyDown, 'F');
  EXPECT_EQ(LogLines("mouse").size(), 0u);
  EXPECT_EQ(Adown, 0);
}

TEST_F(HookTest, HookCodeOtherThanActionGoesToTheNextHook) {
  EXPECT_EQ(LowLevelKeyboardProc(1, kWmKeyDown, 'F'), 0);
  EXPECT_EQ(LowLevelKeyboardProc(-1, kWmKeyDown, 'X'), 0);
  EXPECT_EQ(Adown, 0);
  EXPECT_EQ(VexaON, 1);
  EXPECT_EQ(qCode1, 0);
}

TEST_F(HookTest, UndefinedKeySetPassesEverythingAndSeesNoKeys) {
  QwertySet = 8;
  for (uint32_t vk : {uint32_t('F'), uint32_t('X'), 97u, 0x12u, 27u}) Tap(vk);
  EXPECT_EQ(LogLines("pass").size(), 10u);
  EXPECT_EQ(VexaON, 1);
  EXPECT_EQ(Adown + Bdown + Cdown + Ddown + Edown + Fdown, 0);
  EXPECT_EQ(qCode1, 0x12);  // Esc is not recorded
  EXPECT_EQ(SimStatus(0), kLayoutText);
}

// Serial input selected and its port not opened: no input is selected. The
// hook is in, and every key of every key set passes untouched, chord keys,
// the off switch, G and H, Esc and the keypad's swallowed keys included;
// nothing is read as a chord key and nothing switches. Selecting a key set
// brings the chords back.
TEST_F(HookTest, NoInputSelectedPassesEveryKeyOfEveryKeySet) {
  for (int32_t set : {1, 2, 3, 4, 5, 6, 7, 9}) {
    SCOPED_TRACE(set);
    Start(false);
    QwertySet = set;
    SimFailSerialOpen(true);
    SwitchInputSource("COM3");
    SimFailSerialOpen(false);
    ASSERT_TRUE(SimHookInstalled());
    SimClearLog();
    std::vector<uint32_t> keys = {'G', 'H', 'X', 'Q', 0x12, 27, 0x68, 0x6B};
    if (set == 9)
      for (int32_t vk : {gVK_A, gVK_B, gVK_C, gVK_D, gVK_E, gVK_F})
        keys.push_back(static_cast<uint32_t>(vk));
    else
      for (uint8_t vk : kKeySets[set - 1].vk) keys.push_back(vk);
    for (uint32_t vk : keys) Down(vk);
    Ticks(20);
    for (uint32_t vk : keys) Up(vk);
    Ticks(3);
    EXPECT_EQ(LogLines("pass").size(), 2 * keys.size());
    EXPECT_TRUE(Keys().empty());
    EXPECT_TRUE(LogLines("mouse").empty());
    EXPECT_EQ(LogLines("status"), std::vector<std::string>{});
    EXPECT_EQ(VexaON, 1);
    EXPECT_EQ(HQ, 0);
    EXPECT_EQ(Adown + Bdown + Cdown + Ddown + Edown + Fdown, 0);
    EXPECT_FALSE(PcKeysAsChords());
  }
  ShellCommand(1039);
  EXPECT_TRUE(PcKeysAsChords());
  SimClearLog();
  Chord(1);
  EXPECT_EQ(Keys(), (std::vector<std::string>{"keybd 0x41 0x00 0", "keybd 0x41 0x00 2"}));
  EXPECT_TRUE(LogLines("pass").empty());
}

// ---------------------------------------------------------------- key sets

struct KeySetCase {
  int32_t set;
  uint8_t qwerty;
  std::vector<uint32_t> chordKeys;  // A..F
  std::vector<uint32_t> swallowed;  // do nothing
  std::vector<uint32_t> passed;     // reach the application, chord input stays on
  uint32_t offKey;                  // switches chord input off (0: none)
  bool readsWhileOff;               // chord keys still read while off (sets 2 to 4)
};

class KeySets : public HookTest, public ::testing::WithParamInterface<KeySetCase> {};

TEST_P(KeySets, ChordKeysAlsoSwallowedPassedAndOffKeys) {
  const KeySetCase& c = GetParam();
  QwertySet = c.set;
  QwertyMode = c.qwerty;
  uint8_t* down[6] = {&Adown, &Bdown, &Cdown, &Ddown, &Edown, &Fdown};
  for (int k = 0; k < 6; ++k) {
    SimClearLog();
    Down(c.chordKeys[k]);
    EXPECT_EQ(*down[k], 1) << "key " << k;
    EXPECT_EQ(ChordValue & (1 << k), 1 << k);
    Up(c.chordKeys[k]);
    EXPECT_EQ(*down[k], 0);
    EXPECT_EQ(AnyUp, 1);
    EXPECT_EQ(LogLines("pass").size(), 0u) << "chord key " << c.chordKeys[k] << " passed";
    Ticks(3);
  }
  for (uint32_t vk : c.swallowed) {
    SimClearLog();
    Tap(vk);
    EXPECT_EQ(LogLines("pass").size(), 0u) << vk;
    EXPECT_EQ(gChordNow(), 0);
    EXPECT_EQ(VexaON, 1);
  }
  for (uint32_t vk : c.passed) {
    SimClearLog();
    Tap(vk);
    EXPECT_EQ(LogLines("pass").size(), 2u) << vk;
    EXPECT_EQ(VexaON, 1) << vk;
  }
  if (c.offKey) {
    SimClearLog();
    Tap(c.offKey);
    EXPECT_EQ(LogLines("pass").size(), 2u);
    EXPECT_EQ(VexaON, 0);
    EXPECT_EQ(SimStatus(0), "   VEXA is OFF   ");
    SimClearLog();
    Down(c.chordKeys[0]);
    EXPECT_EQ(Adown, c.readsWhileOff ? 1 : 0);
    EXPECT_EQ(LogLines("pass").size(), c.readsWhileOff ? 0u : 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, KeySets,
    ::testing::Values(
        KeySetCase{1, 0, {70, 68, 83, 74, 75, 76}, {}, {153}, 'A', false},
        KeySetCase{2, 0, {67, 88, 90, 37, 40, 39}, {}, {}, 'A', true},
        KeySetCase{3, 0, {67, 88, 90, 97, 98, 99}, {}, {}, 'A', true},
        KeySetCase{4, 0, {84, 53, 52, 73, 57, 48}, {}, {}, 'A', true},
        KeySetCase{5,
                   0,
                   {103, 104, 105, 97, 98, 99},
                   {96, 100, 101, 102},
                   {13, 'A', 0x12, 106, 27},
                   0,
                   false},
        KeySetCase{
            6, 0, {109, 111, 110, 103, 100, 97}, {96, 98, 101, 104}, {13, 'A', 99, 105}, 0, false},
        KeySetCase{7,
                   0,
                   {96, 97, 100, 109, 105, 111},
                   {98, 99, 101, 102, 103, 104, 106, 107, 108, 110},
                   {95, 112, 13, 'A'},
                   0,
                   false},
        KeySetCase{9, 0, {84, 71, 66, 79, 75, 77}, {}, {153}, 'A', false},
        KeySetCase{9, 1, {84, 71, 66, 79, 75, 77}, {'A', 'F', 0x12, 13}, {153}, 0, false}),
    [](const ::testing::TestParamInfo<KeySetCase>& test) {
      return "Set" + std::to_string(test.param.set) + (test.param.qwerty ? "Qwerty" : "");
    });

TEST_F(HookTest, Set9ComparesCFirstWhenTwoUserKeysShareACode) {
  QwertySet = 9;
  gVK_A = 'Q';
  gVK_C = 'Q';
  Down('Q');
  EXPECT_EQ(Cdown, 1);
  EXPECT_EQ(Adown, 0);
  Down('P');  // off switch with the HQ key C down: HQ needs Q itself
  EXPECT_EQ(HQ, 0);
  EXPECT_EQ(VexaON, 0);
}

TEST_F(HookTest, SetsTwoToFourUseFAsTheHqKey) {
  QwertySet = 2;
  Down(39);  // chord key F (Right arrow)
  Down('Q');
  EXPECT_EQ(HQ, 1);
  QwertySet = 3;
  HQ = 0;
  VexaON = 1;
  Down(90);  // chord key C: not the HQ key here
  Down('Q');
  EXPECT_EQ(HQ, 0);
}

// -------------------------------------------------------------- installation

TEST(HookInstall, FailureIsShownOnceAndNeverRetried) {
  ResetProgram();
  SimFailHookInstall(true);
  InstallHook();
  EXPECT_EQ(HookFailed, 1);
  EXPECT_EQ(MouseHook, 0);
  EXPECT_EQ(SimBoxCount(), 1u);
  EXPECT_EQ(
      SimLogText(),
      "hook failed\n"
      "box \"Windows XP preferred.\" \"Failed to install QWERTY Keyboard Hook.\\nOnly COM port "
      "input can be used.\"\n");
  SimFailHookInstall(false);
  InstallHook();
  InstallHook();
  EXPECT_EQ(SimBoxCount(), 1u);
  EXPECT_FALSE(SimHookInstalled());
  EXPECT_EQ(SimLogSize(), 2u);
}

TEST(HookInstall, InstallRemoveAndSerialInput) {
  ResetProgram();
  InstallHook();
  InstallHook();  // already in place
  EXPECT_EQ(SimLogText(), "hook on\n");
  EXPECT_EQ(MouseHook, 1);
  UnInstallHook();
  UnInstallHook();  // not installed: nothing
  EXPECT_EQ(SimLogText(), "hook on\nhook off\n");
  EXPECT_EQ(MouseHook, 0);

  // Serial input with its port open: the PC keyboard is no chord source.
  ComMode = 1;
  ASSERT_TRUE(PlatSerialOpen("COM1"));
  InstallHook();
  EXPECT_FALSE(SimHookInstalled());
  // No port open (it could not be opened): the PC keys still work.
  PlatSerialClose();
  InstallHook();
  EXPECT_TRUE(SimHookInstalled());
  EXPECT_EQ(MouseHook, 1);
  UnInstallHook();
  EXPECT_FALSE(SimHookInstalled());
}

}  // namespace
