// The Quickword editor's logic: plain words into the word code and back,
// the pairs a word could go on in their order, own words put on a pair and
// taken off again (the built-in word back), in the user file and in what
// the rolled pair types, and every bad input answered with what and where,
// nothing saved lost.
#include <sys/stat.h>

#include <cstring>

#include "learn/wordedit.h"
#include "learn_fixture.h"

namespace {

class Editor : public LearnTest {
 public:
  using WordsDirTest::ReadFile;
  using WordsDirTest::WriteFile;
};

constexpr int32_t kEnglish = 1, kFinnish = 2, kGerman = 4;

std::string Code(const std::string& plain) {
  char code[40], message[kWordMessageMax];
  if (!WordToCode(plain.c_str(), code, message, sizeof message))
    return "refused: " + std::string(message);
  return code;
}

std::string Plain(const std::string& code) {
  char plain[512];
  WordFromCode(code.c_str(), plain, sizeof plain);
  return plain;
}

std::string PairName(int32_t language, int32_t slot) {
  char name[48];
  WordPairName(language, slot, name);
  return name;
}

// The rolled pair of a slot, typed through the interpreter; what arrives.
std::string TypePair(int32_t slot) {
  int32_t first, second;
  EXPECT_TRUE(QuickwordSlotRefs(slot, &first, &second));
  const std::string before = QuickwordTest::Text();
  QuickwordTest::Pair(first, second);
  return QuickwordTest::Text().substr(before.size());
}

int32_t Save(int32_t language, int32_t slot, const std::string& plain, bool replaceOwn,
             std::string* message = nullptr) {
  char m[kWordMessageMax];
  const std::string code = Code(plain);
  const int32_t r = WordSave(language, slot, code.c_str(), replaceOwn, m, sizeof m);
  if (message) *message = m;
  return r;
}

int32_t Remove(int32_t language, int32_t slot, std::string* message = nullptr) {
  char m[kWordMessageMax];
  const int32_t r = WordRemove(language, slot, m, sizeof m);
  if (message) *message = m;
  return r;
}

// Line `n` (from 1) of a text, without its line end.
std::string LineOf(const std::string& text, int n) {
  size_t start = 0;
  for (int i = 1; i < n; ++i) {
    start = text.find('\n', start);
    if (start == std::string::npos) return "";
    ++start;
  }
  size_t end = text.find('\n', start);
  std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

// The user file as the program writes it at start, with the common note
// lines dropped: 781 lines.
std::string DatLines() {
  std::string dat = Editor::ReadFile("vexa-shortcuts.dat");
  size_t end = 0;
  for (int i = 0; i < 781; ++i) end = dat.find('\n', end) + 1;
  return dat.substr(0, end);
}

std::vector<std::string> Faults() {
  std::vector<std::string> out;
  for (int32_t i = 0; i < WordFaultCount; ++i) out.push_back(WordFaults[i].text);
  return out;
}

}  // namespace

// ---------------------------------------------------------------- the code

TEST_F(Editor, PlainWordsBecomeTheWordCodeAndComeBack) {
  struct Case {
    const char* plain;
    const char* code;
  };
  const Case cases[] = {
      {"hello ", "hello "},
      {"hello", "hello"},  // no trailing space: none is added
      {"Sch\xF6n ", "#sch~n "},
      {"\xC4pfel und \xFC"
       "ber ",
       "#}pfel und `ber "},
      {"p\xE5 \xC5land ", "p{ #{land "},
      {"I'm fine, 2 ", "#i'm fine, 2 "},
      {"{Backspace}ing ", "_ing "},
      {"{caps}nato ", "##nato "},
      {". {Shift}", ". #"},
      {"{Ctrl}{Left}{Delete word}", "&<%"},
      {"{a/\xE4}{o/\xF6}", "]["},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Code(c.plain), c.code) << c.plain;
    // Back to plain text, and that into the same code again.
    EXPECT_EQ(Code(Plain(c.code)), c.code) << c.plain;
  }
  EXPECT_EQ(Plain("#sch~n "), "Sch\xF6n ");
  EXPECT_EQ(Plain("##nato "), "{Caps}nato ");
  EXPECT_EQ(Plain(". #"), ". {Shift}");
  EXPECT_EQ(Plain("_kin "), "{Backspace}kin ");
  // What a hand-edited file may hold that types nothing is shown as such.
  EXPECT_EQ(Plain("Ab"), "{A}b");
}

