// The files of the learning aids: the practice progress (read back, a
// damaged file moved aside with a message and the lessons started over),
// the options file beside vexaw.ini (written only once an option is set,
// other lines kept), and the safe way both are written.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "learn_fixture.h"

namespace {

using LearnFiles = LearnTest;

// The checks for message boxes read them back from the log as lines of the form box "title"
// "text", so a test that loops over cases must clear the log before each one, or a box of an
// earlier case would count again.
std::vector<std::string> Boxes() { return LogLines("box "); }

// The braces zero the whole score first, so fields not named here cannot put stray values into the
// recorded progress.
LearnScore Passed(int32_t cpm, int32_t accuracy) {
  LearnScore s{};
  s.passed = 1;
  s.cpm = cpm;
  s.accuracy = accuracy;
  return s;
}

TEST_F(LearnFiles, ProgressIsReadBackAsItWasSaved) {
  LearnBuildLessons(1, 1);
  LearnRecordProgress("letters-1", Passed(85, 98));
  // A zeroed score is a round that was not passed. It is still recorded, as "letters-2 0 1 0 0".
  LearnRecordProgress("letters-2", LearnScore{});
  ASSERT_EQ(LearnSaveProgress(), 0);
  // A lesson line holds the id, the passed flag, a number that is 1 after one recorded round, the
  // best cpm and the best accuracy. The closing "end 2" counts the lesson lines, which lets the
  // reader notice a file cut short.
  EXPECT_EQ(ReadFile(kProgressFileName),
            "vexa-practice 1\r\nletters-1 1 1 85 98\r\nletters-2 0 1 0 0\r\nend 2\r\n");
  EXPECT_FALSE(Exists(std::string(kProgressFileName) + ".tmp"));

  // Dropping the state in memory makes sure that the values checked below come from the file.
  ResetLearnState();
  LearnBuildLessons(1, 1);
  EXPECT_EQ(LearnReadProgress(), 0);
  EXPECT_TRUE(Boxes().empty());
  ASSERT_EQ(LearnProgressCount, 2);
  const LearnProgress* p = LearnFindProgress("letters-1");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->passed, 1);
  EXPECT_EQ(p->bestCpm, 85);
  EXPECT_EQ(p->bestAccuracy, 98);
  // Index 1 opens because letters-1 was passed. Index 2 stays shut because letters-2 was tried
  // without a pass.
  EXPECT_EQ(LearnLessonOpen(1), 1);
  EXPECT_EQ(LearnLessonOpen(2), 0);
}

