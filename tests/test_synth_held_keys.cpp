// No key the program pressed outlives the program.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "fixture.h"
#include "input/input.h"
#include "output/output.h"
#include "platform/sim/sim.h"
#include "shell/shell.h"
#include "tables/tables.h"

namespace {

class HeldKeys : public ::testing::Test {
 protected:
  void SetUp() override { ResetProgramWithTables(); }
};

// During an auto-repeat the armed Ctrl is pressed at every repeated key and
// only released once the chord is let go. The Ctrl chord disarms Ctrl without
// a key event; the left Ctrl then stayed down through the shut-down.
TEST_F(HeldKeys, CtrlPressedDuringARepeatIsReleasedAtExit) {
  gCheckShifts(62);  // Ctrl armed
  AutoRpt = 1;
  gSK(3);  // a repeated c: left Ctrl pressed, no release yet
  AutoRpt = 0;
  ASSERT_TRUE(SimKeyHeld(0xA2));
  gCheckShifts(62);  // Ctrl disarmed: no key event
  ASSERT_EQ(gCtrl, 0);
  SimClearLog();
  ClearShifts();
  EXPECT_FALSE(SimKeyHeld(0xA2));
  EXPECT_EQ(SimLogText().find("keybd 0xA2 0x00 2"), 0u) << SimLogText();
  SimClearLog();
  ClearShifts();
  EXPECT_EQ(SimLogText().find("keybd"), std::string::npos) << "harmless when repeated";
}

// Keys pressed and released in pairs leave nothing to release.
TEST_F(HeldKeys, NothingHeldAfterOrdinaryTyping) {
  gShiftON();
  gSK(1);
  gSK(37);  // AltGr form on FIN/SWE
  SetCapsLock(1);
  SimClearLog();
  ClearShifts();
  EXPECT_EQ(SimLogText().find("keybd"), std::string::npos) << SimLogText();
}

}  // namespace
