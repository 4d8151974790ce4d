// The practice progress file "vexa-practice.txt": one line per lesson tried.
//
//   vexa-practice 1
//   letters-1 1 3 85 98
//   ...
//   end 1
//
// A lesson line is the lesson's id, passed (0 or 1), tries, best characters
// per minute and best accuracy in percent. The last line counts the lesson
// lines, so that a file cut short is known as such. A file that is not of
// this form is damaged: it is moved aside to "vexa-practice.bad", the user
// is told, and the lessons start over.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "learn/learn_internal.h"
#include "learn/options.h"
#include "platform/platform.h"

LearnProgress LearnProgressList[kLearnMaxProgress];
int32_t LearnProgressCount;

namespace {

constexpr const char* kHeader = "vexa-practice 1";
constexpr size_t kFileCap = 8192;  // far more than 64 lines of at most 60 characters
// After a damaged file could not be moved aside, or where a folder has the
// file's name, nothing is written over it; why, for the user.
bool noSave;
const char* noSaveReason;
// The file was read in this run: the list holds the progress from then on.
bool readThisRun;

bool ValidId(const char* id, size_t n) {
  if (n == 0 || n >= sizeof LearnProgressList[0].id) return false;
  for (size_t i = 0; i < n; ++i) {
    const char c = id[i];
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
  }
  return true;
}

// A decimal number from lo to hi that fills the whole token.
bool Number(const char* token, size_t n, int32_t lo, int32_t hi, int32_t* value) {
  if (n == 0 || n > 9) return false;
  int32_t v = 0;
  for (size_t i = 0; i < n; ++i) {
    if (token[i] < '0' || token[i] > '9') return false;
    v = v * 10 + (token[i] - '0');
  }
  if (v < lo || v > hi) return false;
  *value = v;
  return true;
}

// The blank-separated tokens of a line; false when there are more than max.
int32_t Tokens(const char* line, size_t len, const char* (&tok)[6], size_t (&tlen)[6]) {
  int32_t n = 0;
  size_t i = 0;
  while (i < len) {
    while (i < len && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= len) break;
    if (n >= 6) return -1;
    tok[n] = line + i;
    size_t s = i;
    while (i < len && line[i] != ' ' && line[i] != '\t') ++i;
    tlen[n++] = i - s;
  }
  return n;
}

bool Parse(const char* text, size_t len) {
  size_t pos = 0;
  bool header = false, ended = false;
  int32_t count = 0;
  while (pos < len) {
    const void* nl = std::memchr(text + pos, '\n', len - pos);
    size_t end = nl ? static_cast<size_t>(static_cast<const char*>(nl) - text) : len;
    size_t n = end - pos;
    const char* line = text + pos;
    pos = end + 1;
    if (n > 0 && line[n - 1] == '\r') --n;
    if (std::memchr(line, 0, n)) return false;
    const char* tok[6];
    size_t tl[6];
    const int32_t t = Tokens(line, n, tok, tl);
    if (t < 0) return false;
    if (t == 0) continue;  // blank lines mean nothing
    if (ended) return false;
    if (!header) {
      if (t != 2 || tl[0] != 13 || std::strncmp(tok[0], "vexa-practice", 13) != 0 || tl[1] != 1 ||
          tok[1][0] != '1')
        return false;
      header = true;
      continue;
    }
    if (t == 2 && tl[0] == 3 && std::strncmp(tok[0], "end", 3) == 0) {
      int32_t declared;
      if (!Number(tok[1], tl[1], 0, kLearnMaxProgress, &declared) || declared != count)
        return false;
      ended = true;
      continue;
    }
    if (t != 5 || !ValidId(tok[0], tl[0]) || count >= kLearnMaxProgress) return false;
    LearnProgress& p = LearnProgressList[count];
    std::memcpy(p.id, tok[0], tl[0]);
    p.id[tl[0]] = '\0';
    if (!Number(tok[1], tl[1], 0, 1, &p.passed) || !Number(tok[2], tl[2], 0, 999999999, &p.tries) ||
        !Number(tok[3], tl[3], 0, 999999, &p.bestCpm) ||
        !Number(tok[4], tl[4], 0, 100, &p.bestAccuracy))
      return false;
    for (int32_t i = 0; i < count; ++i)
      if (std::strcmp(LearnProgressList[i].id, p.id) == 0) return false;
    ++count;
  }
  if (!ended) return false;
  LearnProgressCount = count;
  return true;
}

}  // namespace

