// The PC keyboard setting "follow the layout": chords type their characters
// exactly on whatever layout the focused window has (the simulated US,
// FIN/SWE, German, French and Finnish layouts), through the layout's keys,
// its dead keys or Unicode character events; keys and shortcuts go out as
// the keystroke tables send them; shift states, planes, Quickwords, word
// chords and vowel harmony behave as with the other settings.
#include <cctype>
#include <string>
#include <vector>

#include "output/output.h"
#include "platform/sim/layouts.h"
#include "quickword_fixture.h"
#include "tables/compose.h"
#include "tables/refchars.h"
#include "tools/refchars/reftyped.h"

namespace {

constexpr int32_t kSymb = 60, kShiftChord = 188, kSpace = 50;

class FollowTest : public QuickwordTest {
 public:
  // Start with the setting "follow the layout" and the focused window on
  // `layout`.
  static void Follow(SimLayout layout, int32_t language) {
    Start(language, kPCkeyboardFollow);
    SimSetFocusedLayout(layout);
    layout_ = layout;
  }
  static std::string Text() { return SimTypedText(layout_); }

  // Chords a character as a user does: its letters-plane chord, or SYMB and
  // the chord that gives it in the symbols plane; SHIFT first for a capital.
  static void Chord(char32_t ch) {
    const char32_t lower = ch < 0x80 ? static_cast<char32_t>(std::tolower(static_cast<int>(ch)))
                           : (ch >= 0xC0 && ch <= 0xDE) ? ch + 0x20
                                                        : ch;
    if (lower != ch) One(kShiftChord);
    for (int32_t ref = 1; ref <= 104; ++ref) {
      if (RefCharacter(ref) != static_cast<uint32_t>(lower)) continue;
      const int32_t chordRef = ref > 63 ? ref - 63 : ref;
      if (ChordOfRef(chordRef) == 0 || (Language == 1 && ref <= 63 && iShiftsUS[ref] == 9))
        continue;
      if (ref > 63) One(kSymb);
      One(chordRef);
      return;
    }
    ADD_FAILURE() << "no chord for U+" << std::hex << static_cast<uint32_t>(ch);
  }
  static void Chords(const std::string& utf8) {
    for (char32_t ch : RefDecodeUtf8(utf8)) Chord(ch);
  }
  // No key the program pressed is still down.
  static void ExpectNothingHeld() {
    for (int vk = 1; vk < 256; ++vk)
      EXPECT_FALSE(SimProgramHeld(static_cast<uint8_t>(vk))) << "held: vk " << vk;
  }

  // References typed in Finnish on a layout, the text they must give, and
  // nothing held after them.
  struct Typed {
    SimLayout layout;
    std::vector<int32_t> refs;
    const char* text;
  };
  static void ExpectTyped(const Typed& c) {
    Follow(c.layout, 2);
    for (int32_t r : c.refs) One(r);
    EXPECT_EQ(Text(), c.text) << SimLayoutName(c.layout) << " first ref " << c.refs[0];
    ExpectNothingHeld();
  }

