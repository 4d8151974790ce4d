// Keystroke synthesis: modifiers around the key in the order of each table
// pair, word chords, vowel harmony, the lock setters and the one-shot ends.
#include "engine_fixture.h"

namespace {

class Synth : public EngineTest {
 protected:
  // Types a reference the way the interpreter does: one batch.
  static void Type(int32_t ref) {
    // gSK only queues inside this pair; the events go out together at OutputEnd, which the
    // one-injection check on "the " relies on.
    OutputBegin();
    gSK(ref);
    OutputEnd();
  }
  static void UseUs() {
    PCkeyboard = 0;
    SetPCkeyboard(PCkeyboard);
  }
  static void UseFin() {
    PCkeyboard = 3;
    SetPCkeyboard(PCkeyboard);
  }
};

// ------------------------------------------------ modifier order per pair

struct OrderCase {
  const char* name;
  // Picks the layout, which can change both the key and the modifiers sent for the same reference.
  bool us;
  int32_t ref;
  // One-shot states put straight into the globals before the key; gSK has to bring each of them
  // back to 0.
  uint8_t shift, ctrl, alt, altGr;
  // With 2 here the key gets the same Ctrl + Alt pair as with altGr set, and gSK clears it the
  // same way.
  int32_t xshifts;
  // Expected events in order, d for down and u for up, each followed by the virtual key in hex;
  // empty when nothing may be sent.
  const char* keys;
};

// Armed Ctrl is the left key A2, while AltGr is the generic pair 11 and 12. With everything armed
// on US, Alt and left Ctrl go down first, then Shift, then the AltGr pair, then 41. The releases
// run AltGr, Shift, Alt, Ctrl and Alt once more; FIN has one Alt release fewer. The extra releases
// are part of the expected sequence, so a change that drops one fails here.
const OrderCase kOrderCases[] = {
    {"plain letter", true, 1, 0, 0, 0, 0, 0, "d41 u41"},
    {"SHIFT armed, a", true, 1, 1, 0, 0, 0, 0, "d10 d41 u41 u10"},
    {"shift code 1 on FIN", false, 33, 0, 0, 0, 0, 0, "d10 d31 u31 u10"},
    {"shift code 1 on US", true, 33, 0, 0, 0, 0, 0, "d10 d31 u31 u10"},
    {"shift code 1 with SHIFT armed gives one Shift", false, 64 + 10, 1, 0, 0, 0, 0,
     "d10 d33 u33 u10"},
    {"shift code 2 on FIN", false, 37, 0, 0, 0, 0, 0, "d11 d12 dBB uBB u11 u12"},
    {"shift code 2 on US", true, 83, 0, 0, 0, 0, 0, "d11 d12 d34 u34 u11 u12"},
    {"shift code 8 on US", true, 85, 0, 0, 0, 0, 0,
     "d10 d11 d12 d10 d11 d12 d34 u34 u11 u12 u10 u10 u11 u12"},
    {"shift code 8 on FIN", false, 222, 0, 0, 0, 0, 0, "d10 d11 d12 dDB uDB u11 u12 u10"},
    {"shift code 4 is plain", true, 104, 0, 0, 0, 0, 0, "d34 u34"},
    {"Alt on FIN: released by the shifts' end", false, 1, 0, 0, 1, 0, 0, "d12 d41 u41 u12"},
    {"Alt on US: released twice", true, 1, 0, 0, 1, 0, 0, "d12 d41 u41 u12 u12"},
    {"Ctrl armed: left Ctrl", true, 3, 0, 1, 0, 0, 0, "dA2 d43 u43 uA2"},
    {"AltGr armed", false, 5, 0, 0, 0, 1, 0, "d11 d12 d45 u45 u11 u12"},
    {"word sender's extra AltGr", false, 5, 0, 0, 0, 0, 2, "d11 d12 d45 u45 u11 u12"},
    {"all at once on US", true, 1, 1, 1, 1, 1, 0,
     "d12 dA2 d10 d11 d12 d41 u41 u11 u12 u10 u12 uA2 u12"},
    {"all at once on FIN", false, 1, 1, 1, 1, 1, 0,
     "d12 dA2 d10 d11 d12 d41 u41 u11 u12 u10 uA2 u12"},
    {"all keys up taps the no-key marker", true, 253, 0, 0, 0, 0, 0, "d99 u99"},
    {"no key for 255", true, 255, 0, 0, 0, 0, 0, ""},
};

class Order : public Synth, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(Order, EventSequence) {
  const OrderCase& c = GetParam();
  if (c.us)
    UseUs();
  else
    UseFin();
  gShift = c.shift;
  gCtrl = c.ctrl;
  gAlt = c.alt;
  gAltGr = c.altGr;
  XShifts = c.xshifts;
  // Cleared after the layout is chosen and the states are set, so that the log holds nothing but
  // what gSK sends.
  SimClearLog();
  gSK(c.ref);
  EXPECT_EQ(Keys(), c.keys);
  // every one-shot state ended, nothing left held
  EXPECT_EQ(gShift, 0);
  EXPECT_EQ(gCtrl, 0);
  EXPECT_EQ(gAlt, 0);
  EXPECT_EQ(gAltGr, 0);
  EXPECT_EQ(XShifts, 0);
  // Both Ctrl codes are looked at because armed Ctrl and AltGr press different ones.
  for (uint8_t vk : {kVkShift, kVkControl, kVkMenu, kVkLControl})
    EXPECT_FALSE(SimKeyHeld(vk)) << int(vk);
}

INSTANTIATE_TEST_SUITE_P(Cases, Order, ::testing::ValuesIn(kOrderCases), CaseName());

// Arming SHIFT takes over status field 0; when the letter ends SHIFT, the field must show the
// keyboard layout again.
TEST_F(Synth, ShiftedLetterRestoresTheStatus) {
  UseUs();
  gShiftON();
  EXPECT_EQ(SimStatus(0), " Shift: SHIFT   ");
  gSK(1);
  EXPECT_EQ(Text(), "A");
  EXPECT_EQ(gShift, 0);
  EXPECT_EQ(SimStatus(0), " PC kbd: US/UK");
}

// Shift is pressed and released around each arrow key 27, yet gShift stays armed, so a selection
// can be extended by repeating the reference without arming SHIFT again.
TEST_F(Synth, NavigationKeepsShiftForSelection) {
  UseUs();
  gShiftON();
  SimClearLog();
  gSK(51);
  gSK(51);
  EXPECT_EQ(Keys(), "d10 d27 u27 u10 d10 d27 u27 u10");
  EXPECT_EQ(gShift, 1);
  EXPECT_EQ(Painting, 1);
}

// Unlike the arrow reference 51, these two editing keys use up the armed SHIFT and end Painting
// with it.
TEST_F(Synth, BackspaceAndSpaceEndShift) {
  for (int32_t ref : {46, 50}) {
    gShiftON();
    gSK(ref);
    EXPECT_EQ(gShift, 0) << ref;
    EXPECT_EQ(Painting, 0) << ref;
  }
}

// In a repeat Shift is released after each key, but left Ctrl is pressed again every time with no
// release. That release has to come later, from the code that ends the chord or from ClearShifts.
TEST_F(Synth, AutoRepeatKeepsOneShotStates) {
  gShiftON();
  gCtrl = 1;
  AutoRpt = 1;
  SimClearLog();
  gSK(3);
  gSK(3);
  EXPECT_EQ(gShift, 1);
  EXPECT_EQ(gCtrl, 1);
  EXPECT_EQ(Keys(), "dA2 d10 d43 u43 u10 dA2 d10 d43 u43 u10");
}

// Shift code 8 goes through the same gShift and gAltGr globals that arming uses, so outside a
// repeat the key's normal end has to clear them.
TEST_F(Synth, ShiftCode8ArmsShiftAndAltGrForTheKey) {
  // during auto-repeat nothing ends them, so they are visible afterwards
  UseUs();
  AutoRpt = 1;
  gSK(103);
  EXPECT_EQ(gShift, 1);
  EXPECT_EQ(gAltGr, 1);
}

// Neither letters nor space and backspace may reach the keyboard while gMouseMode is set.
TEST_F(Synth, MouseModeTakesEveryReference) {
  gMouseMode = 1;
  SimClearLog();
  for (int32_t ref : {1, 5, 50, 46}) gSK(ref);
  EXPECT_EQ(Keys(), "");
}

// Tests the size of the log instead of Keys(), so a bad reference may not leave an entry of any
// kind. Reference 255 is different: it is in range but has no key.
TEST_F(Synth, ReferenceZeroAndOutOfRangeDoNothing) {
  SimClearLog();
  gSK(0);
  gSK(-5);
  gSK(260);
  gSK(100000);
  EXPECT_EQ(SimLogSize(), 0u);
}

// ------------------------------------------------------------ word chords

struct WordCase {
  int32_t ref;
  // Text with Language 1; except for "th", the trailing space belongs to the chord itself.
  const char* text;
  const char* shifted;   // nullptr: SHIFT swallows the chord as punctuation
  const char* national;  // Finnish on FIN/SWE, followed by a space
};

// 39 and 41 lie in the punctuation range that armed SHIFT consumes before
// the word is looked at, so they type nothing with SHIFT.
// clang-format off
const WordCase kWords[] = {
    {27, "th", "Th", "u "},     {28, "that ", "That ", "å "}, {29, "the ", "The ", "ä "},
    {30, "of ", "Of ", "ö "},   {39, "and ", nullptr, "¨"},  {41, "to ", nullptr, "^"},
};
// clang-format on

class WordChords : public Synth, public ::testing::WithParamInterface<WordCase> {};

TEST_P(WordChords, EnglishOnEitherLayout) {
  Language = 1;
  for (int us = 0; us <= 1; ++us) {
    // Starts each layout with empty text; otherwise the second pass would see the first word as
    // well.
    SimReset();
    UnInstallHook();  // the program's record of the hook that SimReset took out
    InstallHook();
    if (us)
      UseUs();
    else
      UseFin();
    Type(GetParam().ref);
    EXPECT_EQ(SimTypedText(us ? SimLayout::US : SimLayout::FIN), GetParam().text);
    EXPECT_TRUE(SimHookInstalled());
  }
}

// SHIFT must end after the first letter, so 29 gives "The " and not "THE ". A swallowed chord such
// as 39 types nothing and leaves SHIFT armed for the next key.
TEST_P(WordChords, ShiftCapitalisesFirstLetterOnly) {
  Language = 1;
  UseUs();
  gShiftON();
  gSK(GetParam().ref);
  const char* shifted = GetParam().shifted;
  EXPECT_EQ(Text(), shifted ? shifted : "");
  EXPECT_EQ(gShift, shifted ? 0 : 1);
}

// The same references give single letters once Language is 2: 28 types å and the 50 after it a
// separate space, whereas 39 and that space merge into ¨ alone.
TEST_P(WordChords, NationalLetterOtherwise) {
  Language = 2;
  UseFin();
  gSK(GetParam().ref);
  gSK(50);
  // a dead key and the space give the accent itself
  EXPECT_EQ(SimTypedText(SimLayout::FIN), GetParam().national);
}

INSTANTIATE_TEST_SUITE_P(Cases, WordChords, ::testing::ValuesIn(kWords),
                         [](const auto& test) { return "ref" + std::to_string(test.param.ref); });

TEST_F(Synth, WordChordEventsFollowOneAnotherInOneCall) {
  Language = 1;
  UseUs();
  InstallHook();
  SimClearLog();
  // The counter is compared with its value before the chord, so earlier injections do not matter;
  // the four key pairs of "the " must add exactly one.
  const size_t calls = SimCounts().injections;
  Type(29);
  EXPECT_EQ(Keys(), "d54 u54 d48 u48 d45 u45 d20 u20");
  EXPECT_EQ(SimCounts().injections - calls, 1u);
  EXPECT_TRUE(SimHookInstalled());
  EXPECT_EQ(SimTypedText(SimLayout::US), "the ");
}

// ------------------------------------------------------------ vowel harmony

struct HarmonyCase {
  const char* word;  // references typed, then a space
  std::vector<int32_t> refs;
  // Value AccentedVovels must have once the space has closed the word.
  uint8_t accented;
};

// Letter references count through the alphabet from a = 1, so 20, 1, 12, 15 is t, a, l, o.
// Reference 29 is ä here because the test sets Language 2. Words with a, o or u expect 0, words
// with y or ä expect 1.
const HarmonyCase kHarmony[] = {
    {"talo", {20, 1, 12, 15}, 0},
    {"kyla-umlaut", {11, 25, 12, 29}, 1},
    {"tuli", {20, 21, 12, 9}, 0},
    {"metsa-umlaut", {13, 5, 20, 19, 29}, 1},
};

class Harmony : public Synth, public ::testing::WithParamInterface<HarmonyCase> {};

TEST_P(Harmony, LastWordDecides) {
  Language = 2;
  UseFin();
  // the word before must not leak into this one
  for (int32_t r : {20, 1, 12, 15, 50}) gSK(r);
  // This word gives 1, so a case that expects 0, such as talo, passes only if its own vowels
  // replace the earlier result.
  for (int32_t r : {11, 25, 12, 29, 50}) gSK(r);
  for (int32_t r : GetParam().refs) gSK(r);
  gSK(50);
  EXPECT_EQ(AccentedVovels, GetParam().accented);
  EXPECT_EQ(AccentedVovelsSPACE, 1);
}

INSTANTIATE_TEST_SUITE_P(Words, Harmony, ::testing::ValuesIn(kHarmony),
                         [](const auto& test) { return TestName(test.param.word); });

// The same letters that give 0 in Finnish leave both flags at 1 under another language.
TEST_F(Synth, HarmonyOnlyInFinnish) {
  Language = 3;
  for (int32_t r : {20, 1, 12, 15, 50}) gSK(r);
  EXPECT_EQ(AccentedVovels, 1);
  EXPECT_EQ(AccentedVovelsTEMP, 1);
}

// ------------------------------------------------------------ lock setters

struct LockCase {
  // The three setters share one contract: compare the wanted state with the system's toggle and
  // tap the lock key only on a difference.
  void (*set)(int32_t);
  uint8_t vk;
  const char* name;
};

const LockCase kLocks[] = {
    {SetCapsLock, 0x14, "Caps"},
    {SetNumLock, 0x90, "Num"},
    {SetScroll, 0x91, "Scroll"},
};

class Locks : public Synth, public ::testing::WithParamInterface<LockCase> {};

TEST_P(Locks, ToggleOnlyWhenItDiffers) {
  const LockCase& c = GetParam();
  char down[32], up[32];
  // Fields are virtual key, scan code and flags: 1 marks an extended key, and 3 adds the key-up
  // bit 2.
  std::snprintf(down, sizeof down, "keybd 0x%02X 0x45 1", c.vk);
  std::snprintf(up, sizeof up, "keybd 0x%02X 0x45 3", c.vk);

  SimSetToggle(c.vk, true);
  c.set(1);
  EXPECT_EQ(SimLogSize(), 0u);  // already on
  // A lock key can only flip its state, so going from on to off takes exactly one press and one
  // release.
  c.set(0);
  ASSERT_EQ(SimLogSize(), 2u);
  EXPECT_EQ(SimLogLine(0), down);
  EXPECT_EQ(SimLogLine(1), up);
  EXPECT_FALSE(SimToggle(c.vk));
  // Emptied so that the second request for off can be seen to send nothing.
  SimClearLog();
  c.set(0);
  EXPECT_EQ(SimLogSize(), 0u);
  c.set(7);  // any nonzero value means on
  EXPECT_EQ(SimLogSize(), 2u);
  EXPECT_TRUE(SimToggle(c.vk));
}

INSTANTIATE_TEST_SUITE_P(Keys, Locks, ::testing::ValuesIn(kLocks),
                         [](const auto& test) { return std::string(test.param.name); });

// ------------------------------------------------------------ primitives

TEST_F(Synth, PrimitivesFillTheEventRecord) {
  pcKeyDown(0x41);
  EXPECT_EQ(bVk, 0x41);
  EXPECT_EQ(bScan, 0);
  EXPECT_EQ(dwFlags, 0u);
  // The extra info carries the program's own mark along with the event.
  EXPECT_EQ(dwExtraInfo, kOwnInputMark);
  pcKeyUp(0x41);
  EXPECT_EQ(dwFlags, 2u);
  // gPressKey1 takes its key from this global, so it must be set before the call; gPressKey gets
  // the key as an argument.
  pcKeyCode = 0x42;
  gPressKey1();
  gPressKey(0x43);
  EXPECT_EQ(Keys(), "d41 u41 d42 u42 d43 u43");
}

}  // namespace
