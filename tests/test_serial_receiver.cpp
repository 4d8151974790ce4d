// The serial receiver of the infrared keyboard: key-code mode, chord-state
// mode and mouse packets, read through the port one byte at a time.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "fixture.h"
#include "input/input.h"
#include "output/output.h"
#include "platform/platform.h"
#include "platform/sim/sim.h"
#include "shell/shell.h"
#include "tables/tables.h"

namespace {

class SerialReceiver : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramWithTables();
    ComMode = 1;
    std::strcpy(pcCommPort, "COM1");
    ASSERT_EQ(OpenPort(), 0);
    Ticks(2);  // the start-up 253: the sequencer waits for a stretch
    SimClearLog();
  }

  // Bytes arrive at the port and are read as the main loop reads them.
  static void Feed(std::initializer_list<int> bytes) {
    for (int b : bytes) {
      uint8_t byte = static_cast<uint8_t>(b);
      SimSerialBytes(&byte, 1);
    }
    while (CheckCom() == 2) {
    }
  }
  static std::string Typed() { return SimTypedText(SimLayout::FIN); }
  static std::vector<std::string> MouseEvents() { return LogLines("mouse "); }
};

TEST_F(SerialReceiver, KeyCodesTypeThroughTheInterpreter) {
  Feed({1, 253});
  EXPECT_EQ(Typed(), "a");
  Feed({2, 253, 3, 253});
  EXPECT_EQ(Typed(), "abc");
}

TEST_F(SerialReceiver, ByteZeroNeverReachesTheInterpreter) {
  // A 0 held in the stretch would make the next code a two-code word.
  Feed({0, 1, 0, 253, 0});
  EXPECT_EQ(Typed(), "a");
}

TEST_F(SerialReceiver, KeyCodePlaneShiftIsTheKeyboardsOwn) {
  g123abc = 1;
  Feed({29, 253, 30, 253});  // 29 -> 92 ">", 30 stays "ö"
  EXPECT_EQ(Typed(), ">\xc3\xb6");
  g123abc = 0;
  gSYMB = 1;
  Feed({31, 253});  // 31 -> 94 ":" (and SYMB ends after the key)
  EXPECT_EQ(Typed(), ">\xc3\xb6:");
  g123abc = 1;
  gSYMB = 1;
  Feed({1, 253});  // 1 -> 64 "1", not shifted twice
  EXPECT_EQ(Typed(), ">\xc3\xb6:1");
}

TEST_F(SerialReceiver, ChordStateReportsAreRecognisedByTheTick) {
  Feed({192});
  EXPECT_EQ(Chords2COM, 1);
  Feed({65});  // A down (bit 6 ignored)
  EXPECT_EQ(Adown, 1);
  Ticks(20);
  Feed({64});
  EXPECT_EQ(Adown, 0);
  EXPECT_EQ(AnyUp, 1);
  EXPECT_EQ(Typed(), "");
  Ticks(1);  // evaluates chord 1, then sends 253
  EXPECT_EQ(Typed(), "a");
  EXPECT_EQ(AKUsent, 1);
  // Chord-state mode stays on: a key-code byte is now a key state.
  Feed({5});  // A and C down
  Ticks(15);
  Feed({64});
  Ticks(1);
  EXPECT_EQ(Typed(), "au");
}

TEST_F(SerialReceiver, Byte192ReleasesKeysThatWereDown) {
  Feed({192, 65});
  Ticks(15);
  Feed({192});
  EXPECT_EQ(Adown, 0);
  EXPECT_EQ(AnyUp, 1);
  Ticks(1);
  EXPECT_EQ(Typed(), "a");
}

TEST_F(SerialReceiver, SecondAllUpBeforeTheTickCancelsTheRelease) {
  Feed({192, 65});
  Ticks(20);
  Feed({64, 64});
  EXPECT_EQ(AnyUp, 0);
  Ticks(3);
  EXPECT_EQ(Typed(), "");
}

