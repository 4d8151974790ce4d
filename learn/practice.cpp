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

// The characters of the box followed: the target's and as many again.
constexpr int32_t kTrack = kLearnAlignTyped;
constexpr int32_t kMaxSteps = kTrack + kLearnTargetMax;

char typedText[kTrack + 1];
int32_t typedLen;
int32_t targetLen;
uint32_t typedAt[kTrack];          // when each character of the box was typed
int32_t slipsAt[kLearnTargetMax];  // slips taken back at each target character
int32_t slipsBack;                 // all of them
int32_t reachedMost;               // the most target characters reached
bool started;
uint32_t startMs;
// The box's text aligned with the line.
LearnAlignStep steps[kMaxSteps];
int32_t nSteps;
int32_t reached;

bool IsSlip(const LearnAlignStep& s) { return s.op != kAlignMatch; }

// Blanks typed after the end of the line are no slips: a Quickword types
// its blank with the last word.
bool BlankAfterEnd(const LearnAlignStep& s) {
  return s.op == kAlignExtra && s.target >= targetLen && typedText[s.typed] == ' ';
}

// The last character of the box a step covers; -1 for none.
int32_t LastTyped(const LearnAlignStep& s) {
  switch (s.op) {
    case kAlignMissing: return -1;
    case kAlignSwapped: return s.typed + 1;
    default: return s.typed;
  }
}

void Align() {
  nSteps = LearnAlign(LearnPracticeTarget, targetLen, typedText, typedLen, false, steps, kMaxSteps,
                      &reached);
  if (reached > reachedMost) reachedMost = reached;
}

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

// The chords of a trouble entry: the character's, or the word's Quickword.
void TroubleChords(LearnTrouble* t, bool word) {
  static LearnResult r;
  t->nChords = 0;
  const int32_t found =
      word ? LearnLookupWord(t->text, LearnLessonLanguage(), LearnLessonPcKeyboard(), &r)
           : LearnLookupChar(static_cast<uint8_t>(t->text[0]), LearnLessonLanguage(),
                             LearnLessonPcKeyboard(), &r);
  if (!found) return;
  for (int32_t i = 0; i < r.seq.n && i < 4; ++i) t->chord[t->nChords++] = r.seq.step[i];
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
  targetLen = static_cast<int32_t>(n);
  return 1;
}

void LearnPracticeInput(const char* text, uint32_t nowMs) {
  if (LearnPracticeLesson < 0 || !text) return;
  int32_t n = 0;
  while (n < kTrack && text[n]) ++n;
  int32_t p = 0;
  while (p < n && p < typedLen && text[p] == typedText[p]) ++p;
  // What is taken back (or typed over) takes its slips with it: they count
  // still, and their places are marked corrected once right.
  if (p < typedLen) {
    for (int32_t k = 0; k < nSteps; ++k) {
      const LearnAlignStep& s = steps[k];
      if (!IsSlip(s) || BlankAfterEnd(s)) continue;
      const int32_t last = s.op == kAlignMissing ? s.typed : LastTyped(s);
      if (last < p) continue;
      if (s.target < targetLen) ++slipsAt[s.target];
      ++slipsBack;
    }
  }
  for (int32_t i = p; i < n; ++i) typedAt[i] = nowMs;
  if (n > p && !started) {
    started = true;
    startMs = nowMs;
  }
  std::memcpy(typedText, text, static_cast<size_t>(n));
  typedText[n] = '\0';
  typedLen = n;
  Align();
}

