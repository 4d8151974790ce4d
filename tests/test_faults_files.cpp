// Files the program cannot write, and a settings file with every value
// wrong: the previous "vexaw.ini" and "vexa-shortcuts.dat" survive intact,
// the program keeps running and types, and what it saves reads back.
#include "shell_fixture.h"

#include <sys/stat.h>

#include "engine/engine.h"
#include "input/input.h"
#include "output/output.h"
#include "platform/platform.h"
#include "tables/tables.h"

namespace {

constexpr const char* kOldIni = "old settings\n";
constexpr const char* kOldDat = "old shortcuts\r\n";

// Chord A of key set 1 (the F key): types a.
void ChordA() {
  SimUserKey(kWmKeyDown, kKeySet1[0]);
  Ticks(12);
  SimUserKey(kWmKeyUp, kKeySet1[0]);
  Ticks(3);
}

std::string Text() { return SimTypedText(SimLayout::FIN); }

using FileFaults = ShellTest;

// Runs in a child process as the user "nobody", for whom the files that
// root made read-only cannot be written.
void ReadOnlyFilesChild() {
  chmod(".", 0777);
  {
    std::ofstream("vexaw.ini", std::ios::binary) << kOldIni;
    std::ofstream("vexa-shortcuts.dat", std::ios::binary) << kOldDat;
  }
  chmod("vexaw.ini", 0444);
  chmod("vexa-shortcuts.dat", 0444);
  if (getuid() == 0 && setuid(65534) != 0) std::exit(3);
  if (ShellCreate() != 0) std::exit(4);
  ChordA();
  const bool typed = Text() == "a";
  ShellShutdown();
  ShellOnClose();
  std::ifstream ini("vexaw.ini", std::ios::binary), dat("vexa-shortcuts.dat", std::ios::binary);
  std::stringstream a, b;
  a << ini.rdbuf();
  b << dat.rdbuf();
  const bool intact = a.str() == kOldIni && b.str() == kOldDat;
  const bool noTemp =
      access("vexaw.ini.tmp", F_OK) != 0 && access("vexa-shortcuts.dat.tmp", F_OK) != 0;
  std::exit(!typed ? 5 : !intact ? 6 : !noTemp ? 7 : 0);
}

TEST_F(FileFaults, ReadOnlySettingsAndShortcutsFilesAreLeftAsTheyWere) {
  GTEST_FLAG_SET(death_test_style, "fast");
  EXPECT_EXIT(ReadOnlyFilesChild(), ::testing::ExitedWithCode(0), "");
}

TEST_F(FileFaults, DirectoriesInPlaceOfBothFilesAreLeftAlone) {
  ASSERT_EQ(mkdir("vexaw.ini", 0755), 0);
  ASSERT_EQ(mkdir("vexa-shortcuts.dat", 0755), 0);
  WriteFile("vexaw.ini/keep", "mine");
  WriteFile("vexa-shortcuts.dat/keep", "mine too");
  ASSERT_EQ(ShellCreate(), 0);
  EXPECT_TRUE(
      LogHas("box \"Running this program first time...\" \"File vexaw.ini for parameters "
             "will be created at exit.\""));
  ChordA();
  EXPECT_EQ(Text(), "a");
  EXPECT_EQ(gSaveParams(), 1);
  ShellOnClose();
  EXPECT_EQ(ReadFile("vexaw.ini/keep"), "mine");
  EXPECT_EQ(ReadFile("vexa-shortcuts.dat/keep"), "mine too");
  EXPECT_FALSE(Exists("vexaw.ini.tmp"));
  EXPECT_FALSE(Exists("vexa-shortcuts.dat.tmp"));
}

TEST_F(FileFaults, FullDiskLeavesBothOldFilesIntactUntilThereIsRoomAgain) {
  WriteFile("vexaw.ini", kOldIni);
  WriteFile("vexa-shortcuts.dat", kOldDat);
  // Files may grow to 64 bytes only: every write of either file runs out
  // of room, from the start of the program to its end.
  ASSERT_NO_FATAL_FAILURE(LimitFileSize(64));
  const int32_t created = ShellCreate();
  ChordA();
  const std::string typed = Text();
  const int32_t saved = gSaveParams();
  ShellShutdown();
  LiftFileSizeLimit();

  EXPECT_EQ(created, 0);
  EXPECT_EQ(typed, "a");
  EXPECT_EQ(saved, 1);
  EXPECT_EQ(ReadFile("vexaw.ini"), kOldIni);
  EXPECT_EQ(ReadFile("vexa-shortcuts.dat"), kOldDat);
  EXPECT_FALSE(Exists("vexaw.ini.tmp"));
  EXPECT_FALSE(Exists("vexa-shortcuts.dat.tmp"));
  // The tables are complete all the same.
  EXPECT_STREQ(SCen[2], "yourself ");
  EXPECT_STREQ(SCyy[781], "+ger+ ");
  // With room again, the next save writes the file.
  EXPECT_EQ(gSaveParams(), 0);
  EXPECT_EQ(ReadFile("vexaw.ini").substr(0, 7), "Params:");
}

// A settings file with every value wrong, as the reader's rules then take
// it, and what the program does with it.
struct WrongFile {
  const char* name;
  std::string text;
  const char* settings;  // port, language, set, layout, native, x, y, flags, keys
  const char* status[3];
};

std::string Settings() {
  std::ostringstream s;
  s << PortNum << ' ' << Language << ' ' << QwertySet << ' ' << PCkeyboard << ' ' << NativeLang
    << ' ' << gWinPosX << ' ' << gWinPosY << ' ' << int(USmode) << int(SimpleMode) << int(ComMode)
    << int(QwertyMode) << int(TestMode) << ' ' << gVK_A << ' ' << gVK_B << ' ' << gVK_C << ' '
    << gVK_D << ' ' << gVK_E << ' ' << gVK_F;
  return s.str();
}

std::string Tokens(const std::string& token, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += token + "\n";
  return out;
}

TEST_F(FileFaults, SettingsFileWithEveryValueWrong) {
  const WrongFile cases[] = {
      // nothing is a number: every setting keeps its built-in value; the
      // port is no port name, and is kept as the user's
      {"words everywhere",
       Tokens("\xff\x01garbage!", 34),
       "\xff\x01garbage! 2 1 2 1 100 100 00000 84 71 66 79 75 77",
       {" PC kbd: FIN/SWE", " Lang: Finnish", "Input: QWERTY Full"}},
      // every number out of its range: taken as the rules say
      {"numbers out of range",
       "x\nCOM1:\\evil\n1\n2\n3\n99\n0\n1000\n-7\n5\n5\n5\n5\n0\n0\n1\n2\n3\n4\n5\n-1\n7\n0\n"
       "-1\n256\n2147483647\n-2147483648\n1000\n99999\n-9\n3\n9\n9\n9\n",
       "COM1:\\evil 99 1 2 -7 100 100 01011 -1 256 2147483647 -2147483648 1000 99999",
       {" PC kbd: FIN/SWE", " Lang: English", "Input: QWERTY Simple"}},
      // an undefined key set, every flag set, serial input from a port
      // named "1", which is not opened
      {"undefined key set",
       Tokens("1", 6) + "-5\n-3\n" + Tokens("7", 26),
       "No input selected! 1 -5 -3 7 7 7 11111 7 7 7 7 7 7",
       {" PC kbd: US/UK", " Lang: English", "Input: No input selected! Simple"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetProgram();
    WriteFile("vexaw.ini", c.text);
    ASSERT_EQ(ShellCreate(), 0);
    EXPECT_EQ(StartComplete, 1);
    EXPECT_EQ(Settings(), c.settings);
    for (int part = 0; part < 3; ++part) EXPECT_EQ(SimStatus(part), c.status[part]) << part;
    // What is saved reads back the same.
    ShellShutdown();
    const std::string saved = ReadFile("vexaw.ini");
    const std::string before = Settings();
    ResetAllState();
    EXPECT_EQ(gReadParams(), 0);
    EXPECT_EQ(Settings(), before);
    ShellShutdown();
    EXPECT_EQ(ReadFile("vexaw.ini"), saved);
    // A keyboard-mode command makes chords type, whatever the file held.
    ClosePort();
    ShellCommand(1039);
    SimClearLog();
    ChordA();
    EXPECT_EQ(Text().substr(Text().size() - 1), "a");
    ClosePort();
  }
}

}  // namespace
