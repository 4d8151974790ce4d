// The layout and edit-box model of the simulated system: what the focused
// application shows for the key events it received, on the US and on the
// Finnish/Swedish layout.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "fixture.h"
#include "platform/platform.h"
#include "platform/sim/sim.h"
#include "tools/vexa-sim/scenario.h"

namespace {

std::string Typed(SimLayout layout, const std::string& keys) {
  SimReset();
  PlayKeys(keys);
  return SimTypedText(layout);
}

struct Case {
  const char* keys;
  const char* us;  // nullptr: not checked on this layout
  const char* fin;
};

void CheckCases(const Case* cases, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    const Case& c = cases[i];
    if (c.us) {
      EXPECT_EQ(Typed(SimLayout::US, c.keys), c.us) << "US: " << c.keys;
    }
    if (c.fin) {
      EXPECT_EQ(Typed(SimLayout::FIN, c.keys), c.fin) << "FIN: " << c.keys;
    }
  }
}

TEST(SimTextModel, CharactersShiftCapsAndAltGr) {
  const Case cases[] = {
      {"h e l l o space 1 2 3", "hello 123", "hello 123"},
      {"+shift h -shift i", "Hi", "Hi"},
      {"+rshift a -rshift +lshift b -lshift", "AB", "AB"},
      // Caps Lock: letters only; with Shift the letter is small again
      {"capslock a +shift b 1 -shift 2", "Ab!2", "Ab!2"},
      {"capslock oem6 oem7 oem3 +shift oem6 -shift", nullptr, "ÅÄÖå"},
      {"oem6 oem7 oem3", "]'`", "åäö"},
      {"+shift 1 2 3 4 5 6 7 8 9 0 -shift", "!@#$%^&*()", "!\"#¤%&/()="},
      {"oemplus +shift oemplus -shift", "=+", "+?"},
      {"oem2 +shift oem2 -shift oem5 +shift oem5 -shift", "/?\\|", "'*§½"},
      {"oem102 +shift oem102 -shift oemcomma oemperiod oemminus", "\\|,.-", "<>,.-"},
      {"+shift oemcomma oemperiod oemminus -shift", "<>_", ";:_"},
      // AltGr as Ctrl + Alt (generic or left keys) and as the right Alt key
      {"+ctrl +alt 2 3 4 5 7 8 9 0 -alt -ctrl",
       "<C-A-2><C-A-3><C-A-4><C-A-5><C-A-7><C-A-8><C-A-9><C-A-0>", "@£$€{[]}"},
      {"+lctrl +lalt oemplus oem102 e m -lalt -lctrl", nullptr, "\\|€µ"},
      {"+ralt 2 e -ralt", "<A-2><A-e>", "@€"},
      // no AltGr character: the key is a Ctrl+Alt token
      {"+ctrl +alt q -alt -ctrl", "<C-A-q>", "<C-A-q>"},
      {"+shift +ctrl +alt 4 -alt -ctrl -shift", "<C-A-S-4>", "<C-A-S-4>"},
      {"numpad1 numpad0 multiply add subtract divide decimal", "10*+-/.", "10*+-/,"},
  };
  CheckCases(cases, sizeof cases / sizeof cases[0]);
}

TEST(SimTextModel, DeadKeysOfFinSwe) {
  const Case cases[] = {
      {"oem1 a oem1 o oem1 u", nullptr, "äöü"},
      {"oem1 +shift a -shift", nullptr, "Ä"},
      {"+shift oem1 -shift e", nullptr, "ê"},
      {"oem4 e oem4 y", nullptr, "éý"},
      {"+shift oem4 -shift a", nullptr, "à"},
      {"+ctrl +alt oem1 -alt -ctrl n", nullptr, "ñ"},
      {"capslock oem4 e", nullptr, "É"},
      // a space gives the accent itself
      {"oem1 space oem4 space +shift oem4 -shift space", nullptr, "¨´`"},
      // a key that does not compose: accent, then the key
      {"oem1 k oem4 1", nullptr, "¨k´1"},
      {"oem4 oem4", nullptr, "´´"},
      {"oem1 enter", nullptr, "¨\n"},
      // keys that give no character leave the dead key pending
      {"x oem1 +shift left -shift a", nullptr, "äx"},
      {"oem1 0x99 a", nullptr, "ä"},
      // on the US layout these keys are plain punctuation
      {"oem1 a oem4 e", ";a[e", nullptr},
  };
  CheckCases(cases, sizeof cases / sizeof cases[0]);
}

