// A practice lesson in progress: the target line, what the user has typed
// into the practice box (fed whole after every change, with the time), and
// the score.
//
// The box's text is aligned with the line as typing tutors align them
// (align.cpp), so that a character too many, one left out, a wrong one or
// two swapped mark their own place and the rest of the line keeps its
// marks. Accuracy counts the slips, those still in the box and those taken
// back: a slip that Backspace took back leaves its place marked corrected.
// Speed counts the right characters from the first to the last one of the
// target; a word is five characters.
#include <cstdio>
#include <cstring>

#include "learn/learn_internal.h"

int32_t LearnPracticeLesson;
char LearnPracticeTarget[kLearnTargetMax + 1];
int32_t LearnPracticeQuickwords;

namespace {

LearnLine line;  // the lesson's line in the practice box

struct Tally {
  char text[34];
  int32_t misses;
  int32_t totalMs;
  int32_t timed;
  int32_t order;  // first position, to keep equal ones in target order
};

int32_t AvgMs(const Tally& t) { return t.timed ? t.totalMs / t.timed : 0; }

// Most missed first, then the slowest; equal ones in the order of the target.
bool Worse(const Tally& a, const Tally& b) {
  if (a.misses != b.misses) return a.misses > b.misses;
  if (AvgMs(a) != AvgMs(b)) return AvgMs(a) > AvgMs(b);
  return a.order < b.order;
}

// Adds one position's result to the tally of its character or word.
void Count(Tally* tallies, int32_t* n, int32_t cap, const char* text, int32_t pos, int32_t misses,
           int32_t ms, bool timed) {
  int32_t i = 0;
  while (i < *n && std::strcmp(tallies[i].text, text) != 0) ++i;
  if (i == *n) {
    if (*n >= cap) return;
    Tally& t = tallies[(*n)++];
    std::memset(&t, 0, sizeof t);
    std::snprintf(t.text, sizeof t.text, "%s", text);
    t.order = pos;
  }
  Tally& t = tallies[i];
  t.misses += misses;
  if (timed) {
    t.totalMs += ms;
    ++t.timed;
  }
}

}  // namespace

void LearnTroubleChords(LearnTrouble* t, bool word) {
  static LearnResult r;
  t->nChords = 0;
  const int32_t found =
      word ? LearnLookupWord(t->text, LearnLessonLanguage(), LearnLessonPcKeyboard(), &r)
           : LearnLookupChar(static_cast<uint8_t>(t->text[0]), LearnLessonLanguage(),
                             LearnLessonPcKeyboard(), &r);
  if (!found) return;
  for (int32_t i = 0; i < r.seq.n && i < 4; ++i) t->chord[t->nChords++] = r.seq.step[i];
}

int32_t LearnPracticeStart(int32_t lesson, int32_t round) {
  char target[kLearnTargetMax + 1];
  if (LearnLessonTarget(lesson, round, target, sizeof target) <= 0) return 0;
  return LearnPracticeStartText(lesson, target);
}

int32_t LearnPracticeStartText(int32_t lesson, const char* target) {
  if (lesson < 0 || lesson >= LearnLessonCount || !target || !*target) return 0;
  const size_t n = std::strlen(target);
  if (n > static_cast<size_t>(kLearnTargetMax)) return 0;
  ResetPracticeState();
  LearnPracticeLesson = lesson;
  std::memcpy(LearnPracticeTarget, target, n + 1);
  LearnLineStart(&line, target);
  LearnSplitsStart();
  return 1;
}

void LearnPracticeInput(const char* text, uint32_t nowMs) {
  if (LearnPracticeLesson < 0 || !text) return;
  LearnLineInput(&line, text, nowMs);
  LearnSplitsAfterInput(line);
}

int32_t LearnPracticeTypedLen() { return line.typedLen; }

