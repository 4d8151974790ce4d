// The program's own output is never read back by its keyboard hook, also
// when one output nests another: an English word chord typed among other
// codes of the same stretch, all in one batch with the hook in place.
#include "shell_fixture.h"

#include "engine/engine.h"
#include "input/input.h"
#include "platform/platform.h"

namespace {

using OutputFaults = ShellTest;

TEST_F(OutputFaults, WordChordInsideAStretchOfThreeIsNotReadBackByTheHook) {
  ASSERT_EQ(ShellCreate(), 0);
  ShellCommand(1051);  // US/UK layout, English: word chords
  for (int i = 0; i < 3; ++i) ShellTick();
  ASSERT_EQ(QuickwordData, 2);
  // A stretch of three codes before all keys are up: the word "the ", then
  // f and c, typed one after another.
  SimClearLog();
  const size_t calls = SimCounts().injections;
  for (int32_t code : {29, 6, 3, 253}) gCheckInput(code);
  // f is chord key A and c an off-switch key of key set 1: had the hook read
  // the program's keys, it would have swallowed the f and switched chord
  // input off at the c.
  EXPECT_EQ(SimTypedText(SimLayout::US), "the fc");
  EXPECT_EQ(VexaON, 1);
  EXPECT_EQ(Adown, 0);
  EXPECT_TRUE(SimHookInstalled());
  EXPECT_EQ(LogCount("hook off"), 0u);
  // The three codes go out together when the third arrives.
  EXPECT_EQ(SimCounts().injections - calls, 1u);
}

}  // namespace