TEST(SimTextModel, EditBoxKeys) {
  const Case cases[] = {
      {"a b c left left backspace x", "xbc", "xbc"},
      {"a b c left left delete", "ac", "ac"},
      {"backspace delete left right a", "a", "a"},
      {"a b enter c d home x end y", "ab\nxcdy", "ab\nxcdy"},
      {"a enter b home up", "a\n<Up>b", nullptr},
      // Shift-selection only moves the cursor
      {"a b +shift left home -shift x", "xab", nullptr},
      // Ctrl+Left/Right by words; Ctrl+Home/End to the ends of the text
      {"o n e space t w o space space t h r e e +ctrl left -ctrl x", "one two  xthree", nullptr},
      {"o n e space t w o +ctrl left left -ctrl x", "xone two", nullptr},
      {"o n e space t w o +ctrl home right -ctrl x", "one xtwo", nullptr},
      {"a b enter c +ctrl left left -ctrl x", "abx\nc", nullptr},
      {"a b enter c +ctrl home -ctrl x +ctrl end -ctrl y", "xab\ncy", nullptr},
      // a held key repeats; releases type nothing
      {"+a +a -a", "aa", "aa"},
  };
  CheckCases(cases, sizeof cases / sizeof cases[0]);
}

TEST(SimTextModel, TokensForOtherKeys) {
  const Case cases[] = {
      {"up down pgup pgdn esc tab insert f1 f12 f24",
       "<Up><Down><PgUp><PgDn><Esc><Tab><Ins><F1><F12><F24>", nullptr},
      {"lwin rwin apps pause prtsc", "<Win><RWin><Apps><Pause><PrtSc>", nullptr},
      {"volumeup volumedown volumemute medianext mediaprev mediastop mediaplaypause",
       "<VolUp><VolDown><Mute><NextTrack><PrevTrack><Stop><PlayPause>", nullptr},
      {"+ctrl c -ctrl +lctrl +shift v -shift -lctrl", "<C-c><C-S-v>", "<C-c><C-S-v>"},
      {"+alt f4 -alt +ctrl +alt delete -alt -ctrl", "<A-F4><C-A-Del>", "<A-F4><C-A-Del>"},
      {"+shift tab f1 -shift +ctrl enter backspace space oem1 -ctrl",
       "<S-Tab><S-F1><C-Enter><C-BS><C-Space><C-;>", "<S-Tab><S-F1><C-Enter><C-BS><C-Space><C-¨>"},
      {"+ctrl numpad5 -ctrl", "<C-NumPad5>", nullptr},
      // the no-key marker and virtual key 0 type nothing; locks type nothing
      {"0x99 0x00 capslock numlock scrolllock capslock", "", ""},
      {"0xE8 0x07", "<vk 0xE8><vk 0x07>", nullptr},
      // tokens are text at the cursor
      {"a b left up", "a<Up>b", nullptr},
      {"up backspace", "<Up", nullptr},
  };
  CheckCases(cases, sizeof cases / sizeof cases[0]);
}

// Every key name a token shows can be written back in a scenario and names
// the same key.
TEST(SimTextModel, TokenNamesAreKeyNames) {
  int named = 0;
  for (uint32_t vk = 1; vk < 256; ++vk) {
    SimReset();
    SimUserKey(kWmKeyDown, vk);
    std::string text = SimTypedText(SimLayout::US);
    if (text.size() < 3 || text.front() != '<' || text.back() != '>') continue;
    std::string name = text.substr(1, text.size() - 2);
    if (name.compare(0, 3, "vk ") == 0) continue;
    uint32_t back = 0;
    EXPECT_TRUE(ScenarioParseKey(name, &back)) << name;
    EXPECT_EQ(back, vk) << name;
    ++named;
  }
  EXPECT_GE(named, 60);  // F1 to F24 and the other named keys that type a token
}

// The text the program's keystroke tables are meant to give (shift code 0
// plain, 1 Shift, 2 AltGr as Ctrl + Alt, 4 plain, 8 Shift + Ctrl + Alt),
// played as injected key events the way the synthesis sends them.
struct TableRow {
  uint8_t vk;
  int shift;
  const char* gives;
};

std::string Inject(SimLayout layout, const TableRow& r) {
  SimReset();
  bool s = r.shift == 1 || r.shift == 8;
  bool altgr = r.shift == 2 || r.shift == 8;
  if (s) SimInjectKey(0x10, 0, 0);
  if (altgr) {
    SimInjectKey(0x11, 0, 0);
    SimInjectKey(0x12, 0, 0);
  }
  SimInjectKey(r.vk, 0, 0);
  SimInjectKey(r.vk, 0, kKeyEventUp);
  if (altgr) {
    SimInjectKey(0x11, 0, kKeyEventUp);
    SimInjectKey(0x12, 0, kKeyEventUp);
  }
  if (s) SimInjectKey(0x10, 0, kKeyEventUp);
  SimInjectKey(0x20, 0, 0);  // a space shows a dead key's accent
  return SimTypedText(layout);
}

