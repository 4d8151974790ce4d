// The Quickword sender: words of rolled chord pairs in each language, the
// Finnish endings, the command pairs, Page Up and Page Down commands, and
// pairs without an entry.
#include <string>
#include <vector>

#include "quickword_fixture.h"

namespace {

using Quickword = QuickwordTest;

// ------------------------------------------------- through the keyboard hook
// Period (B+F), then F let go while B stays: b. One stretch, two chords.
void RollPeriodThenB() {
  QuickwordTest::Down(kB | kF);
  Ticks(12);
  QuickwordTest::Up(kF);
  Ticks(12);
  QuickwordTest::Up(kB);
  Ticks(3);
}

TEST_F(Quickword, PeriodThenBTypedThroughTheHookTypesTheWordOfTheLanguage) {
  struct Case {
    int32_t language, pcKeyboard;
    const char* text;
  };
  // clang-format off
  const Case cases[] = {
      {1, 2, "yourself "},     // English on the FIN/SWE layout
      {1, 0, "yourself "},     // English on the US/UK layout
      {2, 2, "eiv\u00e4t ole "},  // Finnish: stored as "eiv}t ole "
      {3, 2, "+swe+ "},        // Swedish and German placeholders
      {4, 2, "+ger+ "},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    Start(c.language, c.pcKeyboard);
    RollPeriodThenB();
    EXPECT_EQ(Text(), c.text);
    EXPECT_TRUE(SimHookInstalled());
  }
}

TEST_F(Quickword, BThenPeriodTypesSlot453) {
  for (int32_t language : {1, 2}) {
    Start(language);
    Down(kB);
    Ticks(12);
    Down(kF);
    Ticks(12);
    Up(kB | kF);
    Ticks(3);
    EXPECT_EQ(Text(), language == 1 ? "beautiful " : "-fin- ");
  }
}

TEST_F(Quickword, ShiftThenCtrlRightTurnsCapsOnUntilTheNextSpace) {
  Down(kB | kE);  // SHIFT
  Ticks(12);
  Down(kD | kF);  // with B and E: Ctrl + Right
  Ticks(12);
  Up(kB | kD | kE | kF);
  Ticks(3);
  EXPECT_EQ(gCAPS, 1);
  EXPECT_TRUE(SimToggle(0x14));
  EXPECT_EQ(SpaceShift, 1);
  EXPECT_EQ(SimStatus(0), " Shift: CAPS>Space  ");
  Word("ab c");
  EXPECT_EQ(Text(), "AB c");
  EXPECT_EQ(gCAPS, 0);
  EXPECT_FALSE(SimToggle(0x14));
  EXPECT_EQ(SimStatus(0), " PC kbd: FIN/SWE");
}

// ------------------------------------------------------ word pairs in detail
TEST_F(Quickword, PeriodThenSpaceEndsASentenceAndArmsShift) {
  Start(1);
  Pair(31, 50);
  EXPECT_EQ(Text(), ". ");
  EXPECT_EQ(gShift, 1);
  EXPECT_EQ(SimStatus(0), " Shift: SHIFT   ");
  One(1);
  EXPECT_EQ(Text(), ". A");
  EXPECT_EQ(gShift, 0);
}

TEST_F(Quickword, FinnishEndingFollowsTheVowelsOfThePreviousWord) {
  Word("talo ");
  Pair(46, 12);  // Backspace then l: "_ll] "
  EXPECT_EQ(Text(), "talolla ");

  Start();
  for (int32_t ref : {11, 25, 12, 29, 50}) One(ref);  // k y l ä space
  Pair(46, 12);
  EXPECT_EQ(Text(), "kyl\u00e4ll\u00e4 ");
}

TEST_F(Quickword, BracketTypesOUmlautThenOOrOUmlautByVowelHarmony) {
  AccentedVovelsTEMP = 0;  // the last word had a, o or u
  SENDSTR("[");
  AccentedVovelsTEMP = 1;
  SENDSTR("[");
  EXPECT_EQ(Text(), "\u00f6o\u00f6\u00f6");
  EXPECT_EQ(AccentedVovels, 1);
  EXPECT_EQ(AccentedVovelsTEMP, 1);
}

// The letter signs of the word file (` { | } ~) type what the chart's u,
// a-ring, a-umlaut and o-umlaut positions type: in English the word chords
// (th, that, the, of), in the other languages the letters of the FIN/SWE
// keyboard, whose table has a plain u at the u-umlaut position.
TEST_F(Quickword, TheWordFilesLetterSignsTypeTheChartsPositions) {
  struct Case {
    int32_t language, pcKeyboard;
    const char* text;
  };
  const Case cases[] = {
      {1, 1, "athbthat cthe dof ethat f "},       {1, 2, "athbthat cthe dof ethat f "},
      {2, 2, "aub\u00e5c\u00e4d\u00f6e\u00e5f "}, {3, 2, "aub\u00e5c\u00e4d\u00f6e\u00e5f "},
      {2, 5, "aub\u00e5c\u00e4d\u00f6e\u00e5f "},  // following the Finnish layout
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.language) + " " + std::to_string(c.pcKeyboard));
    Start(c.language, c.pcKeyboard);
    SENDSTR("a`b{c}d~e|f ");
    EXPECT_EQ(SimTypedText(c.pcKeyboard == 1 ? SimLayout::US : SimLayout::FIN), c.text);
  }
}