TEST_F(Editor, EveryWordOfTheTablesComesBackAsItsOwnCode) {
  for (int32_t language = 1; language <= 4; ++language)
    for (int32_t slot = 1; slot <= kWordSlots; ++slot) {
      const std::string word = WordInForce(language, slot);
      if (IsPlaceholderWord(word.c_str())) continue;
      std::string want = word;
      for (auto& c : want)
        if (c == '|') c = '{';  // the other a-ring: a bar cannot stand in a field
      EXPECT_EQ(Code(Plain(word)), want) << "language " << language << " slot " << slot;
    }
}

TEST_F(Editor, WordsTheCodeCannotCarryAreRefusedSayingWhatAndWhere) {
  struct Case {
    const char* plain;
    const char* message;
  };
  const Case cases[] = {
      {"", "The word is empty: type the word or phrase the pair should type."},
      {"Stra\xDF"
       "e ",
       "Character 5 of the word, \"\xDF\", cannot be typed by a Quickword: write it as ss."},
      {"a@b",
       "Character 2 of the word, \"@\", cannot be typed by a Quickword. A word holds a to "
       "z, \xE5 \xE4 \xF6 \xFC, capitals, digits, blanks, . , ! ? - ' and keys in braces "
       "such as {Backspace}."},
      {"tab\there",
       "Character 4 of the word is a control character (code 9), which a Quickword cannot type."},
      {"x{Enter}",
       "Character 2 of the word, \"{Enter}\", is not a key the word code knows: {Shift} {Caps} "
       "{Backspace} {Delete} {Delete word} {Numbers} {Ctrl} {AltGr} {Left} {Right} ..."},
      {"open{",
       "Character 5 of the word, \"{\", is not a key the word code knows: {Shift} {Caps} "
       "{Backspace} {Delete} {Delete word} {Numbers} {Ctrl} {AltGr} {Left} {Right} ..."},
      {"internationalisation and more ok",  // 32 characters: fits
       nullptr},
      {"internationalisation and more ok!",
       "The word takes 33 characters of word code (a capital takes two); a Quickword holds at "
       "most 32."},
      {"Internationalisation and more ok",
       "The word takes 33 characters of word code (a capital takes two); a Quickword holds at "
       "most 32."},
  };
  for (const Case& c : cases) {
    char code[40], message[kWordMessageMax];
    const bool ok = WordToCode(c.plain, code, message, sizeof message);
    if (!c.message) {
      EXPECT_TRUE(ok) << c.plain << ": " << message;
      continue;
    }
    EXPECT_FALSE(ok) << c.plain;
    EXPECT_STREQ(message, c.message) << c.plain;
    EXPECT_STREQ(code, "") << c.plain;
  }
}

// ---------------------------------------------------------------- pairs