void LearnPracticeScore(LearnScore* out) {
  std::memset(out, 0, sizeof *out);
  if (LearnPracticeLesson < 0) return;
  const LearnLesson& lesson = LearnLessons[LearnPracticeLesson];
  out->length = targetLen;
  out->typed = typedLen;
  out->quickwords = LearnPracticeQuickwords;

  // Marks, the line as shown, the slips in the box now.
  static int32_t typedOf[kLearnTargetMax];  // the box's character of a target one; -1 none
  static uint8_t slipNow[kLearnTargetMax];
  for (int32_t i = 0; i < targetLen; ++i) {
    typedOf[i] = -1;
    slipNow[i] = 0;
  }
  int32_t right = 0, slipsNow = 0;
  bool lastRight = false;
  uint32_t last = startMs;
  auto cell = [&](char ch, uint8_t mark, int32_t target) {
    if (out->nCells >= kLearnCellsMax) return;
    out->cell[out->nCells++] = LearnCell{ch, mark, static_cast<int16_t>(target)};
  };
  for (int32_t k = 0; k < nSteps; ++k) {
    const LearnAlignStep& s = steps[k];
    if (BlankAfterEnd(s)) continue;
    // the time runs to the last character typed into the line, not past it
    const int32_t x = LastTyped(s);
    if (x >= 0 && s.target<targetLen&& static_cast<int32_t>(typedAt[x] - last)> 0)
      last = typedAt[x];
    if (IsSlip(s)) {
      ++slipsNow;
      if (s.target < targetLen) slipNow[s.target] = 1;
    }
    switch (s.op) {
      case kAlignMatch: {
        const uint8_t m = slipsAt[s.target] ? kMarkCorrected : kMarkRight;
        out->mark[s.target] = m;
        typedOf[s.target] = s.typed;
        cell(LearnPracticeTarget[s.target], m, s.target);
        ++right;
        break;
      }
      case kAlignWrong:
        out->mark[s.target] = kMarkWrong;
        cell(LearnPracticeTarget[s.target], kMarkWrong, s.target);
        break;
      case kAlignMissing:
        out->mark[s.target] = kMarkMissing;
        cell(LearnPracticeTarget[s.target], kMarkMissing, s.target);
        break;
      case kAlignSwapped:
        for (int32_t t = s.target; t < s.target + 2; ++t) {
          out->mark[t] = kMarkWrong;
          slipNow[t] = 1;
          cell(LearnPracticeTarget[t], kMarkWrong, t);
        }
        break;
      default: cell(typedText[s.typed], kMarkExtra, -1); break;
    }
    if (s.op != kAlignExtra) lastRight = s.op == kAlignMatch;
  }
  for (int32_t i = reached; i < targetLen; ++i) cell(LearnPracticeTarget[i], kMarkNone, i);

  out->tried = reachedMost > reached ? reachedMost : reached;
  out->slips = slipsBack + slipsNow;
  out->firstRight = out->tried > out->slips ? out->tried - out->slips : 0;
  out->accuracy = out->tried ? out->firstRight * 100 / out->tried : 0;
  // From the first character to the last one of the target: what is typed
  // past its end is no progress.
  if (right >= 2 && last != startMs) {
    const uint64_t ms = static_cast<uint32_t>(last - startMs);
    out->cpm = static_cast<int32_t>(static_cast<uint64_t>(right - 1) * 60000u / ms);
  }
  out->wpm = out->cpm / 5;
  for (int32_t i = 0; i < targetLen; ++i)
    if (LearnPracticeTarget[i] != ' ' && (i == 0 || LearnPracticeTarget[i - 1] == ' '))
      ++out->words;
  out->complete = targetLen > 0 && reached == targetLen && lastRight;
  out->passed = out->complete && out->accuracy >= lesson.minAccuracy && out->cpm >= lesson.minCpm &&
                out->quickwords * 100 >= lesson.minQuickwords * out->words;

  // The trouble list: per character, or per word in a Quickword lesson,
  // where the word arrives all at once and its letters have no times.
  auto misses = [&](int32_t i) { return slipsAt[i] + slipNow[i]; };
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
        if (misses(i) > 0) missed = 1;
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
    TroubleChords(&out1, byWord);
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
  typedText[0] = '\0';
  typedLen = 0;
  targetLen = 0;
  std::memset(typedAt, 0, sizeof typedAt);
  std::memset(slipsAt, 0, sizeof slipsAt);
  slipsBack = 0;
  reachedMost = 0;
  started = false;
  startMs = 0;
  nSteps = 0;
  reached = 0;
}
