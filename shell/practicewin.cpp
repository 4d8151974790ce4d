// The practice window: a list of the lessons, the target line of the
// lesson chosen with the chords it brings in, and an edit box that takes
// what the user chords. Every change of the box is scored at once: the
// target's characters marked right, wrong or corrected, accuracy and speed.
// A whole line typed ends the round: the result with the slowest or most
// missed chords, kept in the progress file; Enter then starts the next
// lesson (when this one was passed) or the same one again.
#include <cstdio>
#include <cstring>

#include "engine/engine.h"
#include "input/input.h"
#include "learn/learn.h"
#include "output/output.h"
#include "platform/vkeys.h"
#include "resources/resource.h"
#include "shell/learnwin.h"
#include "shell/shell.h"

uint8_t PracticeOpen;

namespace {

int32_t selected;  // the lesson shown
int32_t roundNo;   // its round: each one another mix of its material
uint8_t finished;  // the round's line was typed to its end
uint8_t passed;    // ... and the lesson passed
uint8_t starting;  // a round is being set up: the box is emptied
int32_t nextLesson;
LearnScore score;
char notice[160];     // a word about the last choice ("... opens when ...")
int32_t splitsSeen;   // chords split since the window opened
int32_t roundSplits;  // ... of them in this round

// The links of the panel.
constexpr uint8_t kActionSimpleMode = 1;

char entryText[kLearnMaxLessons][80];
const char* entries[kLearnMaxLessons];
PlatPanel panel;

// The first lesson still to pass, else the last one.
int32_t FirstToDo() {
  for (int32_t i = 0; i < LearnLessonCount; ++i) {
    const LearnProgress* p = LearnFindProgress(LearnLessons[i].id);
    if (LearnLessonOpen(i) && !(p && p->passed)) return i;
  }
  return LearnLessonCount > 0 ? LearnLessonCount - 1 : 0;
}

void ShowChoices() {
  for (int32_t i = 0; i < LearnLessonCount; ++i) {
    const LearnProgress* p = LearnFindProgress(LearnLessons[i].id);
    const char* state = p && p->passed        ? "  \x97 passed"
                        : !LearnLessonOpen(i) ? "  \x97 locked"
                        : p                   ? "  \x97 tried"
                                              : "";
    std::snprintf(entryText[i], sizeof entryText[i], "%d. %s%s", static_cast<int>(i + 1),
                  LearnLessons[i].title, state);
    entries[i] = entryText[i];
  }
  PlatSetLearnChoices(kPracticeWindow, entries, LearnLessonCount, selected);
}

void Line() { PanelMark(&panel, kPanelLine); }

// The chords the lesson brings in: its new characters, or the Quickwords
// of the words in its line.
void NewChords(const LearnLesson& lesson) {
  LearnResult r;
  bool any = false;
  if (lesson.kind == kLessonQuickwords) {
    const char* p = LearnPracticeTarget;
    int32_t shown = 0;
    while (*p && shown < 8) {
      while (*p == ' ') ++p;
      char word[34];
      int32_t n = 0;
      while (p[n] && p[n] != ' ' && n < 33) {
        word[n] = p[n];
        ++n;
      }
      word[n] = '\0';
      p += n;
      if (n == 0) break;
      // each word once
      bool seen = false;
      for (const char* q = LearnPracticeTarget; q < p - n && !seen; ++q)
        seen = (q == LearnPracticeTarget || q[-1] == ' ') && std::strncmp(q, word, n) == 0 &&
               (q[n] == ' ' || q[n] == '\0');
      if (seen || !LearnLookupWord(word, Language, PCkeyboard, &r)) continue;
      if (r.kind != kLearnQuickword && r.kind != kLearnWordChord) continue;
      if (any) PanelText(&panel, "   ");
      if (!any) PanelText(&panel, "Quickwords: ", kStyleNote);
      any = true;
      PanelText(&panel, word, kStyleHeading);
      PanelText(&panel, " ");
      PanelChords(&panel, r.seq, 2, r.kind, r.language ? r.language : Language, PCkeyboard);
      ++shown;
    }
  } else {
    for (const char* c = lesson.teach; *c; ++c) {
      if (!LearnLookupChar(static_cast<uint8_t>(*c), Language, PCkeyboard, &r)) continue;
      if (any) PanelText(&panel, "   ");
      if (!any) PanelText(&panel, "New: ", kStyleNote);
      any = true;
      const char one[2] = {*c, 0};
      PanelText(&panel, *c == ' ' ? "Space" : one, kStyleHeading);
      PanelText(&panel, " ");
      // one chord needs no label: the character stands before it
      if (r.seq.n == 1)
        PanelChord(&panel, r.seq.step[0].chord, "");
      else
        PanelChords(&panel, r.seq, 4, r.kind, Language, PCkeyboard);
    }
    // the keys and modes its lines need besides (Space, Enter, SHIFT, 123)
    for (int32_t i = 0; i < lesson.nNeeds; ++i) {
      char name[16];
      LearnRefLabel(lesson.needs[i].ref, Language, PCkeyboard, name);
      if (any) PanelText(&panel, "   ");
      if (!any) PanelText(&panel, "New: ", kStyleNote);
      any = true;
      PanelText(&panel, name, kStyleHeading);
      PanelText(&panel, " ");
      PanelChord(&panel, lesson.needs[i].chord, "");
    }
  }
  if (any) Line();
}

// A character or word of a list of troubles, and its chords.
void TroubleEntry(const LearnTrouble& t, int32_t kind) {
  PanelText(&panel, std::strcmp(t.text, " ") == 0 ? "Space" : t.text, kStyleHeading);
  PanelText(&panel, " ");
  LearnSeq seq;
  seq.n = t.nChords;
  for (int32_t k = 0; k < t.nChords && k < 4; ++k) seq.step[k] = t.chord[k];
  PanelChords(&panel, seq, 4, kind, Language, PCkeyboard);
}

// The characters whose chords came apart, under a heading of their own.
void Splits() {
  if (score.nSplit == 0) return;
  PanelText(&panel, "Split apart: ", kStyleNote);
  for (int32_t i = 0; i < score.nSplit; ++i) {
    const LearnTrouble& t = score.split[i];
    if (i > 0) PanelText(&panel, "   ");
    TroubleEntry(t, kLearnCharacter);
    char note[32];
    std::snprintf(note, sizeof note, " %d %s", static_cast<int>(t.misses),
                  t.misses == 1 ? "time" : "times");
    PanelText(&panel, note, kStyleNote);
  }
  Line();
}

// The Simple mode command of the key set in use; 0 when it has none (the
// keypad sets, serial input).
int32_t SimpleModeCommand() {
  if (ComMode) return 0;
  if (QwertySet == 1) return IDM_QWERTY_SIMPLE;
  if (QwertySet == 9) return IDM_USER_SIMPLE;
  return 0;
}

// After a few split chords: the Simple mode, one click away.
void SuggestSimple() {
  if (splitsSeen < kSplitsForSimple || SimpleMode || SimpleModeCommand() == 0) return;
  char line[240];
  std::snprintf(line, sizeof line,
                "%d chords came apart. In the Simple mode a chord is typed the moment you let go "
                "of its first key, with no timing, so it cannot come apart (there are no "
                "Quickwords in it). ",
                static_cast<int>(splitsSeen));
  PanelText(&panel, line, kStyleNote);
  PanelLink(&panel, "Switch to the Simple mode", kActionSimpleMode);
  Line();
}

void Troubles() {
  if (score.nTrouble == 0) return;
  PanelText(&panel, "Slowest or most missed: ", kStyleNote);
  const bool words = LearnLessons[selected].kind == kLessonQuickwords;
  for (int32_t i = 0; i < score.nTrouble; ++i) {
    const LearnTrouble& t = score.trouble[i];
    if (i > 0) PanelText(&panel, "   ");
    TroubleEntry(t, words ? kLearnQuickword : kLearnCharacter);
    char note[48];
    if (t.misses > 0)
      std::snprintf(note, sizeof note, " missed %d", static_cast<int>(t.misses));
    else
      std::snprintf(note, sizeof note, " %d.%d s", static_cast<int>(t.avgMs / 1000),
                    static_cast<int>(t.avgMs % 1000 / 100));
    PanelText(&panel, note, kStyleNote);
  }
  Line();
}

void Show() {
  PanelClear(&panel);
  if (selected < 0 || selected >= LearnLessonCount) {
    PanelText(&panel, "No lessons for this language and PC keyboard.", kStyleNote);
    PlatShowLearnPanel(kPracticeWindow, panel);
    return;
  }
  const LearnLesson& lesson = LearnLessons[selected];
  char line[200];
  std::snprintf(line, sizeof line, "Lesson %d of %d: %s", static_cast<int>(selected + 1),
                static_cast<int>(LearnLessonCount), lesson.title);
  PanelText(&panel, line, kStyleHeading);
  Line();
  char quick[48] = "";
  if (lesson.minQuickwords > 0)
    std::snprintf(quick, sizeof quick, ", %d %% of the words as Quickwords",
                  static_cast<int>(lesson.minQuickwords));
  std::snprintf(line, sizeof line,
                "To pass: the whole line, %d %% right at the first try, %d characters a "
                "minute%s.",
                static_cast<int>(lesson.minAccuracy), static_cast<int>(lesson.minCpm), quick);
  PanelText(&panel, line, kStyleNote);
  Line();
  NewChords(lesson);

  // The target line, each character marked as it was typed, with the
  // extra characters typed among it.
  PanelCells(&panel, score.cell, score.nCells, !finished);
  Line();
  // the last chord that came apart, at its place
  if (score.splitAt >= 0) {
    std::snprintf(line, sizeof line,
                  "Split chord at character %d: ", static_cast<int>(score.splitAt + 1));
    PanelText(&panel, line, kStyleHeading);
    PanelText(&panel, score.splitNote, kStyleNote);
    Line();
  }
  // near the top, where it is seen without scrolling: the round's result
  // and its lists of chords may reach below the window's edge
  SuggestSimple();

  if (!finished && score.typed == 0) {
    PanelText(&panel, "Type the line into the box below; the clock starts at the first character.",
              kStyleNote);
  } else {
    std::snprintf(line, sizeof line, "Accuracy %d %%   Speed %d characters a minute (%d words)",
                  static_cast<int>(score.accuracy), static_cast<int>(score.cpm),
                  static_cast<int>(score.wpm));
    PanelText(&panel, line);
    if (lesson.minQuickwords > 0) {
      std::snprintf(line, sizeof line, "   Quickwords %d of %d", static_cast<int>(score.quickwords),
                    static_cast<int>(score.words));
      PanelText(&panel, line);
    }
  }
  Line();

  if (finished) {
    if (passed) {
      PanelText(&panel, "Passed! ", kStyleHeading);
      if (nextLesson >= 0) {
        std::snprintf(line, sizeof line, "Press Enter for the next lesson: %s.",
                      LearnLessons[nextLesson].title);
        PanelText(&panel, line, kStyleNote);
      } else {
        PanelText(&panel, "Every lesson is passed. Press Enter to type this one again.",
                  kStyleNote);
      }
    } else {
      PanelText(&panel, "Not passed yet. ", kStyleHeading);
      std::snprintf(line, sizeof line,
                    "It takes %d %% and %d characters a minute%s. Press Enter to try again.",
                    static_cast<int>(lesson.minAccuracy), static_cast<int>(lesson.minCpm), quick);
      PanelText(&panel, line, kStyleNote);
    }
    Line();
    Troubles();
    Splits();
  }
  if (notice[0]) {
    PanelText(&panel, notice, kStyleNote);
    Line();
  }
  PlatShowLearnPanel(kPracticeWindow, panel);
}

void StartRound() {
  // The lessons follow the language and the PC keyboard setting.
  if (LearnLessonLanguage() != Language || LearnLessonPcKeyboard() != PCkeyboard) {
    LearnBuildLessons(Language, PCkeyboard);
    if (selected >= LearnLessonCount || !LearnLessonOpen(selected)) selected = FirstToDo();
    ShowChoices();
  }
  finished = passed = 0;
  nextLesson = -1;
  LearnPracticeStart(selected, roundNo);
  LearnPracticeScore(&score);
  roundSplits = 0;
  starting = 1;
  PlatSetLearnEditText(kPracticeWindow, "");
  starting = 0;
  Show();
}

}  // namespace

