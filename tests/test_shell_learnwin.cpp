// The learning windows as the program runs them on the simulated system:
// what they keep in files (the hint option in vexaw-options.ini, with
// vexaw.ini as it always is; the practice progress), hints kept out of a
// practice lesson, the windows closed at exit, the panels' plain text, and
// hint tracking on the output path without an allocation.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "alloc_count.h"
#include "learn/learn.h"
#include "learn/options.h"
#include "shell/learnwin.h"
#include "shell_fixture.h"

namespace {

class LearnWindows : public ShellTest {
 protected:
  // Runs scenario lines against the program; every one must be valid.
  static void Run(const std::vector<std::string>& lines) {
    for (const auto& l : lines) {
      std::string error;
      ASSERT_TRUE(ScenarioLine(l, &error)) << l << ": " << error;
    }
  }
  // A chord typed on its own: keys down, held, up, the stretch ended.
  static std::vector<std::string> Chord(const std::string& keys) {
    return {"press " + keys, "tick 12", "release " + keys, "tick 2"};
  }
  // The chords of a text of small letters and blanks, one by one.
  static std::vector<std::string> Letters(const std::string& text) {
    static const char* const kChords[27] = {
        "A",     "B",     "C",     "D",     "E",     "F",     "D E",   "A D E", "B D E",
        "C D E", "E F",   "A E F", "B E F", "C E F", "A B",   "A B D", "A B E", "A B F",
        "B C",   "B C D", "B C E", "B C F", "D F",   "A D F", "B D F", "C D F", "D E F"};
    std::vector<std::string> out;
    for (char c : text)
      for (const auto& l : Chord(kChords[c == ' ' ? 26 : c - 'a'])) out.push_back(l);
    return out;
  }
  static void Start() {
    ScenarioStart();
    Run({"tick", "layout 1", "lang 1"});
  }
  static std::string Hint() { return SimLearnPanel(kHintLine); }
};

TEST_F(LearnWindows, TheHintOptionIsKeptBesideAVexawIniThatStaysAsItWas) {
  Start();
  Run({"close"});
  const std::string plain = ReadFile("vexaw.ini");
  ASSERT_FALSE(plain.empty());

  Start();
  Run({"command 1064", "command 1062", "window-text lookup \"then\"", "command 1063", "close"});
  EXPECT_EQ(ReadFile("vexaw.ini"), plain);
  const std::string options = ReadFile("vexaw-options.ini");
  EXPECT_NE(options.find("hints=1\r\n"), std::string::npos) << options;

  // The next start reads it: the option is on.
  Start();
  Run(Letters("then "));
  EXPECT_EQ(Hint(),
            "Hint: then  the (A+C+E, keys F+S+K) rolled into Down (C+F, keys S+L)  Quickword");
  Run({"command 1064"});
  EXPECT_EQ(Hint(), "") << "the hint line goes with the option";
  EXPECT_NE(ReadFile("vexaw-options.ini").find("hints=0\r\n"), std::string::npos);
}

TEST_F(LearnWindows, APassedLessonIsKeptInTheProgressFile) {
  Start();
  Run({"command 1063", "window-text practice \"ccca ccb aac\"", "wait 3000",
       "window-text practice \"ccca ccb aac bcb cbb cac aac acc abac acb abba\""});
  EXPECT_NE(SimLearnPanel(kPracticeWindow).find("Passed!"), std::string::npos);
  EXPECT_EQ(ReadFile("vexa-practice.txt"), "vexa-practice 1\r\nletters-1 1 1 900 100\r\nend 1\r\n");
}

TEST_F(LearnWindows, ADamagedProgressFileIsKeptAsideAndTheLessonsStartOver) {
  WriteFile("vexa-practice.txt", "vexa-practice 1\r\nletters-1 1 1 860\r\nend 1\r\n");
  Start();
  Run({"command 1063"});
  EXPECT_EQ(LogLines("box \"Practice\"").size(), 1u);
  EXPECT_EQ(ReadFile("vexa-practice.bad"), "vexa-practice 1\r\nletters-1 1 1 860\r\nend 1\r\n");
  EXPECT_EQ(SimLearnChosen(kPracticeWindow), 0);
  EXPECT_EQ(SimLearnChoices(kPracticeWindow).at(1), "2. Letters d e f  \xE2\x80\x94 locked");
}

// Where the folder takes no file, the progress of the run holds until the
// program ends, as the box about the failed save says: the practice window
// opened again shows the lesson passed and the next one open, and a
// damaged file that cannot be moved aside is told of once.
TEST_F(LearnWindows, ProgressThatCouldNotBeSavedHoldsForTheRun) {
  Start();
  SimFolderReadOnly(true);
  Run({"command 1063", "window-text practice \"ccca ccb aac\"", "wait 3000",
       "window-text practice \"ccca ccb aac bcb cbb cac aac acc abac acb abba\"",
       "window-close practice", "command 1063"});
  EXPECT_EQ(LogLines("box \"File not saved\" \"vexa-practice.txt").size(), 1u);
  EXPECT_EQ(SimLearnChoices(kPracticeWindow).at(0), "1. Letters a b c  \xE2\x80\x94 passed");
  EXPECT_EQ(SimLearnChoices(kPracticeWindow).at(1), "2. Letters d e f");
  EXPECT_EQ(SimLearnChosen(kPracticeWindow), 1);
  EXPECT_FALSE(Exists("vexa-practice.txt"));

  const std::string damaged = "vexa-practice 1\r\nletters-1 1 1 860\r\nend 1\r\n";
  WriteFile("vexa-practice.txt", damaged);
  Start();
  SimFolderReadOnly(true);
  Run({"command 1063", "window-close practice", "command 1063"});
  EXPECT_EQ(LogLines("box \"Practice\"").size(), 1u);
  EXPECT_EQ(ReadFile("vexa-practice.txt"), damaged);
}

TEST_F(LearnWindows, NoHintWhileAPracticeLessonIsTyped) {
  Start();
  Run({"command 1064", "command 1063"});
  Run(Letters("then "));
  EXPECT_EQ(SimLearnEdit(kPracticeWindow), "then ");
  EXPECT_EQ(Hint(), "");
  EXPECT_EQ(SimLearnPanel(kPracticeWindow).find("Hint"), std::string::npos);
  // Back in the application, the hints are there again.
  Run({"window-close practice"});
  Run(Letters("their "));
  EXPECT_EQ(Hint(), "Hint: their  - (A+E, keys F+K) rolled into , (C+E, keys S+K)  Quickword");
}

TEST_F(LearnWindows, TheWindowsCloseWithTheProgram) {
  Start();
  Run({"command 1064"});
  Run(Letters("then "));
  Run({"command 1062", "command 1063"});
  SimClearLog();
  Run({"close"});
  EXPECT_EQ(LogLines({"lookup", "practice", "hint"}),
            (std::vector<std::string>{"lookup close", "practice close", "hint close"}));
}

TEST(LearnPanelText, ItemsAsPlainText) {
  static PlatPanel panel;
  struct Item {
    uint8_t kind, style, chord;
    const char* text;
    const char* keys = "";
  };
  struct Case {
    const char* name;
    std::vector<Item> items;
    const char* text;
  };
  const Case cases[] = {
      {"a Quickword",
       {{kPanelText, kStyleHeading, 0, "then"},
        {kPanelColumn, 0, 0, ""},
        {kPanelChord, 0, 21, "the"},
        {kPanelRoll, 0, 0, ""},
        {kPanelChord, 0, 36, "Down"}},
       "then  the (A+C+E) rolled into Down (C+F)"},
      {"chords with their PC keys",
       {{kPanelChord, 0, 14, "t", "D+S+J"}, {kPanelThen, 0, 0, ""}, {kPanelChord, 0, 1, "", "F"}},
       "t (B+C+D, keys D+S+J) then (A, keys F)"},
      {"chords one after the other, one without a label",
       {{kPanelChord, 0, 63, "123"}, {kPanelThen, 0, 0, ""}, {kPanelChord, 0, 1, ""}},
       "123 (A+B+C+D+E+F) then (A)"},
      {"lines; the last line end adds nothing",
       {{kPanelText, 0, 0, "one"},
        {kPanelLine, 0, 0, ""},
        {kPanelText, 0, 0, "two"},
        {kPanelLine, 0, 0, ""}},
       "one\ntwo"},
      {"marks under the characters of a practice line",
       {{kPanelText, kStyleRight, 0, "a"},
        {kPanelText, kStyleWrong, 0, "b"},
        {kPanelText, kStyleCorrected, 0, " "},
        {kPanelText, kStyleNext, 0, "c"},
        {kPanelText, kStyleTarget, 0, "d"},
        {kPanelLine, 0, 0, ""},
        {kPanelText, kStyleNote, 0, "Accuracy"}},
       "ab cd\n=x~\nAccuracy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    panel.n = 0;
    for (const Item& it : c.items) {
      PlatPanelItem& p = panel.item[panel.n++];
      p.kind = it.kind;
      p.style = it.style;
      p.chord = it.chord;
      std::snprintf(p.text, sizeof p.text, "%s", it.text);
      std::snprintf(p.keys, sizeof p.keys, "%s", it.keys);
    }
    char out[256];
    EXPECT_EQ(PlatPanelText(panel, out, sizeof out), std::strlen(c.text));
    EXPECT_STREQ(out, c.text);
  }
  // A buffer too small holds what fits, ended.
  char small[8];
  PlatPanelText(panel, small, sizeof small);
  EXPECT_STREQ(small, "ab cd\n=");
}

TEST_F(LearnWindows, HintsOnTheOutputPathAllocateNothing) {
  Start();
  Run({"command 1064"});
  Run(Letters("then "));  // the hint line made once
  // The chord values of the letters (A = 1 ... F = 32) and of the blank.
  static const int kChord[27] = {1, 2,  4,  8,  16, 32, 24, 25, 26, 28, 48, 49, 50, 52,
                                 3, 11, 19, 35, 6,  14, 22, 38, 40, 41, 42, 44, 56};
  std::vector<int> chords;
  for (char c : std::string("then their yourself cat then the that "))
    chords.push_back(kChord[c == ' ' ? 26 : c - 'a']);
  SimSetRecording(false);
  allocations = 0;
  countAllocations = true;
  for (int round = 0; round < 3; ++round) {
    for (int chord : chords) {
      for (int32_t k = 0; k < 6; ++k)
        if (chord & (1 << k)) gKeyPressStep(k);
      Ticks(12);
      for (int32_t k = 0; k < 6; ++k)
        if (chord & (1 << k)) gKeyReleaseStep(k);
      Ticks(2);
    }
  }
  countAllocations = false;
  SimSetRecording(true);
  EXPECT_EQ(allocations, 0u);
  EXPECT_NE(Hint().find("Hint: th"), std::string::npos) << "the hints were made meanwhile";
}

}  // namespace