TEST_F(LearnFiles, ProgressWrittenByHandReadsToo) {
  struct Case {
    const char* name;
    const char* text;
    int32_t lessons;
  };
  // Layout may vary, but the count after "end" must still agree. A lesson of another language
  // counts as well and is not taken for damage.
  const Case cases[] = {
      {"line feeds only", "vexa-practice 1\nletters-1 1 2 50 95\nend 1\n", 1},
      {"blank lines and blanks", "\nvexa-practice   1\n\n  letters-1  1 2 50 95 \n\nend 1\n\n", 1},
      {"no line end at the end", "vexa-practice 1\r\nend 0", 0},
      {"an id of another language", "vexa-practice 1\nwords-de-2 0 7 31 80\nend 1\n", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetLearnState();
    SimClearLog();
    WriteFile(kProgressFileName, c.text);
    EXPECT_EQ(LearnReadProgress(), 0);
    EXPECT_EQ(LearnProgressCount, c.lessons);
    EXPECT_TRUE(Boxes().empty());
  }
}

TEST_F(LearnFiles, ADamagedProgressFileIsKeptAsideAndTheLessonsStartOver) {
  // The first line and the closing count are well formed here; what is wrong is the line of 9000
  // characters, which brings the file to 9023 bytes.
  const std::string big = "vexa-practice 1\n" + std::string(9000, 'x') + "\nend 0\n";
  struct Case {
    const char* name;
    std::string text;
  };
  // Nearly every text breaks a single rule, so a failure names the check that was lost; "5O" ends
  // in a capital letter O. The texts with zero bytes give their length, since a plain C string
  // would end at the first one. The 41 leaves out only the last line feed, which the reader does
  // not need.
  const Case cases[] = {
      {"another program's file", "[options]\nhints=1\n"},
      {"another version", "vexa-practice 2\nend 0\n"},
      {"cut short", "vexa-practice 1\nletters-1 1 2 50 95\nletters-2 1"},
      {"the count does not agree", "vexa-practice 1\nletters-1 1 2 50 95\nend 2\n"},
      {"a number that is none", "vexa-practice 1\nletters-1 1 2 5O 95\nend 1\n"},
      {"an accuracy above 100", "vexa-practice 1\nletters-1 1 2 50 101\nend 1\n"},
      {"passed neither 0 nor 1", "vexa-practice 1\nletters-1 2 2 50 95\nend 1\n"},
      {"a lesson twice", "vexa-practice 1\nletters-1 1 2 50 95\nletters-1 0 1 0 0\nend 2\n"},
      {"an id of capitals", "vexa-practice 1\nLetters-1 1 2 50 95\nend 1\n"},
      {"a field too many", "vexa-practice 1\nletters-1 1 2 50 95 7\nend 1\n"},
      {"text after the end", "vexa-practice 1\nend 0\nletters-1 1 2 50 95\n"},
      {"a zero byte", std::string("vexa-practice 1\nlett\0rs-1 1 2 50 95\nend 1\n", 41)},
      {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
      {"empty", ""},
      {"far too long", big},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetLearnState();
    SimClearLog();
    ::unlink(kProgressBadName);
    // A good file is read first so that memory holds a passed lesson. The checks for no progress
    // and a shut lesson then prove that the damaged read clears it, not that it was empty anyway.
    WriteFile(kProgressFileName, "vexa-practice 1\nletters-1 1 1 60 100\nend 1\n");
    ASSERT_EQ(LearnReadProgress(), 0);
    WriteFile(kProgressFileName, c.text);
    LearnBuildLessons(1, 1);
    EXPECT_EQ(LearnReadProgress(), 1);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{std::string("box \"Practice\" \"") +
                                                 kProgressDamagedText + "\""}));
    EXPECT_EQ(LearnProgressCount, 0);
    EXPECT_EQ(LearnLessonOpen(1), 0);
    // The file set aside must match byte for byte, so the user loses nothing of what was there.
    EXPECT_EQ(ReadFile(kProgressBadName), c.text);
    EXPECT_FALSE(Exists(kProgressFileName));
    // The next save writes a fresh file.
    LearnRecordProgress("letters-1", Passed(45, 91));
    EXPECT_EQ(LearnSaveProgress(), 0);
    EXPECT_EQ(ReadFile(kProgressFileName), "vexa-practice 1\r\nletters-1 1 1 45 91\r\nend 1\r\n");
  }
}

TEST_F(LearnFiles, ADamagedProgressFileThatCannotBeMovedAsideIsLeftAndNeverWrittenOver) {
  const std::string damaged = "vexa-practice 9\n";
  WriteFile(kProgressFileName, damaged);
  SimFolderReadOnly(true);
  LearnBuildLessons(1, 1);
  EXPECT_EQ(LearnReadProgress(), 1);
  LearnRecordProgress("letters-1", Passed(45, 91));
  EXPECT_EQ(LearnSaveProgress(), 1);
  EXPECT_EQ(LearnSaveProgress(), 1);
  EXPECT_EQ(Boxes(),
            (std::vector<std::string>{
                std::string("box \"Practice\" \"") + kProgressDamagedLeftText + "\"",
                std::string("box \"File not saved\" \"vexa-practice.txt could not be saved: the "
                            "damaged file could not be moved aside.\\n\\n") +
                    kProgressKeptText + "\""}));
  EXPECT_EQ(ReadFile(kProgressFileName), damaged);
  EXPECT_FALSE(Exists(kProgressBadName));
  // The progress of the run is there all the same.
  ASSERT_NE(LearnFindProgress("letters-1"), nullptr);
  EXPECT_EQ(LearnFindProgress("letters-1")->bestCpm, 45);
}

TEST_F(LearnFiles, NoProgressFileIsNoProgressAndNoMessage) {
  EXPECT_EQ(LearnReadProgress(), 0);
  EXPECT_EQ(LearnProgressCount, 0);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_FALSE(Exists(kProgressFileName));
}

TEST_F(LearnFiles, AFolderInPlaceOfTheProgressFileIsLeftAlone) {
  ASSERT_EQ(mkdir(kProgressFileName, 0755), 0);
  // The file inside shows whether the folder was emptied or replaced: reading treats the folder as
  // no progress, and saving must fail with 1.
  WriteFile(std::string(kProgressFileName) + "/keep", "mine");
  EXPECT_EQ(LearnReadProgress(), 0);
  LearnRecordProgress("letters-1", Passed(45, 91));
  EXPECT_EQ(LearnSaveProgress(), 1);
  EXPECT_EQ(ReadFile(std::string(kProgressFileName) + "/keep"), "mine");
  EXPECT_FALSE(Exists(kProgressBadName));
}