TEST_F(Quickword, ShiftThenBackspaceDeletesTheWordToTheLeft) {
  Word("one two ");
  SimClearLog();
  Pair(188, 46);  // slot 449, "%"
  // SHIFT and Ctrl armed, Shift + Ctrl + Left selects the word, Shift +
  // Delete removes it.
  EXPECT_EQ(Keys(),
            (std::vector<std::string>{"keybd 0xA2 0x00 0", "keybd 0x10 0x00 0", "keybd 0x25 0x00 0",
                                      "keybd 0x25 0x00 2", "keybd 0x10 0x00 2", "keybd 0xA2 0x00 2",
                                      "keybd 0x10 0x00 0", "keybd 0x2E 0x00 0", "keybd 0x2E 0x00 2",
                                      "keybd 0x10 0x00 2"}));
  EXPECT_EQ(Painting, 0);
  EXPECT_EQ(gShift, 0);
  EXPECT_EQ(gCtrl, 0);
  EXPECT_EQ(SpaceShift, 0);
  EXPECT_EQ(SimStatus(0), " PC kbd: FIN/SWE");
}

TEST_F(Quickword, SpaceThen123TypesASpaceAndNumbersUntilTheNextSpace) {
  Pair(50, 61);
  EXPECT_EQ(g123abc, 1);
  EXPECT_EQ(Space123, 1);
  EXPECT_EQ(SimStatus(0), " Mode: 123>Space  ");
  Word("ab a");
  EXPECT_EQ(Text(), " 12 a");
  EXPECT_EQ(g123abc, 0);
}

TEST_F(Quickword, UpThenSymbArmsF1ToF12AndTypesNothing) {
  Pair(42, 60);
  EXPECT_EQ(gFUNC, 1);
  EXPECT_EQ(SimStatus(0), " Shift: F1-F12");
  EXPECT_EQ(Text(), "");
  One(7);  // g: F10
  EXPECT_EQ(Keys(), (std::vector<std::string>{"keybd 0x79 0x00 0", "keybd 0x79 0x00 2"}));
  EXPECT_EQ(gFUNC, 0);
}

TEST_F(Quickword, NThenPageDownTwiceTogglesNumLock) {
  Pair(14, 45);
  EXPECT_EQ(gNumLock, 1);
  EXPECT_TRUE(SimToggle(0x90));
  EXPECT_EQ(SimStatus(0), " Num Lock ON ");
  Pair(14, 45);
  EXPECT_EQ(gNumLock, 0);
  EXPECT_FALSE(SimToggle(0x90));
  EXPECT_EQ(SimStatus(0), " PC kbd: FIN/SWE");
  EXPECT_EQ(Text(), "");
}

