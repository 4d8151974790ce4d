// Files the program cannot write, and a settings file with every value
// wrong: the previous "vexaw.ini" and "vexa-shortcuts.dat" survive intact,
// the program keeps running and types, and what it saves reads back.
#include "shell_fixture.h"

#include <sys/stat.h>

#include <dirent.h>

#include <algorithm>
#include <cstdio>

#include "engine/engine.h"
#include "input/input.h"
#include "learn/learn.h"
#include "learn/options.h"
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

std::string ReadAll(const char* name) {
  std::ifstream in(name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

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
  EXPECT_TRUE(LogHas(kFirstStartBoxLine));
  // The start tells, once, that the Quickwords' copy was not written.
  const std::vector<std::string> copyBoxes = LogLines(
      "box \"File not saved\" \"vexa-shortcuts.dat could not be saved: a folder of "
      "that name is in its place.\\n\\nThe Quickwords work as ever in this run;");
  EXPECT_EQ(copyBoxes.size(), 1u);
  ChordA();
  EXPECT_EQ(Text(), "a");
  EXPECT_EQ(gSaveParams(), 1);
  ShellOnClose();
  EXPECT_EQ(LogLines("box \"File not saved\" \"vexa-shortcuts.dat").size(), 1u);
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

// A save that fails for a reason of the file system: the files the program
// saves, each where it cannot be written, as the user "nobody" in a child
// process (whom the modes root sets do stop). Each is told in one box that
// names the file and the reason, the second failure of it is not told
// again, and nothing is written anywhere in the folder.
struct FailedSave {
  const char* name;
  const char* folderMode;  // "ro": the folder takes no new file
  const char* readOnlyFile;
  const char* folderNamed;  // a folder in place of the file
  bool fullDisk;
  int32_t (*save)();
  const char* box;
};

int32_t SaveSettings() { return gSaveParams(); }
int32_t SaveHints() {
  SetOptionInt("hints", 1);
  return SaveOptions();
}
int32_t SaveProgress() {
  LearnScore score{};
  score.passed = 1;
  LearnRecordProgress("letters-1", score);
  return LearnSaveProgress();
}

std::vector<std::string> FolderEntries() {
  std::vector<std::string> names;
  if (DIR* d = opendir(".")) {
    while (dirent* e = readdir(d)) names.emplace_back(e->d_name);
    closedir(d);
  }
  std::sort(names.begin(), names.end());
  return names;
}

void FailedSaveChild(const FailedSave& c) {
  // A folder of its own: the cases' children share the working folder.
  char folder[] = "case-XXXXXX";
  if (!mkdtemp(folder) || chdir(folder) != 0) std::exit(2);
  chmod("..", 0777);
  chmod(".", 0777);
  if (c.readOnlyFile) {
    std::ofstream(c.readOnlyFile, std::ios::binary) << "kept\r\n";
    chmod(c.readOnlyFile, 0444);
  }
  if (c.folderNamed && mkdir(c.folderNamed, 0755) != 0) std::exit(2);
  if (c.folderMode) chmod(".", 0555);
  const std::vector<std::string> before = FolderEntries();
  if (getuid() == 0 && setuid(65534) != 0) std::exit(3);
  if (c.fullDisk) {
    struct rlimit none = {0, RLIM_INFINITY};
    signal(SIGXFSZ, SIG_IGN);
    if (setrlimit(RLIMIT_FSIZE, &none) != 0) std::exit(4);
  }
  const int32_t first = c.save(), second = c.save();
  if (c.fullDisk) {
    struct rlimit room = {RLIM_INFINITY, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &room);
  }
  const std::vector<std::string> boxes = LogLines("box ");
  const bool told = boxes.size() == 1 && boxes[0] == c.box;
  const bool untouched =
      FolderEntries() == before && (!c.readOnlyFile || ReadAll(c.readOnlyFile) == "kept\r\n");
  if (first == 1 && second == 1 && told && untouched) std::exit(0);
  for (const auto& b : boxes) std::fprintf(stderr, "%s\n", b.c_str());
  std::fprintf(stderr, "results %d %d, folder %s\n", first, second,
               untouched ? "as it was" : "changed");
  std::exit(1);
}

TEST_F(FileFaults, EveryFailedSaveIsToldOnceWithTheFileAndTheReason) {
  GTEST_FLAG_SET(death_test_style, "fast");
  constexpr const char* kSettingsLost = "\\n\\nThe settings of this run are lost.\"";
  constexpr const char* kOptionsKept =
      "\\n\\nWhat you set holds until vexaw ends, but will not be there at the next start.\"";
  constexpr const char* kProgressKept =
      "\\n\\nThe practice progress could not be kept: it holds only until vexaw ends.\"";
  const std::string folder = "the folder C:\\\\vexaw cannot be written.";
  const std::string settingsFolder =
      "box \"File not saved\" \"vexaw.ini could not be saved: " + folder + kSettingsLost;
  const std::string optionsFolder =
      "box \"File not saved\" \"vexaw-options.ini could not be saved: " + folder + kOptionsKept;
  const std::string progressFolder =
      "box \"File not saved\" \"vexa-practice.txt could not be saved: " + folder + kProgressKept;
  const std::string settingsReadOnly =
      std::string("box \"File not saved\" \"vexaw.ini could not be saved: the file is read-only.") +
      kSettingsLost;
  const std::string optionsReadOnly =
      std::string(
          "box \"File not saved\" \"vexaw-options.ini could not be saved: the file is read-only.") +
      kOptionsKept;
  const std::string progressNamed =
      std::string(
          "box \"File not saved\" \"vexa-practice.txt could not be saved: a folder of that "
          "name is in its place.") +
      kProgressKept;
  const std::string settingsFull =
      std::string(
          "box \"File not saved\" \"vexaw.ini could not be saved: the disk is full or "
          "cannot be written.") +
      kSettingsLost;
  const FailedSave cases[] = {
      {"settings, folder", "ro", nullptr, nullptr, false, SaveSettings, settingsFolder.c_str()},
      {"options, folder", "ro", nullptr, nullptr, false, SaveHints, optionsFolder.c_str()},
      {"progress, folder", "ro", nullptr, nullptr, false, SaveProgress, progressFolder.c_str()},
      {"settings, read-only file", nullptr, "vexaw.ini", nullptr, false, SaveSettings,
       settingsReadOnly.c_str()},
      {"options, read-only file", nullptr, "vexaw-options.ini", nullptr, false, SaveHints,
       optionsReadOnly.c_str()},
      {"progress, a folder in its place", nullptr, nullptr, "vexa-practice.txt", false,
       SaveProgress, progressNamed.c_str()},
      {"settings, full disk", nullptr, nullptr, nullptr, true, SaveSettings, settingsFull.c_str()},
  };
  for (const FailedSave& c : cases) {
    SCOPED_TRACE(c.name);
    ResetProgram();
    EXPECT_EXIT(FailedSaveChild(c), ::testing::ExitedWithCode(0), "");
  }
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
