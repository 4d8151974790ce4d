// The input mode and the auto-repeat delay that comes with it: an Input
// command and a settings file holding the same mode give the same delay,
// and a mix that only a hand-edited file holds keeps the delay there is.
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "input/input.h"
#include "shell_fixture.h"

namespace {

struct ModeCase {
  const char* name;
  int32_t command;  // the Input command of the mode, 0 for none
  int32_t set;
  uint8_t simple, qwerty, test;
  int32_t delay;  // ticks from the first output to the first repeat
};

const ModeCase kModes[] = {
    {"QWERTY Full", 1039, 1, 0, 0, 0, AutoRptDelayF},
    {"QWERTY Simple", 1040, 1, 1, 0, 0, AutoRptDelayS},
    {"NumPad 789 123 Full", 1041, 5, 0, 0, 0, AutoRptDelayF},
    {"NumPad 014 Full", 1043, 7, 0, 0, 0, AutoRptDelayF},
    {"user keys Full", 1044, 9, 0, 0, 0, AutoRptDelayF},
    {"chord-enhanced QWERTY", 1045, 1, 0, 1, 0, AutoRptDelayF},
    {"user keys Simple", 1046, 9, 1, 1, 0, AutoRptDelayF},
    {"user keys Simple TEST", 1047, 9, 1, 1, 1, AutoRptDelayF},
    // only a settings file chooses these
    {"NumPad Simple from a file", 0, 5, 1, 0, 0, AutoRptDelayS},
    {"key set 3 Full from a file keeps the built-in delay", 0, 3, 0, 0, 0, 70},
};

class InputMode : public ShellTest, public ::testing::WithParamInterface<ModeCase> {};

}  // namespace

TEST_P(InputMode, CommandAndSettingsFileGiveTheSameRepeatDelay) {
  const ModeCase& c = GetParam();
  if (c.command) {
    ShellCommand(c.command);
    EXPECT_EQ(QwertySet, c.set);
    EXPECT_EQ(SimpleMode, c.simple);
    EXPECT_EQ(QwertyMode, c.qwerty);
    EXPECT_EQ(TestMode, c.test);
    EXPECT_EQ(AutoRptDelay, c.delay) << "after the command";
  }
  // The same mode as a settings file holds it.
  ResetProgram();
  SetSavedInputMode(c.set, c.simple, c.qwerty, c.test, 0);
  char text[1024];
  const size_t n = gFormatParams(text, sizeof text);
  ASSERT_GT(n, 0u);
  ResetProgram();
  gReadParamsText(text, n);
  EXPECT_EQ(QwertySet, c.set);
  EXPECT_EQ(AutoRptDelay, c.delay) << "after reading " << text;
}

INSTANTIATE_TEST_SUITE_P(Cases, InputMode, ::testing::ValuesIn(kModes), CaseName());

// Serial input from a settings file takes no key set's delay: the port's
// chords repeat after the built-in one.
TEST_F(ShellTest, SerialInputFromTheSettingsFileKeepsTheBuiltInDelay) {
  ResetProgram();
  SetSavedInputMode(1, 1, 0, 0, 1);
  char text[1024];
  const size_t n = gFormatParams(text, sizeof text);
  ResetProgram();
  gReadParamsText(text, n);
  EXPECT_EQ(ComMode, 1);
  EXPECT_EQ(AutoRptDelay, 70);
}