TEST_F(Editor, PairsAreRankedFreeFirstThenByTheWordsLetters) {
  struct Case {
    int32_t language;
    const char* word;  // code
    std::vector<std::string> first;
  };
  // English "hello ": of the pairs of h only h then Backspace, and the
  // full stop, Down, Backspace and Space before h, type a placeholder;
  // then e's free pairs. German: every pair is free, so h's eleven come
  // first, the letter first, in the order of the Quickword chords.
  const Case cases[] = {
      {kEnglish,
       "hello ",
       {"h rolled into Backspace", ". rolled into h", "Down rolled into h",
        "Backspace rolled into h", "Space rolled into h"}},
      {kGerman,
       "hallo ",
       {"h rolled into .", "h rolled into ,", "h rolled into !", "h rolled into ?",
        "h rolled into -", "h rolled into '", "h rolled into Up", "h rolled into Down",
        "h rolled into Backspace", "h rolled into Space", "h rolled into SHIFT", ". rolled into h",
        ", rolled into h"}},
      // A capital counts by its letter; ä is a letter of its own.
      {kGerman, "#}pfel ", {"\xE4 rolled into .", "\xE4 rolled into ,"}},
  };
  for (const Case& c : cases) {
    WordPair pairs[kWordSlots];
    const int32_t n = WordRankPairs(c.language, c.word, pairs, kWordSlots);
    ASSERT_EQ(n, kWordSlots) << c.word;
    for (size_t i = 0; i < c.first.size(); ++i)
      EXPECT_EQ(PairName(c.language, pairs[i].slot), c.first[i]) << c.word << " #" << i;
    // The whole order keeps the rule: free, built-in, own; by the letter's
    // place; other pairs last in each.
    for (int32_t i = 1; i < n; ++i) {
      const WordPair &a = pairs[i - 1], &b = pairs[i];
      ASSERT_LE(a.state, b.state) << c.word << " #" << i;
      if (a.state != b.state) continue;
      if (a.letter && b.letter) {
        EXPECT_LE(a.letter, b.letter) << c.word << " #" << i;
      }
      EXPECT_FALSE(a.letter == 0 && b.letter != 0) << c.word << " #" << i;
    }
  }
  // Each slot once.
  WordPair pairs[kWordSlots];
  WordRankPairs(kEnglish, "hello ", pairs, kWordSlots);
  std::vector<bool> seen(kWordSlots + 1);
  for (const WordPair& p : pairs) {
    EXPECT_FALSE(seen[p.slot]);
    seen[p.slot] = true;
  }
}

TEST_F(Editor, ARolledPairNamesItsSlotAsTheWordSenderPicksIt) {
  // t then Down is ten (the letter first), Down then m is name.
  EXPECT_EQ(WordSlotOfRefs(20, 43), 681);
  EXPECT_STREQ(WordInForce(kEnglish, 681), "ten ");
  EXPECT_EQ(WordSlotOfRefs(43, 13), 300);
  EXPECT_STREQ(WordInForce(kEnglish, 300), "name ");
  EXPECT_EQ(WordSlotOfRefs(20, 14), 0);  // two letters make no pair
  EXPECT_EQ(WordPairStateOf(kEnglish, 681), kPairBuiltin);
  EXPECT_EQ(WordPairStateOf(kEnglish, 699), kPairFree);  // "-699-"
  EXPECT_EQ(WordPairStateOf(kGerman, 681), kPairFree);   // "+ger+ "
}

// ------------------------------------------------------- replace, remove

TEST_F(Editor, ASavedWordTypesAtOnceAndReadsBackAfterARestart) {
  Begin(kEnglish, 1);
  ASSERT_NE(access("vexa-shortcuts.usr", F_OK), 0);
  std::string message;
  ASSERT_EQ(Save(kEnglish, 699, "Hello ", false, &message), kWordSaved) << message;
  EXPECT_EQ(message, "Saved: h rolled into Backspace types \"Hello \" in English now.");
  EXPECT_EQ(TypePair(699), "Hello ");
  EXPECT_EQ(WordPairStateOf(kEnglish, 699), kPairOwn);

  // The file made: every line as the output file has it, this one changed,
  // and a note.
  const std::string usr = ReadFile("vexa-shortcuts.usr");
  std::string want = DatLines();
  const std::string old = "hB|-699-|-fin- |+swe+ |+ger+ |\r\n";
  ASSERT_NE(want.find(old), std::string::npos);
  want.replace(want.find(old), old.size(), "hB|#hello |-fin- |+swe+ |+ger+ |\r\n");
  // The Finnish a-ring written as a bar would end its field: the other
  // a-ring takes its place.
  const std::string bar =
      "\xE5"
      "F|a || |+swe+ |+ger+ |";
  ASSERT_NE(want.find(bar), std::string::npos);
  want.replace(want.find(bar), bar.size(),
               "\xE5"
               "F|a |{ |+swe+ |+ger+ |");
  EXPECT_EQ(usr.substr(0, want.size()), want);
  EXPECT_EQ(LineOf(usr, 782),
            "Own Quickwords of vexaw, one pair a line: label|English|Finnish|Swedish|German| "
            "(#=Shift, _=Backspace, {=\xE5, }=\xE4, ~=\xF6, `=\xFC)");

  // A restart reads the same words from it.
  char before[4][782][33];
  for (int32_t l = 1; l <= 4; ++l) std::memcpy(before[l - 1], WordTable(l), sizeof before[0]);
  SetWordTables();
  EXPECT_EQ(UsrFileRead, 1);
  EXPECT_EQ(UsrBadLine, 0);
  for (int32_t l = 1; l <= 4; ++l)
    for (int32_t s = 1; s <= kWordSlots; ++s) {
      std::string w = WordTable(l)[s], b = before[l - 1][s];
      for (auto& c : b)
        if (c == '|') c = '{';
      EXPECT_EQ(w, b) << "language " << l << " slot " << s;
    }
  Begin(kEnglish, 1);
  EXPECT_EQ(TypePair(699), "Hello ");
}

