// No modifier stays held by accident: ClearShifts at shut-down, the
// mouse-mode modifiers, the hook's off switch during an auto-repeat, and
// random key sequences.
#include <random>

#include "tests/hook_fixture.h"

namespace {

using Clear = HookTest;

TEST_F(Clear, ReleasesArmedCtrlAndAltAndRestoresTheStatus) {
  Chord(kChordShift);
  Chord(kChordCtrl);
  Chord(kChordAlt);
  UnInstallHook();  // the shut-down takes the hook out first
  SimClearLog();
  ClearShifts();
  const std::string layout = std::string("status 0 \"") + kLayoutText + "\"";
  EXPECT_EQ(SimLogText(), layout + "\nkeybd 0xA2 0x00 2\nkeybd 0x12 0x00 2\n");
  EXPECT_EQ(gShift + gCtrl + gAlt, 0);
  ExpectNoModifierHeld();
  SimClearLog();
  ClearShifts();  // harmless when repeated
  EXPECT_EQ(SimLogSize(), 0u);
}

// The mouse mode holds Shift and the left Ctrl down for the pointer; the
// shut-down must let go of them as well.
TEST_F(Clear, ReleasesTheMouseModeModifiers) {
  Chord(kChordShift);
  Chord(kChord123);
  ASSERT_EQ(gMouseMode, 1);
  Chord(kChordShift);
  Chord(kChordCtrl);
  Chord(kChordAlt);
  ASSERT_TRUE(SimKeyHeld(0x10));
  ASSERT_TRUE(SimKeyHeld(0xA2));
  ASSERT_EQ(gMouseAlt, 1);
  UnInstallHook();
  SimClearLog();
  ClearShifts();
  EXPECT_EQ(Keys(), (std::vector<std::string>{"keybd 0x10 0x00 2", "keybd 0xA2 0x00 2",
                                              "keybd 0x12 0x00 0", "keybd 0x12 0x00 2"}));
  EXPECT_EQ(gMouseSHIFT + gMouseCtrl + gMouseAlt, 0);
  ExpectNoModifierHeld();
  // Nothing is armed: nothing is sent.
  SimClearLog();
  ClearShifts();
  EXPECT_TRUE(Keys().empty());
}

// The same through the program's own shut-down steps.
TEST_F(Clear, ShutDownLeavesNoModifierOfTheMouseModeDown) {
  Chord(kChordShift);
  Chord(kChord123);
  Chord(kChordShift);
  Chord(kChordCtrl);
  ASSERT_TRUE(SimKeyHeld(0x10));
  ShellShutdown();
  ExpectNoModifierHeld();
  EXPECT_FALSE(SimHookInstalled());
}

TEST_F(Clear, ReleasesAMouseButtonHeldByG) {
  Down('G');
  Down('H');
  UnInstallHook();  // the shut-down takes the hook out first
  SimClearLog();
  ClearShifts();
  EXPECT_EQ(LogLines("mouse"),
            (std::vector<std::string>{"mouse 0x0004 0 0 0", "mouse 0x0010 0 0 0"}));
  EXPECT_EQ(mLdown + mRdown, 0);
}

// Ctrl armed, then a letter held until it repeats: the left Ctrl is down
// between the repeats. A key that switches chord input off drops the held
// chord keys without their releases; the Ctrl must not stay down while the
// user goes on typing into the application.
TEST_F(Clear, OffSwitchDuringAnAutoRepeatLetsGoOfTheArmedShifts) {
  Chord(kChordCtrl);
  Down('S');  // chord key C: c
  Ticks(250);
  ASSERT_TRUE(SimKeyHeld(0xA2)) << "expected Ctrl + c repeating";
  Down('X');
  EXPECT_FALSE(SimKeyHeld(0xA2));
  EXPECT_EQ(gCtrl, 0);
  EXPECT_EQ(SimStatus(0), "   VEXA is OFF   ");
  Up('X');
  Up('S');
  Ticks(3);
  ExpectNoModifierHeld();
  // The same with Alt on the FIN/SWE tables, where Alt stays down between
  // the repeats too.
  Tap(27);
  Chord(kChordAlt);
  EXPECT_EQ(gAlt, 1) << "the first chord after Esc was lost";
  Down('S');
  Ticks(250);
  ASSERT_TRUE(SimKeyHeld(0x12));
  Down('X');
  EXPECT_FALSE(SimKeyHeld(0x12));
  EXPECT_EQ(gAlt, 0);
}

// Random chord sequences through the hook (short and auto-repeated holds,
// the off switch, Esc, G and H, references only the serial keyboard or the
// word sender produce), then the shut-down: no modifier may be left down.
TEST(ClearRandom, NoModifierHeldAfterAnySequence) {
  // Weighted towards the modifier and mode chords, so that mouse-mode and
  // repeat combinations come up often.
  const int chords[] = {
      kChordShift,     kChordShift, kChordCtrl,  kChordCtrl, kChordAlt, kChordAlt,
      kChord123,       kChord123,   kChordSymb,  kChordEsc,  kChordC,   kChordRight,
      kChordCtrlRight, kChordUp,    8 | 16 | 32, 1 | 4,      1 | 32,    4 | 8};
  const int32_t refs[] = {59, 187, 190, 191, 118, 246, 242, 243, 244, 245, 119, 247};
  std::mt19937 rng(12345);
  for (int run = 0; run < 300; ++run) {
    ResetProgram();
    SetTables();
    SetPCkeyboard(run % 2 ? 1 : 2);
    InstallHook();
    for (int step = 0; step < 30; ++step) {
      unsigned pick = static_cast<unsigned>(rng() % 20);
      if (pick < 15) {
        const int mask = chords[rng() % (sizeof chords / sizeof chords[0])];
        ChordKeys(kWmKeyDown, mask);
        const int hold = (rng() % 4 == 0) ? 160 : 12;
        for (int t = 0; t < hold; ++t) ShellTick();
        if (rng() % 6 == 0) SimUserKey(kWmKeyDown, 'X');  // off switch while held
        ChordKeys(kWmKeyUp, mask);
        for (int t = 0; t < 3; ++t) ShellTick();
      } else if (pick < 17) {
        OutputBegin();
        gSK(refs[rng() % (sizeof refs / sizeof refs[0])]);
        OutputEnd();
      } else if (pick < 19) {
        SimUserKey(kWmKeyDown, 27);
        SimUserKey(kWmKeyUp, 27);
      } else {
        const uint32_t vk = (rng() % 2) ? uint32_t{'G'} : uint32_t{'H'};
        SimUserKey(kWmKeyDown, vk);
        SimUserKey(kWmKeyUp, vk);
      }
    }
    // The shut-down: hook out, then the shifts.
    UnInstallHook();
    ClearShifts();
    for (uint8_t vk : {kVkShift, kVkControl, kVkMenu, kVkLShift, kVkRShift, kVkLControl,
                       kVkRControl, kVkLWin, kVkApps})
      ASSERT_FALSE(SimKeyHeld(vk)) << "run " << run << " vk 0x" << std::hex << int(vk);
  }
}

}  // namespace
