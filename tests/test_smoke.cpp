/*
 * Checks that the keyboard and language setters update both their globals and the status texts,
 * language 7 ending up as 2.
 */
#include <gtest/gtest.h>

#include "fixture.h"
#include "platform/sim/sim.h"
#include "shell/shell.h"

TEST(Status, LayoutTextsAndUsMode) {
  ResetProgram();
  SetPCkeyboard(3);
  EXPECT_EQ(USmode, 0);
  EXPECT_EQ(SimStatus(0), " PC kbd: FIN/SWE");
  SetPCkeyboard(0);
  EXPECT_EQ(USmode, 1);
  EXPECT_EQ(SimStatus(0), " PC kbd: US/UK");
  SetLanguage(7);
  EXPECT_EQ(SimStatus(1), " Lang: English");
  EXPECT_EQ(Language, 2);
}
