// The lookup: the chords it gives for characters, commands and words type
// exactly that when they are chorded, on each layout and language; the
// lookup box's answers come in their order, prefixes list the words of all
// four languages, and results stay within the caller's buffer.
#include <cstring>
#include <string>
#include <vector>

#include "learn_fixture.h"

namespace {

using Lookup = LearnTest;

struct Setting {
  int32_t language, pcKeyboard;
};
// Every PC keyboard setting with English and another language.
const Setting kModelled[] = {{1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 4}, {4, 4}};

TEST_F(Lookup, EveryCharacterItAnswersArrivesWhenItsChordsAreTyped) {
  // "follow the layout" answers the same on every layout the window has
  std::vector<std::pair<Setting, SimLayout>> cases;
  for (const Setting& s : kModelled) cases.push_back({s, SimLayout::FIN});
  for (SimLayout layout : {SimLayout::US, SimLayout::DE, SimLayout::FR, SimLayout::FI})
    for (int32_t language : {1, 2}) cases.push_back({{language, kPCkeyboardFollow}, layout});
  for (const auto& [s, layout] : cases) {
    SCOPED_TRACE("language " + std::to_string(s.language) + " layout " +
                 std::to_string(s.pcKeyboard) + " " + SimLayoutName(layout));
    int32_t answered = 0;
    for (int c = 0x20; c <= 0xFF; ++c) {
      LearnResult r;
      if (!LearnLookupChar(static_cast<uint8_t>(c), s.language, s.pcKeyboard, &r)) continue;
      ++answered;
      Begin(s.language, s.pcKeyboard);
      SimSetFocusedLayout(layout);
      Play(r.seq);
      EXPECT_EQ(TextOn(s.pcKeyboard), Utf8(std::string(1, static_cast<char>(c))))
          << "character 0x" << std::hex << c << " " << Chords(r.seq);
      EXPECT_EQ(g123abc, 0) << "the numbers plane is left again";
    }
    // Letters both ways, digits, space and the usual punctuation at least.
    EXPECT_GT(answered, 26 * 2 + 10 + 20);
  }
}

TEST_F(Lookup, CharactersByLayoutAndLanguage) {
  struct Case {
    uint8_t ch;
    int32_t language, pcKeyboard;
    const char* chords;  // nullptr: no chord types it there
    int32_t plane, altPlane;
    uint8_t dead;
  };
  // clang-format off
  const Case cases[] = {
      {'a', 1, 1, "A", kPlaneLetters, 0, 0},
      {'A', 1, 1, "B+E A", kPlaneLetters, 0, 0},
      {'1', 2, 2, "A+B+C+D+E+F A A+B+C+D+E+F", kPlaneNumbers, kPlaneSymbols, 0},
      {'0', 1, 1, "A+B+C+D+E+F D+E A+B+C+D+E+F", kPlaneNumbers, kPlaneSymbols, 0},
      {'?', 1, 1, "A+F", kPlaneLetters, 0, 0},
      {'?', 2, 4, "A+C+D+F B+C+D+E", kPlaneSymbols, 0, 0},  // German: A+F types *
      {'*', 2, 4, "A+F", kPlaneLetters, 0, 0},
      {':', 1, 2, "A+C+D+F B+F", kPlaneSymbols, 0, 0},
      {'$', 2, 2, "A+C+D+F B+C+D", kPlaneSymbols, kPlaneNumbers, 0},
      {'$', 1, 1, nullptr, 0, 0, 0},  // Ctrl + Alt + 4 types nothing on the US layout
      {0x80, 2, 2, "A+C+D+F B+C+E", kPlaneSymbols, kPlaneNumbers, 0},  // euro
      {0xE4, 2, 2, "A+C+E", kPlaneLetters, 0, 0},    // a-umlaut
      {0xC4, 2, 2, "B+E A+C+E", kPlaneLetters, 0, 0},
      {0xE4, 1, 2, nullptr, 0, 0, 0},  // English: A+C+E types "the "
      {0xE4, 2, 1, nullptr, 0, 0, 0},  // US layout: no key for it
      {0xFC, 2, 2, "A+C+E+F B+C+E", kPlaneLetters, 0, 0},  // diaeresis, then u
      {0xFC, 2, 4, "A+C+E+F", kPlaneLetters, 0, 0},        // the German key
      {'~', 2, 2, "B+C+D+F D+E+F", kPlaneLetters, 0, 1},   // a dead key: then Space
      {'~', 1, 1, "B+C+D+F", kPlaneLetters, 0, 0},
      {'^', 1, 2, "A+C+D+F A+B+F D+E+F", kPlaneSymbols, kPlaneNumbers, 1},  // English: A+C+D+E is "to "
      {'^', 2, 2, "A+C+D+E D+E+F", kPlaneLetters, 0, 1},
      {' ', 1, 1, "D+E+F", kPlaneLetters, 0, 0},
      // follow the layout: each reference's own character
      {'?', 2, 5, "A+F", kPlaneLetters, 0, 0},
      {'$', 1, 5, "A+C+D+F B+C+D", kPlaneSymbols, kPlaneNumbers, 0},
      {0xE4, 2, 5, "A+C+E", kPlaneLetters, 0, 0},
      {0xC5, 2, 5, "B+E A+C+D", kPlaneLetters, 0, 0},
      {0xE4, 1, 5, nullptr, 0, 0, 0},  // English: A+C+E types "the "
      {'~', 1, 5, "B+C+D+F D+E+F", kPlaneLetters, 0, 1},  // an accent, then Space
      {0xE9, 2, 5, "A+C+D+F A+B+E+F E", kPlaneLetters, 0, 0},  // the acute accent, then e
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("character 0x") + "0123456789ABCDEF"[c.ch >> 4] +
                 "0123456789ABCDEF"[c.ch & 15] + " language " + std::to_string(c.language) +
                 " layout " + std::to_string(c.pcKeyboard));
    LearnResult r;
    const int32_t found = LearnLookupChar(c.ch, c.language, c.pcKeyboard, &r);
    if (!c.chords) {
      EXPECT_EQ(found, 0);
      continue;
    }
    ASSERT_EQ(found, 1);
    EXPECT_EQ(r.kind, kLearnCharacter);
    EXPECT_EQ(Chords(r.seq), c.chords);
    EXPECT_EQ(r.plane, c.plane);
    EXPECT_EQ(r.altPlane, c.altPlane);
    EXPECT_EQ(r.dead, c.dead);
  }
}