bool PracticeRunning() { return PracticeOpen && LearnPracticeLesson >= 0 && !finished; }

void OpenPractice() {
  if (PracticeOpen) {
    PlatOpenLearnWindow(kPracticeWindow, kPracticeTitle);
    return;
  }
  // A damaged progress file is reported here, and the lessons start over.
  LearnOpenProgress();
  LearnBuildLessons(Language, PCkeyboard);
  selected = FirstToDo();
  roundNo = 0;
  notice[0] = '\0';
  splitsSeen = roundSplits = 0;
  if (!PlatOpenLearnWindow(kPracticeWindow, kPracticeTitle)) {
    PlatMessageBox("Practice Window Failed.", "Error", kBoxIconError);
    return;
  }
  PracticeOpen = 1;
  ShowChoices();
  StartRound();
}

void ClosePractice() {
  if (!PracticeOpen) return;
  PracticeOpen = 0;
  PlatCloseLearnWindow(kPracticeWindow);
}

void PracticeText(const char* text) {
  if (starting || finished || LearnPracticeLesson < 0) return;
  LearnPracticeInput(text, PlatNowMs());
  LearnPracticeScore(&score);
  if (score.splits > roundSplits) {
    splitsSeen += score.splits - roundSplits;
    roundSplits = score.splits;
  }
  if (score.complete) {
    finished = 1;
    passed = LearnPracticeFinish(&score) ? 1 : 0;
    nextLesson = passed && selected + 1 < LearnLessonCount ? selected + 1 : -1;
    ShowChoices();
  }
  Show();
}

