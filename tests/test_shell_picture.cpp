// The main window's picture and layout: the chart takes the window's width
// and the edit box under it the rest; the window opens at a size for the
// display's scaling and where it was left, on a screen that is there; a
// picture is drawn when it changes, never on a tick that changes nothing;
// a new scaling draws the toolbar and the pictures at it.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "input/input.h"
#include "learn/learn.h"
#include "learn/options.h"
#include "output/chart.h"
#include "output/output.h"
#include "shell/picture.h"
#include "shell_fixture.h"
#include "tables/tables.h"

namespace {

PlatWindowMetrics Metrics(int32_t w, int32_t h, int32_t dpi = 96) {
  const int32_t s = dpi;
  return PlatWindowMetrics{w, h, 30 * s / 96, h - 22 * s / 96, dpi, 36 * s / 96};
}

struct LayoutCase {
  const char* name;
  PlatWindowMetrics m;
  int32_t select;
  bool overDisplay;
  PlatRect picture, strip;
};

TEST(WindowLayout, TheChartTakesTheWidthAndTheEditBoxTheRest) {
  const LayoutCase cases[] = {
      {"first size: the chart at 1.5 pixels a unit",
       Metrics(504, 289),
       2,
       false,
       {0, 30, 504, 201},
       {0, 231, 504, 36}},
      {"taller: the box grows", Metrics(504, 500), 2, false, {0, 30, 504, 201}, {0, 231, 504, 247}},
      {"wider: the chart grows with the width",
       Metrics(1008, 600),
       2,
       false,
       {0, 30, 1008, 402},
       {0, 432, 1008, 146}},
      {"too low for the width: the box keeps its two lines",
       Metrics(1008, 300),
       2,
       false,
       {0, 30, 1008, 212},
       {0, 242, 1008, 36}},
      {"the device under the display: the whole height",
       Metrics(504, 289),
       1,
       true,
       {0, 30, 504, 237},
       {0, 267, 504, 0}},
      {"at 200 %", Metrics(1008, 578, 192), 2, false, {0, 60, 1008, 402}, {0, 462, 1008, 72}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    const PlatWindowLayout l = WindowLayoutFor(c.m, c.select, c.overDisplay, false);
    EXPECT_EQ(l.picture.x, c.picture.x);
    EXPECT_EQ(l.picture.y, c.picture.y);
    EXPECT_EQ(l.picture.w, c.picture.w);
    EXPECT_EQ(l.picture.h, c.picture.h);
    EXPECT_EQ(l.strip.y, c.strip.y);
    EXPECT_EQ(l.strip.h, c.strip.h);
    // nothing between the toolbar and the status bar is left over
    EXPECT_EQ(l.strip.y + l.strip.h, c.m.bottom);
    EXPECT_EQ(l.large.y, c.m.top);
    EXPECT_EQ(l.large.h, c.m.bottom - c.m.top);
  }
  // the smallest window shows the chart at a pixel a unit, scaled
  const PlatWindowLayout small = WindowLayoutFor(Metrics(504, 289), 2, false, false);
  const PlatWindowLayout large = WindowLayoutFor(Metrics(1008, 578, 192), 2, false, false);
  EXPECT_EQ(small.minWidth, 336);
  EXPECT_EQ(large.minWidth, 672);
  EXPECT_EQ(small.minHeight, 30 + 134 + 36 + 22);
  EXPECT_EQ(large.minHeight, 2 * small.minHeight);
  // with the keys under the chords the letters chart is taller
  const PlatWindowLayout keys = WindowLayoutFor(Metrics(504, 600), 2, false, true);
  EXPECT_GT(keys.picture.h, small.picture.h);
}

struct PlaceCase {
  const char* name;
  PlatRect place;
  int32_t dpi;
  PlatRect expected;
  int32_t expectedDpi;
};

TEST(WindowPlace, PutBackOnAScreenThatIsThere) {
  const PlatScreen screens[] = {{{0, 0, 1920, 1040}, 96}, {{1920, 0, 1280, 984}, 192}};
  const PlaceCase cases[] = {
      {"where it was", {100, 80, 600, 400}, 96, {100, 80, 600, 400}, 96},
      {"half off the right edge: moved in", {1600, 80, 600, 400}, 96, {1320, 80, 600, 400}, 96},
      {"above the top: moved down", {100, -300, 600, 400}, 96, {100, 0, 600, 400}, 96},
      {"on the second screen at its scaling",
       {2000, 100, 1200, 800},
       192,
       {2000, 100, 1200, 800},
       192},
      {"from a 100 % screen onto the 200 % one: twice the size",
       {2100, 50, 500, 300},
       96,
       {2100, 50, 1000, 600},
       192},
      {"larger than the screen: cut to it", {10, 10, 2500, 1500}, 96, {0, 0, 1920, 1040}, 96},
      {"on a screen that is gone: onto the nearest",
       {5000, 2000, 600, 400},
       96,
       {2000, 184, 1200, 800},
       192},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    int32_t dpi = 0;
    const PlatRect r = PlaceOnScreens(c.place, c.dpi, screens, 2, &dpi);
    EXPECT_EQ(r.x, c.expected.x);
    EXPECT_EQ(r.y, c.expected.y);
    EXPECT_EQ(r.w, c.expected.w);
    EXPECT_EQ(r.h, c.expected.h);
    EXPECT_EQ(dpi, c.expectedDpi);
  }
}

TEST_F(ShellTest, WindowOpensAtTheChartsSizeForTheScaling) {
  ASSERT_EQ(ShellCreate(), 0);
  // 504 pixels of chart, 201 high, the toolbar, the box's two lines, the bar
  EXPECT_EQ(SimClientSize().w, 504);
  EXPECT_EQ(SimClientSize().h, 30 + 201 + 36 + 22);
  EXPECT_EQ(SimWindowPlace().x, 100);
  EXPECT_EQ(SimWindowPlace().y, 100);
}

TEST_F(ShellTest, PlaceAndSizeSurviveARestart) {
  ASSERT_EQ(ShellCreate(), 0);
  SimMoveWindow(300, 200);
  SimResizeWindow(700, 420);
  const PlatRect left = SimWindowPlace();
  ShellOnClose();
  EXPECT_EQ(ReadFile(kOptionsFileName).find("window-place=300,200,712,474,96"),
            ReadFile(kOptionsFileName).find("window-place="));
  ResetProgram();
  ASSERT_EQ(ShellCreate(), 0);
  const PlatRect back = SimWindowPlace();
  EXPECT_EQ(back.x, left.x);
  EXPECT_EQ(back.y, left.y);
  EXPECT_EQ(back.w, left.w);
  EXPECT_EQ(back.h, left.h);
  EXPECT_EQ(SimClientSize().w, 700);
}

// A window maximised at exit comes back maximised, with its normal place
// for the restore; also when at exit it was minimised or hidden to the
// icon from maximised. A window not maximised at exit leaves no such line.
TEST_F(ShellTest, AMaximisedWindowStartsMaximisedAgainWithItsNormalPlace) {
  enum class AtExit { kMaximised, kMinimised, kHidden, kRestored };
  struct Case {
    const char* name;
    AtExit atExit;
    bool maximisedAfter;
  };
  const Case cases[] = {
      {"maximised", AtExit::kMaximised, true},
      {"minimised from maximised", AtExit::kMinimised, true},
      {"hidden to the icon from maximised", AtExit::kHidden, true},
      {"maximised, then restored", AtExit::kRestored, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetProgram();
    std::remove(kOptionsFileName);
    ASSERT_EQ(ShellCreate(), 0);
    SimMoveWindow(300, 200);
    SimResizeWindow(700, 420);
    SimMaximise();
    EXPECT_EQ(SimClientSize().w, 1920 - 12);
    if (c.atExit == AtExit::kMinimised) SimMinimise();
    if (c.atExit == AtExit::kHidden) PlatHideMainWindow();
    if (c.atExit == AtExit::kRestored) SimRestore();
    ShellOnClose();
    const std::string options = ReadFile(kOptionsFileName);
    EXPECT_NE(options.find("window-place=300,200,712,474,96\r\n"), std::string::npos);
    EXPECT_EQ(options.find("window-maximised=1\r\n") != std::string::npos, c.maximisedAfter);
    ResetProgram();
    ASSERT_EQ(ShellCreate(), 0);
    EXPECT_EQ(PlatMainWindowMaximised(), c.maximisedAfter);
    EXPECT_EQ(SimClientSize().w, c.maximisedAfter ? 1920 - 12 : 700);
    const PlatRect normal = SimWindowPlace();
    EXPECT_EQ(normal.x, 300);
    EXPECT_EQ(normal.w, 712);
    SimRestore();
    EXPECT_FALSE(PlatMainWindowMaximised());
    EXPECT_EQ(SimClientSize().w, 700);
  }
}

// Where the folder takes no file, the place of a moved window is tried once
// at exit (the close and the destroy both run the shut-down steps), and
// its failure told once, after the settings'.
TEST_F(ShellTest, APlaceThatCannotBeKeptIsTriedAndToldOnceAtExit) {
  ASSERT_EQ(ShellCreate(), 0);
  SimMoveWindow(300, 200);
  SimFolderReadOnly(true);
  SimLogFiles(true);
  SimClearLog();
  ShellOnClose();
  EXPECT_EQ(LogLines("file new \"vexaw-options.ini.tmp\"").size(), 1u);
  const std::vector<std::string> boxes = LogLines("box \"File not saved\"");
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].find("box \"File not saved\" \"vexaw.ini could not be saved"), 0u);
  EXPECT_EQ(boxes[1].find("box \"File not saved\" \"vexaw-options.ini could not be saved"), 0u);
}

TEST_F(ShellTest, AWindowThatWasNotMovedWritesNoOptionsFile) {
  ASSERT_EQ(ShellCreate(), 0);
  ShellOnClose();
  EXPECT_FALSE(Exists(kOptionsFileName));
}

TEST_F(ShellTest, APlaceOffEveryScreenComesBackOntoOne) {
  WriteFile(kOptionsFileName, "window-place=4000,3000,600,400,96\r\n");
  ASSERT_EQ(ShellCreate(), 0);
  const PlatRect r = SimWindowPlace();
  EXPECT_EQ(r.x, 1920 - 600);
  EXPECT_EQ(r.y, 1040 - 400);
  EXPECT_EQ(r.w, 600);
}

TEST_F(ShellTest, ADamagedPlaceGivesTheFirstSize) {
  for (const char* bad : {"window-place=1,2,3\r\n", "window-place=10,10,20,20,96\r\n",
                          "window-place=a,b,c,d,e\r\n", "window-place=10,10,600,400,5000\r\n"}) {
    SCOPED_TRACE(bad);
    ResetProgram();
    WriteFile(kOptionsFileName, bad);
    ASSERT_EQ(ShellCreate(), 0);
    EXPECT_EQ(SimClientSize().w, 504);
    EXPECT_EQ(SimWindowPlace().x, 100);
  }
}

TEST_F(ShellTest, NothingIsDrawnOnATickThatChangesNothing) {
  ASSERT_EQ(ShellCreate(), 0);
  ShellCommand(1010);  // DRIVER: the chart follows the mode
  Ticks(5);
  const SimCallCounts before = SimCounts();
  const uint32_t drawn = PicturesDrawn();
  Ticks(200);
  EXPECT_EQ(SimCounts().picturePaints, before.picturePaints);
  EXPECT_EQ(PicturesDrawn(), drawn);
  // the numbers mode (all six keys) brings the numbers chart: drawn once
  ChordKeys(kWmKeyDown, 63);
  Ticks(12);
  ChordKeys(kWmKeyUp, 63);
  Ticks(5);
  EXPECT_EQ(SimShownPicture(), 908);
  EXPECT_EQ(SimCounts().picturePaints, before.picturePaints + 1);
  EXPECT_EQ(PicturesDrawn(), drawn + 1);
  Ticks(200);
  EXPECT_EQ(SimCounts().picturePaints, before.picturePaints + 1);
}

TEST_F(ShellTest, TheSamePictureAtTheSameSizeIsPaintedFromWhatWasDrawn) {
  ASSERT_EQ(ShellCreate(), 0);
  ShellCommand(1021);
  const uint32_t drawn = PicturesDrawn();
  const SimPainted first = SimLastPainted();
  const SimCallCounts before = SimCounts();
  ShellCommand(1021);
  gPaintBmp();
  EXPECT_EQ(PicturesDrawn(), drawn);
  EXPECT_EQ(SimCounts().picturePaints, before.picturePaints + 2);
  EXPECT_EQ(SimCounts().pictureUploads, before.pictureUploads);
  // a new size draws it anew, at that size
  SimResizeWindow(1008, 600);
  gPaintBmp();
  EXPECT_EQ(PicturesDrawn(), drawn + 1);
  EXPECT_EQ(SimLastPainted().width, 1008);
  EXPECT_EQ(SimLastPainted().height, 402);
  EXPECT_EQ(first.width, 504);
}

// The toolbar's images made anew (at a scaling that leaves the window's
// size in pixels as it was) are no new picture: the one shown is painted
// from what was drawn, its pixels as they were.
TEST_F(ShellTest, TheToolbarsImagesMadeAnewLeaveThePictureAsItWas) {
  ASSERT_EQ(ShellCreate(), 0);
  SimLogDesktop(true);
  ShellCommand(1021);
  const SimPainted before = SimLastPainted();
  const size_t uploads = SimCounts().pictureUploads;
  ShellOnDpiChanged();
  gPaintBmp();
  EXPECT_EQ(SimLastPainted().pixelSum, before.pixelSum);
  EXPECT_EQ(SimLastPainted().textSum, before.textSum);
  EXPECT_EQ(SimCounts().pictureUploads, uploads);
}

TEST_F(ShellTest, ANewScalingDrawsTheToolbarAndThePictureAtIt) {
  ASSERT_EQ(ShellCreate(), 0);
  SimLogDesktop(true);
  ShellCommand(1021);
  EXPECT_EQ(SimLastPainted().width, 504);
  SimSetDpi(192);
  EXPECT_TRUE(LogHas("chart toolbar 10 images 40 pixels"));
  EXPECT_EQ(SimClientSize().w, 1008);
  gPaintBmp();
  EXPECT_EQ(SimLastPainted().width, 1008);
  EXPECT_EQ(SimLastPainted().height, 402);
  const PlatWindowLayout l = SimLastLayout();
  EXPECT_EQ(l.picture.y, 60);
  EXPECT_EQ(l.strip.h, 578 - 44 - 60 - 402);
}

}  // namespace