TEST_F(Quickword, PageUpAndPageDownCommands) {
  struct Case {
    int32_t first, second;
    const char* text;
    const char* status;
  };
  const Case cases[] = {
      {2, 44, "<Pause>", " Break/Pause Key"},
      {5, 44, "<Esc>", " Esc pressed "},
      {8, 44, "<F1>", " Help key pressed "},
      {9, 44, "<C-i>", " Italics ON/OFF "},
      {15, 44, "<C-b>", " Bold ON/OFF "},
      {16, 44, "<PrtSc>", " Print Screen "},
      {17, 44, "x", " PC kbd: FIN/SWE"},
      {1, 44, "", " Shift:  Alt  "},
      {7, 44, "", " Shift:  AltGr  "},
      {2, 45, "<C-b>", " Bold ON/OFF "},
      {3, 45, "", " Scroll Lock ON"},
      {6, 45, "x", " Font selection "},
      {11, 45, "<RWin>", " Right WinKey"},
      {13, 45, "<Apps>", " WinKey Menu "},
      {19, 45, "<Win>", " WinKey Start"},
      {21, 45, "<C-u>", " Underline ON/OFF "},
      {22, 45, "x", " TBD key pressed "},
      // no entry: typed one by one
      {20, 44, "t<PgUp>", " PC kbd: FIN/SWE"},
      {1, 45, "a<PgDn>", " PC kbd: FIN/SWE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + ", " + std::to_string(c.second));
    Start();
    Pair(c.first, c.second);
    EXPECT_EQ(Text(), c.text);
    EXPECT_EQ(SimStatus(0), c.status);
  }
  // Delete and End act on the text.
  Start();
  Word("ab");
  One(47);  // Left
  Pair(4, 44);
  EXPECT_EQ(Text(), "a");
  EXPECT_EQ(SimStatus(0), " Del Key pressed ");
  One(47);
  Pair(5, 45);
  One(3);
  EXPECT_EQ(Text(), "ac");
  EXPECT_EQ(SimStatus(0), " End key pressed ");
  // c then Page Down again turns Scroll Lock off.
  Start();
  Pair(3, 45);
  Pair(3, 45);
  EXPECT_EQ(gScroll, 0);
  EXPECT_FALSE(SimToggle(0x91));
}

TEST_F(Quickword, PairsWithoutAnEntryAreTypedChordByChord) {
  struct Case {
    int32_t first, second;
    const char* text;
  };
  const Case cases[] = {
      {31, 44, ".<PgUp>"},  // period then Page Up
      {34, 38, "?/"},       // question mark then slash
      {1, 2, "ab"},         // no Quickword chord at all
      {36, 37, "'\\"},      // apostrophe then backslash: no special pair
      {44, 31, "<PgUp>."},  // Page Up then period: not a letter first
      {60, 61, ""},         // SYMB then 123: SYMB on, then the number mode
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + ", " + std::to_string(c.second));
    Start();
    Pair(c.first, c.second);
    EXPECT_EQ(Text(), c.text);
  }
  EXPECT_EQ(g123abc, 1);
}

TEST_F(Quickword, CommonSlotsTypeTheirEnglishTextInEveryLanguage) {
  for (int32_t language : {1, 2, 3, 4}) {
    SCOPED_TRACE(language);
    Start(language);
    Pair(52, 60);  // Ctrl + Right then SYMB: slot 783
    Pair(31, 2);
    EXPECT_EQ(Text(), std::string("-783- ") + (language == 1   ? "yourself "
                                               : language == 2 ? "eiv\u00e4t ole "
                                               : language == 3 ? "+swe+ "
                                                               : "+ger+ "));
    EXPECT_EQ(SpaceShift, 2);
  }
}

TEST_F(Quickword, PlaceholdersAreTypedAsTheyAreWhileThePlusCommandStillDeletes) {
  for (int32_t language : {3, 4}) {
    Start(language);
    Word("hello ");
    Pair(31, 2);
    Pair(2, 31);
    EXPECT_EQ(Text(), language == 3 ? "hello +swe+ +swe+ " : "hello +ger+ +ger+ ");
  }
  // Ctrl + Right then Delete: slot 785 "+" deletes the word to the right.
  Start(3);
  Pair(52, 57);
  EXPECT_EQ(Keys(),
            (std::vector<std::string>{"keybd 0xA2 0x00 0", "keybd 0x10 0x00 0", "keybd 0x27 0x00 0",
                                      "keybd 0x27 0x00 2", "keybd 0x10 0x00 2", "keybd 0xA2 0x00 2",
                                      "keybd 0x10 0x00 0", "keybd 0x2E 0x00 0", "keybd 0x2E 0x00 2",
                                      "keybd 0x10 0x00 2"}));
}

