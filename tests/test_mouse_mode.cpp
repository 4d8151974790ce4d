// The mouse mode: chords move, click, drag and scroll; the modifier and
// scroll switches; the packet sender for chord and serial packets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "fixture.h"
#include "output/output.h"
#include "platform/sim/sim.h"
#include "shell/shell.h"
#include "tables/tables.h"

namespace {

class MouseMode : public ::testing::Test {
 protected:
  void SetUp() override { Fresh(); }

  static void Fresh() {
    ResetProgramWithTables();
    gMouseMode = 1;
  }

  // The pointer and key events of the log, in order.
  static std::vector<std::string> Events() { return LogLines({"mouse ", "keybd "}); }
  static std::vector<std::string> MouseEvents() { return LogLines("mouse "); }

  // One packet of the serial pointing device through the interpreter.
  static void SerialPacket(int flags, int x, int y, int w) {
    MouseIRdata = 1;
    gCheckInput(128);
    gCheckInput(flags);
    gCheckInput(x);
    gCheckInput(y);
    gCheckInput(w);
    gCheckInput(255);
  }
};

using Lines = std::vector<std::string>;

TEST_F(MouseMode, EveryMoveChordStepsThePointerItsWay) {
  struct Case {
    int ref;
    const char* keys;
    const char* event;
    // clang-format off
  } cases[] = {
      {1, "A", "mouse 0x0001 -3 -3 0"},          {15, "A B", "mouse 0x0001 -11 -11 0"},
      {16, "A B D", "mouse 0x0001 -93 -93 0"},   {2, "B", "mouse 0x0001 -4 0 0"},
      {46, "A B C", "mouse 0x0001 -16 0 0"},     {48, "A B C E", "mouse 0x0001 -132 0 0"},
      {3, "C", "mouse 0x0001 -3 3 0"},           {19, "B C", "mouse 0x0001 -11 11 0"},
      {22, "B C F", "mouse 0x0001 -93 93 0"},    {4, "D", "mouse 0x0001 3 -3 0"},
      {7, "D E", "mouse 0x0001 11 -11 0"},       {8, "A D E", "mouse 0x0001 93 -93 0"},
      {5, "E", "mouse 0x0001 4 0 0"},            {50, "D E F", "mouse 0x0001 16 0 0"},
      {52, "B D E F", "mouse 0x0001 132 0 0"},   {6, "F", "mouse 0x0001 3 3 0"},
      {11, "E F", "mouse 0x0001 11 11 0"},       {14, "C E F", "mouse 0x0001 93 93 0"},
      {42, "A D", "mouse 0x0001 0 -4 0"},        {44, "A B D E", "mouse 0x0001 0 -16 0"},
      {54, "A B D E F", "mouse 0x0001 0 -132 0"}, {43, "C F", "mouse 0x0001 0 4 0"},
      {45, "B C E F", "mouse 0x0001 0 16 0"},    {57, "B C D E F", "mouse 0x0001 0 132 0"},
  };
  // clang-format on
  for (const auto& c : cases) {
    Fresh();
    gSK(c.ref);
    EXPECT_EQ(Events(), Lines{c.event}) << "chord " << c.keys << " (reference " << c.ref << ")";
    EXPECT_EQ(AutoRptDelay, 26) << c.keys;
  }
}

TEST_F(MouseMode, ClickDragScrollAndZoomRows) {
  struct Case {
    int ref;
    Lines events;
    int delay;
  } cases[] = {
      {27, {"mouse 0x0002 0 0 0", "mouse 0x0004 0 0 0"}, AutoRptDelayF},
      {23, {"mouse 0x0008 0 0 0", "mouse 0x0010 0 0 0"}, AutoRptDelayF},
      {40, {"mouse 0x0020 0 0 0", "mouse 0x0040 0 0 0"}, AutoRptDelayF},
      {34, {"mouse 0x0002 0 0 0"}, 26},
      {33, {"mouse 0x0004 0 0 0"}, 26},
      {28, {"mouse 0x0800 0 0 240"}, 26},
      {30, {"mouse 0x0800 0 0 -240"}, 26},
      {24, {"keybd 0xA2 0x00 0", "mouse 0x0800 0 0 20", "keybd 0xA2 0x00 2"}, 26},
      {26, {"keybd 0xA2 0x00 0", "mouse 0x0800 0 0 -20", "keybd 0xA2 0x00 2"}, 26},
      {9, {}, 26},    // i: no action in the mouse mode
      {253, {}, 26},  // all keys up
  };
  for (const auto& c : cases) {
    Fresh();
    gSK(c.ref);
    EXPECT_EQ(Events(), c.events) << "reference " << c.ref;
    EXPECT_EQ(AutoRptDelay, c.delay) << "reference " << c.ref;
    EXPECT_FALSE(SimKeyHeld(0xA2)) << "reference " << c.ref;
  }
}

TEST_F(MouseMode, ScrollModeTurnsTheWheelUntilASidewaysStep) {
  gSK(60);  // SYMB chord: scroll mode on
  EXPECT_EQ(gMouseScroll, 1);
  EXPECT_EQ(SimStatus(0), "Mode: VEXA Mouse ");
  gSK(42);  // A D: one notch, no move
  gSK(44);
  gSK(43);
  gSK(45);
  EXPECT_EQ(Events(), (Lines{"mouse 0x0800 0 0 120", "mouse 0x0800 0 0 240",
                             "mouse 0x0800 0 0 -120", "mouse 0x0800 0 0 -240"}));
  SimClearLog();
  gSK(2);  // B ends the scroll mode and moves left
  EXPECT_EQ(gMouseScroll, 0);
  EXPECT_EQ(Events(), Lines{"mouse 0x0001 -4 0 0"});
  gSK(42);
  EXPECT_EQ(MouseEvents().back(), "mouse 0x0001 0 -4 0");

  gSK(60);
  gSK(60);  // the SYMB chord again switches it off
  EXPECT_EQ(gMouseScroll, 0);
}

TEST_F(MouseMode, ShiftClickHoldsShiftAroundTheClickOnly) {
  gSK(188);  // SHIFT chord
  EXPECT_TRUE(SimKeyHeld(0x10));
  EXPECT_EQ(SimStatus(0), " Mouse: SHIFT ");
  gSK(42);  // a straight step keeps the modifier
  EXPECT_TRUE(SimKeyHeld(0x10));
  gSK(27);  // A C: left click
  EXPECT_EQ(Events(), (Lines{"keybd 0x10 0x00 0", "mouse 0x0001 0 -4 0", "mouse 0x0002 0 0 0",
                             "mouse 0x0004 0 0 0", "keybd 0x10 0x00 2"}));
  EXPECT_FALSE(SimKeyHeld(0x10));
  EXPECT_EQ(gMouseSHIFT, 0);
  EXPECT_EQ(SimStatus(0), "Mode: VEXA Mouse ");
}

TEST_F(MouseMode, DragFromAFToCD) {
  gSK(34);  // A F: press
  gSK(42);
  gSK(43);
  gSK(43);
  gSK(33);  // C D: drop
  EXPECT_EQ(Events(), (Lines{"mouse 0x0002 0 0 0", "mouse 0x0001 0 -4 0", "mouse 0x0001 0 4 0",
                             "mouse 0x0001 0 4 0", "mouse 0x0004 0 0 0"}));
}

TEST_F(MouseMode, RightColumnSwipesScrollFast) {
  gSK(4);
  gSK(5);
  gSK(6);  // D, E, F
  EXPECT_EQ(Events(), (Lines{"mouse 0x0001 3 -3 0", "mouse 0x0800 0 0 240"}));
  Fresh();
  gSK(6);
  gSK(5);
  gSK(4);  // F, E, D
  EXPECT_EQ(Events(), (Lines{"mouse 0x0001 3 3 0", "mouse 0x0800 0 0 -240"}));
  Fresh();
  gSK(4);
  gSK(2);  // a step between breaks the swipe: E is a right step again
  gSK(5);
  EXPECT_EQ(Events(), (Lines{"mouse 0x0001 3 -3 0", "mouse 0x0001 -4 0 0", "mouse 0x0001 4 0 0"}));
}

TEST_F(MouseMode, StatusTextOfEveryModifierCombination) {
  struct Case {
    bool shift, ctrl, alt;
    const char* text;
  } cases[] = {
      {true, true, true, "Mouse:SH+Ctr+Alt"},  {true, true, false, "Mouse: SHIFT+Ctrl"},
      {true, false, true, "Mouse: SHIFT+Alt"}, {true, false, false, " Mouse: SHIFT "},
      {false, true, true, "Mouse: Alt+Ctrl"},  {false, true, false, " Mouse: Ctrl "},
      {false, false, true, " Mouse: Alt "},    {false, false, false, "Mode: VEXA Mouse "},
  };
  for (const auto& c : cases) {
    Fresh();
    gSK(60);  // scroll on shows the plain text first
    if (c.shift) gSK(188);
    if (c.ctrl) gSK(62);
    if (c.alt) gSK(63);
    EXPECT_EQ(SimStatus(0), c.text);
    EXPECT_EQ(SimKeyHeld(0x10), c.shift) << c.text;
    EXPECT_EQ(SimKeyHeld(0xA2), c.ctrl) << c.text;
    EXPECT_FALSE(SimKeyHeld(0x12)) << "Alt is tapped, never held: " << c.text;
  }
}

TEST_F(MouseMode, TogglesTapAltAndSwitchesAreIdempotent) {
  gSK(63);
  gSK(63);
  EXPECT_EQ(Events(), (Lines{"keybd 0x12 0x00 0", "keybd 0x12 0x00 2", "keybd 0x12 0x00 0",
                             "keybd 0x12 0x00 2"}));
  SimClearLog();
  gMouseShiftON();
  gMouseShiftON();
  gMouseCtrlON();
  gMouseCtrlON();
  gMouseShiftOFF();
  gMouseShiftOFF();
  gMouseCtrlOFF();
  gMouseCtrlOFF();
  gMouseAltOFF();
  gMouseScrollOFF();
  EXPECT_EQ(Events(), (Lines{"keybd 0x10 0x00 0", "keybd 0xA2 0x00 0", "keybd 0x10 0x00 2",
                             "keybd 0xA2 0x00 2"}));
}

TEST_F(MouseMode, LeavingWithThe123ChordReleasesTheModifiers) {
  gSK(62);   // Ctrl
  gSK(188);  // Shift
  ASSERT_TRUE(SimKeyHeld(0xA2));
  gSK(61);
  EXPECT_EQ(gMouseMode, 0);
  EXPECT_FALSE(SimKeyHeld(0xA2));
  EXPECT_FALSE(SimKeyHeld(0x10));
  EXPECT_EQ(AutoRptDelay, AutoRptDelayF);
  EXPECT_EQ(SimStatus(0), " PC kbd: FIN/SWE");
  EXPECT_TRUE(MouseEvents().empty());
}

TEST_F(MouseMode, EnteredBySHIFTThen123) {
  gMouseMode = 0;
  gSK(188);
  gSK(61);
  EXPECT_EQ(gMouseMode, 1);
  EXPECT_EQ(SimStatus(0), "Mode: VEXA Mouse ");
  gSK(1);
  EXPECT_EQ(MouseEvents(), Lines{"mouse 0x0001 -3 -3 0"});
  EXPECT_TRUE(SimTypedText(SimLayout::FIN).empty());
}

TEST_F(MouseMode, ExitReleasesShiftAndCtrlHeldByTheMouseMode) {
  gSK(188);
  gSK(62);
  ASSERT_TRUE(SimKeyHeld(0x10));
  ASSERT_TRUE(SimKeyHeld(0xA2));
  ClearShifts();
  EXPECT_FALSE(SimKeyHeld(0x10));
  EXPECT_FALSE(SimKeyHeld(0xA2));
  EXPECT_EQ(gMouseSHIFT, 0);
  EXPECT_EQ(gMouseCtrl, 0);
  ClearShifts();  // harmless when repeated
  EXPECT_FALSE(SimKeyHeld(0x10));
}

TEST_F(MouseMode, SerialPacketsGiveOneEdgePerPressAndRelease) {
  SerialPacket(0x01, 0, 0, 0);
  SerialPacket(0x00, 0, 0, 0);
  SerialPacket(0x00, 0, 0, 0);
  SerialPacket(0x03, 0, 0, 0);  // left and right down together
  SerialPacket(0x03, 0, 0, 0);
  SerialPacket(0x00, 0, 0, 7);  // the wheel byte is passed on, not scrolled
  EXPECT_EQ(MouseEvents(),
            (Lines{"mouse 0x0003 0 0 0", "mouse 0x0005 0 0 0", "mouse 0x0001 0 0 0",
                   "mouse 0x000B 0 0 0", "mouse 0x0001 0 0 0", "mouse 0x0015 0 0 7"}));
  EXPECT_EQ(MouseIRdata, 0);
  EXPECT_EQ(MouseData, 0);
}

// Buttons the pointing device's packets hold are let go when the program
// closes, once; a button already released is not released again.
TEST_F(MouseMode, ExitReleasesButtonsHeldByPackets) {
  SerialPacket(0x03, 0, 0, 0);
  SimClearLog();
  ClearShifts();
  EXPECT_EQ(MouseEvents(), (Lines{"mouse 0x0004 0 0 0", "mouse 0x0010 0 0 0"}));
  ClearShifts();
  EXPECT_EQ(MouseEvents().size(), 2u) << "harmless when repeated";
  SerialPacket(0x02, 0, 0, 0);  // the edge flags start over: a new press
  EXPECT_EQ(MouseEvents().back(), "mouse 0x0009 0 0 0");

  Fresh();
  SerialPacket(0x01, 0, 0, 0);
  SerialPacket(0x00, 0, 0, 0);  // released by the device itself
  SimClearLog();
  ClearShifts();
  EXPECT_TRUE(MouseEvents().empty());
}

// A drag started by chord and never dropped is let go at exit too; a drag
// that was dropped is not released a second time.
TEST_F(MouseMode, ExitReleasesADragThatWasNeverDropped) {
  gMouseMode = 1;
  gSK(34);  // A F: start a drag
  SimClearLog();
  ClearShifts();
  EXPECT_EQ(MouseEvents(), Lines{"mouse 0x0004 0 0 0"});
  ClearShifts();
  EXPECT_EQ(MouseEvents().size(), 1u) << "harmless when repeated";

  Fresh();
  gMouseMode = 1;
  gSK(34);
  gSK(33);  // C D: drop
  SimClearLog();
  ClearShifts();
  EXPECT_TRUE(MouseEvents().empty());
}

TEST_F(MouseMode, SerialLeftPressCarriesItsMoveInTheSameEvent) {
  SerialPacket(0x01, 30, 10, 0);
  EXPECT_EQ(MouseEvents(), Lines{"mouse 0x0003 30 -10 0"});
}

TEST_F(MouseMode, ChordPacketIsSignAndMagnitude) {
  MouseIRdata = 0;
  MouseByte[1] = 0x30;
  MouseByte[2] = 11;
  MouseByte[3] = 11;
  MouseByte[4] = 0;
  gSendMouse();
  EXPECT_EQ(MouseEvents(), Lines{"mouse 0x0001 -11 -11 0"});
}

// The serial device's horizontal motion is shaped symmetrically: no motion
// stays still, the direction is kept, small sizes are reduced and sizes from
// 20 up pass. The vertical value is decoded but never shaped.
TEST_F(MouseMode, SerialHorizontalShapingIsSymmetric) {
  struct Case {
    int flags, x, y;
    int dx, dy;
    // clang-format off
  } cases[] = {
      {0x00, 0, 0, 0, 0},       {0x10, 255, 0, 0, 0},      // no motion either way
      {0x00, 1, 0, 1, 0},       {0x10, 254, 0, -1, 0},     {0x00, 2, 0, 1, 0},
      {0x10, 253, 0, -1, 0},    {0x00, 3, 0, 2, 0},        {0x10, 252, 0, -2, 0},
      {0x00, 7, 0, 2, 0},       {0x10, 248, 0, -2, 0},     {0x00, 8, 0, 3, 0},
      {0x10, 247, 0, -3, 0},    {0x00, 15, 0, 3, 0},       {0x10, 240, 0, -3, 0},
      {0x00, 16, 0, 5, 0},      {0x10, 239, 0, -5, 0},     {0x00, 19, 0, 5, 0},
      {0x10, 236, 0, -5, 0},    {0x00, 20, 0, 20, 0},      {0x10, 235, 0, -20, 0},
      {0x00, 200, 0, 200, 0},   {0x10, 0, 0, -255, 0},
      {0x00, 0, 10, 0, -10},    // bit 5 clear: up by the value
      {0x20, 0, 250, 0, 5},     // bit 5 set: down by 255 minus the value
      {0x00, 0, 3, 0, -3},      {0x20, 0, 0, 0, 255},      // vertical not shaped
  };
  // clang-format on
  for (const auto& c : cases) {
    Fresh();
    SerialPacket(c.flags, c.x, c.y, 0);
    std::string want = "mouse 0x0001 " + std::to_string(c.dx) + " " + std::to_string(c.dy) + " 0";
    EXPECT_EQ(MouseEvents(), Lines{want}) << "flags " << c.flags << " x " << c.x << " y " << c.y;
  }
}

}  // namespace
