// The switch key: Ctrl+Alt+Space (or the options file's) turns chord input
// off and on in every key set and mode, HQ mode too, without its key
// reaching the application, and does what the off switch and Esc do and no
// more; the names the options file gives it.
#include <string>

#include "input/switchkey.h"
#include "shell/desktop.h"
#include "tests/hook_fixture.h"

namespace {

class SwitchKey : public HookTest {
 protected:
  // Ctrl+Alt+Space pressed and let go as a user does: the modifiers first,
  // Space, then the modifiers again.
  static void Switch() {
    Down(kVkLControl);
    Down(kVkLMenu);
    Tap(kVkSpace);
    Up(kVkLMenu);
    Up(kVkLControl);
  }
  static bool On() { return VexaON == 1 && HQ == 0; }
};

struct KeySetCase {
  const char* name;
  int32_t set;
  uint8_t simple, qwerty;
  uint32_t chordKey;  // chord key A of the set
};

TEST_F(SwitchKey, TurnsChordInputOffAndOnInEveryKeySetWithoutReachingTheApp) {
  const KeySetCase cases[] = {
      {"key set 1", 1, 0, 0, 'F'},
      {"key set 1, Simple mode", 1, 1, 0, 'F'},
      {"chord-enhanced QWERTY", 1, 0, 1, 'F'},
      {"key set 2", 2, 0, 0, 'C'},
      {"key set 3", 3, 0, 0, 'C'},
      {"key set 4", 4, 0, 0, 'T'},
      {"NumPad 789 123", 5, 0, 0, VkNumpad(7)},
      {"NumPad Special", 6, 0, 0, kVkSubtract},
      {"NumPad 014 -9/", 7, 0, 0, VkNumpad(0)},
      {"user-defined keys", 9, 0, 0, 'T'},
  };
  for (const KeySetCase& c : cases) {
    SCOPED_TRACE(c.name);
    Start(c.simple != 0);
    QwertySet = c.set;
    QwertyMode = c.qwerty;
    DesktopStart();  // the icon
    Switch();
    EXPECT_EQ(VexaON, 0);
    EXPECT_EQ(SimStatus(0), "   VEXA is OFF   ");
    EXPECT_EQ(SimStatus(1), "  Press Esc key! ");
    EXPECT_EQ(SimTrayPicture(), kTrayChordsOff);
    Switch();
    EXPECT_TRUE(On());
    EXPECT_EQ(SimStatus(0), kLayoutText);
    EXPECT_EQ(SimStatus(1), " Lang: Finnish");
    EXPECT_EQ(SimTrayPicture(), kTrayChordsOn);
    // Space never reached the application; Ctrl and Alt did, both ways
    EXPECT_EQ(LogCount("pass down 0x20") + LogCount("pass up 0x20"), 0u);
    EXPECT_EQ(LogCount("pass down 0xA2"), 2u);
    EXPECT_EQ(LogCount("pass up 0xA4"), 2u);
    // between Alt's press and its release the program saw a key: the
    // no-key marker, so that Alt alone does not open the menu bar
    EXPECT_EQ(LogCount("keybd 0x99 0x00 0"), 2u);
    EXPECT_EQ(LogCount("keybd 0x99 0x00 2"), 2u);
    // the set's chord keys are chord keys again
    SimClearLog();
    Down(c.chordKey);
    EXPECT_EQ(Adown, 1);
    EXPECT_TRUE(LogLines("pass").empty());
    Up(c.chordKey);
  }
}

// Ctrl and Alt of either side count, and so does AltGr: Windows hands it to
// the hooks as a left Ctrl followed by the right Alt, which the hook cannot
// tell from the two keys held by hand. (The user guide says so: where a
// layout types a character with AltGr+Space, the user picks another key.)
TEST_F(SwitchKey, CtrlAndAltOfEitherSideSwitchAltGrAmongThem) {
  struct Sides {
    const char* name;
    uint32_t ctrl, alt;
  };
  const Sides cases[] = {
      {"left Ctrl, left Alt", kVkLControl, kVkLMenu},
      {"right Ctrl, right Alt", kVkRControl, kVkRMenu},
      {"AltGr: left Ctrl, then right Alt", kVkLControl, kVkRMenu},
      {"right Ctrl, left Alt", kVkRControl, kVkLMenu},
  };
  for (const Sides& c : cases) {
    SCOPED_TRACE(c.name);
    Start(false);
    for (int32_t expectOn : {0, 1}) {
      Down(c.ctrl);
      Down(c.alt);
      Tap(kVkSpace);
      Up(c.alt);
      Up(c.ctrl);
      EXPECT_EQ(VexaON, expectOn);
    }
    EXPECT_EQ(LogCount("pass down 0x20") + LogCount("pass up 0x20"), 0u);
  }
}

TEST_F(SwitchKey, BringsChordInputBackFromHqModeAsEscDoes) {
  Down('S');
  Down('Q');
  Up('Q');
  Up('S');
  ASSERT_EQ(HQ, 1);
  Switch();
  EXPECT_TRUE(On());
  EXPECT_EQ(SimStatus(1), " Lang: Finnish");
  Switch();
  // off as the off switch does it, not HQ mode again
  EXPECT_EQ(VexaON, 0);
  EXPECT_EQ(HQ, 0);
}

TEST_F(SwitchKey, HeldModifiersSwitchOnceASpaceAndTheirReleasesSwitchNothing) {
  Down(kVkLControl);
  Down(kVkLMenu);
  Down(kVkSpace);
  EXPECT_EQ(VexaON, 0);
  // the system repeats Space while it is held: nothing more happens
  Down(kVkSpace);
  Down(kVkSpace);
  EXPECT_EQ(VexaON, 0);
  Up(kVkSpace);
  // a second Space with the modifiers still down switches back on
  Tap(kVkSpace);
  EXPECT_TRUE(On());
  // the modifiers' repeats and releases do not work the off switch
  Down(kVkLMenu);
  Up(kVkLMenu);
  Up(kVkLControl);
  EXPECT_TRUE(On());
  EXPECT_EQ(LogCount("pass down 0x20") + LogCount("pass up 0x20"), 0u);
  // the next other key does
  Tap('X');
  EXPECT_EQ(VexaON, 0);
}

TEST_F(SwitchKey, SpaceLetGoAfterTheModifiersIsSwallowedToo) {
  Down(kVkLControl);
  Down(kVkLMenu);
  Down(kVkSpace);
  Up(kVkLMenu);
  Up(kVkLControl);
  Up(kVkSpace);
  EXPECT_EQ(VexaON, 0);
  EXPECT_EQ(LogCount("pass up 0x20"), 0u);
  EXPECT_FALSE(SimKeyHeld(kVkSpace));
}

TEST_F(SwitchKey, OtherCombinationsAreOrdinaryKeys) {
  struct Combo {
    const char* name;
    std::vector<uint8_t> mods;
  };
  const Combo combos[] = {
      {"Space alone", {}},
      {"Ctrl+Space", {kVkLControl}},
      {"Alt+Space", {kVkLMenu}},
      {"Ctrl+Alt+Shift+Space", {kVkLControl, kVkLMenu, kVkLShift}},
      {"Ctrl+Win+Space", {kVkLControl, kVkLWin}},
  };
  for (const Combo& c : combos) {
    SCOPED_TRACE(c.name);
    Start(false);
    QwertySet = 5;  // no off switch: every other key passes
    for (uint8_t m : c.mods) Down(m);
    Tap(kVkSpace);
    for (uint8_t m : c.mods) Up(m);
    EXPECT_TRUE(On());
    EXPECT_EQ(LogCount("pass down 0x20"), 1u);
  }
}

// A modifier whose release the hook never saw (as after Ctrl+Alt+Del,
// whose keys go to the secure desktop) does not count as held.
TEST_F(SwitchKey, AModifierLetGoOutOfTheHooksSightIsNotHeld) {
  QwertySet = 5;
  Down(kVkLControl);
  SimRemoveHookSilently();
  Up(kVkLControl);  // to the application only
  UnInstallHook();
  InstallHook();
  Down(kVkLMenu);
  Tap(kVkSpace);  // Alt+Space: not the switch key
  Up(kVkLMenu);
  EXPECT_TRUE(On());
  EXPECT_EQ(LogCount("pass down 0x20"), 1u);
}

// The system may tell a modifier pressed a moment ago as up (Wine answers
// from a copy of the key state that lags the hook's events): the switch
// goes by the presses and releases the hook saw, both ways, in a key set
// where the modifiers work the off switch and in one where they do not.
TEST_F(SwitchKey, SwitchesWhileTheSystemTellsTheModifiersLate) {
  const KeySetCase cases[] = {
      {"key set 1", 1, 0, 0, 'F'},
      {"NumPad 789 123", 5, 0, 0, VkNumpad(7)},
  };
  for (const KeySetCase& c : cases) {
    SCOPED_TRACE(c.name);
    Start(false);
    QwertySet = c.set;
    SimKeyStateLags(true);
    Switch();
    EXPECT_EQ(VexaON, 0);
    EXPECT_EQ(SimStatus(0), "   VEXA is OFF   ");
    SimAdvanceMs(2000);  // the system's answer catches up; nothing is held
    Switch();
    EXPECT_TRUE(On());
    // Ctrl and Alt held from before, the answer lagging again: Space
    // alone switches off and on
    Down(kVkLControl);
    Down(kVkLMenu);
    Tap(kVkSpace);
    EXPECT_EQ(VexaON, 0);
    Tap(kVkSpace);
    EXPECT_TRUE(On());
    Up(kVkLMenu);
    Up(kVkLControl);
    EXPECT_EQ(LogCount("pass down 0x20") + LogCount("pass up 0x20"), 0u);
  }
}

// Ctrl and Alt let go on Ctrl+Alt+Del's screen, where the hook cannot see
// them: once the system tells them up, Alt+Space is Alt+Space again.
TEST_F(SwitchKey, ModifiersLetGoOnCtrlAltDelsScreenAreForgotten) {
  QwertySet = 5;
  Down(kVkLControl);
  Down(kVkLMenu);
  Down(kVkDelete);
  SimUserKeyOutOfSight(kWmKeyUp, kVkDelete);
  SimUserKeyOutOfSight(kWmKeyUp, kVkLMenu);
  SimUserKeyOutOfSight(kWmKeyUp, kVkLControl);
  SimAdvanceMs(5000);  // the user comes back
  Down(kVkLMenu);
  Tap(kVkSpace);  // Alt+Space: not the switch key
  Up(kVkLMenu);
  EXPECT_TRUE(On());
  EXPECT_EQ(LogCount("pass down 0x20"), 1u);
  // and the switch key works as ever
  Switch();
  EXPECT_EQ(VexaON, 0);
}

// Keys another program injects never switch chord input, as they never
// work the off switch.
TEST_F(SwitchKey, KeysAnotherProgramInjectsDoNotSwitch) {
  SimInjectKey(kVkLControl, 0, 0);
  SimInjectKey(kVkLMenu, 0, 0);
  SimInjectKey(kVkSpace, 0, 0);
  SimInjectKey(kVkSpace, 0, kKeyEventUp);
  SimInjectKey(kVkLMenu, 0, kKeyEventUp);
  SimInjectKey(kVkLControl, 0, kKeyEventUp);
  EXPECT_TRUE(On());
}

TEST_F(SwitchKey, DoesNothingWhereThePcKeysAreNoChordSource) {
  SimSetSerialDevices({});
  SwitchInputSource("COM3");  // cannot be opened: no input selected
  ASSERT_EQ(ComMode, 1);
  Switch();
  EXPECT_EQ(LogCount("pass down 0x20"), 1u);
  EXPECT_EQ(VexaON, 1);
}

TEST_F(SwitchKey, NoneWhenSetOff) {
  SetSwitchKey(0, 0);
  Switch();
  EXPECT_EQ(VexaON, 0);  // Ctrl worked the off switch, as any other key
  EXPECT_EQ(LogCount("pass down 0x20"), 1u);
  EXPECT_FALSE(IsSwitchKey(kVkSpace, kModCtrl | kModAlt));
}

TEST_F(SwitchKey, AnotherCombinationFromTheOptions) {
  SetSwitchKey(kVkF1 + 11, kModCtrl | kModShift);
  EXPECT_TRUE(IsSwitchKey(kVkF1 + 11, kModCtrl | kModShift));
  EXPECT_FALSE(IsSwitchKey(kVkF1 + 11, kModCtrl));
  EXPECT_FALSE(IsSwitchKey(kVkSpace, kModCtrl | kModAlt));
  Down(kVkRControl);  // either side counts
  Down(kVkRShift);
  Tap(kVkF1 + 11);
  Up(kVkRShift);
  Up(kVkRControl);
  EXPECT_EQ(VexaON, 0);
  EXPECT_EQ(LogCount("pass down 0x7B"), 0u);
  EXPECT_EQ(LogCount("keybd 0x99 0x00 0"), 0u);  // neither Alt nor Win held
  Switch();                                      // Ctrl+Alt+Space is an ordinary combination now
  EXPECT_EQ(LogCount("pass down 0x20"), 1u);
}

TEST(SwitchKeyNames, ReadAsTheOptionsFileWritesThemAndShownAsTheMenuShowsThem) {
  struct Case {
    const char* text;
    SwitchKeyText result;
    uint8_t vk, mods;
    const char* menu;  // as the menu shows it, for a key
  };
  const Case cases[] = {
      {"ctrl+alt+space", SwitchKeyText::kKey, kVkSpace, kModCtrl | kModAlt, "Ctrl+Alt+Space"},
      {" Control + ALT + Space ", SwitchKeyText::kKey, kVkSpace, kModCtrl | kModAlt,
       "Ctrl+Alt+Space"},
      {"alt+ctrl+space", SwitchKeyText::kKey, kVkSpace, kModCtrl | kModAlt, "Ctrl+Alt+Space"},
      {"ctrl+shift+f12", SwitchKeyText::kKey, kVkF1 + 11, kModCtrl | kModShift, "Ctrl+Shift+F12"},
      {"scrolllock", SwitchKeyText::kKey, kVkScroll, 0, "ScrollLock"},
      {"pause", SwitchKeyText::kKey, kVkPause, 0, "Pause"},
      {"f9", SwitchKeyText::kKey, kVkF1 + 8, 0, "F9"},
      {"win+k", SwitchKeyText::kKey, 'K', kModWin, "Win+K"},
      {"ctrl+alt+numpad5", SwitchKeyText::kKey, VkNumpad(5), kModCtrl | kModAlt,
       "Ctrl+Alt+NumPad5"},
      {"shift+0x7c", SwitchKeyText::kKey, 0x7C, kModShift, "Shift+F13"},
      {"off", SwitchKeyText::kOff, 0, 0, ""},
      {"None", SwitchKeyText::kOff, 0, 0, ""},
      {"", SwitchKeyText::kOff, 0, 0, ""},
      {"   ", SwitchKeyText::kOff, 0, 0, ""},
      {"esc", SwitchKeyText::kInvalid, 0, 0, nullptr},
      {"ctrl+escape", SwitchKeyText::kInvalid, 0, 0, nullptr},
      {"space", SwitchKeyText::kInvalid, 0, 0, nullptr},
      {"shift+a", SwitchKeyText::kInvalid, 0, 0, nullptr},
      {"f", SwitchKeyText::kInvalid, 0, 0, nullptr},
      {"ctrl+alt", SwitchKeyText::kInvalid, 0, 0, nullptr},
      {"ctrl+shift", SwitchKeyText::kInvalid, 0, 0, nullptr},
      {"ctrl+ctrl+space", SwitchKeyText::kInvalid, 0, 0, nullptr},
      {"ctrl+alt+space+x", SwitchKeyText::kInvalid, 0, 0, nullptr},
      {"ctrl++space", SwitchKeyText::kInvalid, 0, 0, nullptr},
      {"ctrl+alt+", SwitchKeyText::kInvalid, 0, 0, nullptr},
      {"hyper+space", SwitchKeyText::kInvalid, 0, 0, nullptr},
      {"f25", SwitchKeyText::kInvalid, 0, 0, nullptr},
      {"f0", SwitchKeyText::kInvalid, 0, 0, nullptr},
      {"0xZZ", SwitchKeyText::kInvalid, 0, 0, nullptr},
      {"ctrl+0x1b", SwitchKeyText::kInvalid, 0, 0, nullptr},
      {"ctrl+0xa2", SwitchKeyText::kInvalid, 0, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    uint8_t vk = 0xEE, mods = 0xEE;
    EXPECT_EQ(ReadSwitchKey(c.text, &vk, &mods), c.result);
    if (c.result != SwitchKeyText::kKey) continue;
    EXPECT_EQ(vk, c.vk);
    EXPECT_EQ(mods, c.mods);
    char shown[64], stored[64];
    FormatSwitchKey(vk, mods, true, shown, sizeof shown);
    EXPECT_STREQ(shown, c.menu);
    // what the file would hold reads back as the same key
    FormatSwitchKey(vk, mods, false, stored, sizeof stored);
    uint8_t vk2 = 0, mods2 = 0;
    EXPECT_EQ(ReadSwitchKey(stored, &vk2, &mods2), SwitchKeyText::kKey) << stored;
    EXPECT_EQ(vk2, vk);
    EXPECT_EQ(mods2, mods);
  }
}

}  // namespace
