// The speed test: one minute of the language's frequent words, typed as
// chords line by line, each line aligned with what is typed as a practice
// line is. The result is the characters typed right in the minute, the
// words a minute (five characters a word) and the accuracy; the best test
// of each language is kept in the progress file.
#include <cstdio>
#include <cstring>

#include "learn/learn_internal.h"

namespace {

// A line grows to about this many characters, its last blank included.
constexpr int32_t kLineLength = 40;
constexpr int32_t kMaxWords = 200;

char words[kMaxWords][33];
int32_t nWords;
int32_t testLanguage;
uint32_t testSeed;

bool running, started, finished, best;
uint32_t startMs;
int32_t lineNo;
char next[kLearnTargetMax + 1];
LearnLine line;
// What the lines typed so far counted.
int32_t doneChars, doneWords, doneTried, doneSlips;

void Id(int32_t language, char* out, size_t cap) {
  std::snprintf(out, cap, "speed-%s", LearnLanguageCode(language));
}

// Line n of the test: frequent words in a mix of the test's own, up to
// about kLineLength characters, each word followed by its blank.
void MakeLine(int32_t n, char* out) {
  uint32_t s = testSeed ^ (static_cast<uint32_t>(n + 1) * 2654435761u);
  size_t len = 0;
  out[0] = '\0';
  int32_t last = -1;
  for (int32_t tries = 0; tries < 40; ++tries) {
    s = s * 1103515245u + 12345u;
    // the frequent words more often: the first third of the list half the time
    const uint32_t pool =
        (s >> 30) & 1 ? static_cast<uint32_t>(nWords) : static_cast<uint32_t>((nWords + 2) / 3);
    s = s * 1103515245u + 12345u;
    int32_t w = static_cast<int32_t>(((s >> 16) & 0x7FFF) % pool);
    if (w == last) w = (w + 1) % nWords;
    const size_t m = std::strlen(words[w]);
    if (len + m + 1 > static_cast<size_t>(kLineLength)) {
      if (len > 0) break;
      continue;
    }
    std::memcpy(out + len, words[w], m);
    len += m;
    out[len++] = ' ';
    out[len] = '\0';
    last = w;
  }
}

// Words of a line typed right: every character of the word and its blank
// right, and no character too many among them.
int32_t RightWords(const LearnLine& l, const LearnLineMarks& m) {
  int32_t n = 0;
  bool ok = true, any = false;
  for (int32_t i = 0; i < m.nCells; ++i) {
    const LearnCell& c = m.cell[i];
    if (c.target < 0) {
      ok = false;  // an extra character: the word it stands in (or before)
      continue;
    }
    const bool right = c.mark == kMarkRight || c.mark == kMarkCorrected;
    if (l.target[c.target] != ' ') {
      ok = ok && right;
      any = true;
      continue;
    }
    if (any && ok && right) ++n;
    ok = true;
    any = false;
  }
  return n;
}

// The time of the minute used at `nowMs`: none before the first character,
// all of it once the minute is over.
uint32_t Used(uint32_t nowMs) {
  if (!started) return 0;
  const uint32_t used = finished ? kSpeedTestMs : nowMs - startMs;
  return used < kSpeedTestMs ? used : kSpeedTestMs;
}

void Fill(LearnSpeed* out, uint32_t nowMs) {
  static LearnLineMarks m;
  LearnLineScore(line, &m);
  out->nCells = m.nCells;
  std::memcpy(out->cell, m.cell, sizeof out->cell);
  out->chars = doneChars + m.right;
  out->words = doneWords + RightWords(line, m);
  out->tried = doneTried + m.tried;
  out->slips = doneSlips + m.slips;
  out->accuracy =
      out->tried ? (out->tried > out->slips ? out->tried - out->slips : 0) * 100 / out->tried : 0;
  const uint32_t ms = Used(nowMs);
  out->cpm = ms >= 1000 ? static_cast<int32_t>(static_cast<uint64_t>(out->chars) * 60000u / ms) : 0;
  out->wpm = out->cpm / 5;
}

void NextLine() {
  static LearnLineMarks m;
  LearnLineScore(line, &m);
  doneChars += m.right;
  doneWords += RightWords(line, m);
  doneTried += m.tried;
  doneSlips += m.slips;
  ++lineNo;
  LearnLineStart(&line, next);
  MakeLine(lineNo + 1, next);
}

void Record(uint32_t nowMs) {
  static LearnSpeed result;
  Fill(&result, nowMs);
  char id[24];
  Id(testLanguage, id, sizeof id);
  LearnProgress* p = LearnProgressEntry(id);
  best = false;
  if (p) {
    if (p->tries < 999999999) ++p->tries;
    const int32_t cpm = result.cpm < 999999 ? result.cpm : 999999;
    if (p->tries == 1 || cpm > p->bestCpm ||
        (cpm == p->bestCpm && result.accuracy > p->bestAccuracy)) {
      p->bestCpm = cpm;
      p->bestAccuracy = result.accuracy;
      best = true;
    }
  }
  LearnSaveProgress();
}

// The minute is over at `nowMs`: the result stands and is kept.
bool Over(uint32_t nowMs) {
  if (!running || !started || finished) return false;
  if (nowMs - startMs < kSpeedTestMs) return false;
  finished = true;
  Record(nowMs);
  return true;
}

}  // namespace

