// Opening, configuring and polling the serial port: every failure shows its
// box and leaves the status the user sees; unsafe port names never open.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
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

const char* const kCannotOpen =
    "box \"COM3\" \"THIS PORT CANNOT BE OPENED !\\n\\nIt may be used by an other application.\"";

class SerialPort : public ::testing::Test {
 protected:
  void SetUp() override { Fresh(); }
  static void Fresh() { ResetProgramWithTables(); }
  static int32_t Open(const char* name) {
    ComMode = 1;
    std::snprintf(pcCommPort, sizeof pcCommPort, "%s", name);
    return OpenPort();
  }
};

TEST_F(SerialPort, OpenWritesTheLineSettingsAndTimeouts) {
  EXPECT_EQ(Open("COM3"), 0);
  EXPECT_EQ(LogLines("serial "),
            (std::vector<std::string>{"serial open COM3", "serial timeouts 1 100 1000 0 0",
                                      "serial state 9600 8 0 0 1 1 1"}));
  EXPECT_TRUE(LogLines("box ").empty());
  EXPECT_STREQ(PortNum, "COM3");
  EXPECT_TRUE(PlatSerialIsOpen());
}

TEST_F(SerialPort, OpenSwitchesTheMouseModeOffAndDoesNothingWithoutComMode) {
  gMouseMode = 1;
  ComMode = 0;
  EXPECT_EQ(OpenPort(), 0);
  EXPECT_EQ(gMouseMode, 0);
  EXPECT_TRUE(LogLines("serial ").empty());
}

// Leaving the mouse mode by opening a port lets go of the Shift and Ctrl it
// held: the codes from the port are typed without them.
TEST_F(SerialPort, OpenReleasesTheMouseModifiers) {
  gMouseMode = 1;
  gMouseShiftON();
  gMouseCtrlON();
  ASSERT_TRUE(SimKeyHeld(0x10));
  ASSERT_TRUE(SimKeyHeld(0xA2));
  EXPECT_EQ(Open("COM2"), 0);
  EXPECT_FALSE(SimKeyHeld(0x10));
  EXPECT_FALSE(SimKeyHeld(0xA2));
  EXPECT_EQ(gMouseSHIFT + gMouseCtrl + gMouseAlt, 0);
  SimClearLog();
  uint8_t bytes[] = {1, 253};
  SimSerialBytes(bytes, 2);
  while (CheckCom() == 2) {
  }
  EXPECT_EQ(SimTypedText(SimLayout::US), "a");
}

TEST_F(SerialPort, EveryOpenFailureShowsItsBoxAndStatus) {
  struct Case {
    const char* what;
    std::function<void()> fault;
    int32_t status;
    const char* box;      // nullptr: no box
    const char* portNum;  // PortNum afterwards
    bool open;            // the port stays open
  } cases[] = {
      {"open fails", [] { SimFailSerialOpen(true); }, 1, kCannotOpen, "No input selected!", false},
      {"no such device",
       [] {
         SimSetSerialDevices({"COM1", "COM2"});
       },
       1, kCannotOpen, "No input selected!", false},
      {"settings unreadable", [] { SimFailSerialGetState(true); }, 2,
       "box \"COM3\" \"GetCommState failed with error 2\"", "COM1", true},
      {"time-outs refused", [] { SimFailSerialTimeouts(true); }, 0,
       "box \"COM3\" \"SetCommTimeouts failed.\"", "COM3", true},
      {"settings refused", [] { SimFailSerialSetState(true); }, 3,
       "box \"COM3\" \"SetCommState failed with error 3\"", "No input selected!", true},
      {"all well", [] {}, 0, nullptr, "COM3", true},
  };
  for (const auto& c : cases) {
    // OpenPort itself: status, box and PortNum.
    Fresh();
    c.fault();
    EXPECT_EQ(Open("COM3"), c.status) << c.what;
    std::vector<std::string> boxes = LogLines("box ");
    if (c.box)
      EXPECT_EQ(boxes, std::vector<std::string>{c.box}) << c.what;
    else
      EXPECT_TRUE(boxes.empty()) << c.what;
    EXPECT_STREQ(PortNum, c.portNum) << c.what;
    EXPECT_EQ(PlatSerialIsOpen(), c.open) << c.what;

    // The COM3 command: the same box, and status part 2 tells the outcome.
    Fresh();
    c.fault();
    ShellCommand(1033);
    EXPECT_EQ(LogLines("box "), boxes) << c.what;
    EXPECT_EQ(SimStatus(2), std::string("Input: ") + c.portNum + " Full mode") << c.what;
    EXPECT_EQ(ComMode, 1) << c.what;
  }
}

