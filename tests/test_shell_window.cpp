// Main window logic: the start-up order, the failures of window parts, the
// shut-down steps, painting and the picture that follows the mode.
#include "shell_fixture.h"

#include "engine/engine.h"
#include "input/input.h"
#include "output/output.h"

namespace {

using Lines = std::vector<std::string>;

TEST_F(ShellTest, StartWithoutSettingsFileRunsEveryStepInOrder) {
  ASSERT_EQ(ShellCreate(), 0);
  Lines expected = {
      "editbox small \"Click here and type on SDF/JKL\"",
      "statusbar",
      "status 0 \"PC Kbd: FIN/SWE\"",
      "status 1 \"Lang: English\"",
      "status 2 \"Input: QWERTY Full mode\"",
      "toolbar",
      "timer 10",
      kFirstStartBoxLine,
      "status 1 \" Lang: Finnish\"",
      "status 0 \" PC kbd: FIN/SWE\"",
      "priority high",
      "hook on",
  };
  EXPECT_EQ(LogLines(), expected);
  EXPECT_EQ(StartComplete, 1);
  EXPECT_EQ(PicturesLoaded, 1);
  EXPECT_EQ(BmpSelect, 1);
  EXPECT_EQ(gDriver, 0);
  EXPECT_EQ(gWinPosX, 100);
  EXPECT_EQ(gWinPosY, 100);
  EXPECT_EQ(SimStatus(0), " PC kbd: FIN/SWE");
  EXPECT_EQ(SimStatus(1), " Lang: Finnish");
  EXPECT_EQ(SimStatus(2), "Input: QWERTY Full mode");
  EXPECT_EQ(USmode, 0);
  EXPECT_TRUE(SimHighPriority());
  EXPECT_TRUE(SimHookInstalled());
  EXPECT_EQ(SimTimerPeriod(), 10u);
  // The tables were built: the shortcuts file is written at every start.
  EXPECT_TRUE(Exists("vexa-shortcuts.dat"));
}

TEST_F(ShellTest, StartZeroesTheHoldTimers) {
  // 77 just has to differ from zero, so that a timer left alone shows in the sum.
  TimerA = TimerB = TimerC = TimerD = TimerE = TimerF = 77;
  ASSERT_EQ(ShellCreate(), 0);
  EXPECT_EQ(TimerA + TimerB + TimerC + TimerD + TimerE + TimerF, 0);
}

TEST_F(ShellTest, StatusBarShowsSimpleAtCreationWhenSimpleModeIsSet) {
  // SimpleMode is set before ShellCreate because the text is looked for among the lines logged at
  // creation.
  SimpleMode = 1;
  ASSERT_EQ(ShellCreate(), 0);
  EXPECT_TRUE(LogHas("status 2 \"Input: QWERTY  Simple\""));
}

// One window part made to fail. The part is the name handed to SimFailCreate; a number is a
// picture resource.
struct PartFailure {
  const char* part;
  const char* box;  // the whole log line of the box
  // What ShellCreate returns: -1 for a missing picture, 0 for a failed control, even where
  // start-up stopped there.
  int32_t result;
  bool startCompletes;
};

TEST_F(ShellTest, WindowPartFailures) {
  const PartFailure cases[] = {
      {"smalledit", "box \"Error\" \"Small Edit Box Failed.\"", 0, true},
      {"statusbar", "box \"Error\" \"Failed To Create The Status Bar\"", 0, false},
      {"toolbar", "box \"Error\" \"Tool Bar Failed.\"", 0, false},
      {"905", "box \"Error\" \"Load of BMP 1 resource failed.\"", -1, false},
      {"906", "box \"Error\" \"Load of BMP A resource failed.\"", -1, false},
      {"907", "box \"Error\" \"Load of BMP Ctr resource failed.\"", -1, false},
      {"908", "box \"Error\" \"Load of BMP Num resource failed.\"", -1, false},
      {"909", "box \"Error\" \"Load of BMP Sym resource failed.\"", -1, false},
      {"912", "box \"Error\" \"Load of BMP Mouse resource failed.\"", -1, false},
      {"910", "box \"Error\" \"Load of BMP Info resource failed.\"", -1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.part);
    // Each row needs a program of its own: a status bar failure left over from the row before
    // would stop creation ahead of the toolbar.
    ResetProgram();
    SimFailCreate(c.part, true);
    EXPECT_EQ(ShellCreate(), c.result);
    EXPECT_TRUE(LogHas(c.box));
    EXPECT_EQ(StartComplete, c.startCompletes ? 1 : 0);
    // Creation stops at the failure: no timer, no settings, no hook.
    EXPECT_EQ(SimTimerPeriod(), c.startCompletes ? 10u : 0u);
    EXPECT_EQ(SimHookInstalled(), c.startCompletes);
    EXPECT_EQ(SimHighPriority(), c.startCompletes);
    if (c.result == -1) {
      EXPECT_EQ(PicturesLoaded, 0);
    }
  }
}

TEST_F(ShellTest, StatusBarFailureStopsBeforeTheToolbar) {
  SimFailCreate("statusbar", true);
  ShellCreate();
  EXPECT_TRUE(LogLines({"toolbar", "status"}).empty());
}

// 906 is looked for before 910 and the first miss ends creation, so one box appears for two
// missing pictures.
TEST_F(ShellTest, OnlyTheFirstMissingPictureIsReported) {
  SimFailCreate("906", true);
  SimFailCreate("910", true);
  EXPECT_EQ(ShellCreate(), -1);
  EXPECT_EQ(LogLines({"box"}), Lines{"box \"Error\" \"Load of BMP A resource failed.\""});
}

TEST_F(ShellTest, CloseRunsTheShutDownStepsAndDestroysTheWindow) {
  ASSERT_EQ(ShellCreate(), 0);
  // Ctrl armed by its chord: the left Ctrl key is held down.
  UnInstallHook();
  // 0xA2 is the left Ctrl. The key is pressed and gCtrl set together, because the shut-down
  // releases the key on the strength of the armed state.
  pcKeyDown(0xA2);
  gCtrl = 1;
  InstallHook();
  ASSERT_TRUE(SimKeyHeld(0xA2));
  SimClearLog();
  ShellOnClose();
  EXPECT_FALSE(SimKeyHeld(0xA2));
  EXPECT_FALSE(SimHookInstalled());
  EXPECT_FALSE(SimHighPriority());
  EXPECT_EQ(Done, 1);
  // The priority is reset twice: once by the shut-down steps and once more after the window is
  // destroyed, just before the quit message.
  EXPECT_EQ(
      LogLines({"hook", "priority", "window", "quit"}),
      (Lines{"hook off", "priority normal", "window destroyed", "priority normal", "quit 0"}));
  EXPECT_TRUE(Exists("vexaw.ini"));
  EXPECT_FALSE(Exists("vexaw.ini.tmp"));
}

TEST_F(ShellTest, ShutDownStepsRepeatHarmlessly) {
  ASSERT_EQ(ShellCreate(), 0);
  ShellShutdown();
  std::string first = ReadFile("vexaw.ini");
  // Marks the end of the log so far, so that the lines of the second round can be compared by
  // themselves.
  size_t logSize = SimLogSize();
  ShellShutdown();
  ShellOnDestroy();
  EXPECT_EQ(ReadFile("vexaw.ini"), first);
  // Nothing new but the priority reset and the quit message.
  Lines after;
  for (size_t i = logSize; i < SimLogSize(); ++i) after.push_back(SimLogLine(i));
  EXPECT_EQ(after, (Lines{"priority normal", "priority normal", "quit 0"}));
}

// These starts stop before the settings step, so closing must leave the file byte for byte as it
// was.
TEST_F(ShellTest, FailedStartDoesNotOverwriteStoredSettings) {
  const char* parts[] = {"statusbar", "toolbar", "905"};
  for (const char* part : parts) {
    SCOPED_TRACE(part);
    ResetProgram();
    WriteFile("vexaw.ini", "stored settings of the user\n");
    SimFailCreate(part, true);
    ShellCreate();
    ShellOnClose();
    EXPECT_EQ(ReadFile("vexaw.ini"), "stored settings of the user\n");
  }
}

TEST_F(ShellTest, FailedStartWithoutFileCreatesNone) {
  SimFailCreate("toolbar", true);
  ShellCreate();
  ShellOnClose();
  EXPECT_FALSE(Exists("vexaw.ini"));
}

TEST_F(ShellTest, PaintShowsThePictureOfBmpSelect) {
  ASSERT_EQ(ShellCreate(), 0);
  // The pairs do not follow number order: 3 shows 909 and 5 shows 907. 7 has no picture, and its
  // resource is 0.
  const int32_t pictures[][2] = {{1, 905}, {2, 906}, {3, 909}, {4, 908},
                                 {5, 907}, {6, 912}, {9, 910}};
  for (const auto& p : pictures) {
    BmpSelect = p[0];
    gPaintBmp();
    EXPECT_EQ(SimShownPicture(), p[1]) << "BmpSelect " << p[0];
  }
  EXPECT_EQ(PictureResource(7), 0);
}

// One missing picture is enough to keep PicturesLoaded at 0, and painting then shows nothing.
TEST_F(ShellTest, PaintIsSkippedWhilePicturesAreNotLoaded) {
  SimFailCreate("910", true);
  ShellCreate();
  gPaintBmp();
  EXPECT_EQ(SimShownPicture(), 0);
}

TEST_F(ShellTest, PictureFollowsTheRequestOnlyInTheDriverView) {
  ASSERT_EQ(ShellCreate(), 0);
  BmpSelectTEMP = 3;  // the mode logic asks for the symbols chart
  gPictureFollow();
  // Outside the driver view the request waits in BmpSelectTEMP while BmpSelect keeps the old
  // picture.
  EXPECT_EQ(BmpSelect, 1);
  EXPECT_EQ(SimShownPicture(), 0);

  // The request was kept: the same 3 now shows 909 without being asked for again.
  gDriver = 1;
  gPictureFollow();
  EXPECT_EQ(BmpSelect, 3);
  EXPECT_EQ(SimShownPicture(), 909);
  SimClearLog();
  gPictureFollow();  // nothing new requested: no repaint
  EXPECT_TRUE(LogLines({"picture"}).empty());
}

}  // namespace