void PracticeKey(uint32_t vk, bool) {
  if (vk != kVkReturn || !finished) return;
  notice[0] = '\0';
  if (nextLesson >= 0) {
    selected = nextLesson;
    roundNo = 0;
  } else {
    ++roundNo;
  }
  ShowChoices();
  StartRound();
}

void PracticeAction(int32_t action) {
  if (action != kActionSimpleMode || SimpleModeCommand() == 0) return;
  // as the Input menu's Simple mode item does: its box, the status, the mode
  ShellCommand(SimpleModeCommand());
  Show();
}

void PracticeChoice(int32_t index) {
  if (index < 0 || index >= LearnLessonCount) return;
  if (!LearnLessonOpen(index)) {
    std::snprintf(notice, sizeof notice, "\"%s\" opens once \"%s\" is passed.",
                  LearnLessons[index].title, LearnLessons[index - 1].title);
    ShowChoices();
    Show();
    return;
  }
  notice[0] = '\0';
  if (index == selected && !finished) return;
  selected = index;
  roundNo = 0;
  StartRound();
}

void ResetPracticeWindowState() {
  PracticeOpen = 0;
  selected = roundNo = 0;
  finished = passed = starting = 0;
  nextLesson = -1;
  std::memset(&score, 0, sizeof score);
  notice[0] = '\0';
  splitsSeen = roundSplits = 0;
  panel.n = 0;
}