TEST_F(Editor, AnOwnWordIsReplacedOnlyWhenAskedAndRemovedToTheBuiltInWord) {
  Begin(kFinnish, 2);
  std::string message;
  ASSERT_EQ(Save(kFinnish, 681, "kymmenen ", false, &message), kWordSaved);
  // A built-in word ("teidän") is replaced without asking: the list said
  // what it was.
  EXPECT_EQ(message, "Saved: t rolled into Down types \"kymmenen \" in Finnish now.");
  const std::string first = ReadFile("vexa-shortcuts.usr");
  EXPECT_EQ(LineOf(first, 681), "tD|ten |kymmenen |+swe+ |+ger+ |");

  EXPECT_EQ(Save(kFinnish, 681, "kymppi ", false, &message), kWordHoldsOwn);
  EXPECT_EQ(message,
            "t rolled into Down holds your word \"kymmenen \" already. Save again to put "
            "\"kymppi \" there in its place.");
  EXPECT_EQ(ReadFile("vexa-shortcuts.usr"), first);
  EXPECT_EQ(TypePair(681), "kymmenen ");

  ASSERT_EQ(Save(kFinnish, 681, "kymppi ", true, &message), kWordSaved);
  EXPECT_EQ(TypePair(681), "kymppi ");
  EXPECT_EQ(LineOf(ReadFile("vexa-shortcuts.usr"), 681), "tD|ten |kymppi |+swe+ |+ger+ |");

  int32_t own[8], total = 0;
  EXPECT_EQ(WordOwnList(kFinnish, "", own, 8, &total), 1);
  EXPECT_EQ(own[0], 681);
  EXPECT_EQ(WordOwnList(kFinnish, "KYMP", own, 8, &total), 1);
  EXPECT_EQ(WordOwnList(kFinnish, "ten", own, 8, &total), 0);
  EXPECT_EQ(WordOwnList(kEnglish, "", own, 8, &total), 0);

  ASSERT_EQ(Remove(kFinnish, 681, &message), kWordSaved);
  EXPECT_EQ(message,
            "Removed \"kymppi \": t rolled into Down types the built-in \"teid\xE4n \" in Finnish "
            "again.");
  EXPECT_EQ(LineOf(ReadFile("vexa-shortcuts.usr"), 681), "tD|ten |teid}n |+swe+ |+ger+ |");
  EXPECT_EQ(TypePair(681), "teid\xC3\xA4n ");  // as UTF-8
  EXPECT_EQ(WordPairStateOf(kFinnish, 681), kPairBuiltin);
  EXPECT_EQ(Remove(kFinnish, 681, &message), kWordRefused);
  EXPECT_EQ(message,
            "t rolled into Down holds no word of yours in Finnish: it types the built-in "
            "\"teid\xE4n \".");
}

TEST_F(Editor, TheLookupKnowsASavedWordAtOnce) {
  Begin(kEnglish, 1);
  ASSERT_EQ(Save(kEnglish, 699, "zebra ", false), kWordSaved);
  LearnResult r;
  ASSERT_EQ(LearnLookupWord("zebra", kEnglish, 1, &r), 1);
  EXPECT_EQ(r.kind, kLearnQuickword);
  EXPECT_EQ(r.slot, 699);
}

