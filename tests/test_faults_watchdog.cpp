// The hook watchdog on the simulated system: a hook that the system drops
// without notice is put back within about a second of lost input, and no
// reinstall happens while the user is idle, while the program itself types,
// in serial mode or after a failed installation.
#include "shell_fixture.h"

#include "engine/engine.h"
#include "input/input.h"
#include "platform/platform.h"

namespace {

// PC keys F D S / J K L of key set 1, chord keys A to F.
constexpr int kChordA = 1;   // types a
constexpr int kChordG = 24;  // D + E: types g
constexpr const char* kHookBox =
    "box \"Windows XP preferred.\" \"Failed to install QWERTY Keyboard Hook.\\nOnly COM port "
    "input can be used.\"";

class Watchdog : public ShellTest {
 protected:
  // The program as window creation leaves it, the clock at `startMs`.
  void Start(uint32_t startMs = 0) {
    SimSetNowMs(startMs);
    ASSERT_EQ(ShellCreate(), 0);
    Ticks(2);
  }
  void TearDown() override {
    ClosePort();
    ShellTest::TearDown();
  }

  // Ticks at their 10 ms period.
  static void Ticks(int n) {
    for (int i = 0; i < n; ++i) {
      SimAdvanceMs(10);
      ShellTick();
    }
  }
  static void Chord(int mask, int hold = 12) {
    ChordKeys(kWmKeyDown, mask);
    Ticks(hold);
    ChordKeys(kWmKeyUp, mask);
    Ticks(3);
  }
  static std::string Text() { return SimTypedText(SimLayout::FIN); }
  // The user types Q once a second, `n` times.
  static void QEverySecond(int n) {
    for (int i = 0; i < n; ++i) {
      SimUserKey(kWmKeyDown, 'Q');
      SimUserKey(kWmKeyUp, 'Q');
      Ticks(100);
    }
  }
};

TEST_F(Watchdog, DroppedHookIsPutBackWithinASecondAndChordsWorkAgain) {
  // Also across the wrap of the millisecond clock.
  for (uint32_t startMs : {0u, 0xFFFFF000u}) {
    SCOPED_TRACE(startMs);
    ResetProgram();
    Start(startMs);
    Chord(kChordA);
    EXPECT_EQ(Text(), "a");

    Ticks(50);
    SimRemoveHookSilently();
    // The chord keys now reach the application as letters: the chord is lost.
    Chord(kChordG);
    EXPECT_EQ(Text(), "ajk");
    EXPECT_EQ(MouseHook, 1);  // the program does not know

    int ticks = 0;
    while (!SimHookInstalled() && ticks < 300) {
      Ticks(1);
      ++ticks;
    }
    EXPECT_TRUE(SimHookInstalled());
    EXPECT_LE(ticks, 100);
    EXPECT_EQ(WatchdogRestarts, 1u);
    EXPECT_EQ(SimBoxCount(), 1u);  // only the first-run box of the settings

    Chord(kChordG);
    Chord(kChordA);
    EXPECT_EQ(Text(), "ajkga");
    // It stays in: nothing was lost since.
    Ticks(500);
    EXPECT_EQ(WatchdogRestarts, 1u);
  }
}

TEST_F(Watchdog, HookDroppedAfterARestIsPutBackAtTheNextKeyItMissed) {
  // The tick timer rests while nothing needs time, so a hook that the
  // system takes out at the first key after a rest (a callback held up,
  // say, as the computer wakes from sleep) is not seen by any tick. The
  // system's own record of the key it let go on starts the checks.
  Start();
  Chord(kChordA);
  EXPECT_EQ(Text(), "a");
  // Idle: the timer stops after the watchdog's two checks.
  int idle = 0;
  while (SimTimerRunning() && idle < 1000) {
    Ticks(1);
    ++idle;
  }
  ASSERT_FALSE(SimTimerRunning());
  SimAdvanceMs(60000);

  SimRemoveHookSilently();
  // The chord keys reach the application as letters: that chord is lost.
  ChordKeys(kWmKeyDown, kChordG);
  ChordKeys(kWmKeyUp, kChordG);
  EXPECT_EQ(Text(), "ajk");
  int ticks = 0;
  while (!SimHookInstalled() && ticks < 300) {
    SimAdvanceMs(10);
    if (SimTimerRunning()) ShellTick();
    ++ticks;
  }
  EXPECT_TRUE(SimHookInstalled());
  EXPECT_LE(ticks, 100);
  EXPECT_EQ(WatchdogRestarts, 1u);
  Chord(kChordA);
  EXPECT_EQ(Text(), "ajka");
}

TEST_F(Watchdog, MouseOnlyUserLetsTheTimerRestAfterItsReinstalls) {
  // Before raw input has given a key, the system's signal counts the
  // mouse: moving it causes reinstalls. Once it stops, the timer rests two
  // checks after the last one (which the next check may still make for the
  // last move), as after any placement of the hook.
  Start();
  for (int i = 0; i < 300; ++i) {
    SimUserMouse();
    SimAdvanceMs(10);
    if (SimTimerRunning()) ShellTick();
  }
  EXPECT_GE(WatchdogRestarts, 1u);
  int ticks = 0;
  while (SimTimerRunning() && ticks < 1000) {
    Ticks(1);
    ++ticks;
  }
  EXPECT_FALSE(SimTimerRunning());
  EXPECT_LE(ticks, 3 * kWatchdogPeriodTicks);
  // A hook lost meanwhile is found at the next key all the same.
  SimRemoveHookSilently();
  ChordKeys(kWmKeyDown, kChordA);
  ChordKeys(kWmKeyUp, kChordA);
  for (int i = 0; i < 300 && !SimHookInstalled(); ++i) {
    SimAdvanceMs(10);
    if (SimTimerRunning()) ShellTick();
  }
  EXPECT_TRUE(SimHookInstalled());
}

TEST_F(Watchdog, NoReinstallWhileTheHookSeesEverything) {
  Start();
  // Idle for a minute.
  Ticks(6000);
  // The user types chords and other keys (the off switch and Esc).
  for (int i = 0; i < 20; ++i) Chord(kChordA);
  SimUserKey(kWmKeyDown, 'X');
  SimUserKey(kWmKeyUp, 'X');
  Ticks(150);
  SimUserKey(kWmKeyDown, 27);
  SimUserKey(kWmKeyUp, 27);
  // The program types for seconds on end: a held chord repeats its letter,
  // and the typing demonstration injects keys with the hook in place.
  Chord(kChordA, 400);
  ShellCommand(1089);
  Ticks(300);
  EXPECT_GT(Text().size(), 40u);
  EXPECT_EQ(WatchdogRestarts, 0u);
  EXPECT_TRUE(SimHookInstalled());
}

TEST_F(Watchdog, NoReinstallInSerialModeOrAfterAFailedInstallation) {
  // Serial mode: the hook is out on purpose, keys typed meanwhile pass.
  Start();
  ShellCommand(1031);
  SimClearLog();
  QEverySecond(10);
  EXPECT_EQ(WatchdogRestarts, 0u);
  EXPECT_EQ(LogCount("hook on"), 0u);

  // The installation failed at start-up: it is never tried again.
  ResetProgram();
  SimFailHookInstall(true);
  Start();
  QEverySecond(10);
  EXPECT_EQ(WatchdogRestarts, 0u);
  EXPECT_EQ(LogCount("hook failed"), 1u);
  EXPECT_EQ(LogCount(kHookBox), 1u);
}

TEST_F(Watchdog, ReinstallThatIsRefusedCountsAsAFailedInstallation) {
  Start();
  Ticks(50);
  SimRemoveHookSilently();
  SimFailHookInstall(true);
  Chord(kChordA);
  Ticks(100);
  EXPECT_EQ(WatchdogRestarts, 1u);
  EXPECT_EQ(HookFailed, 1);
  EXPECT_EQ(MouseHook, 0);
  EXPECT_EQ(LogCount(kHookBox), 1u);
  // The system would take it now, but a failed installation is final.
  SimFailHookInstall(false);
  for (int i = 0; i < 5; ++i) {
    Chord(kChordA);
    Ticks(100);
  }
  EXPECT_FALSE(SimHookInstalled());
  EXPECT_EQ(LogCount("hook failed"), 1u);
  EXPECT_EQ(LogCount(kHookBox), 1u);
  EXPECT_EQ(WatchdogRestarts, 1u);

  // Serial input still types.
  ShellCommand(1031);
  const uint8_t bytes[] = {1, 253};
  SimSerialBytes(bytes, 2);
  while (MainLoopSerialPass() != 0) {
  }
  EXPECT_EQ(Text().substr(Text().size() - 1), "a");
}

TEST_F(Watchdog, MouseMovementCausesFewReinstallsAndNoneWithAKeyboardSignal) {
  // The system's signal counts the mouse (GetLastInputInfo): a user who
  // only moves the mouse causes a few harmless reinstalls, each wait twice
  // the one before.
  Start();
  for (int i = 0; i < 6000; ++i) {
    SimUserMouse();
    Ticks(1);
  }
  // At 1, 2, 4, 8, 16, 32 and 48 seconds, then one each 16 seconds.
  EXPECT_EQ(WatchdogRestarts, 7u);
  for (int i = 0; i < 6000; ++i) {
    SimUserMouse();
    Ticks(1);
  }
  EXPECT_EQ(WatchdogRestarts, 11u);
  EXPECT_TRUE(SimHookInstalled());
  // A key the hook sees ends the back-off: a real loss is found at once.
  Chord(kChordA);
  Ticks(50);
  const uint32_t before = WatchdogRestarts;
  SimRemoveHookSilently();
  Chord(kChordA);
  Ticks(100);
  EXPECT_EQ(WatchdogRestarts, before + 1);
  EXPECT_TRUE(SimHookInstalled());

  // A keyboard-only signal (raw input) does not see the mouse at all.
  ResetProgram();
  SimLastInputKeyboardOnly(true);
  Start();
  for (int i = 0; i < 6000; ++i) {
    SimUserMouse();
    Ticks(1);
  }
  EXPECT_EQ(WatchdogRestarts, 0u);
}

}  // namespace