  static SimLayout layout_;
};
SimLayout FollowTest::layout_ = SimLayout::US;

const SimLayout kLayouts[] = {SimLayout::US, SimLayout::FIN, SimLayout::DE,
                              SimLayout::FR, SimLayout::FI,  SimLayout::US_XKB};

TEST_F(FollowTest, TextArrivesExactlyOnEveryLayout) {
  struct Case {
    int32_t language;
    const char* text;
  };
  const Case cases[] = {
      {1, "Hello, world! 1+2=3? (a/b) \"q\" 50% #1 @home"},
      {2, "Hyvää yötä, Åke! Näkemiin. Öljy ja äes."},
      {2, "{[<|>]} \\ $ & * _ ; : £ ¤ ½ § € 7-9 'x' 0"},
  };
  for (SimLayout layout : kLayouts) {
    for (const Case& c : cases) {
      SCOPED_TRACE(SimLayoutName(layout));
      Follow(layout, c.language);
      Chords(c.text);
      EXPECT_EQ(Text(), c.text);
      ExpectNothingHeld();
    }
  }
}

// What the setting is for: the keystroke tables of the other two choices
// type other characters on these layouts.
TEST_F(FollowTest, TheTablesTypeOtherCharactersOnOtherLayouts) {
  const char* text = "Hello, world! 1+2=3? (a/b)";
  for (SimLayout layout : {SimLayout::DE, SimLayout::FR}) {
    for (int32_t table : {1, 2}) {
      Start(1, table);
      SimSetFocusedLayout(layout);
      layout_ = layout;
      Chords(text);
      EXPECT_NE(Text(), text) << SimLayoutName(layout) << " with table " << table;
    }
  }
}

// Every reference that means a character types it, alone; an accent types
// itself before a space and makes the accented letter of the letter after it.
TEST_F(FollowTest, EveryCharacterReferenceTypesItsCharacter) {
  for (SimLayout layout : kLayouts) {
    for (int32_t ref = 1; ref < 260; ++ref) {
      const uint32_t ch = RefCharacter(ref);
      if (ch == 0) continue;
      const std::string what = std::string(SimLayoutName(layout)) + " ref " + std::to_string(ref);
      const bool accent = RefCharacterKind(ref) == kRefAccent;
      Follow(layout, 2);
      gSK(ref);
      if (accent) gSK(kSpace);
      EXPECT_EQ(RefDecodeUtf8(Text()), std::vector<char32_t>{static_cast<char32_t>(ch)}) << what;
      ExpectNothingHeld();
      if (!accent) continue;
      Follow(layout, 2);
      gSK(ref);
      gSK(5);  // e
      // with the layout's dead key the layout composes, else the program
      PlatKeyStroke dead;
      const uint32_t made = PlatLayoutDeadKey(PlatFocusedLayout(), ch, &dead)
                                ? SimCompose(SimModel(layout), ch, U'e')
                                : ComposeAccent(ch, U'e');
      const std::vector<char32_t> both{static_cast<char32_t>(ch), U'e'};
      const std::vector<char32_t> typed = RefDecodeUtf8(Text());
      if (made != 0)
        EXPECT_EQ(typed, std::vector<char32_t>{static_cast<char32_t>(made)}) << what;
      else
        EXPECT_EQ(typed, both) << what;
    }
  }
}

// How a character goes out: the layout's own keys (other keys on QWERTZ and
// AZERTY, Shift on AZERTY's digits, AltGr as Ctrl + Alt, a dead key and the
// letter), or a Unicode character event where the layout has no key for it;
// each output one batch.
TEST_F(FollowTest, CharactersGoOutAsTheLayoutTypesThem) {
  struct Case {
    SimLayout layout;
    int32_t ref;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {SimLayout::US,
       34,
       {"keybd 0x10 0x00 0", "keybd 0xBF 0x00 0", "keybd 0xBF 0x00 2", "keybd 0x10 0x00 2"}},
      {SimLayout::DE,
       34,
       {"keybd 0x10 0x00 0", "keybd 0xDB 0x00 0", "keybd 0xDB 0x00 2", "keybd 0x10 0x00 2"}},
      {SimLayout::FR,
       64,
       {"keybd 0x10 0x00 0", "keybd 0x31 0x00 0", "keybd 0x31 0x00 2", "keybd 0x10 0x00 2"}},
      {SimLayout::DE,
       77,
       {"keybd 0x11 0x00 0", "keybd 0x12 0x00 0", "keybd 0x51 0x00 0", "keybd 0x51 0x00 2",
        "keybd 0x11 0x00 2", "keybd 0x12 0x00 2"}},
      {SimLayout::FR,
       29,
       {"keybd 0x10 0x00 0", "keybd 0xDD 0x00 0", "keybd 0xDD 0x00 2", "keybd 0x10 0x00 2",
        "keybd 0x41 0x00 0", "keybd 0x41 0x00 2"}},
      {SimLayout::US, 29, {"unicode 0x00E4 4", "unicode 0x00E4 6"}},
      {SimLayout::FR,
       28,
       {"keybd 0x10 0x00 0", "keybd 0x11 0x00 0", "keybd 0x12 0x00 0", "keybd 0xDD 0x00 0",
        "keybd 0xDD 0x00 2", "keybd 0x11 0x00 2", "keybd 0x12 0x00 2", "keybd 0x10 0x00 2",
        "keybd 0x41 0x00 0", "keybd 0x41 0x00 2"}},
      {SimLayout::FR, 75, {"unicode 0x00BD 4", "unicode 0x00BD 6"}},
  };
  for (const Case& c : cases) {
    Follow(c.layout, 2);
    const size_t before = SimCounts().injections;
    One(c.ref);
    EXPECT_EQ(LogLines({"keybd", "unicode"}), c.lines)
        << SimLayoutName(c.layout) << " ref " << c.ref;
    EXPECT_EQ(SimCounts().injections - before, 1u);
  }
}

// Keys rather than characters, and characters with Ctrl or Alt armed
// (shortcuts), go out exactly as the keystroke tables of the layout's own
// setting send them: US/UK on the US layout, FIN/SWE on the Finnish one.
TEST_F(FollowTest, KeysAndShortcutsGoOutAsTheTablesSendThem) {
  const std::vector<std::vector<int32_t>> inputs = {
      {54},     {55},          {46},    {42},     {43},      {44},     {45},
      {47},     {48},          {52},    {53},     {56},      {57},     {58},
      {242, 1}, {242, 13},     {62, 3}, {62, 22}, {63, 116}, {63, 34}, {62, 64},
      {118, 5}, {188, 51, 51}, {244},   {121},    {125},
  };
  for (SimLayout layout : {SimLayout::US, SimLayout::FIN}) {
    const int32_t table = layout == SimLayout::US ? 1 : 2;
    for (const auto& refs : inputs) {
      Start(2, table);
      for (int32_t r : refs) One(r);
      const std::vector<std::string> expected = LogLines({"keybd", "unicode"});
      Follow(layout, 2);
      for (int32_t r : refs) One(r);
      EXPECT_EQ(LogLines({"keybd", "unicode"}), expected)
          << SimLayoutName(layout) << " first ref " << refs[0];
      ExpectNothingHeld();
    }
  }
}

// SHIFT capitalises the next letter, CAPS (the system's Caps Lock) every
// letter, also those sent as Unicode character events; SHIFT during CAPS
// gives small letters; numbers and symbols planes as ever.
TEST_F(FollowTest, ShiftCapsAndPlanesActOnEveryLayout) {
  const Typed cases[] = {
      {SimLayout::US, {188, 29, 29}, "Ää"},
      {SimLayout::FR, {188, 28, 28, 188, 1}, "ÅåA"},
      {SimLayout::DE, {188, 188, 29, 28, 1, 188, 30, 188, 50}, "ÄÅAö "},
      {SimLayout::US, {188, 188, 29, 28, 30, 1, 188, 29}, "ÄÅÖAä"},
      {SimLayout::US, {119, 59, 29, 29, 247, 29}, "äÄä"},
      {SimLayout::FIN, {119, 59, 29, 29, 247, 29}, "äÄä"},
      {SimLayout::FR, {61, 1, 2, 7, 61, 1}, "120a"},
      {SimLayout::DE, {60, 1, 34, 60, 15}, "1?+"},
  };
  for (const Typed& c : cases) ExpectTyped(c);
}

// Quickwords, word chords and the Finnish vowel harmony type the same text
// on every layout.
TEST_F(FollowTest, QuickwordsAndWordChordsFollowTheLayout) {
  for (SimLayout layout : kLayouts) {
    SCOPED_TRACE(SimLayoutName(layout));
    Follow(layout, 2);
    Pair(31, 2);  // period then b: "eivät ole "
    Word("talo ");
    Pair(46, 12);  // Backspace then l: "lla " after talo
    Word("kyl");
    One(29);
    One(kSpace);
    Pair(46, 12);  // and "llä " after kylä
    EXPECT_EQ(Text(), "eivät ole talolla kylällä ");
    Follow(layout, 1);
    One(29);  // the word chord "the "
    One(188);
    One(28);      // SHIFT, then "That "
    Pair(31, 2);  // "yourself "
    EXPECT_EQ(Text(), "the That yourself ");
  }
}

// An accent for the next letter from the word sender: the layout's dead key
// where it has one, else the accent waits for the letter; AltGr and a key
// that the word sender has an AltGr form of type that form's accent.
TEST_F(FollowTest, AccentsOfTheWordSenderMakeAccentedLetters) {
  const Typed cases[] = {
      {SimLayout::US, {100, 5, 101, 1, 41, 15}, "éàô"},
      {SimLayout::DE, {100, 5, 101, 1, 81, 15}, "éàô"},
      {SimLayout::FR, {81, 5, 39, 9, 100, 188, 5}, "êïÉ"},
      {SimLayout::US, {100, 50, 100, 24, 100, 54}, "´´x´\n"},
      {SimLayout::US, {118, 100, 3, 225, 19, 230, 1}, "çšå"},
      {SimLayout::FIN, {118, 59, 100, 1, 59, 118, 31, 26}, "ąż"},
      {SimLayout::US, {231, 234, 227}, "æØ–"},
  };
  for (const Typed& c : cases) ExpectTyped(c);
}

// The layout is the focused window's at each output: a switch of layout or
// of focus takes effect at the next character; with no window focused the
// system's layout answers.
TEST_F(FollowTest, ALayoutChangeTakesEffectAtTheNextCharacter) {
  Follow(SimLayout::US, 2);
  One(34);
  SimSetFocusedLayout(SimLayout::DE);
  One(34);
  SimSetFocusedLayout(SimLayout::FR);
  One(64);
  SimSetStartLayout(SimLayout::FIN);
  SimSetNoFocus(true);
  One(34);
  EXPECT_EQ(
      LogLines("keybd 0x"),
      (std::vector<std::string>{
          "keybd 0x10 0x00 0", "keybd 0xBF 0x00 0", "keybd 0xBF 0x00 2", "keybd 0x10 0x00 2",
          "keybd 0x10 0x00 0", "keybd 0xDB 0x00 0", "keybd 0xDB 0x00 2", "keybd 0x10 0x00 2",
          "keybd 0x10 0x00 0", "keybd 0x31 0x00 0", "keybd 0x31 0x00 2", "keybd 0x10 0x00 2",
          "keybd 0x10 0x00 0", "keybd 0xBB 0x00 0", "keybd 0xBB 0x00 2", "keybd 0x10 0x00 2"}));
}

// An AltGr form that types no character on the layout it was made for types
// nothing, and the one-shot states end as after a key.
TEST_F(FollowTest, AFormWithoutACharacterTypesNothing) {
  Follow(SimLayout::US, 2);
  One(188);
  One(237);
  EXPECT_EQ(gShift, 0);
  One(1);
  EXPECT_EQ(Text(), "a");
  EXPECT_EQ(LogLines("keybd"),
            (std::vector<std::string>{"keybd 0x41 0x00 0", "keybd 0x41 0x00 2"}));
  ExpectNothingHeld();
}

// The setting whose keystroke tables fit a layout Windows has, by the
// keyboard of the layout (the high word of its id), not its language; a
// first start takes it, except that it follows a German layout.
TEST(FollowLayout, TheSettingOfALayoutIsThatOfItsKeyboard) {
  const struct {
    uint32_t layout;
    int32_t setting;
  } cases[] = {
      {0x04090409, 1},  // US
      {0x08090809, 1},  // UK
      {0x0409040B, 1},  // Finnish language, US keyboard
      {0x040B040B, 2},  // Finnish
      {0x041D041D, 2},  // Swedish
      {0x081D081D, 2},  // Swedish (Finland)
      {0x040B0409, 2},  // English language, Finnish keyboard
      {0x04070407, 4},  // German
      {0x040C040C, 5},  // French
      {0x18091809, 5},  // Irish
      {0x0C070C07, 5},  // German (Austria): its own keyboard
      {0xF0020409, 5},  // US Dvorak, a variant
      {0xF0010409, 5},  // US-International
      {0x04190419, 5},  // Russian
      {0, 5},           // not known
  };
  for (const auto& c : cases)
    EXPECT_EQ(PCkeyboardOfLayout(c.layout), c.setting) << std::hex << c.layout;
}

}  // namespace
