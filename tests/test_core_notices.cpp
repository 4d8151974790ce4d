// What the core tells the layers above it, seen through a table of notices
// that the test installs in place of the shell's: each notice comes once,
// in order, at the point where the core knows it (a typed reference before
// its keystrokes), and an empty table still types everything.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "output/notices.h"
#include "quickword_fixture.h"

namespace {

// Every notice as a line, with the number of log lines before it.
std::vector<std::string> gHeard;

void Hear(const std::string& what) { gHeard.push_back(what + " @" + std::to_string(SimLogSize())); }

void InstallRecorder() {
  gHeard.clear();
  CoreNotices n{};
  n.statusText = [](int32_t part, const char* text) {
    Hear("status " + std::to_string(part) + " \"" + text + "\"");
  };
  n.chartWanted = [](int32_t select) { Hear("chart " + std::to_string(select)); };
  n.typedRef = [](int32_t ref) { Hear("ref " + std::to_string(ref)); };
  n.typedQuickword = [](int32_t slot) { Hear("quickword " + std::to_string(slot)); };
  n.stateChanged = [] { Hear("state"); };
  n.chordSplit = [](const ChordSplit& s) {
    std::string holds;
    for (int32_t h : s.holds) holds += " " + std::to_string(h);
    Hear("split " + std::to_string(s.before) + " " + std::to_string(s.chord) + " holds" + holds +
         " shortest " + std::to_string(s.shortest) + (s.fastHit ? " fast" : ""));
  };
  InstallNotices(n);
}

class NoticeTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    InstallRecorder();
  }
  // A stretch of one chord of reference `ref`, as recognition hands it on.
  static void Chord(int32_t ref) {
    gSK2(ref);
    gCheckInput(253);
  }
};

}  // namespace

TEST_F(NoticeTest, TypedReferencesComeBeforeTheirKeystrokes) {
  Play("A+ 20 A- 2 B+ 20 B- 2");
  EXPECT_EQ(Text(), "ab");
  // the first chord's two key events are logged between the two notices
  EXPECT_EQ(gHeard, (std::vector<std::string>{"ref 1 @0", "ref 2 @2"}));
}

TEST_F(NoticeTest, ModeChordsTellTheStatusTextAndTheChart) {
  Chord(61);  // 123: the number mode
  Chord(61);  // and back to the letters
  EXPECT_EQ(gHeard, (std::vector<std::string>{"ref 61 @0", "chart 4 @0",
                                              "status 0 \" Mode: 123  \" @0", "ref 61 @0",
                                              "chart 2 @0", "status 0 \" PC kbd: FIN/SWE\" @0"}));
}

TEST_F(NoticeTest, OffSwitchAndEscTellTheChangedState) {
  ChordInputOff();
  ChordInputBackOn();
  EXPECT_EQ(gHeard, (std::vector<std::string>{"status 0 \"   VEXA is OFF   \" @0",
                                              "status 1 \"  Press Esc key! \" @0", "state @0",
                                              "status 1 \" Lang: Finnish\" @0",
                                              "status 0 \" PC kbd: FIN/SWE\" @0", "state @0"}));
}

// The off switch while chord input is off (key sets 2 to 4 work it at every
// other key) and Esc while it is on change nothing the shell shows: they
// set the status texts again and tell no state.
TEST_F(NoticeTest, OffSwitchWhileOffAndEscWhileOnTellNoState) {
  ChordInputOff();
  gHeard.clear();
  ChordInputOff();
  HQ = 1;  // Q with the HQ key while off: off still
  ChordInputOff();
  ChordInputBackOn();
  ChordInputBackOn();
  EXPECT_EQ(gHeard,
            (std::vector<std::string>{
                "status 0 \"   VEXA is OFF   \" @0", "status 1 \"  Press Esc key! \" @0",
                "status 0 \"   VEXA is OFF   \" @0", "status 1 \"  Press Esc key! \" @0",
                "status 1 \" Lang: Finnish\" @0", "status 0 \" PC kbd: FIN/SWE\" @0", "state @0",
                "status 1 \" Lang: Finnish\" @0", "status 0 \" PC kbd: FIN/SWE\" @0"}));
  // HQ mode entered while on is a change
  gHeard.clear();
  HQ = 1;
  ChordInputOff();
  EXPECT_EQ(std::count(gHeard.begin(), gHeard.end(), "state @0"), 1);
}

TEST_F(NoticeTest, MouseModeOnAndOffTellTheChangedState) {
  Chord(188);  // SHIFT
  Chord(61);   // SHIFT + 123: the mouse mode
  ASSERT_EQ(gMouseMode, 1);
  Chord(61);  // 123 ends it
  EXPECT_EQ(gMouseMode, 0);
  // SHIFT ends as the mouse mode starts: part 0 shows the layout for a
  // moment; the all-keys-up code after 123 puts it back once more
  EXPECT_EQ(gHeard,
            (std::vector<std::string>{"ref 188 @0", "status 0 \" Shift: SHIFT   \" @0", "ref 61 @0",
                                      "status 0 \" PC kbd: FIN/SWE\" @0", "chart 6 @0",
                                      "status 0 \"Mode: VEXA Mouse \" @0", "state @0", "ref 61 @0",
                                      "chart 2 @0", "status 0 \" PC kbd: FIN/SWE\" @0", "state @0",
                                      "status 0 \" PC kbd: FIN/SWE\" @0"}));
  EXPECT_EQ(SimLogSize(), 0u);  // every status text went to the handler
}

