// The program's own output never reaches its keyboard hook, also when one
// output nests another: an English word chord typed among other codes of
// the same stretch leaves the hook out until the whole stretch is typed.
#include "shell_fixture.h"

#include "engine/engine.h"
#include "input/input.h"
#include "platform/platform.h"

namespace {

using OutputFaults = ShellTest;

TEST_F(OutputFaults, WordChordInsideAStretchOfThreeLeavesTheHookOut) {
  ASSERT_EQ(ShellCreate(), 0);
  ShellCommand(1051);  // US/UK layout, English: word chords
  for (int i = 0; i < 3; ++i) gTick();
  ASSERT_EQ(QuickwordData, 2);
  // A stretch of three codes before all keys are up: the word "the ", then
  // f and c, typed one after another.
  for (int32_t code : {29, 6, 3, 253}) gCheckInput(code);
  // f is chord key A and c an off-switch key of key set 1: had the hook been
  // put back after the word, it would have swallowed the f and switched
  // chord input off at the c.
  EXPECT_EQ(SimTypedText(SimLayout::US), "the fc");
  EXPECT_EQ(VexaON, 1);
  EXPECT_EQ(Adown, 0);
  EXPECT_TRUE(SimHookInstalled());
  // No key of the program's went out while the hook was in.
  bool in = true;
  std::vector<std::string> seen;
  for (size_t i = 0; i < SimLogSize(); ++i) {
    const std::string l = SimLogLine(i);
    if (l == "hook on") in = true;
    if (l == "hook off") in = false;
    if (in && l.rfind("keybd ", 0) == 0) seen.push_back(l);
  }
  EXPECT_TRUE(seen.empty()) << testing::PrintToString(seen);
}

}  // namespace
