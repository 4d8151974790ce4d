// Faults of the input sources, with the whole program running: a keyboard
// hook the system refuses, a serial port that vanishes in the middle of a
// stream and comes back, and a failed read.
#include "shell_fixture.h"

#include "engine/engine.h"
#include "input/input.h"
#include "platform/platform.h"

namespace {

constexpr const char* kHookBox =
    "box \"Windows XP preferred.\" \"Failed to install QWERTY Keyboard Hook.\\nOnly COM port "
    "input can be used.\"";
constexpr const char* kReadBox = "box \"COM test\" \"Port read error!\"";

// Key codes of the infrared keyboard for the letters of `word`, each with
// its all-keys-up.
std::vector<uint8_t> Codes(const std::string& word) {
  std::vector<uint8_t> out;
  for (char c : word) {
    out.push_back(static_cast<uint8_t>(c - 'a' + 1));
    out.push_back(253);
  }
  return out;
}

void Send(const std::vector<uint8_t>& bytes) { SimSerialBytes(bytes.data(), bytes.size()); }

// Main-loop passes until the port reports nothing waiting; returns what the
// passes returned.
std::vector<int32_t> Drain() {
  std::vector<int32_t> results;
  for (int i = 0; i < 1000; ++i) {
    int32_t r = MainLoopSerialPass();
    results.push_back(r);
    if (r == 0) break;
  }
  return results;
}

std::string Text() { return SimTypedText(SimLayout::FIN); }

class InputFaults : public ShellTest {
 protected:
  void TearDown() override {
    ClosePort();
    ShellTest::TearDown();
  }
};

TEST_F(InputFaults, HookRefusedAtStartIsReportedOnceAndSerialInputStillTypes) {
  SimFailHookInstall(true);
  ASSERT_EQ(ShellCreate(), 0);
  EXPECT_EQ(HookFailed, 1);
  // The PC keys reach the application untouched.
  SimUserKey(kWmKeyDown, 'F');
  SimUserKey(kWmKeyUp, 'F');
  EXPECT_EQ(Text(), "f");
  // The keyboard-mode commands do not try again, even once the system would
  // take the hook.
  SimFailHookInstall(false);
  ShellCommand(1039);
  ShellCommand(1041);
  // Serial input works: the outputs around each code leave the hook alone.
  ShellCommand(1031);
  Send(Codes("hi"));
  Drain();
  ShellCommand(1039);
  for (int i = 0; i < 300; ++i) ShellTick();
  EXPECT_EQ(Text(), "fhi");
  EXPECT_FALSE(SimHookInstalled());
  EXPECT_EQ(LogCount("hook failed"), 1u);
  EXPECT_EQ(LogCount(kHookBox), 1u);
}

TEST_F(InputFaults, PortVanishingMidStreamLosesNothingOnceItIsBack) {
  ASSERT_EQ(ShellCreate(), 0);
  ShellCommand(1031);
  Send(Codes("he"));
  EXPECT_EQ(Drain().back(), 0);
  EXPECT_EQ(Text(), "he");

  // Gone: every pass finds nothing, quietly, and sleeps its 10 ms.
  SimSerialVanish(true);
  Send(Codes("llo"));
  const size_t boxes = SimBoxCount();
  const uint32_t slept = SimSleptMs();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(MainLoopSerialPass(), 0);
  EXPECT_EQ(SimSleptMs(), slept + 50);
  EXPECT_EQ(SimBoxCount(), boxes);
  EXPECT_EQ(Text(), "he");

  // Back: the waiting bytes are read, the word completes.
  SimSerialVanish(false);
  Drain();
  EXPECT_EQ(Text(), "hello");
}

// At rest the serial loop sleeps until the port's next byte or a message
// instead of in 10 ms steps; what comes is typed as before, and a port that
// goes away is noticed and polled every 10 ms until it is back.
TEST_F(InputFaults, SerialLoopAtRestWaitsForTheNextByteAndStillNoticesALostPort) {
  ASSERT_EQ(ShellCreate(), 0);
  ShellCommand(1031);
  for (int i = 0; i < 300; ++i) ShellTick();
  Drain();
  EXPECT_FALSE(SimTimerRunning());
  const uint32_t slept = SimSleptMs();
  const size_t waits = SimSerialWaits();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(MainLoopSerialPass(), 0);
  EXPECT_EQ(SimSleptMs(), slept);
  EXPECT_EQ(SimSerialWaits(), waits + 5);

  // bytes that came during a wait: one a pass, then the wait again
  Send(Codes("hi"));
  EXPECT_EQ(Drain(), (std::vector<int32_t>{2, 2, 2, 2, 0}));
  EXPECT_EQ(Text(), "hi");
  EXPECT_EQ(SimSerialWaits(), waits + 6);

  // gone: noticed by the pass after it, which polls rather than waits
  SimSerialVanish(true);
  EXPECT_EQ(MainLoopSerialPass(), 0);
  EXPECT_TRUE(SerialPortLost());
  EXPECT_EQ(SimTrayPicture(), kTrayNoInput);
  EXPECT_EQ(SimSleptMs(), slept + 10);
  EXPECT_EQ(SimSerialWaits(), waits + 6);

  // back: the next pass sees it answer and waits for its bytes again
  SimSerialVanish(false);
  EXPECT_EQ(MainLoopSerialPass(), 0);
  EXPECT_FALSE(SerialPortLost());
  EXPECT_EQ(SimTrayPicture(), kTrayChordsOn);
  EXPECT_EQ(SimSerialWaits(), waits + 7);
  Send(Codes("s"));
  Drain();
  EXPECT_EQ(Text(), "his");
}

TEST_F(InputFaults, ReadErrorLosesOnlyItsByteAndTheLoopGoesOnAtOnce) {
  ASSERT_EQ(ShellCreate(), 0);
  ShellCommand(1031);
  Send(Codes("hello"));
  EXPECT_EQ(MainLoopSerialPass(), 2);
  EXPECT_EQ(MainLoopSerialPass(), 2);
  SimClearLog();
  SimFailSerialReadOnce();
  const uint32_t slept = SimSleptMs();
  EXPECT_EQ(MainLoopSerialPass(), 1);  // the code of e is lost
  EXPECT_EQ(SimSleptMs(), slept);      // no sleep after an error
  EXPECT_EQ(LogCount(kReadBox), 1u);
  const std::vector<int32_t> rest = Drain();
  EXPECT_EQ(rest.size(), 8u);  // seven bytes, then nothing waiting
  EXPECT_EQ(Text(), "hllo");
  EXPECT_EQ(LogCount(kReadBox), 1u);
}

}  // namespace
