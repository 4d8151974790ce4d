// The settings file "vexaw.ini": reading rules, the input cases, serial
// input, the written file, and files that are damaged or cannot be written.
#include "shell_fixture.h"

#include <sys/stat.h>

#include <functional>
#include <map>

#include "engine/engine.h"
#include "input/input.h"
#include "platform/platform.h"

namespace {

constexpr const char* kHeader =
    "Params:_COMnum_Spare_Spare_Spare_Spare_Lang_QwertySet_PCkbd_NatLang_...WinX_WinY_..."
    "USmode_SimpleMode_COMmode_...VK_codes_for_A-F";

// The 34 values of a file saved with the built-in settings, line by line.
std::vector<std::string> BuiltInLines() {
  // clang-format off
  return {kHeader, "COM1", "123456789", "123456789", "123456789", "2", "1", "2", "1", "0",
          "0",     "0",    "0",         "100",       "100",       "20061115", "0", "0", "0",
          "0",     "1",    "0",         "0",         "84",        "71",       "66", "79", "75",
          "77",    "0",    "0",         "0",         "0",         "0"};
  // clang-format on
}

// A settings file: the built-in lines with some lines (numbered from 1)
// replaced, joined with `sep`.
std::string Ini(const std::map<int, std::string>& lines, const std::string& sep = "\n") {
  std::vector<std::string> v = BuiltInLines();
  for (const auto& [n, text] : lines) v[n - 1] = text;
  std::string out;
  for (const auto& l : v) out += l + sep;
  return out;
}

// Every stored setting, for comparing two reads.
std::string Settings() {
  std::ostringstream s;
  s << PortNum << ' ' << Language << ' ' << QwertySet << ' ' << PCkeyboard << ' ' << NativeLang
    << ' ' << gWinPosX << ' ' << gWinPosY << ' ' << int(USmode) << ' ' << int(SimpleMode) << ' '
    << int(ComMode) << ' ' << gVK_A << ' ' << gVK_B << ' ' << gVK_C << ' ' << gVK_D << ' ' << gVK_E
    << ' ' << gVK_F << ' ' << int(QwertyMode) << ' ' << int(TestMode);
  return s.str();
}

constexpr const char* kBuiltIn = "COM1 2 1 2 1 100 100 1 0 0 84 71 66 79 75 77 0 0";

TEST_F(ShellTest, MissingFileKeepsBuiltInValuesAndSaysSoOnce) {
  ASSERT_EQ(gReadParams(), 1);
  EXPECT_EQ(Settings(), kBuiltIn);
  EXPECT_EQ(LogLines({"box", "serial", "status"}), std::vector<std::string>{kFirstStartBoxLine});
  EXPECT_EQ(AutoRptDelay, 70);
}

// A first start (no settings file) takes the PC keyboard setting from the
// system's layout and the language from the user's, shows them, and saves
// them; the first-start box stays. A language whose Quickwords are only
// placeholders (Swedish and German without a user file) gives way to
// English, and the box says so.
TEST_F(ShellTest, FirstStartFitsTheSystemsLayoutAndLanguage) {
  struct Case {
    SimLayout layout;
    uint16_t userLanguage;  // 0: the layout's
    const char* pcKeyboard;
    const char* language;
    const char* lines;    // lines 6 (language) and 8 (PC keyboard) as saved
    const char* instead;  // the language the user's gave way to, or nullptr
  };
  const Case cases[] = {
      {SimLayout::US, 0, " PC kbd: US/UK", " Lang: English", "1 1", nullptr},
      {SimLayout::FIN, 0, " PC kbd: FIN/SWE", " Lang: Finnish", "2 2", nullptr},
      {SimLayout::DE, 0, " PC kbd: AUTO", " Lang: English", "1 5", "German"},
      {SimLayout::FR, 0, " PC kbd: AUTO", " Lang: English", "1 5", nullptr},
      {SimLayout::FI, 0, " PC kbd: AUTO", " Lang: Finnish", "2 5", nullptr},
      {SimLayout::US, 0x041D, " PC kbd: US/UK", " Lang: English", "1 1", "Swedish"},
      {SimLayout::FIN, 0x0809, " PC kbd: FIN/SWE", " Lang: English", "1 2", nullptr},
      {SimLayout::US_XKB, 0x0C07, " PC kbd: AUTO", " Lang: English", "1 5", "German"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(SimLayoutName(c.layout));
    std::remove("vexaw.ini");
    ResetProgram();
    SimSetStartLayout(c.layout);
    SimSetUserLanguage(c.userLanguage);
    ASSERT_EQ(ShellCreate(), 0);
    EXPECT_EQ(SimStatus(0), c.pcKeyboard);
    EXPECT_EQ(SimStatus(1), c.language);
    const std::string note =
        c.instead ? std::string("\\n\\nThe ") + c.instead +
                        " Quickwords are placeholders so far, so the language is English. Put "
                        "words of your own language on pairs with Tools > Quickword editor."
                  : "";
    EXPECT_TRUE(LogHas(FirstStartBoxLine(note)));
    ShellShutdown();
    std::vector<std::string> saved;
    std::istringstream in(ReadFile("vexaw.ini"));
    for (std::string line; std::getline(in, line);) saved.push_back(line);
    ASSERT_EQ(saved.size(), 34u);
    EXPECT_EQ(saved[5] + " " + saved[7], c.lines);
    EXPECT_EQ(saved[8], "1");  // the language toggle's own language stays English
  }
}

// Which languages have words: the built-in tables, or the user file when
// there is one (it replaces every language). A German user file makes a
// German first start keep German.
TEST_F(ShellTest, AFirstStartKeepsALanguageTheUserFileGivesWords) {
  EXPECT_EQ(LanguageWordCount(1), 590);
  EXPECT_EQ(LanguageWordCount(2), 242);
  EXPECT_EQ(LanguageWordCount(3), 0);
  EXPECT_EQ(LanguageWordCount(4), 0);
  EXPECT_EQ(LanguageWithWords(4), 1);
  EXPECT_EQ(LanguageWithWords(3), 1);
  EXPECT_EQ(LanguageWithWords(2), 2);
  std::string usr;
  for (int i = 1; i <= 781; ++i)
    usr += i <= 150 ? ".a||-fin- |+swe+ |wort |\r\n" : ".a|x |-fin- |+swe+ |+ger+ |\r\n";
  WriteFile("vexa-shortcuts.usr", usr);
  EXPECT_EQ(LanguageWordCount(4), 150);
  EXPECT_EQ(LanguageWordCount(1), 631);  // the file's English, not the built-in words
  EXPECT_EQ(LanguageWordCount(2), 0);
  EXPECT_EQ(LanguageWithWords(4), 4);
  EXPECT_EQ(LanguageWithWords(2), 1);
  SimSetStartLayout(SimLayout::DE);
  ASSERT_EQ(ShellCreate(), 0);
  EXPECT_EQ(SimStatus(1), " Lang: German");
  EXPECT_TRUE(LogHas(kFirstStartBoxLine));
}

// A settings file that is there keeps its meaning on any system, and the
// saved "follow the layout" reads back as it.
TEST_F(ShellTest, ExistingFileKeepsItsSettingsOnAnySystem) {
  struct Case {
    SimLayout system;
    std::string file;
    const char* pcKeyboard;
    const char* language;
    uint8_t follow;
  };
  const Case cases[] = {
      {SimLayout::DE, Ini({}), " PC kbd: FIN/SWE", " Lang: Finnish", 0},
      {SimLayout::FIN, Ini({{6, "1"}, {8, "1"}}), " PC kbd: US/UK", " Lang: English", 0},
      {SimLayout::US, Ini({{8, "5"}}), " PC kbd: AUTO", " Lang: Finnish", 1},
      {SimLayout::US, Ini({{8, "6"}}), " PC kbd: US/UK", " Lang: Finnish", 0},
  };
  for (const Case& c : cases) {
    ResetProgram();
    SimSetStartLayout(c.system);
    WriteFile("vexaw.ini", c.file);
    ASSERT_EQ(ShellCreate(), 0);
    EXPECT_EQ(SimStatus(0), c.pcKeyboard) << c.file;
    EXPECT_EQ(SimStatus(1), c.language) << c.file;
    EXPECT_EQ(FollowMode, c.follow) << c.file;
    EXPECT_EQ(SimBoxCount(), 0u);
  }
  // saved as it was read, with the US/UK tables' flag (line 21) for
  // programs that do not know the setting
  ResetProgram();
  WriteFile("vexaw.ini", Ini({{8, "5"}}));
  ASSERT_EQ(gReadParams(), 0);
  ASSERT_EQ(gSaveParams(), 0);
  EXPECT_EQ(ReadFile("vexaw.ini"), Ini({{8, "5"}}));
}

TEST_F(ShellTest, FileThatCannotBeOpenedForUpdateCountsAsMissing) {
  ASSERT_EQ(mkdir("vexaw.ini", 0755), 0);  // opens for reading on some systems, never for update
  EXPECT_EQ(gReadParams(), 1);
  EXPECT_EQ(SimBoxCount(), 1u);
}

TEST_F(ShellTest, ReadOnlyFileCountsAsMissing) {
  if (geteuid() == 0) GTEST_SKIP() << "root may write any file";
  WriteFile("vexaw.ini", Ini({{6, "3"}}));
  ASSERT_EQ(chmod("vexaw.ini", 0444), 0);
  EXPECT_EQ(gReadParams(), 1);
  EXPECT_EQ(Language, 2);
}

TEST_F(ShellTest, BuiltInFileReadsBackUnchanged) {
  WriteFile("vexaw.ini", Ini({}));
  EXPECT_EQ(gReadParams(), 0);
  EXPECT_EQ(Settings(), kBuiltIn);
  EXPECT_EQ(SimBoxCount(), 0u);
}

struct Rule {
  int line;
  const char* value;
  const char* settings;  // all settings after reading
};

TEST_F(ShellTest, ReadingRules) {
  const Rule rules[] = {
      {2, "COM3", "COM3 2 1 2 1 100 100 1 0 0 84 71 66 79 75 77 0 0"},
      {6, "4", "COM1 4 1 2 1 100 100 1 0 0 84 71 66 79 75 77 0 0"},
      {6, "7", "COM1 7 1 2 1 100 100 1 0 0 84 71 66 79 75 77 0 0"},  // used as is
      {7, "0", "COM1 2 1 2 1 100 100 1 0 0 84 71 66 79 75 77 0 0"},  // 0 becomes 1
      {7, "9", "COM1 2 9 2 1 100 100 1 0 0 84 71 66 79 75 77 0 0"},
      {8, "10", "COM1 2 1 2 1 100 100 1 0 0 84 71 66 79 75 77 0 0"},  // above 9 becomes 2
      {8, "9", "COM1 2 1 9 1 100 100 1 0 0 84 71 66 79 75 77 0 0"},
      {8, "1", "COM1 2 1 1 1 100 100 1 0 0 84 71 66 79 75 77 0 0"},
      {9, "3", "COM1 2 1 2 3 100 100 1 0 0 84 71 66 79 75 77 0 0"},
      {14, "0", "COM1 2 1 2 1 100 100 1 0 0 84 71 66 79 75 77 0 0"},  // 0 becomes 100
      {14, "-20", "COM1 2 1 2 1 -20 100 1 0 0 84 71 66 79 75 77 0 0"},
      {15, "0", "COM1 2 1 2 1 100 100 1 0 0 84 71 66 79 75 77 0 0"},
      {15, "640", "COM1 2 1 2 1 100 640 1 0 0 84 71 66 79 75 77 0 0"},
      {21, "0", "COM1 2 1 2 1 100 100 0 0 0 84 71 66 79 75 77 0 0"},
      {22, "5", "COM1 2 1 2 1 100 100 1 1 0 84 71 66 79 75 77 0 0"},  // non-zero is 1
      {23, "-1", "COM1 2 1 2 1 100 100 1 0 1 84 71 66 79 75 77 0 0"},
      {24, "65", "COM1 2 1 2 1 100 100 1 0 0 65 71 66 79 75 77 0 0"},
      {29, "90", "COM1 2 1 2 1 100 100 1 0 0 84 71 66 79 75 90 0 0"},
      {30, "2", "COM1 2 1 2 1 100 100 1 0 0 84 71 66 79 75 77 1 0"},
      {31, "1", "COM1 2 1 2 1 100 100 1 0 0 84 71 66 79 75 77 0 1"},
      // ignored lines
      {1, "anything", kBuiltIn},
      {3, "x", kBuiltIn},
      {12, "5", kBuiltIn},
      {16, "19990101", kBuiltIn},
      {34, "8", kBuiltIn},
  };
  for (const auto& r : rules) {
    SCOPED_TRACE(std::to_string(r.line) + " = " + r.value);
    ResetProgram();
    WriteFile("vexaw.ini", Ini({{r.line, r.value}}));
    EXPECT_EQ(gReadParams(), 0);
    std::string got = Settings();
    if (r.line == 23) ClosePort();
    EXPECT_EQ(got, r.settings);
  }
}

TEST_F(ShellTest, BlankSeparatedValuesReadTheSame) {
  std::map<int, std::string> lines = {{2, "COM5"}, {6, "3"},  {7, "9"},  {8, "4"},
                                      {9, "2"},    {14, "7"}, {22, "1"}, {25, "72"}};
  WriteFile("vexaw.ini", Ini(lines));
  gReadParams();
  std::string byLines = Settings();
  for (const char* sep : {" ", "\t", "\r\n", "\n\n  ", "  \t \r\n"}) {
    ResetAllState();
    WriteFile("vexaw.ini", Ini(lines, sep));
    gReadParams();
    EXPECT_EQ(Settings(), byLines) << "separator " << testing::PrintToString(sep);
  }
  EXPECT_EQ(byLines, "COM5 3 9 4 2 7 100 1 1 0 84 72 66 79 75 77 0 0");
}

struct InputCase {
  int32_t qwertySet;
  int simple, test;
  const char* status;  // input text of the status bar afterwards
  int32_t delay;
};

TEST_F(ShellTest, InputCasesOfTheKeyboardModes) {
  const char* fromCreation = "Input: QWERTY Full mode";
  const InputCase cases[] = {
      {1, 0, 0, "Input: QWERTY Full", 60},
      {5, 0, 0, "Input: NumPad 789123", 60},
      {6, 0, 0, "Input:Modified NumPad", 60},
      {7, 0, 0, "Input: NumPad 014-9/", 60},
      {9, 0, 0, "Input: User keys Full", 60},
      {9, 1, 0, "Input: User keys Simple", 60},
      {9, 1, 1, "Input: Simple TEST Mode", 60},
      {9, 0, 1, "Input: Simple TEST Mode", 60},
      {1, 1, 0, "Input: QWERTY Simple", 50},
      {1, 1, 1, "Input: QWERTY Simple", 50},
      {5, 1, 0, "Input: QWERTY Simple", 50},
      {1, 0, 1, "Input: QWERTY Full", 60},
      // key sets that only a hand-edited file gives: no input text
      {2, 0, 0, fromCreation, 70},
      {3, 0, 0, fromCreation, 70},
      {4, 0, 0, fromCreation, 70},
      {8, 0, 0, fromCreation, 70},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.qwertySet) + " simple " + std::to_string(c.simple) + " test " +
                 std::to_string(c.test));
    ResetProgram();
    WriteFile("vexaw.ini", Ini({{7, std::to_string(c.qwertySet)},
                                {22, std::to_string(c.simple)},
                                {31, std::to_string(c.test)}}));
    ASSERT_EQ(ShellCreate(), 0);
    EXPECT_EQ(SimStatus(2), c.status);
    EXPECT_EQ(AutoRptDelay, c.delay);
    EXPECT_TRUE(SimHookInstalled());
    EXPECT_TRUE(LogLines({"serial"}).empty());
  }
}

