// The user keys set by pressing them (which keys are refused, and why) and
// the programs in which chord input is off: their names, the rule applied
// only when the focus changes, and chord input back as it was.
#include "learn/keycapture.h"
#include "learn/options.h"
#include "learn/programs.h"
#include "shell_fixture.h"

#include "engine/engine.h"
#include "input/input.h"
#include "input/switchkey.h"
#include "platform/vkeys.h"
#include "shell/ownwin.h"

namespace {

using UserKeys = ShellTest;
using ProgramsOff = ShellTest;

std::string Refusal(uint32_t vk, std::vector<uint32_t> taken = {}, uint8_t mods = 0) {
  const char* why = ChordKeyRefusal(vk, mods, taken.data(), static_cast<int32_t>(taken.size()));
  return why ? why : "";
}

// Chord key A of key set 1 (F) held and let go: types a while chord input
// is on.
void ChordA() {
  SimUserKey(kWmKeyDown, 'F');
  Ticks(20);
  SimUserKey(kWmKeyUp, 'F');
  Ticks(2);
}

}  // namespace

TEST_F(UserKeys, ModifiersEscAndKeysChosenAlreadyAreRefusedWithTheReason) {
  struct Case {
    uint32_t vk;
    std::vector<uint32_t> taken;
    const char* why;  // nullptr: it can be a chord key
  };
  const Case cases[] = {
      {'Q', {}, nullptr},
      {kVkNumpad0 + 7, {'Q'}, nullptr},
      {kVkSpace, {}, nullptr},
      {0xBA, {}, nullptr},
      {kVkLShift,
       {},
       "Left Shift is a modifier: it stays free for shortcuts such as Ctrl+C, so it "
       "cannot be a chord key."},
      {kVkShift,
       {},
       "Shift is a modifier: it stays free for shortcuts such as Ctrl+C, so it "
       "cannot be a chord key."},
      {kVkRControl,
       {},
       "Right Ctrl is a modifier: it stays free for shortcuts such as Ctrl+C, so "
       "it cannot be a chord key."},
      {kVkRMenu,
       {},
       "Right Alt (AltGr) is a modifier: it stays free for shortcuts such as "
       "Ctrl+C, so it cannot be a chord key."},
      {kVkLWin,
       {},
       "Left Windows is a modifier: it stays free for shortcuts such as Ctrl+C, so "
       "it cannot be a chord key."},
      {kVkEscape, {}, "Esc cannot be a chord key: it switches chord input back on."},
      {'W', {'Q', 'W'}, "W is chord key B already: press another key."},
      {kVkNoKey, {}, "key 0x99 cannot be a chord key: the program cannot tell it apart."},
  };
  for (const Case& c : cases) EXPECT_EQ(Refusal(c.vk, c.taken), c.why ? c.why : "") << c.vk;
  // The switch key: Space is a chord key, Ctrl+Alt+Space is not; a switch
  // key of one key alone is refused alone.
  const char* const kSwitch =
      "Ctrl+Alt+Space is the switch key: it turns chord input off and on, so it cannot be a "
      "chord key.";
  EXPECT_EQ(Refusal(kVkSpace, {}, kModCtrl | kModAlt), kSwitch);
  EXPECT_EQ(Refusal(kVkSpace, {}, kModCtrl), "");
  SetSwitchKey(kVkF1 + 11, 0);  // F12
  EXPECT_EQ(Refusal(kVkF1 + 11),
            "F12 is the switch key: it turns chord input off and on, so it cannot be a chord key.");
  SetSwitchKey(kDefaultSwitchVk, kDefaultSwitchMods);
}

// Pressed in the window: Ctrl and Alt held, then Space, is the switch key;
// Space alone, once the modifiers are up, is taken.
TEST_F(UserKeys, TheSwitchKeyPressedIsRefusedAndItsKeyAloneTaken) {
  KeyCaptureStart();
  EXPECT_EQ(KeyCaptureKey(kVkLControl, true), 0);
  EXPECT_EQ(KeyCaptureKey(kVkLMenu, true), 0);
  EXPECT_EQ(KeyCaptureKey(kVkSpace, true), 0);
  EXPECT_STREQ(KeyCapture.message,
               "Ctrl+Alt+Space is the switch key: it turns chord input off and on, so it cannot "
               "be a chord key.");
  KeyCaptureKey(kVkSpace, false);
  KeyCaptureKey(kVkLMenu, false);
  KeyCaptureKey(kVkLControl, false);
  EXPECT_EQ(KeyCaptureKey(kVkSpace, true), 1);
  EXPECT_EQ(KeyCapture.vk[0], kVkSpace);
}