void LearnPracticeScore(LearnScore* out) {
  std::memset(out, 0, sizeof *out);
  if (LearnPracticeLesson < 0) return;
  const LearnLesson& lesson = LearnLessons[LearnPracticeLesson];
  const int32_t targetLen = line.targetLen;
  out->length = targetLen;
  out->typed = line.typedLen;
  out->quickwords = LearnPracticeQuickwords;

  static LearnLineMarks marks;
  LearnLineScore(line, &marks);
  std::memcpy(out->mark, marks.mark, sizeof out->mark);
  out->nCells = marks.nCells;
  std::memcpy(out->cell, marks.cell, sizeof out->cell);
  out->tried = marks.tried;
  out->slips = marks.slips;
  out->firstRight = out->tried > out->slips ? out->tried - out->slips : 0;
  out->accuracy = out->tried ? out->firstRight * 100 / out->tried : 0;
  // From the first character to the last one of the target: what is typed
  // past its end is no progress.
  if (marks.right >= 2 && marks.lastMs != line.startMs) {
    const uint64_t ms = static_cast<uint32_t>(marks.lastMs - line.startMs);
    out->cpm = static_cast<int32_t>(static_cast<uint64_t>(marks.right - 1) * 60000u / ms);
  }
  out->wpm = out->cpm / 5;
  for (int32_t i = 0; i < targetLen; ++i)
    if (LearnPracticeTarget[i] != ' ' && (i == 0 || LearnPracticeTarget[i - 1] == ' '))
      ++out->words;
  out->complete = marks.complete;
  LearnSplitsScore(out);
  out->passed = out->complete && out->accuracy >= lesson.minAccuracy && out->cpm >= lesson.minCpm &&
                out->quickwords * 100 >= lesson.minQuickwords * out->words;

  // The trouble list: per character, or per word in a Quickword lesson,
  // where the word arrives all at once and its letters have no times.
  const int32_t* typedOf = marks.typedOf;
  const uint32_t* typedAt = line.typedAt;
  // A word counts every slip in it; a character the slips that count
  // against it (a character too many is no character of the line).
  auto slipsIn = [&](int32_t i) { return line.slipsAt[i] + marks.slipNow[i]; };
  auto misses = [&](int32_t i) { return line.missedAt[i] + marks.missNow[i]; };
  // The time a target character took: from the box's character before it.
  auto took = [&](int32_t i, int32_t* ms) {
    const int32_t x = typedOf[i];
    if (x <= 0) return false;
    *ms = static_cast<int32_t>(typedAt[x] - typedAt[x - 1]);
    return true;
  };
  const bool byWord = lesson.kind == kLessonQuickwords;
  static Tally tallies[kLearnTargetMax];
  int32_t n = 0;
  if (byWord) {
    int32_t start = 0;
    while (start < targetLen) {
      while (start < targetLen && LearnPracticeTarget[start] == ' ') ++start;
      int32_t end = start;
      while (end < targetLen && LearnPracticeTarget[end] != ' ') ++end;
      if (end == start) break;
      char word[34];
      const int32_t len = end - start < 33 ? end - start : 33;
      std::memcpy(word, LearnPracticeTarget + start, static_cast<size_t>(len));
      word[len] = '\0';
      int32_t missed = 0;
      bool typed = true;
      for (int32_t i = start; i < end; ++i) {
        if (slipsIn(i) > 0) missed = 1;
        if (typedOf[i] < 0) typed = false;
      }
      // From the last character before the word to its last one.
      const bool timed = typed && start > 0 && typedOf[start - 1] >= 0;
      const int32_t ms =
          timed ? static_cast<int32_t>(typedAt[typedOf[end - 1]] - typedAt[typedOf[start - 1]]) : 0;
      if (typed || missed) Count(tallies, &n, kLearnTargetMax, word, start, missed, ms, timed);
      start = end;
    }
  } else {
    for (int32_t i = 0; i < targetLen && i < out->tried; ++i) {
      const char one[2] = {LearnPracticeTarget[i], 0};
      int32_t ms = 0;
      const bool timed = took(i, &ms);
      if (timed || misses(i) > 0) Count(tallies, &n, kLearnTargetMax, one, i, misses(i), ms, timed);
    }
  }
  // The five worst, by selection: at most 64 entries.
  for (int32_t k = 0; k < kLearnTroubleMax && k < n; ++k) {
    int32_t worst = k;
    for (int32_t i = k + 1; i < n; ++i)
      if (Worse(tallies[i], tallies[worst])) worst = i;
    const Tally t = tallies[worst];
    tallies[worst] = tallies[k];
    tallies[k] = t;
    if (t.misses == 0 && t.timed == 0) break;
    LearnTrouble& out1 = out->trouble[out->nTrouble++];
    std::snprintf(out1.text, sizeof out1.text, "%s", t.text);
    out1.misses = t.misses;
    out1.avgMs = AvgMs(t);
    LearnTroubleChords(&out1, byWord);
  }
}

int32_t LearnPracticeFinish(LearnScore* out) {
  static LearnScore local;
  LearnScore* score = out ? out : &local;
  LearnPracticeScore(score);
  if (LearnPracticeLesson < 0) return 0;
  LearnRecordProgress(LearnLessons[LearnPracticeLesson].id, *score);
  LearnSaveProgress();
  LearnPracticeLesson = -1;
  return score->passed;
}

void ResetPracticeState() {
  LearnPracticeLesson = -1;
  LearnPracticeTarget[0] = '\0';
  LearnPracticeQuickwords = 0;
  LearnLineStart(&line, "");
}