TEST_F(ShellTest, SavedSerialInputOpensThePortAtStart) {
  const struct {
    const char* simple;
    const char* status;
  } cases[] = {{"0", "Input: COM3 Full mode"}, {"1", "Input: COM3 Simple"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    ResetProgram();
    WriteFile("vexaw.ini", Ini({{2, "COM3"}, {22, c.simple}, {23, "1"}}));
    ASSERT_EQ(ShellCreate(), 0);
    EXPECT_TRUE(LogHas("serial open COM3"));
    EXPECT_TRUE(PlatSerialIsOpen());
    EXPECT_STREQ(pcCommPort, "COM3");
    EXPECT_STREQ(PortNum, "COM3");
    EXPECT_EQ(SimStatus(2), c.status);
    EXPECT_EQ(AutoRptDelay, 70);
    // Serial input selected: no keyboard hook.
    EXPECT_FALSE(SimHookInstalled());
    ClosePort();
  }
}

TEST_F(ShellTest, SavedPortThatCannotBeOpenedIsKeptForTheNextStart) {
  WriteFile("vexaw.ini", Ini({{2, "COM9"}, {23, "1"}}));
  ASSERT_EQ(ShellCreate(), 0);
  EXPECT_TRUE(
      LogHas("box \"COM9\" \"THIS PORT CANNOT BE OPENED !\\n\\nIt may be used by an other "
             "application.\""));
  EXPECT_STREQ(PortNum, "No input selected!");
  EXPECT_EQ(SimStatus(2), "Input: No input selected! Full mode");
  ShellShutdown();
  // Line 2 is one word: the port that was tried.
  EXPECT_EQ(ReadFile("vexaw.ini"), Ini({{2, "COM9"}, {21, "0"}, {23, "1"}}));
}

TEST_F(ShellTest, WrittenFileHoldsTheCurrentValuesAndTheDateStamp) {
  WriteFile("vexaw.ini", Ini({{2, "COM4"},
                              {6, "3"},
                              {7, "9"},
                              {8, "4"},
                              {9, "3"},
                              {11, "5"},
                              {14, "0"},
                              {15, "333"},
                              {16, "12345"},
                              {22, "1"},
                              {24, "65"},
                              {29, "90"},
                              {30, "7"},
                              {31, "1"},
                              {33, "9"}}));
  ASSERT_EQ(ShellCreate(), 0);
  ShellShutdown();
  // USmode is written as SetPCkeyboard(4) left it; 0 on line 14 came back as 100.
  EXPECT_EQ(ReadFile("vexaw.ini"), Ini({{2, "COM4"},
                                        {6, "3"},
                                        {7, "9"},
                                        {8, "4"},
                                        {9, "3"},
                                        {15, "333"},
                                        {21, "0"},
                                        {22, "1"},
                                        {24, "65"},
                                        {29, "90"},
                                        {30, "1"},
                                        {31, "1"}}));
  EXPECT_FALSE(Exists("vexaw.ini.tmp"));
}

TEST_F(ShellTest, FirstRunWritesTheFileAtExit) {
  ASSERT_EQ(ShellCreate(), 0);
  ShellCommand(1000);
  // Built-in values, except USmode, which SetPCkeyboard(2) cleared.
  EXPECT_EQ(ReadFile("vexaw.ini"), Ini({{21, "0"}}));
}

TEST_F(ShellTest, FileEndingEarlyKeepsBuiltInValuesForTheRest) {
  const std::string full =
      Ini({{2, "COM2"}, {6, "3"}, {7, "5"}, {9, "4"}, {14, "50"}, {24, "1"}}, " ");
  const struct {
    size_t tokens;
    const char* settings;
  } cases[] = {
      {0, kBuiltIn},
      {2, "COM2 2 1 2 1 100 100 1 0 0 84 71 66 79 75 77 0 0"},
      {6, "COM2 3 1 2 1 100 100 1 0 0 84 71 66 79 75 77 0 0"},
      {9, "COM2 3 5 2 4 100 100 1 0 0 84 71 66 79 75 77 0 0"},
      {24, "COM2 3 5 2 4 50 100 1 0 0 1 71 66 79 75 77 0 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tokens);
    ResetProgram();
    std::istringstream in(full);
    std::string text, token;
    for (size_t i = 0; i < c.tokens && in >> token; ++i) text += token + "\n";
    WriteFile("vexaw.ini", text);
    EXPECT_EQ(gReadParams(), 0);
    EXPECT_EQ(Settings(), c.settings);
  }
  // A file cut inside a number keeps the digits that are there.
  ResetAllState();
  WriteFile("vexaw.ini", full.substr(0, full.find(" 50 ") + 2));
  gReadParams();
  EXPECT_EQ(gWinPosX, 5);
}

TEST_F(ShellTest, GarbageValuesKeepTheirSettingAndTheRestStillReads) {
  WriteFile("vexaw.ini", Ini({{6, "abc"},
                              {7, "12x"},
                              {8, "99999999999"},
                              {9, "3"},
                              {14, "-"},
                              {15, "0x20"},
                              {22, "\x01\xff"},
                              {24, "2147483647"},
                              {25, "-2147483648"},
                              {26, "2147483648"},
                              {30, "1"}}));
  EXPECT_EQ(gReadParams(), 0);
  EXPECT_EQ(Settings(), "COM1 2 1 2 3 100 100 1 0 0 2147483647 -2147483648 66 79 75 77 1 0");
}

// A port name that is no port, however long or odd, is the user's: with
// serial input it gets the cannot-open box naming it, "No input selected!"
// and the keyboard hook back in place, never the built-in COM1; and it is
// written back as it was.
TEST_F(ShellTest, PortNamesThatAreNoPortGetTheBoxAndAreKept) {
  const std::string fifty = "COMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM3";
  const char* names[] = {"COM9999", "..\\..\\x", "\\\\.\\PhysicalDrive0", "COM333",
                         "COM0",    "CO\x01M",   "C\xc3\xb6M1",           fifty.c_str()};
  WriteFile("vexaw.ini", Ini({{2, "COM9999"}, {23, "1"}}));
  ASSERT_EQ(ShellCreate(), 0);
  EXPECT_TRUE(
      LogHas("box \"COM9999\" \"THIS PORT CANNOT BE OPENED !\\n\\nIt may be used by an "
             "other application.\""));
  for (const char* name : names) {
    SCOPED_TRACE(testing::PrintToString(name));
    for (const char* serial : {"1", "0"}) {
      ResetProgram();
      WriteFile("vexaw.ini", Ini({{2, name}, {6, "3"}, {23, serial}}));
      ASSERT_EQ(ShellCreate(), 0);
      EXPECT_EQ(Language, 3);  // the rest of the file still reads
      EXPECT_FALSE(LogHas("serial open COM1"));
      EXPECT_FALSE(PlatSerialIsOpen());
      EXPECT_TRUE(SimHookInstalled());
      if (serial[0] == '1') {
        // The box is captioned with the name as the file holds it.
        EXPECT_EQ(SimBoxCount(), 1u);
        EXPECT_STREQ(pcCommPort, name);
        EXPECT_EQ(SimStatus(2), "Input: No input selected! Full mode");
      } else {
        EXPECT_EQ(SimBoxCount(), 0u);
      }
      ShellShutdown();
      EXPECT_EQ(ReadFile("vexaw.ini"), Ini({{2, name}, {6, "3"}, {21, "0"}, {23, serial}}));
    }
  }
}

// A word longer than any port name keeps its first 63 bytes.
TEST_F(ShellTest, PortNameLongerThanItsRoomKeepsItsStart) {
  const std::string name = "COM" + std::string(200, '7');
  WriteFile("vexaw.ini", Ini({{2, name}, {23, "1"}}));
  ASSERT_EQ(ShellCreate(), 0);
  EXPECT_EQ(std::string(pcCommPort), name.substr(0, 63));
  EXPECT_EQ(SimBoxCount(), 1u);
  ShellShutdown();
  EXPECT_EQ(ReadFile("vexaw.ini"), Ini({{2, name.substr(0, 63)}, {21, "0"}, {23, "1"}}));
}

TEST_F(ShellTest, HugeWordsInIgnoredLinesDoNotMatter) {
  WriteFile("vexaw.ini",
            Ini({{1, std::string(100000, 'P')}, {3, std::string(5000, '9')}, {6, "4"}}));
  gReadParams();
  EXPECT_EQ(Language, 4);
}

// The temporary file is made anew: a leftover of an earlier save is
// removed, and a link in its place is removed itself, never written
// through, whatever it points to.
TEST_F(ShellTest, LeftoverTemporaryFileOrLinkIsReplacedNotFollowed) {
  ASSERT_EQ(ShellCreate(), 0);
  const std::string outside = dir_ + "-outside";
  struct Case {
    const char* name;
    std::function<void()> plant;
  };
  const Case cases[] = {
      {"leftover file", [] { WriteFile("vexaw.ini.tmp", "half a save"); }},
      {"link to a file outside",
       [&] {
         WriteFile(outside, "not the program's");
         ASSERT_EQ(symlink(outside.c_str(), "vexaw.ini.tmp"), 0);
       }},
      {"link to nowhere",
       [&] { ASSERT_EQ(symlink((outside + "-none").c_str(), "vexaw.ini.tmp"), 0); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile("vexaw.ini", "old contents\n");
    c.plant();
    EXPECT_EQ(gSaveParams(), 0);
    EXPECT_EQ(ReadFile("vexaw.ini"), Ini({{21, "0"}}));
    EXPECT_FALSE(Exists("vexaw.ini.tmp"));
  }
  EXPECT_EQ(ReadFile(outside), "not the program's");
  EXPECT_FALSE(Exists(outside + "-none"));
  std::remove(outside.c_str());
}

// Something that cannot be removed in place of the temporary file (a
// directory with a file in it): the file is rewritten in place.
TEST_F(ShellTest, TemporaryNameTakenRewritesTheFileInPlace) {
  ASSERT_EQ(ShellCreate(), 0);
  WriteFile("vexaw.ini", "old contents that are longer than the new ones would be, surely not\n");
  ASSERT_EQ(mkdir("vexaw.ini.tmp", 0755), 0);
  WriteFile("vexaw.ini.tmp/keep", "mine");
  EXPECT_EQ(gSaveParams(), 0);
  EXPECT_EQ(ReadFile("vexaw.ini"), Ini({{21, "0"}}));
  EXPECT_EQ(ReadFile("vexaw.ini.tmp/keep"), "mine");
}

// Run as the user "nobody" in a folder that user cannot write to, with a
// vexaw.ini that user can write: settings changed at run time are saved
// by rewriting the file in place; with no room on the disk the old file
// stays.
std::string ReadAll(const char* name) {
  std::ifstream in(name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void ReadOnlyFolderChild() {
  const std::string old = Ini({{6, "3"}});
  {
    std::ofstream("vexaw.ini", std::ios::binary) << old;
    std::ofstream("vexa-shortcuts.dat", std::ios::binary) << "old shortcuts\r\n";
  }
  chmod("vexaw.ini", 0666);
  chmod("vexa-shortcuts.dat", 0666);
  chmod(".", 0555);
  if (getuid() == 0 && setuid(65534) != 0) std::exit(3);
  if (access(".", W_OK) == 0) std::exit(4);  // the folder must be read-only
  if (ShellCreate() != 0) std::exit(5);
  // The shortcuts file was rewritten in place at start-up.
  if (ReadAll("vexa-shortcuts.dat").rfind(".a|", 0) != 0) std::exit(6);
  ShellCommand(1053);  // Finnish
  if (gSaveParams() != 0) std::exit(7);
  if (ReadAll("vexaw.ini") != Ini({{6, "2"}, {9, "2"}, {21, "0"}})) std::exit(8);
  // No room: the rewrite fails and the old file is put back.
  const std::string before = ReadAll("vexaw.ini");
  struct rlimit small = {16, 16};
  signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  ShellCommand(1054);  // Swedish
  const int32_t full = gSaveParams();
  if (full != 1 || ReadAll("vexaw.ini") != before) std::exit(9);
  std::exit(0);
}

TEST_F(ShellTest, ReadOnlyFolderRewritesWritableFilesInPlace) {
  GTEST_FLAG_SET(death_test_style, "fast");
  chmod(dir_.c_str(), 0777);
  EXPECT_EXIT(ReadOnlyFolderChild(), ::testing::ExitedWithCode(0), "");
  chmod(dir_.c_str(), 0755);
}

TEST_F(ShellTest, FullDiskWhileSavingLeavesTheOldFileIntact) {
  ASSERT_EQ(ShellCreate(), 0);
  WriteFile("vexaw.ini", "old contents\n");
  // Files may grow to 16 bytes only: the write runs out of room.
  ASSERT_NO_FATAL_FAILURE(LimitFileSize(16));
  int32_t result = gSaveParams();
  LiftFileSizeLimit();
  EXPECT_EQ(result, 1);
  EXPECT_EQ(ReadFile("vexaw.ini"), "old contents\n");
  EXPECT_FALSE(Exists("vexaw.ini.tmp"));
}

TEST_F(ShellTest, TextReaderMatchesTheFileReader) {
  std::string text = Ini({{2, "COM6"}, {6, "1"}, {7, "6"}, {22, "1"}, {27, "12"}}, "\r\n");
  WriteFile("vexaw.ini", text);
  gReadParams();
  std::string fromFile = Settings();
  std::string statusFromFile = SimStatus(2);
  ResetProgram();
  gReadParamsText(text.data(), text.size());
  EXPECT_EQ(Settings(), fromFile);
  EXPECT_EQ(SimStatus(2), statusFromFile);
  EXPECT_EQ(statusFromFile, "Input: QWERTY Simple");
}

TEST_F(ShellTest, FormatReportsWhenTheBufferIsTooSmall) {
  char small[64];
  EXPECT_EQ(gFormatParams(small, sizeof small), 0u);
  EXPECT_STREQ(small, "");
  char big[1024];
  size_t n = gFormatParams(big, sizeof big);
  EXPECT_EQ(std::string(big, n), Ini({}));
}

}  // namespace