// ------------------------------------------------ a hand-edited user file

TEST_F(Editor, AHandEditedFileKeepsEveryByteButTheOneField) {
  // The output file made into a user file by hand: LF line ends in places,
  // a note after the fifth bar, a word of 40 characters, a line cut short,
  // a label mistyped, a capital and a UTF-8 letter, lines of the user's
  // after the 781st.
  std::string text = DatLines();
  auto edit = [&](int n, const std::string& line, const char* end) {
    size_t start = 0;
    for (int i = 1; i < n; ++i) start = text.find('\n', start) + 1;
    size_t stop = text.find('\n', start) + 1;
    text.replace(start, stop - start, line + end);
  };
  edit(2, ".b|yourself |eiv}t ole |+swe+ |+ger+ | my note", "\n");
  edit(3, ".c|" + std::string(40, 'x') + "|-fin- |+swe+ |+ger+ |", "\r\n");
  edit(5, ".e|maybe |melko ", "\r\n");
  edit(7, ".G|--7--|-fin- |+swe+ |+ger+ |", "\r\n");
  edit(9, ".i|First |mit\xC3\xA4 |+swe+ |+ger+ |", "\r\n");
  text += "my own lines\r\nkept as they are";
  WriteFile("vexa-shortcuts.usr", text);

  EXPECT_EQ(WordCheckFile(), kWordFileFaults);
  const std::vector<std::string> faults = Faults();
  ASSERT_EQ(faults.size(), 5u);
  EXPECT_EQ(faults[0],
            "Line 3: the English word is 40 characters long; only its first 32 are typed.");
  EXPECT_EQ(faults[1],
            "Line 5 does not hold a label and four words, each followed by | (in its first 254 "
            "characters): its pair keeps the built-in words.");
  EXPECT_EQ(faults[2],
            "Line 7 is the line of the pair \".g\" but starts with \".G\": a line above it may be "
            "missing or doubled.");
  EXPECT_EQ(faults[3],
            "Line 9: the English word holds \"F\", which types nothing (a capital is written as # "
            "and its small letter).");
  EXPECT_EQ(faults[4],
            "Line 9: the Finnish word holds \"\xC3\", which types nothing (the file must be in the "
            "Windows Western code, with { } ~ for \xE5 \xE4 \xF6).");

  // Saving changes that one field and nothing else.
  std::string message;
  ASSERT_EQ(Save(kGerman, 2, "du selbst ", false, &message), kWordSaved) << message;
  std::string want = text;
  want.replace(want.find("+ger+ | my note"), 6, "du selbst ");
  EXPECT_EQ(ReadFile("vexa-shortcuts.usr"), want);
  ASSERT_EQ(Save(kEnglish, 3, "cat ", false, &message), kWordSaved) << message;
  want.replace(want.find(std::string(40, 'x')), 40, "cat ");
  EXPECT_EQ(ReadFile("vexa-shortcuts.usr"), want);

  // The line that cannot be read is not mended behind the user's back.
  EXPECT_EQ(Save(kEnglish, 5, "perhaps ", false, &message), kWordRefused);
  EXPECT_EQ(message,
            "Line 5 of vexa-shortcuts.usr does not hold a label and four words, each followed by "
            "|, so the word has no place there. Mend that line first; nothing was changed.");
  EXPECT_EQ(ReadFile("vexa-shortcuts.usr"), want);
}