TEST_F(UserKeys, SixPressesInTurnAndARepeatIsNoPress) {
  KeyCaptureStart();
  EXPECT_EQ(KeyCaptureKey('Q', true), 1);
  EXPECT_EQ(KeyCaptureKey('Q', true), -1);  // the system's repeat of Q held
  EXPECT_EQ(KeyCaptureKey('Q', false), -1);
  EXPECT_EQ(KeyCaptureKey('Q', true), 0);  // pressed again: taken
  EXPECT_STREQ(KeyCapture.message, "Q is chord key A already: press another key.");
  EXPECT_EQ(KeyCaptureKey(kVkEscape, true), 0);
  for (const uint32_t vk : {0x57u, 0x45u, 0x49u, 0x4Fu})  // W E I O
    EXPECT_EQ(KeyCaptureKey(vk, true), 1);
  EXPECT_FALSE(KeyCaptureDone());
  EXPECT_EQ(KeyCaptureKey(kVkNumpad0 + 5, true), 1);
  EXPECT_TRUE(KeyCaptureDone());
  EXPECT_EQ(KeyCaptureKey('Z', true), -1);  // six is all
  char name[32];
  KeyName(KeyCapture.vk[5], name, sizeof name);
  EXPECT_STREQ(name, "Num 5");
}

TEST_F(UserKeys, WhileTheWindowTakesKeysNothingIsChordedAndNothingPasses) {
  ASSERT_EQ(ShellCreate(), 0);
  ShellCommand(kCmdUserKeys);
  SimClearLog();
  ChordA();  // F goes to the window: chord key A of the new set
  EXPECT_EQ(KeyCapture.count, 1);
  EXPECT_EQ(KeyCapture.vk[0], 'F');
  EXPECT_TRUE(LogLines({"keybd", "pass"}).empty());
  // Once the sixth key chosen is up, the window takes the keys no more
  // (while it is still open and active).
  for (const uint32_t vk : {0x57u, 0x45u, 0x49u, 0x4Fu}) SimUserKey(kWmKeyDown, vk);
  EXPECT_NE(HookDetour, 0);
  SimUserKey(kWmKeyDown, 'P');
  EXPECT_TRUE(KeyCaptureDone());
  EXPECT_NE(HookDetour, 0);  // P's release must not reach the chords
  SimUserKey(kWmKeyUp, 'P');
  EXPECT_EQ(HookDetour, 0);
  EXPECT_EQ(KeysWindowOpen, 1);
  // The window closed: F is a chord key of key set 1 again.
  ShellLearnClose(kKeysWindow);
  ChordA();
  EXPECT_EQ(SimTypedText(SimLayout::FIN), "a");
  EXPECT_EQ(HookDetour, 0);
}

TEST_F(ProgramsOff, NamesAreTheExecutablesFileNames) {
  struct Case {
    const char* typed;
    const char* name;  // nullptr: refused with the message
    const char* message;
  };
  const Case cases[] = {
      {"notepad.exe", "notepad.exe", ""},
      {"  notepad  ", "notepad.exe", ""},
      {"C:\\Windows\\System32\\mstsc.exe", "mstsc.exe", ""},
      {"", nullptr, "Type the program's name (such as notepad.exe) or choose a running program."},
      {"a<b.exe", nullptr,
       "Character 2 of the name, \"<\", cannot stand in a program's file name."},
      {"abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghij", nullptr,
       "The name is 66 characters long; a program's name here holds at most 63."},
  };
  for (const Case& c : cases) {
    char name[kProgramNameMax + 1], message[kProgramMessageMax];
    const bool ok = ProgramRuleName(c.typed, name, message, sizeof message);
    EXPECT_EQ(ok, c.name != nullptr) << c.typed;
    if (c.name) {
      EXPECT_STREQ(name, c.name) << c.typed;
    }
    EXPECT_STREQ(message, c.message) << c.typed;
  }
  char message[kProgramMessageMax];
  EXPECT_FALSE(AddProgramRule("VEXAW.EXE", message, sizeof message));
  EXPECT_STREQ(message, "vexaw's own windows always take chords.");
  ASSERT_TRUE(AddProgramRule("notepad", message, sizeof message));
  EXPECT_FALSE(AddProgramRule("NotePad.exe", message, sizeof message));
  EXPECT_STREQ(message, "notepad.exe is on the list already.");
  EXPECT_EQ(ProgramRuleOf("C:\\WINDOWS\\NOTEPAD.EXE"), 0);
  EXPECT_EQ(ProgramRuleOf("notepad2.exe"), -1);
  EXPECT_EQ(ReadFile(kOptionsFileName),
            "; vexaw options, one key=value a line (vexaw.ini keeps its 34 values)\r\n"
            "chords-off-1=notepad.exe\r\n");
  ASSERT_TRUE(RemoveProgramRule(0, message, sizeof message));
  EXPECT_STREQ(message, "notepad.exe takes chords again.");
  EXPECT_EQ(ReadFile(kOptionsFileName),
            "; vexaw options, one key=value a line (vexaw.ini keeps its 34 values)\r\n");
}

