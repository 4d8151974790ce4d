// Keys the program would believe held for good: whenever the source that
// would report a chord key's release is lost (the serial port vanishes or
// fails a read, the user switches the input, the system drops the hook),
// every held key goes, with its hold time and its auto-repeat, nothing is
// typed for it, and the shifts held for it are let go.
#include "shell_fixture.h"

#include "engine/engine.h"
#include "input/input.h"
#include "learn/options.h"
#include "output/output.h"
#include "platform/platform.h"
#include "platform/vkeys.h"
#include "shell/ownwin.h"

namespace {

class HeldKeys : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ASSERT_EQ(ShellCreate(), 0);
    SetPCkeyboard(1);  // US/UK tables
    Ticks(2);
  }
  void TearDown() override {
    ClosePort();
    ShellTest::TearDown();
  }
  static void Ticks(int n) {
    for (int i = 0; i < n; ++i) {
      ShellTick();
      if (ComMode) MainLoopSerialPass();
    }
  }
  static void Chord(int mask) {
    ChordKeys(kWmKeyDown, mask);
    Ticks(12);
    ChordKeys(kWmKeyUp, mask);
    Ticks(3);
  }
  static void Serial(std::initializer_list<uint8_t> bytes) {
    std::vector<uint8_t> v(bytes);
    SimSerialBytes(v.data(), v.size());
    Ticks(1);
  }
  static std::string Text() { return SimTypedText(SimLayout::US); }
  static bool NothingHeld() {
    return gChordNow() == 0 && TimerA + TimerB + TimerC + TimerD + TimerE + TimerF == 0 &&
           ChordValue == 0 && AutoRpt == 0;
  }
};

// The infrared keyboard reports A+B+C (Backspace) held, then its receiver
// is pulled out: the repeating Backspace stops there, and once the port is
// back the keyboard types as before.
TEST_F(HeldKeys, PortVanishingWithBackspaceHeldStopsItsRepeat) {
  ShellCommand(1031);
  Serial({1, 253, 2, 253});  // "ab" in key codes
  Serial({192, 64 | 7});     // chord-state mode, A+B+C down
  Ticks(200);                // armed and repeating
  ASSERT_EQ(Text(), "");     // Backspaces ate the text
  ASSERT_GT(LogCount("keybd 0x08 0x00 0"), 0u);
  SimSerialVanish(true);
  SimClearLog();
  Ticks(1000);  // ten seconds
  EXPECT_EQ(LogCount("keybd 0x08 0x00 0"), 0u);
  EXPECT_TRUE(NothingHeld());
  const size_t typed = Text().size();
  // Back, and the keyboard's next reports are read afresh.
  SimSerialVanish(false);
  Serial({64 | 1});  // A down
  Ticks(12);
  Serial({64});  // all up
  Ticks(3);
  EXPECT_EQ(Text().substr(typed), "a");
}

TEST_F(HeldKeys, FailedReadWithAKeyHeldDropsIt) {
  ShellCommand(1031);
  Serial({192, 64 | 8});  // D down
  Ticks(5);
  SimFailSerialReadOnce();
  Serial({64});  // the release is the byte that is lost
  EXPECT_TRUE(NothingHeld());
  Ticks(300);
  EXPECT_EQ(Text(), "");
}

