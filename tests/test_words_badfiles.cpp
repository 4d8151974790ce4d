// User shortcuts files that are not in the expected form, and an output
// file that cannot be written: start-up completes, every entry stays within
// its size, complete lines are read, every other slot keeps its built-in
// words.
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "words_fixture.h"

namespace {

using namespace std::string_literals;

struct Words {
  std::string label, en, fi, xx, yy;
};
Words At(int slot) { return {Chrd[slot], SCen[slot], SCfi[slot], SCxx[slot], SCyy[slot]}; }
void ExpectWords(int slot, const Words& w) {
  SCOPED_TRACE("slot " + std::to_string(slot));
  EXPECT_EQ(std::string(Chrd[slot]), w.label);
  EXPECT_EQ(std::string(SCen[slot]), w.en);
  EXPECT_EQ(std::string(SCfi[slot]), w.fi);
  EXPECT_EQ(std::string(SCxx[slot]), w.xx);
  EXPECT_EQ(std::string(SCyy[slot]), w.yy);
}

struct BadFile {
  const char* name;
  std::string bytes;
  int badLine;                              // first line not read
  std::vector<std::pair<int, Words>> read;  // slots read from the file
};

std::string Line(const std::string& label, const std::string& word) {
  return label + "|" + word + "|" + word + "f|" + word + "s|" + word + "g|";
}
Words Read(const std::string& label, const std::string& word) {
  return {label, word, word + "f", word + "s", word + "g"};
}

const std::string kLong(300, 'x');

std::vector<BadFile> Cases() {
  return {
      {"empty", "", 1, {}},
      {"only line ends", "\r\n\r\n\r\n", 1, {}},
      {"short",
       Line("aa", "one") + "\r\n" + Line("bb", "two") + "\r\n" + Line("cc", "three") + "\r\n",
       4,
       {{1, Read("aa", "one")}, {2, Read("bb", "two")}, {3, Read("cc", "three")}}},
      {"fewer than five bars",
       Line("aa", "one") + "\r\nxy|only|three|\r\n" + Line("cc", "three") + "\r\n",
       2,
       {{1, Read("aa", "one")}, {3, Read("cc", "three")}}},
      // over 254 characters, the five bars near the start: read, and the
      // rest of the line is not taken as the next slot's line
      {"long line, bars within 254",
       Line("aa", "one") + kLong + "|zz|zz|zz|zz|zz|\r\n" + Line("bb", "two") + "\r\n",
       3,
       {{1, Read("aa", "one")}, {2, Read("bb", "two")}}},
      // over 254 characters with the fourth and fifth bar beyond: not read
      {"long line, bars beyond 254",
       "aa|" + std::string(100, 'e') + "|" + std::string(100, 'f') + "|" + std::string(100, 's') +
           "|g|\r\n" + Line("bb", "two") + "\r\n",
       1,
       {{2, Read("bb", "two")}}},
      // exactly 254 characters with the fifth bar last: read
      {"fifth bar at 254",
       "aa|e|f|s|" + std::string(254 - 10, 'g') + "|\r\n",
       2,
       {{1, {"aa", "e", "f", "s", std::string(32, 'g')}}}},
      // 255 characters with the fifth bar last: not read
      {"fifth bar at 255",
       "aa|e|f|s|" + std::string(255 - 10, 'g') + "|\r\n" + Line("bb", "two"),
       1,
       {{2, Read("bb", "two")}}},
      {"no final line end",
       Line("aa", "one") + "\r\n" + Line("bb", "two"),
       3,
       {{1, Read("aa", "one")}, {2, Read("bb", "two")}}},
      {"LF line ends",
       Line("aa", "one") + "\n" + Line("bb", "two") + "\n",
       3,
       {{1, Read("aa", "one")}, {2, Read("bb", "two")}}},
      // binary bytes: a zero byte ends the field's text, others are kept
      {"binary bytes",
       "a\0b|e\0n|\xE4\xF6\x01|\x80\xFF|\x7F\x1B|\r\n"s + "\0\0\0\r\n"s + Line("cc", "three"),
       2,
       {{1, {"a", "e", "\xE4\xF6\x01", "\x80\xFF", "\x7F\x1B"}}, {3, Read("cc", "three")}}},
  };
}

using WordsBadFiles = WordsDirTest;

TEST_F(WordsBadFiles, CompleteLinesAreReadTheRestKeepBuiltIns) {
  SetTables();
  std::vector<Words> builtin;
  for (int i = 0; i <= 801; ++i) builtin.push_back(At(i));

  for (const BadFile& c : Cases()) {
    SCOPED_TRACE(c.name);
    SimReset();
    WriteFile("vexa-shortcuts.usr", c.bytes);
    SetTables();
    EXPECT_EQ(UsrFileRead, 1);
    EXPECT_EQ(UsrBadLine, c.badLine);
    ExpectEntriesTerminated();
    std::vector<bool> fromFile(802, false);
    for (const auto& [slot, w] : c.read) {
      fromFile[slot] = true;
      ExpectWords(slot, w);
    }
    for (int i = 0; i <= 801; ++i)
      if (!fromFile[i]) ExpectWords(i, builtin[i]);
    // The user is told once, naming the first line that was not read.
    ASSERT_EQ(SimBoxCount(), 1u);
    std::string box = SimLogText();
    EXPECT_NE(
        box.find("box \"Error\" \"Line " + std::to_string(c.badLine) + " of vexa-shortcuts.usr"),
        std::string::npos)
        << box;
    // The output file shows the tables now in force.
    std::vector<std::string> lines = CrLfLines(ReadFile("vexa-shortcuts.dat"));
    ASSERT_EQ(lines.size(), 783u);
    for (const auto& [slot, w] : c.read)
      EXPECT_EQ(lines[slot - 1], w.label + "|" + w.en + "|" + w.fi + "|" + w.xx + "|" + w.yy + "|");
  }
}

TEST_F(WordsBadFiles, LinesAfterSlot781AreNeverRead) {
  SetTables();
  std::string dat = ReadFile("vexa-shortcuts.dat");
  WriteFile("vexa-shortcuts.usr", dat + Line("zz", "extra") + "\r\n" + kLong + "\r\n");
  SimReset();
  SetTables();
  EXPECT_EQ(UsrBadLine, 0);
  EXPECT_EQ(SimBoxCount(), 0u);
  EXPECT_STREQ(SCen[782], "##");
  EXPECT_EQ(CrLfLines(ReadFile("vexa-shortcuts.dat")).size(), 783u);
}

TEST_F(WordsBadFiles, ReaderOnAMemoryBufferReportsWhatItRead) {
  SetBuiltinWords();
  std::string text = Line("aa", "one") + "\r\nbroken\r\n" + Line("cc", "three") + "\r\n";
  EXPECT_EQ(ReadShortcutsText(text.data(), text.size()), 2);
  EXPECT_EQ(UsrSlotRead[1], 1);
  EXPECT_EQ(UsrSlotRead[2], 0);
  EXPECT_EQ(UsrSlotRead[3], 1);
  EXPECT_EQ(UsrBadLine, 2);
  EXPECT_STREQ(SCen[3], "three");
  EXPECT_STREQ(SCen[2], "yourself ");
}

TEST_F(WordsBadFiles, AUserFileNamedByADirectoryCountsAsNoUserFile) {
  std::filesystem::create_directory("vexa-shortcuts.usr");
  SetTables();
  EXPECT_EQ(UsrFileRead, 0);
  EXPECT_EQ(SimBoxCount(), 0u);
  EXPECT_STREQ(SCxx[1], "+swe+ ");
  EXPECT_EQ(CrLfLines(ReadFile("vexa-shortcuts.dat"))[0], ".a|--1--|mihin aikaan |+swe+ |+ger+ |");
}

TEST_F(WordsBadFiles, ADirectoryInPlaceOfTheOutputFileIsLeftAlone) {
  for (bool empty : {true, false}) {
    SCOPED_TRACE(empty ? "empty directory" : "directory with a file");
    SimReset();
    std::filesystem::create_directory("vexa-shortcuts.dat");
    if (!empty) WriteFile("vexa-shortcuts.dat/keep", "mine");
    WriteFile("vexa-shortcuts.usr", Line("aa", "one") + "\r\n");
    SetTables();
    EXPECT_TRUE(std::filesystem::is_directory("vexa-shortcuts.dat"));
    if (!empty) {
      EXPECT_EQ(ReadFile("vexa-shortcuts.dat/keep"), "mine");
    }
    EXPECT_FALSE(std::filesystem::exists("vexa-shortcuts.dat.tmp"));
    // The tables are complete all the same, placeholders included.
    EXPECT_STREQ(SCen[1], "one");
    EXPECT_STREQ(SCen[2], "yourself ");
    EXPECT_STREQ(SCxx[2], "+swe+ ");
    EXPECT_EQ(WriteShortcutsFile("vexa-shortcuts.dat"), 0);
    std::filesystem::remove_all("vexa-shortcuts.dat");
  }
}

// A leftover temporary file, or a link planted in its place, is removed
// (the link itself, never what it points to) and the output file replaced.
TEST_F(WordsBadFiles, ALeftoverTemporaryFileOrLinkIsRemovedNotFollowed) {
  const std::string outside = dir_.string() + "-outside";
  WriteFile(outside, "not the program's");
  for (int planted = 0; planted < 3; ++planted) {
    SCOPED_TRACE(planted);
    WriteFile("vexa-shortcuts.dat", "old\r\n");
    if (planted == 0) WriteFile("vexa-shortcuts.dat.tmp", "half a save");
    if (planted == 1) std::filesystem::create_symlink(outside, "vexa-shortcuts.dat.tmp");
    if (planted == 2) std::filesystem::create_symlink(outside + "-none", "vexa-shortcuts.dat.tmp");
    SetTables();
    EXPECT_EQ(CrLfLines(ReadFile("vexa-shortcuts.dat"))[0],
              ".a|--1--|mihin aikaan |+swe+ |+ger+ |");
    EXPECT_FALSE(std::filesystem::is_symlink("vexa-shortcuts.dat"));
    EXPECT_FALSE(
        std::filesystem::exists(std::filesystem::symlink_status("vexa-shortcuts.dat.tmp")));
  }
  EXPECT_EQ(ReadFile(outside), "not the program's");
  EXPECT_FALSE(std::filesystem::exists(outside + "-none"));
  std::filesystem::remove(outside);
}

// Runs in a child process: the output file is read-only for the user the
// program runs as (root is dropped to "nobody", who owns nothing here).
void ReadOnlyOutputFileChild() {
  chmod(".", 0777);
  FILE* f = std::fopen("vexa-shortcuts.dat", "wb");
  std::fputs("old contents\r\n", f);
  std::fclose(f);
  chmod("vexa-shortcuts.dat", 0444);
  if (getuid() == 0 && setuid(65534) != 0) std::exit(3);
  SetTables();
  f = std::fopen("vexa-shortcuts.dat", "rb");
  char buf[64] = {};
  size_t n = std::fread(buf, 1, sizeof buf - 1, f);
  std::fclose(f);
  bool untouched = n == 14 && std::strcmp(buf, "old contents\r\n") == 0;
  bool tablesComplete =
      std::strcmp(SCen[2], "yourself ") == 0 && std::strcmp(SCyy[781], "+ger+ ") == 0;
  bool noTemp = access("vexa-shortcuts.dat.tmp", F_OK) != 0;
  // The tables tell nothing themselves; they keep the failure for the
  // shell, which tells it.
  const bool noted = ShortcutsCopyResult == PlatSaveResult::kFileReadOnly;
  std::exit(untouched && tablesComplete && noTemp && noted && SimBoxCount() == 0 ? 0 : 1);
}

TEST_F(WordsBadFiles, AReadOnlyOutputFileIsLeftAloneAndItsFailureKeptForTheShell) {
  GTEST_FLAG_SET(death_test_style, "fast");
  EXPECT_EXIT(ReadOnlyOutputFileChild(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
