// A chord key released while Alt is held arrives as a system-key release.
#include "tests/hook_fixture.h"

namespace {

class SysRelease : public HookTest {};

TEST_F(SysRelease, KeyPressedBeforeAltComesUpAndItsChordIsTyped) {
  QwertySet = 5;  // Alt passes in this key set
  SimClearLog();
  Down(103);  // NumPad7: chord key A
  Ticks(12);
  SimUserKey(kWmSysKeyDown, 0x12);  // Alt goes down meanwhile
  SimUserKey(kWmSysKeyUp, 103);     // so A comes up as a system-key release
  SimUserKey(kWmKeyUp, 0x12);
  Ticks(3);
  EXPECT_EQ(Adown, 0);
  EXPECT_EQ(AllUp, 1);
  EXPECT_EQ(SimTypedText(kLayout), "a");
}

TEST_F(SysRelease, KeyPressedWhileAltHeldStillCountsForNothing) {
  QwertySet = 5;
  SimUserKey(kWmSysKeyDown, 0x12);
  SimUserKey(kWmSysKeyDown, 103);
  Ticks(12);
  SimUserKey(kWmSysKeyUp, 103);
  SimUserKey(kWmKeyUp, 0x12);
  Ticks(3);
  EXPECT_EQ(Adown, 0);
  EXPECT_EQ(SimTypedText(kLayout), "");
}

}  // namespace