// The text SENDSTR types for a stored word, from the start state.
std::string TypedBySender(int32_t language, int32_t pcKeyboard, const char* stored) {
  LearnTest::Begin(language, pcKeyboard);
  SENDSTR(stored);
  return LearnTest::Text();
}

// A typed word of letters as the user would look it up (cp1252), or "" when
// it is something else.
std::string AsQuery(const std::string& utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (c == 0xC3 && i + 1 < utf8.size()) {
      out += static_cast<char>(0x40 + static_cast<unsigned char>(utf8[++i]));
    } else if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      return "";
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

TEST_F(Lookup, EveryWordOfTheTablesIsTypedByTheChordsItGives) {
  // Swedish and German words from a user file, so that all four tables hold words.
  std::string usr;
  const char(*tables[5])[33] = {nullptr, SCen, SCfi, SCxx, SCyy};
  for (int32_t slot = 1; slot <= 781; ++slot)
    usr += std::string(Chrd[slot]) + "|" + SCen[slot] + "|" + SCfi[slot] + "|" + SCen[slot] + "|" +
           SCfi[slot] + "|\r\n";
  WriteFile("vexa-shortcuts.usr", usr);
  SetTables();
  LearnBuildIndex();

  for (int32_t language = 1; language <= 4; ++language) {
    SCOPED_TRACE("language " + std::to_string(language));
    const int32_t pc = language == 1 ? 1 : 2;
    int32_t checked = 0;
    for (int32_t slot = 1; slot <= 781; ++slot) {
      const std::string typed = TypedBySender(language, pc, tables[language][slot]);
      const std::string query = AsQuery(typed);
      if (query.empty() || typed.back() != ' ') continue;
      LearnResult r;
      if (!LearnLookupWord(query.c_str(), language, pc, &r) || r.kind == kLearnSpelled) continue;
      Begin(language, pc);
      Play(r.seq);
      EXPECT_EQ(Text(), typed) << "slot " << slot << " looked up as " << query << ": "
                               << Chords(r.seq);
      ++checked;
    }
    EXPECT_GT(checked, 100);
  }
}

TEST_F(Lookup, WordsWithAndWithoutAQuickword) {
  struct Case {
    const char* word;
    int32_t language;
    int32_t kind;
    const char* chords;
    const char* text;
  };
  const Case cases[] = {
      {"yourself", 1, kLearnQuickword, "B+F~B", "yourself"},    // full stop, then b
      {"beautiful", 1, kLearnQuickword, "B+E~A", "beautiful"},  // SHIFT, then a
      {"then", 1, kLearnQuickword, "A+C+E~C+F", "then"},
      {"Then", 1, kLearnQuickword, "A+C+E~C+F", "then"},
      {"the", 1, kLearnWordChord, "A+C+E", "the"},
      {"that", 1, kLearnWordChord, "A+C+D", "that"},
      {"I", 1, kLearnQuickword, "B+E~B+D+E", "I"},
      {"mutta", 2, kLearnQuickword, "B+D~B+E+F", "mutta"},
      {"hyv\xE4", 2, kLearnQuickword, "A+D+E~B+D", "hyv\xE4"},
      {"hello", 1, kLearnSpelled, "A+D+E E A+E+F A+E+F A+B", "hello"},
      {"the", 2, kLearnSpelled, "B+C+D A+D+E E", "the"},
      {"R2", 1, kLearnSpelled, "B+E A+B+F A+B+C+D+E+F B A+B+C+D+E+F", "R2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    LearnResult r;
    ASSERT_EQ(LearnLookupWord(c.word, c.language, 2, &r), 1);
    EXPECT_EQ(r.kind, c.kind);
    EXPECT_EQ(Chords(r.seq), c.chords);
    EXPECT_EQ(std::string(r.text), c.text);
    if (c.kind != kLearnSpelled) {
      EXPECT_EQ(r.language, c.language);
    }
  }
  LearnResult r;
  EXPECT_EQ(LearnLookupWord("\xE4iti", 1, 2, &r), 0);  // English has no chord for a-umlaut
}

std::vector<std::string> Texts(const LearnResult* r, int32_t n) {
  std::vector<std::string> out;
  for (int32_t i = 0; i < n; ++i) out.push_back(r[i].text);
  return out;
}

TEST_F(Lookup, PrefixListsTheWordsOfAllFourLanguagesItsOwnFirst) {
  // Swedish "tack" and German "tag" in slots 1 and 2 of a user file.
  std::string usr;
  for (int32_t slot = 1; slot <= 781; ++slot) {
    std::string sv = slot == 1 ? "tack " : "", de = slot == 2 ? "tag " : "";
    usr += std::string(Chrd[slot]) + "|" + SCen[slot] + "|" + SCfi[slot] + "|" + sv + "|" + de +
           "|\r\n";
  }
  WriteFile("vexa-shortcuts.usr", usr);
  SetTables();
  LearnBuildIndex();

  LearnResult r[64];
  int32_t total = 0;
  int32_t n = LearnPrefixWords("ta", 3, r, 64, &total);
  ASSERT_EQ(n, total);
  ASSERT_GT(n, 6);
  EXPECT_EQ(std::string(r[0].text), "tack");
  EXPECT_EQ(r[0].language, 3);
  EXPECT_EQ(Chords(r[0].seq), "B+F~A");  // slot 1: full stop, then a
  // Then the other languages' words in alphabetical order.
  std::vector<std::string> rest = Texts(r + 1, n - 1);
  for (size_t i = 1; i < rest.size(); ++i) EXPECT_LE(rest[i - 1], rest[i]);
  bool tag = false, tahansa = false, take = false;
  for (int32_t i = 1; i < n; ++i) {
    tag |= std::string(r[i].text) == "tag" && r[i].language == 4;
    tahansa |= std::string(r[i].text) == "tahansa" && r[i].language == 2;
    take |= std::string(r[i].text) == "take" && r[i].language == 1;
  }
  EXPECT_TRUE(tag && tahansa && take);

  // "th" in English: the word chords and the Quickwords in order.
  n = LearnPrefixWords("th", 1, r, 64, &total);
  std::vector<std::string> th = Texts(r, 8);
  EXPECT_EQ(th, (std::vector<std::string>{"th", "th", "-th", "than", "thank", "thank you", "that",
                                          "that's"}));
  EXPECT_EQ(r[0].kind, kLearnQuickword);  // "th " with its space
  EXPECT_EQ(r[1].kind, kLearnWordChord);  // "th" running on into the word
  EXPECT_TRUE(r[2].ending);
  bool then = false, there = false;
  for (int32_t i = 0; i < n; ++i) {
    then |= std::string(r[i].text) == "then" && Chords(r[i].seq) == "A+C+E~C+F";
    there |= std::string(r[i].text) == "there";
  }
  EXPECT_TRUE(then && there);
}

TEST_F(Lookup, SlotChordsFollowTheSendersBlocks) {
  struct Case {
    int32_t slot;
    int32_t first, second;  // chord values; 0: no such slot
  };
  // clang-format off
  const Case cases[] = {
      {1, 34, 1},     // full stop, then a
      {2, 34, 2},     // full stop, then b: "yourself"
      {36, 34, 10},   // full stop, then apostrophe (B+D)
      {37, 34, 9},    // full stop, then Up (A+D)
      {41, 34, 18},   // full stop, then SHIFT
      {410, 56, 18},  // Space, then SHIFT
      {451, 18, 18},  // SHIFT, then SHIFT
      {452, 1, 34},   // a, then full stop
      {453, 2, 34},   // b, then full stop
      {781, 37, 18},  // the o-umlaut position (A+C+F), then SHIFT
      {0, 0, 0},
      {782, 0, 0},    // the command slots are no pair of this kind
      {-5, 0, 0},
  };
  // clang-format on
  SetChordTable();  // the chord code table is all it needs
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    int32_t first = -1, second = -1;
    EXPECT_EQ(LearnSlotChords(c.slot, &first, &second), c.first != 0);
    if (c.first) {
      EXPECT_EQ(first, c.first);
      EXPECT_EQ(second, c.second);
    }
  }
}

TEST_F(Lookup, ResultsStayWithinTheCallersBufferAndTheTotalIsTold) {
  int32_t all = 0;
  LearnPrefixWords("th", 1, nullptr, 0, &all);
  ASSERT_GT(all, 20);
  struct Case {
    int32_t cap;
    int32_t written;
  };
  for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{3, 3}, Case{all + 5, all}}) {
    std::vector<LearnResult> buf(static_cast<size_t>(c.cap) + 1);
    std::memset(&buf.back(), 0x5A, sizeof(LearnResult));
    int32_t total = -1;
    EXPECT_EQ(LearnQuery("th", 1, 1, buf.data(), c.cap, &total), c.written);
    EXPECT_EQ(total, all);
    const unsigned char* guard = reinterpret_cast<const unsigned char*>(&buf.back());
    for (size_t i = 0; i < sizeof(LearnResult); ++i)
      ASSERT_EQ(guard[i], 0x5A) << "written past the buffer";
  }
}