int32_t LearnSpeedStart(int32_t language, int32_t pcKeyboard) {
  ResetSpeedState();
  testLanguage = language >= 1 && language <= 4 ? language : 1;
  nWords = LearnFrequentWords(testLanguage, pcKeyboard, words, kMaxWords);
  if (nWords == 0) return 0;
  // each test another mix: the tests taken so far choose it
  char id[24];
  Id(testLanguage, id, sizeof id);
  const LearnProgress* p = LearnFindProgress(id);
  testSeed = 0x9E3779B9u * static_cast<uint32_t>((p ? p->tries : 0) + 1) ^
             static_cast<uint32_t>(testLanguage);
  running = true;
  char first[kLearnTargetMax + 1];
  MakeLine(0, first);
  LearnLineStart(&line, first);
  MakeLine(1, next);
  return 1;
}

int32_t LearnSpeedInput(const char* text, uint32_t nowMs, char* rest, int32_t cap) {
  if (rest && cap > 0) rest[0] = '\0';
  if (!running || finished || !text) return 0;
  // what comes after the minute counts no more
  if (Over(nowMs)) return 0;
  if (!started && text[0]) {
    started = true;
    startMs = nowMs;
  }
  static char left[kLearnAlignTyped + 1];
  std::snprintf(left, sizeof left, "%s", text);
  int32_t lines = 0;
  for (;;) {
    LearnLineInput(&line, left, nowMs);
    static LearnLineMarks m;
    LearnLineScore(line, &m);
    if (!m.complete) break;
    // the line is typed: what follows its end starts the next one
    const int32_t after = m.completeAt + 1;
    static char more[kLearnAlignTyped + 1];
    std::snprintf(more, sizeof more, "%s", left + (after < line.typedLen ? after : line.typedLen));
    NextLine();
    ++lines;
    std::memcpy(left, more, sizeof left);
    if (!left[0]) break;
  }
  if (lines == 0) return 0;
  if (rest && cap > 0) std::snprintf(rest, static_cast<size_t>(cap), "%s", left);
  return 1;
}

int32_t LearnSpeedTick(uint32_t nowMs) { return Over(nowMs) ? 1 : 0; }

bool LearnSpeedCounting() { return running && started && !finished; }

void LearnSpeedState(LearnSpeed* out, uint32_t nowMs) {
  std::memset(out, 0, sizeof *out);
  if (!running) return;
  out->running = 1;
  out->started = started;
  out->finished = finished;
  out->best = best;
  out->lineNo = lineNo;
  std::snprintf(out->line, sizeof out->line, "%s", line.target);
  std::snprintf(out->next, sizeof out->next, "%s", next);
  Fill(out, nowMs);
  out->msLeft = static_cast<int32_t>(kSpeedTestMs - Used(nowMs));
}

void LearnSpeedStop() { ResetSpeedState(); }

const LearnProgress* LearnSpeedBest(int32_t language) {
  char id[24];
  Id(language, id, sizeof id);
  return LearnFindProgress(id);
}

void ResetSpeedState() {
  nWords = 0;
  testLanguage = 1;
  testSeed = 0;
  running = started = finished = best = false;
  startMs = 0;
  lineNo = 0;
  next[0] = '\0';
  LearnLineStart(&line, "");
  doneChars = doneWords = doneTried = doneSlips = 0;
}
