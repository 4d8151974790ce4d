// The speed test window (the clock button, Tools "Speed test..."): a minute
// of the language's frequent words, typed as chords into its box line by
// line. The window shows the line to type, marked as it is typed, the line
// after it, the time left and the speed so far; when the minute is over,
// the result and the best test so far, kept in the progress file. Enter
// starts another test; Esc or the close box ends the test without a result.
#include <cstdio>
#include <cstring>

#include "learn/learn.h"
#include "output/output.h"
#include "platform/vkeys.h"
#include "shell/learnwin.h"
#include "shell/shell.h"

uint8_t SpeedOpen;

namespace {

PlatPanel panel;
int32_t shownSecond;  // the seconds left the panel shows
uint8_t setting;      // the program sets the box's text: not the user's typing
int32_t testLanguage;

int32_t SecondsLeft(const LearnSpeed& s) { return (s.msLeft + 999) / 1000; }

void Line() { PanelMark(&panel, kPanelLine); }

void Best() {
  const LearnProgress* p = LearnSpeedBest(testLanguage);
  char line[160];
  if (!p) {
    PanelText(&panel, "No test taken yet in this language.", kStyleNote);
  } else {
    std::snprintf(line, sizeof line,
                  "Best so far: %d words a minute (%d characters), %d %% accuracy; %d %s taken.",
                  static_cast<int>(p->bestCpm / 5), static_cast<int>(p->bestCpm),
                  static_cast<int>(p->bestAccuracy), static_cast<int>(p->tries),
                  p->tries == 1 ? "test" : "tests");
    PanelText(&panel, line, kStyleNote);
  }
  Line();
}

void Show() {
  PanelClear(&panel);
  LearnSpeed s;
  LearnSpeedState(&s, PlatNowMs());
  shownSecond = SecondsLeft(s);
  char line[200];
  std::snprintf(line, sizeof line, "Speed test: %s, one minute", LanguageName(testLanguage));
  PanelText(&panel, line, kStyleHeading);
  Line();
  if (!s.running) {
    PanelText(&panel, "No words for this language and PC keyboard.", kStyleNote);
    PlatShowLearnPanel(kSpeedWindow, panel);
    return;
  }
  PanelText(&panel,
            "Type the lines into the box below as chords, each word with its blank, as fast as "
            "you can without slips. The minute starts at your first character; Esc ends the test "
            "without a result.",
            kStyleNote);
  Line();
  if (!s.finished) {
    // the line to type, marked as typed, and the one after it
    PanelCells(&panel, s.cell, s.nCells, true);
    Line();
    PanelText(&panel, s.next, kStyleTarget);
    Line();
    std::snprintf(line, sizeof line,
                  "Time left %d:%02d   Speed %d words a minute (%d characters)   Accuracy %d %%",
                  static_cast<int>(shownSecond / 60), static_cast<int>(shownSecond % 60),
                  static_cast<int>(s.wpm), static_cast<int>(s.cpm),
                  static_cast<int>(s.started ? s.accuracy : 100));
    PanelText(&panel, line);
    Line();
  } else {
    PanelText(&panel, "Time! ", kStyleHeading);
    std::snprintf(line, sizeof line,
                  "%d words a minute (%d characters a minute), %d %% accuracy, %d words right.",
                  static_cast<int>(s.wpm), static_cast<int>(s.cpm), static_cast<int>(s.accuracy),
                  static_cast<int>(s.words));
    PanelText(&panel, line);
    if (s.best) PanelText(&panel, " Your best so far!", kStyleHeading);
    Line();
    PanelText(&panel, "Press Enter for another test.", kStyleNote);
    Line();
  }
  Best();
  PlatShowLearnPanel(kSpeedWindow, panel);
}

void SetBox(const char* text) {
  setting = 1;
  PlatSetLearnEditText(kSpeedWindow, text);
  setting = 0;
}

void StartTest() {
  testLanguage = Language;
  LearnSpeedStart(Language, PCkeyboard);
  SetBox("");
  Show();
}

}  // namespace

bool SpeedTestRunning() {
  if (!SpeedOpen) return false;
  LearnSpeed s;
  LearnSpeedState(&s, PlatNowMs());
  return s.running && !s.finished;
}

void OpenSpeedTest() {
  if (SpeedOpen) {
    PlatOpenLearnWindow(kSpeedWindow, kSpeedTitle);
    return;
  }
  // the best tests so far; a damaged progress file is reported here
  LearnOpenProgress();
  testLanguage = Language;
  LearnSpeedStart(Language, PCkeyboard);
  Show();
  if (!PlatOpenLearnWindow(kSpeedWindow, kSpeedTitle)) {
    LearnSpeedStop();
    PlatMessageBox("Speed Test Window Failed.", "Error", kBoxIconError);
    return;
  }
  SpeedOpen = 1;
}

void CloseSpeedTest() {
  if (!SpeedOpen) return;
  SpeedOpen = 0;
  LearnSpeedStop();  // a test not finished leaves no result
  PlatCloseLearnWindow(kSpeedWindow);
}

bool SpeedTestCounting() { return SpeedOpen && LearnSpeedCounting(); }

void SpeedTestTick() {
  if (!SpeedOpen) return;
  const uint32_t now = PlatNowMs();
  if (LearnSpeedTick(now)) {
    SetBox("");  // what is typed after the minute does not count
    Show();
    return;
  }
  LearnSpeed s;
  LearnSpeedState(&s, now);
  if (s.started && !s.finished && SecondsLeft(s) != shownSecond) Show();
}

void SpeedText(const char* text) {
  if (setting) return;
  char rest[kLearnTargetMax * 2 + 1];
  const uint32_t now = PlatNowMs();
  const bool ended = LearnSpeedTick(now) != 0;
  if (!ended && LearnSpeedInput(text, now, rest, sizeof rest)) SetBox(rest);
  Show();
}

void SpeedKey(uint32_t vk) {
  if (vk != kVkReturn) return;
  LearnSpeed s;
  LearnSpeedState(&s, PlatNowMs());
  if (s.finished || !s.running) StartTest();
}

void ResetSpeedWindowState() {
  SpeedOpen = 0;
  shownSecond = -1;
  setting = 0;
  testLanguage = 1;
  panel.n = 0;
}