namespace {

// The texts of the picture painted last that are PC keys (a "+" or one
// capital letter under a chord), in order.
std::vector<std::string> KeysTexts() {
  std::vector<std::string> keys;
  for (const std::string& t : SimLastPainted().textList)
    if (t.find('+') != std::string::npos || (t.size() == 1 && t[0] >= 'A' && t[0] <= 'Z'))
      keys.push_back(t);
  return keys;
}

TEST_F(ShellTest, KeysOnTheChartAreTheLearningWindowsNamesOfTheChords) {
  ASSERT_EQ(ShellCreate(), 0);
  ShellCommand(1010);
  ShellCommand(1021);
  // the letter labels a, b, ... are small letters: no keys yet
  EXPECT_TRUE(KeysTexts().empty());
  const int32_t plain = SimLastPainted().height;
  ShellCommand(1012);
  EXPECT_EQ(ChartKeysOn, 1);
  EXPECT_TRUE(SimCheckedItems().end() !=
              std::find(SimCheckedItems().begin(), SimCheckedItems().end(), 1012));
  const std::vector<std::string> keys = KeysTexts();
  // a to z on key set 1 (A B C = F D S, D E F = J K L), as the learning
  // windows name them: t is "D+S+J"
  ASSERT_GE(keys.size(), 26u);
  EXPECT_EQ(keys[0], "F");
  EXPECT_EQ(keys[5], "L");
  EXPECT_EQ(keys[19], "D+S+J");
  for (int32_t letter = 0; letter < 26; ++letter) {
    char want[kLearnPcKeysMax];
    int32_t chord = 0;
    for (int32_t v = 1; v < 64; ++v)
      if (gCharRef[v] == letter + 1) chord = v;
    LearnChordPcKeys(chord, PCkeyboard, want);
    EXPECT_EQ(keys[static_cast<size_t>(letter)], want) << static_cast<char>('a' + letter);
  }
  // the chart is taller for the line of keys, and the option is kept
  EXPECT_GT(SimLastPainted().height, plain);
  EXPECT_NE(ReadFile(kOptionsFileName).find("chart-keys=1"), std::string::npos);
}

TEST_F(ShellTest, KeysOnTheChartFollowTheInput) {
  WriteFile(kOptionsFileName, "chart-keys=1\r\n");
  ASSERT_EQ(ShellCreate(), 0);
  EXPECT_EQ(ChartKeysOn, 1);
  ShellCommand(1010);
  ShellCommand(1021);
  ASSERT_FALSE(KeysTexts().empty());
  EXPECT_EQ(KeysTexts()[0], "F");
  // the serial keyboard has no PC keys: the chart is drawn without them
  ShellCommand(1031);
  ASSERT_EQ(ComMode, 1);
  EXPECT_TRUE(KeysTexts().empty());
  // the numeric keypad's key set: its own keys
  ShellCommand(1041);
  EXPECT_FALSE(KeysTexts().empty());
  EXPECT_NE(KeysTexts()[0], "F");
  // off again: none, and the file says so
  ShellCommand(1012);
  EXPECT_TRUE(KeysTexts().empty());
  EXPECT_NE(ReadFile(kOptionsFileName).find("chart-keys=0"), std::string::npos);
}

}  // namespace
