// The Quickword tables: slot labels, the built-in words, the output file
// written at every start and the user file read back from it.
#include <cstring>
#include <string>
#include <vector>

#include "words_fixture.h"

namespace {

// Runs SetTables in a test's working directory and checks the global tables and files it leaves
// behind. Each run starts from the built-in words, lets vexa-shortcuts.usr replace the slots it
// holds, puts placeholders in the Swedish and German slots not read from it, and writes the result
// to vexa-shortcuts.dat. A user file must therefore be in place before the call, and anything to
// be compared with a later run must be copied first, because the next call refills the same
// arrays.
std::string Label(int slot) { return Chrd[slot]; }

using WordsTables = WordsDirTest;

TEST_F(WordsTables, LabelsNameTheChordPairOfEverySlot) {
  SetTables();
  // clang-format off
  const std::vector<std::pair<int, std::string>> cases = {
      {1, ".a"},   {26, ".z"},   {27, ".u"},     {28, ".\xE5"}, {29, ".\xE4"}, {30, ".\xF6"},
      {31, ".."},  {36, ".'"},   {37, ".U"},     {40, ".F"},    {41, ".S"},    {42, ",a"},
      {206, "'a"}, {247, "Ua"},  {288, "Da"},    {329, "Ba"},   {410, "FS"},   {451, "SS"},
      {452, "a."}, {481, "\xF6."}, {482, "a,"}, {749, "\xE5" "F"}, {752, "aS"},  {781, "\xF6S"},
      {782, "xx"}, {801, "xx"}};
  // clang-format on
  for (const auto& [slot, label] : cases) EXPECT_EQ(Label(slot), label) << "slot " << slot;
  EXPECT_EQ(Label(0), "");
  for (int i = 1; i <= 801; ++i) EXPECT_EQ(std::strlen(Chrd[i]), 2u) << "slot " << i;
}

TEST_F(WordsTables, BuiltInWordsKeepTheirBlanksAndAreCutTo32) {
  SetTables();
  struct Case {
    int slot;
    const char* en;
    const char* fi;
  };
  // Leading and trailing blanks are part of a word, hence "ready  " with two. The sign } stands
  // for \xE4, as the last line of the output file explains.
  const Case cases[] = {
      {1, "--1--", "mihin aikaan "},
      {2, "yourself ", "eiv}t ole "},
      {3, "--3--- ", "-fin- "},
      {40, ". #", ". #"},
      {84, "themselves ", "- fin - "},
      {240, "ph", "t}t} "},
      {340, "-----", "_ll] "},
      {343, "_o ", "__oa "},
      {358, "#this is an example of a very lo", "#t}m} on esimekki oikein pitk}st"},
      {370, " a", "-fin- "},
      {409, "  ", "-fin- "},
      {449, "%", "%"},
      {453, "beautiful ", "-fin- "},
      {619, "ready  ", "-fin- "},
      {693, "_", "-fin- "},
      {749, "a ", "| "},
      {781, "-781- ", "-fin- "},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(SCen[c.slot], c.en) << "slot " << c.slot;
    EXPECT_STREQ(SCfi[c.slot], c.fi) << "slot " << c.slot;
  }
  EXPECT_EQ(std::strlen(SCen[358]), 32u);
  EXPECT_EQ(std::strlen(SCfi[358]), 32u);
  // The common slots are English only.
  const char* common[] = {"##", "-783- ", "/", "+", " ##", " /", "%", "+", "=", ":", ";"};
  for (int n = 0; n < 11; ++n) EXPECT_STREQ(SCen[782 + n], common[n]) << "slot " << 782 + n;
  EXPECT_STREQ(SCen[801], "-801- ");
  // Placeholders stop at slot 781, so these three tables stay empty here even after SetTables.
  for (int i = 782; i <= 801; ++i) {
    EXPECT_STREQ(SCfi[i], "") << i;
    EXPECT_STREQ(SCxx[i], "") << i;
    EXPECT_STREQ(SCyy[i], "") << i;
  }
  for (int i = 1; i <= 801; ++i) EXPECT_NE(SCen[i][0], 0) << "English slot " << i << " empty";
  for (int i = 1; i <= 781; ++i) EXPECT_NE(SCfi[i][0], 0) << "Finnish slot " << i << " empty";
  EXPECT_STREQ(SCen[0], "");
  ExpectEntriesTerminated();
}

TEST_F(WordsTables, WithoutUserFileTheOutputFileShowsBuiltInsAndPlaceholders) {
  SetTables();
  for (int i = 1; i <= 781; ++i) {
    EXPECT_STREQ(SCxx[i], "+swe+ ") << i;
    EXPECT_STREQ(SCyy[i], "+ger+ ") << i;
  }
  std::vector<std::string> lines = CrLfLines(ReadFile("vexa-shortcuts.dat"));
  // 781 slot lines and two closing lines of notes. Slot n is at index n - 1.
  ASSERT_EQ(lines.size(), 783u);
  EXPECT_EQ(lines[0], ".a|--1--|mihin aikaan |+swe+ |+ger+ |");
  EXPECT_EQ(
      lines[357],
      "B\xF6|#this is an example of a very lo|#t}m} on esimekki oikein pitk}st|+swe+ |+ger+ |");
  EXPECT_EQ(lines[748],
            "\xE5"
            "F|a || |+swe+ |+ger+ |");
  EXPECT_EQ(lines[780], "\xF6S|-781- |-fin- |+swe+ |+ger+ |");
  EXPECT_EQ(lines[781],
            "This file is output data only. Rename it *.dat -> *.usr and it will be used and can "
            "be edited!");
  EXPECT_EQ(
      lines[782],
      "Shift=#, Backsp=_, \xE5={, \xE4=}, \xF6=~. u(umlaut)=', o/\xF6=[, a/\xE4=], Del=_*, ...");
  EXPECT_FALSE(std::filesystem::exists("vexa-shortcuts.dat.tmp"));
  EXPECT_EQ(UsrFileRead, 0);
  EXPECT_EQ(SimBoxCount(), 0u);
}

// Copies of the four word tables and the labels, to compare two start-ups.
struct Snapshot {
  std::vector<std::string> label, en, fi, xx, yy;
};
Snapshot Take() {
  Snapshot s;
  for (int i = 0; i <= 801; ++i) {
    s.label.push_back(Chrd[i]);
    s.en.push_back(SCen[i]);
    s.fi.push_back(SCfi[i]);
    s.xx.push_back(SCxx[i]);
    s.yy.push_back(SCyy[i]);
  }
  return s;
}

TEST_F(WordsTables, OutputFileReadBackAsUserFileGivesTheSameTablesButSlot749) {
  SetTables();
  Snapshot before = Take();
  std::string firstDat = ReadFile("vexa-shortcuts.dat");
  // The renamed file becomes the input of the next SetTables, which writes a new .dat. Its text
  // was read beforehand because the old name is gone after this.
  std::filesystem::rename("vexa-shortcuts.dat", "vexa-shortcuts.usr");

  SetTables();
  EXPECT_EQ(UsrFileRead, 1);
  EXPECT_EQ(UsrBadLine, 0);
  EXPECT_EQ(SimBoxCount(), 0u);
  Snapshot after = Take();
  for (int i = 0; i <= 801; ++i) {
    if (i == 749) continue;
    EXPECT_EQ(after.label[i], before.label[i]) << i;
    EXPECT_EQ(after.en[i], before.en[i]) << i;
    EXPECT_EQ(after.fi[i], before.fi[i]) << i;
    EXPECT_EQ(after.xx[i], before.xx[i]) << i;
    EXPECT_EQ(after.yy[i], before.yy[i]) << i;
  }
  // The Finnish word "| " holds a bar of its own: the line reads as the
  // English "a ", an empty Finnish word, a Swedish " " and German "+swe+ ".
  EXPECT_STREQ(SCen[749], "a ");
  EXPECT_STREQ(SCfi[749], "");
  EXPECT_STREQ(SCxx[749], " ");
  EXPECT_STREQ(SCyy[749], "+swe+ ");

  std::vector<std::string> a = CrLfLines(firstDat);
  std::vector<std::string> b = CrLfLines(ReadFile("vexa-shortcuts.dat"));
  ASSERT_EQ(b.size(), 783u);
  for (size_t i = 0; i < a.size(); ++i) {
    if (i != 748) {
      EXPECT_EQ(b[i], a[i]) << "line " << i + 1;
    }
  }
  // The extra bar shifts the fields by one, so "+swe+ " is now the fifth and last, and the former
  // "+ger+ " lies after the fifth bar and is dropped.
  EXPECT_EQ(b[748],
            "\xE5"
            "F|a || |+swe+ |");
}

// The user file's line 1 replaced by `line`; the other lines as written.
std::string UserFileWithFirstLine(const std::string& dat, const std::string& line) {
  // Skips the old first line and its two line-end bytes; dat must contain a CR LF.
  return line + "\r\n" + dat.substr(dat.find("\r\n") + 2);
}

TEST_F(WordsTables, UserFileFieldsAreCutAndTextAfterTheFifthBarIgnored) {
  SetTables();
  std::string dat = ReadFile("vexa-shortcuts.dat");
  struct Case {
    const char* line;
    const char* label;
    const char* en;
    const char* fi;
    const char* xx;
    const char* yy;
  };
  const Case cases[] = {
      // four words, each followed by a bar: taken as they are
      {"qq|hello |moi |hej |hallo |", "qq", "hello ", "moi ", "hej ", "hallo "},
      // a label of three characters, a word of 40
      {"abc|0123456789abcdefghijklmnopqrstuvwxyz0123|f|s|g|", "ab",
       "0123456789abcdefghijklmnopqrstuv", "f", "s", "g"},
      // exactly 32 characters and a one-character label
      {"z|#this is an example of a very lo|x|y|w|", "z", "#this is an example of a very lo", "x",
       "y", "w"},
      // more than five bars: the rest is ignored
      {"ab|e|f|s|g|extra|more|", "ab", "e", "f", "s", "g"},
      // empty fields leave empty words
      {"|||||", "", "", "", "", ""},
  };
  for (const Case& c : cases) {
    SimReset();
    WriteFile("vexa-shortcuts.usr", UserFileWithFirstLine(dat, c.line));
    SetTables();
    SCOPED_TRACE(c.line);
    EXPECT_EQ(UsrBadLine, 0);
    EXPECT_STREQ(Chrd[1], c.label);
    EXPECT_STREQ(SCen[1], c.en);
    EXPECT_STREQ(SCfi[1], c.fi);
    // For the line "|||||" this expects an empty word, not "+swe+ ": a slot read from the user
    // file gets no placeholder, even when its field is empty.
    EXPECT_STREQ(SCxx[1], c.xx);
    EXPECT_STREQ(SCyy[1], c.yy);
    EXPECT_STREQ(SCen[2], "yourself ");
    EXPECT_EQ(Lc, 2);
    EXPECT_EQ(Le, 32);
    ExpectEntriesTerminated();
    EXPECT_EQ(SimBoxCount(), 0u);
  }
  // The output file written right after holds the line that was read.
  SimReset();
  WriteFile("vexa-shortcuts.usr", UserFileWithFirstLine(dat, "qq|hello |moi |hej |hallo |"));
  SetTables();
  EXPECT_EQ(CrLfLines(ReadFile("vexa-shortcuts.dat"))[0], "qq|hello |moi |hej |hallo |");
}

TEST_F(WordsTables, AnExistingOutputFileIsReplacedWhole) {
  // Longer than any possible output: 781 lines of at most 2 + 4 * 32 + 5 bars + 2 = 137 bytes are
  // 106997 bytes, plus two short notes. Writing over the old file without cutting it would leave a
  // tail of x, and no word of 32 characters can hold the run of 41 searched for below.
  WriteFile("vexa-shortcuts.dat", std::string(200000, 'x'));
  SetTables();
  std::string dat = ReadFile("vexa-shortcuts.dat");
  EXPECT_EQ(dat.find('x' + std::string(40, 'x')), std::string::npos);
  EXPECT_EQ(CrLfLines(dat).size(), 783u);
  EXPECT_FALSE(std::filesystem::exists("vexa-shortcuts.dat.tmp"));
}

TEST_F(WordsTables, SetBuiltinWordsRestoresTablesAfterAUserFile) {
  WriteFile("vexa-shortcuts.usr", "qq|hello |moi |hej |hallo |\r\n");
  SetTables();
  // Stops here if the user file had no effect, since the checks after the restore would then prove
  // nothing.
  ASSERT_STREQ(SCen[1], "hello ");
  SetBuiltinWords();
  EXPECT_STREQ(SCen[1], "--1--");
  EXPECT_STREQ(Chrd[1], ".a");
  // Empty rather than "+swe+ ", because SetBuiltinWords alone does not add the placeholders.
  EXPECT_STREQ(SCxx[1], "");
}

}  // namespace
