// The chord code table and the keystroke tables: structure, and what each
// reference types on the two PC keyboard layouts.
#include "engine_fixture.h"

#include <cstring>
#include <vector>

namespace {

// Checks the lookup tables by value, then by what they type. A chord indexes gCharRef to give a
// reference; the reference indexes iChar and iShifts, or iCharUS and iShiftsUS, to give a key and
// a shift code, while AscToVEXA leads from a character to a reference. The arrays are global and,
// except where a test rebuilds them, must be ready before its body starts. The typing tests select
// a keyboard, send references through gSK and compare the text that the simulated layout makes of
// them.
class Tables : public EngineTest {};

// ------------------------------------------------------------ chord table

TEST_F(Tables, EveryReferenceHasExactlyOneChord) {
  // Counts the chords that lead to each reference. References 1 to 63 without 59 take 62 of the 63
  // chords and 188 takes the last, so the counts below leave no chord for another value.
  int chordsOf[256] = {};
  for (int c = 1; c < 64; ++c) {
    // Both bounds are ASSERTs because the value becomes an index into chordsOf: the test has to
    // stop before 256 or a negative number writes outside the array.
    ASSERT_GE(gCharRef[c], 1) << "chord " << c;
    ASSERT_LT(gCharRef[c], 256) << "chord " << c;
    ++chordsOf[gCharRef[c]];
  }
  for (int r = 1; r <= 63; ++r) {
    if (r == 59)
      EXPECT_EQ(chordsOf[r], 0) << "no chord gives the plain SHIFT reference";
    else
      EXPECT_EQ(chordsOf[r], 1) << "reference " << r;
  }
  EXPECT_EQ(chordsOf[188], 1);
  EXPECT_EQ(gCharRef[18], 188);  // B+E, the SHIFT chord
}

TEST_F(Tables, SpecialEntries) {
  EXPECT_EQ(gCharRef[0], 0);
  EXPECT_EQ(gCharRef[31], 56);  // A+B+C+D+E: Esc
  EXPECT_EQ(gCharRef[63], 61);  // all six: 123
  EXPECT_EQ(gCharRef[7], 46);   // A+B+C: Backspace
  EXPECT_EQ(gCharRef[56], 50);  // D+E+F: Space
  EXPECT_EQ(gCharRef[64], 64);
  EXPECT_EQ(gCharRef[65], 65);
  for (int c = 66; c < 1024; ++c) ASSERT_EQ(gCharRef[c], 0) << "entry " << c;
}

TEST_F(Tables, LettersFollowTheChartPattern) {
  // Each key is one bit and a chord is the sum of its keys, so B+E is 2 + 16 = 18. Adding works
  // only while no key is counted twice.
  const int A = 1, B = 2, C = 4, D = 8, E = 16, F = 32;
  // a..f: the single keys
  const int singles[6] = {A, B, C, D, E, F};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(gCharRef[singles[i]], 1 + i);
  // g k o s w, each followed by three letters that add the keys of the
  // other column from top to bottom
  struct Group {
    char letter;
    int pair;
    int adds[3];
  };
  const Group groups[] = {
      {'g', D + E, {A, B, C}}, {'k', E + F, {A, B, C}}, {'o', A + B, {D, E, F}},
      {'s', B + C, {D, E, F}}, {'w', D + F, {A, B, C}},
  };
  for (const auto& g : groups) {
    // For 'k' this is 11, with the pair E+F = 48. Adding A, B or C gives chords 49, 50 and 52 for
    // references 12, 13 and 14: l, m and n. Five such groups of four and six single keys cover the
    // 26 letters.
    const int ref = g.letter - 'a' + 1;
    EXPECT_EQ(gCharRef[g.pair], ref) << g.letter;
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(gCharRef[g.pair + g.adds[i]], ref + 1 + i) << static_cast<char>(g.letter + 1 + i);
  }
}

TEST_F(Tables, IndependentOfLanguageAndLayout) {
  int32_t chords[1024], keys[4][260];
  uint8_t asc[256];
  // The copies are the baseline for the eight rounds below, so they must be taken before the first
  // rebuild. Each memcpy takes its size from the destination, which requires source tables at
  // least that large.
  std::memcpy(chords, gCharRef, sizeof chords);
  std::memcpy(keys[0], iChar, sizeof keys[0]);
  std::memcpy(keys[1], iShifts, sizeof keys[1]);
  std::memcpy(keys[2], iCharUS, sizeof keys[2]);
  std::memcpy(keys[3], iShiftsUS, sizeof keys[3]);
  std::memcpy(asc, AscToVEXA, sizeof asc);
  for (int lang = 1; lang <= 4; ++lang) {
    for (int us = 0; us <= 1; ++us) {
      Language = lang;
      NativeLang = lang;
      USmode = static_cast<uint8_t>(us);
      PCkeyboard = us ? 0 : 3;
      SetChordTable();
      SetKeyTables();
      EXPECT_EQ(std::memcmp(chords, gCharRef, sizeof chords), 0);
      EXPECT_EQ(std::memcmp(keys[0], iChar, sizeof keys[0]), 0);
      EXPECT_EQ(std::memcmp(keys[1], iShifts, sizeof keys[1]), 0);
      EXPECT_EQ(std::memcmp(keys[2], iCharUS, sizeof keys[2]), 0);
      EXPECT_EQ(std::memcmp(keys[3], iShiftsUS, sizeof keys[3]), 0);
      EXPECT_EQ(std::memcmp(asc, AscToVEXA, sizeof asc), 0);
    }
  }
}

// -------------------------------------------------------- keystroke tables

TEST_F(Tables, LettersAndFunctionKeysInBothPairs) {
  for (int r = 1; r <= 26; ++r) {
    // Letters use the Windows virtual-key codes, equal to the capital's ASCII code: 1 gives 0x41
    // and 26 gives 0x5A. Shift code 0 goes with the small letters expected when typed.
    EXPECT_EQ(iChar[r], 0x40 + r);
    EXPECT_EQ(iCharUS[r], 0x40 + r);
    EXPECT_EQ(iShifts[r], 0);
    EXPECT_EQ(iShiftsUS[r], 0);
  }
  for (int r = 106; r <= 117; ++r) {
    EXPECT_EQ(iChar[r], 0x70 + r - 106);
    EXPECT_EQ(iCharUS[r], 0x70 + r - 106);
    EXPECT_EQ(iShifts[r], 0);
    EXPECT_EQ(iShiftsUS[r], 0);
  }
  EXPECT_EQ(iChar[0], 0);
  EXPECT_EQ(iCharUS[0], 0);
}

TEST_F(Tables, ShiftCodesWhereTheyBelong) {
  for (int r = 0; r < 260; ++r) {
    const int s = iShifts[r], su = iShiftsUS[r];
    EXPECT_TRUE(s == 0 || s == 1 || s == 2 || s == 3 || s == 8 || s == 9) << r;
    EXPECT_TRUE(su == 0 || su == 1 || su == 2 || su == 4 || su == 8 || su == 9) << r;
    // These checks run one way: code 3 may stand only at 48 or 52, but that both have it is
    // settled by the exact comparisons after the loop.
    if (s == 3) {
      EXPECT_TRUE(r == 48 || r == 52) << r;
    }
    if (s == 9) {
      EXPECT_TRUE(r == 188 || r == 253) << r;
    }
    if (su == 4) {
      EXPECT_EQ(r, 104);
    }
    if (su == 9) {
      EXPECT_TRUE(r == 27 || r == 28 || r == 29 || r == 30 || r == 39 || r == 41) << r;
    }
  }
  // word left / word right: the Ctrl comes from the state machine
  EXPECT_EQ(iShifts[48], 3);
  EXPECT_EQ(iShifts[52], 3);
  EXPECT_EQ(iShiftsUS[48], 0);
  EXPECT_EQ(iShiftsUS[52], 0);
  EXPECT_EQ(iCharUS[104], 0x34);
  EXPECT_EQ(iShiftsUS[104], 4);
  EXPECT_EQ(iChar[188], 0x99);
  EXPECT_EQ(iShifts[188], 9);
  EXPECT_EQ(iCharUS[188], 0x99);
  EXPECT_EQ(iShiftsUS[188], 0);
  EXPECT_EQ(iChar[253], 0x99);
  EXPECT_EQ(iCharUS[253], 0x99);
}

TEST_F(Tables, ReferencesWithAHandlerHaveAKey) {
  // the state machine's no-key test would swallow them otherwise
  const int handled[] = {50,  48,  52,  56,  59,  60,  61,  62,  63,  118, 119, 120, 124,
                         187, 188, 190, 191, 242, 243, 244, 245, 246, 247, 248, 252, 253};
  for (int r : handled) EXPECT_NE(iChar[r], 0) << r;
}

TEST_F(Tables, UsPairLacksTheNationalForms) {
  EXPECT_NE(iChar[105], 0);
  EXPECT_EQ(iCharUS[105], 0);
  for (int r = 221; r <= 245; ++r) {
    EXPECT_EQ(iCharUS[r], 0) << r;
    EXPECT_EQ(iShiftsUS[r], 0) << r;
  }
  for (int r = 221; r <= 239; ++r) EXPECT_NE(iChar[r], 0) << r;
  EXPECT_EQ(iChar[240], 0);
  EXPECT_EQ(iShifts[240], 2);
  EXPECT_EQ(iShifts[241], 8);
}

TEST_F(Tables, CharacterTable) {
  int nonzero = 0;
  for (int c = 0; c < 256; ++c)
    if (AscToVEXA[c]) ++nonzero;
  // The 26 small letters and the 35 nonzero cases below make 61, so exactly five other characters
  // have a reference. A mapping added by mistake shows up here even if its character is not
  // listed.
  EXPECT_EQ(nonzero, 66);
  for (int c = 128; c < 256; ++c) EXPECT_EQ(AscToVEXA[c], 0) << c;
  for (char c = 'a'; c <= 'z'; ++c) EXPECT_EQ(AscToVEXA[static_cast<uint8_t>(c)], c - 'a' + 1);
  const struct {
    unsigned char ch;
    int value;
    // clang-format off
  } cases[] = {
      {'1', 64}, {'6', 69}, {'0', 70}, {'7', 71}, {'9', 73}, {' ', 50}, {8, 46}, {127, 57},
      {'.', 31}, {',', 32}, {'!', 33}, {'?', 34}, {'-', 35}, {'\'', 36}, {'`', 27}, {'{', 28},
      {'|', 28}, {'}', 29}, {'~', 30}, {'/', 38}, {'#', 74}, {'&', 76}, {'=', 80}, {'*', 82},
      {'(', 86}, {'[', 87}, {'<', 88}, {')', 90}, {']', 91}, {'>', 92}, {':', 94}, {';', 95},
      {'_', 98}, {'%', 127}, {'+', 127}, {'A', 0}, {'"', 0}, {'$', 0}, {'@', 0}, {'\\', 0},
      {'^', 0}, {0xE4, 0}, {0, 0},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(AscToVEXA[c.ch], c.value) << "char " << int(c.ch);
}

// ------------------------------------------------ what the references type

// What each reference gives on the two system layouts when typed with
// nothing armed (nullptr: not checked here; dead keys are followed by a
// space, which makes them give the accent itself).
struct GivesCase {
  int32_t ref;
  const char* fin;
  const char* us;
};

// clang-format off
const GivesCase kGives[] = {
    {27, "u", nullptr},  {28, "å", nullptr},  {29, "ä", nullptr},  {30, "ö", nullptr},
    {31, ".", "."},      {32, ",", ","},      {33, "!", "!"},      {34, "?", "?"},
    {35, "-", "-"},      {36, "'", "'"},      {37, "\\", "\\"},    {38, "/", "/"},
    {39, "¨", nullptr},  {40, "~", "~"},      {41, "^", nullptr},  {42, "<Up>", "<Up>"},
    {43, "<Down>", "<Down>"}, {44, "<PgUp>", "<PgUp>"}, {45, "<PgDn>", "<PgDn>"},
    {50, " ", " "},      {54, "\n", "\n"},    {55, "<Tab>", "<Tab>"}, {56, "<Esc>", "<Esc>"},
    {58, "<Ins>", "<Ins>"},
    {64, "1", "1"},      {65, "2", "2"},      {66, "3", "3"},      {67, "4", "4"},
    {68, "5", "5"},      {69, "6", "6"},      {70, "0", "0"},      {71, "7", "7"},
    {72, "8", "8"},      {73, "9", "9"},      {74, "#", "#"},      {75, "½", "<C-A-7>"},
    {76, "&", "&"},      {77, "@", "@"},      {78, "+", "+"},      {79, "%", "%"},
    {80, "=", "="},      {81, "^", "^"},      {82, "*", "*"},      {83, "$", "<C-A-4>"},
    {84, "€", "<C-A-5>"}, {85, "£", "<C-A-S-4>"}, {86, "(", "("},  {87, "[", "["},
    {88, "<", "<"},      {89, "{", "{"},      {90, ")", ")"},      {91, "]", "]"},
    {92, ">", ">"},      {93, "}", "}"},      {94, ":", ":"},      {95, ";", ";"},
    {96, "|", "|"},      {97, "~", "~"},      {98, "_", "_"},      {99, "\"", "\""},
    {100, "´", "`"},     {101, "`", "<C-A-'>"}, {102, "|", "|"},   {103, "§", "<C-A-S-s>"},
    {104, "¤", "4"},     {105, "Å", nullptr},
    {106, "<F1>", "<F1>"}, {117, "<F12>", "<F12>"}, {121, "<Apps>", "<Apps>"},
    {122, "<Win>", "<Win>"}, {123, "<PrtSc>", "<PrtSc>"}, {125, "<Pause>", "<Pause>"},
    {129, "<VolUp>", "<VolUp>"}, {130, "<PrevTrack>", "<PrevTrack>"},
    {131, "<VolDown>", "<VolDown>"}, {133, "<NextTrack>", "<NextTrack>"},
    {141, "<Mute>", "<Mute>"}, {143, "<PlayPause>", "<PlayPause>"}, {174, "<Stop>", "<Stop>"},
    {178, "<PlayPause>", "<PlayPause>"},
};
// clang-format on

bool IsDeadOnFin(int32_t ref) {
  // A dead key gives nothing until the next key, so a reference missing here would lose its accent
  // in the typed text, and one listed wrongly would gain a space. Both references for ~ (40, 97)
  // and for ^ (41, 81) are needed.
  return ref == 39 || ref == 40 || ref == 41 || ref == 81 || ref == 97 || ref == 100 || ref == 101;
}

struct LayoutCase {
  int32_t ref;
  const char* text;
  bool fin;
};

// A row yields one case per layout that has a text: reference 27 has none for US and appears in
// the Finnish set alone.
std::vector<LayoutCase> CasesFor(bool fin) {
  std::vector<LayoutCase> out;
  for (const auto& g : kGives) {
    const char* text = fin ? g.fin : g.us;
    if (text) out.push_back({g.ref, text, fin});
  }
  return out;
}

class Gives : public EngineTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(Gives, Typed) {
  const LayoutCase& c = GetParam();
  PCkeyboard = c.fin ? 3 : 0;
  // The keyboard must be selected before gSK and must agree with the layout passed to
  // SimTypedText. Reference 83, for example, is expected as $ on the Finnish layout but as the key
  // press <C-A-4> on the US one.
  SetPCkeyboard(PCkeyboard);
  gSK(c.ref);
  if (c.fin && IsDeadOnFin(c.ref)) gSK(50);
  EXPECT_EQ(SimTypedText(c.fin ? SimLayout::FIN : SimLayout::US), c.text) << "reference " << c.ref;
}

// The name function makes test names from the reference, and names must be unique within a suite,
// so a reference may have only one row in kGives.
INSTANTIATE_TEST_SUITE_P(FinSwe, Gives, ::testing::ValuesIn(CasesFor(true)),
                         [](const auto& test) { return "ref" + std::to_string(test.param.ref); });
INSTANTIATE_TEST_SUITE_P(UsUk, Gives, ::testing::ValuesIn(CasesFor(false)),
                         [](const auto& test) { return "ref" + std::to_string(test.param.ref); });

TEST_F(Tables, LettersTypeOnBothLayouts) {
  SetPCkeyboard(3);
  for (int r = 1; r <= 26; ++r) gSK(r);
  EXPECT_EQ(SimTypedText(SimLayout::FIN), "abcdefghijklmnopqrstuvwxyz");
  // Typed text accumulates, so without this reset the US result would begin with the Finnish
  // alphabet.
  SimReset();
  SetPCkeyboard(0);
  for (int r = 1; r <= 26; ++r) gSK(r);
  EXPECT_EQ(SimTypedText(SimLayout::US), "abcdefghijklmnopqrstuvwxyz");
}

}  // namespace
