// Typing characters on the layout of the focused window: the keys the
// layout's answers give, with their modifiers and dead keys, or a Unicode
// character event, type exactly the text asked for on every layout model of
// the simulated system.
#include <gtest/gtest.h>

#include <string>

#include "output/layoutkeys.h"
#include "platform/platform.h"
#include "platform/sim/sim.h"
#include "platform/sim/sim_internal.h"
#include "tools/refchars/reftyped.h"

namespace {

constexpr uint8_t kShift = 0x10, kCtrl = 0x11, kAlt = 0x12;

void Key(uint8_t vk, bool up) { SimUserKey(up ? kWmKeyUp : kWmKeyDown, vk); }

// Types the strokes as the program sends them: the modifiers pressed before
// each key and released after it (AltGr as Ctrl + Alt).
void Send(const CharStrokes& s) {
  if (s.how == kTypeUnicode) {
    uint16_t units[2];
    ASSERT_GT(CharacterUnits(s.ch, units), 0);
    SimDeliverUnicode(s.ch, false);
    SimDeliverUnicode(s.ch, true);
    return;
  }
  for (uint8_t i = 0; i < s.count && s.how == kTypeKeys; ++i) {
    const PlatKeyStroke& k = s.keys[i];
    const bool shift = (k.mods & kLayoutShift) != 0,
               altgr = (k.mods & kLayoutAltGr) == kLayoutAltGr;
    if (shift) Key(kShift, false);
    if (altgr) Key(kCtrl, false), Key(kAlt, false);
    Key(k.vk, false);
    Key(k.vk, true);
    if (altgr) Key(kCtrl, true), Key(kAlt, true);
    if (shift) Key(kShift, true);
  }
}

// Types a UTF-8 text character by character on the focused layout and
// returns what arrived on `layout`.
std::string TypeOn(SimLayout layout, const std::string& text) {
  SimReset();
  SimSetFocusedLayout(layout);
  for (char32_t ch : RefDecodeUtf8(text)) {
    CharStrokes s;
    PlanCharacterFocused(ch, false, &s);
    Send(s);
  }
  return SimTypedText(layout);
}

const SimLayout kAll[] = {SimLayout::US, SimLayout::FIN, SimLayout::DE,
                          SimLayout::FR, SimLayout::FI,  SimLayout::US_XKB};

TEST(LayoutTyping, SentenceArrivesExactlyOnEveryLayout) {
  const std::string texts[] = {
      "Hello, world! 1+2=3? (a/b) \"q\" 50% #1 @home",
      "ä ö å é è ç ß € µ § ~ ^ ` ´ ¨",
      "Hyvää yötä, Åke! Näkemiin. Größe: 3 m³; Noël à l'été.",
      "{[<|>]} \\ $ & * _ ' ; : £ ¤ ½ ê â ñ ü",
  };
  for (SimLayout layout : kAll)
    for (const std::string& text : texts)
      EXPECT_EQ(TypeOn(layout, text), text) << SimLayoutName(layout);
}

// How characters are typed: the layout's own keys where it has them (other
// virtual keys on QWERTZ and AZERTY, digits with Shift on AZERTY, AltGr),
// a dead key and the base letter or Space, and a Unicode event otherwise.
TEST(LayoutTyping, UsesTheLayoutsKeysDeadKeysOrUnicode) {
  struct Case {
    SimLayout layout;
    char32_t ch;
    uint8_t how;
    uint8_t count;
    PlatKeyStroke first, second;
  };
  const PlatKeyStroke none{0, 0};
  const Case cases[] = {
      {SimLayout::US, U'?', kTypeKeys, 1, {0xBF, kLayoutShift}, none},
      {SimLayout::FIN, U'?', kTypeKeys, 1, {0xBB, kLayoutShift}, none},
      {SimLayout::DE, U'z', kTypeKeys, 1, {0x5A, 0}, none},
      {SimLayout::DE, U'?', kTypeKeys, 1, {0xDB, kLayoutShift}, none},
      {SimLayout::DE, U'@', kTypeKeys, 1, {0x51, kLayoutAltGr}, none},
      {SimLayout::FR, U'1', kTypeKeys, 1, {0x31, kLayoutShift}, none},
      {SimLayout::FR, U'a', kTypeKeys, 1, {0x41, 0}, none},
      {SimLayout::FR, U'é', kTypeKeys, 1, {0x32, 0}, none},
      {SimLayout::FR, U'^', kTypeKeys, 1, {0x39, kLayoutAltGr}, none},
      {SimLayout::FR, U'¨', kTypeKeys, 2, {0xDD, kLayoutShift}, {0x20, 0}},
      {SimLayout::FR, U'ê', kTypeKeys, 2, {0xDD, 0}, {0x45, 0}},
      {SimLayout::DE, U'é', kTypeKeys, 2, {0xDD, 0}, {0x45, 0}},
      {SimLayout::FIN, U'¨', kTypeKeys, 2, {0xBA, 0}, {0x20, 0}},
      {SimLayout::FI, U'€', kTypeKeys, 1, {0x35, kLayoutAltGr}, none},
      {SimLayout::US, U'ä', kTypeUnicode, 0, none, none},
      {SimLayout::US, U'€', kTypeUnicode, 0, none, none},
      {SimLayout::DE, U'ç', kTypeKeys, 2, {0xDD, kLayoutAltGr}, {0x43, 0}},
      {SimLayout::DE, U'ñ', kTypeUnicode, 0, none, none},
      {SimLayout::FR, U'ß', kTypeKeys, 1, {0x53, kLayoutAltGr}, none},
      {SimLayout::FR, U'ж', kTypeUnicode, 0, none, none},
  };
  for (const Case& c : cases) {
    SimReset();
    SimSetFocusedLayout(c.layout);
    CharStrokes s;
    PlanCharacterFocused(c.ch, false, &s);
    const std::string what = std::string(SimLayoutName(c.layout)) + " U+" + std::to_string(c.ch);
    ASSERT_EQ(s.how, c.how) << what;
    ASSERT_EQ(s.count, c.count) << what;
    if (c.count >= 1) {
      EXPECT_EQ(s.keys[0].vk, c.first.vk) << what;
      EXPECT_EQ(s.keys[0].mods, c.first.mods) << what;
    }
    if (c.count == 2) {
      EXPECT_EQ(s.keys[1].vk, c.second.vk) << what;
      EXPECT_EQ(s.keys[1].mods, c.second.mods) << what;
    }
  }
}

// An accent for the next key: where the layout has it as a dead key, the
// dead key alone, which then composes with the letter typed after it; where
// it has not, the accent itself.
TEST(LayoutTyping, AccentForTheNextLetterComposesWithIt) {
  struct Case {
    SimLayout layout;
    char32_t accent;
    const char* text;  // the accent, then e
  };
  const Case cases[] = {
      {SimLayout::FR, U'^', "ê"},  {SimLayout::FR, U'¨', "ë"},  {SimLayout::DE, U'´', "é"},
      {SimLayout::DE, U'`', "è"},  {SimLayout::FIN, U'´', "é"}, {SimLayout::US, U'^', "^e"},
      {SimLayout::US, U'´', "´e"},
  };
  for (const Case& c : cases) {
    SimReset();
    SimSetFocusedLayout(c.layout);
    CharStrokes s;
    PlanCharacterFocused(c.accent, true, &s);
    Send(s);
    PlanCharacterFocused(U'e', false, &s);
    Send(s);
    EXPECT_EQ(SimTypedText(c.layout), c.text) << SimLayoutName(c.layout);
  }
}

// A layout change takes effect at the next character; without a focused
// window the system's layout answers.
TEST(LayoutTyping, FollowsTheFocusedLayoutAtEachCharacter) {
  SimReset();
  CharStrokes s;
  SimSetFocusedLayout(SimLayout::US);
  PlanCharacterFocused(U'y', false, &s);
  EXPECT_EQ(s.keys[0].vk, 0x59);
  SimSetFocusedLayout(SimLayout::FR);
  PlanCharacterFocused(U'a', false, &s);
  EXPECT_EQ(s.keys[0].vk, 0x41);
  PlanCharacterFocused(U'1', false, &s);
  EXPECT_EQ(s.keys[0].mods, kLayoutShift);
  SimSetStartLayout(SimLayout::DE);
  SimSetNoFocus(true);
  PlanCharacterFocused(U'ß', false, &s);
  EXPECT_EQ(s.how, kTypeKeys);
  EXPECT_EQ(s.keys[0].vk, 0xDB);
}

// Answers that are no way to type a character, and characters no event can
// carry.
TEST(LayoutTyping, BadAnswersAndCharactersAreNotTyped) {
  struct Case {
    uint32_t ch;
    PlatCharKeys keys;
    bool answered;
    uint8_t how;
  };
  // clang-format off
  const Case cases[] = {
      {U'a', {1, {{0x41, 0}, {0, 0}}}, true, kTypeKeys},
      {U'a', {1, {{0x41, kLayoutCtrl}, {0, 0}}}, true, kTypeUnicode},   // Ctrl alone
      {U'a', {1, {{0x41, kLayoutAlt}, {0, 0}}}, true, kTypeUnicode},    // Alt alone
      {U'a', {1, {{0x10, 0}, {0, 0}}}, true, kTypeUnicode},             // a modifier
      {U'a', {1, {{0x14, 0}, {0, 0}}}, true, kTypeUnicode},             // Caps Lock
      {U'a', {1, {{0x00, 0}, {0, 0}}}, true, kTypeUnicode},             // no key
      {U'a', {0, {{0x41, 0}, {0, 0}}}, true, kTypeUnicode},             // no strokes
      {U'a', {3, {{0x41, 0}, {0x41, 0}}}, true, kTypeUnicode},          // too many
      {U'a', {}, false, kTypeUnicode},
      {0x1F600, {}, false, kTypeUnicode},                              // above U+FFFF
      {0x0A, {1, {{0x0D, 0}, {0, 0}}}, true, kTypeSkip},               // control characters
      {0x00, {}, false, kTypeSkip},
      {0x7F, {}, false, kTypeSkip},
      {0x85, {}, false, kTypeSkip},
      {0xD800, {}, false, kTypeSkip},                                  // a surrogate
      {0xFFFF, {}, false, kTypeSkip},
      {0x110000, {}, false, kTypeSkip},
  };
  // clang-format on
  for (const Case& c : cases) {
    CharStrokes s;
    PlanCharacter(c.ch, c.answered ? &c.keys : nullptr, &s);
    EXPECT_EQ(s.how, c.how) << "U+" << std::hex << c.ch;
  }
  // a dead key answer that is no key: the accent as a character
  const PlatKeyStroke shiftKey{0x10, 0};
  CharStrokes s;
  PlanAccent(U'^', &shiftKey, nullptr, &s);
  EXPECT_EQ(s.how, kTypeUnicode);
  uint16_t units[2] = {};
  ASSERT_EQ(CharacterUnits(0x1F600, units), 2);
  EXPECT_EQ(units[0], 0xD83D);
  EXPECT_EQ(units[1], 0xDE00);
  EXPECT_EQ(CharacterUnits(U'ä', units), 1);
  EXPECT_EQ(units[0], 0xE4);
  EXPECT_EQ(CharacterUnits(0xDC00, units), 0);
}

}  // namespace