// The engine's two ways of making one stretch into other chords than the
// keys pressed together, with the hold times it measured.
TEST_F(NoticeTest, SplitChordsAndFastHitsAreToldWithTheirHoldTimes) {
  Play("A+ 15 D+ 15 A- 10 D- 2");  // A held long before D: a, then d
  EXPECT_EQ(Text(), "a<Up>d");
  Play("AB+ 5 A- 1 B- 2");  // both let go too soon: the keys down at the last tick
  EXPECT_EQ(Text(), "a<Up>do");
  std::vector<std::string> splits;
  for (const auto& h : gHeard)
    if (h.compare(0, 5, "split") == 0) splits.push_back(h.substr(0, h.find(" @")));
  EXPECT_EQ(splits, (std::vector<std::string>{"split 1 9 holds 30 0 0 16 0 0 shortest 16",
                                              "split 0 3 holds 5 6 0 0 0 0 shortest 255 fast"}));
}

TEST_F(NoticeTest, AnEmptyTableStillTypesEverything) {
  InstallNotices(CoreNotices{});
  Play("A+ 15 D+ 15 A- 10 D- 2");
  ChordInputOff();
  ChordInputBackOn();
  EXPECT_EQ(Text(), "a<Up>d");
}

class QuickwordNoticeTest : public QuickwordTest {
 protected:
  void SetUp() override {
    QuickwordTest::SetUp();
    InstallRecorder();
  }
};

TEST_F(QuickwordNoticeTest, QuickwordIsToldBeforeItsWordGoesOut) {
  Pair(46, 12);  // Backspace rolled into l: "lla "
  EXPECT_EQ(Text(), "ll\u00e4 ");
  // the slot of the pair, before any key of its word; nothing typed alone
  ASSERT_EQ(gHeard.size(), 1u);
  EXPECT_EQ(gHeard[0], "quickword " + std::to_string(sc1 + sc2) + " @0");
}

// A window that takes rolled pairs (the Quickword editor) is asked before
// the word goes out: when it takes the pair nothing is typed; a two-chord
// command is never offered.
TEST_F(QuickwordNoticeTest, ARolledPairTakenAboveTypesNothing) {
  CoreNotices n = gNotices;
  static bool take;
  n.pairRolled = [](int32_t slot) {
    Hear("pair " + std::to_string(slot));
    return take;
  };
  InstallNotices(n);
  take = true;
  Pair(46, 12);  // Backspace rolled into l
  EXPECT_EQ(Text(), "");
  EXPECT_EQ(gHeard, (std::vector<std::string>{"pair 340 @0"}));
  take = false;
  Pair(46, 12);
  EXPECT_EQ(Text(), "ll\u00e4 ");
  EXPECT_EQ(gHeard, (std::vector<std::string>{"pair 340 @0", "pair 340 @0", "quickword 340 @0"}));
}

// While the hook hands the keys on, every key event of the user's is told
// and goes no further; then the keys are chord keys again.
TEST_F(NoticeTest, KeysHandedOnAreToldAndSwallowed) {
  CoreNotices n = gNotices;
  n.keyHandedOn = [](uint32_t vk, bool down) {
    Hear("key " + std::to_string(vk) + (down ? " down" : " up"));
  };
  InstallNotices(n);
  InstallHook();
  SimClearLog();
  HookHandsKeysOn(true);
  SimUserKey(kWmKeyDown, 'F');
  SimUserKey(kWmKeyUp, 'F');
  Ticks(5);
  EXPECT_EQ(gHeard, (std::vector<std::string>{"key 70 down @0", "key 70 up @0"}));
  EXPECT_EQ(LogLines("pass").size(), 0u);
  HookHandsKeysOn(false);
  EXPECT_EQ(HookDetour, 0);
}

// The chord source as the user must see it: a port open, none that could
// be opened, the port gone, the PC keys back. Each change is told after it.
TEST_F(NoticeTest, ChordSourceChangesTellTheChangedState) {
  auto stateHeard = [] {
    const bool heard = !gHeard.empty() && gHeard.back().compare(0, 5, "state") == 0;
    gHeard.clear();
    return heard;
  };
  SwitchInputSource("COM2");
  EXPECT_STREQ(PortNum, "COM2");
  EXPECT_TRUE(stateHeard());
  SimSerialVanish(true);
  CheckCom();
  EXPECT_TRUE(stateHeard());
  SimSerialVanish(false);
  SimFailSerialOpen(true);
  SwitchInputSource("COM3");
  EXPECT_STREQ(PortNum, kNoInputSelected);
  EXPECT_TRUE(stateHeard());
  SwitchInputSource(nullptr);
  EXPECT_EQ(ComMode, 0);
  EXPECT_TRUE(stateHeard());
}