int32_t LearnReadProgress() {
  ResetProgressState();
  std::FILE* f = std::fopen(kProgressFileName, "rb");
  if (!f) return 0;
  static char text[kFileCap + 1];
  const size_t n = std::fread(text, 1, kFileCap, f);
  const bool unreadable = std::ferror(f) != 0;
  const bool more = !unreadable && std::fgetc(f) != EOF;
  std::fclose(f);
  if (unreadable) {
    // Not a file that can be read (a folder of that name): left alone.
    noSave = true;
    noSaveReason = "a folder of that name is in its place";
    return 0;
  }
  if (!more && Parse(text, n)) return 0;
  ResetProgressState();
  const bool movedAside = PlatReplaceFile(kProgressFileName, kProgressBadName);
  if (!movedAside) {
    noSave = true;
    noSaveReason = "the damaged file could not be moved aside";
  }
  PlatMessageBox(movedAside ? kProgressDamagedText : kProgressDamagedLeftText, "Practice",
                 kBoxOk | kBoxIconWarning);
  return 1;
}

int32_t LearnSaveProgress() {
  if (noSave) {
    TellSaveFailed(kProgressFileName, noSaveReason, kProgressKeptText);
    return 1;
  }
  static char text[kFileCap];
  int32_t len = std::snprintf(text, sizeof text, "%s\r\n", kHeader);
  for (int32_t i = 0; i < LearnProgressCount; ++i) {
    const LearnProgress& p = LearnProgressList[i];
    len += std::snprintf(text + len, sizeof text - static_cast<size_t>(len), "%s %d %d %d %d\r\n",
                         p.id, static_cast<int>(p.passed), static_cast<int>(p.tries),
                         static_cast<int>(p.bestCpm), static_cast<int>(p.bestAccuracy));
  }
  len += std::snprintf(text + len, sizeof text - static_cast<size_t>(len), "end %d\r\n",
                       static_cast<int>(LearnProgressCount));
  return SaveFileTelling(kProgressFileName, false, text, static_cast<size_t>(len),
                         kProgressKeptText);
}

const LearnProgress* LearnFindProgress(const char* id) {
  for (int32_t i = 0; i < LearnProgressCount; ++i)
    if (std::strcmp(LearnProgressList[i].id, id) == 0) return &LearnProgressList[i];
  return nullptr;
}

int32_t LearnLessonOpen(int32_t lesson) {
  if (lesson < 0 || lesson >= LearnLessonCount) return 0;
  if (lesson == 0) return 1;
  const LearnProgress* before = LearnFindProgress(LearnLessons[lesson - 1].id);
  return before && before->passed ? 1 : 0;
}

int32_t LearnOpenProgress() {
  if (readThisRun) return 0;
  const int32_t result = LearnReadProgress();
  readThisRun = true;
  return result;
}

LearnProgress* LearnProgressEntry(const char* id) {
  LearnProgress* p = const_cast<LearnProgress*>(LearnFindProgress(id));
  if (p || LearnProgressCount >= kLearnMaxProgress) return p;
  p = &LearnProgressList[LearnProgressCount++];
  std::memset(p, 0, sizeof *p);
  std::snprintf(p->id, sizeof p->id, "%s", id);
  return p;
}

void LearnRecordProgress(const char* id, const LearnScore& score) {
  LearnProgress* p = LearnProgressEntry(id);
  if (!p) return;
  if (p->tries < 999999999) ++p->tries;
  if (score.passed) p->passed = 1;
  if (score.cpm > p->bestCpm) p->bestCpm = score.cpm < 999999 ? score.cpm : 999999;
  if (score.accuracy > p->bestAccuracy) p->bestAccuracy = score.accuracy;
}

void ResetProgressState() {
  LearnProgressCount = 0;
  std::memset(LearnProgressList, 0, sizeof LearnProgressList);
  noSave = false;
  noSaveReason = "";
  readThisRun = false;
}
