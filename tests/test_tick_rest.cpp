// The tick timer rests when nothing needs time and starts again at the
// first thing that does: how many ticks it runs after each kind of work,
// and that a chord typed after a rest types as one typed with the timer on.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine_fixture.h"
#include "learn/learn.h"
#include "platform/vkeys.h"
#include "shell/learnwin.h"
#include "shell/ownwin.h"

namespace {

// The program with its timer started as window creation starts it, the
// hook in, and the watchdog's two seconds after the hook's placement over.
class TickRest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    InstallHook();
    StartTicks(10);
    RunWhileTicking(1000);
    SimClearLog();
  }
  // Runs timer ticks while the timer runs, at most `limit`; returns how
  // many ran.
  static int RunWhileTicking(int limit) {
    int n = 0;
    while (SimTimerRunning() && n < limit) {
      ShellTick();
      ++n;
    }
    return n;
  }
};

struct RestCase {
  const char* name;
  std::function<void()> work;
  int ticks;  // the timer's ticks until it rests again
};

const RestCase kCases[] = {
    // a key held: it runs for good
    {"a chord key held", [] { gKeyPressStep(0); }, 1000},
    {"the demonstration lets its keys go after two ticks", [] { gKeymime(); }, 2 + 200},
    {"a Simple mode chord needs no all-keys-up code",
     [] {
       SimpleMode = 1;
       gKeyPressStep(0);
       gKeyReleaseStep(0);
     },
     200},  // its keystrokes passed the hook: the watchdog's two checks
};

class TickRestCases : public TickRest, public ::testing::WithParamInterface<RestCase> {};

}  // namespace

TEST_F(TickRest, RestsAtIdleAndNothingTicks) {
  EXPECT_FALSE(SimTimerRunning());
  EXPECT_FALSE(gTickNeeded());
}

TEST_F(TickRest, HeldKeyKeepsItRunningAndTheChordTypesAsWithTheTimerOn) {
  gKeyPressStep(0);
  EXPECT_TRUE(SimTimerRunning());
  for (int i = 0; i < 20; ++i) ShellTick();
  EXPECT_TRUE(SimTimerRunning());
  gKeyReleaseStep(0);
  ShellTick();  // the evaluation, the all-keys-up code: the stretch is over
  EXPECT_EQ(Text(), "a");
  // its keystrokes passed the hook: the watchdog's two checks follow
  EXPECT_EQ(RunWhileTicking(1000), 200);
  EXPECT_EQ(LogLines("timer"), (std::vector<std::string>{"timer 10", "timer stop"}));
}

TEST_F(TickRest, QuickwordPairWaitsForItsAllKeysUpCode) {
  gKeyPressStep(0);
  for (int i = 0; i < 20; ++i) ShellTick();
  gKeyPressStep(3);
  for (int i = 0; i < 12; ++i) ShellTick();
  gKeyReleaseStep(3);
  ShellTick();
  EXPECT_TRUE(SimTimerRunning());  // A is still down
  gKeyReleaseStep(0);
  ShellTick();
  EXPECT_FALSE(Text().empty());
  EXPECT_EQ(RunWhileTicking(1000), 200);
}

TEST_F(TickRest, HookEventKeepsTheWatchdogTickingForTwoChecks) {
  SimUserKey(kWmKeyDown, 'Q');  // not a chord key: passes, but the hook saw it
  SimUserKey(kWmKeyUp, 'Q');
  EXPECT_TRUE(SimTimerRunning());
  EXPECT_EQ(RunWhileTicking(1000), 200);
}

TEST_F(TickRest, HintLineKeepsItRunningUntilItCloses) {
  HintLineTicks = kHintLineTicks;
  WakeShellTick();
  EXPECT_EQ(RunWhileTicking(5000), kHintLineTicks);
  EXPECT_EQ(HintLineTicks, 0);
}

TEST_F(TickRest, OpenLookupLetsItRestAndFollowsWhatChangesMeanwhile) {
  ShellCommand(kCmdLookup);
  SimLearnTypeText(kLookupWindow, "1");
  RunWhileTicking(1000);
  EXPECT_FALSE(SimTimerRunning());
  // A key set chosen while the timer rests: the answers name its keys at
  // the next tick.
  ShellCommand(IDM_USER_FULL);
  EXPECT_TRUE(SimTimerRunning());
  ShellTick();
  EXPECT_NE(SimLearnPanel(kLookupWindow).find("1 (A, keys T)"), std::string::npos)
      << SimLearnPanel(kLookupWindow);
  RunWhileTicking(1000);
  EXPECT_FALSE(SimTimerRunning());
  // New user keys saved in the keys window, with the user key set in use
  // already (no key-set command): the answers follow them too.
  ShellCommand(kCmdUserKeys);
  for (const uint32_t vk : {0x57u, 0x45u, 0x49u, 0x4Fu, 0x50u, 0x51u}) {  // W E I O P Q
    SimUserKey(kWmKeyDown, vk);
    SimUserKey(kWmKeyUp, vk);
  }
  RunWhileTicking(1000);
  ASSERT_FALSE(SimTimerRunning());
  ASSERT_TRUE(SimLearnClick(kKeysWindow, "Save"));
  RunWhileTicking(1000);
  EXPECT_NE(SimLearnPanel(kLookupWindow).find("1 (A, keys W)"), std::string::npos)
      << SimLearnPanel(kLookupWindow);
  EXPECT_FALSE(SimTimerRunning());
}

TEST_F(TickRest, SpeedTestTicksOnlyWhileItsMinuteRuns) {
  ShellCommand(kCmdSpeedTest);
  ASSERT_TRUE(SimLearnWindowOpen(kSpeedWindow));
  // Open, the minute not started: nothing counts.
  RunWhileTicking(1000);
  EXPECT_FALSE(SimTimerRunning());
  // The first character starts the minute; the clock counts it to the end
  // with no more typing, then the timer rests with the result shown.
  SimLearnTypeText(kSpeedWindow, "x");
  int ticks = 0;
  while (SimTimerRunning() && ticks < 10000) {
    SimAdvanceMs(10);
    ShellTick();
    ++ticks;
  }
  EXPECT_GE(ticks, 6000);
  EXPECT_LE(ticks, 6000 + 2 * kWatchdogPeriodTicks);
  EXPECT_NE(SimLearnPanel(kSpeedWindow).find("Time!"), std::string::npos)
      << SimLearnPanel(kSpeedWindow);
}

TEST_P(TickRestCases, RunsAsLongAsTheWorkNeeds) {
  const RestCase& c = GetParam();
  c.work();
  EXPECT_TRUE(SimTimerRunning());
  EXPECT_EQ(RunWhileTicking(1000), c.ticks);
}

INSTANTIATE_TEST_SUITE_P(Cases, TickRestCases, ::testing::ValuesIn(kCases), CaseName());