TEST_F(SerialReceiver, CancelledReleaseDoesNotJoinTheNextChord) {
  Feed({192, 65});
  Ticks(20);
  Feed({64, 64});  // A's release is cancelled
  Ticks(2);
  Feed({72});  // D alone
  Ticks(12);
  Feed({64});
  Ticks(1);
  EXPECT_EQ(Typed(), "d");  // not A + D (Up) from A's old hold
}

TEST_F(SerialReceiver, TwoReleasesInOneReportAreOneEvaluation) {
  Feed({192, 67});
  Ticks(12);
  Feed({66});  // A up
  Feed({64});  // B up before the tick: both are judged together
  Ticks(1);
  EXPECT_EQ(Typed(), "o");  // A + B
}

TEST_F(SerialReceiver, RepeatedStateByteRestartsNoTimer) {
  Feed({192, 67});  // A and B down
  Ticks(10);
  Feed({67, 3});  // the same state again, also with bit 6 clear
  EXPECT_EQ(TimerA, 10);
  EXPECT_EQ(TimerB, 10);
  Feed({66});  // A released, B still down
  EXPECT_EQ(AnyUp, 1);
  EXPECT_EQ(KeyUpCode, gCharRef[2]);
  EXPECT_EQ(TimerB, 10);
}

TEST_F(SerialReceiver, ChordStateSwitchesSimpleModeOff) {
  SimpleMode = 1;
  Feed({192});
  EXPECT_EQ(SimpleMode, 0);
  EXPECT_EQ(SimStatus(2), "Input: COM1 Full mode");
  Feed({65});
  Ticks(12);
  Feed({64});
  Ticks(1);
  EXPECT_EQ(Typed(), "a");  // recognised by the tick as in the Full mode
}

TEST_F(SerialReceiver, MousePacketsInBothModes) {
  Feed({128, 1, 2, 3, 4, 255});
  EXPECT_EQ(MouseEvents(), std::vector<std::string>{"mouse 0x0003 1 -3 4"});
  EXPECT_EQ(MouseIRdata, 0);
  EXPECT_EQ(MouseData, 0);
  Feed({1, 253});  // the receiver is back to key codes
  EXPECT_EQ(Typed(), "a");

  SimClearLog();
  Feed({192, 128, 0, 2, 3, 4, 255});
  EXPECT_EQ(MouseEvents(), std::vector<std::string>{"mouse 0x0005 1 -3 4"});
  EXPECT_EQ(Adown + Bdown + Cdown + Ddown + Edown + Fdown, 0) << "packet bytes are not key states";
  EXPECT_EQ(MouseIRdata, 0);
}

// A 255 among the four data bytes ends the packet early: no mouse event, and
// the bytes after it are read as they come, in either mode, so the next chord
// is typed.
TEST_F(SerialReceiver, EarlyEndByteInAPacketAbandonsIt) {
  for (int at = 1; at <= 4; ++at) {
    SetUp();
    std::vector<int> packet = {128, 1, 2, 3, 4};
    packet.resize(static_cast<size_t>(at));  // the 255 comes as data byte number 'at'
    packet.push_back(255);
    for (int b : packet) Feed({b});
    EXPECT_EQ(MouseIRdata, 0) << at;
    EXPECT_EQ(MouseData, 0) << at;
    Feed({1, 253, 2, 253});
    EXPECT_EQ(Typed(), "ab") << at;
    EXPECT_TRUE(MouseEvents().empty()) << at;
  }

  // Chord-state mode: the state bytes after the early end are key states.
  Feed({192, 128, 0, 255, 65});
  EXPECT_EQ(Adown, 1);
  Ticks(12);
  Feed({64});
  Ticks(1);
  EXPECT_EQ(Typed(), "aba");

  // A whole packet afterwards is decoded as before.
  Feed({128, 0, 30, 10, 0, 255});
  EXPECT_EQ(MouseEvents(), std::vector<std::string>{"mouse 0x0001 30 -10 0"});
  EXPECT_EQ(MouseData, 0);
}

}  // namespace