TEST_F(SerialPort, PollingFailuresAndReads) {
  // Nothing waiting: 0, no box.
  ASSERT_EQ(Open("COM1"), 0);
  SimClearLog();
  EXPECT_EQ(CheckCom(), 0);

  // A read error: its box, the byte is lost, the next byte is read.
  const uint8_t bytes[] = {1, 253};
  SimSerialBytes(bytes, 2);
  SimFailSerialReadOnce();
  EXPECT_EQ(CheckCom(), 1);
  EXPECT_EQ(LogLines("box "), std::vector<std::string>{"box \"COM test\" \"Port read error!\""});
  EXPECT_EQ(SimSerialPending(), 1u);
  EXPECT_EQ(CheckCom(), 2);
  EXPECT_EQ(SimSerialPending(), 0u);

  // A port that vanished: 0 quietly, the bytes stay unread.
  SimSerialBytes(bytes, 2);
  SimSerialVanish(true);
  SimClearLog();
  EXPECT_EQ(CheckCom(), 0);
  EXPECT_TRUE(LogLines("box ").empty());
  SimSerialVanish(false);
  EXPECT_EQ(CheckCom(), 2);

  // A port that failed to open: polling finds nothing.
  Fresh();
  SimFailSerialOpen(true);
  Open("COM2");
  SimSerialBytes(bytes, 2);
  SimClearLog();
  EXPECT_EQ(CheckCom(), 0);
  EXPECT_TRUE(LogLines("box ").empty());
}

TEST_F(SerialPort, OnlyComOneToNinetyNineAreOpened) {
  // clang-format off
  const char* unsafe[] = {
      "C:\\anything", "..\\x",  "COM0",   "COM100", "COM1:",  "",        "COM",
      "COM01",        "LPT1",   "COM1 ",  " COM1",  "\\\\.\\COM1", "COM1\\..\\x", "COMx",
      "COM123456789012", "CON", "NUL",    "COM-1",  "COM1/",  "COM+9",
  };
  // clang-format on
  for (const char* name : unsafe) {
    Fresh();
    SimSetSerialDevices({"COM1", "COM10", "COM100", "COM0", "COM01", "LPT1"});
    EXPECT_EQ(Open(name), 1) << "'" << name << "'";
    EXPECT_TRUE(LogLines("serial ").empty()) << "'" << name << "' reached the device";
    std::vector<std::string> boxes = LogLines("box ");
    ASSERT_EQ(boxes.size(), 1u) << name;
    EXPECT_NE(boxes[0].find("THIS PORT CANNOT BE OPENED !"), std::string::npos) << name;
    EXPECT_STREQ(PortNum, "No input selected!") << name;
  }

  // A name that fills the whole buffer without an end is refused too.
  Fresh();
  ComMode = 1;
  std::memset(pcCommPort, '1', sizeof pcCommPort);
  std::memcpy(pcCommPort, "COM", 3);  // NOLINT(bugprone-not-null-terminated-result): on purpose
  EXPECT_EQ(OpenPort(), 1);
  EXPECT_TRUE(LogLines("serial ").empty());

  // Accepted names are opened and shown as given (device names ignore case).
  struct Good {
    const char* name;
    const char* opened;
  } good[] = {{"COM1", "serial open COM1"},
              {"com7", "serial open COM7"},
              {"Com12", "serial open COM12"},
              {"COM99", "serial open COM99"}};
  for (const auto& g : good) {
    Fresh();
    SimSetSerialDevices({"COM1", "COM7", "COM12", "COM99"});
    EXPECT_EQ(Open(g.name), 0) << g.name;
    EXPECT_EQ(LogLines("serial open"), std::vector<std::string>{g.opened}) << g.name;
    EXPECT_STREQ(PortNum, g.name);
  }
  Fresh();
  SimSetSerialDevices({});
  EXPECT_EQ(Open("com3"), 1);
  EXPECT_EQ(LogLines("box "),
            std::vector<std::string>{"box \"com3\" \"THIS PORT CANNOT BE OPENED "
                                     "!\\n\\nIt may be used by an other application.\""});
}

TEST_F(SerialPort, UnsafeNameBoxIsCaptionedWithTheNameGiven) {
  Open("..\\x");
  EXPECT_EQ(LogLines("box "), std::vector<std::string>{
                                  "box \"..\\\\x\" \"THIS PORT CANNOT BE OPENED !\\n\\nIt may be "
                                  "used by an other application.\""});
}

}  // namespace