TEST_F(Editor, AFileCutShortTakesWordsOnlyOnTheLinesItHas) {
  std::string text = DatLines();
  size_t end = 0;
  for (int i = 0; i < 100; ++i) end = text.find('\n', end) + 1;
  WriteFile("vexa-shortcuts.usr", text.substr(0, end));
  EXPECT_EQ(WordCheckFile(), kWordFileFaults);
  EXPECT_EQ(Faults(), (std::vector<std::string>{"The file ends after line 100: the pairs of "
                                                "lines 101 to 781 keep their built-in words."}));
  std::string message;
  EXPECT_EQ(Save(kEnglish, 500, "anything ", false, &message), kWordRefused);
  EXPECT_EQ(message,
            "The pair has no line in vexa-shortcuts.usr: the file ends after line 100, and its "
            "line is 500. Add the missing lines first; nothing was changed.");
  EXPECT_EQ(ReadFile("vexa-shortcuts.usr"), text.substr(0, end));
  EXPECT_EQ(Save(kEnglish, 50, "sister ", false, &message), kWordSaved) << message;
}

TEST_F(Editor, ALineThatWouldGrowPastWhatIsReadIsRefused) {
  std::string text = DatLines();
  const std::string line10 = ".j|-10--|-fin- |+swe+ |+ger+ |\r\n";
  const std::string longer = ".j|-10--|" + std::string(120, 'f') + "|" + std::string(110, 's') +
                             "|+ger+ |\r\n";  // 250 characters up to the fifth bar
  text.replace(text.find(line10), line10.size(), longer);
  WriteFile("vexa-shortcuts.usr", text);
  std::string message;
  EXPECT_EQ(Save(kGerman, 10, "zehn zehn zehn ", false, &message), kWordRefused);
  EXPECT_EQ(message,
            "Line 10 of vexa-shortcuts.usr would grow past the 254 characters the program reads "
            "of a line. Shorten its other words first; nothing was changed.");
  EXPECT_EQ(ReadFile("vexa-shortcuts.usr"), text);
  EXPECT_STREQ(WordInForce(kGerman, 10), "+ger+ ");
}

TEST_F(Editor, AFileThatCannotBeReadIsLeftAlone) {
  // A folder of that name.
  ASSERT_EQ(mkdir("vexa-shortcuts.usr", 0755), 0);
  EXPECT_EQ(WordCheckFile(), kWordFileUnreadable);
  std::string message;
  EXPECT_EQ(Save(kEnglish, 699, "hello ", false, &message), kWordRefused);
  EXPECT_EQ(message,
            "vexa-shortcuts.usr is there but cannot be read (or is larger than 256 KB), so the "
            "word was not saved and the file is left as it is.");
  EXPECT_STREQ(WordInForce(kEnglish, 699), "-699-");
  rmdir("vexa-shortcuts.usr");
  // Too big to rewrite.
  const std::string big(size_t{300} * 1024, 'x');
  WriteFile("vexa-shortcuts.usr", big);
  EXPECT_EQ(WordCheckFile(), kWordFileUnreadable);
  EXPECT_EQ(Save(kEnglish, 699, "hello ", false), kWordRefused);
  EXPECT_EQ(ReadFile("vexa-shortcuts.usr"), big);
}

namespace {
// In a child process as "nobody", for whom root's read-only file and
// folder cannot be written.
void ReadOnlyUserFileChild() {
  const std::string text = DatLines();
  Editor::WriteFile("vexa-shortcuts.usr", text);
  chmod("vexa-shortcuts.usr", 0444);
  chmod(".", 0555);
  if (getuid() == 0 && setuid(65534) != 0) std::exit(3);
  char message[kWordMessageMax];
  const int32_t r = WordSave(1, 699, "hello ", false, message, sizeof message);
  if (r != kWordRefused) std::exit(4);
  if (std::string(message) !=
      "vexa-shortcuts.usr could not be written (the file is read-only): the word was not saved, "
      "and the file is as it was.")
    std::exit(5);
  if (Editor::ReadFile("vexa-shortcuts.usr") != text) std::exit(6);
  if (std::string(WordInForce(1, 699)) != "-699-") std::exit(7);
  std::exit(0);
}
}  // namespace

TEST_F(Editor, AReadOnlyFileIsLeftAsItWasAndTheWordNotTaken) {
  GTEST_FLAG_SET(death_test_style, "fast");
  EXPECT_EXIT(ReadOnlyUserFileChild(), ::testing::ExitedWithCode(0), "");
  chmod(".", 0755);
}