TEST_F(LearnFiles, ALeftoverTemporaryFileOrLinkIsReplacedNotWrittenThrough) {
  WriteFile("elsewhere", "not the program's");
  // The link sits at the name of the temporary file. Opening that name for writing without
  // removing it first would follow the link and overwrite "elsewhere".
  ASSERT_EQ(symlink("elsewhere", "vexa-practice.txt.tmp"), 0);
  LearnRecordProgress("letters-1", Passed(45, 91));
  ASSERT_EQ(LearnSaveProgress(), 0);
  EXPECT_EQ(ReadFile("elsewhere"), "not the program's");
  EXPECT_EQ(ReadFile(kProgressFileName), "vexa-practice 1\r\nletters-1 1 1 45 91\r\nend 1\r\n");
  EXPECT_FALSE(Exists("vexa-practice.txt.tmp"));
}

// Runs as the user "nobody" in a child process, for whom the files root
// made read-only cannot be written.
void ReadOnlyProgressChild() {
  // The folder is open to everyone, so only the file's own mode stands in the way. Renaming a new
  // file over the old one needs rights on the folder alone, so a save that relied on the rename to
  // fail would replace the read-only file.
  chmod(".", 0777);
  std::ofstream(kProgressFileName, std::ios::binary) << "vexa-practice 1\nend 0\n";
  chmod(kProgressFileName, 0444);
  // Root is not held back by the file mode, so the user is changed after the files are set up.
  // Exit codes 3 to 6 tell which step failed.
  if (getuid() == 0 && setuid(65534) != 0) std::exit(3);
  if (LearnReadProgress() != 0) std::exit(4);
  LearnRecordProgress("letters-1", Passed(45, 91));
  if (LearnSaveProgress() != 1) std::exit(5);
  std::ifstream in(kProgressFileName, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  std::exit(
      s.str() == "vexa-practice 1\nend 0\n" && access("vexa-practice.txt.tmp", F_OK) != 0 ? 0 : 6);
}

TEST_F(LearnFiles, AReadOnlyProgressFileIsLeftAsItWas) {
  // The "fast" style forks and runs the statement at once, so the child keeps this test's folder
  // and state. The change of user ends with the child.
  GTEST_FLAG_SET(death_test_style, "fast");
  EXPECT_EXIT(ReadOnlyProgressChild(), ::testing::ExitedWithCode(0), "");
}

// ------------------------------------------------------------------ options
TEST_F(LearnFiles, TheHintOptionIsRememberedInItsOwnFileNotInVexawIni) {
  LearnStart();
  EXPECT_EQ(LearnHintsOn, 0);
  EXPECT_FALSE(Exists(kOptionsFileName));  // nothing written while no option is used

  LearnSetHints(1);
  EXPECT_EQ(ReadFile(kOptionsFileName),
            "; vexaw options, one key=value a line (vexaw.ini keeps its 34 values)\r\nhints=1\r\n");
  ASSERT_EQ(gSaveParams(), 0);
  // vexaw.ini holds its 34 values and nothing else.
  const std::string ini = ReadFile("vexaw.ini");
  EXPECT_EQ(std::count(ini.begin(), ini.end(), '\n'), 34);
  EXPECT_EQ(ini.find("hint"), std::string::npos);

  // The next run.
  ResetLearnState();
  LearnStart();
  EXPECT_EQ(LearnHintsOn, 1);
  // Switching off has to replace the stored 1, or the next start would turn the hints on again.
  LearnSetHints(0);
  ResetLearnState();
  LearnStart();
  EXPECT_EQ(LearnHintsOn, 0);
}

TEST_F(LearnFiles, OptionsOfOthersAndCommentsSurviveAWrite) {
  const std::string before =
      "# written by hand\r\n"
      "minimise-to-icon = 1\r\n"
      "colour=blue and green\n"
      "not an option line\r\n"
      "Hints=0\r\n"
      "\r\n";
  WriteFile(kOptionsFileName, before);
  ASSERT_EQ(ReadOptions(), 0);
  EXPECT_EQ(OptionInt("minimise-to-icon", 0), 1);
  EXPECT_EQ(std::string(OptionText("colour")), "blue and green");
  // The file spells the key "Hints", so reading ignores capitals. The default of 7 shows that the
  // 0 really came from the file.
  EXPECT_EQ(OptionInt("hints", 7), 0);
  EXPECT_EQ(OptionText("unknown"), nullptr);
  // A value that is no number gives the caller's default.
  EXPECT_EQ(OptionInt("colour", 7), 7);

  // Saved without a change: the file is not touched.
  EXPECT_EQ(SaveOptions(), 0);
  EXPECT_EQ(ReadFile(kOptionsFileName), before);

  ASSERT_TRUE(SetOptionInt("hints", 1));
  ASSERT_TRUE(SetOptionText("new-key", "x"));
  ASSERT_EQ(SaveOptions(), 0);
  // The changed key is rewritten in its old place and in small letters, and the new key goes to
  // the end. Other lines keep their text, even the blanks around "=", but all line ends become CR
  // LF.
  EXPECT_EQ(ReadFile(kOptionsFileName),
            "# written by hand\r\n"
            "minimise-to-icon = 1\r\n"
            "colour=blue and green\r\n"
            "not an option line\r\n"
            "hints=1\r\n"
            "\r\n"
            "new-key=x\r\n");
}

TEST_F(LearnFiles, OptionsTheFileCannotHoldAreRefused) {
  struct Case {
    const char* key;
    const char* value;
  };
  // A value of 64 characters and a key of 32 are already too long.
  static const std::string longValue(64, 'x'), longKey(32, 'k');
  // clang-format off
  const Case bad[] = {{"", "1"},          {"a=b", "1"},        {"Hints", "1"},
                      {"a b", "1"},       {"hints", "two\nlines"}, {"hints", " padded"},
                      {"hints", longValue.c_str()}, {longKey.c_str(), "1"}, {nullptr, "1"},
                      {"hints", nullptr}};
  // clang-format on
  for (const Case& c : bad) EXPECT_FALSE(SetOptionText(c.key, c.value)) << (c.key ? c.key : "null");
  // Refused options leave nothing to save, so saving succeeds without creating a file.
  EXPECT_EQ(SaveOptions(), 0);
  EXPECT_FALSE(Exists(kOptionsFileName));
}

TEST_F(LearnFiles, AnOptionsFileTooBigToHoldIsNeverRewritten) {
  std::string big;
  for (int i = 0; i < kOptionLines + 36; ++i)
    big += "key" + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
  WriteFile(kOptionsFileName, big);
  ASSERT_EQ(ReadOptions(), 0);
  EXPECT_EQ(OptionInt("key5", -1), 5);
  EXPECT_FALSE(SetOptionInt("hints", 1));  // no room for a line
  EXPECT_TRUE(SetOptionInt("key5", 6));
  EXPECT_EQ(OptionInt("key5", -1), 6);
  EXPECT_EQ(SaveOptions(), 1);
  EXPECT_EQ(ReadFile(kOptionsFileName), big);
}

TEST_F(LearnFiles, AnOptionsFileItCannotKeepIsToldOnceNamingTheLine) {
  // A full table (kOptionLines lines), and more lines than it holds.
  std::string lines64, lines100;
  for (int i = 0; i < kOptionLines; ++i) lines64 += "key" + std::to_string(i) + "=1\r\n";
  for (int i = 0; i < kOptionLines + 36; ++i) lines100 += "key" + std::to_string(i) + "=1\r\n";
  const std::string overLine =
      "the file has a line vexaw cannot keep (line " + std::to_string(kOptionLines + 1) + ")";
  const std::string fullLines =
      "the file has as many lines as vexaw can keep (" + std::to_string(kOptionLines) + ")";
  struct Case {
    const char* name;
    std::string text;
    std::string reason;
  };
  const Case cases[] = {
      {"a zero byte", std::string("a=1\r\nb=\0\r\nc=3\r\n", 15),
       "the file has a line vexaw cannot keep (line 2)"},
      {"a line over 255 bytes", "a=1\r\n\r\nnote=" + std::string(300, 'x') + "\r\nhints=0\r\n",
       "the file has a line vexaw cannot keep (line 3)"},
      {"over the lines it keeps", lines100, overLine},
      {"all the lines it keeps and no room for one more", lines64, fullLines},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetLearnState();
    SimClearLog();
    WriteFile(kOptionsFileName, c.text);
    ASSERT_EQ(ReadOptions(), 0);
    LearnSetHints(1);
    EXPECT_EQ(LearnHintsOn, 1);  // on for the run all the same
    LearnSetHints(0);
    LearnSetHints(1);
    EXPECT_EQ(SaveOptions(), 1);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{
                           std::string("box \"File not saved\" \"vexaw-options.ini could not be "
                                       "saved: ") +
                           c.reason +
                           ".\\n\\nWhat you set holds until vexaw ends, but will not be there "
                           "at the next start.\""}));
    EXPECT_EQ(ReadFile(kOptionsFileName), c.text);
    EXPECT_FALSE(Exists(std::string(kOptionsFileName) + ".tmp"));
  }
}

}  // namespace