TEST_F(Lookup, TheLookupBoxGivesCharacterCommandWordAndPrefixInThatOrder) {
  struct Case {
    const char* text;
    int32_t language;
    std::vector<int32_t> kinds;  // of the first results
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      // e, then the word "e " (e rolled into Space), the ending, then the e-words
      {"e",
       1,
       {kLearnCharacter, kLearnQuickword, kLearnQuickword, kLearnQuickword},
       {"e", "e", "-e", "each"}},
      {"Enter", 1, {kLearnCommand}, {"Enter"}},
      {"pg", 1, {kLearnCommand, kLearnCommand, kLearnSpelled}, {"Page Up", "Page Down", "pg"}},
      {"hello", 1, {kLearnSpelled}, {"hello"}},
      {"then", 1, {kLearnQuickword}, {"then"}},
      {"ctrl+c", 1, {kLearnCommand}, {"Ctrl+C"}},
      {"\xE4",
       2,
       {kLearnCharacter, kLearnQuickword, kLearnQuickword},
       {"\xE4", "\xE4", "\xE4lk\xE4\xE4"}},
      {"F1", 1, {kLearnCommand, kLearnCommand, kLearnCommand}, {"F1", "F1-F12 mode", "F10"}},
      {"  the ", 1, {kLearnWordChord}, {"the"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    LearnResult r[16];
    const int32_t n = LearnQuery(c.text, c.language, 2, r, 16, nullptr);
    ASSERT_GE(n, static_cast<int32_t>(c.kinds.size()));
    for (size_t i = 0; i < c.kinds.size(); ++i) {
      EXPECT_EQ(r[i].kind, c.kinds[i]) << i;
      EXPECT_EQ(std::string(r[i].text), c.texts[i]) << i;
    }
  }
  LearnResult r[4];
  EXPECT_EQ(LearnQuery("", 1, 1, r, 4, nullptr), 0);
  EXPECT_EQ(LearnQuery(nullptr, 1, 1, r, 4, nullptr), 0);
  EXPECT_EQ(LearnQuery("zzzz", 1, 1, r, 4, nullptr), 1);  // spelled only
  EXPECT_EQ(LearnQuery("~", 2, 2, r, 4, nullptr), 1);     // the tilde itself, no o-umlaut words
}

TEST_F(Lookup, PlaceholdersAndCommandTextsAreNoWords) {
  LearnResult r[8];
  for (const char* text :
       {"--1--", "-fin-", "- fin -", "+swe+", "+ger+", "swe", "-----", "%", "##"}) {
    SCOPED_TRACE(text);
    int32_t total = 0;
    LearnPrefixWords(text, 1, r, 8, &total);
    EXPECT_EQ(total, 0);
  }
}

TEST_F(Lookup, AWordOfTheUserFileIsFoundAndTheOneItReplacedIsNot) {
  std::string usr;
  for (int32_t slot = 1; slot <= 781; ++slot)
    usr += std::string(Chrd[slot]) + "|" + (slot == 2 ? "zebra " : SCen[slot]) + "|" + SCfi[slot] +
           "|||\r\n";
  WriteFile("vexa-shortcuts.usr", usr);
  SetTables();
  LearnBuildIndex();
  LearnResult r;
  ASSERT_EQ(LearnLookupWord("zebra", 1, 1, &r), 1);
  EXPECT_EQ(r.kind, kLearnQuickword);
  EXPECT_EQ(Chords(r.seq), "B+F~B");
  ASSERT_EQ(LearnLookupWord("yourself", 1, 1, &r), 1);
  EXPECT_EQ(r.kind, kLearnSpelled);
}

// What a command does when its chords are typed, on the US layout.
TEST_F(Lookup, CommandsDoWhatTheirNamesSay) {
  struct Case {
    const char* name;
    const char* before;  // letters typed first
    const char* text;    // what the application shows then, or nullptr
    bool (*state)();     // or the state it leaves
  };
  const Case cases[] = {
      {"Enter", "", "\n", nullptr},
      {"return", "", "\n", nullptr},
      {"Backspace", "ab", "a", nullptr},
      {"Tab", "", "<Tab>", nullptr},
      {"Esc", "", "<Esc>", nullptr},
      {"Space", "a", "a ", nullptr},
      {"Page Up", "", "<PgUp>", nullptr},
      {"pgdn", "", "<PgDn>", nullptr},
      {"Up", "", "<Up>", nullptr},
      {"Down", "", "<Down>", nullptr},
      {"Insert", "", "<Ins>", nullptr},
      {"Word left", "ab cd", "ab cd",
       [] {
         One(1);
         return Text() == "ab acd";
       }},
      {"F1", "", "<F1>", nullptr},
      {"F5", "", "<F5>", nullptr},
      {"F10", "", "<F10>", nullptr},
      {"F12", "", "<F12>", nullptr},
      {"Alt+F4", "", "<A-F4>", nullptr},
      {"Ctrl+C", "", "<C-c>", nullptr},
      {"Ctrl+Shift+Z", "", "<C-S-z>", nullptr},
      {"Shift+Tab", "", "<S-Tab>", nullptr},
      {"Ctrl+1", "", "<C-1>", nullptr},
      {"Ctrl+Alt+Delete", "", "<C-A-Del>", nullptr},
      {"Print Screen", "", "<PrtSc>", nullptr},
      {"Pause", "", "<Pause>", nullptr},
      {"Help key", "", "<F1>", nullptr},
      {"Windows key", "", "<Win>", nullptr},
      {"Menu key", "", "<Apps>", nullptr},
      {"Bold", "", "<C-b>", nullptr},
      {"Italics", "", "<C-i>", nullptr},
      {"Underline", "", "<C-u>", nullptr},
      {"Delete word", "one two ", nullptr,
       [] {
         // SHIFT and Ctrl with Left select the word, Delete takes it away.
         std::string keys;
         for (const std::string& k : QuickwordTest::Keys()) keys += k + ";";
         return keys.find("keybd 0xA2 0x00 0;keybd 0x10 0x00 0;keybd 0x25 0x00 0;") !=
                    std::string::npos &&
                keys.find("keybd 0x2E 0x00 0;") != std::string::npos;
       }},
      {"Shift", "", nullptr,
       [] {
         One(1);
         return Text() == "A";
       }},
      {"Caps Lock", "", nullptr, [] { return gCAPS == 1 && SimToggle(0x14); }},
      {"Caps until space", "", nullptr, [] { return gCAPS == 1 && SpaceShift == 1; }},
      {"Ctrl", "", nullptr, [] { return gCtrl == 1; }},
      {"Alt", "", nullptr, [] { return gAlt == 1; }},
      {"AltGr", "", nullptr, [] { return gAltGr == 1; }},
      {"SYMB", "", nullptr, [] { return gSYMB == 1; }},
      {"123", "", nullptr, [] { return g123abc == 1; }},
      {"F1-F12 mode", "", nullptr, [] { return gFUNC == 1; }},
      {"Mouse mode", "", nullptr,
       [] { return gMouseMode == 1 && SimStatus(0) == "Mode: VEXA Mouse "; }},
      {"Language switch", "", nullptr, [] { return Language == 2; }},
      {"Num Lock", "", nullptr, [] { return SimToggle(0x90); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LearnResult r;
    ASSERT_EQ(LearnLookupCommand(c.name, 1, 1, &r), 1);
    EXPECT_EQ(r.kind, kLearnCommand);
    Begin(1, 1);
    NativeLang = 2;
    Word(c.before);
    Play(r.seq);
    if (c.text) {
      EXPECT_EQ(Text(), c.text) << Chords(r.seq);
    }
    if (c.state) {
      EXPECT_TRUE(c.state()) << Chords(r.seq);
    }
  }
  LearnResult r;
  for (const char* unknown : {"", "Hyper+X", "Ctrl+", "+C", "Shift+.", "Ctrl+F13", "Enterprise"}) {
    SCOPED_TRACE(unknown);
    EXPECT_EQ(LearnLookupCommand(unknown, 1, 1, &r), 0);
  }
}

}  // namespace