TEST_F(Quickword, WhileAPlaneIsOnTheTwoChordsAreTypedOneByOne) {
  One(61);  // number mode on
  Pair(1, 2);
  EXPECT_EQ(Text(), "12");
  EXPECT_EQ(g123abc, 1);
}

TEST_F(Quickword, SymbThenALetterTypesItsSymbolAndThePlaneStaysOn) {
  Pair(60, 2);  // SYMB then b: reference 65
  EXPECT_EQ(Text(), "2");
  EXPECT_EQ(gSYMB, 1);
  One(3);  // c, still read from the symbols plane: reference 66
  EXPECT_EQ(Text(), "23");
  EXPECT_EQ(gSYMB, 0);  // one-shot from here on, as after the SYMB chord
  // Up scrolls and ends the plane, as it does after the SYMB chord.
  Start();
  Pair(60, 42);
  EXPECT_EQ(gSYMB, 0);
  EXPECT_EQ(Text(), "");
}

TEST_F(Quickword, ShiftThen123EntersTheMouseMode) {
  Pair(188, 61);
  EXPECT_EQ(gMouseMode, 1);
  EXPECT_EQ(gShift, 0);
  EXPECT_EQ(SimStatus(0), "Mode: VEXA Mouse ");
}

TEST_F(Quickword, SymbAfterPunctuationGivesAltGrOrShiftAltGrToTheNextKey) {
  Pair(34, 60);  // ? then SYMB: slot 791 ":"
  EXPECT_EQ(XShifts, 2);
  EXPECT_EQ(gShift, 0);
  EXPECT_EQ(SimStatus(0), " Shift: AltGr  ");
  One(5);  // e with AltGr: the euro sign
  EXPECT_EQ(Text(), "\u20ac");
  EXPECT_EQ(XShifts, 0);

  Start();
  Pair(33, 60);  // ! then SYMB: slot 792 ";"
  EXPECT_EQ(XShifts, 2);
  EXPECT_EQ(gShift, 1);
  EXPECT_EQ(SimStatus(0), " Shift: SHIFT+AltGr ");
}

// Special pairs send the listed references: compare with typing them alone.
TEST_F(Quickword, SpecialPairsSendTheirReferences) {
  struct Case {
    int32_t first, second;
    std::vector<int32_t> refs;  // empty: the pair and 253 one by one
  };
  // clang-format off
  const std::vector<Case> cases = {
      {31, 37, {101}}, {34, 37, {241}},     {188, 37, {39}},         {36, 37, {}},
      {33, 38, {240}}, {188, 38, {118, 28}}, {34, 38, {}},           {35, 39, {226}},
      {43, 39, {118, 100}}, {31, 39, {}},    {43, 40, {118, 59, 100}}, {36, 40, {223}},
      {32, 41, {101}}, {42, 41, {230}},      {31, 58, {101}},        {42, 58, {224}},
      {32, 102, {24}}, {46, 103, {24}},      {50, 104, {24}},        {31, 104, {}},
      {37, 31, {101}}, {38, 50, {101}},      {39, 188, {24}},        {104, 42, {24}},
      {37, 188, {}},   {1, 37, {59, 118, 31}}, {13, 37, {239}},      {15, 37, {225}},
      {3, 38, {118, 31}}, {19, 38, {41}},    {21, 38, {226}},        {5, 61, {68}},
      {40, 61, {}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + ", " + std::to_string(c.second));
    std::vector<int32_t> refs = c.refs;
    if (refs.empty()) refs = {c.first, c.second, 253};
    Start();
    OutputBegin();
    for (int32_t r : refs) gSK(r);
    OutputEnd();
    std::vector<std::string> expected = Keys();
    Start();
    Pair(c.first, c.second);
    EXPECT_EQ(Keys(), expected);
  }
}

}  // namespace
