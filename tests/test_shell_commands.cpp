// The menu and toolbar commands: what each one shows, selects and switches.
#include "shell/desktop.h"
#include "shell_fixture.h"

#include "engine/engine.h"
#include "input/input.h"
#include "platform/platform.h"

namespace {

using Lines = std::vector<std::string>;

// Gives every test a window already made by ShellCreate and an empty log, so the lines compared
// come from the commands the test sends. The base SetUp runs first and the base TearDown last,
// because the window and the port are used in between.
class CommandTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ASSERT_EQ(ShellCreate(), 0);
    // Drops what creating the window logged. Tests that compare the whole log, or expect its size
    // to be 0, depend on this.
    SimClearLog();
  }
  void TearDown() override {
    // A test may end with a port still open, as the loop over COM1 to COM7 does, so it is closed
    // before the base fixture is torn down.
    ClosePort();
    ShellTest::TearDown();
  }
};

// One view command and the state it must leave. The request and the selection are separate because
// some commands only ask for a picture: 1010 and 1011 put 1 in BmpSelectTEMP while BmpSelect stays
// at 2, but 1020 sets both to 1 at once.
struct ViewCase {
  int32_t id;
  int32_t driver;       // gDriver afterwards (7 = left as it was)
  int32_t request;      // BmpSelectTEMP
  int32_t select;       // BmpSelect
  const char* editBox;  // large edit box created, or nullptr
};