// A key held on the old source while the user switches the input: the new
// source's chords are read as typed, without the old key in them.
TEST_F(HeldKeys, SwitchingTheInputDropsTheKeysOfTheOldSource) {
  struct Case {
    const char* name;
    int32_t command;
    const char* typed;
  };
  const Case cases[] = {
      {"to Simple mode", 1040, "oko"},
      {"to Full mode", 1039, "oko"},
      // S D F J K L are no chord keys there: they type their letters
      {"to the keypad key set", 1041, "fdklfd"},
      {"to a serial port", 1031, "fdklfd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShellCommand(1039);
    SimClearLog();
    const size_t before = Text().size();
    ChordKeys(kWmKeyDown, 8);  // J (chord key D) held
    Ticks(5);
    ShellCommand(c.command);
    EXPECT_TRUE(NothingHeld());
    Ticks(200);                                            // no repeat of the dropped key
    for (int mask : {1 | 2, 16 | 32, 1 | 2}) Chord(mask);  // o k o
    ChordKeys(kWmKeyUp, 8);
    Ticks(3);
    EXPECT_EQ(Text().substr(before), c.typed);
    ClosePort();
  }
}

// Windows drops the hook while F is held; its release goes to the
// application. The watchdog puts the hook back within a second or so and
// drops the stale F: no repeat goes on, and the next chord is read as typed.
TEST_F(HeldKeys, HookLostWithAKeyHeldDropsItWhenPutBack) {
  ChordKeys(kWmKeyDown, 1);  // F: chord key A
  Ticks(5);
  SimRemoveHookSilently();
  ChordKeys(kWmKeyUp, 1);  // reaches the application
  for (int i = 0; i < 300 && SimHookInstalled() == false; ++i) {
    SimAdvanceMs(10);
    Ticks(1);
  }
  ASSERT_TRUE(SimHookInstalled());
  EXPECT_TRUE(NothingHeld());
  const size_t typed = Text().size();
  SimAdvanceMs(2000);
  Ticks(200);
  EXPECT_EQ(Text().size(), typed);
  Chord(2 | 4);  // s
  EXPECT_EQ(Text().substr(typed), "s");
}

// A shift the program holds for a repeating chord goes with the keys: the
// left Ctrl that an armed Ctrl presses at each repeat.
TEST_F(HeldKeys, ShiftHeldForARepeatIsLetGo) {
  ShellCommand(1031);
  Serial({192});
  Serial({64 | 1 | 2 | 4 | 8 | 32});  // the Ctrl chord, over the port
  Ticks(12);
  Serial({64});
  Ticks(3);
  ASSERT_EQ(gCtrl, 1);
  Serial({64 | 1});  // a held: repeats with the left Ctrl down
  Ticks(160);
  ASSERT_TRUE(SimProgramHeld(0xA2));
  SimSerialVanish(true);
  Ticks(2);
  EXPECT_FALSE(SimProgramHeld(0xA2));
  EXPECT_EQ(gCtrl, 0);
  EXPECT_TRUE(NothingHeld());
}

// A key whose press went on to the application is let go there too when
// what the hook does with the keys changed while it was held: its release
// reaches the application instead of the chords, and the system does not
// keep it held.
struct ChangeWhileHeld {
  const char* name;
  uint32_t vk;
  void (*before)();   // the state the key is pressed in
  void (*between)();  // what changes while it is held
  bool chordsAfter;   // chord input is on afterwards
};
void PrintTo(const ChangeWhileHeld& c, std::ostream* os) { *os << c.name; }
void Tap(uint32_t vk) {
  SimUserKey(kWmKeyDown, vk);
  SimUserKey(kWmKeyUp, vk);
}
void OffBySwitch() { Tap('X'); }
void BackOnByEsc() { Tap(kVkEscape); }
void BackOnBySwitchKey() {
  SimUserKey(kWmKeyDown, kVkLControl);
  SimUserKey(kWmKeyDown, kVkLMenu);
  Tap(kVkSpace);
  SimUserKey(kWmKeyUp, kVkLMenu);
  SimUserKey(kWmKeyUp, kVkLControl);
}
void InAListedProgram() {
  const char kOptions[] = "chords-off-1=notepad.exe\n";
  ReadOptionsText(kOptions, sizeof kOptions - 1);
  StartProgramRules();
  SimSetFocusedProgram("notepad.exe");
}
void FocusBackToVexaw() { SimSetFocusedProgram("vexaw.exe"); }
void Nothing() {}
void KeysWindowOpens() { ShellCommand(kCmdUserKeys); }

class KeyHeldInTheSystem : public HeldKeys,
                           public ::testing::WithParamInterface<ChangeWhileHeld> {};

TEST_P(KeyHeldInTheSystem, GoesUpThereWhenTheHooksWayChangedWhileItWasHeld) {
  const ChangeWhileHeld& c = GetParam();
  c.before();
  SimUserKey(kWmKeyDown, c.vk);
  ASSERT_TRUE(SimKeyHeld(static_cast<uint8_t>(c.vk)));  // the press went on
  c.between();
  SimClearLog();
  SimUserKey(kWmKeyUp, c.vk);
  char up[32];
  std::snprintf(up, sizeof up, "pass up 0x%02X", static_cast<unsigned>(c.vk));
  EXPECT_TRUE(LogHas(up));
  EXPECT_FALSE(SimKeyHeld(static_cast<uint8_t>(c.vk)));
  // Nor did it reach the chords: the next chord types its letter alone.
  Ticks(3);
  ASSERT_EQ(VexaON && !HookDetour, c.chordsAfter);
  if (!c.chordsAfter) return;
  const std::string before = Text();
  Chord(1);
  EXPECT_EQ(Text(), before + "a");
}

INSTANTIATE_TEST_SUITE_P(
    HeldKeys, KeyHeldInTheSystem,
    ::testing::Values(
        ChangeWhileHeld{"ChordInputBackOnByEsc", 'S', OffBySwitch, BackOnByEsc, true},
        ChangeWhileHeld{"ChordInputBackOnByTheSwitchKey", 'S', OffBySwitch, BackOnBySwitchKey,
                        true},
        ChangeWhileHeld{"FocusLeftAListedProgram", 'S', InAListedProgram, FocusBackToVexaw, true},
        ChangeWhileHeld{"KeysWindowOpened", kVkReturn, Nothing, KeysWindowOpens, false}),
    [](const ::testing::TestParamInfo<ChangeWhileHeld>& p) { return p.param.name; });

}  // namespace
