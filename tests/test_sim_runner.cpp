// The scenario runner behind vexa-sim: parsing, key names, bad lines,
// start-up faults, the main loop between ticks and the end of the program.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "engine/engine.h"
#include "fixture.h"
#include "input/input.h"
#include "platform/sim/sim.h"
#include "shell/shell.h"
#include "tools/vexa-sim/scenario.h"

namespace {

// Every test runs in a fresh working directory: start-up writes the
// shortcuts file there and closing the window writes vexaw.ini.
class Runner : public ::testing::Test {
 protected:
  // A fatal failure in SetUp makes GoogleTest skip the test body, so no test writes its files
  // outside the fresh directory.
  void SetUp() override { ASSERT_TRUE(work_.Enter("sim-runner")); }
  void TearDown() override { work_.Leave(); }
  // Starts a new scenario and returns the number of bad lines. Expectations that do not hold are
  // counted apart, by ScenarioExpectFailures. The old messages are cleared first, so errors_
  // describes the latest run.
  int Run(const std::string& text) {
    errors_.clear();
    return ScenarioRun(text, &errors_);
  }
  // The added newline ties the match to the end of a line, so "timer 10" is not found in "timer
  // 100".
  bool Logged(const std::string& line) const {
    return SimLogText().find(line + "\n") != std::string::npos;
  }
  TempWorkDir work_;
  std::string errors_;
};

TEST(ScenarioParse, KeyNames) {
  // A single digit names its key, while longer numbers are key codes: "7" gives 0x37, "65" gives
  // 65 and "00" gives 0. Names are matched without regard to case.
  struct {
    const char* word;
    uint32_t vk;
    // clang-format off
  } good[] = {
      {"A", 0x41},       {"z", 0x5A},        {"7", 0x37},       {"65", 65},
      {"0x41", 0x41},    {"0X1b", 0x1B},     {"00", 0},         {"Esc", 0x1B},
      {"ESCAPE", 0x1B},  {"Space", 0x20},    {"Enter", 0x0D},   {"Tab", 0x09},
      {"Backspace", 8},  {"NumPad0", 0x60},  {"numpad9", 0x69}, {"Subtract", 0x6D},
      {"Add", 0x6B},     {"Multiply", 0x6A}, {"Divide", 0x6F},  {"Decimal", 0x6E},
      {"Alt", 0x12},     {"Shift", 0x10},    {"Ctrl", 0x11},    {"LShift", 0xA0},
      {"RShift", 0xA1},  {"LCtrl", 0xA2},    {"RCtrl", 0xA3},   {"LAlt", 0xA4},
      {"RAlt", 0xA5},    {"Left", 0x25},     {"Right", 0x27},   {"Up", 0x26},
      {"Down", 0x28},    {"Home", 0x24},     {"End", 0x23},     {"PgUp", 0x21},
      {"PgDn", 0x22},    {"Insert", 0x2D},   {"Delete", 0x2E},  {"F1", 0x70},
      {"F12", 0x7B},     {"F24", 0x87},      {"CapsLock", 0x14}, {"NumLock", 0x90},
      {"ScrollLock", 0x91}, {"LWin", 0x5B},  {"Apps", 0x5D},    {"Pause", 0x13},
      {"PrtSc", 0x2C},   {"OEM_1", 0xBA},    {"Oem102", 0xE2},  {"OemPlus", 0xBB},
      {"NoKey", 0x99},   {"VolumeUp", 0xAF}, {"255", 255},
      // the system's own names, the token names and other usual spellings
      {"VK_RETURN", 0x0D}, {"vk_oem_1", 0xBA}, {"VK_A", 0x41},   {"VK_7", 0x37},
      {"VK_F10", 0x79},  {"VK_NUMPAD3", 0x63}, {"VK_MEDIA_NEXT_TRACK", 0xB0},
      {"VK_LAUNCH_MAIL", 0xB4}, {"VK_OEM_8", 0xDF}, {"KP7", 0x67}, {"Cancel", 0x03},
      {"Select", 0x29},  {"Print", 0x2A},    {"Execute", 0x2B}, {"Help", 0x2F},
      {"Sleep", 0x5F},   {"Stop", 0xB2},     {"Mail", 0xB4},    {"App2", 0xB7},
      {"BrowserBack", 0xA6}, {"BrowserHome", 0xAC}, {"PgDown", 0x22}, {"LeftShift", 0xA0},
      {"RightAlt", 0xA5}, {"Shift_R", 0xA1}, {"Control_L", 0xA2}, {"Caps_Lock", 0x14},
      {",", 0xBC},       {".", 0xBE},        {"-", 0xBD},
  };
  // clang-format on
  for (const auto& g : good) {
    // 1234 is no key code, so a parser that reports success without storing a value is caught,
    // even for "00", which expects 0.
    uint32_t vk = 1234;
    EXPECT_TRUE(ScenarioParseKey(g.word, &vk)) << g.word;
    EXPECT_EQ(vk, g.vk) << g.word;
  }
  // These sit just past the limits or mix two forms: codes end at 255, function keys at F24 and
  // number pad keys at 9. The VK_ prefix goes with a name, a letter or a digit, but not with a
  // code such as 65.
  for (const char* bad : {"", "256", "0x100", "F0", "F25", "NumPad10", "bogus", "?", "0x", "12a",
                          "-1", ";", "VK_", "VK_65", "VK_,", "VK_BOGUS", "VK_VK_A", "KP10"}) {
    uint32_t vk = 0;
    EXPECT_FALSE(ScenarioParseKey(bad, &vk)) << bad;
  }
}

// The middle argument is the largest value allowed, so 255 passes and 256 does not. The
// twenty-digit number does not fit in 32 bits and must be refused, not cut down to something that
// fits.
TEST(ScenarioParse, Numbers) {
  uint32_t v = 0;
  EXPECT_TRUE(ScenarioParseNumber("255", 255, &v));
  EXPECT_EQ(v, 255u);
  EXPECT_TRUE(ScenarioParseNumber("0xff", 255, &v));
  EXPECT_EQ(v, 255u);
  EXPECT_FALSE(ScenarioParseNumber("256", 255, &v));
  EXPECT_FALSE(ScenarioParseNumber("99999999999999999999", 0xFFFFFFFFu, &v));
  EXPECT_FALSE(ScenarioParseNumber("0x", 255, &v));
  EXPECT_FALSE(ScenarioParseNumber("1 2", 255, &v));
  EXPECT_FALSE(ScenarioParseNumber("", 255, &v));
}

TEST_F(Runner, BadLinesAreReportedCountedAndSkipped) {
  const char* text =
      "# chord A+D with bad lines around it\n"
      "PRESS A+D\n"
      "press G\n"
      "tick x\n"
      "tick 20   # trailing comment\n"
      "serial 256\n"
      "fault nothing on\n"
      "keydown Bogus\n"
      "mode weird\n"
      "expect-status 0 \"unterminated\n"
      "frobnicate\n"
      "Release a d\n"
      "\n"
      "tick 2\n";
  EXPECT_EQ(Run(text), 8);
  for (int line : {3, 4, 6, 7, 8, 9, 10, 11})
    EXPECT_NE(errors_.find("line " + std::to_string(line) + ": "), std::string::npos) << line;
  for (int line : {1, 2, 5, 12, 13, 14})
    EXPECT_EQ(errors_.find("line " + std::to_string(line) + ": "), std::string::npos) << line;
  // the good lines ran: the chord A+D is the Up key
  EXPECT_EQ(SimTypedText(SimLayout::US), "<Up>");
}

// The three spellings must give the same log from start-up to the last tick. The last check makes
// sure that the logs agree on a typed Up key (0x26) and not on having typed nothing.
TEST_F(Runner, ChordKeySyntaxesAreEquivalent) {
  std::string logs[3];
  const char* forms[3] = {"A D", "AD", "a+d"};
  for (int i = 0; i < 3; ++i) {
    std::string f = forms[i];
    ASSERT_EQ(Run("press " + f + "\ntick 20\nrelease " + f + "\ntick 2\n"), 0) << errors_;
    logs[i] = SimLogText();
  }
  EXPECT_EQ(logs[0], logs[1]);
  EXPECT_EQ(logs[0], logs[2]);
  EXPECT_NE(logs[0].find("keybd 0x26 0x00 0\nkeybd 0x26 0x00 2\n"), std::string::npos);
}

TEST_F(Runner, LeadingFaultLinesApplyBeforeStartUp) {
  // no status bar: creation stops before the timer, so ticks never arrive
  ASSERT_EQ(Run("fault statusbar on\npress A\ntick 30\nrelease A\ntick 3\n"), 0);
  // The error box takes the place of the "statusbar" line. Without the timer the ticks in the
  // scenario do nothing, so the chord sends no key.
  EXPECT_TRUE(Logged("box \"Error\" \"Failed To Create The Status Bar\""));
  EXPECT_FALSE(Logged("statusbar"));
  EXPECT_FALSE(Logged("timer 10"));
  EXPECT_EQ(SimLogText().find("keybd"), std::string::npos);
  // A failed control leaves the program running, unlike a missing picture, which ends it.
  EXPECT_TRUE(ScenarioProgramRunning());

  // the same fault after the first other line is too late for start-up
  ASSERT_EQ(Run("tick\nfault statusbar on\n"), 0);
  EXPECT_TRUE(Logged("statusbar"));

  // Comments and blank lines do not end the leading part, so the hook fault still acts at
  // start-up. With COM2 given as the device, opening COM1 fails too.
  ASSERT_EQ(Run("# comment first\n\nfault hook on\ndevices COM2\ncommand 1031\n"), 0);
  EXPECT_TRUE(Logged("hook failed"));
  EXPECT_TRUE(
      Logged("box \"Windows XP preferred.\" \"Failed to install QWERTY Keyboard Hook.\\n"
             "Only COM port input can be used.\""));
  EXPECT_TRUE(Logged("serial open COM1 failed"));
}

// A missing picture makes creation fail, so the window is destroyed and the program quits. The two
// lines after the fault must add nothing: the error box has to be the end of the log.
TEST_F(Runner, FailedWindowCreationEndsTheProgram) {
  ASSERT_EQ(Run("fault picture 912 on\ncommand 1061\nkey x\n"), 0);
  EXPECT_FALSE(ScenarioProgramRunning());
  std::string log = SimLogText();
  const std::string tail =
      "window destroyed\npriority normal\nquit 0\nbox \"Error\" \"Main Window Creation Failed.\"\n";
  // Must stop the test when the log is too short, since the subtraction below would wrap around
  // and substr would throw.
  ASSERT_GE(log.size(), tail.size());
  EXPECT_EQ(log.substr(log.size() - tail.size()), tail);
  EXPECT_FALSE(Logged("timer 10"));
}

// The first command closes the program. The lines after it are parsed but not carried out, so the
// result is 1 for the bad word, with no About box and no key passed on.
TEST_F(Runner, LinesAfterExitDoNothingButAreStillChecked) {
  EXPECT_EQ(Run("command 1000\ncommand 1061\nkey x\ntick 5\nbogus\n"), 1);
  EXPECT_NE(errors_.find("line 5: "), std::string::npos);
  EXPECT_FALSE(ScenarioProgramRunning());
  EXPECT_TRUE(Logged("close posted"));
  EXPECT_FALSE(Logged(
      "box \"About...\" \"VEXA Monitor/Driver\\n\\n - Version 0.71 - \\n\\n22 April 2008\""));
  EXPECT_FALSE(Logged("pass down 0x58"));
}

TEST_F(Runner, SerialBytesAreHandledBeforeTheNextTick) {
  // There is no tick in this scenario: the byte 1 types an A (0x41) as soon as the serial line has
  // been run.
  ASSERT_EQ(Run("command 1031\nserial 1 253\n"), 0) << errors_;
  EXPECT_TRUE(Logged("keybd 0x41 0x00 0"));
  EXPECT_EQ(SimSerialPending(), 0u);

  // a port that cannot be queried any more: the bytes wait, nothing hangs
  ASSERT_EQ(Run("command 1031\nfault serial-vanish on\nserial 1 253\ntick 3\n"), 0);
  // Three ticks went by and both bytes are still waiting, so a port that cannot be asked is left
  // alone.
  EXPECT_EQ(SimSerialPending(), 2u);
  EXPECT_FALSE(Logged("keybd 0x41 0x00 0"));
  // ScenarioLine carries on with the program that Run left behind. Ending the fault is enough to
  // have both waiting bytes read and the A typed.
  ASSERT_EQ(ScenarioLine("fault serial-vanish off", nullptr), true);
  EXPECT_EQ(SimSerialPending(), 0u);
  EXPECT_TRUE(Logged("keybd 0x41 0x00 0"));

  // a failing read loses one byte and is reported; the loop goes on
  ASSERT_EQ(Run("command 1031\nfault serial-read on\nserial 2 1 253\n"), 0);
  EXPECT_TRUE(Logged("box \"COM test\" \"Port read error!\""));
  EXPECT_FALSE(Logged("keybd 0x42 0x00 0"));
  EXPECT_TRUE(Logged("keybd 0x41 0x00 0"));
}

TEST_F(Runner, KeyCommandsReachTheHookInOrder) {
  ASSERT_EQ(Run("clearlog\nkey X Y\nkeydown Alt\nsyskeydown 0x41\nsyskeyup A\nsyskeyup Alt\n"), 0);
  std::string log = SimLogText();
  size_t a = log.find("pass down 0x58"), b = log.find("pass up 0x58"),
         c = log.find("pass down 0x59"), d = log.find("pass up 0x59");
  // Checking d is enough. A line that was not found has the position npos, the largest value there
  // is, so one of the comparisons below would fail for a, b or c.
  ASSERT_NE(d, std::string::npos) << log;
  EXPECT_LT(a, b);
  EXPECT_LT(b, c);
  EXPECT_LT(c, d);
  // clearlog dropped the start-up lines
  EXPECT_EQ(log.find("editbox small"), std::string::npos);
  // The two plain keys give x and y. Alt held around the A key gives <A-a>.
  EXPECT_EQ(SimTypedText(SimLayout::US), "xy<A-a>");
}

// Keys joined by '+': `key` holds them down in order and lets go in the
// reverse order; keydown and keyup take them one by one.
TEST_F(Runner, KeyCombinations) {
  ASSERT_EQ(
      Run("command 1031\nclearlog\nkey Ctrl+Shift+V\nkeydown LShift+b\nkeyup B+LShift\nkey c\n"),
      0);
  // The whole log is compared, so command 1031 stands before clearlog, which keeps its lines out.
  // keyup takes its keys in the order written: B first, then LShift.
  EXPECT_EQ(
      SimLogText(),
      "pass down 0x11\npass down 0x10\npass down 0x56\npass up 0x56\npass up 0x10\npass up 0x11\n"
      "pass down 0xA0\npass down 0x42\npass up 0x42\npass up 0xA0\n"
      "pass down 0x43\npass up 0x43\n");
  // The left Shift is down while b is typed, which gives B. It is up again before c, which stays
  // small.
  EXPECT_EQ(SimTypedText(SimLayout::US), "<C-S-v>Bc");
  // An empty place beside a plus sign makes the line bad, as does one unknown key, so each of the
  // five lines counts.
  EXPECT_EQ(Run("key +\nkey Ctrl+\nkey +A\nkeydown Ctrl++\nkey Ctrl+Bogus\n"), 5);
  EXPECT_NE(errors_.find("line 5: unknown key: Ctrl+Bogus"), std::string::npos) << errors_;
}

// Each ScenarioLine goes on in the same program, so the checks also show that a new mode clears
// the flags of the one before it.
TEST_F(Runner, DirectSettings) {
  ASSERT_EQ(Run("mode simple\n"), 0);
  EXPECT_EQ(SimpleMode, 1);
  EXPECT_EQ(QwertyMode, 0);
  // The repeat delay follows the mode: AutoRptDelayS in simple mode, AutoRptDelayF in test mode.
  EXPECT_EQ(AutoRptDelay, AutoRptDelayS);
  ASSERT_TRUE(ScenarioLine("MODE test", nullptr));
  // The test mode sets the three flags together, so their sum is 3. Full mode is the state with
  // none of them set.
  EXPECT_EQ(SimpleMode + QwertyMode + TestMode, 3);
  EXPECT_EQ(AutoRptDelay, AutoRptDelayF);
  ASSERT_TRUE(ScenarioLine("mode qwerty", nullptr));
  EXPECT_EQ(SimpleMode, 0);
  EXPECT_EQ(QwertyMode, 1);
  EXPECT_EQ(TestMode, 0);
  ASSERT_TRUE(ScenarioLine("mode full", nullptr));
  EXPECT_EQ(SimpleMode + QwertyMode + TestMode, 0);

  ASSERT_TRUE(ScenarioLine("keyset 9", nullptr));
  EXPECT_EQ(QwertySet, 9);
  // The text is kept to show that the lang line changes Language without writing to the status
  // bar. The layout line below does write its part.
  std::string lang = SimStatus(1);
  ASSERT_TRUE(ScenarioLine("lang 3", nullptr));
  EXPECT_EQ(Language, 3);
  EXPECT_EQ(SimStatus(1), lang);  // shown only when the program shows it
  ASSERT_TRUE(ScenarioLine("layout 1", nullptr));
  EXPECT_EQ(PCkeyboard, 1);
  EXPECT_EQ(USmode, 1);
  EXPECT_EQ(SimStatus(0), " PC kbd: US/UK");
}

// A mark # inside quotes belongs to the text, while the one after the closing quote starts a
// comment. The second line therefore compares with "Input: #nothing" and fails.
TEST_F(Runner, ExpectStatus) {
  ASSERT_EQ(Run("expect-status 0 \" PC kbd: FIN/SWE\"  # the layout\n"
                "expect-status 2 \"Input: #nothing\"\n"),
            0);
  // Run returned 0 although one expectation failed: a wrong status is not a bad line.
  EXPECT_EQ(ScenarioExpectFailures(), 1);
  EXPECT_NE(errors_.find("line 2: status part 2 is \"Input: QWERTY Full mode\""), std::string::npos)
      << errors_;
  // These two are bad lines and not failed expectations: there is no part 3, and the second text
  // has no quotes.
  EXPECT_EQ(Run("expect-status 3 \"x\"\nexpect-status 0 x\n"), 2);
}

// Inline expectations: a run of expect-log lines is the log since the last
// clearlog or the last run, exactly; expect-text is the whole text so far.
struct InlineCase {
  const char* name;
  const char* scenario;
  // A whole run of expect-log lines counts as one failure, however many of its lines differ.
  int failures;
  const char* report;  // what the failures report (all of it), "" for none
};

const InlineCase kInlineCases[] = {
    {"LogRunSinceClearlogHolds",
     "press A\ntick 20\nrelease A\nclearlog\ntick 2\n"
     "expect-log keybd 0x41 0x00 0   # a\n# a comment inside the run\n\nexpect-log  keybd 0x41 "
     "0x00 2  \n",
     0, ""},
    {"EmptyLogRunMeansNothingLogged", "clearlog\ntick 5\nexpect-log\n", 0, ""},
    {"LogRunSeesOnlyWhatCameAfterThePreviousRun",
     "clearlog\nkey X\nexpect-log status 0 \"   VEXA is OFF   \"\nexpect-log status 1 \"  Press "
     "Esc key! \"\n"
     "expect-log pass down 0x58\nexpect-log pass up 0x58\nkey Y\nexpect-log pass down "
     "0x59\nexpect-log pass up 0x59\n",
     0, ""},
    {"ExpectStatusBetweenDoesNotMoveTheMark",
     "clearlog\nkey X\nexpect-status 0 \"   VEXA is OFF   \"\nkey Esc\nexpect-log status 0 \"   "
     "VEXA is OFF   \"\n"
     "expect-log status 1 \"  Press Esc key! \"\nexpect-log pass down 0x58\nexpect-log pass up "
     "0x58\n"
     "expect-log status 1 \" Lang: Finnish\"\nexpect-log status 0 \" PC kbd: FIN/SWE\"\n"
     "expect-log pass down 0x1B\nexpect-log pass up 0x1B\n",
     0, ""},
    {"MissingAndExtraLinesAreShownAsADiff",
     "clearlog\nkey X Y\nexpect-log status 0 \"   VEXA is OFF   \"\nexpect-log status 1 \"  Press "
     "Esc key! \"\n"
     "expect-log pass down 0x58\nexpect-log pass down 0x5A\nexpect-log pass up 0x58\ntick\n",
     1,
     "line 3: the log after line 1 is not as expected (- expected, + logged):\n"
     "  status 0 \"   VEXA is OFF   \"\n  status 1 \"  Press Esc key! \"\n  pass down 0x58\n"
     "- pass down 0x5A\n  pass up 0x58\n+ pass down 0x59\n+ pass up 0x59\n"},
    {"UnchangedLinesFarFromADifferenceAreLeftOut",
     "expect-log editbox small \"Click here and type on SDF/JKL\"\nexpect-log statusbar\n"
     "expect-log status 0 \"PC Kbd: FIN/SWE\"\nexpect-log status 1 \"Lang: English\"\n"
     "expect-log status 2 \"Input: QWERTY Full mode\"\nexpect-log toolbar\nexpect-log timer 20\n"
     "expect-log box \"Running this program first time...\" \"File vexaw.ini for parameters will "
     "be created at exit.\\n\\nWhile chord input is on, G and H are the left and right mouse "
     "buttons in key set 1 "
     "(S D F / J K L). To type g and h with them, choose Keyboard > G and H type g and h."
     "\\n\\nCtrl+Alt+Space switches chord input off and on, from any program.\"\n"
     "expect-log status 1 \" Lang: Finnish\"\nexpect-log status 0 \" PC kbd: FIN/SWE\"\n"
     "expect-log priority high\nexpect-log hook on\n",
     1,
     "line 1: the log from the start is not as expected (- expected, + logged):\n"
     "  ...\n  status 1 \"Lang: English\"\n  status 2 \"Input: QWERTY Full mode\"\n  toolbar\n"
     "- timer 20\n+ timer 10\n"
     "  box \"Running this program first time...\" \"File vexaw.ini for parameters will be created "
     "at exit.\\n\\nWhile chord input is on, G and H are the left and right mouse buttons in key "
     "set 1 "
     "(S D F / J K L). To type g and h with them, choose Keyboard > G and H type g and h."
     "\\n\\nCtrl+Alt+Space switches chord input off and on, from any program.\"\n"
     "  status 1 \" Lang: Finnish\"\n  status 0 \" PC kbd: FIN/SWE\"\n  ...\n"},
    {"ARunAtTheEndIsChecked",
     "clearlog\npress A\ntick 20\nrelease A\ntick 2\nexpect-log keybd 0x41 0x00 0\n", 1,
     "line 6: the log after line 1 is not as expected (- expected, + logged):\n"
     "  keybd 0x41 0x00 0\n+ keybd 0x41 0x00 2\n"},
    {"TextSoFarHolds",
     "command 1031\nexpect-text \"\"\nkey Q\nexpect-text \"q\"\nkey a b\nexpect-text \"qab\"\n", 0,
     ""},
    {"TextFailureSaysWhereItDiffers", "command 1031\nkey a enter b c\nexpect-text \"a\\nbxc\"\n", 1,
     "line 3: the text is not as expected from character 4 on (line 2, column 2):\n"
     "  expected \"a\\nbxc\"\n  typed    \"a\\nbc\"\n"},
    {"ExpectationsStillHoldAfterTheProgramEnded",
     "command 1000\nclearlog\nkey X\nexpect-log\nexpect-text \"\"\n", 0, ""},
};

class InlineExpectations : public Runner, public ::testing::WithParamInterface<InlineCase> {};

TEST_P(InlineExpectations, HoldOrReportTheDifference) {
  const InlineCase& c = GetParam();
  // Stays 0 for the failing rows too, because their lines are well formed.
  EXPECT_EQ(Run(c.scenario), 0) << errors_;
  EXPECT_EQ(ScenarioExpectFailures(), c.failures);
  // Comparing the full text also catches a second message or a missing line break.
  EXPECT_EQ(errors_, c.report);
}

INSTANTIATE_TEST_SUITE_P(Cases, InlineExpectations, ::testing::ValuesIn(kInlineCases), CaseName());

// A run of expect-log lines is judged when another command ends it, yet its message must carry the
// run's first line and stand before the message of the line that ended it.
TEST_F(Runner, ExpectationMessagesComeInLineOrderAmongBadLines) {
  EXPECT_EQ(
      Run("clearlog\nkey X\nexpect-log pass down 0x58\nbogus\nexpect-text \"y\"\nexpect-text x\n"),
      2);
  EXPECT_EQ(ScenarioExpectFailures(), 2);
  const size_t run = errors_.find("line 3: the log after line 1");
  const size_t bad = errors_.find("line 4: unknown command: bogus");
  const size_t text = errors_.find("line 5: the text is not as expected");
  const size_t usage = errors_.find("line 6: usage: expect-text \"text\"");
  // Finding the last message is enough: if an earlier one were missing, its position would be npos
  // and a comparison below would fail.
  ASSERT_NE(usage, std::string::npos) << errors_;
  EXPECT_LT(run, bad);
  EXPECT_LT(bad, text);
  EXPECT_LT(text, usage);
}

// Positions count characters, not bytes: the o-umlaut of the FIN/SWE layout
// is one character.
TEST_F(Runner, ExpectTextUsesTheChosenLayout) {
  // The chosen layout outlasts a run, so it is set back below, before the checks, to leave later
  // tests with US.
  ScenarioSetTextLayout(SimLayout::FIN);
  const int bad =
      Run("command 1031\nkey shift+2 oem3 a\nexpect-text \"\\\"\u00f6a\"\nexpect-text "
          "\"\\\"\u00f6b\"\n");
  ScenarioSetTextLayout(SimLayout::US);
  // Shift+2, oem3 and a type a quote, the o-umlaut and a. The second text differs in its third
  // character. Counted in UTF-8 bytes that would be the fourth, as the umlaut takes two.
  EXPECT_EQ(bad, 0);
  EXPECT_EQ(ScenarioExpectFailures(), 1);
  EXPECT_EQ(errors_,
            "line 4: the text is not as expected from character 3 on (line 1, column 3):\n"
            "  expected \"\\\"\u00f6b\"\n  typed    \"\\\"\u00f6a\"\n");
}

// The log filter: the printed log and expect-log show the chosen kinds only.
TEST_F(Runner, LogFilterShowsTheChosenKinds) {
  // Refused are an empty list, an empty entry after a comma, one unknown kind among good ones, and
  // a kind followed by more text.
  for (const char* bad : {"", "keybd,", "keybd,bogus", "Keyboard", "status 0"})
    EXPECT_FALSE(ScenarioSetLogFilter(bad)) << bad;
  // Kinds are matched without regard to case. The filter is set before Run and stays in force
  // while the scenario starts.
  ASSERT_TRUE(ScenarioSetLogFilter("keybd,HOOK"));
  // The run has no clearlog, so it covers the log from the start. Start-up logs many other lines,
  // and the filter leaves "hook on" as the first to compare.
  EXPECT_EQ(
      Run("press A\ntick 20\nrelease A\ntick 2\nexpect-log hook on\nexpect-log keybd 0x41 0x00 0\n"
          "expect-log keybd 0x41 0x00 2\nclose\n"),
      0);
  EXPECT_EQ(ScenarioExpectFailures(), 0) << errors_;
  // The close at the end adds "hook off" after the run was judged. Its priority and window lines
  // are filtered out.
  EXPECT_EQ(ScenarioLogText(), "hook on\nkeybd 0x41 0x00 0\nkeybd 0x41 0x00 2\nhook off\n");
  EXPECT_FALSE(ScenarioSetLogFilter("mouse,nothing"));  // an unknown kind changes nothing
  EXPECT_EQ(ScenarioLogText(), "hook on\nkeybd 0x41 0x00 0\nkeybd 0x41 0x00 2\nhook off\n");
  // Besides testing the word, this takes the filter off again, which would otherwise stay on for
  // later tests.
  ASSERT_TRUE(ScenarioSetLogFilter("all"));
  EXPECT_EQ(ScenarioLogText(), SimLogText());
}

}  // namespace