TEST_F(CommandTest, ViewCommands) {
  const char* sdf = "editbox large \"Click here and type on SDF/JKL\"";
  const ViewCase cases[] = {
      {1010, 1, 1, 2, nullptr}, {1011, 0, 1, 2, sdf},     {1020, 1, 1, 1, nullptr},
      {1021, 7, 2, 2, nullptr}, {1022, 7, 4, 4, nullptr}, {1023, 7, 3, 3, nullptr},
      {1024, 7, 5, 5, nullptr}, {1025, 7, 6, 6, nullptr}, {1060, 7, 9, 9, nullptr},
      {1082, 0, 1, 1, sdf},     {1083, 1, 1, 1, nullptr}, {1084, 7, 2, 2, nullptr},
      {1085, 7, 4, 4, nullptr}, {1086, 7, 3, 3, nullptr}, {1087, 7, 5, 5, nullptr},
      {1088, 7, 6, 6, nullptr}, {1091, 7, 9, 9, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    // No command in the table sets the driver to 7 or requests picture 8, so a 7 afterwards proves
    // that gDriver was not touched, and a command that forgets its request is caught by the
    // leftover 8.
    gDriver = 7;
    BmpSelect = 2;  // the letters chart is shown
    BmpSelectTEMP = 8;
    SimClearLog();
    ShellCommand(c.id);
    EXPECT_EQ(gDriver, c.driver);
    EXPECT_EQ(BmpSelectTEMP, c.request);
    EXPECT_EQ(BmpSelect, c.select);
    // Repainted at once, then the edit box.
    Lines expected = {"picture " + std::to_string(PictureResource(c.select))};
    if (c.editBox) expected.push_back(c.editBox);
    // The log is taken without a filter, so an extra repaint, box or status line fails the row as
    // well as a wrong order.
    EXPECT_EQ(LogLines(), expected);
  }
}

TEST_F(CommandTest, DriverFromTheLettersChartShowsTheDevicePictureAtTheNextTick) {
  ShellCommand(1021);
  ShellCommand(1010);
  EXPECT_EQ(SimShownPicture(), 906);
  ShellTick();
  EXPECT_EQ(BmpSelect, 1);
  EXPECT_EQ(SimShownPicture(), 905);
}

// 1032 selects COM2, and no later command leaves serial input. The caption of 1011 follows the
// input source, while 1082 names SDF/JKL whatever the source is.
TEST_F(CommandTest, MonitorWhileSerialInputIsSelectedNamesTheInfraredKeyboard) {
  ShellCommand(1032);
  SimClearLog();
  ShellCommand(1011);
  ShellCommand(1082);
  EXPECT_EQ(LogLines({"editbox"}),
            (Lines{"editbox large \"Click here and type on VEXA IR Keyboard \"",
                   "editbox large \"Click here and type on SDF/JKL\""}));
}

TEST_F(CommandTest, MonitorTwiceBringsTheOneLargeEditBoxBack) {
  ShellCommand(1011);
  ShellCommand(1011);
  // The box comes up again each time, and it is the same box.
  EXPECT_EQ(LogLines({"editbox"}).size(), 2u);
  // The log gets a line each time the box is brought up, so two lines do not mean two boxes; the
  // number of boxes has to be asked for separately.
  EXPECT_EQ(SimLargeEditBoxes(), 1u);
  EXPECT_TRUE(SimLargeEditShown());
}

TEST_F(CommandTest, LargeEditBoxThatCannotBeCreated) {
  SimFailCreate("largeedit", true);
  ShellCommand(1011);
  EXPECT_EQ(LogLines({"box", "editbox"}), Lines{"box \"Error\" \"Edit Box Failed.\""});
  // The driver setting of 1011 does not depend on the edit box: it is 0 even though only the error
  // box was shown.
  EXPECT_EQ(gDriver, 0);
}

TEST_F(CommandTest, ComCommandsTakeTheHookOutFirstAndOpenThePort) {
  // The command id is 1030 plus the port number, so 1033 opens COM3.
  for (int32_t port = 1; port <= 7; ++port) {
    SCOPED_TRACE(port);
    // Going back to the keyboard in each round also closes the port of the round before. Otherwise
    // its "serial close" would come between the two lines checked below.
    ShellCommand(1039);  // keyboard input, hook in
    ASSERT_TRUE(SimHookInstalled());
    SimClearLog();
    ShellCommand(1030 + port);
    std::string name = "COM" + std::to_string(port);
    Lines got = LogLines({"hook", "serial open", "serial close"});
    // Stops the test here if lines are missing, since the next two checks index into the list.
    ASSERT_GE(got.size(), 2u);
    EXPECT_EQ(got[0], "hook off");
    EXPECT_EQ(got[1], "serial open " + name);
    EXPECT_EQ(ComMode, 1);
    EXPECT_STREQ(pcCommPort, name.c_str());
    EXPECT_STREQ(PortNum, name.c_str());
    EXPECT_EQ(SimStatus(2), "Input: " + name + " Full mode");
    // The hook stays out while serial input is selected.
    InstallHook();
    EXPECT_FALSE(SimHookInstalled());
  }
}

// Choosing a port changes the source of the keys but not how they are interpreted: the three
// values set by 1046 survive, and SimpleMode decides the word after the port name.
TEST_F(CommandTest, ComCommandKeepsTheModeFlagsAndShowsSimple) {
  ShellCommand(1046);  // user-defined keys, Simple
  ShellCommand(1033);
  EXPECT_EQ(SimStatus(2), "Input: COM3 Simple");
  EXPECT_EQ(QwertySet, 9);
  EXPECT_EQ(SimpleMode, 1);
  EXPECT_EQ(QwertyMode, 1);
  // Switching ports closes the one in use first.
  SimClearLog();
  ShellCommand(1035);
  // LogLines keeps the order of the log, not that of the prefixes given, so this proves that COM3
  // was closed before COM5 was opened.
  EXPECT_EQ(LogLines({"serial open", "serial close"}), (Lines{"serial close", "serial open COM5"}));
}

TEST_F(CommandTest, ComPortThatCannotBeOpened) {
  SimSetSerialDevices({"COM1"});
  ShellCommand(1034);
  EXPECT_TRUE(
      LogHas("box \"COM4\" \"THIS PORT CANNOT BE OPENED !\\n\\nIt may be used by an other "
             "application.\""));
  EXPECT_EQ(SimStatus(2), "Input: No input selected! Full mode");
  // A failed open does not fall back to the keyboard. Serial input stays selected, and status part
  // 2 is what tells the user that no port is in use.
  EXPECT_EQ(ComMode, 1);
}

// One keyboard-input command with the flags, delay, box and status part 2 it must leave. The texts
// are compared character for character in the form the log writes them, where a line break appears
// as a backslash and an n.
struct KeyboardCase {
  int32_t id;
  int32_t qwertySet;
  int simple, qwerty, test;
  // The delay does not simply follow the simple flag: 1040 gets 50, but 1046 and 1047, which are
  // simple too, get 60.
  int32_t delay;
  const char* caption;
  const char* text;
  const char* status;
};

TEST_F(CommandTest, KeyboardInputCommands) {
  // Status part 2 alone does not identify the mode, as 1044 and 1046 show the same text there; the
  // box and the flags tell them apart.
  const KeyboardCase cases[] = {
      {1039, 1, 0, 0, 0, 60, "QWERTY Full Mode",
       "Type on QWERTY SDF/JKL keys. This mode supports character\\n\\n  overlap, Quickwords and "
       "Quickword Shotcuts (781 words).\\n\\n    You can use keys G and H as Mouse "
       "Buttons!\\n\\n        --- Note: Num Lock must be OFF ---",
       "Input: QWERTY Full mode"},
      {1040, 1, 1, 0, 0, 50, "QWERTY Simple Mode",
       "Type on QWERTY SDF/JKL keys. This mode supports\\n\\nfast entering of single characters "
       "without overlap.\\n\\n You can use keys G and H as Mouse Buttons!",
       "Input: QWERTY Simple"},
      {1041, 5, 0, 0, 0, 60, "NumPad Full Mode",
       "Type on NumPad 789 123 keys. This mode supports character\\n\\n  overlap, Quickwords and "
       "Quickword Shotcuts (781 words).\\n\\n *** NOTE that you must have NumLock ON! ***",
       "Input: NumPad 789 123"},
      {1042, 6, 0, 0, 0, 60, "NumPad Full Mode",
       "Type on special modified NumPad -+ENTER  741 keys. This mode supports character\\n\\n  "
       "overlap, Quickwords and Quickword Shotcuts (781 words).\\n\\n *** NOTE that you must have "
       "NumLock ON! ***",
       "Input: Special NumPad"},
      {1043, 7, 0, 0, 0, 60, "NumPad Full Mode",
       "Type on NumPad 014 -91 keys. This mode supports character\\n\\n  overlap, Quickwords and "
       "Quickword Shotcuts (781 words).\\n\\n *** NOTE that you must have NumLock ON! ***",
       "Input: NumPad 014 -9/"},
      {1044, 9, 0, 0, 0, 60, "User-defined Full Mode",
       "Type on six user-defined keys (virtual key codes in vexaw.ini). This mode\\n\\n supports "
       "character overlap, Quickwords and Quickword Shotcuts (781 words).\\n",
       "Input: 6 user-def keys"},
      {1045, 1, 0, 1, 0, 60, "QWERTY KEYBOARD",
       "Any SINGLE keys are QWERTY. This mode supports all\\n\\n Chords, Quickwords and Quickword "
       "Shotcuts (781 words).\\n",
       "Enhanced QWERTY Kbd!"},
      {1046, 9, 1, 1, 0, 60, "User-defined Simple Mode",
       "Type on six user-defined keys (virtual key codes in vexaw.ini).\\n\\n This mode supports "
       "simple typing.\\n",
       "Input: 6 user-def keys"},
      {1047, 9, 1, 1, 1, 60, "User-defined Simple TEST Mode",
       "Type on six user-defined keys (virtual key codes in vexaw.ini).\\n\\n Very limited set of "
       "characters.\\n",
       "Input: Simple TEST Mode"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    // Start from serial input with every flag the other way round.
    ShellCommand(1032);
    // No row expects 3 here or 33 for the delay, so a command that leaves either value alone
    // fails.
    QwertySet = 3;
    SimpleMode = !c.simple;
    QwertyMode = !c.qwerty;
    TestMode = !c.test;
    AutoRptDelay = 33;
    // Stands for a chord half gathered from the port when the source changes.
    ChordValue = 5;
    SimClearLog();
    ShellCommand(c.id);
    // The port is closed before the hook goes in, the mirror of the COM commands, which take the
    // hook out before opening. The bare "status" prefix matches every part, so writing to part 0
    // or 1 would fail too.
    EXPECT_EQ(LogLines({"serial", "hook", "box", "status"}),
              (Lines{"serial close", "hook on",
                     std::string("box \"") + c.caption + "\" \"" + c.text + "\"",
                     std::string("status 2 \"") + c.status + "\""}));
    EXPECT_EQ(ComMode, 0);
    EXPECT_TRUE(SimHookInstalled());
    EXPECT_EQ(QwertySet, c.qwertySet);
    EXPECT_EQ(SimpleMode, c.simple);
    EXPECT_EQ(QwertyMode, c.qwerty);
    EXPECT_EQ(TestMode, c.test);
    EXPECT_EQ(AutoRptDelay, c.delay);
    // The keys of the old source go, and the chord they were gathering.
    EXPECT_EQ(ChordValue, 0);
  }
}

// The three layout commands share PCkeyboard, USmode, FollowMode and the language, so the steps
// build on each other and their order matters.
TEST_F(CommandTest, PcKeyboardLayoutCommands) {
  // Starts from Swedish so that the switch to English by 1051 can be seen.
  Language = NativeLang = 3;
  ShellCommand(1051);
  EXPECT_EQ(PCkeyboard, 1);
  EXPECT_EQ(USmode, 1);
  EXPECT_EQ(SimStatus(0), " PC kbd: US/UK");
  EXPECT_TRUE(LogHas("box \"VEXA - PC kbd layout\" \"The PC keyboard shall have US/UK layout.\""));
  // US/UK also switches the language to English.
  EXPECT_EQ(Language, 1);
  EXPECT_EQ(NativeLang, 1);
  EXPECT_EQ(SimStatus(1), " Lang: English");

  Language = NativeLang = 4;
  SimClearLog();
  ShellCommand(1050);
  EXPECT_EQ(PCkeyboard, 2);
  EXPECT_EQ(USmode, 0);
  EXPECT_EQ(SimStatus(0), " PC kbd: FIN/SWE");
  // The filter includes status part 1 and the expected list has no such line: choosing FIN/SWE
  // must not even rewrite the language text.
  EXPECT_EQ(LogLines({"box", "status 1"}),
            Lines{"box \"VEXA - PC kbd layout\" \"The PC keyboard shall have FIN/SWE layout.\""});
  EXPECT_EQ(Language, 4);

  // Follow the layout: the language stays; the check mark moves to it.
  SimClearLog();
  ShellCommand(1056);
  EXPECT_EQ(PCkeyboard, 5);
  EXPECT_EQ(FollowMode, 1);
  EXPECT_EQ(SimStatus(0), " PC kbd: AUTO");
  EXPECT_EQ(LogLines({"box", "status 1"}),
            Lines{"box \"VEXA - PC kbd layout\" \"The PC keyboard may have any layout: every "
                  "character is typed\\n\\nas the layout of the window it goes to has it.\""});
  EXPECT_EQ(Language, 4);
  EXPECT_TRUE(MenuItemChecked(1056));
  EXPECT_FALSE(MenuItemChecked(1050));
  // Choosing a fixed layout is what ends following; the flag and the check mark must go together.
  ShellCommand(1050);
  EXPECT_EQ(FollowMode, 0);
  EXPECT_FALSE(MenuItemChecked(1056));
}

TEST_F(CommandTest, LanguageCommands) {
  const struct {
    int32_t id;
    int32_t language;
    const char* status;
  } cases[] = {{1052, 1, " Lang: English"},
               {1053, 2, " Lang: Finnish"},
               {1054, 3, " Lang: Swedish"},
               {1055, 4, " Lang: German"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    // No language command sets 9, so both variables must really be written in every round.
    Language = NativeLang = 9;
    ShellCommand(c.id);
    EXPECT_EQ(Language, c.language);
    EXPECT_EQ(NativeLang, c.language);
    EXPECT_EQ(SimStatus(1), c.status);
  }
  // Unlike the layout commands, these confirm the choice in the status bar only.
  EXPECT_TRUE(LogLines({"box"}).empty());
}

TEST_F(CommandTest, AboutBox) {
  ShellCommand(1061);
  EXPECT_EQ(LogLines({"box"}),
            (Lines{"box \"About...\" \"VEXA Monitor/Driver\\n\\n - Version 0.71 - \\n\\n22 April "
                   "2008\\n\\nvexaw 0.71.0.0 (simulated)\\nFree software under the MIT licence "
                   "(LICENSE.txt beside the program).\\nMade by the vexaw developers; this copy "
                   "runs from\\nC:\\\\vexaw\\\\vexaw.exe\""}));
}

// The clock button and Tools > Timer open the speed test, once; no box.
TEST_F(CommandTest, TheClockButtonAndTheTimerItemOpenTheSpeedTest) {
  for (int32_t id : {1090, 1071}) {
    SCOPED_TRACE(id);
    SimClearLog();
    ShellCommand(id);
    EXPECT_TRUE(LogLines({"box"}).empty());
    EXPECT_TRUE(SimLearnWindowOpen(kSpeedWindow));
    ShellCommand(id);  // open already: brought to the front
    EXPECT_EQ(LogCount("speed open \"VEXA Speed test\""), 1u);
    ShellLearnClose(kSpeedWindow);
    EXPECT_FALSE(SimLearnWindowOpen(kSpeedWindow));
  }
}

TEST_F(CommandTest, RobotButtonStartsTheTypingDemonstration) {
  ShellCommand(1089);
  // The codes are the virtual keys F, D and J. All three are sent by the command itself, before
  // any tick.
  EXPECT_EQ(LogLines({"keybd"}),
            (Lines{"keybd 0x46 0x00 0", "keybd 0x44 0x00 0", "keybd 0x4A 0x00 0"}));
  EXPECT_EQ(KeymimeCnt, 2);
}

// The command only posts the close, and does so last, after the hook is out and the priority is
// back to normal.
TEST_F(CommandTest, ExitRunsTheShutDownStepsAndClosesTheWindow) {
  Language = 4;
  ShellCommand(1000);
  EXPECT_EQ(LogLines({"hook", "priority", "close"}),
            (Lines{"hook off", "priority normal", "close posted"}));
  EXPECT_EQ(Done, 1);
  EXPECT_FALSE(SimHighPriority());
  // Language was set to 4 to make the saved values recognisable. The line breaks in the pattern
  // keep it from matching inside a longer number such as 14.
  EXPECT_NE(ReadFile("vexaw.ini").find("\n4\n1\n2\n1\n"), std::string::npos);
}

TEST_F(CommandTest, IdsWithoutAnEntryDoNothing) {
  const int32_t ids[] = {0,    999,  1001, 1009, 1013, 1030, 1038, 1048, 1057,
                         1066, 1070, 1080, 1081, 1092, 1100, 2000, -1};
  const std::string before = std::to_string(gDriver) + std::to_string(BmpSelect) +
                             std::to_string(BmpSelectTEMP) + std::to_string(QwertySet) +
                             std::to_string(ComMode) + std::to_string(Language);
  for (int32_t id : ids) ShellCommand(id);
  EXPECT_EQ(SimLogSize(), 0u);
  EXPECT_EQ(std::to_string(gDriver) + std::to_string(BmpSelect) + std::to_string(BmpSelectTEMP) +
                std::to_string(QwertySet) + std::to_string(ComMode) + std::to_string(Language),
            before);
  EXPECT_EQ(Done, 0);
}

TEST_F(CommandTest, OnlyTheLowSixteenBitsCount) {
  // The value is 65536 + 1023 = 66559; with the high word masked off it is 1023 again, which
  // selects picture 3 as in the view table.
  ShellCommand((1 << 16) | 1023);  // a notification code in the high word
  EXPECT_EQ(BmpSelect, 3);
}

}  // namespace