TEST(SimTextModel, KeystrokeTableCharacters) {
  // clang-format off
  const TableRow fin[] = {
      {0xBE, 0, ". "}, {0xBC, 0, ", "}, {0x31, 1, "! "}, {0xBB, 1, "? "}, {0xBD, 0, "- "},
      {0xBF, 0, "' "}, {0xBB, 2, "\\ "}, {0x37, 1, "/ "}, {0xBA, 0, "¨"}, {0xBA, 2, "~"},
      {0xBA, 1, "^"}, {0x33, 1, "# "}, {0xDC, 1, "½ "}, {0x36, 1, "& "}, {0x32, 2, "@ "},
      {0xBB, 0, "+ "}, {0x35, 1, "% "}, {0x30, 1, "= "}, {0xBF, 1, "* "}, {0x34, 2, "$ "},
      {0x35, 2, "€ "}, {0x33, 2, "£ "}, {0x38, 1, "( "}, {0x38, 2, "[ "}, {0xE2, 0, "< "},
      {0x37, 2, "{ "}, {0x39, 1, ") "}, {0x39, 2, "] "}, {0xE2, 1, "> "}, {0x30, 2, "} "},
      {0xBE, 1, ": "}, {0xBC, 1, "; "}, {0xE2, 2, "| "}, {0xBD, 1, "_ "}, {0x32, 1, "\" "},
      {0xDB, 0, "´"}, {0xDB, 1, "`"}, {0xDC, 0, "§ "}, {0x34, 1, "¤ "}, {0xDD, 1, "Å "},
      {0xDD, 0, "å "}, {0xDE, 0, "ä "}, {0xC0, 0, "ö "}, {0x55, 0, "u "},
  };
  // clang-format on
  for (const auto& r : fin) EXPECT_EQ(Inject(SimLayout::FIN, r), r.gives) << std::hex << int(r.vk);
  // clang-format off
  const TableRow us[] = {
      {0xBF, 1, "? "}, {0xDE, 0, "' "}, {0xDC, 0, "\\ "}, {0xBF, 0, "/ "}, {0xC0, 1, "~ "},
      {0x37, 2, "<C-A-7> "}, {0x37, 1, "& "}, {0x32, 1, "@ "}, {0xBB, 1, "+ "}, {0xBB, 0, "= "},
      {0x36, 1, "^ "}, {0x38, 1, "* "}, {0x34, 2, "<C-A-4> "}, {0x35, 2, "<C-A-5> "},
      {0x34, 8, "<C-A-S-4> "}, {0x39, 1, "( "}, {0xDB, 0, "[ "}, {0xBC, 1, "< "},
      {0xDB, 1, "{ "}, {0x30, 1, ") "}, {0xDD, 0, "] "}, {0xBE, 1, "> "}, {0xDD, 1, "} "},
      {0xBA, 1, ": "}, {0xBA, 0, "; "}, {0xDC, 1, "| "}, {0xBD, 1, "_ "}, {0xDE, 1, "\" "},
      {0xC0, 0, "` "}, {0xDE, 2, "<C-A-'> "}, {0x53, 8, "<C-A-S-s> "}, {0x34, 4, "4 "},
  };
  // clang-format on
  for (const auto& r : us) EXPECT_EQ(Inject(SimLayout::US, r), r.gives) << std::hex << int(r.vk);
}

// The generic modifier codes are the left keys: a generic release ends a
// left press, and the key state follows.
TEST(SimTextModel, GenericAndLeftModifiersAreOneKey) {
  SimReset();
  SimInjectKey(0xA2, 0, 0);
  EXPECT_TRUE(SimKeyHeld(0x11));
  SimInjectKey(0x11, 0, 0);
  SimInjectKey(0x11, 0, kKeyEventUp);
  EXPECT_FALSE(SimKeyHeld(0xA2));
  EXPECT_FALSE(SimKeyHeld(0x11));
  SimInjectKey(0x43, 0, 0);
  EXPECT_EQ(SimTypedText(SimLayout::US), "c");
}

// Caps Lock follows the toggle state of the system: a lock-key press
// flips it (not the repeats of a held key), and a state set from outside
// counts from then on.
TEST(SimTextModel, CapsLockFollowsToggleState) {
  SimReset();
  SimInjectKey(0x14, 0x45, kKeyEventExtended);
  SimInjectKey(0x14, 0x45, kKeyEventExtended);  // a repeat: no second flip
  SimInjectKey(0x14, 0x45, kKeyEventExtended | kKeyEventUp);
  EXPECT_TRUE(SimToggle(0x14));
  SimInjectKey(0x41, 0, 0);
  SimSetToggle(0x14, false);
  SimInjectKey(0x41, 0, 0);
  EXPECT_EQ(SimTypedText(SimLayout::FIN), "Aa");
}

}  // namespace