// The program is asked which program has the focus only when the focus
// changes: key events ask nothing, with one rule or fifty.
TEST_F(ProgramsOff, TheFocusIsAskedOnlyWhenItChangesNeverPerKey) {
  std::string options;
  for (int i = 1; i <= 50; ++i)
    options += "chords-off-" + std::to_string(i) + "=prog" + std::to_string(i) + ".exe\r\n";
  WriteFile(kOptionsFileName, options);
  ASSERT_EQ(ShellCreate(), 0);
  EXPECT_EQ(ProgramRuleCount, 50);
  ASSERT_TRUE(SimWatchingPrograms());
  const size_t told = SimProgramTellings();
  for (int i = 0; i < 20; ++i) ChordA();
  EXPECT_EQ(SimProgramTellings(), told);
  SimSetFocusedProgram("prog50.exe");
  EXPECT_EQ(SimProgramTellings(), told + 1);
  for (int i = 0; i < 20; ++i) {
    SimUserKey(kWmKeyDown, 'F');
    SimUserKey(kWmKeyUp, 'F');
  }
  EXPECT_EQ(SimProgramTellings(), told + 1);
}

TEST_F(ProgramsOff, AnEmptyListWatchesNothing) {
  ASSERT_EQ(ShellCreate(), 0);
  EXPECT_FALSE(SimWatchingPrograms());
  EXPECT_FALSE(LogHas("program watch on"));
}

// Chord input comes back as it was before the program had the focus: on
// when it was on, off when the user had switched it off.
TEST_F(ProgramsOff, LeavingTheProgramPutsChordInputBackAsItWas) {
  WriteFile(kOptionsFileName, "chords-off-1=notepad.exe\r\n");
  ASSERT_EQ(ShellCreate(), 0);
  SimSetFocusedProgram("notepad.exe");
  EXPECT_EQ(VexaON, 0);
  SimUserKey(kWmKeyDown, kVkEscape);  // Esc goes to notepad and switches nothing on
  SimUserKey(kWmKeyUp, kVkEscape);
  EXPECT_EQ(VexaON, 0);
  SimSetFocusedProgram("vexaw.exe");
  EXPECT_EQ(VexaON, 1);
  EXPECT_EQ(SimStatus(1), " Lang: Finnish");
  // Off by the off switch (another key), then notepad and back: still off.
  SimUserKey(kWmKeyDown, 'X');
  SimUserKey(kWmKeyUp, 'X');
  EXPECT_EQ(VexaON, 0);
  SimSetFocusedProgram("notepad.exe");
  SimSetFocusedProgram("vexaw.exe");
  EXPECT_EQ(VexaON, 0);
  EXPECT_EQ(SimStatus(1), "  Press Esc key! ");
}

// With the infrared keyboard as the chord source the PC keys are not read,
// and the rule switches nothing.
TEST_F(ProgramsOff, TheRuleIsForThePcKeysOnly) {
  WriteFile(kOptionsFileName, "chords-off-1=notepad.exe\r\n");
  ASSERT_EQ(ShellCreate(), 0);
  SwitchInputSource("COM1");
  ASSERT_EQ(MouseHook, 0);
  SimSetFocusedProgram("notepad.exe");
  EXPECT_EQ(VexaON, 1);
  EXPECT_EQ(ChordsOffProgram(), nullptr);
}
